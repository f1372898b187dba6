#include "provider/projekte/EtagenTexte.h"

#include "kern/Auslagerungsdatei.h"
#include "kern/json/Schema.h"
#include "models/projekt/Gitter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPointF>
#include <QString>

#include <bit>
#include <cstdint>
#include <exception>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace projekte::etagentexte {

namespace {

// Where a building's emptied list of floors stands in the text of the project without floors;
// the floors' texts go between its brackets.
constexpr std::string_view etagenMarke = R"("etagen":[])";

// Below this a project is written whole: keeping its floors would save little.
constexpr qsizetype mindestGroesse = 1'000'000;
// Projects whose floors are kept, the last written first: the one open, and a few beside it.
constexpr qsizetype gemerkteProjekte = 3;

bool gleich(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool gleich(int a, int b)
{
    return a == b;
}
bool gleich(const QString &a, const QString &b)
{
    return a.isSharedWith(b) || a == b;
}
bool gleich(const QByteArray &a, const QByteArray &b)
{
    return a.isSharedWith(b) || a == b;
}
bool gleich(const QPointF &a, const QPointF &b)
{
    return gleich(a.x(), b.x()) && gleich(a.y(), b.y());
}
// A list held by a floor kept here is never changed in place: a change detaches it first, so the
// same storage is the same content.
template <typename T> bool gleich(const QList<T> &a, const QList<T> &b)
{
    return a.isSharedWith(b) || (a.isEmpty() && b.isEmpty());
}
bool gleich(const QMap<QString, QString> &a, const QMap<QString, QString> &b)
{
    return a.isSharedWith(b) || a == b;
}
// Its value is shared and never changed.
bool gleich(const json::Rest &a, const json::Rest &b)
{
    return (a.leer() && b.leer()) || &a.wert() == &b.wert();
}
// Small values: their written forms tell 2 from 2.0, which their `==` does not.
bool gleich(const json::Json &a, const json::Json &b)
{
    return json::schreibe(a) == json::schreibe(b);
}
bool gleich(const HintergrundBildModel &a, const HintergrundBildModel &b)
{
    // Naming every member: one added later does not compile here until it is compared.
    const auto
        &[bytesA, breiteA, hoeheA, p1A, p2A, distanzA, drehungA, zentrumA, opazitaetA, restA] = a;
    const auto
        &[bytesB, breiteB, hoeheB, p1B, p2B, distanzB, drehungB, zentrumB, opazitaetB, restB] = b;
    return gleich(bytesA, bytesB) && gleich(breiteA, breiteB) && gleich(hoeheA, hoeheB)
        && gleich(p1A, p1B) && gleich(p2A, p2B) && gleich(distanzA, distanzB)
        && gleich(drehungA, drehungB) && gleich(zentrumA, zentrumB)
        && gleich(opazitaetA, opazitaetB) && gleich(restA, restB);
}
template <typename T> bool gleich(const std::optional<T> &a, const std::optional<T> &b)
{
    if (!a || !b)
        return !a && !b;
    return gleich(*a, *b);
}

// Every member of a floor by name: a member added later does not compile here until it is
// compared.
auto felder(const EtageModel &e)
{
    const auto &[id,
                 parentId,
                 bezeichnung,
                 deckenhoehe,
                 etageNummer,
                 beschreibung,
                 raeume,
                 rettungswege,
                 pixelProMeter,
                 nordwinkelGrad,
                 unterverteilungen,
                 heizkreisverteiler,
                 kabelstraenge,
                 bemassungen,
                 aussenHuelle,
                 waende,
                 hintergrundBild,
                 treppen,
                 aufzuege,
                 gelaender,
                 stuetzen,
                 schornsteine,
                 schaechte,
                 moebel,
                 sanitaer,
                 lueftungsAnlagen,
                 brandwaende,
                 brandschutzSymbole,
                 textAnnotationen,
                 pfeilLinien,
                 standortM,
                 wandKantenMaterial,
                 aussenwandBauteilId,
                 dachBauteilId,
                 bodenBauteilId,
                 fensterGlastyp,
                 extras] = e;
    return std::tie(id,
                    parentId,
                    bezeichnung,
                    deckenhoehe,
                    etageNummer,
                    beschreibung,
                    raeume,
                    rettungswege,
                    pixelProMeter,
                    nordwinkelGrad,
                    unterverteilungen,
                    heizkreisverteiler,
                    kabelstraenge,
                    bemassungen,
                    aussenHuelle,
                    waende,
                    hintergrundBild,
                    treppen,
                    aufzuege,
                    gelaender,
                    stuetzen,
                    schornsteine,
                    schaechte,
                    moebel,
                    sanitaer,
                    lueftungsAnlagen,
                    brandwaende,
                    brandschutzSymbole,
                    textAnnotationen,
                    pfeilLinien,
                    standortM,
                    wandKantenMaterial,
                    aussenwandBauteilId,
                    dachBauteilId,
                    bodenBauteilId,
                    fensterGlastyp,
                    extras);
}

// Where a floor's text lies, and that of the floor it reads back as (the same place for a floor
// in its read form). Empty places: the texts could not be put aside, so they are not kept.
struct Stueck
{
    EtageModel etage;
    std::shared_ptr<const Auslagerungsdatei::Stelle> text;
    std::shared_ptr<const Auslagerungsdatei::Stelle> gelesen;
};

// One floor while a project's text is put together: its kept place, or its texts written anew.
struct Teil
{
    Stueck stueck;
    bool neu = false;
    QByteArray text;
    QByteArray gelesen;
    // where its text stands in the result
    qsizetype anfang = 0;
    qsizetype laenge = 0;
};

Teil neuesTeil(const EtageModel &etage)
{
    const json::Json baum = json::schreibe(etage);
    Teil t {{etage, {}, {}}, true, json::schreibe(baum), {}};
    try {
        const projekt::Gitter::ImSpeicher vergleichNur;
        const EtageModel gelesen = json::leseText<EtageModel>(t.text);
        // The models' equality lets points differ in their last digits; the written form does
        // not.
        t.gelesen = gelesen == etage && json::schreibe(gelesen) == baum
            ? t.text
            : json::schreibe(json::schreibe(gelesen));
    } catch (const std::exception &) {
        // A text this build cannot read back is compared as it is.
        t.gelesen = t.text;
    }
    return t;
}

struct Gemerkt
{
    QString projektId;
    QList<Stueck> stuecke;
    // the text around the floors the hash was taken of, and the hash
    QByteArray hashRahmen;
    QByteArray hash;
};

struct Gedaechtnis
{
    QMutex sperre;
    // the last written first
    QList<Gemerkt> projekte;
    std::shared_ptr<Auslagerungsdatei> datei;
};

Gedaechtnis &gedaechtnis()
{
    // never destroyed: a worker may still write a project while the program ends
    static auto *const g = new Gedaechtnis;
    return *g;
}

std::pair<Gemerkt, std::shared_ptr<Auslagerungsdatei>> gemerktFuer(const QString &projektId)
{
    Gedaechtnis &g = gedaechtnis();
    const QMutexLocker halt(&g.sperre);
    if (!g.datei)
        g.datei = std::make_shared<Auslagerungsdatei>(QDir::tempPath());
    for (const Gemerkt &p : std::as_const(g.projekte))
        if (p.projektId == projektId)
            return {p, g.datei};
    return {{}, g.datei};
}

void merken(Gemerkt neu, const std::shared_ptr<Auslagerungsdatei> &datei)
{
    Gedaechtnis &g = gedaechtnis();
    const QMutexLocker halt(&g.sperre);
    // placed in a file given up meanwhile
    if (datei != g.datei)
        return;
    for (qsizetype i = 0; i < g.projekte.size(); ++i)
        if (g.projekte[i].projektId == neu.projektId) {
            g.projekte.removeAt(i);
            break;
        }
    g.projekte.prepend(std::move(neu));
    while (g.projekte.size() > gemerkteProjekte)
        g.projekte.removeLast();
}

// The places of the buildings' emptied floor lists, one per building or none at all.
std::vector<qsizetype> etagenStellen(const QByteArray &text, qsizetype gebaeude)
{
    std::vector<qsizetype> stellen;
    const QByteArrayView marke(etagenMarke.data(), qsizetype(etagenMarke.size()));
    for (qsizetype i = text.indexOf(marke); i >= 0; i = text.indexOf(marke, i + marke.size()))
        // between the brackets
        stellen.push_back(i + marke.size() - 1);
    // Another value holding these bytes (a kept key of a later build) leaves no way to tell the
    // buildings' lists apart.
    if (qsizetype(stellen.size()) != gebaeude)
        stellen.clear();
    return stellen;
}

// `rahmen` with each building's floors between the brackets at `stellen`: `anhaengen` takes the
// pieces around them, `etage` adds the floor of the given number, counted over all buildings.
template <typename Anhaengen, typename Etage>
void zusammensetzen(const QByteArray &rahmen,
                    const std::vector<qsizetype> &stellen,
                    const std::vector<qsizetype> &etagenJeGebaeude,
                    Anhaengen &&anhaengen,
                    Etage &&etage)
{
    qsizetype von = 0;
    qsizetype n = 0;
    for (size_t b = 0; b < stellen.size(); ++b) {
        anhaengen(QByteArrayView(rahmen.constData() + von, stellen[b] - von));
        for (qsizetype k = 0; k < etagenJeGebaeude[b]; ++k) {
            if (k > 0)
                anhaengen(QByteArrayView(","));
            etage(n++);
        }
        von = stellen[b];
    }
    anhaengen(QByteArrayView(rahmen.constData() + von, rahmen.size() - von));
}

} // namespace

bool gleicheDaten(const EtageModel &a, const EtageModel &b)
{
    return std::apply(
        [&](const auto &...x) {
            return std::apply([&](const auto &...y) { return (gleich(x, y) && ...); }, felder(b));
        },
        felder(a));
}

std::optional<Ergebnis> schreibe(const ProjektModel &projekt)
{
    qsizetype gebaeude = 0;
    qsizetype etagen = 0;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude) {
            ++gebaeude;
            etagen += b.etagen.size();
        }
    if (etagen < 2)
        return std::nullopt;

    // The project around its floors. Reading derives nothing there from the floors (the
    // outlines of site and building are written with them), so it reads back as it would with
    // them.
    ProjektModel rahmen = projekt;
    for (GrundstueckModel &g : rahmen.grundstuecke)
        for (GebaeudeModel &b : g.gebaeude)
            b.etagen = {};
    json::Json baum = json::schreibe(rahmen);
    const QByteArray rahmenText = json::schreibe(baum);
    QByteArray hashRahmen;
    try {
        const ProjektModel gelesen = json::leseText<ProjektModel>(rahmenText);
        if (gelesen == rahmen && json::schreibe(gelesen) == baum) {
            // The version is written only when it is not 0.
            if (rahmen.serverVersion != 0) {
                baum.erase("serverVersion");
                hashRahmen = json::schreibe(baum);
            } else {
                hashRahmen = rahmenText;
            }
        } else {
            ProjektModel form = gelesen;
            form.serverVersion = 0;
            hashRahmen = json::schreibe(json::schreibe(form));
        }
    } catch (const std::exception &) {
        rahmen.serverVersion = 0;
        hashRahmen = json::schreibe(json::schreibe(rahmen));
    }
    const std::vector<qsizetype> stellen = etagenStellen(rahmenText, gebaeude);
    const std::vector<qsizetype> hashStellen = etagenStellen(hashRahmen, gebaeude);
    if (stellen.empty() || hashStellen.empty())
        return std::nullopt;

    // Each floor's text as kept, where it holds the same data, or written anew.
    const auto [gemerkt, datei] = gemerktFuer(projekt.id);
    const QList<Stueck> &alt = gemerkt.stuecke;
    QHash<QString, qsizetype> altNachId;
    for (qsizetype i = 0; i < alt.size(); ++i)
        altNachId.insert(alt[i].etage.id, i);
    std::vector<Teil> teile;
    teile.reserve(size_t(etagen));
    std::vector<qsizetype> etagenJeGebaeude;
    etagenJeGebaeude.reserve(size_t(gebaeude));
    qsizetype groesse = rahmenText.size() + etagen;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude) {
            etagenJeGebaeude.push_back(b.etagen.size());
            for (const EtageModel &e : b.etagen) {
                const qsizetype hier = qsizetype(teile.size());
                const qsizetype i = hier < alt.size() && alt[hier].etage.id == e.id
                    ? hier
                    : altNachId.value(e.id, -1);
                if (i >= 0 && alt[i].text && gleicheDaten(alt[i].etage, e)) {
                    teile.push_back({{e, alt[i].text, alt[i].gelesen}, false, {}, {}});
                    groesse += alt[i].text->laenge();
                } else {
                    teile.push_back(neuesTeil(e));
                    groesse += teile.back().text.size();
                }
            }
        }

    Ergebnis ergebnis;
    ergebnis.text.reserve(groesse);
    const auto anhaengen = [&](QByteArrayView teil) { ergebnis.text.append(teil); };
    zusammensetzen(rahmenText, stellen, etagenJeGebaeude, anhaengen, [&](qsizetype n) {
        Teil &t = teile[size_t(n)];
        const qsizetype anfang = ergebnis.text.size();
        // Kept bytes that do not read back as written: the floor is written anew.
        if (!t.neu && !datei->anhaengen(*t.stueck.text, ergebnis.text))
            t = neuesTeil(t.stueck.etage);
        if (t.neu)
            ergebnis.text.append(t.text);
        t.anfang = anfang;
        t.laenge = ergebnis.text.size() - anfang;
    });
    // The owner filled in or the cloud's version taken over change nothing the hash covers:
    // the same text around the very same floors' texts has the same hash.
    bool wieGemerkt = !gemerkt.hash.isEmpty() && gemerkt.hashRahmen == hashRahmen
        && alt.size() == qsizetype(teile.size());
    for (qsizetype i = 0; wieGemerkt && i < alt.size(); ++i)
        wieGemerkt = !teile[size_t(i)].neu && teile[size_t(i)].stueck.gelesen == alt[i].gelesen;
    if (wieGemerkt) {
        ergebnis.hash = gemerkt.hash;
    } else {
        QCryptographicHash sha1(QCryptographicHash::Sha1);
        QByteArray gelesen;
        const auto hashen = [&](QByteArrayView teil) { sha1.addData(teil); };
        zusammensetzen(hashRahmen, hashStellen, etagenJeGebaeude, hashen, [&](qsizetype n) {
            Teil &t = teile[size_t(n)];
            if (t.neu) {
                sha1.addData(t.gelesen);
            } else if (t.stueck.gelesen == t.stueck.text) {
                sha1.addData(QByteArrayView(ergebnis.text.constData() + t.anfang, t.laenge));
            } else {
                // keeps its buffer for the next floor
                gelesen.resize(0);
                if (!datei->anhaengen(*t.stueck.gelesen, gelesen)) {
                    // Its text in the result read back right, so it is the one written anew.
                    t = neuesTeil(t.stueck.etage);
                    gelesen = t.gelesen;
                }
                sha1.addData(gelesen);
            }
        });
        ergebnis.hash = sha1.result();
    }
    if (ergebnis.text.size() >= mindestGroesse) {
        QList<Stueck> stuecke;
        stuecke.reserve(etagen);
        for (Teil &t : teile) {
            if (t.neu) {
                // Not put aside (the disk full): not kept, so written anew the next time.
                t.stueck.text = datei->ablegen(t.text);
                t.stueck.gelesen = !t.stueck.text || t.gelesen.isSharedWith(t.text)
                    ? t.stueck.text
                    : datei->ablegen(t.gelesen);
                if (!t.stueck.gelesen)
                    t.stueck.text = nullptr;
            }
            stuecke.append(std::move(t.stueck));
        }
        merken({projekt.id, std::move(stuecke), hashRahmen, ergebnis.hash}, datei);
    }
    return ergebnis;
}

void vergessen()
{
    Gedaechtnis &g = gedaechtnis();
    const QMutexLocker halt(&g.sperre);
    g.projekte.clear();
}

void auslagernIn(std::shared_ptr<Auslagerungsdatei> datei)
{
    Gedaechtnis &g = gedaechtnis();
    const QMutexLocker halt(&g.sperre);
    g.projekte.clear();
    g.datei = std::move(datei);
}

} // namespace projekte::etagentexte
