#include "provider/belege/BelegStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/IsoZeit.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/bereich/BereichsStoreInstanz.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The smallest document kind: what a kind costs is its records, table and descriptor.
struct ProbePosition
{
    qint64 positionsNummer = 0;
    QString text;
    qint64 preisCent = 0;
    bool operator==(const ProbePosition &) const = default;
};

struct ProbeBeleg
{
    QString id;
    QString nummer;
    QString status = u"offen"_s;
    QString bemerkung;
    QList<ProbePosition> positionen;
    QDateTime geaendertAm;
    QString eigentuemerId;
    QString lizenzSchluessel;
    QList<QString> vollzugriffUids;
    bool operator==(const ProbeBeleg &) const = default;
};

const json::Schema<ProbePosition> &jsonSchema(const ProbePosition *)
{
    static const json::Schema<ProbePosition> s = [] {
        json::Schema<ProbePosition> s;
        s.feld("positionsNummer", &ProbePosition::positionsNummer);
        s.feld("text", &ProbePosition::text);
        s.feld("preisCent", &ProbePosition::preisCent);
        return s;
    }();
    return s;
}

const json::Schema<ProbeBeleg> &jsonSchema(const ProbeBeleg *)
{
    static const json::Schema<ProbeBeleg> s = [] {
        json::Schema<ProbeBeleg> s;
        s.feld("id", &ProbeBeleg::id);
        s.feld("nummer", &ProbeBeleg::nummer);
        s.feld("status", &ProbeBeleg::status);
        s.feld("bemerkung", &ProbeBeleg::bemerkung);
        s.feld("positionen", &ProbeBeleg::positionen);
        s.feld<QDateTime, json::IsoZeitForm<json::isoLokal>>("geaendertAm",
                                                             &ProbeBeleg::geaendertAm);
        s.feld("eigentuemerId", &ProbeBeleg::eigentuemerId);
        s.feld("lizenzSchluessel", &ProbeBeleg::lizenzSchluessel);
        s.feld("vollzugriffUids", &ProbeBeleg::vollzugriffUids);
        return s;
    }();
    return s;
}

BereichsArt<ProbeBeleg> probeBereich()
{
    BereichsArt<ProbeBeleg> a;
    a.tabelle = {u"angebote"_s,
                 {{u"id"_s, u"TEXT PRIMARY KEY"_s},
                  {u"nummer"_s, u"TEXT NOT NULL DEFAULT ''"_s},
                  {u"status"_s, u"TEXT NOT NULL DEFAULT ''"_s},
                  {u"bemerkung"_s, u"TEXT NOT NULL DEFAULT ''"_s},
                  {u"positionen"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
                  {u"geaendertAm"_s, u"TEXT NOT NULL"_s},
                  {u"eigentuemerId"_s, u"TEXT NOT NULL DEFAULT ''"_s},
                  {u"lizenzSchluessel"_s, u"TEXT NOT NULL DEFAULT ''"_s},
                  {u"vollzugriffUids"_s, u"TEXT NOT NULL DEFAULT '[]'"_s}},
                 u"nummer ASC"_s,
                 u"nummer"_s};
    a.schema.version = 1;
    a.schema.anlegen = [t = a.tabelle](Datenbank &db) {
        db.ausfuehren(bereich::anlegeSql(t));
        bereich::legeEindeutigenIndexAn(db, t);
    };
    a.sammlung = u"angebote"_s;
    a.firmenSammlung = u"angebote"_s;
    a.tag = u"AngebotSync"_s;
    a.id = &ProbeBeleg::id;
    a.geaendertAm = &ProbeBeleg::geaendertAm;
    a.eigentuemerId = &ProbeBeleg::eigentuemerId;
    a.lizenzSchluessel = &ProbeBeleg::lizenzSchluessel;
    a.vollzugriffUids = &ProbeBeleg::vollzugriffUids;
    a.eindeutig = &ProbeBeleg::nummer;
    return a;
}

BelegArt probeArt()
{
    BelegArt a;
    a.art = u"Angebot"_s;
    a.praefix = u"AN"_s;
    a.sammlung = u"angebote"_s;
    a.stornoStatus = u"storniert"_s;
    return a;
}

constexpr BelegFelder<ProbeBeleg, ProbePosition> probeFelder {&ProbeBeleg::nummer,
                                                              &ProbeBeleg::status,
                                                              &ProbeBeleg::bemerkung,
                                                              &ProbeBeleg::positionen,
                                                              &ProbePosition::positionsNummer};

struct BelegGeraet
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2025, 6, 1), QTime(9, 0))};
    std::unique_ptr<Datenbank> db;
    std::function<BereichsNutzer()> nutzer = [] {
        return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
    };
    BereichsStore<ProbeBeleg> bereich;
    Nummernkreis nummern;
    BelegStore<ProbeBeleg, ProbePosition> belege;

    explicit BelegGeraet(Dokumente &dokumente)
        : db(Datenbank::oeffne(tmp.filePath(u"b.db"_s), probeBereich().schema))
        , bereich(probeBereich(), {*db, dokumente, uhr, nutzer})
        , nummern({*db, dokumente, uhr, nutzer})
        , belege(probeArt(), probeFelder, bereich, nummern)
    {
        bereich.ladeJetzt();
    }
};

ProbeBeleg probeEntwurf(const QString &id)
{
    ProbeBeleg b;
    b.id = id;
    b.positionen = {{0, u"Leuchte"_s, 12900}, {7, u"Montage"_s, 4500}, {99, u"Anfahrt"_s, 2500}};
    return b;
}

} // namespace

// A new document gets the company counter's next number, its positions 10, 20, 30 and a
// change time; it is stored and mirrored. Saving it again keeps its number.
TEST(BelegStore, NummerPositionenUndCloud)
{
    ProtokollDokumente dokumente;
    BelegGeraet g(dokumente);
    const auto erst = cloudtest::warte(g.belege.speichern(probeEntwurf(u"A1"_s)));
    EXPECT_FALSE(erst.ohneNummer);
    EXPECT_EQ(erst.beleg.nummer, u"AN-2025-0000001"_s);
    QList<qint64> nummern;
    const auto gespeichert = g.bereich.finde(u"A1"_s);
    ASSERT_TRUE(gespeichert);
    for (const auto &p : gespeichert->positionen)
        nummern << p.positionsNummer;
    EXPECT_EQ(nummern, (QList<qint64> {10, 20, 30}));
    EXPECT_EQ(gespeichert->geaendertAm, g.uhr.jetzt());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return dokumente.daten(u"angebote/A1"_s).has_value(); }));
    EXPECT_EQ(dokumente.daten(u"angebote/A1"_s)->value(u"nummer"_s),
              CloudWert(u"AN-2025-0000001"_s));

    ProbeBeleg wieder = erst.beleg;
    wieder.nummer.clear();
    wieder.positionen.removeFirst();
    const auto zweit = cloudtest::warte(g.belege.speichern(wieder));
    EXPECT_EQ(zweit.beleg.nummer, u"AN-2025-0000001"_s);
    EXPECT_EQ(zweit.beleg.positionen.value(1).positionsNummer, 20);
    EXPECT_EQ(cloudtest::warte(g.belege.speichern(probeEntwurf(u"A2"_s))).beleg.nummer,
              u"AN-2025-0000002"_s);
}

// Offline with no reserved number left, the document is kept as a numberless draft and the
// caller learns so; a number another document holds is refused, never overwritten.
TEST(BelegStore, OhneNummerEntwurfUndDoppelteNummer)
{
    ProtokollDokumente dokumente;
    BelegGeraet g(dokumente);
    dokumente.stoerung = [](const QString &) {
        return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
    };
    const auto ohne = cloudtest::warte(g.belege.speichern(probeEntwurf(u"A1"_s)));
    EXPECT_TRUE(ohne.ohneNummer);
    EXPECT_EQ(g.bereich.finde(u"A1"_s)->nummer, QString());
    EXPECT_EQ(g.bereich.finde(u"A1"_s)->status, u"entwurf"_s);

    ProbeBeleg a = probeEntwurf(u"A2"_s);
    a.nummer = u"AN-2025-0000009"_s;
    cloudtest::warte(g.belege.speichern(a));
    ProbeBeleg b = probeEntwurf(u"A3"_s);
    b.nummer = a.nummer;
    EXPECT_THROW(cloudtest::warte(g.belege.speichern(b)), Fehler);
    EXPECT_FALSE(g.bereich.finde(u"A3"_s));
    EXPECT_TRUE(g.bereich.finde(u"A2"_s));
}

// A cancellation needs a reason; the remark keeps the day and the reason, trimmed.
TEST(BelegStore, StornoMitGrund)
{
    ProtokollDokumente dokumente;
    BelegGeraet g(dokumente);
    ProbeBeleg b = probeEntwurf(u"A1"_s);
    b.bemerkung = u"Lieferung KW 30"_s;
    cloudtest::warte(g.belege.speichern(b));
    for (const QString &leer : {QString(), u"   "_s}) {
        try {
            cloudtest::warte(g.belege.stornieren(u"A1"_s, leer));
            ADD_FAILURE() << "ohne Grund storniert";
        } catch (const Fehler &f) {
            EXPECT_EQ(f.meldung(), u"Grund ist Pflicht."_s);
        }
    }
    cloudtest::warte(g.belege.stornieren(u"A1"_s, u"  Kunde abgesprungen "_s));
    const auto s = g.bereich.finde(u"A1"_s);
    EXPECT_EQ(s->status, u"storniert"_s);
    EXPECT_EQ(s->bemerkung, u"Lieferung KW 30\nSTORNO am 01.06.2025: Kunde abgesprungen"_s);
}
