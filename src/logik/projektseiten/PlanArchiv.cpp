#include "logik/projektseiten/PlanArchiv.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct PlanLabel
{
    const char *name;
    const char16_t *label;
};

constexpr PlanLabel planArten[] = {
    {"lageplan", u"Lageplan"},
    {"uebersichtsplan", u"Übersichtsplan"},
    {"genehmigungsplan", u"Genehmigungsplan"},
    {"werkplan", u"Werkplan"},
    {"detailplan", u"Detailplan"},
    {"schnittplan", u"Schnittplan"},
    {"ansichtsplan", u"Ansicht"},
    {"elektroplan", u"Elektroplan"},
    {"beleuchtungsplan", u"Beleuchtungsplan"},
    {"sensorplan", u"Sensorplan"},
    {"kabelplan", u"Kabelplan"},
    {"rettungsweg", u"Rettungswegeplan"},
    {"bemassungsplan", u"Bemaßungsplan"},
    {"fluchtRettung", u"Flucht- und Rettungsplan"},
    {"brandschutz", u"Brandschutzplan"},
    {"notleuchten", u"Notleuchtenplan"},
};

QString planText(const json::Json &o, const char *schluessel)
{
    const auto it = o.find(schluessel);
    return it != o.end() && it->is_string() ? json::text(it->get<std::string>()) : QString();
}

QDateTime planDatum(const json::Json &o, const char *schluessel)
{
    return QDateTime::fromString(planText(o, schluessel), Qt::ISODateWithMs);
}

QString artLabel(const QString &name)
{
    for (const PlanLabel &p : planArten)
        if (name == QLatin1String(p.name))
            return QString::fromUtf16(p.label);
    return name;
}

// "m_1_100" → "1:100"
QString massstabLabel(const QString &name)
{
    if (!name.startsWith(u"m_"_s))
        return name;
    return name.mid(2).replace(u'_', u':');
}

} // namespace

QString PlanEintrag::aktuellerIndex() const
{
    return revisionen.isEmpty() ? u"—"_s : revisionen.last().index;
}

QDateTime PlanEintrag::aktuellesDatum() const
{
    return revisionen.isEmpty() ? erstAusgabe : revisionen.last().datum;
}

namespace projektseiten {

QList<PlanEintrag> planArchiv(const json::Json &archiv)
{
    QList<PlanEintrag> plaene;
    if (!archiv.is_array())
        return plaene;
    for (const json::Json &o : archiv) {
        if (!o.is_object())
            continue;
        PlanEintrag e;
        e.planNr = planText(o, "planNr");
        e.titel = planText(o, "titel");
        e.art = artLabel(planText(o, "art"));
        e.massstab = massstabLabel(planText(o, "massstab"));
        e.papierformat = planText(o, "papierformat").toUpper();
        e.orientierung = planText(o, "orientierung");
        e.erstAusgabe = planDatum(o, "erstAusgabe");
        if (const auto it = o.find("revisionen"); it != o.end() && it->is_array())
            for (const json::Json &r : *it) {
                if (!r.is_object())
                    continue;
                PlanRevision rev {planText(r, "index"),
                                  planDatum(r, "datum"),
                                  planText(r, "anlass"),
                                  planText(r, "bearbeiter"),
                                  std::nullopt};
                if (const QString g = planText(r, "gepruefteVon"); !g.isEmpty())
                    rev.gepruefteVon = g;
                e.revisionen.append(rev);
            }
        plaene.append(e);
    }
    std::stable_sort(plaene.begin(), plaene.end(), [](const PlanEintrag &a, const PlanEintrag &b) {
        return a.aktuellesDatum() > b.aktuellesDatum();
    });
    return plaene;
}

QString revisionsZeile(const PlanRevision &revision)
{
    QString z = revision.datum.toString(u"dd.MM.yyyy"_s) + u" · "_s + revision.bearbeiter;
    if (revision.gepruefteVon)
        z += u" · gepr. "_s + *revision.gepruefteVon;
    return z;
}

} // namespace projektseiten
