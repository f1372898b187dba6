#include "logik/austausch/ProjektDateiLeser.h"

#include "kern/Fehler.h"
#include "kern/Zeitpunkt.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/austausch/ProjektMappe.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace austausch {

namespace {

// the version the project file writer writes
constexpr qint64 projektDateiVersion = 2;

} // namespace

Ergebnis<GelesenesProjekt> liesProjektDatei(const QByteArray &bytes)
{
    using E = Ergebnis<GelesenesProjekt>;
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
    GelesenesProjekt gelesen;
    try {
        gelesen.projekt = json::lese<ProjektModel>(*projekt);
    } catch (const std::exception &f) {
        return E::fehlgeschlagen(u"Die Projektdatei ist beschädigt: "_s + fehlerText(f));
    }
    // The types are the writer's whole library; one he cannot have read himself must not keep
    // the project out, so it is skipped and named. Files of the first version carry none.
    Warnungen warnungen;
    int uebersprungen = 0;
    const auto leuchten = dok.find("leuchten");
    if (leuchten != dok.end() && !leuchten->is_array()) {
        warnungen.append({u"$.leuchten"_s, u"Keine Liste von Leuchtentypen"_s});
    } else if (leuchten != dok.end()) {
        gelesen.leuchten.reserve(qsizetype(leuchten->size()));
        for (std::size_t i = 0; i < leuchten->size(); ++i) {
            try {
                gelesen.leuchten.append(json::lese<LeuchteModel>((*leuchten)[i]));
            } catch (const std::exception &f) {
                ++uebersprungen;
                warnungen.append({u"$.leuchten["_s + QString::number(i) + u']',
                                  u"Leuchtentyp unlesbar: "_s + fehlerText(f)});
            }
        }
    }
    E e;
    e.wert = std::move(gelesen);
    e.gelesen = 1;
    e.uebersprungen = uebersprungen;
    e.warnungen = std::move(warnungen);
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

QList<LeuchteModel> fehlendeLeuchten(const GelesenesProjekt &datei,
                                     const std::function<bool(const QString &id)> &vorhanden,
                                     const QDateTime &jetzt)
{
    const QStringList ids = verwendeteLeuchtenIds(datei.projekt);
    const QSet<QString> verwendet(ids.cbegin(), ids.cend());
    QSet<QString> genommen;
    QList<LeuchteModel> neu;
    for (LeuchteModel l : datei.leuchten) {
        if (!verwendet.contains(l.id) || genommen.contains(l.id) || vorhanden(l.id))
            continue;
        genommen.insert(l.id);
        // a standard type of the writer's version is an ordinary import here: the seeding
        // and the sign-out clean-up treat standard rows as their own
        l.isStandard = false;
        l.gemeinschaftGeteilt = false;
        l.ldtStorageRef.reset();
        l.importiertAm = jetzt;
        neu.append(std::move(l));
    }
    return neu;
}

} // namespace austausch
