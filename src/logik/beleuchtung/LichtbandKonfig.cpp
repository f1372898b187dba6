#include "logik/beleuchtung/LichtbandKonfig.h"

#include "kern/EnumText.h"
#include "kern/Runden.h"
#include "kern/Zahl.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteModel.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace lichtband {

namespace {

// std::clamp with crossed bounds is undefined: the lower bound wins here.
double begrenzt(double wert, double unten, double oben)
{
    return std::max(unten, std::min(wert, oben));
}

} // namespace

Einstellungen startEinstellungen(double deckenhoeheM,
                                 const std::optional<Einstellungen> &erinnert,
                                 const Start &start)
{
    if (erinnert) {
        Einstellungen e = *erinnert;
        if (e.muster.isEmpty())
            e.muster = {1};
        return e;
    }
    Einstellungen e;
    e.laengs = start.laengs.value_or(true);
    e.zuege = start.zuege;
    e.muster = start.muster.isEmpty() ? QList<int> {1} : start.muster;
    e.abhaengeHoeheM = begrenzt(deckenhoeheM - 0.3, hoeheMin, hoeheMax);
    return e;
}

Start bandLesen(const QList<LeuchtenInstanz> &mitglieder,
                const QList<QPointF> &umrissM,
                double modulLaengeM)
{
    Start start;
    if (mitglieder.isEmpty() || umrissM.isEmpty())
        return start;
    const bool laengs = !mitglieder.first().querAusgerichtet;
    const double h = modulLaengeM > 0 ? modulLaengeM : 1.5;
    double von = std::numeric_limits<double>::max();
    double bis = std::numeric_limits<double>::lowest();
    for (const QPointF &p : umrissM) {
        const double a = laengs ? p.x() : p.y();
        von = std::min(von, a);
        bis = std::max(bis, a);
    }
    const double l = bis - von;
    const auto entlang = [&](const LeuchtenInstanz &m) {
        return laengs ? m.position.x() : m.position.y();
    };
    // to 5 cm, so that a row laid out by the dialog counts once
    const auto reihe = [&](const LeuchtenInstanz &m) {
        return static_cast<double>(runden::ganz((laengs ? m.position.y() : m.position.x()) * 20))
            / 20;
    };
    QList<double> reihen;
    for (const LeuchtenInstanz &m : mitglieder)
        if (!reihen.contains(reihe(m)))
            reihen.append(reihe(m));
    std::ranges::sort(reihen);
    const int k = static_cast<int>(std::clamp(std::ceil(l / h), 1.0, 999.0));
    QList<int> belegt(k, 0);
    for (const LeuchtenInstanz &m : mitglieder) {
        if (reihe(m) - reihen.first() >= 0.1)
            continue;
        const qint64 i = runden::ganz((entlang(m) - von - (l - k * h) / 2) / h - 0.5);
        if (i >= 0 && i < k)
            belegt[i] = 1;
    }
    for (int periode = 1; periode <= k; ++periode) {
        if (k % periode != 0)
            continue;
        bool wiederholt = true;
        for (int j = periode; j < k && wiederholt; ++j)
            wiederholt = belegt[j] == belegt[j % periode];
        if (wiederholt) {
            start.muster = belegt.mid(0, periode);
            break;
        }
    }
    start.laengs = laengs;
    start.zuege = static_cast<int>(reihen.size());
    return start;
}

double montagehoehe(const Einstellungen &e, double deckenhoeheM)
{
    return e.montageArt == LichtbandMontageArt::decke ? begrenzt(deckenhoeheM, hoeheMin, hoeheMax)
                                                      : e.abhaengeHoeheM;
}

double abhaengeSchritt(double hoeheM, int schritt, double deckenhoeheM)
{
    // tenths stay exact: repeated 0.1 steps drift otherwise
    const double neu = std::round((hoeheM + 0.1 * schritt) * 10) / 10;
    return begrenzt(neu, abhaengeMin, deckenhoeheM - 0.1);
}

int zuegeSchritt(std::optional<int> gewaehlt, int berechnet, int schritt)
{
    return std::clamp(gewaehlt.value_or(berechnet) + schritt, 1, zuegeMax);
}

double segmentLaengeM(const LeuchteModel &leuchte)
{
    const double l = leuchte.laengeM > 0 ? leuchte.laengeM : leuchte.breiteM;
    return std::isfinite(l) ? begrenzt(l, 0.1, 99) : 0.1;
}

QString schienenLaenge(double laengeM)
{
    if (laengeM >= 1) {
        QString text = zahl::fest(laengeM, 3);
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        return text + u" m"_s;
    }
    // on the decimal value: 0.7675 m is 768 mm although its binary form lies just below
    return QString::number(qRound64(runden::aufStellen(laengeM, 3) * 1000)) + u" mm"_s;
}

QString systemName(Schienensystem system)
{
    static constexpr std::array<QStringView, 6> namen {
        u"Ridi Linea Evo",
        u"Regiolux SDT",
        u"Regiolux SRT",
        u"Zumtobel TECTON",
        u"Zumtobel TECTON II",
        u"Trilux E-Line Next",
    };
    return enumText<Schienensystem::triluxELineNext>(namen, system);
}

int abhaengepunkteJeZug(double zuglaengeM)
{
    if (!std::isfinite(zuglaengeM) || zuglaengeM <= 0)
        return 1;
    return static_cast<int>(std::ceil(std::min(zuglaengeM, 1e6) / 1.5)) + 1;
}

std::optional<DaliHinweis> daliHinweis(DimmTyp dimm, std::optional<Schienensystem> system)
{
    if (dimm != DimmTyp::dali)
        return std::nullopt;
    using A = DaliHinweis::Art;
    if (!system)
        return DaliHinweis {u"DALI: Schienensystem unbekannt – Polzahl prüfen (mind. 7-polig)"_s,
                            A::warnung};
    const auto integriert = [](const QString &pole) {
        return DaliHinweis {u"DALI: Schiene "_s + pole + u" – DALI-Leiter ab Werk integriert"_s,
                            A::passt};
    };
    const auto variante = [](const QString &schiene) {
        return DaliHinweis {u"DALI: "_s + schiene
                                + u" erforderlich – nicht die Standard-5-polige Schiene"_s,
                            A::info};
    };
    switch (*system) {
    case Schienensystem::regioluxSrt:
        return integriert(u"11-adrig"_s);
    case Schienensystem::zumtobelTecton:
        return integriert(u"11-polig"_s);
    case Schienensystem::zumtobelTecton2:
        return integriert(u"15-polig"_s);
    case Schienensystem::triluxELineNext:
        return integriert(u"7-polig"_s);
    case Schienensystem::ridiLineaEvo:
        return variante(u"VL2TM …-7 (7-polige Variante)"_s);
    case Schienensystem::regioluxSdt:
        return variante(u"SDT 7 × 2,5 mm² (7-polige Variante)"_s);
    }
    return DaliHinweis {u"DALI: Polzahl für dieses System prüfen (mind. 7-polig erforderlich)"_s,
                        A::warnung};
}

QHash<QString, Einstellungen> &erinnerung()
{
    static QHash<QString, Einstellungen> karte;
    return karte;
}

} // namespace lichtband
