#include "oberflaeche/seiten/reklamationen/ReklamationListenSeiten.h"

#include "kern/Zahl.h"
#include "logik/reklamation/ReklamationRegeln.h"
#include "models/belege/KopfUebernahme.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegKachelZeile.h"
#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"
#include "oberflaeche/seiten/reklamationen/ReklamationDialoge.h"
#include "plattform/Fortsetzung.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/reklamationen/ReklamationListeNotifier.h"
#include "provider/reklamationen/RetoureListeNotifier.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString rekListenPositionen(qsizetype n)
{
    return n > 0 ? QString::number(n) + u" Pos."_s : QString();
}

} // namespace

void ReklamationenListenModell::setze(QList<ReklamationModel> reklamationen)
{
    beginResetModel();
    m_liste = std::move(reklamationen);
    endResetModel();
}

int ReklamationenListenModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_liste.size());
}

QVariant ReklamationenListenModell::data(const QModelIndex &index, int rolle) const
{
    const ReklamationModel *r = reklamation(index.row());
    if (!r)
        return {};
    if (rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole)
        return r->nummer + u" "_s + r->kundenname + u" "_s + bezeichnung(r->status);
    return {};
}

const ReklamationModel *ReklamationenListenModell::reklamation(int zeile) const
{
    return zeile >= 0 && zeile < m_liste.size() ? &m_liste[zeile] : nullptr;
}

BelegListenModell::Kachel ReklamationenListenModell::kachel(int zeile) const
{
    const ReklamationModel &r = m_liste[zeile];
    Kachel k;
    k.nummer = r.nummer.isEmpty() ? u"(ohne Nummer)"_s : r.nummer;
    k.status = bezeichnung(r.status);
    k.ton = reklamationseiten::ton(r.status);
    k.partner = r.kundenname.isEmpty() ? u"— ohne Kunde —"_s : r.kundenname;
    k.betrag = rekListenPositionen(r.positionen.size());
    k.datum = reklamation::datumText(r.eingegangenAm.value_or(r.erstelltAm));
    k.angaben << bezeichnung(r.hauptgrund);
    if (const QString bezug = reklamation::bezugText(r); !bezug.isEmpty())
        k.angaben << bezug;
    return k;
}

void RetourenListenModell::setze(QList<RetoureModel> retouren)
{
    beginResetModel();
    m_liste = std::move(retouren);
    endResetModel();
}

int RetourenListenModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_liste.size());
}

QVariant RetourenListenModell::data(const QModelIndex &index, int rolle) const
{
    const RetoureModel *r = retoure(index.row());
    if (!r)
        return {};
    if (rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole)
        return r->nummer + u" "_s + r->lieferantenname + u" "_s + bezeichnung(r->status);
    return {};
}

const RetoureModel *RetourenListenModell::retoure(int zeile) const
{
    return zeile >= 0 && zeile < m_liste.size() ? &m_liste[zeile] : nullptr;
}

BelegListenModell::Kachel RetourenListenModell::kachel(int zeile) const
{
    const RetoureModel &r = m_liste[zeile];
    Kachel k;
    k.nummer = r.nummer.isEmpty() ? u"(ohne Nummer)"_s : r.nummer;
    k.status = bezeichnung(r.status);
    k.ton = reklamationseiten::ton(r.status);
    k.partner = r.lieferantenname.isEmpty() ? u"— ohne Lieferant —"_s : r.lieferantenname;
    k.betrag = rekListenPositionen(r.positionen.size());
    if (const qint64 erwartet = r.erwarteteGutschriftInCent(); erwartet > 0)
        k.betragZusatz = reklamation::betragText(erwartet) + u" erwartet"_s;
    k.datum = reklamation::datumText(r.erstelltAm);
    if (!r.bezugBestellnummer.isEmpty())
        k.angaben << u"BE: "_s + r.bezugBestellnummer;
    return k;
}

ReklamationenListeSeite::ReklamationenListeSeite(const ReklamationSeitenDienste &dienste,
                                                 Router *router,
                                                 QWidget *parent)
    : SeitenRahmen({u"Reklamationen"_s,
                    1500,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_modell(new ReklamationenListenModell(this))
{
    setObjectName(u"reklamationenListeSeite"_s);
    setzeSymbol(u"report_problem"_s, Ton::fehler);
    ListenAnsicht::Optionen o;
    o.name = u"reklamationen"_s;
    o.leer = {u"report_problem"_s, u"Noch keine Reklamationen."_s, {}};
    o.suchHinweis = u"Suche (Reklamations-Nr, Kunde, Bezug) …"_s;
    o.filter << ListenAnsicht::Filter {u"alle"_s, u"Alle"_s};
    for (ReklamationStatus s : reklamation::alleStatus())
        o.filter << ListenAnsicht::Filter {namensTabelle(s).name(s), bezeichnung(s)};
    m_ansicht = new ListenAnsicht(o, m_modell, new BelegKachelZeile(this), this);
    inhalt()->addWidget(m_ansicht, 1);
    m_neu = design::primaerKnopf(u"Neue Reklamation"_s, this, u"add"_s);
    m_neu->setObjectName(u"neueReklamation"_s);
    inhalt()->addWidget(m_neu, 0, Qt::AlignRight);

    connect(m_ansicht, &ListenAnsicht::filterGeaendert, this, [this](const QString &name) {
        m_status = name == u"alle"_s ? std::nullopt
                                     : namensTabelle(ReklamationStatus::eingegangen).finde(name);
        aktualisiere();
    });
    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this](const QString &t) {
        m_suche = t;
        aktualisiere();
    });
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const ReklamationModel *r = m_modell->reklamation(zeile); r && m_router)
            m_router->push(u"/reklamation/"_s + r->id);
    });
    connect(m_neu, &QPushButton::clicked, this, [this] { neueReklamation(); });
    connect(&m_dienste.reklamationen, &ReklamationListeNotifier::geaendert, this, [this] {
        aktualisiere();
    });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void ReklamationenListeSeite::aktualisiere()
{
    const QList<ReklamationModel> &alle = m_dienste.reklamationen.liste();
    m_modell->setze(reklamation::filtere(alle, m_status, m_suche));
    m_neu->setVisible(!m_dienste.rechte
                      || m_dienste.rechte->darf(Modul::auftraege, Recht::anlegen));
    m_ansicht->setzeLeer({u"report_problem"_s,
                          alle.isEmpty() ? u"Noch keine Reklamationen."_s
                                         : u"Keine Reklamationen mit diesem Filter."_s,
                          {}});
    m_ansicht->setzeZustand(m_dienste.reklamationen.laedt(), m_dienste.reklamationen.ladeFehler());
}

void ReklamationenListeSeite::neueReklamation()
{
    auto *picker = new KundenPickerDialog(
        m_dienste.kunden ? m_dienste.kunden->liste() : QList<KundeModel> {}, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &KundenPickerDialog::gewaehlt, this, [this](const KundenAuswahlErgebnis &k) {
        ReklamationModel r;
        r.kundeId = k.kundeId;
        r.kundennummer = k.kundennummer;
        belegkopf::setzePartner(r, k.partner());
        (void)fortsetzung::wennFertig(
            m_dienste.reklamationen.erstellen(r), this, [this](const QFuture<ReklamationModel> &f) {
                try {
                    const ReklamationModel neu = f.result();
                    if (m_router)
                        m_router->push(u"/reklamation/"_s + neu.id);
                } catch (...) {
                    Hinweisleiste::zeigeIn(
                        this,
                        u"Reklamation nicht angelegt: "_s
                            + fortsetzung::fehlerTextVon(std::current_exception()),
                        Hinweisleiste::Art::fehler);
                }
            });
    });
    picker->open();
}

RetourenListeSeite::RetourenListeSeite(const ReklamationSeitenDienste &dienste,
                                       Router *router,
                                       QWidget *parent)
    : SeitenRahmen({u"Retouren an Lieferant"_s,
                    1500,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_modell(new RetourenListenModell(this))
{
    setObjectName(u"retourenListeSeite"_s);
    setzeSymbol(u"assignment_return"_s, Ton::fehler);
    ListenAnsicht::Optionen o;
    o.name = u"retouren"_s;
    o.leer = {u"assignment_return"_s, u"Noch keine Retouren."_s, {}};
    o.suchHinweis = u"Suche (Retoure-Nr, Lieferant, Bezug) …"_s;
    o.filter << ListenAnsicht::Filter {u"alle"_s, u"Alle"_s};
    for (RetoureStatus s : retoure::alleStatus())
        o.filter << ListenAnsicht::Filter {namensTabelle(s).name(s), bezeichnung(s)};
    m_ansicht = new ListenAnsicht(o, m_modell, new BelegKachelZeile(this), this);
    inhalt()->addWidget(m_ansicht, 1);
    m_neu = design::primaerKnopf(u"Neue Retoure"_s, this, u"add"_s);
    m_neu->setObjectName(u"neueRetoure"_s);
    inhalt()->addWidget(m_neu, 0, Qt::AlignRight);

    connect(m_ansicht, &ListenAnsicht::filterGeaendert, this, [this](const QString &name) {
        m_status =
            name == u"alle"_s ? std::nullopt : namensTabelle(RetoureStatus::entwurf).finde(name);
        aktualisiere();
    });
    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this](const QString &t) {
        m_suche = t;
        aktualisiere();
    });
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const RetoureModel *r = m_modell->retoure(zeile); r && m_router)
            m_router->push(u"/retoure/"_s + r->id);
    });
    connect(m_neu, &QPushButton::clicked, this, [this] { neueRetoure(); });
    connect(
        &m_dienste.retouren, &RetoureListeNotifier::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void RetourenListeSeite::aktualisiere()
{
    const QList<RetoureModel> &alle = m_dienste.retouren.liste();
    m_modell->setze(retoure::filtere(alle, m_status, m_suche));
    m_neu->setVisible(!m_dienste.rechte
                      || m_dienste.rechte->darf(Modul::bestellungen, Recht::anlegen));
    m_ansicht->setzeLeer(
        {u"assignment_return"_s,
         alle.isEmpty() ? u"Noch keine Retouren."_s : u"Keine Retouren mit diesem Filter."_s,
         {}});
    m_ansicht->setzeZustand(m_dienste.retouren.laedt(), m_dienste.retouren.ladeFehler());
}

void RetourenListeSeite::neueRetoure()
{
    const QList<LieferantModel> angebot = retoure::lieferantenFuer(
        m_dienste.lieferanten ? m_dienste.lieferanten->liste() : QList<LieferantModel> {}, {});
    if (angebot.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this,
            u"Bitte zuerst einen Lieferanten anlegen (Hub Einkauf → Lieferanten)."_s,
            Hinweisleiste::Art::warnung);
        return;
    }
    RetoureLieferantDialog d(angebot, u"Lieferant auswählen"_s, this);
    if (d.exec() != QDialog::Accepted || !d.gewaehlt())
        return;
    const LieferantModel &l = *d.gewaehlt();
    RetoureModel r;
    r.lieferantId = l.id;
    r.lieferantenname = l.name;
    r.lieferantenAdresse = l.adresseFreitext;
    r.lieferantenEmail = l.kontaktEmail;
    r.lieferantenKundennummer = l.kundennummer;
    (void)fortsetzung::wennFertig(
        m_dienste.retouren.erstellen(r), this, [this](const QFuture<RetoureModel> &f) {
            try {
                const RetoureModel neu = f.result();
                if (m_router)
                    m_router->push(u"/retoure/"_s + neu.id);
            } catch (...) {
                Hinweisleiste::zeigeIn(this,
                                       u"Retoure nicht angelegt: "_s
                                           + fortsetzung::fehlerTextVon(std::current_exception()),
                                       Hinweisleiste::Art::fehler);
            }
        });
}
