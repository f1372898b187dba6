#include "kern/Auslagerungsdatei.h"

#include "hilfen/StoerbareAuslagerung.h"
#include "hilfen/TestHilfen.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QTemporaryDir>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace auslagerungsdateitest {

using Stelle = std::shared_ptr<const Auslagerungsdatei::Stelle>;

QByteArray stueck(int nummer, qsizetype laenge)
{
    QByteArray b(laenge, char('a' + nummer % 26));
    b.append(QByteArray::number(nummer));
    return b;
}

QByteArray gelesen(Auslagerungsdatei &datei, const Stelle &stelle)
{
    QByteArray ziel = "vor:";
    if (!datei.anhaengen(*stelle, ziel))
        return "verloren";
    return ziel.mid(4);
}

void verdichtenUndBehalten(qsizetype sammelnBis)
{
    QTemporaryDir ordner;
    auto datei = std::make_shared<StoerbareAuslagerung>(ordner.path(), sammelnBis);
    constexpr int stuecke = 8;
    constexpr qsizetype laenge = 10'000;
    QList<Stelle> stellen;
    QList<QByteArray> inhalte;
    for (int i = 0; i < stuecke; ++i) {
        inhalte.append(stueck(i, laenge));
        stellen.append(datei->ablegen(inhalte.last()));
    }
    // an edit per round: one piece replaced by its next version
    for (int runde = 0; runde < 100; ++runde) {
        const int k = (runde * 3) % stuecke;
        inhalte[k] = stueck(runde + stuecke, laenge + runde);
        stellen[k] = datei->ablegen(inhalte[k]);
        ASSERT_TRUE(stellen[k]);
        EXPECT_LE(datei->dateiBytes(), 2 * datei->lebendeBytes()) << runde;
    }
    for (int i = 0; i < stuecke; ++i)
        EXPECT_EQ(gelesen(*datei, stellen[i]), inhalte[i]) << i;

    datei->schreibenScheitert = true;
    const qint64 vorher = datei->dateiBytes();
    for (int i = 0; i < stuecke / 2 + 1; ++i)
        stellen[i] = nullptr;
    EXPECT_EQ(datei->dateiBytes(), vorher);
    datei->schreibenScheitert = false;
    for (int i = stuecke / 2 + 1; i < stuecke; ++i)
        EXPECT_EQ(gelesen(*datei, stellen[i]), inhalte[i]) << i;

    stellen.clear();
    EXPECT_EQ(datei->dateiBytes(), 0);
    EXPECT_EQ(datei->lebendeBytes(), 0);
}

} // namespace auslagerungsdateitest

using namespace auslagerungsdateitest;

// What is put aside reads back as it was, appended behind what the target held; the file has no
// name in its folder.
TEST(Auslagerungsdatei, LiestZurueckWasAbgelegtWurde)
{
    QTemporaryDir ordner;
    auto datei = std::make_shared<Auslagerungsdatei>(ordner.path());
    const QList<QByteArray> bytes = {stueck(0, 100'000), QByteArray(), stueck(1, 7)};
    QList<Stelle> stellen;
    for (const QByteArray &b : bytes) {
        stellen.append(datei->ablegen(b));
        ASSERT_TRUE(stellen.last());
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        QByteArray ziel = "vor:";
        ASSERT_TRUE(datei->anhaengen(*stellen[i], ziel)) << i;
        EXPECT_TRUE(ziel == "vor:" + bytes[i]) << i;
    }
    EXPECT_EQ(datei->lebendeBytes(), 100'007 + 2);
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

// Bytes changed behind the file's back and reads that fail are reported, the target untouched;
// the other pieces still read.
TEST(Auslagerungsdatei, VerfaelschtOderUnlesbarIstVerloren)
{
    QTemporaryDir ordner;
    auto datei = std::make_shared<StoerbareAuslagerung>(ordner.path());
    const Stelle a = datei->ablegen(stueck(0, 5000));
    const Stelle b = datei->ablegen(stueck(1, 5000));
    ASSERT_TRUE(datei->verfaelschen(0));
    EXPECT_EQ(gelesen(*datei, a), QByteArray("verloren"));
    EXPECT_EQ(gelesen(*datei, b), stueck(1, 5000));
    datei->lesenScheitert = true;
    EXPECT_EQ(gelesen(*datei, b), QByteArray("verloren"));
}

// A write that fails half way (a full disk) hands out no place and leaves nothing behind that
// the next pieces would read.
TEST(Auslagerungsdatei, VolleDiskGibtKeineStelle)
{
    QTemporaryDir ordner;
    auto datei = std::make_shared<StoerbareAuslagerung>(ordner.path());
    const Stelle a = datei->ablegen(stueck(0, 3000));
    datei->schreibenScheitert = true;
    EXPECT_FALSE(datei->ablegen(stueck(1, 3000)));
    datei->schreibenScheitert = false;
    const Stelle c = datei->ablegen(stueck(2, 3000));
    ASSERT_TRUE(c);
    EXPECT_EQ(gelesen(*datei, a), stueck(0, 3000));
    EXPECT_EQ(gelesen(*datei, c), stueck(2, 3000));
    EXPECT_EQ(datei->dateiBytes(), 2 * 3001);
}

// Gathered pieces read back before their write and after it, and are written in one go once
// they reach the size asked for. A gathered write that fails keeps its pieces in memory: they
// read back, count as held and are given up as any other; the next pieces go to the file again.
TEST(Auslagerungsdatei, GesammeltInEinemZug)
{
    QTemporaryDir ordner;
    auto datei = std::make_shared<StoerbareAuslagerung>(ordner.path(), 10'000);
    QList<Stelle> stellen;
    QList<QByteArray> inhalte;
    const auto ablegen = [&](int nummer, qsizetype laenge) {
        inhalte.append(stueck(nummer, laenge));
        stellen.append(datei->ablegen(inhalte.last()));
        ASSERT_TRUE(stellen.last());
    };
    for (int i = 0; i < 3; ++i)
        ablegen(i, 3000);
    EXPECT_TRUE(datei->geschrieben.isEmpty());
    EXPECT_EQ(gelesen(*datei, stellen[1]), inhalte[1]);
    ablegen(3, 3000);
    ASSERT_EQ(datei->geschrieben.size(), 1);
    EXPECT_EQ(datei->geschrieben[0].laenge, 4 * 3001);
    ablegen(4, 500);
    for (qsizetype i = 0; i < stellen.size(); ++i)
        EXPECT_EQ(gelesen(*datei, stellen[i]), inhalte[i]) << i;

    // the write of pieces 4 to 6 fails half way
    datei->schreibenScheitert = true;
    ablegen(5, 500);
    ablegen(6, 9000);
    datei->schreibenScheitert = false;
    EXPECT_EQ(datei->dateiBytes(), 4 * 3001);
    ablegen(7, 10'000);
    for (qsizetype i = 0; i < stellen.size(); ++i)
        EXPECT_EQ(gelesen(*datei, stellen[i]), inhalte[i]) << i;
    ASSERT_EQ(datei->geschrieben.size(), 2);
    EXPECT_EQ(datei->geschrieben[1].versatz, 4 * 3001);
    qint64 alle = 0;
    for (const QByteArray &b : inhalte)
        alle += b.size();
    EXPECT_EQ(datei->lebendeBytes(), alle);
    stellen[5] = nullptr;
    EXPECT_EQ(datei->lebendeBytes(), alle - inhalte[5].size());
    stellen.clear();
    EXPECT_EQ(datei->lebendeBytes(), 0);
    EXPECT_EQ(datei->dateiBytes(), 0);
}

// Pieces given up make the file shorter once their bytes outweigh the live ones; what is still
// held reads back right after many rounds, and the file is empty once nothing is held. A
// compaction that fails leaves the pieces where they were. Alike with pieces gathered for a
// write of several.
TEST(Auslagerungsdatei, VerdichtetUndBehaeltDieTexte)
{
    for (const qsizetype sammelnBis : {qsizetype(0), qsizetype(25'000)}) {
        SCOPED_TRACE(sammelnBis);
        verdichtenUndBehalten(sammelnBis);
    }
}

// Threads putting pieces aside at once, as a large project's floors do, each get their own
// piece back, with the gathered writes between them; every byte is counted once and none is
// left once all are given up.
TEST(Auslagerungsdatei, VieleFaedenZugleich)
{
    QTemporaryDir ordner;
    auto datei = std::make_shared<Auslagerungsdatei>(ordner.path(), 16 * 1024);
    constexpr int faeden = 4;
    constexpr int jeFaden = 1500;
    std::vector<std::vector<Stelle>> stellen(faeden);
    std::vector<std::thread> laeufe;
    // read back at once too, while the block it was gathered in may still be being written
    std::atomic<int> falsch {0};
    for (int f = 0; f < faeden; ++f)
        laeufe.emplace_back([&, f] {
            for (int i = 0; i < jeFaden; ++i) {
                const QByteArray inhalt = stueck(f * jeFaden + i, 100 + (i % 7) * 50);
                Stelle s = datei->ablegen(inhalt);
                if (!s || gelesen(*datei, s) != inhalt)
                    ++falsch;
                stellen[std::size_t(f)].push_back(std::move(s));
            }
        });
    for (std::thread &t : laeufe)
        t.join();
    EXPECT_EQ(falsch.load(), 0);
    qint64 alle = 0;
    for (int f = 0; f < faeden; ++f)
        for (int i = 0; i < jeFaden; ++i) {
            const Stelle &s = stellen[std::size_t(f)][std::size_t(i)];
            ASSERT_TRUE(s);
            const QByteArray erwartet = stueck(f * jeFaden + i, 100 + (i % 7) * 50);
            ASSERT_EQ(gelesen(*datei, s), erwartet) << f << " " << i;
            alle += erwartet.size();
        }
    EXPECT_EQ(datei->lebendeBytes(), alle);
    stellen.clear();
    EXPECT_EQ(datei->lebendeBytes(), 0);
    EXPECT_EQ(datei->dateiBytes(), 0);
}
