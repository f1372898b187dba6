#include "plattform/audio/KurzAufnahme.h"

#include "plattform/TestUhr.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kurzaufnahmetest {

// A recorder that writes its file on stop when it answers, and never confirms when it does not.
class StummerRekorder final : public Audiorekorder
{
public:
    bool antwortet = true;
    bool berechtigung = true;
    int stopps = 0;
    QString ziel;

    bool hatBerechtigung() override { return berechtigung; }
    bool hatGeraet() override { return true; }
    bool starte(const AufnahmeKonfiguration &, const QString &datei) override
    {
        ziel = datei;
        return true;
    }
    void stoppe() override
    {
        ++stopps;
        if (!antwortet)
            return;
        QFile f(ziel);
        if (f.open(QIODevice::WriteOnly))
            f.write("m4a");
        f.close();
        emit gestoppt(ziel);
    }
};

// A stop the recorder confirms gives the file; one it never confirms ends after the time limit
// without a file, once; a refused microphone starts nothing, and a closed recording leaves no
// microphone running.
TEST(KurzAufnahme, DateiOderNichtsGenauEinmal)
{
    QTemporaryDir tmp;
    TestUhr uhr;
    StummerRekorder rekorder;
    QList<std::optional<QString>> fertig;
    {
        KurzAufnahme aufnahme(rekorder, uhr, aufnahmeart::sprachnachricht, 1000);
        QObject::connect(&aufnahme,
                         &KurzAufnahme::fertig,
                         &aufnahme,
                         [&](const std::optional<QString> &p) { fertig << p; });

        rekorder.berechtigung = false;
        EXPECT_EQ(aufnahme.starte(tmp.filePath(u"a.m4a"_s)),
                  KurzAufnahme::Start::keineBerechtigung);
        EXPECT_FALSE(aufnahme.laeuft());
        rekorder.berechtigung = true;

        ASSERT_EQ(aufnahme.starte(tmp.filePath(u"a.m4a"_s)), KurzAufnahme::Start::laeuft);
        aufnahme.stoppe();
        ASSERT_EQ(fertig.size(), 1);
        EXPECT_EQ(fertig[0], tmp.filePath(u"a.m4a"_s));

        rekorder.antwortet = false;
        ASSERT_EQ(aufnahme.starte(tmp.filePath(u"b.m4a"_s)), KurzAufnahme::Start::laeuft);
        aufnahme.stoppe();
        aufnahme.stoppe();
        EXPECT_EQ(fertig.size(), 1);
        uhr.vorspulen(1000);
        ASSERT_EQ(fertig.size(), 2);
        EXPECT_EQ(fertig[1], std::nullopt);
        EXPECT_EQ(rekorder.stopps, 2);

        ASSERT_EQ(aufnahme.starte(tmp.filePath(u"c.m4a"_s)), KurzAufnahme::Start::laeuft);
    }
    // closed while recording: the microphone is stopped, and nobody is told of a file
    EXPECT_EQ(rekorder.stopps, 3);
    EXPECT_EQ(fertig.size(), 2);
}

} // namespace kurzaufnahmetest
