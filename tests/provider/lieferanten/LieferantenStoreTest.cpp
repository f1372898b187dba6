#include "provider/lieferanten/LieferantenStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/lieferanten/LieferantenDatenbank.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace lieferantenstoretest {

struct Umgebung
{
    QTemporaryDir tmp;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(tmp.filePath(lieferantendb::dateiName), lieferantendb::schema());
    ProtokollDokumente dokumente;
    TestUhr uhr {QDateTime(QDate(2026, 1, 15), QTime(9, 0))};
    BereichsNutzer nutzer {u"U1"_s, u"K1"_s, {}};
    std::optional<Recht> verweigert;
    BereichsStore<LieferantModel> bereich {LieferantenStore::art(),
                                           {*db, dokumente, uhr, [this] { return nutzer; }}};
    LieferantenStore store {{bereich,
                             [this] { return nutzer; },
                             [this](Modul m, Recht r) {
                                 if (m != Modul::lieferanten)
                                     throw Fehler(u"falsches Modul"_s);
                                 if (verweigert == r)
                                     throw Fehler(u"Keine Berechtigung"_s);
                             }}};

    Umgebung() { bereich.ladeJetzt(); }
    LieferantModel neu(const QString &name) { return LieferantModel::neu(name, true, uhr.jetzt()); }
};

QString fehlerVon(QFuture<void> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

} // namespace lieferantenstoretest

using lieferantenstoretest::fehlerVon;

// A new supplier carries its owner and the company key and goes to the cloud; every write asks
// the supplier module's right, and a refusal changes nothing.
TEST(LieferantenStore, SchreibenFragtDasRechtDesLieferantenmoduls)
{
    lieferantenstoretest::Umgebung u;
    const LieferantModel l = u.neu(u"Elektro Groß AG"_s);
    cloudtest::warte(u.store.hinzufuegen(l));
    const auto gespeichert = u.store.lieferant(l.id);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->eigentuemerId, u"U1"_s);
    EXPECT_EQ(gespeichert->lizenzSchluessel, u"K1"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.dokumente.daten(u"lieferanten/"_s + l.id).has_value(); }));

    struct Fall
    {
        Recht recht;
        std::function<QFuture<void>()> schreibe;
    };
    const Fall faelle[] = {
        {Recht::anlegen, [&] { return u.store.hinzufuegen(u.neu(u"Zweiter"_s)); }},
        {Recht::bearbeiten,
         [&] {
             return u.store.aktualisieren(l.id, [](LieferantModel &x) { x.notizen = u"neu"_s; });
         }},
        {Recht::bearbeiten, [&] { return u.store.archivieren(l.id, u"teuer"_s); }},
        {Recht::bearbeiten, [&] { return u.store.reaktivieren(l.id); }},
    };
    for (const Fall &f : faelle) {
        u.verweigert = f.recht;
        EXPECT_EQ(fehlerVon(f.schreibe()), u"Keine Berechtigung"_s);
        EXPECT_FALSE(u.store.darf(f.recht));
    }
    EXPECT_EQ(u.store.liste().size(), 1);
    EXPECT_TRUE(u.store.lieferant(l.id)->notizen.isEmpty());
    EXPECT_FALSE(u.store.lieferant(l.id)->archiviert);
}

TEST(LieferantenStore, ArchivierenNurMitGrund)
{
    lieferantenstoretest::Umgebung u;
    const LieferantModel l = u.neu(u"Licht & Co"_s);
    cloudtest::warte(u.store.hinzufuegen(l));
    EXPECT_FALSE(fehlerVon(u.store.archivieren(l.id, u"   "_s)).isEmpty());
    EXPECT_FALSE(u.store.lieferant(l.id)->archiviert);
    cloudtest::warte(u.store.archivieren(l.id, u"  teuer "_s));
    EXPECT_TRUE(u.store.lieferant(l.id)->archiviert);
    EXPECT_EQ(u.store.lieferant(l.id)->archivierungsgrund, u"teuer"_s);
    EXPECT_TRUE(u.store.aktive().isEmpty());
    cloudtest::warte(u.store.reaktivieren(l.id));
    EXPECT_TRUE(u.store.lieferant(l.id)->archivierungsgrund.isEmpty());
    EXPECT_EQ(u.store.aktive().size(), 1);
}

// A cloud copy without its own id must not come in as a new supplier on every pull: it is
// never taken under an id of its own making.
TEST(LieferantenStore, CloudKopieOhneIdKommtNichtBeiJedemAbgleichNeuHinzu)
{
    lieferantenstoretest::Umgebung u;
    cloudtest::warte(u.dokumente.setze(u"lieferanten/D1"_s,
                                       {{u"name"_s, u"Ohne Id"_s},
                                        {u"geaendertAm"_s, u"2026-01-10T08:00:00.000"_s},
                                        {u"eigentuemerId"_s, u"U1"_s},
                                        {u"lizenzSchluessel"_s, u"K1"_s}},
                                       Schreibart::ersetzen));
    cloudtest::warte(u.dokumente.setze(u"lieferanten/D2"_s,
                                       {{u"id"_s, u"D2"_s},
                                        {u"name"_s, u"Mit Id"_s},
                                        {u"geaendertAm"_s, u"2026-01-10T08:00:00.000"_s},
                                        {u"eigentuemerId"_s, u"U1"_s},
                                        {u"lizenzSchluessel"_s, u"K1"_s}},
                                       Schreibart::ersetzen));
    for (int i = 0; i < 3; ++i)
        cloudtest::warte(u.store.synchronisiere());
    ASSERT_EQ(u.store.liste().size(), 1);
    EXPECT_EQ(u.store.liste().first().id, u"D2"_s);
    EXPECT_EQ(u.db->abfrage(u"SELECT id FROM lieferanten"_s).size(), 1);
}
