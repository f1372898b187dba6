#pragma once

#include "../GestaltPruefung.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "logik/belege/Verfuegbarkeit.h"
#include "logik/eulumdat/LdtParser.h"
#include "logik/pdf/Absender.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/anhaenge/BelegAnhaengeSheet.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"
#include "oberflaeche/seiten/wartung/WartungsSeiten.h"
#include "plattform/geo/Geokodierung.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anhaenge/AnhaengeBereich.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/belege/BelegflussQuelle.h"
#include "provider/belege/VerfuegbarkeitsQuelle.h"
#include "provider/datenpflege/DatenpflegeBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/stundensaetze/StundensatzStore.h"
#include "provider/wartung/WartungBereich.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>

#include <gtest/gtest.h>

// The quiet services and page helpers the layout tests of every page share.
namespace seitengestalttest {

using namespace Qt::StringLiterals;

using namespace gestalt;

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

inline Geokodierung &stilleGeokodierung(AppKontext &k)
{
    auto *halter = static_cast<StilleGeokodierung *>(
        k.kunden().findChild<QObject *>(u"stilleGeokodierung"_s, Qt::FindDirectChildrenOnly));
    if (!halter)
        halter = new StilleGeokodierung(k);
    return halter->geo;
}

// A few customers as a planner's list holds them, added once per context; the customer pages
// are seen by a signed-in user without a company, who may do everything.
inline KundenSeitenDienste kundenDienste(AppKontext &k)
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
inline QString wartungsvertraegeMitDaten(AppKontext &k)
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
inline Router *mitWartungsseiten(AppKontext &k, Router *r)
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
inline BelegAnhaengeSheet *anhaengeSheet(AppKontext &k, bool mitDateien)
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
inline DatenpflegeBereich &datenpflegeMitBelegen(AppKontext &k)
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

// An imported luminaire with a plausibility warning, as the review and the data sheet show it.
inline LdtParseErgebnis gestaltLdt()
{
    QFile datei(testDatei(u"eulumdat/unplausibel.ldt"_s));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    const logbuch::Mitschnitt still;
    return eulumdat::parse(datei.readAll(), u"unplausibel.ldt"_s, u"unplausibel.ldt"_s);
}

// A quote as a contractor starts one: a customer with a long name, a heading and lines with
// small prices, whose amount columns must still take a five-digit price; its id.
inline QString angebotMitPositionen(AppKontext &k)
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
inline Router *mitAngebotsseiten(AppKontext &k, Router *r)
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

} // namespace seitengestalttest
