#include "logik/austausch/ProjektDateiLeser.h"

#include "kern/Fehler.h"
#include "kern/Zeitpunkt.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"

using namespace Qt::StringLiterals;

namespace austausch {

namespace {

// the version the project file writer writes
constexpr qint64 projektDateiVersion = 2;

} // namespace

Ergebnis<ProjektModel> liesProjektDatei(const QByteArray &bytes)
{
    using E = Ergebnis<ProjektModel>;
    const QString keine = u"Die Datei ist keine Projektdatei."_s;
    if (bytes.size() > groessteProjektDatei)
        return E::fehlgeschlagen(u"Die Datei ist zu groß für eine Projektdatei."_s);
    // backups share the extension but are archives
    if (bytes.startsWith("PK\x03\x04"))
        return E::fehlgeschlagen(
            u"Die Datei ist eine Datensicherung, keine Projektdatei. Sicherungen werden unter "
            u"„Datenaustausch“ wiederhergestellt."_s);
    json::Json dok;
    try {
        dok = json::lies(bytes);
    } catch (const std::exception &) {
        return E::fehlgeschlagen(keine);
    }
    if (!dok.is_object() || json::textOder(dok, "typ") != u"einzelprojekt"_s)
        return E::fehlgeschlagen(keine);
    const auto version = dok.find("version");
    if (version == dok.end() || !version->is_number_integer())
        return E::fehlgeschlagen(keine);
    if (const qint64 v = version->get<qint64>(); v > projektDateiVersion)
        return E::fehlgeschlagen(u"Die Projektdatei stammt aus einer neueren Version (Format "_s
                                 + QString::number(v) + u") und kann hier nicht gelesen werden."_s);
    else if (v < 1)
        return E::fehlgeschlagen(keine);
    const auto projekt = dok.find("projekt");
    if (projekt == dok.end() || !projekt->is_object())
        return E::fehlgeschlagen(keine);
    E e;
    try {
        e.wert = json::lese<ProjektModel>(*projekt);
    } catch (const std::exception &f) {
        return E::fehlgeschlagen(u"Die Projektdatei ist beschädigt: "_s + fehlerText(f));
    }
    e.gelesen = 1;
    return e;
}

ProjektModel alsNeuesProjekt(ProjektModel p, const QString &id, const Zeitpunkt &jetzt)
{
    p.id = id;
    p.geaendertAm = jetzt;
    p.serverVersion = 0;
    p.letzteServerAktualisierung.reset();
    p.eigentuemerId.clear();
    p.freigegebeneUids.clear();
    p.vollzugriffUids.clear();
    p.lizenzSchluessel.clear();
    p.titelbildPfad.reset();
    p.titelbildStorageUrl.reset();
    return p;
}

} // namespace austausch
