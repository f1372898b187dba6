#include "logik/belege/Wartungsplan.h"

#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/RaumModel.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Where nothing is known, a room is planned as an office.
constexpr int wartungsplanStundenUnbekannt = 2750;

QString normName(const WartungsNormAufgabe &aufgabe)
{
    return aufgabe.bereich + u" \u2013 "_s + aufgabe.aufgabe;
}

int autoBetriebsstunden(const QString &normBereich, const QList<WartungsNormAufgabe> &normen)
{
    if (normBereich.isEmpty())
        return wartungsplanStundenUnbekannt;
    for (const auto &aufgabe : normen) {
        if (normName(aufgabe) == normBereich)
            return wartungsplan::defaultBetriebsstundenFuerBereichId(aufgabe.bereichId);
    }
    return wartungsplanStundenUnbekannt;
}

// Cleaning interval and soiling label follow the maintenance factor by the same steps; a factor
// below the last step (or not a number) is the dirtiest case.
struct WartungsVerschmutzung
{
    double abFaktor;
    int monate;
    QString label;
};

const WartungsVerschmutzung wartungsVerschmutzungen[] = {
    {0.9, 60, u"sehr sauber"_s},
    {0.8, 36, u"normal"_s},
    {0.7, 24, u"verschmutzt"_s},
    {0.6, 12, u"stark verschmutzt"_s},
};

const WartungsVerschmutzung &verschmutzungFuer(double faktor)
{
    static const WartungsVerschmutzung extrem {0.0, 6, u"extrem"_s};
    for (const auto &stufe : wartungsVerschmutzungen) {
        if (faktor >= stufe.abFaktor)
            return stufe;
    }
    return extrem;
}

} // namespace

bool RaumWartungsplan::tauschIstAnnahme() const
{
    for (const auto &g : gruppen) {
        if (g.istAnnahme)
            return true;
    }
    return false;
}

namespace wartungsplan {

int defaultBetriebsstundenFuerBereichId(const QString &bereichId)
{
    static const QHash<QString, int> stunden {
        {u"buero"_s, 2750},
        {u"bildung"_s, 1400},
        {u"gesundheit"_s, 8760},
        {u"industrie"_s, 4000},
        {u"handel"_s, 3500},
        {u"verkehr"_s, 5475},
        {u"gastro"_s, 4200},
        {u"hotel"_s, 4015},
        {u"sport"_s, 4500},
        {u"museum"_s, 2001},
        {u"wohnen"_s, 1000},
    };
    return stunden.value(bereichId, wartungsplanStundenUnbekannt);
}

int betriebsstundenFuerRaum(const RaumModel &raum, const QList<WartungsNormAufgabe> &normen)
{
    return raum.betriebsstundenProJahr > 0 ? raum.betriebsstundenProJahr
                                           : autoBetriebsstunden(raum.normBereich, normen);
}

std::optional<int> emSollFuer(const QList<WartungsNormAufgabe> &normen, const QString &normBereich)
{
    const QString ganz = normBereich.trimmed();
    if (ganz.isEmpty())
        return std::nullopt;
    const qsizetype klammer = ganz.lastIndexOf(u'(');
    const QString vorKlammer = klammer < 0 ? ganz : ganz.left(klammer).trimmed();
    for (const auto &aufgabe : normen) {
        const QString name = normName(aufgabe);
        if (name == ganz || name == vorKlammer)
            return aufgabe.emSoll;
    }
    return std::nullopt;
}

RaumWartungsplan berechne(const RaumModel &raum,
                          const QHash<QString, LeuchteModel> &katalog,
                          const QList<WartungsNormAufgabe> &normen)
{
    RaumWartungsplan plan;
    const double f = raum.wartungsfaktor;
    plan.wartungsfaktor = f;
    plan.betriebsstundenAuto = raum.betriebsstundenProJahr < 1;
    plan.betriebsstundenProJahr = betriebsstundenFuerRaum(raum, normen);
    const WartungsVerschmutzung &stufe = verschmutzungFuer(f);
    plan.reinigungsintervallAuto = raum.reinigungsintervallMonate < 1;
    plan.reinigungsintervallMonate =
        plan.reinigungsintervallAuto ? stufe.monate : raum.reinigungsintervallMonate;
    plan.verschmutzungsgrad = stufe.label;

    QList<QString> reihenfolge;
    QHash<QString, int> anzahl;
    for (const auto &leuchte : raum.leuchten) {
        if (!anzahl.contains(leuchte.leuchtenId))
            reihenfolge << leuchte.leuchtenId;
        ++anzahl[leuchte.leuchtenId];
    }
    for (const QString &id : std::as_const(reihenfolge)) {
        WartungsLeuchtenGruppe g;
        g.anzahl = anzahl.value(id);
        const auto eintrag = katalog.constFind(id);
        if (eintrag != katalog.cend()) {
            g.lxx = eintrag->lebensdauerLxx;
            g.lebensdauerStunden = eintrag->lebensdauerStunden;
            // 80 and 50,000 are what a luminaire without data sheet values carries.
            g.istAnnahme = g.lxx == 80 && g.lebensdauerStunden == 50000;
            g.name = (eintrag->hersteller + u' ' + eintrag->modellName).trimmed();
            if (g.name.isEmpty())
                g.name = u"Leuchte"_s;
        } else {
            g.name = u"Unbekannte Leuchte"_s;
        }
        g.tauschNachJahren = plan.betriebsstundenProJahr < 1
            ? 0
            : static_cast<int>(std::lround(static_cast<double>(g.lebensdauerStunden)
                                           / plan.betriebsstundenProJahr));
        plan.gruppen << g;
    }
    std::stable_sort(plan.gruppen.begin(), plan.gruppen.end(), [](const auto &a, const auto &b) {
        return a.tauschNachJahren < b.tauschNachJahren;
    });
    if (!plan.gruppen.isEmpty()) {
        plan.fruehesterTauschJahre = plan.gruppen.front().tauschNachJahren;
        int kleinsteLxx = plan.gruppen.front().lxx;
        for (const auto &g : std::as_const(plan.gruppen))
            kleinsteLxx = std::min(kleinsteLxx, g.lxx);
        plan.lichtstromerhalt = kleinsteLxx / 100.0;
    }

    plan.emWartungswert = raum.emMittelwert;
    if (raum.emMittelwert && f > 0)
        plan.emNeuwert = *raum.emMittelwert / f;
    plan.emSoll = emSollFuer(normen, raum.normBereich);
    if (raum.emMittelwert && plan.emSoll)
        plan.normErfuellt = *raum.emMittelwert >= *plan.emSoll;

    plan.schritte << Wartungsschritt {
        u"jährlich"_s, u"Sicht- und Funktionsprüfung"_s, u"alle Leuchten"_s};
    plan.schritte << Wartungsschritt {u"alle %1 Monate"_s.arg(plan.reinigungsintervallMonate),
                                      u"Reinigung Leuchten + Raumflächen"_s,
                                      raum.bezeichnung.isEmpty() ? u"Raum"_s : raum.bezeichnung};
    for (const auto &g : std::as_const(plan.gruppen)) {
        plan.schritte << Wartungsschritt {
            u"nach %1 h (~%2 Jahre)"_s.arg(g.lebensdauerStunden).arg(g.tauschNachJahren),
            u"Gruppentausch LED-Module (L%1)"_s.arg(g.lxx),
            u"%1\u00d7 %2"_s.arg(g.anzahl).arg(g.name)};
    }
    return plan;
}

} // namespace wartungsplan
