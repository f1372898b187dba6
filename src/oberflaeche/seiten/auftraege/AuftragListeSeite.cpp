#include "oberflaeche/seiten/auftraege/AuftragListeSeite.h"

#include "kern/Id.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/auftraege/AuftragListenModell.h"
#include "oberflaeche/seiten/belege/BelegKachelZeile.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int auftragListeBreite = 1500;

const ListenAnsicht::Leer auftragListeLeer {
    u"assignment_turned_in"_s,
    u"Noch keine Aufträge."_s,
    u"Tipp: Aus einem angenommenen Angebot heraus → „In Auftrag wandeln\" — oder hier direkt "
    "einen leeren Auftrag erstellen."_s};
const ListenAnsicht::Leer auftragListeKeinTreffer {
    u"assignment_turned_in"_s, u"Keine Treffer mit aktuellem Filter."_s, {}};

QList<ListenAnsicht::Filter> auftragListeChips()
{
    QList<ListenAnsicht::Filter> l {{u"alle"_s, u"Alle"_s}};
    for (const AuftragStatus s : {AuftragStatus::entwurf,
                                  AuftragStatus::bestaetigt,
                                  AuftragStatus::inAusfuehrung,
                                  AuftragStatus::geliefert,
                                  AuftragStatus::abgerechnet,
                                  AuftragStatus::storniert,
                                  AuftragStatus::archiviert})
        l << ListenAnsicht::Filter {namensTabelle(s).name(s), bezeichnung(s)};
    return l;
}

} // namespace

AuftragListeSeite::AuftragListeSeite(const AuftragSeitenDienste &dienste,
                                     Router *router,
                                     QWidget *parent)
    : SeitenRahmen({u"Aufträge"_s,
                    auftragListeBreite,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_modell(new AuftragListenModell(dienste.auftraege, this))
{
    setObjectName(u"auftragListeSeite"_s);
    setzeSymbol(u"assignment_turned_in"_s, Ton::primaer);
    m_anzahl = design::text({}, TextStil::hinweis, this);
    m_anzahl->setObjectName(u"auftraegeAnzahl"_s);
    inhalt()->addWidget(m_anzahl);

    auto *leiste = new design::UmbruchReihe(abstaende::normal);
    m_nurMeine = design::konturKnopf(u"Nur meine"_s, this, u"person"_s);
    m_nurMeine->setObjectName(u"auftraegeNurMeine"_s);
    m_nurMeine->setCheckable(true);
    m_datum = design::konturKnopf(u"Datum"_s, this, u"calendar_today"_s);
    m_datum->setObjectName(u"auftraegeDatum"_s);
    m_datum->setCheckable(true);
    m_neu = design::primaerKnopf(u"Neuer Auftrag"_s, this, u"add"_s);
    m_neu->setObjectName(u"neuerAuftrag"_s);
    leiste->addWidget(m_nurMeine);
    leiste->addWidget(m_datum);
    leiste->addWidget(m_neu);
    inhalt()->addLayout(leiste);

    // The days offered follow today's date, and a chosen day is kept inside them, so the
    // fields work in every year.
    m_zeitraum = new QWidget(this);
    m_zeitraum->setObjectName(u"auftraegeZeitraum"_s);
    auto *zeitraum = new QHBoxLayout(m_zeitraum);
    zeitraum->setContentsMargins(0, 0, 0, 0);
    zeitraum->setSpacing(abstaende::normal);
    const QDate heute = m_dienste.uhr.jetzt().date();
    const auftragliste::Spanne spanne = auftragliste::spanne(heute);
    const auto datumsFeld = [&](const QString &name, const QDate &tag) {
        auto *feld = new QDateEdit(m_zeitraum);
        feld->setObjectName(name);
        feld->setCalendarPopup(true);
        feld->setDisplayFormat(u"dd.MM.yyyy"_s);
        feld->setDateRange(spanne.frueheste, spanne.spaeteste);
        feld->setDate(auftragliste::eingepasst(tag, spanne));
        return feld;
    };
    m_von = datumsFeld(u"auftraegeVon"_s, heute.addMonths(-1));
    m_bis = datumsFeld(u"auftraegeBis"_s, heute);
    zeitraum->addWidget(design::text(u"Von"_s, TextStil::hinweis, m_zeitraum));
    zeitraum->addWidget(m_von, 1);
    zeitraum->addWidget(design::text(u"bis"_s, TextStil::hinweis, m_zeitraum));
    zeitraum->addWidget(m_bis, 1);
    m_zeitraum->hide();
    inhalt()->addWidget(m_zeitraum);

    m_ansicht = new ListenAnsicht({u"auftraege"_s,
                                   auftragListeLeer,
                                   u"Aufträge werden geladen …"_s,
                                   u"Nummer, Kunde oder Bestell-Nr …"_s,
                                   auftragListeChips()},
                                  m_modell,
                                  new BelegKachelZeile(this),
                                  this);
    inhalt()->addWidget(m_ansicht, 1);

    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this] { filterAnwenden(); });
    connect(m_ansicht, &ListenAnsicht::filterGeaendert, this, [this] { filterAnwenden(); });
    connect(m_nurMeine, &QPushButton::toggled, this, [this] { filterAnwenden(); });
    connect(m_datum, &QPushButton::toggled, this, [this](bool an) {
        m_zeitraum->setVisible(an);
        filterAnwenden();
    });
    connect(m_von, &QDateEdit::dateChanged, this, [this] { filterAnwenden(); });
    connect(m_bis, &QDateEdit::dateChanged, this, [this] { filterAnwenden(); });
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const AuftragModel *a = m_modell->auftrag(zeile); a && m_router)
            m_router->push(u"/auftrag/"_s + a->id);
    });
    connect(m_neu, &QPushButton::clicked, this, &AuftragListeSeite::neuerAuftrag);
    connect(&m_dienste.auftraege, &AuftragListeNotifier::geaendert, this, [this] {
        m_modell->aktualisiere();
        aktualisiere();
    });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    filterAnwenden();
}

void AuftragListeSeite::filterAnwenden()
{
    auftragliste::Filter f;
    const QString chip = m_ansicht->filter();
    if (chip != u"alle"_s && !chip.isEmpty())
        f.status = namensTabelle(AuftragStatus {}).finde(chip);
    f.uid = m_dienste.auftraege.nutzerUid();
    f.nurMeine = m_nurMeine->isChecked();
    if (m_datum->isChecked()) {
        f.von = std::min(m_von->date(), m_bis->date());
        f.bis = std::max(m_von->date(), m_bis->date());
    }
    f.suche = m_ansicht->suchText();
    m_modell->setzeFilter(std::move(f));
    aktualisiere();
}

void AuftragListeSeite::aktualisiere()
{
    const AuftragListeNotifier &auftraege = m_dienste.auftraege;
    const bool mitListe = !auftraege.laedt() && auftraege.ladeFehler().isEmpty();
    m_anzahl->setVisible(mitListe);
    m_anzahl->setText(QString::number(auftraege.liste().size()) + u" insgesamt"_s);
    m_nurMeine->setVisible(!auftraege.nutzerUid().isEmpty());
    m_neu->setVisible(!m_dienste.rechte
                      || m_dienste.rechte->darf(Modul::auftraege, Recht::anlegen));
    m_neu->setEnabled(!m_legtAn);
    m_ansicht->setzeLeer(auftraege.liste().isEmpty() ? auftragListeLeer : auftragListeKeinTreffer);
    const QString fehler =
        auftraege.ladeFehler().isEmpty() ? QString() : u"Fehler: "_s + auftraege.ladeFehler();
    m_ansicht->setzeZustand(auftraege.laedt(), fehler);
}

void AuftragListeSeite::neuerAuftrag()
{
    if (m_legtAn)
        return;
    AuftragModel a;
    a.id = ids::uuid();
    a.erstelltAm = m_dienste.uhr.jetzt();
    a.geaendertAm = a.erstelltAm;
    a.status = AuftragStatus::entwurf;
    if (m_dienste.profil)
        if (const auto &p = m_dienste.profil->profil()) {
            a.incoterms = p->incotermsStandard;
            a.kleinunternehmer = p->kleinunternehmer;
            a.reverseCharge = p->reverseChargeStandard;
        }
    m_legtAn = true;
    aktualisiere();
    fortsetzung::wennFertig(m_dienste.auftraege.auftragSpeichern(std::move(a)),
                            this,
                            [this](const QFuture<AuftragModel> &f) {
                                m_legtAn = false;
                                aktualisiere();
                                try {
                                    const AuftragModel neu = f.result();
                                    if (m_router)
                                        m_router->push(u"/auftrag/"_s + neu.id);
                                } catch (...) {
                                    Hinweisleiste::zeigeIn(
                                        this,
                                        u"Auftrag nicht angelegt: "_s
                                            + fortsetzung::fehlerTextVon(std::current_exception()),
                                        Hinweisleiste::Art::fehler);
                                }
                            });
}
