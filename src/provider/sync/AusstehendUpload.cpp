#include "provider/sync/AusstehendUpload.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/sync/AusstehendeZeilen.h"

#include <QFutureWatcher>
#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

// Answers of the cloud that the same write will get every time.
bool bleibtVerweigert(const CloudFehler &fehler)
{
    return fehler.code() == u"permission-denied"_s || fehler.code() == u"invalid-argument"_s;
}

// A path segment that could name another document than the row's own.
bool unsichererPfadTeil(const QString &teil)
{
    return teil.isEmpty() || teil.contains(u'/') || teil == u"."_s || teil == u".."_s;
}

} // namespace

struct AusstehendUpload::Durchgang
{
    QPromise<void> versprechen;
    std::size_t art = 0;
    QList<AusstehendeZeile> zeilen;
    qsizetype zeile = 0;
    int hochgeladen = 0;
};

AusstehendUpload::AusstehendUpload(Uhr &uhr, Schreiber schreiber, QObject *parent)
    : QObject(parent)
    , m_uhr(uhr)
    , m_schreiber(std::move(schreiber))
{}

AusstehendUpload::~AusstehendUpload() = default;

void AusstehendUpload::registriere(std::unique_ptr<AusstehendeZeilen> art)
{
    m_arten.push_back(std::move(art));
}

void AusstehendUpload::starten()
{
    if (m_periodisch)
        return;
    m_periodisch = m_uhr.periodisch(abstandMs, [this] { (void)syncPending(); });
    m_erster = m_uhr.einmal(ersterDurchgangMs, [this] { (void)syncPending(); });
}

QFuture<void> AusstehendUpload::syncJetzt()
{
    if (!gestartet())
        return QtFuture::makeReadyFuture();
    return syncPending();
}

QFuture<void> AusstehendUpload::syncPending()
{
    if (m_laeuft)
        return QtFuture::makeReadyFuture();
    m_laeuft = true;
    auto d = std::make_shared<Durchgang>();
    d->versprechen.start();
    QFuture<void> zukunft = d->versprechen.future();
    naechsteArt(d);
    return zukunft;
}

void AusstehendUpload::naechsteArt(const std::shared_ptr<Durchgang> &d)
{
    if (d->art > 0 && d->hochgeladen > 0)
        m_arten[d->art - 1]->neuLaden();
    if (d->art >= m_arten.size()) {
        m_laeuft = false;
        d->versprechen.finish();
        return;
    }
    AusstehendeZeilen &art = *m_arten[d->art];
    ++d->art;
    d->zeile = 0;
    d->hochgeladen = 0;
    try {
        d->zeilen = art.offene(zeilenProDurchgang, m_gesperrt.value(art.name()));
    } catch (const std::exception &e) {
        logbuch::zeile(u"SyncService allgemeiner Fehler: "_s + fehlerText(e));
        m_laeuft = false;
        d->versprechen.finish();
        return;
    }
    naechsteZeile(d);
}

void AusstehendUpload::naechsteZeile(const std::shared_ptr<Durchgang> &d)
{
    if (d->zeile >= d->zeilen.size()) {
        naechsteArt(d);
        return;
    }
    AusstehendeZeilen &art = *m_arten[d->art - 1];
    const AusstehendeZeile z = d->zeilen[d->zeile++];
    std::optional<QString> bleibend;
    if (z.lizenzSchluessel.trimmed().isEmpty())
        bleibend = u"Kein Firmenschlüssel"_s;
    else if (unsichererPfadTeil(z.lizenzSchluessel))
        bleibend = u"Ungültiger Firmenschlüssel"_s;
    else if (unsichererPfadTeil(z.id))
        bleibend = u"Ungültige Kennung"_s;
    else if (!z.daten)
        bleibend = z.lesefehler.isEmpty() ? u"Zeile unlesbar"_s : z.lesefehler;
    if (bleibend) {
        melde(art.name(), z.id, *bleibend);
        naechsteZeile(d);
        return;
    }
    const QString pfad = sammlungen::firmenLizenzen + u'/' + z.lizenzSchluessel + u'/'
        + art.sammlung() + u'/' + z.id;
    QFuture<void> schreiben;
    try {
        schreiben = m_schreiber(pfad, *z.daten);
    } catch (...) {
        QPromise<void> p;
        p.start();
        p.setException(std::current_exception());
        p.finish();
        schreiben = p.future();
    }
    fortsetzung::wennFertig(schreiben, this, [this, d, z](QFuture<void> beendet) {
        AusstehendeZeilen &art = *m_arten[d->art - 1];
        try {
            beendet.waitForFinished();
            art.alsHochgeladen(z.id);
            ++d->hochgeladen;
        } catch (const CloudFehler &e) {
            if (bleibtVerweigert(e))
                melde(art.name(), z.id, e.text());
            else
                logbuch::zeile(art.name() + u"-Sync-Fehler "_s + z.id + u": "_s + e.text());
        } catch (const std::exception &e) {
            logbuch::zeile(art.name() + u"-Sync-Fehler "_s + z.id + u": "_s + fehlerText(e));
        }
        naechsteZeile(d);
    });
}

void AusstehendUpload::melde(const QString &art, const QString &id, const QString &grund)
{
    logbuch::zeile(art + u"-Sync-Fehler "_s + id + u": "_s + grund
                   + u" (wird nicht erneut versucht)"_s);
    m_gesperrt[art].insert(id);
    const NichtHochladbar zeile {art, id, grund};
    m_gemeldet.append(zeile);
    emit nichtHochladbarGemeldet(zeile);
}
