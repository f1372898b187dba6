#include "logik/austausch/ProjektDateiLeser.h"

#include "kern/Fehler.h"
#include "kern/Zeitpunkt.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/austausch/ProjektMappe.h"
#include "logik/projektseiten/GebaeudeAnlage.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace austausch {

namespace {

// the version the project file writer writes
constexpr qint64 projektDateiVersion = 2;

QString meter(double m)
{
    return zahl::anzeige(m, 2) + u" m"_s;
}

// A height outside the range or none at all (0, as older writers stored an unknown height)
// takes `ersatz`; one beyond a bound stops at it.
double inBereich(double wert, double min, double max, double ersatz)
{
    if (!std::isfinite(wert) || wert <= 0)
        return ersatz;
    return std::clamp(wert, min, max);
}

} // namespace

Warnungen hoehenAngleichen(ProjektModel &projekt)
{
    using projektseiten::deckenhoeheMaxM;
    using projektseiten::deckenhoeheMinM;
    Warnungen w;
    const auto pruefe = [&w](double &wert, double neu, const QString &ort, const QString &was) {
        if (wert == neu)
            return;
        w.append({ort, was + u" "_s + meter(wert) + u" → "_s + meter(neu)});
        wert = neu;
    };
    for (qsizetype gi = 0; gi < projekt.grundstuecke.size(); ++gi) {
        GrundstueckModel &g = projekt.grundstuecke[gi];
        for (qsizetype bi = 0; bi < g.gebaeude.size(); ++bi) {
            GebaeudeModel &b = g.gebaeude[bi];
            for (qsizetype ei = 0; ei < b.etagen.size(); ++ei) {
                EtageModel &e = b.etagen[ei];
                const QString etagenOrt =
                    u"$.projekt.grundstuecke[%1].gebaeude[%2].etagen[%3]"_s.arg(gi).arg(bi).arg(ei);
                pruefe(e.deckenhoehe,
                       inBereich(e.deckenhoehe,
                                 deckenhoeheMinM,
                                 deckenhoeheMaxM,
                                 projektseiten::deckenhoeheStandardM),
                       etagenOrt,
                       (e.bezeichnung.isEmpty() ? u"Etage "_s + QString::number(ei + 1)
                                                : u"Etage „"_s + e.bezeichnung + u"“"_s)
                           + u": Deckenhöhe"_s);
                for (qsizetype ri = 0; ri < e.raeume.size(); ++ri) {
                    RaumModel &r = e.raeume[ri];
                    const QString raumOrt = etagenOrt + u".raeume[%1]"_s.arg(ri);
                    const QString raum = u"Raum „"_s + r.bezeichnung + u"“: "_s;
                    // a room without its own height stands as high as its floor
                    pruefe(
                        r.deckenhoehe,
                        inBereich(r.deckenhoehe, deckenhoeheMinM, deckenhoeheMaxM, e.deckenhoehe),
                        raumOrt,
                        raum + u"Deckenhöhe"_s);
                    for (qsizetype li = 0; li < r.leuchten.size(); ++li) {
                        // a luminaire without a height hangs at the ceiling
                        double &h = r.leuchten[li].montagehoeheM;
                        pruefe(h,
                               inBereich(h,
                                         projektseiten::kleinsteMontagehoeheM,
                                         r.deckenhoehe,
                                         r.deckenhoehe),
                               raumOrt + u".leuchten[%1]"_s.arg(li),
                               raum + u"Montagehöhe einer Leuchte"_s);
                    }
                }
            }
        }
    }
    return w;
}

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
    // what the sheets would refuse is brought inside their ranges here, and named
    warnungen.append(hoehenAngleichen(gelesen.projekt));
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
    p.geaendertAm = jetzt.inUtc();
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
