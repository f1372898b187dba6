#include "logik/planung/RaumUrteil.h"

#include "kern/EnumText.h"
#include "kern/Zahl.h"
#include "logik/normen/DinNormenDaten.h"

#include <QRegularExpression>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace raumurteil {

std::optional<bool> Urteil::ok() const
{
    if (stand != Stand::bewertet)
        return std::nullopt;
    return erfuellt;
}

const Pruefung *Urteil::pruefung(Groesse g) const
{
    const auto it = std::ranges::find(pruefungen, g, &Pruefung::groesse);
    return it == pruefungen.cend() ? nullptr : &*it;
}

std::optional<NormAufgabe> aufgabeFuer(const QString &normBereich)
{
    const QString text = normBereich.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (const auto e = DinNormenDaten::aufgabeMitLabel(text))
        return e->aufgabe;
    // a task whose own name ends in brackets was found above
    if (const qsizetype klammer = text.lastIndexOf(u'('); klammer > 0)
        if (const auto e = DinNormenDaten::aufgabeMitLabel(text.left(klammer).trimmed()))
            return e->aufgabe;
    if (const auto e = DinNormenDaten::aufgabeMitName(text))
        return e->aufgabe;
    return std::nullopt;
}

std::optional<Ugr> massgeblicherUgr(const RaumModel &r)
{
    return massgeblicherUgr(r.ugr, r.ugrBerechnet);
}

std::optional<Ugr> massgeblicherUgr(std::optional<double> tabelle, std::optional<double> punkt)
{
    if (tabelle)
        return Ugr {*tabelle, UgrVerfahren::tabelle};
    if (punkt)
        return Ugr {*punkt, UgrVerfahren::punkt};
    return std::nullopt;
}

Urteil beurteile(const RaumModel &r, const NormAufgabe *a)
{
    Urteil u;
    u.ugr = massgeblicherUgr(r);
    if (!r.emMittelwert)
        return u;
    if (!a) {
        u.stand = Stand::ohneAufgabe;
        return u;
    }
    u.stand = Stand::bewertet;
    u.aufgabe = *a;
    const auto mindestens = [&u](Groesse g, const std::optional<double> &ist, double soll) {
        if (ist)
            u.pruefungen.append({g, *ist, soll, std::isfinite(*ist) && *ist >= soll});
    };
    // a mean of 0 lx is a calculation that found no light, never a met target of 0 lx
    const double em = *r.emMittelwert;
    u.pruefungen.append(
        {Groesse::em, em, double(a->emSoll), std::isfinite(em) && em > 0 && em >= a->emSoll});
    mindestens(Groesse::uo, r.uniformitaet, a->uoMin);
    if (u.ugr)
        u.pruefungen.append({Groesse::ugr,
                             u.ugr->wert,
                             double(a->ugrMax),
                             std::isfinite(u.ugr->wert) && u.ugr->wert <= double(a->ugrMax)});
    if (r.raIst)
        mindestens(Groesse::ra, double(*r.raIst), double(a->raMin));
    const auto flaeche =
        [&u, &mindestens](Groesse g, const std::optional<double> &ist, std::optional<qint64> soll) {
            if (!ist)
                return;
            if (soll)
                mindestens(g, ist, double(*soll));
            else
                u.nichtTabelliert.append(g);
        };
    flaeche(Groesse::wand, r.wandEmMittel, a->emWand());
    flaeche(Groesse::decke, r.deckenEmMittel, a->emDecke());
    flaeche(Groesse::zylindrisch, r.zylindrischEm, a->emZylindrisch());
    u.erfuellt = std::ranges::all_of(u.pruefungen, &Pruefung::erfuellt);
    return u;
}

std::optional<int> zielLuxImText(const QString &normBereich)
{
    static const QRegularExpression ziel(u"\\((\\d+)\\s*lx\\)"_s);
    const QRegularExpressionMatch m = ziel.match(normBereich);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int lux = m.captured(1).toInt(&ok);
    return ok && lux > 0 ? std::optional(lux) : std::nullopt;
}

Urteil beurteile(const RaumModel &r)
{
    if (const std::optional<NormAufgabe> a = aufgabeFuer(r.normBereich))
        return beurteile(r, &*a);
    Urteil u = beurteile(r, nullptr);
    const std::optional<int> lux = zielLuxImText(r.normBereich);
    if (u.stand != Stand::ohneAufgabe || !lux)
        return u;
    const double em = *r.emMittelwert;
    u.stand = Stand::bewertet;
    u.pruefungen.append({Groesse::em, em, double(*lux), std::isfinite(em) && em > 0 && em >= *lux});
    u.erfuellt = u.pruefungen.constFirst().erfuellt;
    return u;
}

namespace {

QString ruLux(double v)
{
    return zahl::anzeige(v, 0) + u" lx"_s;
}

QString ruGanz(double v)
{
    return zahl::anzeige(v, 0);
}

QString ruZweiStellen(double v)
{
    return zahl::anzeige(v, 2);
}

QString ruEineStelle(double v)
{
    return zahl::anzeige(v, 1);
}

} // namespace

QList<Zeile> zeilen(const RaumModel &r, const Urteil &u)
{
    QList<Zeile> liste;
    const auto zeile = [&](Groesse g,
                           const std::optional<double> &ist,
                           QString (*format)(double),
                           QString (*sollFormat)(double),
                           const QString &name) {
        if (!ist)
            return;
        // a value that is no number reads as a dash, never "nan"
        const QString text = std::isfinite(*ist) ? format(*ist)
            : format == ruLux                    ? u"– lx"_s
                                                 : u"–"_s;
        Zeile z {g, name.isEmpty() ? label(g) : name, text, {}, {}};
        if (const Pruefung *p = u.pruefung(g)) {
            z.soll = (g == Groesse::ugr ? u"≤ "_s : u"≥ "_s) + sollFormat(p->soll);
            z.erfuellt = p->erfuellt;
        } else if (u.nichtTabelliert.contains(g)) {
            z.soll = nichtTabelliertText();
        }
        liste.append(z);
    };
    zeile(Groesse::em, r.emMittelwert, ruLux, ruLux, {});
    zeile(Groesse::uo, r.uniformitaet, ruZweiStellen, ruZweiStellen, {});
    if (u.ugr)
        zeile(Groesse::ugr, u.ugr->wert, ruEineStelle, ruGanz, ugrLabel(u.ugr->verfahren));
    if (r.raIst)
        zeile(Groesse::ra, double(*r.raIst), ruGanz, ruGanz, {});
    zeile(Groesse::wand, r.wandEmMittel, ruLux, ruLux, {});
    zeile(Groesse::decke, r.deckenEmMittel, ruLux, ruLux, {});
    zeile(Groesse::zylindrisch, r.zylindrischEm, ruLux, ruLux, {});
    return liste;
}

QString verfehlt(const RaumModel &r, const Urteil &u)
{
    if (u.ok() != false)
        return {};
    QStringList teile;
    for (const Zeile &z : zeilen(r, u))
        if (z.erfuellt == false)
            teile.append(z.label + u' ' + z.ist + u", Soll "_s + z.soll);
    return teile.join(u"; "_s);
}

QString nichtTabelliertText()
{
    return u"nicht tabelliert"_s;
}

QString label(Groesse g)
{
    static constexpr std::array<QStringView, 7> texte {
        u"Em", u"U₀", u"UGR", u"Ra", u"Wand", u"Decke", u"Zylindrisch"};
    return enumText<Groesse::zylindrisch>(texte, g, {});
}

QString verfahrenText(UgrVerfahren v)
{
    return v == UgrVerfahren::tabelle ? u"Tabellenverfahren"_s : u"Punktverfahren"_s;
}

QString ugrLabel(UgrVerfahren v)
{
    return v == UgrVerfahren::tabelle ? u"UGR (Tabelle)"_s : u"UGR (Punkt)"_s;
}

QString text(const Urteil &u)
{
    switch (u.stand) {
    case Stand::nichtBerechnet:
        return u"Nicht berechnet"_s;
    case Stand::ohneAufgabe:
        return u"Keine Sehaufgabe gewählt"_s;
    case Stand::bewertet:
        return u.erfuellt ? u"Norm erfüllt"_s : u"Norm nicht erfüllt"_s;
    }
    return {};
}

} // namespace raumurteil
