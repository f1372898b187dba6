#include "oberflaeche/seiten/kunden/KundeDetailSeite.h"

#include "kern/Geld.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/datenpflege/DsgvoHinweisWidget.h"
#include "oberflaeche/seiten/firma/EinladenDialog.h"
#include "oberflaeche/seiten/kunden/KundeBearbeitenDialog.h"
#include "plattform/Uhr.h"
#include "provider/datenpflege/DsgvoAuskunft.h"
#include "provider/datenpflege/DsgvoExport.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int detailSeiteBreite = 1100;
constexpr int verlaufZeilen = 8;

QLabel *wert(const QString &text, QWidget *eltern)
{
    auto *l = design::text(text.isEmpty() ? u"–"_s : text, TextStil::koerper, eltern);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

KundeDetailSeite::KundeDetailSeite(const KundenSeitenDienste &dienste,
                                   QString kundeId,
                                   Router *router,
                                   QWidget *parent)
    : SeitenRahmen({u"Kunde"_s,
                    detailSeiteBreite,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    true},
                   parent)
    , m_dienste(dienste)
    , m_id(std::move(kundeId))
{
    setObjectName(u"kundeDetailSeite"_s);
    setzeSymbol(u"business"_s, Ton::primaer);
    connect(&m_dienste.kunden, &KundenListeNotifier::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void KundeDetailSeite::aktualisiere()
{
    if (m_koerper) {
        m_koerper->hide();
        m_koerper->deleteLater();
    }
    m_koerper = new QWidget(inhaltsWidget());
    auto *spalte = new QVBoxLayout(m_koerper);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(abstaende::abschnitt);
    const auto kunde = m_dienste.kunden.kunde(m_id);
    if (!kunde) {
        spalte->addWidget(design::text(m_dienste.kunden.laedt() ? u"Kunde wird geladen …"_s
                                                                : u"Kunde nicht gefunden."_s,
                                       TextStil::hinweis,
                                       m_koerper));
        inhalt()->insertWidget(0, m_koerper);
        return;
    }
    // The name above its actions: beside them a long company name left a narrow window
    // scrolling sideways.
    auto *titel = design::text(kunde->firma, TextStil::titel, m_koerper);
    titel->setObjectName(u"kundeTitel"_s);
    spalte->addWidget(titel);
    auto *kopf = new QHBoxLayout;
    if (m_dienste.rechte.darf(Modul::kunden, Recht::bearbeiten)) {
        auto *knopf = design::konturKnopf(u"Bearbeiten"_s, m_koerper, u"edit"_s);
        knopf->setObjectName(u"kundeBearbeiten"_s);
        connect(knopf, &QPushButton::clicked, this, &KundeDetailSeite::bearbeiten);
        kopf->addWidget(knopf);
    }
    if (m_dienste.einladungen) {
        // The cloud decides who may share the record; the dialog shows its refusal.
        auto *teilen = design::konturKnopf(u"Teilen"_s, m_koerper, u"person_add"_s);
        teilen->setObjectName(u"kundeTeilen"_s);
        connect(teilen, &QPushButton::clicked, this, &KundeDetailSeite::teilen);
        kopf->addWidget(teilen);
    }
    if (m_dienste.dateiWahl) {
        auto *auskunft = design::konturKnopf(u"Datenauskunft"_s, m_koerper, u"download"_s);
        auskunft->setObjectName(u"kundeAuskunft"_s);
        auskunft->setToolTip(u"Datenportabilität (DSGVO Art. 20) — JSON-Export"_s);
        connect(auskunft, &QPushButton::clicked, this, &KundeDetailSeite::auskunft);
        kopf->addWidget(auskunft);
    }
    kopf->addStretch();
    spalte->addLayout(kopf);
    spalte->addWidget(dsgvoHinweis(*kunde));
    spalte->addWidget(stammdaten(*kunde));
    spalte->addWidget(kontakte(*kunde));
    spalte->addWidget(verlauf(*kunde));
    spalte->addStretch();
    inhalt()->insertWidget(0, m_koerper);
}

QWidget *KundeDetailSeite::dsgvoHinweis(const KundeModel &k)
{
    KundenListeNotifier *kunden = &m_dienste.kunden;
    const NutzerprofilNotifier *profil = m_dienste.profil;
    const QString id = k.id;
    // The first contact person's address, as the page shows it when the mail goes out.
    const auto empfaenger = [kunden, id] {
        const auto kunde = kunden->kunde(id);
        if (!kunde)
            return QString();
        for (const auto &a : kunde->ansprechpartner)
            if (!a.email.trimmed().isEmpty())
                return a.email.trimmed();
        return QString();
    };
    return new DsgvoHinweisWidget({empfaenger,
                                   k.dsgvoHinweisVersendetAm,
                                   [kunden, id](const QString &email) {
                                       (void)kunden->kundeDsgvoHinweisVermerken(id, email);
                                   },
                                   [profil] { return profil ? profil->profil() : std::nullopt; }},
                                  m_dienste.urlOeffner,
                                  m_koerper);
}

QWidget *KundeDetailSeite::stammdaten(const KundeModel &k)
{
    auto *karte =
        new Karte({u"Stammdaten"_s, u"badge"_s, Ton::primaer, Karte::Grund::flaeche}, m_koerper);
    karte->setObjectName(u"kundeStammdaten"_s);
    auto *form = new QFormLayout;
    const auto zeile = [&](const QString &label, const QString &text) {
        form->addRow(design::text(label, TextStil::hinweis, karte), wert(text, karte));
    };
    zeile(u"Kundennummer"_s, k.kundennummer);
    zeile(u"Adresse"_s, k.adresseFormatiert());
    zeile(u"Branche"_s, k.branche ? bezeichnung(*k.branche) : QString());
    zeile(u"Webseite"_s, k.webseite);
    zeile(u"USt-ID"_s, k.umsatzsteuerId);
    zeile(u"Zahlungsziel"_s, QString::number(k.zahlungszielTage) + u" Tage"_s);
    zeile(u"Kreditlimit"_s,
          k.kreditlimitCent > 0 ? geld::formatiere(k.kreditlimitCent) : u"kein Limit"_s);
    if (k.archiviert)
        zeile(u"Archiviert"_s, k.archivierungsgrund);
    karte->spalte()->addLayout(form);
    return karte;
}

QWidget *KundeDetailSeite::kontakte(const KundeModel &k)
{
    auto *karte = new Karte({u"Ansprechpartner"_s, u"people"_s, Ton::akzent, Karte::Grund::flaeche},
                            m_koerper);
    karte->setObjectName(u"kundeKontakte"_s);
    if (k.ansprechpartner.isEmpty())
        karte->fuegeHinzu(
            design::text(u"Noch kein Ansprechpartner erfasst."_s, TextStil::hinweis, karte));
    for (const auto &a : k.ansprechpartner) {
        QStringList teile;
        for (const QString &t : {a.rolle, a.telefon, a.mobil, a.email})
            if (!t.isEmpty())
                teile << t;
        karte->fuegeHinzu(new ListenZeile(
            {u"person"_s, a.anzeigeName(), teile.join(u" · "_s), Ton::akzent}, karte));
    }
    return karte;
}

QWidget *KundeDetailSeite::verlauf(const KundeModel &k)
{
    auto *karte =
        new Karte({u"Verlauf"_s, u"history"_s, Ton::neutral, Karte::Grund::flaeche}, m_koerper);
    karte->setObjectName(u"kundeVerlauf"_s);
    const auto aktivitaeten = m_dienste.kunden.aktivitaetenFuerKunde(k.id);
    const auto aenderungen = m_dienste.kunden.aenderungenFuerKunde(k.id);
    if (aktivitaeten.isEmpty() && aenderungen.isEmpty())
        karte->fuegeHinzu(design::text(u"Noch keine Einträge."_s, TextStil::hinweis, karte));
    for (const auto &a : aktivitaeten.mid(0, verlaufZeilen))
        karte->fuegeHinzu(design::text(a.datum.toString(u"dd.MM.yyyy"_s) + u"  "_s
                                           + bezeichnung(a.typ) + u": "_s + a.beschreibung,
                                       TextStil::koerper,
                                       karte));
    for (const auto &a : aenderungen.mid(0, verlaufZeilen)) {
        QString text = a.zeitpunkt.toString(u"dd.MM.yyyy HH:mm"_s) + u"  "_s + a.feld + u": "_s;
        text += a.alterWert.isEmpty() ? a.neuerWert : a.alterWert + u" → "_s + a.neuerWert;
        karte->fuegeHinzu(design::text(text, TextStil::klein, karte));
    }
    return karte;
}

void KundeDetailSeite::bearbeiten()
{
    const auto kunde = m_dienste.kunden.kunde(m_id);
    if (!kunde)
        return;
    auto *dialog = new KundeBearbeitenDialog(m_dienste, *kunde, this);
    dialog->open();
}

void KundeDetailSeite::teilen()
{
    const auto kunde = m_dienste.kunden.kunde(m_id);
    if (!kunde || !m_dienste.einladungen)
        return;
    auto *dialog = new EinladenDialog(
        *m_dienste.einladungen, EinladungTyp::kunde, kunde->id, kunde->firma, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void KundeDetailSeite::auskunft()
{
    const auto kunde = m_dienste.kunden.kunde(m_id);
    if (!kunde || !m_dienste.dateiWahl)
        return;
    const QDateTime stand = m_dienste.uhr.jetzt();
    QPointer<KundeDetailSeite> selbst(this);
    // Written straight to where the user saves it, readable by him only: no copy of the
    // personal data stays behind in a shared temporary folder.
    m_dienste.dateiWahl->speichern(
        this,
        u"DSGVO Art. 20 Datenauskunft — "_s + kunde->firma,
        datenpflege::exportDateiName(u"kunden"_s, stand),
        [selbst, stand](const std::optional<QString> &pfad) {
            if (!selbst || !pfad)
                return;
            const auto k = selbst->m_dienste.kunden.kunde(selbst->m_id);
            if (!k)
                return;
            const DsgvoAuskunft bericht = datenpflege::sammleFuerKunde(
                *k,
                selbst->m_dienste.projekte ? selbst->m_dienste.projekte->liste()
                                           : QList<ProjektModel>(),
                selbst->m_dienste.wartung ? selbst->m_dienste.wartung->liste()
                                          : QList<WartungsvertragModel>(),
                selbst->m_dienste.belege ? selbst->m_dienste.belege() : QList<DsgvoBeleg>(),
                stand);
            try {
                datenpflege::schreibePrivat(*pfad, bericht.alsJsonText());
                int zeilen = 0;
                for (const auto &[gruppe, liste] : bericht.daten)
                    zeilen += int(liste.size());
                Hinweisleiste::zeigeIn(selbst,
                                       u"✓ Datenauskunft gespeichert: %1 Datensätze"_s.arg(zeilen),
                                       Hinweisleiste::Art::erfolg);
            } catch (const std::exception &e) {
                Hinweisleiste::zeigeIn(selbst,
                                       u"Export fehlgeschlagen: "_s + QString::fromUtf8(e.what()),
                                       Hinweisleiste::Art::fehler);
            }
        });
}
