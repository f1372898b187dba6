#include "provider/AppKontext.h"

#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/Einstellungen.h"
#include "plattform/SystemUhr.h"
#include "provider/DebugFlags.h"

#ifdef QUORVANE_MIT_SCHLUESSELBUND
#include "plattform/SchluesselbundSpeicher.h"
#endif

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Few hash rounds for contexts built on a test folder.
constexpr int testPasswortIterationen = 1000;

QString cloudHeimOrdner(const Pfade &pfade)
{
    return QDir(pfade.anwendungsdaten).filePath(u"cloud_heim"_s);
}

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
    o.cloud.ordner = cloudHeimOrdner(o.pfade);
    return o;
}

AppKontextOptionen
AppKontextOptionen::unter(const QString &wurzel, std::unique_ptr<Uhr> uhr, const QString &cloudHeim)
{
    AppKontextOptionen o;
    o.pfade = Pfade::unter(wurzel);
    o.uhr = std::move(uhr);
    o.geheimnisse = std::make_unique<DateiGeheimnisspeicher>(geheimnisDatei(o.pfade));
    o.cloud.ordner = cloudHeim.isEmpty() ? cloudHeimOrdner(o.pfade) : cloudHeim;
    o.cloud.passwortIterationen = testPasswortIterationen;
    return o;
}

AppKontext::AppKontext(AppKontextOptionen optionen, QObject *parent)
    : QObject(parent)
    , m_pfade(std::move(optionen.pfade))
    , m_uhr(std::move(optionen.uhr))
    , m_geheimnisse(std::move(optionen.geheimnisse))
    , m_datenbanken(datenbankInitialisieren(m_pfade.datenbankOrdner()))
    , m_einstellungen(std::make_unique<Einstellungen>(
          QDir(m_pfade.datenbankOrdner()).filePath(u"einstellungen.db"_s)))
    , m_debugFlags(std::make_unique<DebugFlags>(*m_einstellungen))
    , m_cloud(std::make_unique<CloudHeim>(std::move(optionen.cloud), *m_uhr, m_geheimnisse.get()))
{
    QDir().mkpath(m_pfade.dokumente);
    m_debugFlags->laden();
}

AppKontext::~AppKontext()
{
    // Cloud work still in flight finishes while the stores that wait for it still exist.
    m_cloud->beenden();
}

void AppKontext::starteCloud(std::function<void()> weiter)
{
    starteCloudMitZeitlimit(*m_cloud, *m_uhr, this, std::move(weiter));
}
