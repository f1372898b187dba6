#include "../FensterBlaettern.h"
// Every page as a new user sees it, in both themes, at the smallest and a usual window size:
// nothing clipped, nothing overlapping, text readable on the theme's page colour. With
// QV_BILDSCHIRMFOTOS set, a picture of each lands in that folder.

#include "../FensterEingabe.h"
#include "../GestaltPruefung.h"
#include "../SeitenUmgebung.h"
#include "daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "logik/eulumdat/LdtParser.h"
#include "logik/pdf/Absender.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/konto/LoginSeite.h"
#include "oberflaeche/konto/OnboardingSeite.h"
#include "oberflaeche/konto/PasswortFestlegenSeite.h"
#include "oberflaeche/konto/StartSeite.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/AgbSeite.h"
#include "oberflaeche/seiten/DatenschutzSeite.h"
#include "oberflaeche/seiten/DebugEinstellungenSeite.h"
#include "oberflaeche/seiten/ImpressumSeite.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/anhaenge/BelegAnhaengeSheet.h"
#include "oberflaeche/seiten/belege/BelegflussSeite.h"
#include "oberflaeche/seiten/belege/VerfuegbarkeitDialog.h"
#include "oberflaeche/seiten/daten/CloudBackupEditor.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/daten/DatenaustauschSeite.h"
#include "oberflaeche/seiten/datenpflege/DatenpflegeSeite.h"
#include "oberflaeche/seiten/datenpflege/DsgvoMustertextDialog.h"
#include "oberflaeche/seiten/einstellungen/StundensatzDialog.h"
#include "oberflaeche/seiten/einstellungen/ZuschlagDialog.h"
#include "oberflaeche/seiten/firma/EinladenDialog.h"
#include "oberflaeche/seiten/kunden/KundeAnlegenDialog.h"
#include "oberflaeche/seiten/kunden/KundeDetailSeite.h"
#include "oberflaeche/seiten/kunden/KundenListeSeite.h"
#include "oberflaeche/seiten/leuchten/LdtImportDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchteDatenblattDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchtenDatenbankSeite.h"
#include "oberflaeche/seiten/start/HilfeSeite.h"
#include "oberflaeche/seiten/wartung/PositionDialog.h"
#include "oberflaeche/seiten/wartung/VertragAnlegenDialog.h"
#include "oberflaeche/seiten/wartung/WartungsSeiten.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/geo/Geokodierung.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anhaenge/AnhaengeBereich.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/backup/BackupBereich.h"
#include "provider/belege/BelegflussQuelle.h"
#include "provider/datenpflege/DatenpflegeBereich.h"
#include "provider/firma/EinladungStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/navigation/Routen.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/stundensaetze/StundensatzStore.h"
#include "provider/wartung/WartungBereich.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace seitengestalttest {

using namespace Qt::StringLiterals;

using namespace gestalt;

namespace {

struct Groesse
{
    int breite;
    int hoehe;
};
// As narrow as a phone-sized window, the main window's minimum height, a large desktop.
constexpr Groesse groessen[] = {{480, 800}, {1000, 560}, {1400, 900}};

// A geocoding that is never asked: nothing is typed on these pages. One per context, ending
// with it.
struct StilleGeokodierung : QObject
{
    explicit StilleGeokodierung(AppKontext &k)
        : QObject(&k.kunden())
        , geo(netz, k.uhr(), {u"http://127.0.0.1:9"_s, {}})
    {
        setObjectName(u"stilleGeokodierung"_s);
    }
    QNetworkAccessManager netz;
    Geokodierung geo;
};

Geokodierung &stilleGeokodierung(AppKontext &k)
{
    auto *halter = static_cast<StilleGeokodierung *>(
        k.kunden().findChild<QObject *>(u"stilleGeokodierung"_s, Qt::FindDirectChildrenOnly));
    if (!halter)
        halter = new StilleGeokodierung(k);
    return halter->geo;
}

// A few customers as a planner's list holds them, added once per context; the customer pages
// are seen by a signed-in user without a company, who may do everything.
KundenSeitenDienste kundenDienste(AppKontext &k)
{
    static StillerOeffner oeffner;
    KundenListeNotifier &liste = k.kunden().liste();
    if (!k.anmeldung().nutzer()) {
        cloudtest::warte(k.anmeldung().registrieren(u"planer@licht.de"_s, u"geheim123"_s));
        EXPECT_TRUE(cloudtest::warteBisHoechstens(
            [&k] { return k.firma().rechte().modulSichtbar(Modul::kunden); }));
    }
    if (liste.liste().isEmpty()) {
        const QDateTime jetzt = k.uhr().jetzt();
        KundeModel a = KundeModel::neu(u"K-1001"_s, u"Huber & Söhne Elektro GmbH"_s, jetzt);
        a.strasse = u"Lindenstraße 12"_s;
        a.plz = u"89073"_s;
        a.ort = u"Ulm"_s;
        a.bewertung = 4;
        a.tags = {u"Stammkunde"_s, u"LED"_s};
        a.branche = KundenBranche::elektriker;
        a.ansprechpartner = {AnsprechpartnerModel::neu(
            u"Anna Berg"_s, u"anna.berg@huber-elektro.de"_s, u"0731 44 55 60"_s)};
        KundeModel b = KundeModel::neu(u"K-1002"_s, u"Hotel Seeblick"_s, jetzt);
        b.plz = u"88131"_s;
        b.ort = u"Lindau"_s;
        b.branche = KundenBranche::gastgewerbe;
        KundeModel c = KundeModel::neu(u"K-1003"_s, u"Ökobau Planungsbüro"_s, jetzt);
        c.ort = u"Freiburg"_s;
        for (const KundeModel &kunde : {a, b, c})
            cloudtest::warte(liste.store().fuegeHinzu(kunde));
    }
    return {liste,
            k.firma().rechte(),
            k.uhr(),
            oeffner,
            stilleGeokodierung(k),
            nullptr,
            {},
            &k.firma().einladungen()};
}

// Three contracts of the signed-in planner: one overdue with several lines, one paused, one
// ended; the id of the first.
QString wartungsvertraegeMitDaten(AppKontext &k)
{
    (void)kundenDienste(k);
    WartungsvertragNotifier &vertraege = k.wartung().vertraege();
    if (vertraege.liste().isEmpty()) {
        const QDateTime jetzt = k.uhr().jetzt();
        auto pruefung =
            RechnungPosition::neu(u"Sicht- und Funktionsprüfung"_s, 1, u"pauschal"_s, 18900);
        pruefung.beschreibung = u"Jährliche Prüfung gemäß DIN EN 12464-1."_s;
        auto a = WartungsvertragModel::neu(
            u"Wartung Notbeleuchtung Halle Nord"_s,
            VertragsIntervall::jaehrlich,
            u"anna.berg@huber-elektro.de"_s,
            u"Huber & Söhne Elektro GmbH"_s,
            {pruefung, RechnungPosition::neu(u"Akkutausch Notleuchten"_s, 12, u"Stk"_s, 2450)},
            jetzt.addDays(-3));
        a.kundenAdresse = u"Lindenstraße 12\n89073 Ulm"_s;
        rechnungsposition::nummeriere(a.vorlagePositionen);
        auto b = WartungsvertragModel::neu(
            u"Reinigung Leuchten Hotelhalle"_s,
            VertragsIntervall::vierteljaehrlich,
            {},
            u"Hotel Seeblick"_s,
            {RechnungPosition::neu(u"Wartungspauschale"_s, 1, u"pauschal"_s, 4990)},
            jetzt.addDays(40));
        b.status = VertragsStatus::pausiert;
        auto c = WartungsvertragModel::neu(
            {}, VertragsIntervall::monatlich, {}, {}, {}, jetzt.addDays(-400));
        c.status = VertragsStatus::beendet;
        for (const auto &v : {a, b, c})
            cloudtest::warte(vertraege.vertragSpeichern(v));
        return a.id;
    }
    for (const auto &v : vertraege.liste())
        if (v.vorlagePositionen.size() > 1)
            return v.id;
    return vertraege.liste().first().id;
}

// The maintenance pages on the router, as the main window registers them.
Router *mitWartungsseiten(AppKontext &k, Router *r)
{
    wartungsseiten::registriereSeiten(*r,
                                      {k.wartung().vertraege(),
                                       k.firma().rechte(),
                                       k.uhr(),
                                       &k.kunden().liste(),
                                       &k.projekte().liste()});
    return r;
}

// A page as the router builds it, taken off the router's stack so the test owns it.
// A quote's flow: two orders, an invoice and its credit note, a purchase order and a return.
class GestaltBelegfluss final : public BelegflussQuelle
{
public:
    [[nodiscard]] QList<BelegKnoten> belege() const override
    {
        const auto b =
            [](const QString &art, const QString &id, QHash<QString, QString> r, int tag) {
                BelegKnoten k;
                k.art = art;
                k.id = id;
                k.referenzen = std::move(r);
                k.nummer = id;
                k.partner = u"Elektro Huber GmbH"_s;
                k.datum = QDateTime(QDate(2026, 3, tag), QTime(9, 0));
                k.status = u"bestellt"_s;
                k.betragInCent = 123450 + tag;
                return k;
            };
        QList<BelegKnoten> l {
            b(u"auftrag"_s, u"AB-2026-0000012"_s, {{u"referenzAngebotId"_s, u"Q1"_s}}, 2),
            b(u"auftrag"_s, u"AB-2026-0000013"_s, {{u"referenzAngebotId"_s, u"Q1"_s}}, 3),
            b(u"rechnung"_s, u"RE-2026-0000007"_s, {{u"auftragId"_s, u"AB-2026-0000012"_s}}, 5),
            b(u"rechnung"_s,
              u"GS-2026-0000001"_s,
              {{u"originalRechnungId"_s, u"RE-2026-0000007"_s}},
              6),
            b(u"bestellung"_s, u"BE-2026-0000004"_s, {{u"auftragId"_s, u"AB-2026-0000012"_s}}, 4),
            b(u"retoure"_s,
              u"RT-2026-0000002"_s,
              {{u"bezugBestellungId"_s, u"BE-2026-0000004"_s}},
              8),
        };
        l[3].variante = u"gutschrift"_s;
        l[5].betragInCent = 0;
        return l;
    }
};

QWidget *ueberRouter(Router *r, const QString &ort)
{
    r->gehe(ort);
    QWidget *seite = r->aktuelleSeite();
    EXPECT_NE(seite->objectName(), u"platzhalterSeite"_s) << ort.toStdString();
    return seite;
}

// Dialogs of the file system that never open on a test's screen.
class StilleDateiWahl final : public DateiWahl
{
public:
    void ordner(QWidget *, const QString &, Antwort) override {}
    void oeffnen(QWidget *, const QString &, const QString &, Antwort) override {}
    void speichern(QWidget *, const QString &, const QString &, Antwort) override {}
};

// The files of purchase order B-7 as a planner attached them: an order confirmation for one
// line with its delivery date, a delivery note photo and a drawing for the whole order.
BelegAnhaengeSheet *anhaengeSheet(AppKontext &k, bool mitDateien)
{
    static StilleDateiWahl wahl;
    static StillerOeffner oeffner;
    (void)kundenDienste(k);
    BelegAnhaengeStore &store = k.anhaenge().anhaenge();
    const QString beleg = mitDateien ? u"B-7"_s : u"B-8"_s;
    if (mitDateien && store.fuerBeleg(AnhangBelegTyp::bestellung, beleg).isEmpty()) {
        const auto lade = [&](const QString &name,
                              AnhangKategorie kategorie,
                              std::optional<QString> zeile,
                              std::optional<QDate> datum,
                              const QString &notiz,
                              qsizetype groesse) {
            AnhangUpload u;
            u.belegId = beleg;
            u.positionId = std::move(zeile);
            if (datum)
                u.bezugsDatum = QDateTime(*datum, QTime(0, 0));
            u.bytes = QByteArray(groesse, 'x');
            u.dateiname = name;
            u.kategorie = kategorie;
            u.notiz = notiz;
            EXPECT_TRUE(cloudtest::warte(store.hochladen(u)));
        };
        lade(u"Grundriss_EG_Beleuchtung.pdf"_s,
             AnhangKategorie::zeichnung,
             std::nullopt,
             std::nullopt,
             {},
             1'480'000);
        lade(u"Lieferschein_Sonepar_88213.jpg"_s,
             AnhangKategorie::lieferschein,
             std::nullopt,
             QDate(2026, 1, 12),
             {},
             412'000);
        lade(u"AB_Elektro_Huber_4711.PDF"_s,
             AnhangKategorie::auftragsbestaetigung,
             u"L1"_s,
             QDate(2026, 2, 3),
             u"AB-Nr. 4711 vom Lieferanten"_s,
             86'000);
    }
    return new BelegAnhaengeSheet(
        {store, k.firma().rechte(), wahl, oeffner, k.uhr(), k.pfade().cache},
        beleg,
        {{u"L1"_s, u"10 · LED-Panel 62x62 4000 K (24 Stk)"_s},
         {u"L2"_s, u"20 · Notleuchte Dauerschaltung (6 Stk)"_s}});
}

// Two wholesalers' catalogues and a supplier kept by hand, as the price check finds them.
class GestaltVerfuegbarkeit final : public VerfuegbarkeitsQuelle
{
public:
    QList<verfuegbarkeit::Zugang> zugaenge() const override
    {
        return {{u"Z1"_s, u"Sonepar Ulm"_s, {3000, 1000, 200}, {}},
                {u"Z2"_s, u"Rexel Augsburg"_s, {2500, 0, 300}, {}}};
    }
    QList<verfuegbarkeit::Lieferant> lieferanten() const override
    {
        return {{u"L1"_s, u"Sonepar Deutschland"_s, u"Z1"_s},
                {u"L3"_s, u"Elektro Huber GmbH"_s, {}}};
    }
    QFuture<QList<verfuegbarkeit::KatalogTreffer>> artikelMitEan(const QString &) override
    {
        return QtFuture::makeReadyFuture(QList<verfuegbarkeit::KatalogTreffer> {
            {u"Z1"_s, u"1047113"_s, 18990, u"LED"_s}, {u"Z2"_s, u"77-3021"_s, 17450, u"L4"_s}});
    }
    QFuture<QList<verfuegbarkeit::KatalogTreffer>> sucheArtikel(const QString &, int) override
    {
        return artikelMitEan({});
    }
    QFuture<void> standardSetzen(const QString &,
                                 const verfuegbarkeit::StandardLieferant &) override
    {
        return QtFuture::makeReadyFuture();
    }
};

// A planner without a company with a few of his documents, one of them anonymised, so that
// every tab of data maintenance has something to show.
DatenpflegeBereich &datenpflegeMitBelegen(AppKontext &k)
{
    (void)kundenDienste(k);
    DatenpflegeBereich &b = k.datenpflege();
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&b] { return b.berechtigt(); }));
    const QString uid = b.uid();
    if (!cloudtest::warte(k.dokumente().lies(u"rechnungen/r1"_s)).existiert) {
        const auto beleg = [&](const QString &typ, const QString &id, const CloudMap &felder) {
            CloudMap d = felder;
            d.insert(u"id"_s, id);
            d.insert(u"eigentuemerId"_s, uid);
            cloudtest::warte(k.dokumente().setze(typ + u'/' + id, d, Schreibart::ersetzen));
        };
        beleg(u"kunden"_s,
              u"k1"_s,
              {{u"firma"_s, u"Elektro Maier KG"_s}, {u"kundennummer"_s, u"K-1004"_s}});
        beleg(u"rechnungen"_s,
              u"r1"_s,
              {{u"nummer"_s, u"RE-2014-017"_s},
               {u"kundeName"_s, u"Elektro Maier KG"_s},
               {u"datum"_s, u"2014-06-15"_s}});
        beleg(u"rechnungen"_s,
              u"r2"_s,
              {{u"nummer"_s, u"RE-2025-113"_s},
               {u"kundeName"_s, u"Huber & Söhne Elektro GmbH"_s},
               {u"datum"_s, u"2025-03-07"_s}});
        beleg(u"angebote"_s,
              u"a1"_s,
              {{u"nummer"_s, u"AN-2024-051"_s},
               {u"kundeId"_s, u"k1"_s},
               {u"datum"_s, u"2024-11-02"_s}});
        cloudtest::warte(k.funktionen().aufrufen(u"belegAnonymisieren"_s,
                                                 {{"lizenzSchluessel", ""},
                                                  {"belegTyp", "rechnungen"},
                                                  {"belegId", "r2"},
                                                  {"begruendung", "DSGVO-Antrag vom 2026-01-12"}}));
    }
    return b;
}

// The data maintenance page on one tab, once its documents have arrived.
QWidget *datenpflegeTab(AppKontext &k, Router *r, int tab, const QString &art = {})
{
    static StilleDateiWahl wahl;
    auto *seite = new DatenpflegeSeite(datenpflegeMitBelegen(k), wahl, r);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([seite] {
        return seite->findChild<QWidget *>(u"art_rechnungen"_s)
            && !seite->findChild<ListenZeile *>(u"art_rechnungen"_s)
                    ->findChild<QLabel *>(u"zeilenUntertitel"_s)
                    ->text()
                    .startsWith(u"Lädt"_s);
    }));
    if (!art.isEmpty())
        seite->oeffneArt(art);
    else
        seite->zeigeTab(tab);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    return seite;
}

// An imported luminaire with a plausibility warning, as the review and the data sheet show it.
LdtParseErgebnis gestaltLdt()
{
    QFile datei(testDatei(u"eulumdat/unplausibel.ldt"_s));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    const logbuch::Mitschnitt still;
    return eulumdat::parse(datei.readAll(), u"unplausibel.ldt"_s, u"unplausibel.ldt"_s);
}

// The library with the standard types and one import, once it has loaded.
QWidget *leuchtenSeite(AppKontext &k, Router *r)
{
    static StilleDateiWahl wahl;
    LeuchtenStore &store = k.leuchten().store();
    cloudtest::warteBis([&store] { return !store.laedt(); });
    if (!store.finde(u"unplausibel.ldt"_s)) {
        LeuchteModel l = *gestaltLdt().leuchte;
        l.manuellUgr = 18;
        store.hinzufuegen(l);
        cloudtest::warteBis([&store] { return !store.laedt(); });
    }
    return new LeuchtenDatenbankSeite({store, &k.projekte().liste(), wahl}, r);
}

// A quote as a contractor starts one: a customer with a long name, a heading and lines with
// small prices, whose amount columns must still take a five-digit price; its id.
QString angebotMitPositionen(AppKontext &k)
{
    (void)kundenDienste(k);
    AngebotListeNotifier &angebote = k.angebote().angebote();
    for (const AngebotModel &a : angebote.liste())
        if (a.kundenname == u"Huber & Söhne Elektro GmbH"_s)
            return a.id;
    AngebotModel a = AngebotModel::entwurf(false, false, k.uhr().jetzt());
    a.kundenname = u"Huber & Söhne Elektro GmbH"_s;
    a.kundenAdresse = u"Lindenstraße 12\n89073 Ulm"_s;
    a.kommission = u"Neubau Lagerhalle Nord"_s;
    AngebotPosition panel =
        AngebotPosition::neu(u"LED-Panel 62x62 4000 K"_s, AngebotKategorie::leuchten, 24);
    panel.ekProEinheitInCent = 8900;
    panel.aufschlagProzent = 25;
    AngebotPosition montage =
        AngebotPosition::neu(u"Montage und Anschluss"_s, AngebotKategorie::sonstiges, 16);
    montage.einheit = u"h"_s;
    montage.ekProEinheitInCent = 5800;
    montage.aufschlagProzent = 20;
    a.positionen = {AngebotPosition::ueberschrift(u"Leuchten"_s), panel, montage};
    return cloudtest::warte(angebote.angebotSpeichern(a)).id;
}

// The quote pages on the router, as the main window registers them.
Router *mitAngebotsseiten(AppKontext &k, Router *r)
{
    angebotseiten::registriereSeiten(
        *r,
        {k.angebote().angebote(),
         k.firma().rechte(),
         k.uhr(),
         &k.kunden().liste(),
         [] { return pdf::Absender {}; },
         [](const QByteArray &, const QString &) { return PdfAblage {}; }});
    return r;
}

struct SeitenFall
{
    QString name;
    std::function<QWidget *(AppKontext &, Router *)> baue;
};

const QList<SeitenFall> &seitenFaelle()
{
    static const QList<SeitenFall> faelle {
        {u"anmeldung"_s,
         [](AppKontext &k, Router *r) -> QWidget * { return new LoginSeite(k.konto(), r); }},
        {u"anmeldung_formular"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             // opened as a window of its own for the press; the caller then takes it in
             auto *s = new LoginSeite(k.konto(), r);
             s->resize(1000, 800);
             s->show();
             QApplication::processEvents();
             fenstereingabe::blaettereUndKlicke(s->findChild<QPushButton *>(u"loginMitEmail"_s));
             s->hide();
             return s;
         }},
        {u"onboarding"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             return new OnboardingSeite(
                 k.konto(),
                 {k.uhr(), k.pfade().dokumente, [&k] { return k.neuerAudiorekorder(); }},
                 r);
         }},
        {u"passwort_festlegen"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             return new PasswortFestlegenSeite(k.konto(), r);
         }},
        {u"start"_s, [](AppKontext &, Router *r) { return ueberRouter(r, u"/"_s); }},
        {u"baustelle"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             return new StartSeite(k.konto(), k.uhr(), r);
         }},
        {u"hub_vertrieb"_s,
         [](AppKontext &, Router *r) { return ueberRouter(r, u"/hub-vertrieb"_s); }},
        {u"hub_einkauf"_s,
         [](AppKontext &, Router *r) { return ueberRouter(r, u"/hub-einkauf"_s); }},
        {u"hilfe"_s,
         [](AppKontext &, Router *r) {
             QWidget *seite = ueberRouter(r, u"/hilfe"_s);
             static_cast<HilfeSeite *>(seite)->tippeKarte(0);
             return seite;
         }},
        {u"mein_profil"_s,
         [](AppKontext &, Router *r) { return ueberRouter(r, u"/personal/mein-profil"_s); }},
        {u"agb"_s, [](AppKontext &, Router *) -> QWidget * { return new AgbSeite([] {}); }},
        {u"impressum"_s,
         [](AppKontext &, Router *) -> QWidget * { return new ImpressumSeite([] {}); }},
        {u"datenschutz"_s,
         [](AppKontext &, Router *) -> QWidget * {
             static StillerOeffner oeffner;
             return new DatenschutzSeite(oeffner, [] {});
         }},
        {u"debug"_s,
         [](AppKontext &k, Router *) -> QWidget * {
             return new DebugEinstellungenSeite(k.debugFlags(), [] {});
         }},
        {u"kunden"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             return new KundenListeSeite(kundenDienste(k), r);
         }},
        {u"kunde"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             const KundenSeitenDienste d = kundenDienste(k);
             return new KundeDetailSeite(d, d.kunden.liste().first().id, r);
         }},
        {u"wartungsvertraege"_s,
         [](AppKontext &k, Router *r) {
             (void)wartungsvertraegeMitDaten(k);
             return ueberRouter(mitWartungsseiten(k, r), u"/wartungsvertraege"_s);
         }},
        {u"wartungsvertrag"_s,
         [](AppKontext &k, Router *r) {
             return ueberRouter(mitWartungsseiten(k, r),
                                u"/wartungsvertrag/"_s + wartungsvertraegeMitDaten(k));
         }},
        {u"wartungsvertrag_positionen"_s,
         [](AppKontext &k, Router *r) {
             QWidget *seite = ueberRouter(r, u"/wartungsvertrag/"_s + wartungsvertraegeMitDaten(k));
             // The lower cards: the body scrolled down to the position table.
             seite->resize(1280, 800);
             seite->show();
             QApplication::processEvents();
             if (auto *flaeche = seite->findChild<QScrollArea *>())
                 flaeche->ensureWidgetVisible(seite->findChild<QWidget *>(u"detailNotiz"_s));
             return seite;
         }},
        {u"angebot"_s,
         [](AppKontext &k, Router *r) {
             return ueberRouter(mitAngebotsseiten(k, r), u"/angebot/"_s + angebotMitPositionen(k));
         }},
        {u"belegfluss"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             static GestaltBelegfluss quelle;
             return new BelegflussSeite(
                 {quelle, &k.projekte().liste()}, {u"angebot"_s, u"Q1"_s, {}}, r);
         }},
        {u"belegfluss_leer"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             return new BelegflussSeite({k.belegfluss(), nullptr}, {{}, {}, u"P9"_s}, r);
         }},
        {u"stundensatz_anlegen"_s,
         [](AppKontext &k, Router *) -> QWidget * {
             return new StundensatzDialog(k.stundensaetze(), std::nullopt, [] { return u"K"_s; });
         }},
        {u"zuschlag_anlegen"_s,
         [](AppKontext &k, Router *) -> QWidget * {
             return new ZuschlagDialog(k.konto().nutzerprofil(), std::nullopt);
         }},
        {u"vertrag_anlegen"_s,
         [](AppKontext &k, Router *) -> QWidget * {
             return new VertragAnlegenDialog(k.uhr().jetzt());
         }},
        {u"position_bearbeiten"_s,
         [](AppKontext &, Router *) -> QWidget * {
             auto p = RechnungPosition::neu(u"Akkutausch Notleuchten"_s, 2.5, u"Stk"_s, 2450);
             p.beschreibung = u"inkl. Entsorgung"_s;
             return new PositionDialog(p);
         }},
        {u"anhaenge"_s,
         [](AppKontext &k, Router *) -> QWidget * { return anhaengeSheet(k, true); }},
        {u"anhaenge_leer"_s,
         [](AppKontext &k, Router *) -> QWidget * { return anhaengeSheet(k, false); }},
        {u"anhang_hochladen"_s,
         [](AppKontext &k, Router *) -> QWidget * {
             auto *d = new AnhangUploadDialog(u"AB_Elektro_Huber_4711.PDF"_s,
                                              {{u"L1"_s, u"10 · LED-Panel 62x62 4000 K"_s}},
                                              k.uhr().jetzt().date());
             d->setzeDatum(QDate(2026, 2, 3));
             return d;
         }},
        {u"verfuegbarkeit"_s,
         [](AppKontext &, Router *) -> QWidget * {
             static GestaltVerfuegbarkeit quelle;
             VerfuegbarkeitsArtikel a {u"A1"_s,
                                       u"LED-Panel 62x62 4000 K 36 W UGR<19 weiß"_s,
                                       u"4049889123456"_s,
                                       {},
                                       u"L3"_s,
                                       {{true, u"L3"_s, 0, {}, 12890}}};
             return new VerfuegbarkeitDialog(quelle, a);
         }},
        {u"datenpflege"_s,
         [](AppKontext &k, Router *r) -> QWidget * { return datenpflegeTab(k, r, 0); }},
        {u"datenpflege_rechnungen"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             return datenpflegeTab(k, r, 0, u"rechnungen"_s);
         }},
        {u"datenpflege_personen"_s,
         [](AppKontext &k, Router *r) -> QWidget * { return datenpflegeTab(k, r, 1); }},
        {u"datenpflege_audit"_s,
         [](AppKontext &k, Router *r) -> QWidget * { return datenpflegeTab(k, r, 2); }},
        {u"leuchten"_s, leuchtenSeite},
        {u"ldt_import"_s,
         [](AppKontext &, Router *) -> QWidget * {
             return new LdtImportDialog(gestaltLdt(), u"unplausibel.ldt"_s, nullptr);
         }},
        {u"leuchte_datenblatt"_s,
         [](AppKontext &, Router *) -> QWidget * {
             LeuchteModel l = *gestaltLdt().leuchte;
             l.ean = u"4012345678901"_s;
             l.listenpreisEur = 149;
             return new LeuchteDatenblattDialog(l);
         }},
        {u"datenaustausch"_s,
         [](AppKontext &k, Router *r) -> QWidget * {
             static StilleDateiWahl wahl;
             return new DatenaustauschSeite({k.backup(), wahl, {}}, r);
         }},
    };
    return faelle;
}

// The internal page names of every route the application matches, which a user must never
// read: the main window's router holds them all once the page folders have registered theirs.
QStringList seitenNamen(AppKontext &kontext)
{
    const HauptFenster fenster(kontext);
    QStringList namen;
    std::function<void(const QList<Route> &)> sammle = [&](const QList<Route> &routen) {
        for (const Route &r : routen) {
            namen << r.seite;
            sammle(r.kinder);
        }
    };
    sammle(fenster.router().routen());
    return namen;
}

void pruefeSeite(QWidget *seite, const QString &bezeichnung, const DesignThema &thema)
{
    SCOPED_TRACE(bezeichnung.toStdString());
    EXPECT_EQ(abgeschnitten(seite), QStringList {});
    EXPECT_EQ(ueberlappend(seite), QStringList {});
    EXPECT_EQ(kuerzel(seite), QStringList {});
    EXPECT_EQ(seitwaerts(seite), QStringList {});
    EXPECT_EQ(engeBetragsSpalten(seite), QStringList {});
    const QColor seitenFarbe = thema.palette.color(QPalette::Window);
    EXPECT_EQ(unlesbar(seite, seitenFarbe), QStringList {});
    // The page's own background is the theme's page colour, not one fixed for one theme.
    const QImage bild = seite->grab().toImage();
    EXPECT_EQ(bild.pixelColor(2, bild.height() - 3).name(), seitenFarbe.name());
}

} // namespace

TEST(SeitenGestalt, JedeSeiteInBeidenThemenUndGroessen)
{
    SeitenUmgebung u;
    for (const bool dunkel : {true, false}) {
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        for (const Groesse g : groessen)
            for (const SeitenFall &fall : seitenFaelle()) {
                QWidget *seite = fall.baue(*u.kontext, u.router.get());
                u.zeige(seite, g.breite, g.hoehe);
                const QString bezeichnung = u"%1_%2_%3"_s.arg(
                    fall.name, dunkel ? u"dunkel"_s : u"hell"_s, QString::number(g.breite));
                pruefeSeite(seite, bezeichnung, thema);
                u.foto(bezeichnung);
                u.stapel->removeWidget(seite);
                delete seite;
            }
    }
}

// The customer page shares its customer through the same invitation as the project page: the
// invitation names the customer and its kind, so the colleague's acceptance opens that record.
TEST(SeitenGestalt, KundeWirdPerEinladungGeteilt)
{
    SeitenUmgebung u;
    AppKontext &k = *u.kontext;
    const KundenSeitenDienste d = kundenDienste(k);
    const KundeModel kunde = d.kunden.liste().first();
    auto *seite = new KundeDetailSeite(d, kunde.id, u.router.get());
    u.zeige(seite, 1280, 900);
    auto *teilen = seite->findChild<QPushButton *>(u"kundeTeilen"_s);
    ASSERT_TRUE(teilen);
    fenstereingabe::blaettereUndKlicke(teilen);
    auto *dialog = seite->findChild<EinladenDialog *>(u"einladenDialog"_s);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), u"Kunden teilen"_s);
    u.foto(u"kunde_teilen"_s);
    dialog->findChild<QLineEdit *>(u"einladenEmail"_s)->setText(u"kollege@licht.de"_s);
    fenstereingabe::blaettereUndKlicke(dialog->findChild<QPushButton *>(u"einladungSenden"_s));
    QList<Dokument> gefunden;
    cloudtest::warteBis([&] {
        gefunden = cloudtest::warte(k.dokumente().abfragen(
            Abfrage::auf(u"einladungen"_s)
                .wo(u"eingeladenVonUid"_s, Vergleich::gleich, k.anmeldung().nutzer()->uid)));
        return !gefunden.isEmpty();
    });
    ASSERT_EQ(gefunden.size(), 1);
    const CloudMap &e = gefunden.first().daten;
    EXPECT_EQ(e.value(u"typ"_s).textOder(), u"kunde"_s);
    EXPECT_EQ(e.value(u"ressourceId"_s).textOder(), kunde.id);
    EXPECT_EQ(e.value(u"ressourceName"_s).textOder(), kunde.firma);
    EXPECT_EQ(e.value(u"empfaengerEmail"_s).textOder(), u"kollege@licht.de"_s);
    u.stapel->removeWidget(seite);
    delete seite;
}

// An invitation whose address a colleague registered only afterwards waits in the sharing
// dialog for the inviter's "Bestätigen", in both themes; confirming names that account on the
// invitation and the row goes.
TEST(SeitenGestalt, SpaeterRegistrierteAdresseWirdImTeilenDialogBestaetigt)
{
    SeitenUmgebung u;
    AppKontext &k = *u.kontext;
    const KundenSeitenDienste d = kundenDienste(k);
    const KundeModel kunde = d.kunden.liste().first();
    EinladungStore &einladungen = k.firma().einladungen();
    EXPECT_FALSE(cloudtest::warte(einladungen.einladen(u"paul@licht.de"_s,
                                                       kunde.id,
                                                       kunde.firma,
                                                       EinladungTyp::kunde,
                                                       ZugriffsLevel::vollzugriff)));
    auto kollege = std::make_unique<AppKontext>(AppKontextOptionen::unter(
        u.tmp.filePath(u"b"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
    bool bereit = false;
    kollege->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    static_cast<TestUhr &>(kollege->uhr()).vorspulen(1000);
    const QString uid =
        cloudtest::warte(kollege->anmeldung().registrieren(u"paul@licht.de"_s, u"geheim123"_s)).uid;
    cloudtest::warte(kollege->dokumente().setze(
        u"users/"_s + uid,
        {{u"uid"_s, uid}, {u"email"_s, u"paul@licht.de"_s}, {u"name"_s, u"Paul Berger"_s}},
        Schreibart::zusammenfuehren));

    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        EinladenDialog dialog(einladungen, EinladungTyp::kunde, kunde.id, kunde.firma, &u.fenster);
        dialog.show();
        cloudtest::warteBis([&] {
            auto *b = dialog.findChild<QWidget *>(u"einladenBestaetigung"_s);
            return b && b->isVisible()
                && dialog.findChildren<QPushButton *>(u"einladungBestaetigen"_s).size() == 1;
        });
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
            !ordner.isEmpty() && QDir().mkpath(ordner))
            dialog.grab().save(QDir(ordner).filePath(
                u"einladung_bestaetigen_%1.png"_s.arg(dunkel ? u"dunkel"_s : u"hell"_s)));
    }

    EinladenDialog dialog(einladungen, EinladungTyp::kunde, kunde.id, kunde.firma, &u.fenster);
    dialog.show();
    cloudtest::warteBis(
        [&] { return dialog.findChildren<QPushButton *>(u"einladungBestaetigen"_s).size() == 1; });
    fenstereingabe::blaettereUndKlicke(dialog.findChild<QPushButton *>(u"einladungBestaetigen"_s));
    cloudtest::warteBis([&] {
        return !dialog.findChild<QWidget *>(u"einladenBestaetigung"_s)->isVisibleTo(&dialog);
    });
    const auto gesendet = cloudtest::warte(k.dokumente().abfragen(
        Abfrage::auf(u"einladungen"_s)
            .wo(u"eingeladenVonUid"_s, Vergleich::gleich, k.anmeldung().nutzer()->uid)));
    ASSERT_EQ(gesendet.size(), 1);
    EXPECT_EQ(gesendet.first().daten.value(u"bestaetigtFuerUid"_s).textOder(), uid);
}

// Redrawn parts are deleted later: only the strip shown counts.
bool dsgvoVersendetGezeigt(QWidget *ort)
{
    for (QLabel *l : ort->findChildren<QLabel *>(u"dsgvoHinweisText"_s))
        if (l->isVisibleTo(ort) && l->text().startsWith(u"DSGVO-Hinweis versendet am "_s))
            return true;
    return false;
}

// The customer page's notice strip in both themes: the template, the question after the mail
// program, and the recorded dispatch the page then shows; the report goes to the chosen file,
// readable by its owner only.
TEST(SeitenGestalt, KundeDsgvoHinweisUndAuskunft)
{
    SeitenUmgebung u;
    AppKontext &k = *u.kontext;
    FakeDateiWahl dateiWahl;
    KundenSeitenDienste d = kundenDienste(k);
    d.profil = &k.konto().nutzerprofil();
    d.dateiWahl = &dateiWahl;
    // the customer with a contact person, whose address the mail goes to
    const auto mitKontakt =
        std::find_if(d.kunden.liste().cbegin(), d.kunden.liste().cend(), [](const KundeModel &x) {
            return x.kundennummer == u"K-1001"_s;
        });
    ASSERT_NE(mitKontakt, d.kunden.liste().cend());
    const KundeModel kunde = *mitKontakt;
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        const QString thema = dunkel ? u"dunkel"_s : u"hell"_s;
        auto *seite = new KundeDetailSeite(d, kunde.id, u.router.get());
        u.zeige(seite, 1280, 900);
        EXPECT_EQ(abgeschnitten(seite), QStringList {});
        u.foto(u"kunde_dsgvo_"_s + thema);
        fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"dsgvoVorlage"_s));
        auto *dialog = seite->findChild<DsgvoMustertextDialog *>(u"dsgvoMustertextDialog"_s);
        ASSERT_TRUE(dialog);
        QApplication::processEvents();
        EXPECT_EQ(abgeschnitten(dialog), QStringList {});
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
            dialog->grab().save(QDir(ordner).filePath(u"dsgvo_mustertext_"_s + thema + u".png"_s));
        fenstereingabe::blaettereUndKlicke(dialog->findChild<QPushButton *>(u"dsgvoSenden"_s));
        auto *frage = seite->findChild<QMessageBox *>(u"dsgvoMailGesendet"_s);
        ASSERT_TRUE(frage);
        EXPECT_TRUE(frage->text().contains(u"anna.berg@huber-elektro.de"_s));
        QApplication::processEvents();
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
            frage->grab().save(
                QDir(ordner).filePath(u"dsgvo_mail_gesendet_"_s + thema + u".png"_s));
        fenstereingabe::blaettereUndKlicke(frage->findChild<QPushButton *>(u"dsgvoVermerken"_s));
        cloudtest::warteBis(
            [&] { return d.kunden.kunde(kunde.id)->dsgvoHinweisVersendetAm.has_value(); });
        EXPECT_EQ(d.kunden.kunde(kunde.id)->dsgvoHinweisAnEmail, u"anna.berg@huber-elektro.de"_s);
        cloudtest::warteBis([&] { return dsgvoVersendetGezeigt(seite); });
        u.foto(u"kunde_dsgvo_versendet_"_s + thema);

        QTemporaryDir tmp;
        dateiWahl.speichernAntwort = tmp.filePath(u"auskunft.json"_s);
        fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"kundeAuskunft"_s));
        QFile datei(*dateiWahl.speichernAntwort);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        const json::Json bericht = json::lies(datei.readAll());
        EXPECT_EQ(json::textOder(bericht["daten"]["kunde_stammdaten"][0], "kundennummer"),
                  kunde.kundennummer);
        u.stapel->removeWidget(seite);
        delete seite;
    }
}

// In the new-customer dialog the notice goes to the address typed so far; a dispatch confirmed
// before the customer exists is recorded on him once he is created.
TEST(SeitenGestalt, NeuerKundeVermerktDenHinweisBeimAnlegen)
{
    SeitenUmgebung u;
    AppKontext &k = *u.kontext;
    KundenSeitenDienste d = kundenDienste(k);
    d.profil = &k.konto().nutzerprofil();
    auto *dialog = new KundeAnlegenDialog(d, &u.fenster);
    dialog->show();
    const auto tippe = [&](const char *feld, const QString &text) {
        dialog->findChild<FormularTextfeld *>(QString::fromLatin1(feld))->setzeText(text);
    };
    tippe("kundennummer", u"K-2001"_s);
    tippe("firmenname", u"Lichtwerk Süd"_s);
    tippe("strasse", u"Hafenweg 3"_s);
    tippe("apName", u"Jonas Kurz"_s);
    tippe("apEmail", u"jonas@lichtwerk.de"_s);
    fenstereingabe::blaettereUndKlicke(dialog->findChild<QPushButton *>(u"dsgvoVorlage"_s));
    fenstereingabe::blaettereUndKlicke(
        dialog->findChild<DsgvoMustertextDialog *>(u"dsgvoMustertextDialog"_s)
            ->findChild<QPushButton *>(u"dsgvoSenden"_s));
    auto *frage = dialog->findChild<QMessageBox *>(u"dsgvoMailGesendet"_s);
    ASSERT_TRUE(frage);
    fenstereingabe::blaettereUndKlicke(frage->findChild<QPushButton *>(u"dsgvoVermerken"_s));
    cloudtest::warteBis([&] { return dsgvoVersendetGezeigt(dialog); });
    fenstereingabe::blaettereUndKlicke(dialog->findChild<QPushButton *>(u"anlegen"_s));
    std::optional<KundeModel> neu;
    cloudtest::warteBis([&] {
        for (const KundeModel &x : d.kunden.liste())
            if (x.kundennummer == u"K-2001"_s && x.dsgvoHinweisVersendetAm)
                neu = x;
        return neu.has_value();
    });
    EXPECT_EQ(neu->dsgvoHinweisAnEmail, u"jonas@lichtwerk.de"_s);
}

TEST(SeitenGestalt, PlatzhalterLesbarUndOhneKlassennamen)
{
    SeitenUmgebung u;
    const QStringList klassen = seitenNamen(*u.kontext);
    for (const bool dunkel : {true, false}) {
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        for (const Groesse g : groessen) {
            u.router->gehe(u"/kunden"_s);
            QWidget *seite = u.router->aktuelleSeite();
            ASSERT_EQ(seite->objectName(), u"platzhalterSeite"_s);
            u.fenster.resize(g.breite, g.hoehe);
            u.fenster.show();
            QApplication::processEvents();
            QApplication::processEvents();
            const QString bezeichnung = u"platzhalter_%1_%2"_s.arg(dunkel ? u"dunkel"_s : u"hell"_s,
                                                                   QString::number(g.breite));
            pruefeSeite(seite, bezeichnung, thema);
            u.foto(bezeichnung);
            for (const QLabel *l : seite->findChildren<QLabel *>())
                for (const QString &klasse : klassen)
                    EXPECT_FALSE(l->text().contains(klasse)) << l->text().toStdString();
        }
    }
}

// The start screen as wide as a desktop and as narrow as a phone-sized window, in both themes:
// side panel beside the grid, or the task preview below it.
TEST(SeitenGestalt, StartBildschirmBreitUndSchmal)
{
    SeitenUmgebung u;
    (void)kundenDienste(*u.kontext);
    // A few projects in progress with milestones around today, for the appointments tab.
    ProjektListeNotifier &liste = u.kontext->projekte().liste();
    cloudtest::warteBis([&] { return liste.listeGehalten(); });
    const QDateTime jetzt = u.kontext->uhr().jetzt();
    QList<ProjektModel> projekte;
    const std::pair<QString, int> termine[] = {{u"Schule Süd – Turnhalle"_s, -2},
                                               {u"Bürohaus Lindenhof"_s, 0},
                                               {u"Klinik Nordflügel"_s, 9}};
    for (const auto &[name, tage] : termine) {
        ProjektModel p = neuesProjekt(name, Zeitpunkt(jetzt));
        p.planungsAbschluss = jetzt.addDays(tage);
        projekte << p;
    }
    (void)liste.internalZustandAktualisieren(projekte);
    for (const bool dunkel : {true, false}) {
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        for (const Groesse g : {Groesse {1400, 900}, Groesse {480, 860}}) {
            QWidget *seite = ueberRouter(u.router.get(), u"/"_s);
            u.zeige(seite, g.breite, g.hoehe);
            const QString bezeichnung = u"startbildschirm_%1_%2"_s.arg(
                dunkel ? u"dunkel"_s : u"hell"_s, QString::number(g.breite));
            pruefeSeite(seite, bezeichnung, thema);
            u.foto(bezeichnung);
            if (auto *reiter = seite->findChild<QTabBar *>(u"panelReiter"_s);
                reiter && reiter->isVisibleTo(seite)) {
                reiter->setCurrentIndex(1);
                QApplication::processEvents();
                u.foto(bezeichnung + u"_termine"_s);
            }
            u.stapel->removeWidget(seite);
            delete seite;
        }
    }
    liste.schreibenAbwarten();
}

// The editor of the copy to the user's own server, set up and with a refused plain http
// address, in both themes.
TEST(SeitenGestalt, CloudBackupEditorInBeidenThemen)
{
    SeitenUmgebung u;
    for (const bool dunkel : {true, false}) {
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        for (const bool klartext : {false, true}) {
            BackupCloudKonfig k {BackupCloudZiel::webdav,
                                 klartext ? u"http://cloud.example.de/remote.php/dav/files/eva/"_s
                                          : u"https://cloud.example.de/remote.php/dav/files/eva/"_s,
                                 u"eva"_s,
                                 u"geheim"_s,
                                 u"quorvane-backups"_s,
                                 true};
            CloudBackupEditor editor(u.kontext->backup().cloud(), &u.kontext->backup(), {}, k, {});
            editor.resize(620, editor.sizeHint().height());
            editor.show();
            QApplication::processEvents();
            const QString bezeichnung = u"cloud_editor%1_%2"_s.arg(
                klartext ? u"_http"_s : QString(), dunkel ? u"dunkel"_s : u"hell"_s);
            SCOPED_TRACE(bezeichnung.toStdString());
            EXPECT_EQ(abgeschnitten(&editor), QStringList {});
            EXPECT_EQ(ueberlappend(&editor), QStringList {});
            if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
                !ordner.isEmpty())
                editor.grab().save(QDir(ordner).filePath(bezeichnung + u".png"_s));
        }
    }
}

} // namespace seitengestalttest
