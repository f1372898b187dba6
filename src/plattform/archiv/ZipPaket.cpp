#include "plattform/archiv/ZipPaket.h"

#include "plattform/archiv/ZipArchiv.h"

#include <memory>
#include <sys/stat.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace archiv {

namespace {

struct PaketSchliessen
{
    void operator()(zip_t *a) const { zip_discard(a); }
};
struct PaketEintragSchliessen
{
    void operator()(zip_file_t *e) const { zip_fclose(e); }
};

QString paketFehlerText(zip_error_t *fehler)
{
    return QString::fromUtf8(zip_error_strerror(fehler));
}

bool istVerweisOderOrdner(zip_t *a, zip_uint64_t i, const QString &pfad)
{
    if (pfad.endsWith(u'/') || pfad.endsWith(u'\\'))
        return true;
    zip_uint8_t system = 0;
    zip_uint32_t attribute = 0;
    if (zip_file_get_external_attributes(a, i, 0, &system, &attribute) == 0
        && system == ZIP_OPSYS_UNIX) {
        const mode_t art = (attribute >> 16) & S_IFMT;
        return art != 0 && art != S_IFREG;
    }
    return false;
}

} // namespace

QList<PaketEintrag> entpackePaket(const QByteArray &zip,
                                  const std::function<bool(const QString &)> &nehmen,
                                  const PaketGrenzen &grenzen)
{
    zip_error_t fehler;
    zip_error_init(&fehler);
    zip_source_t *quelle = zip_source_buffer_create(zip.constData(), zip.size(), 0, &fehler);
    if (!quelle) {
        const QString text = paketFehlerText(&fehler);
        zip_error_fini(&fehler);
        throw ArchivFehler(text);
    }
    std::unique_ptr<zip_t, PaketSchliessen> a(zip_open_from_source(quelle, ZIP_RDONLY, &fehler));
    if (!a) {
        zip_source_free(quelle);
        const QString text = paketFehlerText(&fehler);
        zip_error_fini(&fehler);
        throw ArchivFehler(text);
    }
    zip_error_fini(&fehler);

    const zip_int64_t anzahl = zip_get_num_entries(a.get(), 0);
    if (anzahl > grenzen.eintraege)
        throw ArchivFehler(u"mehr als "_s + QString::number(grenzen.eintraege) + u" Einträge"_s);
    QList<PaketEintrag> ergebnis;
    qint64 gesamt = 0;
    const auto zuGross = [&] {
        return ArchivFehler(u"mehr als "_s + QString::number(grenzen.gesamtBytes / (1024 * 1024))
                            + u" MB entpackt"_s);
    };
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const char *roh = zip_get_name(a.get(), static_cast<zip_uint64_t>(i), 0);
        if (!roh)
            throw ArchivFehler(QString::fromUtf8(zip_strerror(a.get())));
        const QString pfad = QString::fromUtf8(roh);
        if (istVerweisOderOrdner(a.get(), static_cast<zip_uint64_t>(i), pfad))
            continue;
        QString name = pfad;
        name.replace(u'\\', u'/');
        name = name.section(u'/', -1);
        if (name.isEmpty() || name.startsWith(u'.') || !nehmen(name))
            continue;
        std::unique_ptr<zip_file_t, PaketEintragSchliessen> e(
            zip_fopen_index(a.get(), static_cast<zip_uint64_t>(i), 0));
        if (!e)
            throw ArchivFehler(QString::fromUtf8(zip_strerror(a.get())));
        // read what really comes out, never trusting the declared size
        QByteArray daten;
        char puffer[64 * 1024];
        for (;;) {
            const zip_int64_t n = zip_fread(e.get(), puffer, sizeof puffer);
            if (n < 0)
                throw ArchivFehler(QString::fromUtf8(zip_file_strerror(e.get())));
            if (n == 0)
                break;
            gesamt += n;
            if (gesamt > grenzen.gesamtBytes)
                throw zuGross();
            daten.append(puffer, static_cast<qsizetype>(n));
        }
        ergebnis.append({name, std::move(daten)});
    }
    return ergebnis;
}

} // namespace archiv
