#include "oberflaeche/seiten/personal/MitarbeiterStammdatenSeite.h"

#include "kern/json/Schema.h"
#include "logik/arbeitszeit/Stammdaten.h"
#include "models/firma/MitgliedsEintrag.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/KlappAbschnitt.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/personal/HrGesperrt.h"
#include "oberflaeche/seiten/personal/StammdatenKarten.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/UrlaubStore.h"
#include "provider/firma/FirmenAdminStore.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kindergeld = u"kindergeldBerechtigt"_s;

// Shown with two decimals; the days per week as a whole number.
bool zweiNachkomma(const QString &schluessel)
{
    return schluessel == u"krankenkasseZusatzProzent"_s
        || schluessel == u"lohnsteuerFreibetragJahr"_s || schluessel == u"monatsgehaltBrutto"_s
        || schluessel == u"stundenlohnLohnabrechnung"_s;
}

QString anfangstext(const json::Json &daten, const QString &schluessel)
{
    const auto it = daten.find(json::utf8(schluessel));
    if (it == daten.end() || it->is_null())
        return {};
    if (it->is_string())
        return json::text(it->get<std::string>());
    if (!it->is_number())
        return {};
    const double wert = it->get<double>();
    if (zweiNachkomma(schluessel))
        return stammdaten::zweiStellen(wert);
    return QString::number(std::llround(wert));
}

std::optional<QDate> datumVon(const MitgliedsEintrag &m, const QString &schluessel)
{
    if (schluessel == u"geburtsdatum"_s)
        return m.geburtsdatum;
    if (schluessel == u"eintrittsDatum"_s)
        return m.eintrittsDatum;
    if (schluessel == u"austrittsdatum"_s)
        return m.austrittsdatum;
    return std::nullopt;
}

QVariant wahlWert(const json::Json &daten, const QString &schluessel)
{
    const auto it = daten.find(json::utf8(schluessel));
    if (it == daten.end() || it->is_null())
        return {};
    if (it->is_string())
        return json::text(it->get<std::string>());
    if (it->is_number())
        return int(std::llround(it->get<double>()));
    return {};
}

json::Json alsJson(const QVariant &wert)
{
    if (!wert.isValid())
        return nullptr;
    if (wert.typeId() == QMetaType::Int)
        return wert.toInt();
    return json::utf8(wert.toString());
}

QList<std::pair<QVariant, QString>> paare(std::initializer_list<std::pair<QString, QString>> liste)
{
    QList<std::pair<QVariant, QString>> aus;
    for (const auto &[wert, label] : liste)
        aus.append({wert, label});
    return aus;
}

KlappAbschnitt *sektion(const QString &titel,
                        const QString &symbol,
                        const QString &name,
                        bool offen,
                        QVBoxLayout *spalte,
                        QWidget *eltern)
{
    auto *s = new KlappAbschnitt(titel, symbol, eltern);
    s->setObjectName(name);
    s->setzeOffen(offen);
    spalte->addWidget(s);
    return s;
}

} // namespace

MitarbeiterStammdatenSeite::MitarbeiterStammdatenSeite(Mitarbeiterkreis &kreis,
                                                       FirmenSlots &mitglieder,
                                                       FirmenAdminStore &admin,
                                                       UrlaubStore &urlaub,
                                                       Uhr &uhr,
                                                       int slotNr,
                                                       Router *router,
                                                       QWidget *parent)
    : SeitenRahmen({u"Mitarbeiter"_s, 1100, zurueckPer(router), true}, parent)
    , m_kreis(kreis)
    , m_mitglieder(mitglieder)
    , m_admin(admin)
    , m_urlaub(urlaub)
    , m_uhr(uhr)
    , m_router(router)
    , m_slotNr(slotNr)
{
    setObjectName(u"mitarbeiterStammdatenSeite"_s);
    setzeSymbol(u"badge"_s, Ton::primaer);
    connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, &MitarbeiterStammdatenSeite::neuZeichnen);
    connect(&m_urlaub, &UrlaubStore::geaendert, this, &MitarbeiterStammdatenSeite::neuZeichnen);
    neuZeichnen();
}

MitarbeiterStammdatenSeite::~MitarbeiterStammdatenSeite() = default;

std::optional<MitgliedsEintrag> MitarbeiterStammdatenSeite::eintrag() const
{
    const QString schluessel = m_kreis.lizenzSchluessel();
    if (schluessel.isEmpty())
        return std::nullopt;
    const FirmenSlotsStore &plaetze = m_mitglieder.fuer(schluessel);
    for (const MitgliedsEintrag &m : plaetze.liste())
        if (m.slotNr == m_slotNr)
            return m;
    return std::nullopt;
}

void MitarbeiterStammdatenSeite::neuerKoerper(Zustand zustand)
{
    entferneKoerper(m_koerper);
    m_texte.clear();
    m_beruehrt.clear();
    m_wahlen.clear();
    m_schalter.clear();
    m_daten.clear();
    m_krankKarte = nullptr;
    m_antragKarte = nullptr;
    m_schichtPlan.reset();
    m_onboarding.reset();
    m_zustand = zustand;
    (void)SeitenRahmen::neuerKoerper(m_koerper, abstaende::weit);
}

void MitarbeiterStammdatenSeite::neuZeichnen()
{
    if (!m_kreis.hrFreigabe()) {
        if (m_zustand != Zustand::gesperrt) {
            neuerKoerper(Zustand::gesperrt);
            setzeTitel(u"Mitarbeiter-Stammdaten"_s);
            setzeUntertitel({});
            m_koerper->layout()->addWidget(personalseiten::hrGesperrt(m_koerper));
        }
        return;
    }
    if (!m_kreis.lizenzSchluessel().isEmpty())
        connect(&m_mitglieder.fuer(m_kreis.lizenzSchluessel()),
                &FirmenSlotsStore::geaendert,
                this,
                &MitarbeiterStammdatenSeite::neuZeichnen,
                Qt::UniqueConnection);
    const std::optional<MitgliedsEintrag> m = eintrag();
    if (!m) {
        if (m_zustand != Zustand::laden) {
            neuerKoerper(Zustand::laden);
            setzeTitel(u"Mitarbeiter"_s);
            setzeUntertitel({});
            auto *warten = new QProgressBar(m_koerper);
            warten->setObjectName(u"stammdatenLaden"_s);
            warten->setRange(0, 0);
            warten->setTextVisible(false);
            warten->setMaximumWidth(240);
            static_cast<QVBoxLayout *>(m_koerper->layout())->addWidget(warten, 0, Qt::AlignHCenter);
        }
        return;
    }
    if (m_zustand != Zustand::formular) {
        neuerKoerper(Zustand::formular);
        baueFormular();
    }
    auffrischen(*m);
}

void MitarbeiterStammdatenSeite::baueFormular()
{
    auto *spalte = static_cast<QVBoxLayout *>(m_koerper->layout());
    setzeUntertitel(u"Stammdaten · Lohnabrechnung"_s);
    baueAntragsKarte(spalte);

    m_krankKarte = new Karte(m_koerper);
    m_krankKarte->setObjectName(u"stammdatenKrankheit"_s);
    auto *krankReihe = new QWidget(m_krankKarte);
    auto *reihe = design::reihe(krankReihe, {});
    m_krankSymbol = new QLabel(krankReihe);
    reihe->addWidget(m_krankSymbol);
    m_krankZeile = design::text({}, TextStil::abschnitt, krankReihe);
    m_krankZeile->setObjectName(u"stammdatenKrankheitTage"_s);
    reihe->addWidget(m_krankZeile, 1);
    m_krankKarte->fuegeHinzu(krankReihe);
    m_bemZeile = design::text(u"⚠ BEM-Verfahren Pflicht — § 167 Abs. 2 SGB IX (≥ 30 Tage "
                              u"Krankheit in 12 Monaten)"_s,
                              TextStil::klein,
                              m_krankKarte);
    m_bemZeile->setObjectName(u"stammdatenBem"_s);
    design::setzeTon(m_bemZeile, Ton::fehler);
    m_krankKarte->fuegeHinzu(m_bemZeile);
    m_krankKarte->hide();
    spalte->addWidget(m_krankKarte);

    auto *person =
        sektion(u"Persönlich"_s, u"person"_s, u"sektionPersoenlich"_s, true, spalte, m_koerper);
    QVBoxLayout *p = person->koerper();
    datumKnopf(p, u"Geburtsdatum"_s, u"geburtsdatum"_s);
    textFeld(p, u"Geburtsort"_s, u"geburtsort"_s, Eingabe::text);
    textFeld(p, u"Straße"_s, u"strasse"_s, Eingabe::text);
    auto *ortReihe = new QHBoxLayout;
    ortReihe->setSpacing(abstaende::normal);
    auto *plzSpalte = new QVBoxLayout;
    auto *ortSpalte = new QVBoxLayout;
    ortReihe->addLayout(plzSpalte, 2);
    ortReihe->addLayout(ortSpalte, 5);
    p->addLayout(ortReihe);
    // a postcode is saved as typed: its leading zeros belong to it
    textFeld(plzSpalte, u"PLZ"_s, u"plz"_s, Eingabe::text)->setInputMethodHints(Qt::ImhDigitsOnly);
    textFeld(ortSpalte, u"Ort"_s, u"ort"_s, Eingabe::text);
    textFeld(p, u"Land (DE/AT/CH/...)"_s, u"land"_s, Eingabe::text);
    textFeld(p, u"Telefon privat"_s, u"telefonPrivat"_s, Eingabe::telefon);

    auto *steuer = sektion(u"Steuer & Sozialversicherung"_s,
                           u"account_balance"_s,
                           u"sektionSteuer"_s,
                           false,
                           spalte,
                           m_koerper);
    QVBoxLayout *s = steuer->koerper();
    textFeld(s, u"Steuer-ID (11-stellig)"_s, u"steuerId"_s, Eingabe::text);
    QList<std::pair<QVariant, QString>> klassen {{QVariant(), u"—"_s}};
    for (int k = 1; k <= 6; ++k)
        klassen.append({k, QString::number(k)});
    wahl(s, u"Steuerklasse"_s, u"steuerklasse"_s, klassen);
    wahl(s,
         u"Konfession"_s,
         u"konfession"_s,
         paare({{u"keine"_s, u"Keine"_s},
                {u"rk"_s, u"Römisch-Katholisch"_s},
                {u"ev"_s, u"Evangelisch"_s},
                {u"sonstiges"_s, u"Sonstiges"_s}}));
    textFeld(s, u"SV-/Renten-Versicherungs-Nr (12-stellig)"_s, u"svNummer"_s, Eingabe::text);
    textFeld(s, u"Krankenkasse"_s, u"krankenkasse"_s, Eingabe::text);
    textFeld(
        s, u"KK-Zusatzbeitrag % (z.B. 1,50)"_s, u"krankenkasseZusatzProzent"_s, Eingabe::dezimal);
    textFeld(s, u"Behinderungsgrad % (0-100)"_s, u"behinderungsgradProzent"_s, Eingabe::ganzzahl);
    textFeld(s, u"Staatsangehörigkeit (ISO, z.B. DE)"_s, u"staatsangehoerigkeit"_s, Eingabe::text);
    wahl(s,
         u"KV-Status"_s,
         u"versicherungsstatusKv"_s,
         paare({{u"gesetzlich"_s, u"Gesetzlich"_s},
                {u"privat"_s, u"Privat"_s},
                {u"familienvers"_s, u"Familienversichert"_s},
                {u"minijob"_s, u"Minijob (geringfügig)"_s},
                {u"sonstiges"_s, u"Sonstiges"_s}}));
    schalter(s, u"Rentenversicherungs-pflichtig"_s, u"rentenversicherungsPflichtig"_s);
    schalter(s,
             u"Pflegevers.-Kinderlosenzuschlag (§55 Abs.3 SGB XI)"_s,
             u"pflegeversicherungZuschlagKinderlos"_s);
    textFeld(s, u"Kostenstelle (DATEV)"_s, u"kostenstelle"_s, Eingabe::text);
    textFeld(
        s, u"Lohnsteuer-Freibetrag (€/Jahr)"_s, u"lohnsteuerFreibetragJahr"_s, Eingabe::dezimal);

    auto *bank =
        sektion(u"Bankverbindung"_s, u"credit_card"_s, u"sektionBank"_s, false, spalte, m_koerper);
    textFeld(bank->koerper(), u"IBAN"_s, u"iban"_s, Eingabe::text);
    textFeld(bank->koerper(), u"BIC"_s, u"bic"_s, Eingabe::text);
    textFeld(bank->koerper(), u"Kontoinhaber"_s, u"kontoinhaber"_s, Eingabe::text);

    auto *arbeit = sektion(
        u"Beschäftigung"_s, u"work"_s, u"sektionBeschaeftigung"_s, false, spalte, m_koerper);
    QVBoxLayout *b = arbeit->koerper();
    textFeld(b, u"Personalnummer (DATEV)"_s, u"personalnummer"_s, Eingabe::text);
    wahl(b,
         u"Beschäftigungsart"_s,
         u"beschaeftigungsart"_s,
         paare({{u"vollzeit"_s, u"Vollzeit"_s},
                {u"teilzeit"_s, u"Teilzeit"_s},
                {u"minijob"_s, u"Minijob"_s},
                {u"werkstudent"_s, u"Werkstudent"_s},
                {u"azubi"_s, u"Auszubildender"_s},
                {u"sonstiges"_s, u"Sonstiges"_s}}));
    datumKnopf(b, u"Eintrittsdatum"_s, u"eintrittsDatum"_s);
    datumKnopf(b, u"Austrittsdatum"_s, u"austrittsdatum"_s);
    textFeld(b,
             u"Wochen-Arbeitstage (z.B. 5)"_s,
             u"wochenArbeitstage"_s,
             Eingabe::dezimal,
             json::Json(5.0));
    textFeld(b, u"Monatsgehalt (Vertragsbrutto, €)"_s, u"monatsgehaltBrutto"_s, Eingabe::dezimal);
    textFeld(b,
             u"Stundensatz intern (€/h)"_s,
             u"stundenlohnLohnabrechnung"_s,
             Eingabe::dezimal,
             std::nullopt,
             u"Für Projektkosten-Auswertung — nicht für die Lohnabrechnung."_s);
    textFeld(b,
             u"Urlaubsanspruch (Tage/Jahr)"_s,
             u"urlaubsanspruchProJahr"_s,
             Eingabe::ganzzahl,
             json::Json(24));
    wahl(b,
         u"Bundesland (für Feiertage)"_s,
         u"bundesland"_s,
         paare({{QString(), u"Nicht gesetzt"_s},
                {u"BW"_s, u"Baden-Württemberg"_s},
                {u"BY"_s, u"Bayern"_s},
                {u"BE"_s, u"Berlin"_s},
                {u"BB"_s, u"Brandenburg"_s},
                {u"HB"_s, u"Bremen"_s},
                {u"HH"_s, u"Hamburg"_s},
                {u"HE"_s, u"Hessen"_s},
                {u"MV"_s, u"Mecklenburg-Vorpommern"_s},
                {u"NI"_s, u"Niedersachsen"_s},
                {u"NW"_s, u"Nordrhein-Westfalen"_s},
                {u"RP"_s, u"Rheinland-Pfalz"_s},
                {u"SL"_s, u"Saarland"_s},
                {u"SN"_s, u"Sachsen"_s},
                {u"ST"_s, u"Sachsen-Anhalt"_s},
                {u"SH"_s, u"Schleswig-Holstein"_s},
                {u"TH"_s, u"Thüringen"_s}}));
    wahl(b,
         u"Resturlaubs-Verfallregel"_s,
         u"resturlaubsVerfallTyp"_s,
         paare({{u"verfaellt_31_03"_s,
                 u"Verfällt 31.03. Folgejahr (nach BAG-konformer Hinweisgabe)"_s},
                {u"verfaellt_31_12"_s,
                 u"Verfällt 31.12. (nur bei ausdrücklicher tariflicher Regelung)"_s},
                {u"kein_verfall"_s, u"Kein Verfall (tariflich)"_s}}));

    verweis(u"description"_s,
            u"Personalakte"_s,
            u"Arbeitsvertrag · Lohnabrechnungen · Dienstwagen · Bescheinigungen"_s,
            u"dokumente"_s);
    m_schichtPlan = std::make_unique<stammdatenkarten::SchichtPlanKarte>(
        spalte, m_koerper, [this](const QMap<QString, json::Json> &felder) {
            speichereFelder(felder);
        });
    m_onboarding = std::make_unique<stammdatenkarten::OnboardingKarte>(
        spalte, m_koerper, [this](const QString &punkt, bool erledigt) {
            const QString firma = m_kreis.lizenzSchluessel();
            if (firma.isEmpty())
                return;
            QPointer<MitarbeiterStammdatenSeite> seite(this);
            m_admin.onboardingPunktSetzen(
                erledigt, firma, m_slotNr, punkt, [seite](const auto &fehler) {
                    if (seite)
                        seite->nachSpeichern(u"onboardingPunkte"_s, fehler);
                });
        });
    verweis(u"auto_awesome"_s,
            u"Arbeitszeugnis (KI)"_s,
            u"KI-gestützter Generator aus Stammdaten + Gesprächen + Schulungen"_s,
            u"zeugnis"_s);
    verweis(u"contact_phone"_s,
            u"Notfallkontakte"_s,
            u"Im Notfall zu informieren · Ehepartner · Eltern · etc."_s,
            u"notfall"_s);
    verweis(u"forum"_s,
            u"Mitarbeitergespräche"_s,
            u"Jahresgespräch · Probezeit · Feedback · Zielvereinbarungen"_s,
            u"gespraeche"_s);
    verweis(u"school"_s,
            u"Schulungen & Zertifikate"_s,
            u"Brandschutz · Erste Hilfe · Elektrofachkraft · etc."_s,
            u"schulungen"_s);

    auto *kinder = sektion(u"Kinder & Sonstiges"_s,
                           u"family_restroom"_s,
                           u"sektionKinder"_s,
                           false,
                           spalte,
                           m_koerper);
    textFeld(kinder->koerper(),
             u"Kinderfreibeträge (laut ELStAM/Lohnsteuerabzugsmerkmale)"_s,
             u"anzahlKinderfreibetraege"_s,
             Eingabe::ganzzahl,
             std::nullopt,
             {},
             u"z. B. 0,5 je Kind"_s);
    schalter(kinder->koerper(), u"Kindergeld-berechtigt"_s, kindergeld);
    spalte->addStretch(1);
}

void MitarbeiterStammdatenSeite::baueAntragsKarte(QVBoxLayout *spalte)
{
    m_antragKarte = new Karte(m_koerper);
    m_antragKarte->setObjectName(u"stammdatenAntrag"_s);
    m_antragKarte->toene(Ton::erfolg);
    auto *kopf =
        design::text(u"⏳ Änderungsantrag des Mitarbeiters"_s, TextStil::abschnitt, m_antragKarte);
    m_antragKarte->fuegeHinzu(kopf);
    m_antragFelder = design::text({}, TextStil::koerper, m_antragKarte);
    m_antragFelder->setObjectName(u"stammdatenAntragFelder"_s);
    m_antragKarte->fuegeHinzu(m_antragFelder);
    auto *knoepfe = new QWidget(m_antragKarte);
    auto *reihe = design::reihe(knoepfe, {});
    auto *ablehnen = design::konturKnopf(u"Ablehnen"_s, knoepfe, u"close"_s);
    ablehnen->setObjectName(u"stammdatenAntragAblehnen"_s);
    design::setzeKonturTon(ablehnen, Ton::fehler);
    auto *uebernehmen = design::primaerKnopf(u"Übernehmen"_s, knoepfe, u"check"_s, Ton::erfolg);
    uebernehmen->setObjectName(u"stammdatenAntragUebernehmen"_s);
    reihe->addWidget(ablehnen, 1);
    reihe->addWidget(uebernehmen, 1);
    m_antragKarte->fuegeHinzu(knoepfe);
    connect(ablehnen, &QPushButton::clicked, this, [this] { antragEntscheiden(false); });
    connect(uebernehmen, &QPushButton::clicked, this, [this] { antragEntscheiden(true); });
    m_antragKarte->hide();
    spalte->addWidget(m_antragKarte);
}

void MitarbeiterStammdatenSeite::antragZeigen(const MitgliedsEintrag &m)
{
    if (!m_antragKarte)
        return;
    static const QMap<QString, QString> label {{u"strasse"_s, u"Straße"_s},
                                               {u"plz"_s, u"PLZ"_s},
                                               {u"ort"_s, u"Ort"_s},
                                               {u"telefonPrivat"_s, u"Telefon privat"_s},
                                               {u"iban"_s, u"IBAN"_s},
                                               {u"bic"_s, u"BIC"_s},
                                               {u"kontoinhaber"_s, u"Kontoinhaber"_s}};
    m_antrag = m.stammdatenAenderungsAntrag;
    QStringList zeilen;
    for (auto it = m_antrag.cbegin(); it != m_antrag.cend(); ++it) {
        const QString wert = it->is_string() ? json::text(it->get<std::string>())
                                             : QString::fromStdString(it->dump());
        zeilen << label.value(it.key(), it.key()) + u": "_s + wert;
    }
    m_antragFelder->setText(zeilen.join(u'\n'));
    m_antragKarte->setVisible(!m_antrag.isEmpty());
}

void MitarbeiterStammdatenSeite::antragEntscheiden(bool uebernehmen)
{
    const QString firma = m_kreis.lizenzSchluessel();
    if (firma.isEmpty() || m_antrag.isEmpty())
        return;
    QPointer<MitarbeiterStammdatenSeite> seite(this);
    const auto fertig = [seite](const std::optional<QString> &fehler) {
        if (!seite)
            return;
        if (fehler) {
            Hinweisleiste::zeigeIn(
                seite, u"Speichern fehlgeschlagen: "_s + *fehler, Hinweisleiste::Art::fehler);
            return;
        }
        if (const auto m = seite->eintrag(); m && seite->m_zustand == Zustand::formular)
            seite->auffrischen(*m);
    };
    if (uebernehmen)
        m_admin.aenderungsAntragAkzeptieren(m_antrag, firma, m_slotNr, fertig);
    else
        m_admin.aenderungsAntragAblehnen(firma, m_slotNr, fertig);
}

void MitarbeiterStammdatenSeite::verweis(const QString &symbol,
                                         const QString &titel,
                                         const QString &untertitel,
                                         const QString &unterseite)
{
    auto *zeile = new ListenZeile({symbol, titel, untertitel, Ton::primaer}, m_koerper);
    zeile->setObjectName(u"verweis_"_s + unterseite);
    const QString ziel =
        u"/personal/mitarbeiter/"_s + QString::number(m_slotNr) + u'/' + unterseite;
    connect(zeile, &ListenZeile::geklickt, this, [r = QPointer<Router>(m_router), ziel] {
        if (r)
            r->push(ziel);
    });
    m_koerper->layout()->addWidget(zeile);
}

void MitarbeiterStammdatenSeite::auffrischen(const MitgliedsEintrag &m)
{
    setzeTitel(m.anzeigeName().isEmpty() ? m.email : m.anzeigeName());
    if (m_krankKarte) {
        const KrankheitsBilanz bilanz = m_urlaub.krankheitsBilanz(m.email);
        m_krankKarte->setVisible(bilanz.krankheitstage > 0);
        m_krankZeile->setText(u"Krankheit (12 Monate): "_s + QString::number(bilanz.krankheitstage)
                              + u" Arbeitstage"_s);
        const Ton ton = bilanz.bemPflichtig ? Ton::fehler : Ton::warnung;
        design::setzeTon(m_krankZeile, ton);
        m_krankKarte->toene(ton);
        m_krankSymbol->setPixmap(symbol::bild(
            u"medical_services"_s, AppDesign::tonFarbe(ton, AppDesign::istDunkel(this)), 22));
        m_bemZeile->setVisible(bilanz.bemPflichtig);
    }
    antragZeigen(m);
    if (m_schichtPlan)
        m_schichtPlan->zeige(m);
    if (m_onboarding)
        m_onboarding->zeige(m);
    const json::Json daten = json::schreibe(m);
    // A field the user is in keeps his cursor and selection: the echo of another field's save
    // arrives while he types, and setting even the same text would drop what he selected, so
    // his next key would add to the old value instead of replacing it.
    for (auto it = m_texte.cbegin(); it != m_texte.cend(); ++it) {
        if (m_beruehrt.contains(it.key()) || it->eingabe->hasFocus())
            continue;
        const QString text = anfangstext(daten, it.key());
        if (it->eingabe->text() != text)
            it->eingabe->setText(text);
    }
    for (auto it = m_wahlen.cbegin(); it != m_wahlen.cend(); ++it) {
        // a stored value that is no option shows the first one and stays stored
        const int index = it.value()->findData(wahlWert(daten, it.key()));
        it.value()->setCurrentIndex(std::max(0, index));
    }
    for (auto it = m_schalter.cbegin(); it != m_schalter.cend(); ++it) {
        const auto wert = daten.find(json::utf8(it.key()));
        bool an = wert != daten.end() && wert->is_boolean() && wert->get<bool>();
        if (it.key() == kindergeld && m_kindergeldVorab)
            an = *m_kindergeldVorab;
        it.value()->setChecked(an);
    }
    for (auto it = m_daten.cbegin(); it != m_daten.cend(); ++it) {
        const std::optional<QDate> tag = datumVon(m, it.key());
        it.value()->setText(
            m_datumLabel.value(it.key())
            + (tag ? u": "_s + tag->toString(u"dd.MM.yyyy"_s) : u": nicht gesetzt"_s));
    }
}

QLineEdit *MitarbeiterStammdatenSeite::textFeld(QVBoxLayout *ziel,
                                                const QString &label,
                                                const QString &schluessel,
                                                Eingabe art,
                                                std::optional<json::Json> ersatz,
                                                const QString &erklaerung,
                                                const QString &platzhalter)
{
    QWidget *eltern = ziel->parentWidget() ? ziel->parentWidget() : m_koerper;
    ziel->addWidget(design::text(label, TextStil::klein, eltern));
    auto *eingabe = new QLineEdit(eltern);
    eingabe->setObjectName(u"feld_"_s + schluessel);
    eingabe->setAccessibleName(label);
    eingabe->setPlaceholderText(platzhalter);
    if (art == Eingabe::dezimal)
        eingabe->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    else if (art == Eingabe::ganzzahl)
        eingabe->setInputMethodHints(Qt::ImhDigitsOnly);
    else if (art == Eingabe::telefon)
        eingabe->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    ziel->addWidget(eingabe);
    if (!erklaerung.isEmpty()) {
        auto *zeile = design::text(erklaerung, TextStil::klein, eltern);
        zeile->setWordWrap(true);
        zeile->setMaximumHeight(zeile->fontMetrics().lineSpacing() * 3);
        design::setzeTon(zeile, Ton::neutral);
        ziel->addWidget(zeile);
    }
    m_texte.insert(schluessel, {eingabe, art, std::move(ersatz)});
    connect(eingabe, &QLineEdit::textEdited, this, [this, schluessel] {
        m_beruehrt.insert(schluessel);
    });
    // Enter and leaving the field both end the edit; a field left unchanged writes nothing, so
    // it never puts an older text over what another user saved meanwhile
    connect(eingabe, &QLineEdit::editingFinished, this, [this, schluessel] {
        textSpeichern(schluessel);
    });
    connect(eingabe, &QLineEdit::returnPressed, eingabe, [eingabe] { eingabe->clearFocus(); });
    return eingabe;
}

QComboBox *MitarbeiterStammdatenSeite::wahl(QVBoxLayout *ziel,
                                            const QString &label,
                                            const QString &schluessel,
                                            const QList<std::pair<QVariant, QString>> &optionen)
{
    QWidget *eltern = ziel->parentWidget() ? ziel->parentWidget() : m_koerper;
    ziel->addWidget(design::text(label, TextStil::klein, eltern));
    auto *box = new QComboBox(eltern);
    box->setObjectName(u"wahl_"_s + schluessel);
    box->setAccessibleName(label);
    for (const auto &[wert, text] : optionen)
        box->addItem(text, wert);
    ziel->addWidget(box);
    m_wahlen.insert(schluessel, box);
    connect(box, &QComboBox::activated, this, [this, box, schluessel](int index) {
        speichere(schluessel, alsJson(box->itemData(index)));
    });
    return box;
}

QCheckBox *MitarbeiterStammdatenSeite::schalter(QVBoxLayout *ziel,
                                                const QString &label,
                                                const QString &schluessel)
{
    QWidget *eltern = ziel->parentWidget() ? ziel->parentWidget() : m_koerper;
    auto *haken = new QCheckBox(label, eltern);
    haken->setObjectName(u"schalter_"_s + schluessel);
    if (schluessel == kindergeld)
        design::setzeTon(haken, Ton::erfolg);
    ziel->addWidget(haken);
    m_schalter.insert(schluessel, haken);
    connect(haken, &QCheckBox::clicked, this, [this, schluessel](bool an) {
        if (schluessel == kindergeld)
            m_kindergeldVorab = an;
        speichere(schluessel, an);
    });
    return haken;
}

QPushButton *MitarbeiterStammdatenSeite::datumKnopf(QVBoxLayout *ziel,
                                                    const QString &label,
                                                    const QString &schluessel)
{
    QWidget *eltern = ziel->parentWidget() ? ziel->parentWidget() : m_koerper;
    auto *knopf = design::konturKnopf(label, eltern, u"event"_s);
    knopf->setObjectName(u"datum_"_s + schluessel);
    ziel->addWidget(knopf, 0, Qt::AlignLeft);
    m_daten.insert(schluessel, knopf);
    m_datumLabel.insert(schluessel, label);
    connect(knopf, &QPushButton::clicked, this, [this, schluessel] { datumWaehlen(schluessel); });
    return knopf;
}

void MitarbeiterStammdatenSeite::textSpeichern(const QString &schluessel)
{
    const auto it = m_texte.constFind(schluessel);
    if (it == m_texte.cend() || !it->eingabe->isModified())
        return;
    it->eingabe->setModified(false);
    const QString text = it->eingabe->text().trimmed();
    const json::Json keiner = nullptr;
    switch (it->art) {
    case Eingabe::text:
    case Eingabe::telefon:
        speichere(schluessel, json::utf8(text));
        return;
    case Eingabe::dezimal:
        if (const auto zahl = stammdaten::dezimal(text))
            speichere(schluessel, *zahl);
        else
            speichere(schluessel, it->ersatz.value_or(keiner));
        return;
    case Eingabe::ganzzahl:
        if (const auto zahl = stammdaten::ganzzahl(text))
            speichere(schluessel, *zahl);
        else
            speichere(schluessel, it->ersatz.value_or(keiner));
        return;
    }
}

void MitarbeiterStammdatenSeite::speichere(const QString &schluessel, const json::Json &wert)
{
    speichereFelder({{schluessel, wert}});
}

void MitarbeiterStammdatenSeite::speichereFelder(const QMap<QString, json::Json> &felder)
{
    const QString firma = m_kreis.lizenzSchluessel();
    if (firma.isEmpty() || felder.isEmpty())
        return;
    QPointer<MitarbeiterStammdatenSeite> seite(this);
    const QString schluessel = felder.firstKey();
    m_admin.mitarbeiterStammdatenAktualisieren(
        felder, firma, m_slotNr, [seite, schluessel](const auto &fehler) {
            if (seite)
                seite->nachSpeichern(schluessel, fehler);
        });
}

void MitarbeiterStammdatenSeite::nachSpeichern(const QString &schluessel,
                                               const std::optional<QString> &fehler)
{
    if (schluessel == kindergeld)
        m_kindergeldVorab.reset();
    if (const auto m = eintrag(); m && m_zustand == Zustand::formular)
        auffrischen(*m);
    if (fehler)
        Hinweisleiste::zeigeIn(
            this, u"Speichern fehlgeschlagen: "_s + *fehler, Hinweisleiste::Art::fehler);
}

void MitarbeiterStammdatenSeite::datumWaehlen(const QString &schluessel)
{
    const std::optional<MitgliedsEintrag> m = eintrag();
    const std::optional<QDate> gespeichert = m ? datumVon(*m, schluessel) : std::nullopt;
    auto *dialog = new QDialog(this);
    dialog->setObjectName(u"stammdatenDatumDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(m_datumLabel.value(schluessel));
    auto *spalte = new QVBoxLayout(dialog);
    auto *kalender = new QCalendarWidget(dialog);
    kalender->setObjectName(u"stammdatenKalender"_s);
    kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    kalender->setDateRange(QDate(1940, 1, 1), QDate(2099, 1, 1));
    kalender->setSelectedDate(gespeichert ? *gespeichert : m_uhr.jetzt().date());
    spalte->addWidget(kalender);
    auto *ok = design::dialogSchluss(dialog,
                                     spalte,
                                     u"Übernehmen"_s,
                                     u"check"_s,
                                     u"stammdatenDatumOk"_s,
                                     u"stammdatenDatumAbbrechen"_s);
    QPointer<MitarbeiterStammdatenSeite> seite(this);
    connect(ok, &QPushButton::clicked, dialog, [seite, dialog, kalender, schluessel] {
        const QDate tag = kalender->selectedDate();
        dialog->accept();
        if (!seite)
            return;
        const QString firma = seite->m_kreis.lizenzSchluessel();
        if (firma.isEmpty())
            return;
        seite->m_admin.mitarbeiterDatumSetzen(
            schluessel, tag, firma, seite->m_slotNr, [seite, schluessel](const auto &fehler) {
                if (seite)
                    seite->nachSpeichern(schluessel, fehler);
            });
    });
    dialog->open();
}
