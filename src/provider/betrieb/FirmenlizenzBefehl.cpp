#include "provider/betrieb/FirmenlizenzBefehl.h"

#include "kern/json/Json.h"
#include "plattform/Einstellungen.h"
#include "plattform/Warten.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "plattform/cloud/postgres/PostgresCloud.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFuture>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace firmenlizenzbefehl {

namespace {

const QString befehl = u"firmenlizenz-anlegen"_s;
constexpr int standardPlaetze = 50;

template <typename T> T abwarten(QFuture<T> zukunft)
{
    // No limit of its own: the cloud's time-outs end every call.
    while (!warten::bis([&] { return zukunft.isFinished(); }, 60'000)) {}
    QCoreApplication::processEvents();
    if constexpr (std::is_void_v<T>)
        zukunft.waitForFinished();
    else
        return zukunft.result();
}

} // namespace

bool gefragt(const QStringList &argumente)
{
    for (const QString &a : argumente)
        if (a == u"--"_s + befehl || a.startsWith(u"--"_s + befehl + u'='))
            return true;
    return false;
}

int ausfuehren(const QStringList &argumente,
               AppKontextOptionen optionen,
               QTextStream &aus,
               QTextStream &fehler)
{
    QCommandLineParser parser;
    const QCommandLineOption email(
        befehl, u"Die Lizenz für das Konto dieser Adresse"_s, u"email"_s);
    const QCommandLineOption firma(u"firma"_s, u"Name der Firma"_s, u"name"_s);
    const QCommandLineOption branche(
        u"branche"_s, u"planer, handwerksbetrieb oder grosshandel"_s, u"branche"_s, u"planer"_s);
    const QCommandLineOption plaetze(
        u"plaetze"_s, u"Zahl der Mitgliedsplätze"_s, u"anzahl"_s, QString::number(standardPlaetze));
    parser.addOptions({email, firma, branche, plaetze});
    const auto verwendung = [&](const QString &grund) {
        fehler << grund
               << u"\nAufruf: quorvane --firmenlizenz-anlegen <E-Mail des Inhabers> "
                  "--firma <Name> [--branche planer|handwerksbetrieb|grosshandel] "
                  "[--plaetze <Anzahl>]\n"_s;
        fehler.flush();
        return 2;
    };
    if (!parser.parse(argumente))
        return verwendung(parser.errorText());
    if (!parser.isSet(firma) || parser.value(firma).trimmed().isEmpty())
        return verwendung(u"Der Firmenname fehlt."_s);
    bool zahl = false;
    const int anzahl = parser.value(plaetze).toInt(&zahl);
    if (!zahl)
        return verwendung(u"--plaetze braucht eine Zahl."_s);

    // A machine that works on a company server keeps its companies there.
    const Einstellungen einstellungen(
        QDir(optionen.pfade.datenbankOrdner()).filePath(u"einstellungen.db"_s));
    if (optionen.server || PostgresCloudOptionen::ausEinstellungen(einstellungen)) {
        fehler << u"Diese Installation arbeitet mit einem Firmenserver; dort legt der Betreiber "
                  "die Lizenz mit scripts/firmenlizenz-anlegen.sh an.\n"_s;
        fehler.flush();
        return 1;
    }

    CloudHeim heim(std::move(optionen.cloud), *optionen.uhr, nullptr);
    try {
        abwarten(heim.starte());
        const json::Json lizenz = abwarten(heim.firmenlizenzAnlegen(
            parser.value(email), parser.value(firma), parser.value(branche), anzahl));
        aus << u"Firmenlizenz "_s << json::textOder(lizenz, "lizenzSchluessel")
            << u" angelegt (Firma "_s << json::textOder(lizenz, "firmaId") << u")\n"_s;
        aus.flush();
    } catch (const CloudFehler &f) {
        heim.beenden();
        fehler << u"Keine Lizenz angelegt: "_s << f.meldung().value_or(f.code()) << u'\n';
        fehler.flush();
        return 1;
    }
    heim.beenden();
    return 0;
}

} // namespace firmenlizenzbefehl
