#include "logik/austausch/IfcImport.h"

#include "kern/Id.h"
#include "kern/Runden.h"
#include "logik/austausch/FormatFehler.h"
#include "logik/austausch/RaumRaster.h"
#include "logik/austausch/Speicherprobe.h"
#include "logik/austausch/StepDatei.h"
#include "logik/austausch/WandUebernahme.h"

#include <QLineF>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace ifc {

namespace {

constexpr double pxProM = 50.0;
// Placement chains in real files are a handful of links; a longer one is cyclic or hostile.
constexpr int laengsteKette = 32;
// An opening farther than this from every room edge belongs to no room (drawing units).
constexpr double kantenReichweitePx = 15.0;

using Index = QHash<qint64, QList<qint64>>;

struct Platzierung
{
    double drehung = 0;
    QPointF versatz;
};

struct Form
{
    QList<QPointF> punkte;
    double tiefe = 0;
};

struct WandBox
{
    double laenge = 0;
    double dicke = 0;
    double tiefe = 0;
};

bool istTyp(const step::Entitaet *e, QLatin1StringView typ)
{
    return e && e->typ == typ;
}

QString text(const step::Entitaet &e, qsizetype i)
{
    return e.argString(i).value_or(QString());
}

QString nameOder(const step::Entitaet &e, qsizetype langName, const QString &ersatz)
{
    const QString lang = text(e, langName);
    if (!lang.isEmpty())
        return lang;
    const QString name = text(e, 2).trimmed();
    return name.isEmpty() ? ersatz : name;
}

QList<double> zahlen(const step::Liste &liste)
{
    QList<double> z;
    for (const step::Wert &w : liste) {
        if (const auto *g = std::get_if<qint64>(&w.v))
            z << double(*g);
        else if (const auto *d = std::get_if<double>(&w.v))
            z << *d;
        else
            z << std::nan("");
    }
    return z;
}

class Leser
{
public:
    Leser(const step::Datei &d, const QDateTime &jetzt)
        : m_d(d)
        , m_jetzt(jetzt)
    {
        for (const auto *r : d.nachTyp(u"IFCRELAGGREGATES"_s))
            if (const auto ref = r->argRef(4))
                for (qint64 id : r->argRefList(5))
                    m_aggregation[ref->id].append(id);
        for (const auto *r : d.nachTyp(u"IFCRELCONTAINEDINSPATIALSTRUCTURE"_s))
            if (const auto ref = r->argRef(5))
                for (qint64 id : r->argRefList(4))
                    m_enthalten[ref->id].append(id);
        for (const auto *r : d.nachTyp(u"IFCRELDEFINESBYPROPERTIES"_s))
            if (const auto ref = r->argRef(5))
                for (qint64 id : r->argRefList(4))
                    m_psets[id].append(ref->id);
        // flow terminals typed as light fixtures, as IFC2X3 tools write them
        for (const auto *r : d.nachTyp(u"IFCRELDEFINESBYTYPE"_s))
            if (istTyp(finde(r->argRef(5)), "IFCLIGHTFIXTURETYPE"_L1))
                for (qint64 id : r->argRefList(4))
                    m_leuchtenTypisiert.insert(id);
        // a filling's own placement may sit a frame's width off its hole; the hole is the wall's
        for (const auto *r : d.nachTyp(u"IFCRELFILLSELEMENT"_s))
            if (const auto oeffnung = r->argRef(4))
                if (const auto fuellung = r->argRef(5)) {
                    m_loch.insert(fuellung->id, oeffnung->id);
                    m_gefuellt.insert(oeffnung->id);
                }
        // the holes of each wall; those without a filling are breakthroughs
        for (const auto *r : d.nachTyp(u"IFCRELVOIDSELEMENT"_s))
            if (const auto wand = r->argRef(4))
                if (const auto loch = r->argRef(5))
                    m_loecher[wand->id].append(loch->id);
        m_einheit = laengenEinheit();
    }

    ImportErgebnis mappe()
    {
        // in UTC, as every new project's times
        m_e.projekt.erstelltAm = m_jetzt.toUTC();
        m_e.projekt.geaendertAm = m_jetzt.toUTC();
        const auto projekte = m_d.nachTyp(u"IFCPROJECT"_s);
        if (projekte.isEmpty()) {
            m_e.warnungen << u"Keine IfcProject-Entität gefunden — leeres Projekt erzeugt"_s;
            m_e.projekt.id = ids::uuid();
            m_e.projekt.name = u"IFC-Import (leer)"_s;
            return m_e;
        }
        const step::Entitaet &p = *projekte.first();
        zaehle(u"IfcProject"_s);
        const QString guid = text(p, 0);
        const QString name = text(p, 2).trimmed();
        const QString lang = text(p, 5);
        ProjektModel &projekt = m_e.projekt;
        projekt.id = ids::uuid();
        projekt.name = !lang.isEmpty() ? lang : !name.isEmpty() ? name : u"IFC-Import"_s;
        projekt.notizen = text(p, 3);
        if (!guid.isEmpty())
            projekt.ifcGuid = guid;
        for (qint64 id : m_aggregation.value(p.id))
            if (const auto *s = m_d.finde(id); istTyp(s, "IFCSITE"_L1))
                projekt.grundstuecke << grundstueck(*s);
        if (projekt.grundstuecke.isEmpty()) {
            m_e.warnungen << u"Keine IfcSite gefunden — synthetisches Grundstück erzeugt"_s;
            GrundstueckModel g;
            g.id = ids::uuid();
            g.bezeichnung = u"Grundstück"_s;
            projekt.grundstuecke << g;
        }
        for (qint64 id : m_aggregation.value(p.id)) {
            const auto *s = m_d.finde(id);
            if (!istTyp(s, "IFCSITE"_L1) || text(*s, 12).isEmpty())
                continue;
            adresse(text(*s, 12));
            break;
        }
        return m_e;
    }

    // After the limits are checked: the walls of every floor as the store derives them.
    void waendeUebernehmen(ImportErgebnis &e) const
    {
        for (GrundstueckModel &g : e.projekt.grundstuecke)
            for (GebaeudeModel &b : g.gebaeude)
                for (EtageModel &etage : b.etagen) {
                    const QList<WandModel> ausDatei = etage.waende;
                    for (const QString &id : austausch::waendeUebernehmen(etage))
                        e.warnungen << u"IfcWall #"_s + QString::number(m_wandEntitaet.value(id))
                                + u": an keiner Raumkante — nicht übernommen"_s;
                    e.warnungen << austausch::abweichungen(
                        etage, ausDatei, [this](const QString &id) {
                            return u"IfcWall #"_s + QString::number(m_wandEntitaet.value(id));
                        });
                }
    }

private:
    const step::Entitaet *finde(std::optional<step::Referenz> r) const
    {
        return r ? m_d.finde(r->id) : nullptr;
    }

    void zaehle(const QString &schluessel) { ++m_e.anzahlen[schluessel]; }

    // Metres per file length unit: SI prefixes are honoured, so millimetre files keep their size.
    double laengenEinheit() const
    {
        for (const auto *u : m_d.nachTyp(u"IFCSIUNIT"_s)) {
            if (u->argEnum(1) != u"LENGTHUNIT"_s)
                continue;
            const QString vorsatz = u->argEnum(2).value_or(QString());
            if (vorsatz == u"MILLI"_s)
                return 0.001;
            if (vorsatz == u"CENTI"_s)
                return 0.01;
            if (vorsatz == u"DECI"_s)
                return 0.1;
            if (vorsatz == u"KILO"_s)
                return 1000;
            return 1;
        }
        return 1;
    }

    void adresse(const QString &zeile)
    {
        const QStringList teile = zeile.split(u',');
        ProjektModel &p = m_e.projekt;
        if (teile.size() < 2) {
            p.strasse = zeile;
            return;
        }
        p.strasse = teile[0].trimmed();
        const QString zweiter = teile[1].trimmed();
        const QStringList woerter =
            zweiter.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        const auto istPlz = [](const QString &w) {
            return (w.size() == 4 || w.size() == 5)
                && std::all_of(
                       w.cbegin(), w.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        };
        if (woerter.size() >= 2 && istPlz(woerter[0])) {
            p.plz = woerter[0];
            p.ort = woerter.mid(1).join(u' ');
        } else {
            p.ort = zweiter;
        }
    }

    GrundstueckModel grundstueck(const step::Entitaet &s)
    {
        zaehle(u"IfcSite"_s);
        GrundstueckModel g;
        g.id = ids::uuid();
        g.bezeichnung = nameOder(s, 7, u"Grundstück"_s);
        g.beschreibung = text(s, 3);
        g.breitengrad = gpsDezimal(zahlen(s.argList(9)));
        g.laengengrad = gpsDezimal(zahlen(s.argList(10)));
        for (qint64 id : m_aggregation.value(s.id))
            if (const auto *b = m_d.finde(id); istTyp(b, "IFCBUILDING"_L1))
                g.gebaeude << gebaeude(*b);
        return g;
    }

    GebaeudeModel gebaeude(const step::Entitaet &b)
    {
        zaehle(u"IfcBuilding"_s);
        GebaeudeModel g;
        g.id = ids::uuid();
        g.bezeichnung = nameOder(b, 7, u"Gebäude"_s);
        g.beschreibung = text(b, 3);
        struct Geschoss
        {
            const step::Entitaet *e;
            double hoehe;
        };
        QList<Geschoss> geschosse;
        for (qint64 id : m_aggregation.value(b.id))
            if (const auto *s = m_d.finde(id); istTyp(s, "IFCBUILDINGSTOREY"_L1))
                geschosse << Geschoss {s, s->argDouble(9).value_or(0) * m_einheit};
        std::stable_sort(geschosse.begin(), geschosse.end(), [](const auto &a, const auto &c) {
            return a.hoehe < c.hoehe;
        });
        // Floors are counted from the one at ground level, whatever their heights: the lowest
        // storey at or above 0 is floor 0, the ones below it are basements.
        qsizetype erdgeschoss = geschosse.size();
        for (qsizetype i = 0; i < geschosse.size(); ++i)
            if (geschosse[i].hoehe >= -0.01) {
                erdgeschoss = i;
                break;
            }
        for (qsizetype i = 0; i < geschosse.size(); ++i)
            g.etagen << etage(*geschosse[i].e, int(i - erdgeschoss));
        return g;
    }

    EtageModel etage(const step::Entitaet &s, int nummer)
    {
        zaehle(u"IfcBuildingStorey"_s);
        EtageModel e;
        e.id = ids::uuid();
        e.bezeichnung = nameOder(s, 7, u"Etage"_s);
        e.beschreibung = text(s, 3);
        e.etageNummer = nummer;
        QList<qint64> kinder;
        QSet<qint64> gesehen;
        for (const auto &liste : {m_aggregation.value(s.id), m_enthalten.value(s.id)})
            for (qint64 id : liste)
                if (!gesehen.contains(id)) {
                    gesehen.insert(id);
                    kinder << id;
                }
        QList<const step::Entitaet *> tueren, fenster, durchbrueche, leuchten;
        double hoechster = 0;
        for (qint64 id : kinder) {
            const auto *k = m_d.finde(id);
            if (!k)
                continue;
            if (k->typ == u"IFCSPACE"_s) {
                e.raeume << raum(*k);
                hoechster = std::max(hoechster, e.raeume.last().deckenhoehe);
            } else if (k->typ == u"IFCWALLSTANDARDCASE"_s || k->typ == u"IFCWALL"_s) {
                if (auto w = wand(*k)) {
                    e.waende << *w;
                    m_wandEntitaet.insert(w->id, k->id);
                }
                for (qint64 loch : m_loecher.value(k->id))
                    if (const auto *o = m_d.finde(loch);
                        istTyp(o, "IFCOPENINGELEMENT"_L1) && !m_gefuellt.contains(loch))
                        durchbrueche << o;
            } else if (k->typ == u"IFCDOOR"_s) {
                tueren << k;
            } else if (k->typ == u"IFCWINDOW"_s) {
                fenster << k;
            } else if (istLeuchte(*k)) {
                leuchten << k;
            }
        }
        e.deckenhoehe = hoechster > 0.5 ? hoechster : 2.8;
        // Only the storey's own doors, windows and luminaires: a file's other floors stacked
        // above would otherwise hand theirs down.
        const austausch::RaumRaster raster(e.raeume, kantenReichweitePx);
        for (const auto *o : tueren + fenster)
            oeffnung(*o, e.raeume, raster);
        for (const auto *o : durchbrueche)
            durchbruch(*o, e.raeume, raster);
        for (const auto *l : leuchten)
            leuchte(*l, e.raeume, raster);
        return e;
    }

    bool istLeuchte(const step::Entitaet &k) const
    {
        if (k.typ == u"IFCLIGHTFIXTURE"_s)
            return true;
        if (k.typ != u"IFCFLOWTERMINAL"_s)
            return false;
        if (m_leuchtenTypisiert.contains(k.id))
            return true;
        const QString art = text(k, 4).toLower();
        return art.contains(u"light"_s) || art.contains(u"leuchte"_s);
    }

    Platzierung platzierung(std::optional<step::Referenz> ref) const
    {
        Platzierung p;
        bool innerste = true;
        for (int i = 0; i < laengsteKette && ref; ++i) {
            const auto *lp = m_d.finde(ref->id);
            if (!istTyp(lp, "IFCLOCALPLACEMENT"_L1))
                break;
            ref = lp->argRef(0);
            const auto *achse = finde(lp->argRef(1));
            if (!istTyp(achse, "IFCAXIS2PLACEMENT3D"_L1))
                continue;
            if (const auto *ort = finde(achse->argRef(0)); istTyp(ort, "IFCCARTESIANPOINT"_L1)) {
                const QList<double> xyz = zahlen(ort->argList(0));
                if (xyz.size() >= 2 && std::isfinite(xyz[0]) && std::isfinite(xyz[1]))
                    p.versatz += QPointF(xyz[0], xyz[1]) * m_einheit;
            }
            if (innerste) {
                if (const auto *r = finde(achse->argRef(2)); istTyp(r, "IFCDIRECTION"_L1)) {
                    const QList<double> d = zahlen(r->argList(0));
                    if (d.size() >= 2 && std::isfinite(d[0]) && std::isfinite(d[1])
                        && (d[0] != 0 || d[1] != 0))
                        p.drehung = std::atan2(d[1], d[0]);
                }
                innerste = false;
            }
        }
        return p;
    }

    double platzZ(std::optional<step::Referenz> ref) const
    {
        const auto *lp = finde(ref);
        if (!istTyp(lp, "IFCLOCALPLACEMENT"_L1))
            return 0;
        const auto *achse = finde(lp->argRef(1));
        if (!istTyp(achse, "IFCAXIS2PLACEMENT3D"_L1))
            return 0;
        const auto *ort = finde(achse->argRef(0));
        if (!istTyp(ort, "IFCCARTESIANPOINT"_L1))
            return 0;
        const QList<double> xyz = zahlen(ort->argList(0));
        return xyz.size() >= 3 && std::isfinite(xyz[2]) ? xyz[2] * m_einheit : 0;
    }

    // The extruded solids of a shape's body representations, in order.
    QList<const step::Entitaet *> koerper(std::optional<step::Referenz> ref) const
    {
        QList<const step::Entitaet *> ergebnis;
        const auto *form = finde(ref);
        if (!istTyp(form, "IFCPRODUCTDEFINITIONSHAPE"_L1))
            return ergebnis;
        for (qint64 id : form->argRefList(2)) {
            const auto *rep = m_d.finde(id);
            if (!istTyp(rep, "IFCSHAPEREPRESENTATION"_L1))
                continue;
            if (const auto kennung = rep->argString(1);
                kennung && kennung->compare(u"body"_s, Qt::CaseInsensitive) != 0)
                continue;
            for (qint64 item : rep->argRefList(3))
                if (const auto *s = m_d.finde(item); istTyp(s, "IFCEXTRUDEDAREASOLID"_L1))
                    ergebnis << s;
        }
        return ergebnis;
    }

    QList<QPointF> polylinie(std::optional<step::Referenz> ref) const
    {
        const auto *pl = finde(ref);
        if (!istTyp(pl, "IFCPOLYLINE"_L1))
            return {};
        QList<QPointF> punkte;
        for (qint64 id : pl->argRefList(0)) {
            const auto *p = m_d.finde(id);
            if (!istTyp(p, "IFCCARTESIANPOINT"_L1))
                continue;
            const QList<double> xy = zahlen(p->argList(0));
            if (xy.size() >= 2 && std::isfinite(xy[0]) && std::isfinite(xy[1]))
                punkte << QPointF(xy[0], xy[1]) * m_einheit;
        }
        if (punkte.size() < 3)
            return {};
        if (punkte.size() >= 4 && QLineF(punkte.first(), punkte.last()).length() < 1e-6)
            punkte.removeLast();
        return punkte;
    }

    std::optional<Form> extrudiert(const step::Entitaet &solid) const
    {
        const auto *flaeche = finde(solid.argRef(0));
        if (!flaeche)
            return std::nullopt;
        QPointF versatz;
        if (const auto *pos = finde(solid.argRef(1)); istTyp(pos, "IFCAXIS2PLACEMENT3D"_L1))
            if (const auto *ort = finde(pos->argRef(0)); istTyp(ort, "IFCCARTESIANPOINT"_L1)) {
                const QList<double> xy = zahlen(ort->argList(0));
                if (xy.size() >= 2 && std::isfinite(xy[0]) && std::isfinite(xy[1]))
                    versatz = QPointF(xy[0], xy[1]) * m_einheit;
            }
        QList<QPointF> punkte;
        if (flaeche->typ == u"IFCARBITRARYCLOSEDPROFILEDEF"_s) {
            punkte = polylinie(flaeche->argRef(2));
        } else if (flaeche->typ == u"IFCRECTANGLEPROFILEDEF"_s) {
            const double x = flaeche->argDouble(3).value_or(0) * m_einheit;
            const double y = flaeche->argDouble(4).value_or(0) * m_einheit;
            if (x > 0 && y > 0 && std::isfinite(x) && std::isfinite(y))
                punkte = {{-x / 2, -y / 2}, {x / 2, -y / 2}, {x / 2, y / 2}, {-x / 2, y / 2}};
        }
        if (punkte.size() < 3)
            return std::nullopt;
        for (QPointF &p : punkte)
            p += versatz;
        const double tiefe = solid.argDouble(3).value_or(0) * m_einheit;
        return Form {punkte, std::isfinite(tiefe) ? tiefe : 0};
    }

    RaumModel raum(const step::Entitaet &s)
    {
        zaehle(u"IfcSpace"_s);
        RaumModel r;
        r.id = ids::uuid();
        r.bezeichnung = nameOder(s, 7, u"Raum"_s);
        r.normBereich = text(s, 4).trimmed();
        if (const QString g = text(s, 0); !g.isEmpty())
            r.ifcGuid = g;
        const QPointF versatz = platzierung(s.argRef(5)).versatz;
        std::optional<Form> form;
        for (const auto *k : koerper(s.argRef(6)))
            if ((form = extrudiert(*k)))
                break;
        if (!form) {
            if (s.argRef(6))
                m_e.warnungen << u"IfcSpace #"_s + QString::number(s.id)
                        + u": Geometrie nicht extrahierbar"_s;
            r.deckenhoehe = 2.8;
            return r;
        }
        for (const QPointF &p : form->punkte) {
            const QPointF punkt(pxProM * (p.x() + versatz.x()), -pxProM * (p.y() + versatz.y()));
            // Finite inputs can still add up beyond every number; the store would keep the
            // outline as nulls, which no later read gives back.
            if (!std::isfinite(punkt.x()) || !std::isfinite(punkt.y()))
                throw FormatFehler(u"IfcSpace #"_s + QString::number(s.id)
                                   + u": Koordinate außerhalb jeder Gebäudegröße"_s);
            r.polygon << punkt;
        }
        r.deckenhoehe = form->tiefe > 0 ? form->tiefe : 2.8;
        return r;
    }

    std::optional<WandBox> wandBox(std::optional<step::Referenz> ref) const
    {
        for (const auto *k : koerper(ref)) {
            const auto *profil = finde(k->argRef(0));
            if (!istTyp(profil, "IFCRECTANGLEPROFILEDEF"_L1))
                continue;
            const double x = profil->argDouble(3).value_or(0) * m_einheit;
            const double y = profil->argDouble(4).value_or(0) * m_einheit;
            if (x > 0.05 && y > 0.01 && std::isfinite(x) && std::isfinite(y)) {
                const double t = k->argDouble(3).value_or(0) * m_einheit;
                return WandBox {x, y, std::isfinite(t) ? t : 0};
            }
        }
        return std::nullopt;
    }

    struct WandWerte
    {
        std::optional<QString> referenz;
        std::optional<double> reflexionsgrad;
        std::optional<bool> istExtern;
    };

    WandWerte wandWerte(qint64 wandId) const
    {
        WandWerte w;
        for (qint64 id : m_psets.value(wandId)) {
            const auto *ps = m_d.finde(id);
            if (!istTyp(ps, "IFCPROPERTYSET"_L1))
                continue;
            for (qint64 pid : ps->argRefList(4)) {
                const auto *prop = m_d.finde(pid);
                if (!istTyp(prop, "IFCPROPERTYSINGLEVALUE"_L1) || prop->args.size() < 3)
                    continue;
                const auto *tw =
                    std::get_if<std::shared_ptr<const step::TypWert>>(&prop->args[2].v);
                if (!tw || !*tw || (*tw)->args.empty())
                    continue;
                const auto &wert = (*tw)->args.front().v;
                const QString name = text(*prop, 0);
                if (name == u"Reference"_s) {
                    if (const auto *t = std::get_if<QString>(&wert))
                        w.referenz = t->toLower();
                } else if (name == u"Reflectance"_s) {
                    if (const auto *d = std::get_if<double>(&wert))
                        w.reflexionsgrad = *d;
                    else if (const auto *g = std::get_if<qint64>(&wert))
                        w.reflexionsgrad = double(*g);
                } else if (name == u"IsExternal"_s) {
                    if (const auto *b = std::get_if<bool>(&wert))
                        w.istExtern = *b;
                }
            }
            if (text(*ps, 2) == u"Pset_WallCommon"_s && w.referenz)
                break;
        }
        return w;
    }

    std::optional<WandModel> wand(const step::Entitaet &s)
    {
        zaehle(u"IfcWall"_s);
        const Platzierung p = platzierung(s.argRef(5));
        const auto box = wandBox(s.argRef(6));
        if (!box) {
            m_e.warnungen << u"IfcWall #"_s + QString::number(s.id)
                    + u": Geometrie nicht extrahierbar — übersprungen"_s;
            return std::nullopt;
        }
        WandModel w;
        w.id = ids::uuid();
        w.bezeichnung = text(s, 2).trimmed();
        const double c = std::cos(p.drehung), sn = std::sin(p.drehung);
        const double h = box->laenge / 2;
        w.start = QPointF(p.versatz.x() - c * h, -p.versatz.y() + sn * h);
        w.end = QPointF(p.versatz.x() + c * h, -p.versatz.y() - sn * h);
        w.dickeM = box->dicke;
        if (box->tiefe > 0.5)
            w.hoeheM = box->tiefe;
        w.sockelhoeheM = platzZ(s.argRef(5));
        const WandWerte werte = wandWerte(s.id);
        const QString typText = text(s, 4).trimmed().toLower();
        const auto &typen = namensTabelle(WandTyp {});
        w.typ = WandTyp::aussen;
        bool typGefunden = false;
        for (WandTyp t : {WandTyp::aussen, WandTyp::innen, WandTyp::trennwand, WandTyp::bruestung})
            if (typen.name(t) == typText) {
                w.typ = t;
                typGefunden = true;
                break;
            }
        if (!typGefunden && typText.isEmpty() && werte.istExtern)
            w.typ = *werte.istExtern ? WandTyp::aussen : WandTyp::innen;
        w.material = WandMaterial::ziegel;
        if (werte.referenz)
            for (WandMaterial m : {WandMaterial::ziegel,
                                   WandMaterial::beton,
                                   WandMaterial::kalksandstein,
                                   WandMaterial::porenbeton,
                                   WandMaterial::holzstaender,
                                   WandMaterial::leichtbau,
                                   WandMaterial::andere})
                if (namensTabelle(WandMaterial {}).name(m) == *werte.referenz) {
                    w.material = m;
                    break;
                }
        w.reflexionsgrad = werte.reflexionsgrad.value_or(standardReflexionsgrad(w.material));
        if (const QString g = text(s, 0); !g.isEmpty())
            w.ifcGuid = g;
        return w;
    }

    void
    oeffnung(const step::Entitaet &o, QList<RaumModel> &raeume, const austausch::RaumRaster &raster)
    {
        const std::optional<step::Referenz> platz = o.args.size() >= 6 ? o.argRef(5) : std::nullopt;
        const QPointF v = platzierung(platz).versatz;
        const QPointF p(pxProM * v.x(), -pxProM * v.y());
        double z = platzZ(platz);
        if (const auto *loch = m_d.finde(m_loch.value(o.id, -1));
            istTyp(loch, "IFCOPENINGELEMENT"_L1) && loch->args.size() >= 6)
            z = platzZ(loch->argRef(5));
        const double hoehe = o.argDouble(8).value_or(2.1 / m_einheit) * m_einheit;
        double breite = o.argDouble(9).value_or(0.9 / m_einheit) * m_einheit;
        if (!(breite > 0.05))
            breite = 0.9;
        const bool tuer = o.typ == u"IFCDOOR"_s;
        WandOeffnung w;
        w.breiteM = breite;
        w.typ = tuer ? WandOeffnungsTyp::tuer : WandOeffnungsTyp::fenster;
        w.oeffnetNachInnen = true;
        w.bruestungshoeheM = tuer ? 0.9 : z;
        w.fensterhoeheM = !tuer && hoehe > 0.1 ? hoehe : 1.2;
        w.tuerhoeheM = 2.1;
        aufKante(o, w, p, raeume, raster);
    }

    // A hole nothing fills: a breakthrough as wide as its box, as high as its extrusion.
    void durchbruch(const step::Entitaet &o,
                    QList<RaumModel> &raeume,
                    const austausch::RaumRaster &raster)
    {
        const QPointF v = platzierung(o.args.size() >= 6 ? o.argRef(5) : std::nullopt).versatz;
        const auto box = o.args.size() >= 7 ? wandBox(o.argRef(6)) : std::nullopt;
        WandOeffnung w;
        w.typ = WandOeffnungsTyp::durchbruch;
        w.breiteM = box ? box->laenge : 0.9;
        w.oeffnetNachInnen = true;
        if (box && box->tiefe > 0.1)
            w.durchbruchHoeheM = box->tiefe;
        w.tuerhoeheM = 2.1;
        aufKante(o, w, QPointF(pxProM * v.x(), -pxProM * v.y()), raeume, raster);
    }

    // The opening on the room edge nearest to `p`, coupled with its twin in the room behind.
    void aufKante(const step::Entitaet &o,
                  WandOeffnung w,
                  QPointF p,
                  QList<RaumModel> &raeume,
                  const austausch::RaumRaster &raster)
    {
        const auto kante = austausch::naechsteKante(raeume, raster, p, kantenReichweitePx, pxProM);
        if (!kante) {
            m_e.warnungen << o.typ + u" #"_s + QString::number(o.id)
                    + u": keine passende Wand-Kante gefunden — übersprungen"_s;
            return;
        }
        w.id = ids::uuid();
        w.kanteIndex = kante->index;
        w.positionEntlangM = kante->entlangM;
        // An opening in a wall between two rooms is a record in each, coupled by one id, as
        // the plan draws it; the room nearest to the file's position holds the first one.
        if (const auto gegenueber =
                austausch::gegenueberKante(raeume, raster, p, *kante, kantenReichweitePx, pxProM)) {
            w.kopplungsId = ids::uuid();
            WandOeffnung zwilling = w;
            zwilling.id = ids::uuid();
            zwilling.kanteIndex = gegenueber->index;
            zwilling.positionEntlangM = gegenueber->entlangM;
            zwilling.gekoppelterRaumId = raeume[kante->raum].id;
            raeume[gegenueber->raum].oeffnungen << zwilling;
        }
        raeume[kante->raum].oeffnungen << w;
        zaehle(o.typ);
    }

    static bool innen(const QList<QPointF> &poly, QPointF p)
    {
        bool drin = false;
        for (qsizetype i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
            if ((poly[i].y() > p.y()) != (poly[j].y() > p.y())
                && p.x() < (poly[j].x() - poly[i].x()) * (p.y() - poly[i].y())
                            / (poly[j].y() - poly[i].y())
                        + poly[i].x())
                drin = !drin;
        return drin;
    }

    void
    leuchte(const step::Entitaet &l, QList<RaumModel> &raeume, const austausch::RaumRaster &raster)
    {
        const std::optional<step::Referenz> platz = l.args.size() >= 6 ? l.argRef(5) : std::nullopt;
        const Platzierung pl = platzierung(platz);
        const double z = platzZ(platz);
        const QPointF test(pxProM * pl.versatz.x(), -pxProM * pl.versatz.y());
        qsizetype ziel = -1;
        for (const qsizetype i : raster.nahe(test))
            if (raeume[i].polygon.size() >= 3 && innen(raeume[i].polygon, test)) {
                ziel = i;
                break;
            }
        if (ziel < 0) {
            m_e.warnungen << u"IfcLightFixture #"_s + QString::number(l.id)
                    + u": keine passende Raum-Position gefunden — übersprungen"_s;
            return;
        }
        const LeuchteModel stub = leuchtenStub(text(l, 2).trimmed());
        m_e.neueLeuchten << stub;
        LeuchtenInstanz i;
        i.id = stub.id;
        i.leuchtenId = stub.id;
        i.position = QPointF(pl.versatz.x(), -pl.versatz.y());
        i.montagehoeheM = z > 0.5 ? z : 2.5;
        i.rotationZ = -pl.drehung * 180.0 / std::numbers::pi;
        raeume[ziel].leuchten << i;
        zaehle(u"IfcLightFixture"_s);
    }

    LeuchteModel leuchtenStub(const QString &name) const
    {
        LeuchteModel l;
        // a time id is unique within the process, also for fixtures of one name
        l.id = ids::zeitId(u"ifc-stub-"_s);
        l.hersteller = u"IFC-Import"_s;
        l.modellName = name.isEmpty() ? u"IFC-Leuchte"_s : name;
        l.needsReview = true;
        l.lichtstromLm = 0;
        l.lorl = 1;
        l.wartungsfaktor = 0.8;
        l.laengeM = 0.6;
        l.breiteM = 0.6;
        l.hoeheM = 0.1;
        l.lichtaustrittLaengeM = 0.6;
        l.lichtaustrittBreiteM = 0.6;
        l.importiertAm = m_jetzt;
        l.parserWarnungen = {u"Stub aus IFC-Import — LDT-Datei manuell zuordnen"_s};
        return l;
    }

    const step::Datei &m_d;
    QDateTime m_jetzt;
    Index m_aggregation;
    Index m_enthalten;
    Index m_psets;
    QSet<qint64> m_leuchtenTypisiert;
    QHash<qint64, qint64> m_loch;
    QSet<qint64> m_gefuellt;
    Index m_loecher;
    QHash<QString, qint64> m_wandEntitaet;
    double m_einheit = 1;
    ImportErgebnis m_e;
};

} // namespace

std::optional<double> gpsDezimal(const QList<double> &teile)
{
    if (teile.isEmpty())
        return std::nullopt;
    double betrag = 0;
    double vorzeichen = 1;
    bool vorzeichenGefunden = false;
    const double teiler[] = {1, 60, 3600, 3'600'000'000.0};
    for (qsizetype i = 0; i < std::min<qsizetype>(teile.size(), 4); ++i) {
        const double t = std::isfinite(teile[i]) ? teile[i] : 0;
        if (!vorzeichenGefunden && t != 0) {
            vorzeichen = t < 0 ? -1 : 1;
            vorzeichenGefunden = true;
        }
        betrag += std::abs(t) / teiler[i];
    }
    return vorzeichen * betrag;
}

ImportErgebnis importiere(const QByteArray &text, const QDateTime &jetzt)
{
    const step::Datei datei = step::lies(text);
    Leser leser(datei, jetzt);
    ImportErgebnis e = leser.mappe();
    // Offered is what the store reads back; a value its reader refuses refuses the file. The
    // reader checks every value before it derives walls, and so does the import.
    (void)austausch::wieGespeichert(e.projekt);
    leser.waendeUebernehmen(e);
    e.projekt = austausch::wieGespeichert(e.projekt);
    for (LeuchteModel &l : e.neueLeuchten)
        l = austausch::wieGespeichert(l);
    return e;
}

} // namespace ifc
