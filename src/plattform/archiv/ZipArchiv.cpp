#include "plattform/archiv/ZipArchiv.h"

#include "kern/Fehler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace archiv {

namespace {

const QString zwischenEndung = u".schreibt"_s;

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
    const QString zwischen = pfad + zwischenEndung;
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
    // A backup holds customers' addresses and the firm's bank and tax data: only its owner
    // reads it, whatever the process's file mask.
    QFile::setPermissions(zwischen, QFile::ReadOwner | QFile::WriteOwner);
    if (std::rename(QFile::encodeName(zwischen).constData(), QFile::encodeName(pfad).constData())
        != 0) {
        QFile::remove(zwischen);
        throw Fehler(u"Archiv kann nicht abgelegt werden: "_s + pfad);
    }
}

namespace {

// libzip's own texts are English; the faults a damaged or foreign backup shows get German ones.
struct FehlerText
{
    int code;
    QStringView text;
};
constexpr std::array<FehlerText, 9> fehlerTexte {{
    {ZIP_ER_CRC, u"Prüfsumme des Eintrags falsch"},
    {ZIP_ER_INCONS, u"Inhaltsverzeichnis widersprüchlich"},
    {ZIP_ER_COMPNOTSUPP, u"Kompressionsverfahren nicht unterstützt"},
    {ZIP_ER_ENCRNOTSUPP, u"Eintrag verschlüsselt"},
    {ZIP_ER_NOPASSWD, u"Eintrag verschlüsselt"},
    {ZIP_ER_WRONGPASSWD, u"Eintrag verschlüsselt"},
    {ZIP_ER_ZLIB, u"komprimierte Daten fehlerhaft"},
    {ZIP_ER_EOF, u"Datei vorzeitig zu Ende"},
    {ZIP_ER_MEMORY, u"nicht genug Speicher"},
}};

QString archivFehlerText(int code)
{
    const auto *f = std::ranges::find(fehlerTexte, code, &FehlerText::code);
    return f != fehlerTexte.end() ? f->text.toString() : zipFehlerText(code);
}

[[noreturn]] void archivKaputt(zip_t *archiv)
{
    throw ArchivFehler(archivFehlerText(zip_error_code_zip(zip_get_error(archiv))));
}

struct EintragSchliessen
{
    void operator()(zip_file_t *eintrag) const { zip_fclose(eintrag); }
};

} // namespace

std::optional<QByteArray> leseErsten(const QString &pfad, qint64 hoechstens)
{
    const QFileInfo datei(pfad);
    if (!datei.isFile())
        throw Fehler(u"Datei nicht gefunden: "_s + pfad);
    int code = 0;
    Archiv archiv(zip_open(QFile::encodeName(pfad).constData(), ZIP_RDONLY, &code));
    if (!archiv) {
        if (code == ZIP_ER_NOZIP)
            return std::nullopt;
        if (code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_NOENT)
            throw Fehler(u"Datei kann nicht gelesen werden: "_s + zipFehlerText(code));
        throw ArchivFehler(archivFehlerText(code));
    }
    if (zip_get_num_entries(archiv.get(), 0) < 1)
        throw ArchivFehler(u"Das Archiv ist leer"_s);
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archiv.get(), 0, 0, &info) != 0)
        archivKaputt(archiv.get());
    if (!(info.valid & ZIP_STAT_SIZE) || !(info.valid & ZIP_STAT_COMP_SIZE))
        throw ArchivFehler(u"Größe des Eintrags unbekannt"_s);
    const auto groesse = [](zip_uint64_t bytes) {
        return QLocale(QLocale::German)
            .formattedDataSize(
                qint64(std::min<zip_uint64_t>(bytes, std::numeric_limits<qint64>::max())), 1);
    };
    if (info.size > zip_uint64_t(std::max<qint64>(hoechstens, 0)))
        throw ArchivFehler(u"Der Eintrag gibt %1 an, erlaubt sind höchstens %2"_s.arg(
            groesse(info.size), groesse(zip_uint64_t(hoechstens))));
    // Stored bytes come out as they lie in the file; the file holds them all or it is cut short.
    if (info.comp_size > zip_uint64_t(datei.size())
        || ((info.valid & ZIP_STAT_COMP_METHOD) && info.comp_method == ZIP_CM_STORE
            && info.comp_size != info.size))
        throw ArchivFehler(u"Größenangaben des Eintrags widersprüchlich"_s);

    std::unique_ptr<zip_file_t, EintragSchliessen> eintrag(zip_fopen_index(archiv.get(), 0, 0));
    if (!eintrag)
        archivKaputt(archiv.get());
    // The room grows with what is read: a compressed entry that declares more than it holds
    // costs no more than it gives.
    QByteArray daten;
    daten.reserve(qsizetype(std::min<zip_uint64_t>(info.size, info.comp_size)));
    constexpr qsizetype stueck = 1 << 20;
    // one byte beyond the declared size tells an entry that gives more than it says
    const zip_uint64_t grenze = info.size + 1;
    zip_uint64_t gelesen = 0;
    while (gelesen < grenze) {
        const qsizetype alt = daten.size();
        const qsizetype mehr = qsizetype(std::min<zip_uint64_t>(stueck, grenze - gelesen));
        daten.resize(alt + mehr);
        const zip_int64_t n = zip_fread(eintrag.get(), daten.data() + alt, zip_uint64_t(mehr));
        if (n < 0)
            throw ArchivFehler(
                archivFehlerText(zip_error_code_zip(zip_file_get_error(eintrag.get()))));
        daten.resize(alt + qsizetype(n));
        gelesen += zip_uint64_t(n);
        if (n == 0)
            break;
    }
    if (gelesen != info.size)
        throw ArchivFehler(u"Der Eintrag gibt %1 Bytes an, enthält aber %2"_s.arg(info.size).arg(
            gelesen > info.size ? u"mehr"_s : QString::number(gelesen)));
    // Closing checks the entry's CRC once it was read to the end.
    if (const int fehler = zip_fclose(eintrag.release()); fehler != 0)
        throw ArchivFehler(archivFehlerText(fehler));
    return daten;
}

void entferneReste(const QString &ordner, const QString &praefix, std::chrono::seconds alter)
{
    // A write goes to "<name>.schreibt", which libzip fills through a temporary file beside it
    // ("<name>.schreibt.XXXXXX"); either is left when the process dies before the rename.
    const QDateTime vorher = QDateTime::currentDateTimeUtc().addSecs(-alter.count());
    const QFileInfoList dateien = QDir(ordner).entryInfoList(
        {praefix + u"*"_s + zwischenEndung, praefix + u"*"_s + zwischenEndung + u".*"_s},
        QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : dateien)
        if (f.lastModified().toUTC() < vorher)
            QFile::remove(f.absoluteFilePath());
}

} // namespace archiv
