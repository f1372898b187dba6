#include "models/projekt/GitterArt.h"

#include "hilfen/StoerbareAuslagerung.h"
#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "kern/json/LeseKontext.h"
#include "kern/json/SchemaArten.h"
#include "models/projekt/Gitter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using projekt::Gitter;
using projekt::GitterArt;

namespace {

// The list-of-lists form grids were stored in before they were held as one block: what it
// reads and writes is what stored projects hold.
using ListenArt = json::ListeVon<QList<double>>;

constexpr double keinWert = std::numeric_limits<double>::quiet_NaN();

// Equal shape and values, NaN matching NaN.
bool gleich(const Gitter &g, const QList<QList<double>> &zeilen)
{
    if (g.size() != zeilen.size())
        return false;
    for (qsizetype i = 0; i < g.size(); ++i) {
        const auto zeile = g.zeile(i);
        if (std::ssize(zeile) != zeilen[i].size())
            return false;
        for (std::size_t j = 0; j < zeile.size(); ++j) {
            const double soll = zeilen[i][qsizetype(j)];
            if (!(zeile[j] == soll || (std::isnan(zeile[j]) && std::isnan(soll))))
                return false;
        }
    }
    return true;
}

Gitter ausBand(const QByteArray &text)
{
    json::Dokument band;
    EXPECT_TRUE(band.lies(text));
    return GitterArt::lese(band.wurzel(), json::LeseKontext());
}

std::string alsText(const Gitter &g)
{
    std::string aus;
    GitterArt::schreibeText(g, aus);
    return aus;
}

struct Fehlerbild
{
    QString pfad;
    QString meldung;
};

template <typename Lesen> std::optional<Fehlerbild> fehlerVon(Lesen lesen)
{
    try {
        lesen();
    } catch (const json::LeseFehler &f) {
        return Fehlerbild {f.pfad(), f.meldung()};
    }
    return std::nullopt;
}

// Grids packed while it lives put their values aside in a spill file of the test's own.
struct EigeneAblage
{
    EigeneAblage() { Gitter::auslagernIn(datei); }
    ~EigeneAblage() { Gitter::auslagernIn(nullptr); }

    QTemporaryDir ordner;
    const std::shared_ptr<StoerbareAuslagerung> datei =
        std::make_shared<StoerbareAuslagerung>(ordner.path());
};

// A room's lux grid as a calculation stores it, large enough to be put aside; `anders` changes
// its last value.
QByteArray luxText(bool anders = false)
{
    QByteArray text = "[";
    for (int i = 0; i < 24; ++i) {
        text += i > 0 ? ",[" : "[";
        for (int j = 0; j < 32; ++j) {
            const double wert = 300 + i * 1.5 + j * 0.25 + (anders && i == 23 && j == 31 ? 0.5 : 0);
            text += (j > 0 ? "," : "") + QByteArray::number(wert, 'g', 17);
        }
        text += "]";
    }
    return text + "]";
}

} // namespace

// Every stored shape reads into the block and is written back byte for byte as the list of
// lists wrote it, from the tree and from the tape alike.
TEST(GitterArt, RundreiseWieDieListeDerZeilen)
{
    struct Fall
    {
        const char *name;
        QByteArray text;
        QList<QList<double>> zeilen;
        QByteArray geschrieben;
    };
    const QList<Fall> faelle {
        {"rechteckig",
         "[[1.5,2.25],[3.5,4.75]]",
         {{1.5, 2.25}, {3.5, 4.75}},
         "[[1.5,2.25],[3.5,4.75]]"},
        {"ganze Zahlen", "[[1,-2],[300,4]]", {{1, -2}, {300, 4}}, "[[1.0,-2.0],[300.0,4.0]]"},
        {"ungleich lang",
         "[[1.0,2.0,3.0],[4.0],[5.0,6.0]]",
         {{1, 2, 3}, {4}, {5, 6}},
         "[[1.0,2.0,3.0],[4.0],[5.0,6.0]]"},
        {"leere Zeilen", "[[],[1.0],[]]", {{}, {1}, {}}, "[[],[1.0],[]]"},
        {"nur leere Zeilen", "[[],[]]", {{}, {}}, "[[],[]]"},
        {"leeres Gitter", "[]", {}, "[]"},
        {"null ist NaN",
         "[[null,1.0],[2.0,null]]",
         {{keinWert, 1}, {2, keinWert}},
         "[[null,1.0],[2.0,null]]"},
        {"Exponenten", "[[1e300,0.00001,-0.1]]", {{1e300, 0.00001, -0.1}}, "[[1e+300,1e-05,-0.1]]"},
        {"Leerraum", " [ [ 1 , 2 ] ,\n [ ] ] ", {{1, 2}, {}}, "[[1.0,2.0],[]]"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // the literal is what the list of lists writes
        std::string alt;
        ListenArt::schreibeText(f.zeilen, alt);
        EXPECT_EQ(alt, f.geschrieben.toStdString());

        const Gitter ausBaum = GitterArt::lese(json::lies(f.text), json::LeseKontext());
        const Gitter band = ausBand(f.text);
        EXPECT_TRUE(gleich(ausBaum, f.zeilen));
        EXPECT_TRUE(gleich(band, f.zeilen));
        EXPECT_TRUE(gleich(Gitter(f.zeilen), f.zeilen));

        EXPECT_EQ(alsText(band), f.geschrieben.toStdString());
        EXPECT_EQ(json::schreibe(GitterArt::schreibe(ausBaum)), f.geschrieben);
        EXPECT_EQ(GitterArt::zelle(band), ListenArt::zelle(f.zeilen));
        EXPECT_TRUE(gleich(ausBand(f.geschrieben), f.zeilen));
    }
}

// A text that is no grid fails where and as the list of lists failed.
TEST(GitterArt, FehlerAnDerStelleDerListe)
{
    const QList<QByteArray> texte {
        "{}", "1.0", "[1.0]", "[[1.0],\"x\"]", "[[1.0,\"a\"]]", "[[1.0],[true,2.0]]", "[[1.0],{}]"};
    for (const QByteArray &text : texte) {
        SCOPED_TRACE(text.toStdString());
        const json::LeseKontext k(QStringLiteral("$.gitter"));
        const auto soll = fehlerVon([&] { (void)ListenArt::lese(json::lies(text), k); });
        ASSERT_TRUE(soll);
        const auto baum = fehlerVon([&] { (void)GitterArt::lese(json::lies(text), k); });
        json::Dokument band;
        ASSERT_TRUE(band.lies(text));
        const auto tape = fehlerVon([&] { (void)GitterArt::lese(band.wurzel(), k); });
        for (const auto &ist : {baum, tape}) {
            ASSERT_TRUE(ist);
            EXPECT_EQ(ist->pfad, soll->pfad);
            EXPECT_EQ(ist->meldung, soll->meldung);
        }
    }
}

// The same values in rows of other lengths are another grid; a copy written row by row leaves
// the grid it was copied from as it was.
TEST(Gitter, FormUndGeteilterBlock)
{
    EXPECT_NE((Gitter {{1, 2}, {3}}), (Gitter {{1}, {2, 3}}));
    EXPECT_NE((Gitter {{}, {}}), Gitter());
    EXPECT_NE((Gitter {{}, {}}), (Gitter {{}}));
    EXPECT_EQ((Gitter {{1, 2}, {3, 4}}), Gitter(QList<QList<double>> {{1, 2}, {3, 4}}));
    EXPECT_EQ(Gitter(2, 3, 5.0), (Gitter {{5, 5, 5}, {5, 5, 5}}));
    EXPECT_EQ(qHash(Gitter {{1, 2}, {3, 4}}), qHash(Gitter(2, 2, 0.0) = Gitter {{1, 2}, {3, 4}}));

    const Gitter vorher {{1, 2}, {3}, {4, 5, 6}};
    Gitter kopie = vorher;
    kopie.beschreibbareZeile(2)[1] = 50;
    EXPECT_EQ(vorher[2][1], 5);
    EXPECT_EQ(kopie[2][1], 50);
    EXPECT_EQ(kopie[0][1], 2);

    qsizetype zeilen = 0;
    std::size_t werte = 0;
    for (const auto zeile : vorher) {
        ++zeilen;
        werte += zeile.size();
    }
    EXPECT_EQ(zeilen, 3);
    EXPECT_EQ(werte, 6u);
}

// A grid read from text is held small exactly when every value comes back bit for bit; held
// either way it reads, compares, hashes, writes and changes alike.
TEST(Gitter, KurzeWerteKleinGehalten)
{
    struct Fall
    {
        const char *name;
        QByteArray text;
        bool klein;
    };
    const QList<Fall> faelle {
        {"kurze Dezimalwerte", "[[312.3,0.05,-7.25],[300.0,1e3,0.1]]", true},
        {"ungleich lang", "[[1.5],[],[2.25,3.125]]", true},
        {"weite Spanne", "[[0.0,70000.5,-5000000000.0]]", true},
        {"volle Genauigkeit beider Vorzeichen", "[[300.0987654321234,300.5,-1e-9]]", false},
        {"volle Genauigkeit eines Vorzeichens", "[[300.0987654321234,299.75,310.0]]", true},
        {"über Größenordnungen", "[[1e-300,1e300]]", false},
        {"NaN", "[[null,1.0]]", false},
        {"negative Null", "[[-0.0,1.0]]", false},
        {"nur leere Zeilen", "[[],[]]", false},
        {"Stellen wachsen in der Zeile", "[[1,1.5,1.25],[-2.125,300.5]]", true},
        {"Halbe ohne Stellen", "[[0.5,2.5,-1.5,-0.5]]", true},
        {"mehr als neun Stellen", "[[1.5,1e-10]]", false},
        {"Stellen wachsen beim zweiten eines Paars", "[[1.5,1.25,2.0,0.125]]", true},
        {"NaN als zweiter eines Paars", "[[1.5,null]]", false},
        {"negative Null als zweite eines Paars", "[[1.5,-0.0,2.5]]", false},
        {"ganze Zahlen ab 2^52",
         "[[4503599627370497.0,-4503599627370497.0,9007199254740991.0]]",
         true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const QList<QList<double>> zeilen =
            ListenArt::lese(json::lies(f.text), json::LeseKontext());
        const Gitter voll(zeilen);
        Gitter g = ausBand(f.text);
        EXPECT_EQ(g.verdichtet(), f.klein);
        EXPECT_EQ(alsText(g), alsText(voll));
        EXPECT_EQ(json::schreibe(GitterArt::schreibe(g)),
                  json::schreibe(GitterArt::schreibe(voll)));
        // NaN equals nothing
        if (std::string_view(f.name).starts_with("NaN"))
            continue;
        EXPECT_EQ(g, voll);
        EXPECT_EQ(voll, g);
        EXPECT_EQ(qHash(g, 7), qHash(voll, 7));
        Gitter::Puffer puffer;
        for (qsizetype i = 0; i < g.size(); ++i) {
            const auto gelesen = g.zeileLesen(i, puffer);
            ASSERT_EQ(std::ssize(gelesen), zeilen[i].size());
            for (qsizetype j = 0; j < zeilen[i].size(); ++j)
                EXPECT_EQ(std::bit_cast<quint64>(gelesen[std::size_t(j)]),
                          std::bit_cast<quint64>(zeilen[i][j]));
        }
        EXPECT_TRUE(gleich(g, zeilen));

        // written, a copy leaves the small grid it came from as it was
        if (g.size() > 0 && !g[0].empty()) {
            Gitter kopie = g;
            kopie.beschreibbareZeile(0)[0] = 42;
            EXPECT_EQ(kopie[0][0], 42);
            EXPECT_EQ(g[0][0], zeilen[0][0]);
            EXPECT_NE(kopie, g);
        }
    }
    // the same values held small twice, or once small and once in full, are one grid
    EXPECT_EQ(ausBand("[[1.5,2.5]]"), ausBand("[[1.50,2.5]]"));
    EXPECT_NE(ausBand("[[1.5,2.5]]"), ausBand("[[1.5,2.25]]"));
    EXPECT_NE(ausBand("[[1.5,2.5]]"), ausBand("[[1.5],[2.5]]"));
}

// Packed from the tape's values or from the full block, every width of key packs the same bytes
// and gives back every value bit for bit: the keys cross the words they are gathered in at
// every offset.
TEST(Gitter, JedeBreiteGepacktWieAusDemBlock)
{
    const Gitter::ImSpeicher imSpeicher;
    for (const int bits : {1, 7, 8, 9, 13, 15, 16, 17, 31, 32, 33, 55, 56}) {
        SCOPED_TRACE(bits);
        // 5 rows of 13 integers from 0 to 2^bits - 1, the largest first and last
        const double groesster = std::ldexp(1.0, bits) - 1;
        QList<QList<double>> zeilen;
        QByteArray text = "[";
        for (int i = 0; i < 5; ++i) {
            QList<double> zeile;
            for (int j = 0; j < 13; ++j) {
                const int k = i * 13 + j;
                const double wert =
                    k == 0 || k == 64 ? groesster : std::fmod(groesster * 0.618 * k, groesster);
                zeile.append(std::floor(wert));
            }
            text += i > 0 ? ",[" : "[";
            for (int j = 0; j < 13; ++j)
                text += (j > 0 ? "," : "") + QByteArray::number(zeile[j], 'f', 0);
            text += "]";
            zeilen.append(zeile);
        }
        text += "]";
        const Gitter ausText = ausBand(text);
        Gitter ausBlock(zeilen);
        ausBlock.verdichten();
        ASSERT_TRUE(ausText.verdichtet());
        ASSERT_TRUE(ausBlock.verdichtet());
        // packed alike, the two compare by their bytes
        EXPECT_EQ(ausText, ausBlock);
        Gitter::Puffer puffer;
        for (qsizetype i = 0; i < 5; ++i) {
            const auto gelesen = ausText.zeileLesen(i, puffer);
            ASSERT_EQ(std::ssize(gelesen), 13);
            for (qsizetype j = 0; j < 13; ++j)
                EXPECT_EQ(std::bit_cast<quint64>(gelesen[std::size_t(j)]),
                          std::bit_cast<quint64>(zeilen[i][j]));
        }
        EXPECT_TRUE(gleich(ausText, zeilen));
    }
}

// Copies of one packed grid read on several threads at once unpack it once, each seeing all its
// values.
TEST(Gitter, GepacktesGitterAufVielenFaeden)
{
    const QByteArray text = "[[300.25,301.5,302.75],[303.0,304.25,305.5]]";
    const Gitter gepackt = ausBand(text);
    ASSERT_TRUE(gepackt.verdichtet());
    const Gitter soll = Gitter(ListenArt::lese(json::lies(text), json::LeseKontext()));
    std::atomic<int> richtig {0};
    std::vector<std::thread> faeden;
    for (int f = 0; f < 8; ++f)
        faeden.emplace_back([kopie = gepackt, &soll, &richtig] {
            bool alleGleich = true;
            for (qsizetype i = 0; i < kopie.size(); ++i)
                alleGleich = alleGleich && std::ranges::equal(kopie[i], soll[i]);
            if (alleGleich)
                ++richtig;
        });
    for (std::thread &f : faeden)
        f.join();
    EXPECT_EQ(richtig, 8);
}

// A packed grid's values put aside read, write, hash and compare as the grid held in memory; a
// small one stays in memory, and a dropped grid gives its piece back.
TEST(Gitter, AusgelagertWieImSpeicher)
{
    EigeneAblage a;
    const QByteArray text = luxText();
    const QList<QList<double>> zeilen = ListenArt::lese(json::lies(text), json::LeseKontext());
    const Gitter voll(zeilen);
    Gitter g = ausBand(text);
    ASSERT_TRUE(g.ausgelagert());
    EXPECT_EQ(a.datei->geschrieben.size(), 1);
    EXPECT_EQ(alsText(g), alsText(voll));
    EXPECT_EQ(json::schreibe(GitterArt::schreibe(g)), json::schreibe(GitterArt::schreibe(voll)));
    EXPECT_EQ(qHash(g, 7), qHash(voll, 7));
    EXPECT_EQ(g, voll);
    EXPECT_EQ(voll, g);
    EXPECT_EQ(g, ausBand(text));
    EXPECT_NE(g, ausBand(luxText(true)));
    Gitter::Puffer puffer;
    EXPECT_TRUE(std::ranges::equal(g.zeileLesen(23, puffer), zeilen[23]));
    EXPECT_TRUE(gleich(g, zeilen));
    // once unpacked for viewing, the passes read the full block
    EXPECT_EQ(alsText(g), alsText(voll));

    Gitter kopie = g;
    kopie.beschreibbareZeile(3)[4] = 1;
    EXPECT_NE(kopie, g);
    EXPECT_TRUE(gleich(g, zeilen));

    EXPECT_FALSE(ausBand("[[1.5,2.5],[3.5,4.5]]").ausgelagert());
    {
        // a text read back only to be compared keeps its grids in memory
        const Gitter::ImSpeicher vergleichNur;
        const Gitter kurzlebig = ausBand(text);
        EXPECT_TRUE(kurzlebig.verdichtet());
        EXPECT_FALSE(kurzlebig.ausgelagert());
        EXPECT_EQ(kurzlebig, g);
    }
    EXPECT_TRUE(ausBand(text).ausgelagert());
    const qint64 lebend = a.datei->lebendeBytes();
    g = Gitter();
    EXPECT_LT(a.datei->lebendeBytes(), lebend);
}

// A spill file that cannot be written keeps the values in memory; values that do not read back
// as they were put aside are never handed on: every read throws, and a read that works again
// gives them back.
TEST(Gitter, AblageOhneFalscheWerte)
{
    const QByteArray text = luxText();
    const Gitter voll(ListenArt::lese(json::lies(text), json::LeseKontext()));
    {
        EigeneAblage a;
        a.datei->schreibenScheitert = true;
        const Gitter g = ausBand(text);
        EXPECT_TRUE(g.verdichtet());
        EXPECT_FALSE(g.ausgelagert());
        EXPECT_EQ(alsText(g), alsText(voll));
        EXPECT_EQ(g, voll);
    }
    struct Fall
    {
        const char *name;
        bool verfaelscht;
    };
    for (const Fall f : {Fall {"unlesbar", false}, Fall {"verfälscht", true}}) {
        SCOPED_TRACE(f.name);
        EigeneAblage a;
        const Gitter g = ausBand(text);
        ASSERT_TRUE(g.ausgelagert());
        if (f.verfaelscht)
            ASSERT_TRUE(a.datei->verfaelschen(0));
        else
            a.datei->lesenScheitert = true;
        std::string aus;
        EXPECT_THROW(GitterArt::schreibeText(g, aus), Fehler);
        EXPECT_THROW((void)GitterArt::schreibe(g), Fehler);
        EXPECT_THROW((void)qHash(g, 7), Fehler);
        EXPECT_THROW((void)(g == voll), Fehler);
        // packed alike, but its bytes are not those put aside
        EXPECT_THROW((void)(g == ausBand(text)), Fehler);
        Gitter::Puffer puffer;
        EXPECT_THROW((void)g.zeileLesen(0, puffer), Fehler);
        EXPECT_THROW((void)g.zeile(0), Fehler);
        Gitter kopie = g;
        EXPECT_THROW((void)kopie.beschreibbareZeile(0), Fehler);
        if (f.verfaelscht)
            continue;
        a.datei->lesenScheitert = false;
        EXPECT_EQ(alsText(g), alsText(voll));
        EXPECT_EQ(g, voll);
    }
}
