#include "provider/datanorm/DatanormSicherung.h"

#include "../firma/ProtokollDokumente.h"
#include "../leuchten/KatalogTestDateien.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/datanorm/DatanormKatalog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace datanormsicherungtest {

QString fehlerVon(QFuture<DatanormDateiEingabe> f)
{
    cloudtest::warteBis([&] { return f.isFinished(); });
    try {
        (void)f.result();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

struct Umgebung
{
    const logbuch::Mitschnitt log;
    QTemporaryDir ordner;
    ProtokollDokumente dokumente;
    KatalogTestDateien dateien;
    QString uid = u"U1"_s;
    DatanormSicherung sicherung {{dateien, dokumente, [this] { return uid; }}};
};

} // namespace datanormsicherungtest

// A refused upload fails nothing of the import: its articles are written, the failure is only
// logged, and the index still names what it named before.
TEST(DatanormSicherung, AbgelehnterUploadLaesstDenImportGelingen)
{
    datanormsicherungtest::Umgebung u;
    const QString index = DatanormSicherung::indexPfad(u.uid, u"z1"_s);
    u.dokumente.lege(index, {{u"dateinamen"_s, QStringList {u"alt.001"_s}}});
    DatanormKatalog katalog(u.ordner.filePath(u"g.db"_s), [] { return QStringList {u"z1"_s}; });
    katalog.setzeSicherung(&u.sicherung);
    const QString pfad = u.ordner.filePath(u"datanorm.001"_s);
    ASSERT_TRUE(QFile::copy(testDatei(u"datanorm/v4_with_texts.001"_s), pfad));
    const auto e = cloudtest::warte(katalog.importiereDateien({pfad}, u"z1"_s, nullptr));
    EXPECT_TRUE(e.erfolgreich);
    EXPECT_EQ(e.anzahl, 2);
    EXPECT_TRUE(e.gelesen.isEmpty());
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return u.log.enthaelt(u"[DATANORM-Backup] ✗ Fehler: [permission-denied]"_s); }));
    EXPECT_EQ(cloudtest::warte(u.sicherung.listeBackupDateien(u"z1"_s)),
              QStringList({u"alt.001"_s}));
}

// The index as the restore reads it: nothing when signed out or without a backup, a failure
// when the cloud cannot be asked (not "no backup"), and downloads only of plain file names.
TEST(DatanormSicherung, IndexUndDownload)
{
    datanormsicherungtest::Umgebung u;
    EXPECT_TRUE(cloudtest::warte(u.sicherung.listeBackupDateien(u"z1"_s)).isEmpty());
    u.dokumente.stoerung = [](const QString &) { return CloudFehler(u"unavailable"_s); };
    auto gestoert = u.sicherung.listeBackupDateien(u"z1"_s);
    cloudtest::warteBis([&] { return gestoert.isFinished(); });
    EXPECT_THROW((void)gestoert.result(), CloudFehler);
    u.dokumente.stoerung = {};

    u.dateien.dateien.insert(DatanormSicherung::dateiPfad(u.uid, u"z1"_s, u"datanorm.001"_s),
                             "V;050");
    const auto d = cloudtest::warte(u.sicherung.ladeBackupDatei(u"datanorm.001"_s, u"z1"_s));
    EXPECT_EQ(d.bytes, QByteArray("V;050"));
    EXPECT_EQ(d.dateiname, u"datanorm.001"_s);
    for (const QString &name :
         {u"../../U2/datanorm_imports/z1/datanorm.001"_s, u".."_s, u"a\\b.001"_s, QString()})
        EXPECT_TRUE(datanormsicherungtest::fehlerVon(u.sicherung.ladeBackupDatei(name, u"z1"_s))
                        .startsWith(u"Ungültiger Dateiname im Cloud-Backup"_s))
            << name.toStdString();
    u.uid.clear();
    EXPECT_EQ(
        datanormsicherungtest::fehlerVon(u.sicherung.ladeBackupDatei(u"datanorm.001"_s, u"z1"_s)),
        DatanormSicherung::nichtAngemeldet);
    EXPECT_TRUE(cloudtest::warte(u.sicherung.listeBackupDateien(u"z1"_s)).isEmpty());
}
