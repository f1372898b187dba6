#include "provider/dreid/GlbMeshLader.h"

#include "hilfen/TestHilfen.h"
#include "plattform/TestUhr.h"
#include "plattform/Warten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPromise>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QByteArray quadGlb()
{
    QFile f(testDatei(u"raster/quad.glb"_s));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Testdatei fehlt: raster/quad.glb");
    return f.readAll();
}

// A download that answers what the test says, counting the addresses asked for.
struct FalscheQuelle
{
    QHash<QString, QByteArray> antworten;
    QStringList gefragt;
    // set: the download never answers
    bool haengt = false;
    std::shared_ptr<QPromise<QByteArray>> offen;

    QFuture<QByteArray> operator()(const QString &adresse)
    {
        gefragt.append(adresse);
        if (haengt) {
            offen = std::make_shared<QPromise<QByteArray>>();
            offen->start();
            return offen->future();
        }
        if (!antworten.contains(adresse))
            return QtFuture::makeExceptionalFuture<QByteArray>(
                std::make_exception_ptr(std::runtime_error("404")));
        return QtFuture::makeReadyFuture(antworten.value(adresse));
    }
};

GlbMeshLader::Mesh warte(QFuture<GlbMeshLader::Mesh> f)
{
    // the reading runs on the thread pool, its answer arrives through the event loop
    EXPECT_TRUE(warten::bis([&] { return f.isFinished(); }, 5000));
    return f.isFinished() && f.resultCount() > 0 ? f.result() : GlbMeshLader::Mesh {};
}

} // namespace

// A model is downloaded once, kept in memory and on disk under the trimmed address; a second
// loader (the next start) reads it from the disk without asking the network; blanks only ask
// nothing.
TEST(GlbMeshLader, LaedtEinmalUndLiestDanachAusDemCache)
{
    QTemporaryDir ordner;
    TestUhr uhr;
    FalscheQuelle quelle;
    const QString adresse = u"https://speicher.example/modelle/stuhl.glb"_s;
    quelle.antworten.insert(adresse, quadGlb());
    GlbMeshLader::Dienste d {
        [&quelle](const QString &a) { return quelle(a); }, ordner.path(), &uhr};
    {
        GlbMeshLader lader(d);
        const auto erste = lader.lade(u"  "_s + adresse + u" "_s);
        const auto gleichzeitig = lader.lade(adresse);
        const GlbMeshLader::Mesh m = warte(erste);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->dreiecke.size(), 2);
        EXPECT_EQ(warte(gleichzeitig), m) << "loads at once share one run";
        EXPECT_EQ(warte(lader.lade(adresse)), m) << "from memory";
        EXPECT_EQ(quelle.gefragt, QStringList {adresse});
        EXPECT_TRUE(QFile::exists(QDir(ordner.path()).filePath(GlbMeshLader::cacheDatei(adresse))));
        EXPECT_FALSE(warte(lader.lade(u"   "_s)));
        EXPECT_EQ(quelle.gefragt.size(), 1);
    }
    GlbMeshLader neu(d);
    ASSERT_TRUE(warte(neu.lade(adresse)));
    EXPECT_EQ(quelle.gefragt.size(), 1) << "the disk cache answered";
    EXPECT_NE(GlbMeshLader::cacheDatei(adresse), GlbMeshLader::cacheDatei(adresse + u"?v=2"_s));
}

// Bytes that are no model (a portal page) and empty cache files are never kept: the next load
// asks the network again. A failed or hanging download gives no mesh, and without a cache
// folder nothing is loaded.
TEST(GlbMeshLader, UnbrauchbaresWirdNichtGespeichert)
{
    QTemporaryDir ordner;
    TestUhr uhr;
    FalscheQuelle quelle;
    const QString seite = u"https://speicher.example/portal.glb"_s;
    quelle.antworten.insert(seite, "<html>Anmeldung erforderlich</html>");
    GlbMeshLader lader({[&quelle](const QString &a) { return quelle(a); }, ordner.path(), &uhr});
    EXPECT_FALSE(warte(lader.lade(seite)));
    EXPECT_FALSE(QFile::exists(QDir(ordner.path()).filePath(GlbMeshLader::cacheDatei(seite))));
    EXPECT_FALSE(warte(lader.lade(seite)));
    EXPECT_EQ(quelle.gefragt.size(), 2);

    // a zero-byte cache file counts as missing and is written anew
    const QString leer = u"https://speicher.example/leer.glb"_s;
    QFile datei(QDir(ordner.path()).filePath(GlbMeshLader::cacheDatei(leer)));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    quelle.antworten.insert(leer, quadGlb());
    EXPECT_TRUE(warte(lader.lade(leer)));
    EXPECT_GT(QFileInfo(datei.fileName()).size(), 0);

    EXPECT_FALSE(warte(lader.lade(u"https://speicher.example/fehlt.glb"_s)));

    quelle.haengt = true;
    auto haengend = lader.lade(u"https://speicher.example/langsam.glb"_s);
    ASSERT_TRUE(warten::bis([&] { return bool(quelle.offen); }, 5000)) << "the download was asked";
    EXPECT_FALSE(haengend.isFinished());
    uhr.vorspulen(30000);
    EXPECT_FALSE(warte(haengend)) << "the time-out ends the load";

    GlbMeshLader ohneOrdner({[&quelle](const QString &a) { return quelle(a); }, {}, &uhr});
    const qsizetype vorher = quelle.gefragt.size();
    EXPECT_FALSE(warte(ohneOrdner.lade(leer)));
    EXPECT_EQ(quelle.gefragt.size(), vorher);
}
