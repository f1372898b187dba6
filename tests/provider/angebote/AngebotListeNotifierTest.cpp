#include "provider/angebote/AngebotListeNotifier.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/Warten.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/angebote/AngebotDefinition.h"
#include "provider/angebote/AuftragsAblage.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The order store all devices share, as far as quotes reach it.
class TestAuftraege final : public AuftragsAblage
{
public:
    QFuture<AngelegterAuftrag> auftragAnlegen(const AuftragsEntwurf &e) override
    {
        angelegt << e;
        const AngelegterAuftrag a {u"A%1"_s.arg(angelegt.size()),
                                   u"AB-2025-%1"_s.arg(angelegt.size(), 7, 10, QLatin1Char('0'))};
        zuAngebot.insert(e.referenzAngebotId, a);
        return QtFuture::makeReadyFuture(a);
    }
    std::optional<AngelegterAuftrag> auftragZuAngebot(const QString &angebotId) const override
    {
        const auto it = zuAngebot.find(angebotId);
        return it == zuAngebot.end() ? std::nullopt : std::optional(*it);
    }
    QFuture<void> auftragStornieren(const QString &auftragId, const QString &grund) override
    {
        storniert << auftragId + u": "_s + grund;
        for (auto it = zuAngebot.begin(); it != zuAngebot.end(); ++it)
            if (it->id == auftragId) {
                zuAngebot.erase(it);
                break;
            }
        return QtFuture::makeReadyFuture();
    }
    QList<AuftragsEntwurf> angelegt;
    QHash<QString, AngelegterAuftrag> zuAngebot;
    QStringList storniert;
};

struct AngebotsGeraet
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2025, 7, 3), QTime(9, 0))};
    std::unique_ptr<Datenbank> db;
    bool darfAuftraege = true;
    bool darfLoeschen = true;
    AngebotListeNotifier angebote;

    AngebotsGeraet(Dokumente &dokumente, AuftragsAblage &auftraege)
        : db(Datenbank::oeffne(tmp.filePath(angebot::definition().dateiName),
                               angebot::definition().bereich.schema))
        , angebote({*db,
                    dokumente,
                    uhr,
                    [] {
                        return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
                    },
                    auftraege,
                    [this](Modul, Recht recht) {
                        if (recht == Recht::loeschen) {
                            if (!darfLoeschen)
                                throw Fehler(u"Keine Berechtigung zum Löschen."_s);
                            return;
                        }
                        if (!darfAuftraege)
                            throw Fehler(u"Keine Berechtigung: Aufträge anlegen"_s);
                    }})
    {
        angebote.ladeJetzt();
    }
};

AngebotModel dreiZeilen(const QString &id, const QDateTime &jetzt)
{
    AngebotModel a = AngebotModel::entwurf(false, false, jetzt);
    a.id = id;
    a.kundenname = u"Huber GmbH"_s;
    for (int i = 0; i < 3; ++i) {
        AngebotPosition p =
            AngebotPosition::neu(u"Leuchte %1"_s.arg(i + 1), AngebotKategorie::leuchten, 2);
        p.ekProEinheitInCent = 1000;
        p.aufschlagProzent = 25;
        p.positionsNummer = 7;
        a.positionen << p;
    }
    a.positionen << AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    return a;
}

template <typename T> QString fehlerVon(QFuture<T> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

} // namespace

// Numbers come from the company counter, positions are renumbered, owner and key stamped;
// offline a quote stays a draft without number and cannot become an order.
TEST(AngebotListeNotifier, NummerVomZaehlerOfflineOhne)
{
    ProtokollDokumente dokumente;
    TestAuftraege auftraege;
    AngebotsGeraet g(dokumente, auftraege);
    const auto erst =
        cloudtest::warte(g.angebote.angebotSpeichern(dreiZeilen(u"A1"_s, g.uhr.jetzt())));
    EXPECT_EQ(erst.nummer, u"AN-2025-0000001"_s);
    EXPECT_EQ(erst.eigentuemerId, u"U1"_s);
    EXPECT_EQ(erst.lizenzSchluessel, u"K1"_s);
    EXPECT_EQ(erst.positionen[2].positionsNummer, 30);
    EXPECT_EQ(erst.nettoSummeInCent(), 7500);

    dokumente.stoerung = [](const QString &) {
        return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
    };
    const auto offline =
        cloudtest::warte(g.angebote.angebotSpeichern(dreiZeilen(u"A2"_s, g.uhr.jetzt())));
    EXPECT_EQ(offline.nummer, QString());
    EXPECT_EQ(offline.status, AngebotStatus::entwurf);
    EXPECT_TRUE(fehlerVon(g.angebote.inAuftragWandeln(u"A2"_s)).contains(u"keine Nummer"_s));

    dokumente.stoerung = {};
    const auto spaeter = cloudtest::warte(g.angebote.angebotSpeichern(offline));
    EXPECT_EQ(spaeter.nummer, u"AN-2025-0000002"_s);
}

// Two devices drawing numbers at once never share one: the counter lives in the cloud.
TEST(AngebotListeNotifier, ZweiGeraeteTeilenKeineNummer)
{
    ProtokollDokumente dokumente;
    TestAuftraege auftraege;
    AngebotsGeraet a(dokumente, auftraege), b(dokumente, auftraege);
    auto vonA = a.angebote.angebotSpeichern(dreiZeilen(u"A1"_s, a.uhr.jetzt()));
    auto vonB = b.angebote.angebotSpeichern(dreiZeilen(u"B1"_s, b.uhr.jetzt()));
    EXPECT_NE(cloudtest::warte(vonA).nummer, cloudtest::warte(vonB).nummer);
}

// Into an order: once, only with the right, never from a closed quote; the quote becomes
// accepted. Cancelling the quote cancels its order, after which a new order may be made.
TEST(AngebotListeNotifier, InAuftragWandelnMitRegeln)
{
    ProtokollDokumente dokumente;
    TestAuftraege auftraege;
    AngebotsGeraet g(dokumente, auftraege);
    auto a = cloudtest::warte(g.angebote.angebotSpeichern(dreiZeilen(u"A1"_s, g.uhr.jetzt())));

    g.darfAuftraege = false;
    EXPECT_EQ(fehlerVon(g.angebote.inAuftragWandeln(u"A1"_s)),
              u"Keine Berechtigung: Aufträge anlegen"_s);
    g.darfAuftraege = true;

    const auto auftrag = cloudtest::warte(g.angebote.inAuftragWandeln(u"A1"_s));
    EXPECT_EQ(auftrag.nummer, u"AB-2025-0000001"_s);
    ASSERT_EQ(auftraege.angelegt.size(), 1);
    // the blank row stays behind; prices are frozen
    ASSERT_EQ(auftraege.angelegt[0].zeilen.size(), 3);
    EXPECT_EQ(auftraege.angelegt[0].zeilen[2].position.positionsNummer, 30);
    EXPECT_EQ(auftraege.angelegt[0].zeilen[0].vkProEinheitInCent, 1250);
    EXPECT_EQ(g.angebote.angebot(u"A1"_s)->status, AngebotStatus::angenommen);
    EXPECT_EQ(fehlerVon(g.angebote.inAuftragWandeln(u"A1"_s)),
              u"Aus Angebot AN-2025-0000001 wurde bereits Auftrag AB-2025-0000001 erzeugt."_s);

    EXPECT_EQ(fehlerVon(g.angebote.angebotStornieren(u"A1"_s, u"   "_s)),
              u"Storno-Grund ist Pflicht."_s);
    cloudtest::warte(g.angebote.angebotStornieren(u"A1"_s, u"Kunde hat abgesagt"_s));
    for (int i = 0; i < 5 && auftraege.storniert.isEmpty(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(auftraege.storniert,
              QStringList {u"A1: Angebot AN-2025-0000001 storniert: Kunde hat abgesagt"_s});
    const auto storniert = g.angebote.angebot(u"A1"_s);
    EXPECT_EQ(storniert->status, AngebotStatus::storniert);
    EXPECT_EQ(storniert->interneNotiz, u"STORNO am 03.07.2025: Kunde hat abgesagt"_s);
    EXPECT_EQ(fehlerVon(g.angebote.inAuftragWandeln(u"A1"_s)),
              u"Angebot AN-2025-0000001 kann im Status \"Storniert\" nicht in einen Auftrag "
              "gewandelt werden."_s);
    EXPECT_EQ(fehlerVon(g.angebote.angebotStornieren(u"A1"_s, u"nochmal"_s)),
              u"Angebot AN-2025-0000001 kann im Status \"Storniert\" nicht storniert werden."_s);
    EXPECT_TRUE(fehlerVon(g.angebote.angebotLoeschen(u"A1"_s)).contains(u"Aufbewahrungspflicht"_s));
}

// A draft is deleted only by whoever holds the delete right; without it the store refuses
// and keeps the quote, whatever a page offers.
TEST(AngebotListeNotifier, LoeschenNurMitRecht)
{
    ProtokollDokumente dokumente;
    TestAuftraege auftraege;
    AngebotsGeraet g(dokumente, auftraege);
    cloudtest::warte(g.angebote.angebotSpeichern(dreiZeilen(u"A1"_s, g.uhr.jetzt())));
    g.darfLoeschen = false;
    EXPECT_EQ(fehlerVon(g.angebote.angebotLoeschen(u"A1"_s)), u"Keine Berechtigung zum Löschen."_s);
    EXPECT_TRUE(g.angebote.angebot(u"A1"_s).has_value());
    g.darfLoeschen = true;
    EXPECT_EQ(fehlerVon(g.angebote.angebotLoeschen(u"A1"_s)), QString());
    EXPECT_FALSE(g.angebote.angebot(u"A1"_s).has_value());
}
