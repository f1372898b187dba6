#include "logik/projektseiten/ProjektListenLogik.h"

#include "kern/EnumTabelle.h"
#include "kern/Zahl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

struct StatusFilterDaten
{
    QString symbol;
};

const EnumTabelle<StatusFilter, StatusFilterDaten> &statusFilterTabelle()
{
    using F = StatusFilter;
    static const EnumTabelle<F, StatusFilterDaten> t {
        {enumWert<F::inArbeit>, u"In Arbeit"_s, {u"work_outline"_s}},
        {enumWert<F::abgeschlossen>, u"Erledigt"_s, {u"check_circle_outline"_s}},
        {enumWert<F::alle>, u"Alle"_s, {u"list"_s}},
    };
    return t;
}

// Distances from here on are written in kilometres.
constexpr double kilometerAbMeter = 1000.0;

double bogenmass(double grad)
{
    return grad * std::numbers::pi / 180.0;
}

} // namespace

const NamensTabelle<StatusFilter> &namensTabelle(StatusFilter)
{
    return statusFilterTabelle().namen();
}

namespace projektseiten {

const QList<StatusFilter> &alleStatusFilter()
{
    static const QList<StatusFilter> alle {
        StatusFilter::inArbeit, StatusFilter::abgeschlossen, StatusFilter::alle};
    return alle;
}

QString bezeichnung(StatusFilter filter)
{
    return statusFilterTabelle().bezeichnung(filter);
}

QString symbolName(StatusFilter filter)
{
    return statusFilterTabelle().daten(filter).symbol;
}

bool zugelassen(StatusFilter filter, ProjektStatus status)
{
    switch (filter) {
    case StatusFilter::inArbeit:
        return status == ProjektStatus::inBearbeitung;
    case StatusFilter::abgeschlossen:
        return status == ProjektStatus::archiviert;
    case StatusFilter::alle:
        return true;
    }
    return true;
}

bool passtZurSuche(const ProjektModel &projekt, const QString &suche)
{
    if (suche.isEmpty())
        return true;
    const QString s = suche.toLower();
    for (const QString *feld : {&projekt.name,
                                &projekt.kundenname,
                                &projekt.ort,
                                &projekt.kundenAnsprechpartner,
                                &projekt.kundennummer})
        if (feld->toLower().contains(s))
            return true;
    return false;
}

double haversineMeter(const GeoPosition &a, const GeoPosition &b)
{
    const double dLat = bogenmass(b.breitengrad - a.breitengrad);
    const double dLon = bogenmass(b.laengengrad - a.laengengrad);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(bogenmass(a.breitengrad)) * std::cos(bogenmass(b.breitengrad))
            * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * erdRadiusM * std::atan2(std::sqrt(h), std::sqrt(1 - h));
}

std::optional<double> distanzMeter(const std::optional<GeoPosition> &position,
                                   const ProjektModel &projekt)
{
    if (!position || !projekt.breitengrad || !projekt.laengengrad)
        return std::nullopt;
    return haversineMeter(*position, {*projekt.breitengrad, *projekt.laengengrad});
}

QString distanzText(std::optional<double> meter)
{
    if (!meter)
        return u"Standort unbekannt"_s;
    if (*meter >= kilometerAbMeter)
        return zahl::mitEinheit(*meter / kilometerAbMeter, 1, u"km"_s);
    return zahl::mitEinheit(*meter, 0, u"m"_s);
}

QList<qsizetype> gefiltertSortiert(const QList<ProjektModel> &liste,
                                   StatusFilter filter,
                                   const QString &suche,
                                   const std::optional<GeoPosition> &position)
{
    struct Kandidat
    {
        qsizetype stelle;
        std::optional<double> distanz;
    };
    std::vector<Kandidat> kandidaten;
    kandidaten.reserve(static_cast<std::size_t>(liste.size()));
    const QString s = suche.toLower();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const ProjektModel &p = liste[i];
        if (!zugelassen(filter, p.status) || !passtZurSuche(p, s))
            continue;
        kandidaten.push_back({i, distanzMeter(position, p)});
    }
    std::stable_sort(
        kandidaten.begin(), kandidaten.end(), [&](const Kandidat &a, const Kandidat &b) {
            if (position && a.distanz.has_value() != b.distanz.has_value())
                return a.distanz.has_value();
            if (position && a.distanz && *a.distanz != *b.distanz)
                return *a.distanz < *b.distanz;
            return liste[a.stelle].name < liste[b.stelle].name;
        });
    QList<qsizetype> stellen;
    stellen.reserve(static_cast<qsizetype>(kandidaten.size()));
    for (const Kandidat &k : kandidaten)
        stellen.append(k.stelle);
    return stellen;
}

QList<qsizetype> pickerTreffer(const QList<ProjektModel> &liste, const QString &suche)
{
    const QString s = suche.trimmed().toLower();
    QList<qsizetype> treffer;
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (s.isEmpty() || liste[i].name.toLower().contains(s)
            || liste[i].kundenname.toLower().contains(s))
            treffer.append(i);
    return treffer;
}

int raumAnzahl(const ProjektModel &projekt)
{
    qsizetype n = 0;
    for (const auto &g : projekt.grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen)
                n += e.raeume.size();
    return static_cast<int>(n);
}

QString pickerUntertitel(const ProjektModel &projekt)
{
    QStringList teile;
    if (!projekt.kundenname.isEmpty())
        teile << projekt.kundenname;
    teile << u"%1 Räume"_s.arg(raumAnzahl(projekt));
    return teile.join(u" · "_s);
}

} // namespace projektseiten
