#include "plattform/archiv/ZipArchiv.h"

#include "kern/Fehler.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <limits>
#include <memory>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace archiv {

namespace {

QString zipFehlerText(int code)
{
    zip_error_t fehler;
    zip_error_init_with_code(&fehler, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&fehler));
    zip_error_fini(&fehler);
    return text;
}

struct ArchivSchliessen
{
    void operator()(zip_t *archiv) const { zip_discard(archiv); }
};
using Archiv = std::unique_ptr<zip_t, ArchivSchliessen>;

} // namespace

void schreibeEinzeln(const QString &pfad,
                     const QString &name,
                     const QByteArray &daten,
                     const QDateTime &zeit)
{
    const QString zwischen = pfad + u".schreibt"_s;
    QFile::remove(zwischen);
    int code = 0;
    Archiv archiv(
        zip_open(QFile::encodeName(zwischen).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archiv)
        throw Fehler(u"Archiv kann nicht angelegt werden: "_s + zipFehlerText(code));
    const auto scheitern = [&](const QString &schritt) {
        const QString text = QString::fromUtf8(zip_strerror(archiv.get()));
        archiv.reset();
        QFile::remove(zwischen);
        throw Fehler(schritt + u": "_s + text);
    };
    // The buffer is read when the archive is closed; `daten` outlives that.
    zip_source_t *quelle = zip_source_buffer(archiv.get(), daten.constData(), daten.size(), 0);
    if (!quelle)
        scheitern(u"Archiveintrag"_s);
    const zip_int64_t index =
        zip_file_add(archiv.get(), name.toUtf8().constData(), quelle, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(quelle);
        scheitern(u"Archiveintrag"_s);
    }
    if (zip_set_file_compression(archiv.get(), index, ZIP_CM_STORE, 0) != 0)
        scheitern(u"Archiveintrag"_s);
    if (zip_file_set_mtime(archiv.get(), index, static_cast<time_t>(zeit.toSecsSinceEpoch()), 0)
        != 0)
        scheitern(u"Archiveintrag"_s);
    if (zip_close(archiv.get()) != 0)
        scheitern(u"Archiv nicht geschrieben"_s);
    archiv.release();
    if (std::rename(QFile::encodeName(zwischen).constData(), QFile::encodeName(pfad).constData())
        != 0) {
        QFile::remove(zwischen);
        throw Fehler(u"Archiv kann nicht abgelegt werden: "_s + pfad);
    }
}

std::optional<QByteArray> leseErsten(const QString &pfad)
{
    if (!QFileInfo(pfad).isFile())
        throw Fehler(u"Datei nicht gefunden: "_s + pfad);
    int code = 0;
    Archiv archiv(zip_open(QFile::encodeName(pfad).constData(), ZIP_RDONLY, &code));
    if (!archiv) {
        if (code == ZIP_ER_NOZIP)
            return std::nullopt;
        throw Fehler(zipFehlerText(code));
    }
    if (zip_get_num_entries(archiv.get(), 0) < 1)
        throw Fehler(u"Das Archiv ist leer"_s);
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archiv.get(), 0, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE))
        throw Fehler(QString::fromUtf8(zip_strerror(archiv.get())));
    if (info.size > static_cast<zip_uint64_t>(std::numeric_limits<int>::max()))
        throw Fehler(u"Der Archiveintrag ist zu groß"_s);
    zip_file_t *eintrag = zip_fopen_index(archiv.get(), 0, 0);
    if (!eintrag)
        throw Fehler(QString::fromUtf8(zip_strerror(archiv.get())));
    QByteArray daten(static_cast<qsizetype>(info.size), Qt::Uninitialized);
    const zip_int64_t gelesen = zip_fread(eintrag, daten.data(), info.size);
    // Closing checks the entry's CRC once it was read to the end.
    const int geschlossen = zip_fclose(eintrag);
    if (gelesen < 0 || static_cast<zip_uint64_t>(gelesen) != info.size || geschlossen != 0)
        throw Fehler(u"Der Archiveintrag ist beschädigt"_s);
    return daten;
}

} // namespace archiv
