#include "provider/AppKontext.h"

#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/Einstellungen.h"
#include "plattform/SystemUhr.h"
#include "plattform/cloud/CloudStart.h"
#include "provider/DebugFlags.h"

#ifdef QUORVANE_MIT_SCHLUESSELBUND
#include "plattform/SchluesselbundSpeicher.h"
#endif

#include <QDir>
#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

// Until the embedded cloud backend is wired in, the client is ready at once.
class BereiterCloudStarter final : public CloudStarter
{
public:
    QFuture<void> starte() override
    {
        QPromise<void> p;
        p.start();
        p.finish();
        return p.future();
    }
};

QString geheimnisDatei(const Pfade &pfade)
{
    return QDir(pfade.datenbankOrdner()).filePath(u"geheimnisse.json"_s);
}

} // namespace

AppKontextOptionen AppKontextOptionen::standard()
{
    AppKontextOptionen o;
    o.pfade = Pfade::standard();
    o.uhr = std::make_unique<SystemUhr>();
#ifdef QUORVANE_MIT_SCHLUESSELBUND
    o.geheimnisse =
        std::make_unique<SchluesselbundSpeicher>(u"Quorvane"_s, geheimnisDatei(o.pfade));
#else
    o.geheimnisse = std::make_unique<DateiGeheimnisspeicher>(geheimnisDatei(o.pfade));
#endif
    o.cloud = std::make_unique<BereiterCloudStarter>();
    return o;
}

AppKontextOptionen AppKontextOptionen::unter(const QString &wurzel, std::unique_ptr<Uhr> uhr)
{
    AppKontextOptionen o;
    o.pfade = Pfade::unter(wurzel);
    o.uhr = std::move(uhr);
    o.geheimnisse = std::make_unique<DateiGeheimnisspeicher>(geheimnisDatei(o.pfade));
    o.cloud = std::make_unique<BereiterCloudStarter>();
    return o;
}

AppKontext::AppKontext(AppKontextOptionen optionen, QObject *parent)
    : QObject(parent)
    , m_pfade(std::move(optionen.pfade))
    , m_uhr(std::move(optionen.uhr))
    , m_geheimnisse(std::move(optionen.geheimnisse))
    , m_cloud(std::move(optionen.cloud))
    , m_datenbanken(datenbankInitialisieren(m_pfade.datenbankOrdner()))
    , m_einstellungen(std::make_unique<Einstellungen>(
          QDir(m_pfade.datenbankOrdner()).filePath(u"einstellungen.db"_s)))
    , m_debugFlags(std::make_unique<DebugFlags>(*m_einstellungen))
{
    QDir().mkpath(m_pfade.dokumente);
    m_debugFlags->laden();
}

AppKontext::~AppKontext() = default;

void AppKontext::starteCloud(std::function<void()> weiter)
{
    starteCloudMitZeitlimit(*m_cloud, *m_uhr, this, std::move(weiter));
}
