#include "oberflaeche/seiten/personal/StempeluhrSeite.h"

#include "kern/Fehler.h"
#include "kern/Zahl.h"
#include "logik/arbeitszeit/Stempeln.h"
#include "logik/arbeitszeit/ZeitTexte.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "oberflaeche/design/Abschnitt.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Rueckfrage.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/elemente/StempelNachtragSheet.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/ArbeitszeitStore.h"
#include "provider/arbeitszeit/EinsatzTermineStore.h"
#include "provider/arbeitszeit/StempelNachtragStore.h"
#include "provider/reisen/ReiseStore.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr int taktMs = 30000;

QString symbolFuer(ArbeitszeitPhaseTyp typ)
{
    switch (typ) {
    case ArbeitszeitPhaseTyp::buero:
        return u"business"_s;
    case ArbeitszeitPhaseTyp::homeoffice:
        return u"home_work"_s;
    case ArbeitszeitPhaseTyp::aussendienst:
        return u"directions_car"_s;
    case ArbeitszeitPhaseTyp::schulung:
        return u"school"_s;
    case ArbeitszeitPhaseTyp::pause:
        return u"free_breakfast"_s;
    }
    return u"schedule"_s;
}

// The theme's tones stand in for the phase colours: teal office, green home office, orange
// field work, indigo training; breaks are neutral in lists.
Ton tonFuer(ArbeitszeitPhaseTyp typ)
{
    switch (typ) {
    case ArbeitszeitPhaseTyp::buero:
        return Ton::primaer;
    case ArbeitszeitPhaseTyp::homeoffice:
        return Ton::erfolg;
    case ArbeitszeitPhaseTyp::aussendienst:
        return Ton::warnung;
    case ArbeitszeitPhaseTyp::schulung:
        return Ton::akzent;
    case ArbeitszeitPhaseTyp::pause:
        return Ton::neutral;
    }
    return Ton::neutral;
}

QWidget *
kennzahlFeld(const QString &titel, const QString &wert, const QString &name, QWidget *eltern)
{
    auto *feld = new QWidget(eltern);
    auto *spalte = design::spalte(feld, {});
    spalte->addWidget(design::text(titel, TextStil::klein, feld));
    auto *zahl = design::text(wert, TextStil::titel, feld);
    zahl->setObjectName(name);
    spalte->addWidget(zahl);
    return feld;
}

} // namespace

StempeluhrSeite::StempeluhrSeite(ArbeitszeitStore &store,
                                 StempelNachtragStore *nachtraege,
                                 Uhr &uhr,
                                 Router *router,
                                 StempeluhrUmfeld umfeld,
                                 QWidget *parent)
    : SeitenRahmen({u"Stempeluhr"_s, 1100, zurueckPer(router), true}, parent)
    , m_store(store)
    , m_nachtraege(nachtraege)
    , m_uhr(uhr)
    , m_router(router)
    , m_umfeld(umfeld)
{
    setObjectName(u"stempeluhrSeite"_s);
    setzeSymbol(u"timer"_s, Ton::primaer);
    if (m_nachtraege) {
        auto *nachtragen = new QToolButton(this);
        nachtragen->setObjectName(u"stempeluhrNachtragen"_s);
        nachtragen->setIcon(symbol::icon(u"more_time"_s, Qt::white, 20));
        nachtragen->setToolTip(u"Tag nachtragen"_s);
        connect(nachtragen, &QToolButton::clicked, this, [this] {
            zeigeStempelNachtragSheet(this, *m_nachtraege);
        });
        fuegeAktionHinzu(nachtragen);
        connect(
            m_nachtraege, &StempelNachtragStore::geaendert, this, &StempeluhrSeite::neuZeichnen);
    }
    auto *konto = new QToolButton(this);
    konto->setObjectName(u"stempeluhrKonto"_s);
    konto->setIcon(symbol::icon(u"account_balance_wallet"_s, Qt::white, 20));
    konto->setToolTip(u"Arbeitszeitkonto"_s);
    connect(konto, &QToolButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/personal/konto"_s);
    });
    fuegeAktionHinzu(konto);
    connect(&m_store, &ArbeitszeitStore::geaendert, this, &StempeluhrSeite::neuZeichnen);
    if (m_umfeld.termine)
        connect(
            m_umfeld.termine, &EinsatzTermineStore::geaendert, this, &StempeluhrSeite::neuZeichnen);
    m_takt = m_uhr.periodisch(taktMs, [this] { neuZeichnen(); });
    neuZeichnen();
}

StempeluhrSeite::~StempeluhrSeite() = default;

void StempeluhrSeite::neuZeichnen()
{
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_store.zone());
    setzeUntertitel(zeittexte::tagesTitel(jetzt.date()));
    entferneKoerper(m_koerper);
    m_koerper = new QWidget(inhaltsWidget());
    m_koerper->setObjectName(u"stempeluhrKoerper"_s);
    auto *spalte = design::spalte(m_koerper, {}, abstaende::abschnitt);
    if (const auto &fehler = m_store.ladeFehler()) {
        auto *text = design::text(u"Fehler: "_s + *fehler, TextStil::koerper, m_koerper);
        text->setObjectName(u"stempeluhrFehler"_s);
        spalte->addWidget(text);
    } else {
        const std::optional<ArbeitszeitTag> tag = m_store.aktuell();
        if (QWidget *geplant = baueHeuteGeplant(tag))
            spalte->addWidget(geplant);
        spalte->addWidget(baueHeute(tag, jetzt));
        if (QWidget *hinweis = baueNachtragsHinweis())
            spalte->addWidget(hinweis);
        spalte->addWidget(baueAktionen(tag));
        if (tag && !tag->phasen.isEmpty())
            spalte->addWidget(bauePhasen(*tag, jetzt));
        spalte->addWidget(baueJournal(tag));
    }
    // first: what the page is given below it stays below
    inhalt()->insertWidget(0, m_koerper);
}

QWidget *StempeluhrSeite::baueHeute(const std::optional<ArbeitszeitTag> &tag,
                                    const QDateTime &jetzt)
{
    auto *karte = new Karte(m_koerper);
    karte->setObjectName(u"stempeluhrHeute"_s);
    const std::optional<ArbeitszeitPhase> aktiv =
        tag ? tag->aktivePhase() : std::optional<ArbeitszeitPhase> {};
    auto *kopf = new QWidget(karte);
    auto *reihe = design::reihe(kopf, {});
    const Ton ton = aktiv ? (aktiv->istPause() ? Ton::warnung : tonFuer(aktiv->typ)) : Ton::neutral;
    reihe->addWidget(
        design::symbolBild(aktiv ? symbolFuer(aktiv->typ) : u"schedule"_s, ton, 40, kopf));
    auto *texte = new QVBoxLayout;
    QString titel = u"Noch nicht eingestempelt"_s;
    if (tag)
        titel = aktiv ? arbeitszeitform::bezeichnung(aktiv->typ) : u"Ausgestempelt"_s;
    auto *titelText = design::text(titel, TextStil::untertitel, kopf);
    titelText->setObjectName(u"stempeluhrZustand"_s);
    texte->addWidget(titelText);
    const QTimeZone zone = m_store.zone();
    if (aktiv) {
        auto *seit = design::text(u"seit "_s + zeittexte::uhrzeit(aktiv->start, zone) + u" ("_s
                                      + zeittexte::kurzeDauer(aktiv->dauerSekunden(jetzt)) + u')',
                                  TextStil::hinweis,
                                  kopf);
        seit->setObjectName(u"stempeluhrSeit"_s);
        texte->addWidget(seit);
    }
    if (tag && tag->ende) {
        auto *gehen = design::text(
            u"Gehen: "_s + zeittexte::uhrzeit(*tag->ende, zone), TextStil::hinweis, kopf);
        gehen->setObjectName(u"stempeluhrGehenZeit"_s);
        texte->addWidget(gehen);
    }
    if (tag && tag->datum != m_store.heutigesDatum().toString(u"yyyy-MM-dd"_s))
        texte->addWidget(design::text(
            u"Schicht vom "_s + zeittexte::datumAusIso(tag->datum), TextStil::klein, kopf));
    reihe->addLayout(texte, 1);
    karte->fuegeHinzu(kopf);
    if (tag) {
        auto *zahlen = new QWidget(karte);
        auto *zeile = design::reihe(zahlen, {});
        zeile->addWidget(kennzahlFeld(u"Brutto"_s,
                                      zeittexte::kennzahl(stempeln::bruttoSekunden(*tag, jetzt)),
                                      u"stempeluhrBrutto"_s,
                                      zahlen));
        zeile->addWidget(kennzahlFeld(u"Pause"_s,
                                      zeittexte::kennzahl(stempeln::pausenSekunden(*tag, jetzt)),
                                      u"stempeluhrPause"_s,
                                      zahlen));
        zeile->addWidget(kennzahlFeld(u"Netto"_s,
                                      zeittexte::kennzahl(stempeln::nettoSekunden(*tag, jetzt)),
                                      u"stempeluhrNetto"_s,
                                      zahlen));
        karte->fuegeHinzu(zahlen);
    }
    return karte;
}

QWidget *StempeluhrSeite::baueNachtragsHinweis()
{
    const qsizetype anzahl = m_nachtraege ? m_nachtraege->eigeneOffene().size() : 0;
    if (anzahl == 0)
        return nullptr;
    auto *karte = new Karte({{}, {}, Ton::warnung, Karte::Grund::getoent}, m_koerper);
    auto *zeile = new QWidget(karte);
    auto *reihe = design::reihe(zeile, {});
    reihe->addWidget(design::symbolBild(u"pending_actions"_s, Ton::warnung, 24, zeile));
    auto *knopf = design::textKnopf(QString::number(anzahl) + u" Nachtrag"_s
                                        + (anzahl == 1 ? u""_s : u"s-Anträge"_s)
                                        + u" wartet auf HR-Entscheidung"_s,
                                    zeile,
                                    design::TextKnopfArt::akzent,
                                    TextStil::abschnitt);
    knopf->setObjectName(u"stempeluhrNachtragsHinweis"_s);
    connect(knopf, &QPushButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/personal/nachtraege"_s);
    });
    reihe->addWidget(knopf, 1, Qt::AlignLeft);
    reihe->addWidget(design::symbolBild(u"chevron_right"_s, Ton::warnung, 20, zeile));
    karte->fuegeHinzu(zeile);
    return karte;
}

QWidget *StempeluhrSeite::baueAktionen(const std::optional<ArbeitszeitTag> &tag)
{
    auto *leiste = new QWidget(m_koerper);
    leiste->setObjectName(u"stempeluhrAktionen"_s);
    auto *spalte = design::spalte(leiste, {}, abstaende::normal);
    const auto knopf =
        [leiste](const QString &text, const QString &symbolName, Ton ton, const QString &name) {
            QPushButton *k = design::primaerKnopf(text, leiste, symbolName, ton);
            k->setObjectName(name);
            k->setMinimumHeight(64);
            return k;
        };
    switch (stempeln::zustand(tag)) {
    case stempeln::Zustand::keiner: {
        QPushButton *k =
            knopf(u"Kommen — Tag starten"_s, u"login"_s, Ton::erfolg, u"stempeluhrKommen"_s);
        connect(k, &QPushButton::clicked, this, &StempeluhrSeite::kommen);
        spalte->addWidget(k);
        break;
    }
    case stempeln::Zustand::abgeschlossen: {
        auto *karte = new Karte(leiste);
        karte->setObjectName(u"stempeluhrAbgeschlossen"_s);
        auto *zeile = new QWidget(karte);
        auto *reihe = design::reihe(zeile, {});
        reihe->addWidget(design::symbolBild(u"check_circle"_s, Ton::erfolg, 24, zeile));
        reihe->addWidget(design::text(u"Tag abgeschlossen"_s, TextStil::abschnitt, zeile), 1);
        karte->fuegeHinzu(zeile);
        spalte->addWidget(karte);
        break;
    }
    case stempeln::Zustand::laeuft: {
        auto *reiheWidget = new QWidget(leiste);
        auto *reihe = design::reihe(reiheWidget, {});
        const bool inPause = tag->aktivePhase() && tag->aktivePhase()->istPause();
        QPushButton *pause = knopf(inPause ? u"Pause beenden"_s : u"Pause"_s,
                                   inPause ? u"play_arrow"_s : u"pause"_s,
                                   Ton::warnung,
                                   u"stempeluhrPause"_s + u"Knopf"_s);
        connect(pause, &QPushButton::clicked, this, [this] {
            fuehreAus([this] { m_store.pauseUmschalten(); });
        });
        QPushButton *modus = knopf(u"Modus"_s, u"swap_horiz"_s, Ton::primaer, u"stempeluhrModus"_s);
        connect(modus, &QPushButton::clicked, this, &StempeluhrSeite::modusWechseln);
        reihe->addWidget(pause);
        reihe->addWidget(modus);
        spalte->addWidget(reiheWidget);
        QPushButton *gehen =
            knopf(u"Gehen — Tag beenden"_s, u"logout"_s, Ton::fehler, u"stempeluhrGehen"_s);
        connect(gehen, &QPushButton::clicked, this, &StempeluhrSeite::gehen);
        spalte->addWidget(gehen);
        break;
    }
    case stempeln::Zustand::beendet: {
        QPushButton *ab =
            knopf(u"Tag abschließen"_s, u"lock"_s, Ton::primaer, u"stempeluhrAbschliessen"_s);
        connect(ab, &QPushButton::clicked, this, &StempeluhrSeite::abschliessen);
        spalte->addWidget(ab);
        // a clock-out pressed too early is taken back by working on; the gap is no work
        if (tag->datum == m_store.heutigesDatum().toString(u"yyyy-MM-dd"_s)) {
            QPushButton *weiter = design::konturKnopf(u"Weiterarbeiten"_s, leiste, u"replay"_s);
            weiter->setObjectName(u"stempeluhrWeiter"_s);
            connect(weiter, &QPushButton::clicked, this, [this] {
                waehleModus(u"Weiterarbeiten als"_s, [this](ArbeitszeitPhaseTyp typ) {
                    fuehreAus([this, typ] { m_store.phaseWechseln(typ); });
                });
            });
            spalte->addWidget(weiter);
        }
        break;
    }
    }
    return leiste;
}

QWidget *StempeluhrSeite::bauePhasen(const ArbeitszeitTag &tag, const QDateTime &jetzt)
{
    auto *abschnitt = new Abschnitt(u"Heutige Phasen"_s, m_koerper);
    abschnitt->setObjectName(u"stempeluhrPhasen"_s);
    const QTimeZone zone = m_store.zone();
    for (const ArbeitszeitPhase &p : tag.phasen) {
        auto *karte = new Karte(abschnitt);
        karte->setObjectName(u"stempeluhrPhase"_s);
        auto *zeile = new QWidget(karte);
        auto *reihe = design::reihe(zeile, {});
        reihe->addWidget(design::symbolBild(symbolFuer(p.typ), tonFuer(p.typ), 22, zeile));
        reihe->addWidget(
            design::text(arbeitszeitform::bezeichnung(p.typ), TextStil::abschnitt, zeile), 1);
        const QString zeit = p.ende
            ? zeittexte::uhrzeit(p.start, zone) + u" – "_s + zeittexte::uhrzeit(*p.ende, zone)
                + u" ("_s + zeittexte::kurzeDauer(p.dauerSekunden(jetzt)) + u')'
            : zeittexte::uhrzeit(p.start, zone) + u" – läuft ("_s
                + zeittexte::kurzeDauer(p.dauerSekunden(jetzt)) + u')';
        auto *zeitText = design::text(zeit, TextStil::hinweis, zeile);
        zeitText->setObjectName(u"stempeluhrPhaseZeit"_s);
        reihe->addWidget(zeitText);
        karte->fuegeHinzu(zeile);
        abschnitt->fuegeHinzu(karte);
    }
    return abschnitt;
}

QWidget *StempeluhrSeite::baueJournal(const std::optional<ArbeitszeitTag> &tag)
{
    auto *abschnitt = new Abschnitt(u"Tagesjournal"_s, m_koerper);
    abschnitt->setObjectName(u"stempeluhrJournal"_s);
    int gezeigt = 0;
    for (const ArbeitszeitTag &t : m_store.tage()) {
        if ((tag && t.id == tag->id) || gezeigt >= 30)
            continue;
        ++gezeigt;
        auto *karte = new Karte(abschnitt);
        karte->setObjectName(u"stempeluhrJournalZeile"_s);
        auto *zeile = new QWidget(karte);
        auto *reihe = design::reihe(zeile, {});
        const Ton ton = t.abgeschlossen ? Ton::erfolg : Ton::warnung;
        reihe->addWidget(
            design::symbolBild(t.abgeschlossen ? u"lock"_s : u"lock_open"_s, ton, 22, zeile));
        auto *texte = new QVBoxLayout;
        texte->addWidget(design::text(zeittexte::datumAusIso(t.datum), TextStil::abschnitt, zeile));
        if (!t.notiz.isEmpty())
            texte->addWidget(design::text(t.notiz, TextStil::klein, zeile));
        reihe->addLayout(texte, 1);
        const QDateTime ende = t.ende.value_or(m_uhr.jetzt());
        auto *netto = design::text(
            zeittexte::stundenAlsUhrzeit(t.nettoStunden(ende)), TextStil::abschnitt, zeile);
        netto->setObjectName(u"stempeluhrJournalNetto"_s);
        reihe->addWidget(netto);
        reihe->addWidget(design::text(
            u"brutto "_s + zahl::anzeige(t.bruttoStunden(), 1) + u'h', TextStil::klein, zeile));
        karte->fuegeHinzu(zeile);
        abschnitt->fuegeHinzu(karte);
    }
    if (gezeigt == 0) {
        auto *leer =
            design::text(u"Noch keine vergangenen Tage erfasst."_s, TextStil::hinweis, abschnitt);
        leer->setObjectName(u"stempeluhrJournalLeer"_s);
        abschnitt->fuegeHinzu(leer);
    }
    return abschnitt;
}

void StempeluhrSeite::fuehreAus(const std::function<void()> &schritt)
{
    Hinweisleiste::versuche(this, schritt);
}

void StempeluhrSeite::kommen()
{
    waehleModus(u"Tag starten als"_s, [this](ArbeitszeitPhaseTyp typ) {
        fuehreAus([this, typ] { (void)m_store.kommen(typ); });
        if (typ == ArbeitszeitPhaseTyp::aussendienst)
            pruefeUebernacht();
    });
}

void StempeluhrSeite::modusWechseln()
{
    waehleModus(u"Modus wechseln zu"_s, [this](ArbeitszeitPhaseTyp typ) {
        fuehreAus([this, typ] { m_store.phaseWechseln(typ); });
        if (typ == ArbeitszeitPhaseTyp::aussendienst)
            pruefeUebernacht();
    });
}

void StempeluhrSeite::gehen()
{
    bestaetige(u"Tag beenden?"_s, u"Möchtest du jetzt ausstempeln?"_s, [this] {
        int minuten = 0;
        fuehreAus([this, &minuten] { minuten = m_store.gehen(); });
        if (minuten > 0)
            Hinweisleiste::zeigeIn(this,
                                   u"Automatisch "_s + QString::number(minuten)
                                       + u" min Ruhepause eingetragen (ArbZG §4 — Pflicht ab > 6 h "
                                         u"Arbeitszeit; ab > 9 h: 45 min)."_s,
                                   Hinweisleiste::Art::warnung,
                                   6000);
    });
}

void StempeluhrSeite::abschliessen()
{
    bestaetige(u"Tag abschließen?"_s,
               u"Nach dem Abschließen sind nur noch Korrekturen mit Begründung möglich "
               u"(Audit-Trail)."_s,
               [this] { fuehreAus([this] { m_store.tagAbschliessen(); }); });
}

void StempeluhrSeite::pruefeUebernacht()
{
    if (const std::optional<QString> gestern = m_store.uebernachtAuswaerts())
        zeigeAuswaertsDialog(*gestern);
}

void StempeluhrSeite::zeigeAuswaertsDialog(const QString &datum)
{
    auto *frage = new QMessageBox(
        QMessageBox::Question,
        u"Übernacht-Außendienst erkannt"_s,
        u"Du warst am "_s + datum
            + u" im Außendienst und bist heute wieder. Soll für diese Reise (mit Übernachtung) "
              "ein Spesen-Antrag angelegt werden?"_s,
        QMessageBox::NoButton,
        this);
    frage->setObjectName(u"stempeluhrAuswaerts"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *nein = frage->addButton(u"Nein, danke"_s, QMessageBox::RejectRole);
    nein->setObjectName(u"stempeluhrAuswaertsNein"_s);
    QPushButton *ja = frage->addButton(u"Ja, Spesen anlegen"_s, QMessageBox::AcceptRole);
    ja->setObjectName(u"stempeluhrAuswaertsJa"_s);
    design::setzeTon(ja, Ton::warnung);
    ja->setEnabled(m_umfeld.reisen != nullptr);
    QPointer<StempeluhrSeite> selbst(this);
    connect(frage, &QMessageBox::finished, this, [this, frage, ja, datum] {
        if (frage->clickedButton() != ja || !m_umfeld.reisen)
            return;
        const QDate tag = QDate::fromString(datum, u"yyyy-MM-dd"_s);
        if (datum.split(u'-').size() != 3 || !tag.isValid())
            return;
        try {
            const Geschaeftsreise r =
                m_umfeld.reisen->entwurfAnlegen(QDateTime(tag, QTime(0, 0), m_store.zone()),
                                                m_uhr.jetzt(),
                                                u"Übernacht-Außendienst"_s);
            Hinweisleiste::zeigeMitAktionIn(
                this,
                u"Reise "_s + r.nummer + u" angelegt — bitte Belege ergänzen."_s,
                Hinweisleiste::Art::erfolg,
                u"Öffnen"_s,
                [router = QPointer<Router>(m_router), id = r.id] {
                    if (router)
                        router->push(u"/reise/"_s + id);
                },
                0);
        } catch (const std::exception &e) {
            Hinweisleiste::zeigeIn(
                this, u"Reise nicht angelegt: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
        }
    });
    frage->open();
}

QWidget *StempeluhrSeite::baueHeuteGeplant(const std::optional<ArbeitszeitTag> &tag)
{
    if (!m_umfeld.termine)
        return nullptr;
    const std::optional<int> slot = m_umfeld.termine->eigenerSlot();
    if (!slot)
        return nullptr;
    const QList<EinsatzTermin> termine = m_umfeld.termine->heuteFuerSlot(*slot);
    if (termine.isEmpty())
        return nullptr;
    auto *karte =
        new Karte({u"Heute geplant"_s, u"event"_s, Ton::warnung, Karte::Grund::getoent}, m_koerper);
    karte->setObjectName(u"stempeluhrHeuteGeplant"_s);
    const QTimeZone zone = m_store.zone();
    const std::optional<ArbeitszeitPhase> aktiv =
        tag ? tag->aktivePhase() : std::optional<ArbeitszeitPhase> {};
    const bool imAussendienst = aktiv && aktiv->typ == ArbeitszeitPhaseTyp::aussendienst;
    int nr = 0;
    for (const EinsatzTermin &t : termine) {
        auto *zeile = new QWidget(karte);
        zeile->setObjectName(u"stempeluhrTermin_"_s + QString::number(nr));
        auto *reihe = design::reihe(zeile, {});
        auto *texte = new QVBoxLayout;
        const QString wann = t.ganztaegig ? u"  ·  ganztägig"_s
                                          : u"  ·  "_s + zeittexte::uhrzeit(t.beginn, zone) + u'–'
                + zeittexte::uhrzeit(t.ende, zone);
        auto *titel = design::text(t.titel + wann, TextStil::abschnitt, zeile);
        titel->setObjectName(u"stempeluhrTerminTitel_"_s + QString::number(nr));
        texte->addWidget(titel);
        if (!t.ortText.trimmed().isEmpty())
            texte->addWidget(design::text(u"📍 "_s + t.ortText, TextStil::klein, zeile));
        reihe->addLayout(texte, 1);
        QPushButton *k = imAussendienst
            ? design::konturKnopf(u"läuft"_s, zeile, u"check"_s)
            : design::primaerKnopf(u"Stempeln"_s, zeile, u"directions_car"_s, Ton::warnung);
        k->setObjectName(u"stempeluhrTerminStempeln_"_s + QString::number(nr));
        k->setEnabled(!imAussendienst);
        connect(k, &QPushButton::clicked, this, [this, titel = t.titel] {
            stempleAussendienst(titel);
        });
        reihe->addWidget(k);
        karte->fuegeHinzu(zeile);
        ++nr;
    }
    return karte;
}

void StempeluhrSeite::stempleAussendienst(const QString &titel)
{
    // today's day; before it, a shift from yesterday that still runs is the one to switch
    std::optional<ArbeitszeitTag> tag = m_store.heute();
    if (const auto aktuell = m_store.aktuell();
        !tag && aktuell && stempeln::zustand(aktuell) == stempeln::Zustand::laeuft)
        tag = aktuell;
    const stempeln::Zustand zustand = stempeln::zustand(tag);
    // An ended day is not opened again from here ("Weiterarbeiten" does that on purpose), and
    // nothing started is not said to have started.
    if (zustand == stempeln::Zustand::beendet || zustand == stempeln::Zustand::abgeschlossen) {
        Hinweisleiste::zeigeIn(this,
                               u"Der Tag ist schon beendet; Außendienst nicht gestartet."_s,
                               Hinweisleiste::Art::warnung);
        return;
    }
    try {
        if (!tag)
            (void)m_store.kommen(ArbeitszeitPhaseTyp::aussendienst);
        else
            m_store.phaseWechseln(ArbeitszeitPhaseTyp::aussendienst);
    } catch (const std::exception &e) {
        Hinweisleiste::zeigeIn(this, fehlerText(e), Hinweisleiste::Art::fehler);
        return;
    }
    Hinweisleiste::zeigeIn(this, u"Außendienst gestartet: "_s + titel, Hinweisleiste::Art::erfolg);
}

void StempeluhrSeite::waehleModus(const QString &titel,
                                  std::function<void(ArbeitszeitPhaseTyp)> gewaehlt)
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(u"stempeluhrModusDialog"_s);
    dialog->setWindowTitle(titel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *spalte = new QVBoxLayout(dialog);
    spalte->addWidget(design::text(titel, TextStil::untertitel, dialog));
    for (ArbeitszeitPhaseTyp typ : arbeitszeitform::arbeitsTypen()) {
        QPushButton *k = design::primaerKnopf(
            arbeitszeitform::bezeichnung(typ), dialog, symbolFuer(typ), tonFuer(typ));
        k->setObjectName(u"stempeluhrModus_"_s + arbeitszeitform::typText(typ));
        k->setMinimumHeight(56);
        connect(k, &QPushButton::clicked, dialog, [dialog, gewaehlt, typ] {
            dialog->accept();
            gewaehlt(typ);
        });
        spalte->addWidget(k);
    }
    QPushButton *abbrechen = design::textKnopf(u"Abbrechen"_s, dialog);
    abbrechen->setObjectName(u"stempeluhrModusAbbrechen"_s);
    connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    spalte->addWidget(abbrechen, 0, Qt::AlignRight);
    dialog->open();
}

void StempeluhrSeite::bestaetige(const QString &titel,
                                 const QString &text,
                                 std::function<void()> ja)
{
    design::frage(this,
                  {.name = u"stempeluhrFrage"_s,
                   .titel = titel,
                   .text = text,
                   .ja = u"Bestätigen"_s,
                   .jaName = u"stempeluhrBestaetigen"_s,
                   .jaRolle = QMessageBox::AcceptRole,
                   .jaTon = Ton::primaer},
                  std::move(ja));
}
