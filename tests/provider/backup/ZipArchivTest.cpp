#include "plattform/archiv/ZipArchiv.h"

#include "kern/Fehler.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "provider/backup/BackupService.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

// One entry `backup.json` holding `daten`, stored or deflated, written by libzip itself.
QByteArray archivMit(const QString &pfad, const QByteArray &daten, bool komprimiert)
{
    QFile::remove(pfad);
    int code = 0;
    zip_t *archiv = zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE, &code);
    EXPECT_TRUE(archiv);
    if (!archiv)
        return {};
    zip_source_t *quelle = zip_source_buffer(archiv, daten.constData(), daten.size(), 0);
    const zip_int64_t index = zip_file_add(archiv, "backup.json", quelle, 0);
    EXPECT_GE(index, 0);
    zip_set_file_compression(archiv, index, komprimiert ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    EXPECT_EQ(zip_close(archiv), 0);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Writes `bytes` with the entry's uncompressed size (and for a stored entry its compressed size
// too) set to `groesse` in the local header and the central directory, as a foreign or damaged
// file may declare it.
void mitGroesse(const QString &pfad, QByteArray bytes, quint32 groesse, bool auchGepackt)
{
    const auto setze = [&](qsizetype stelle) {
        for (int i = 0; i < 4; ++i)
            bytes[stelle + i] = char((groesse >> (8 * i)) & 0xff);
    };
    ASSERT_TRUE(bytes.startsWith("PK\x03\x04"));
    setze(22);
    if (auchGepackt)
        setze(18);
    const qsizetype zentral = bytes.indexOf("PK\x01\x02");
    ASSERT_GT(zentral, 0);
    setze(zentral + 24);
    if (auchGepackt)
        setze(zentral + 20);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// Archives that declare other than they hold: each is refused as a damaged archive, before
// anything near the declared size is allocated; a sound one is read whole.
TEST(ZipArchiv, EintragMitFalscherGroesseWirdAbgelehnt)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"a.qvz"_s);
    const QByteArray json = R"({"version":2,"projekte":[]})";
    QByteArray gross(1 << 20, ' ');
    gross[0] = '[';
    gross[gross.size() - 1] = ']';

    const QByteArray gespeichert = archivMit(pfad, json, false);
    ASSERT_EQ(archiv::leseErsten(pfad), json);
    const QByteArray gepackt = archivMit(pfad, gross, true);
    ASSERT_LT(gepackt.size(), 64 * 1024);
    ASSERT_EQ(archiv::leseErsten(pfad), gross);

    const struct
    {
        const char *name;
        std::function<void()> machen;
        qint64 hoechstens;
        const char *meldung;
    } faelle[] = {
        // a 2 GB entry in a file of a few hundred bytes
        {"2 GB angegeben",
         [&] { mitGroesse(pfad, gespeichert, 0x80000000u, true); },
         archiv::groessterEintrag,
         "erlaubt sind höchstens"},
        {"gespeichert, mehr angegeben als die Datei hat",
         [&] { mitGroesse(pfad, gespeichert, 4000, true); },
         archiv::groessterEintrag,
         "widersprüchlich"},
        {"gespeichert, entpackt größer als gepackt",
         [&] { mitGroesse(pfad, gespeichert, 4000, false); },
         archiv::groessterEintrag,
         "widersprüchlich"},
        // 1 MiB from a few kilobytes: more than a caller's bound allows
        {"gepackt über der Grenze", [&] { archivMit(pfad, gross, true); }, 64 * 1024, "erlaubt"},
        {"gepackt, gibt mehr als angegeben",
         [&] { mitGroesse(pfad, gepackt, 1000, false); },
         archiv::groessterEintrag,
         "Eintrag"},
        {"gepackt, gibt weniger als angegeben",
         [&] { mitGroesse(pfad, gepackt, 3 << 20, false); },
         archiv::groessterEintrag,
         "Eintrag"},
        {"Prüfsumme falsch",
         [&] {
             QByteArray b = gespeichert;
             b[b.indexOf("projekte")] = 'P';
             QFile f(pfad);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(b);
         },
         archiv::groessterEintrag,
         "Prüfsumme"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        f.machen();
        try {
            const std::optional<QByteArray> gelesen = archiv::leseErsten(pfad, f.hoechstens);
            FAIL() << "gelesen: " << (gelesen ? gelesen->size() : -1);
        } catch (const archiv::ArchivFehler &e) {
            EXPECT_TRUE(e.meldung().contains(QString::fromUtf8(f.meldung)))
                << e.meldung().toStdString();
        }
    }
}

// Restoring or previewing such a file names the archive's fault, not the JSON reader's.
TEST(ZipArchiv, BackupNenntDenFehlerDesArchivs)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"einstellungen.db"_s));
    TestUhr uhr(QDateTime(QDate(2025, 3, 7), QTime(8, 15, 2)));
    BackupService dienst(einstellungen, uhr, tmp.path());
    const QString pfad = tmp.filePath(u"qv_backup_2025-03-07_081502.qvz"_s);
    mitGroesse(pfad, archivMit(pfad, R"({"version":2})", false), 0x80000000u, true);
    const BackupInhalt inhalt = dienst.ladeBackupInhalt(pfad);
    ASSERT_TRUE(inhalt.fehler);
    EXPECT_TRUE(inhalt.fehler->startsWith(
        u"Backup konnte nicht gelesen werden: Sicherung beschädigt: Der Eintrag gibt 2,0 GiB an, erlaubt sind höchstens 512,0 MiB"_s))
        << inhalt.fehler->toStdString();

    // an entry that is no JSON reports where its text breaks
    archivMit(pfad, R"({"version":2,)", false);
    const BackupInhalt kaputt = dienst.ladeBackupInhalt(pfad);
    ASSERT_TRUE(kaputt.fehler);
    EXPECT_EQ(*kaputt.fehler,
              u"Backup konnte nicht gelesen werden: $: Kein gültiges JSON (Zeichen 14)"_s);
}
