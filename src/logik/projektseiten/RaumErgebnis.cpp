#include "logik/projektseiten/RaumErgebnis.h"

#include "kern/Zahl.h"
#include "logik/normen/DinNormenDaten.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/normen/NormBereich.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace projektseiten {

namespace {

// the limits a room without a task is judged by
constexpr double uoOhneNorm = 0.6;
constexpr double ugrOhneNorm = 19;
constexpr int raOhneNorm = 80;

QString lux(double wert)
{
    return QString::number(wert, 'f', 0) + u" lx"_s;
}

} // namespace

std::optional<NormSoll> normSollwerte(const QString &normBereich)
{
    QString text = normBereich;
    if (const qsizetype klammer = text.lastIndexOf(u'('); klammer >= 0)
        text = text.left(klammer);
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<NormEintrag> e = DinNormenDaten::aufgabeMitLabel(text);
    if (!e)
        return std::nullopt;
    const NormAufgabe &a = e->aufgabe;
    return NormSoll {
        a.emSoll, a.uoMin, a.ugrMax, a.raMin, a.emWand(), a.emDecke(), a.emZylindrisch()};
}

bool normErfuellt(const RaumModel &r, const std::optional<NormSoll> &s)
{
    if (!r.emMittelwert || *r.emMittelwert <= 0)
        return false;
    if (!s)
        return false;
    const auto mindestens = [](const std::optional<double> &wert, double ziel) {
        return !wert || *wert >= ziel;
    };
    return *r.emMittelwert >= static_cast<double>(s->emSoll) && mindestens(r.uniformitaet, s->uoMin)
        && (!r.ugr || *r.ugr <= static_cast<double>(s->ugrMax))
        && (!r.raIst || *r.raIst >= s->raMin)
        && mindestens(r.wandEmMittel, static_cast<double>(s->emWand))
        && mindestens(r.deckenEmMittel, static_cast<double>(s->emDecke))
        && mindestens(r.zylindrischEm, static_cast<double>(s->emZylindrisch));
}

QString ohneSehaufgabe()
{
    return u"Keine Sehaufgabe gewählt"_s;
}

RaumErgebnis raumErgebnis(const RaumModel &r, bool veraltet)
{
    RaumErgebnis e;
    e.allgemeineLeuchten =
        static_cast<int>(std::ranges::count_if(r.leuchten, [](const LeuchtenInstanz &l) {
            return l.kontext == LeuchtenKontext::allgemein;
        }));
    if (e.allgemeineLeuchten == 0) {
        e.stand = RaumErgebnisStand::keineLeuchten;
        if (const auto n = r.wandauslaesse.size(); n > 0)
            e.ePlanung << QString::number(n) + u" Wandauslass"_s + (n > 1 ? u"…"_s : QString());
        if (const auto n = r.sensoren.size(); n > 0)
            e.ePlanung << QString::number(n) + u" Sensor"_s + (n > 1 ? u"en"_s : QString());
        return e;
    }
    if (!r.emMittelwert) {
        e.stand = RaumErgebnisStand::nichtBerechnet;
        return e;
    }
    if (veraltet) {
        e.stand = RaumErgebnisStand::veraltet;
        return e;
    }
    e.stand = RaumErgebnisStand::berechnet;
    const std::optional<NormSoll> s = normSollwerte(r.normBereich);
    e.normOk = normErfuellt(r, s);
    e.ohneVerdikt = !s;
    const auto soll = [&s](const QString &text) { return s ? text : QString(); };
    // without a task the mean has no target: shown, not judged
    e.zeilen.append({u"Em"_s,
                     lux(*r.emMittelwert),
                     s ? u"≥ "_s + QString::number(s->emSoll) + u" lx"_s : QString(),
                     e.normOk,
                     s.has_value()});
    if (r.uniformitaet)
        e.zeilen.append({u"U₀"_s,
                         zahl::anzeige(*r.uniformitaet, 2),
                         soll(u"≥ "_s + zahl::anzeige(s ? s->uoMin : 0, 2)),
                         *r.uniformitaet >= (s ? s->uoMin : uoOhneNorm)});
    if (r.ugr)
        e.zeilen.append({u"UGR"_s,
                         zahl::anzeige(*r.ugr, 1),
                         soll(u"≤ "_s + QString::number(s ? s->ugrMax : 0)),
                         *r.ugr <= (s ? static_cast<double>(s->ugrMax) : ugrOhneNorm)});
    if (r.raIst)
        e.zeilen.append({u"Ra"_s,
                         QString::number(*r.raIst),
                         soll(u"≥ "_s + QString::number(s ? s->raMin : 0)),
                         *r.raIst >= (s ? s->raMin : raOhneNorm)});
    const auto neutral = [&](const QString &label, const std::optional<double> &wert, qint64 ziel) {
        if (wert)
            e.zeilen.append(
                {label, lux(*wert), soll(u"≥ "_s + QString::number(ziel)), false, false});
    };
    neutral(u"Wand (2021)"_s, r.wandEmMittel, s ? s->emWand : 0);
    neutral(u"Decke (2021)"_s, r.deckenEmMittel, s ? s->emDecke : 0);
    neutral(u"Zylindr. (2021)"_s, r.zylindrischEm, s ? s->emZylindrisch : 0);
    if (r.modellingIndex)
        e.zeilen.append(
            {u"Modelling"_s, zahl::anzeige(*r.modellingIndex, 2), u"0,3–0,6"_s, false, false});
    return e;
}

} // namespace projektseiten
