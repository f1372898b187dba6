#include "logik/material/MoebelAuswahl.h"

#include "kern/Zahl.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace moebelauswahl {

const std::array<Reiter, 11> &reiter()
{
    using K = MoebelKategorie;
    static const std::array<Reiter, 11> r {{
        {std::nullopt, u"Sanitär"_s, u"bathtub"_s},
        {K::kueche, u"Küche"_s, u"kitchen"_s},
        {K::wohnen, u"Wohnen"_s, u"weekend"_s},
        {K::schlafen, u"Schlafen"_s, u"bed"_s},
        {K::essen, u"Essen"_s, u"restaurant"_s},
        {K::bad, u"Bad"_s, u"shower"_s},
        {K::buero, u"Büro"_s, u"desk"_s},
        {K::kinder, u"Kinder"_s, u"child_care"_s},
        {K::garderobe, u"Garderobe"_s, u"checkroom"_s},
        {K::aussen, u"Außen"_s, u"deck"_s},
        {K::sonstige, u"Sonstige"_s, u"category"_s},
    }};
    return r;
}

QString suchText(const QString &eingabe)
{
    return eingabe.trimmed().toLower();
}

bool passt(const QString &bezeichnung, const QString &typAnzeige, const QString &suche)
{
    return suche.isEmpty() || bezeichnung.toLower().contains(suche)
        || typAnzeige.toLower().contains(suche);
}

std::optional<MoebelKategorie> kategorieAusOrdner(const std::optional<QString> &ordner)
{
    if (!ordner)
        return std::nullopt;
    using K = MoebelKategorie;
    static const QList<std::pair<QString, K>> namen {
        {u"schlafen"_s, K::schlafen},
        {u"wohnen"_s, K::wohnen},
        {u"essen"_s, K::essen},
        {u"küche"_s, K::kueche},
        {u"kueche"_s, K::kueche},
        {u"bad"_s, K::bad},
        {u"büro"_s, K::buero},
        {u"buero"_s, K::buero},
        {u"garderobe"_s, K::garderobe},
        {u"kinder"_s, K::kinder},
        {u"außen"_s, K::aussen},
        {u"aussen"_s, K::aussen},
        {u"sonstige"_s, K::sonstige},
    };
    const QString o = ordner->trimmed().toLower();
    for (const auto &[name, k] : namen)
        if (o == name)
            return k;
    return std::nullopt;
}

MoebelKategorie kategorie(const MoebelPreset &preset)
{
    return kategorieAusOrdner(preset.ordner).value_or(elemente::kategorie(preset.typ));
}

QList<int> moebelIn(const QList<MoebelPreset> &liste, MoebelKategorie k, const QString &suche)
{
    QList<int> treffer;
    for (int i = 0; i < liste.size(); ++i) {
        const MoebelPreset &p = liste[i];
        if (kategorie(p) == k && passt(p.bezeichnung, elemente::anzeige(p.typ), suche))
            treffer.append(i);
    }
    return treffer;
}

QList<int> sanitaerIn(const QList<SanitaerPreset> &liste, const QString &suche)
{
    QList<int> treffer;
    for (int i = 0; i < liste.size(); ++i)
        if (passt(liste[i].bezeichnung, elemente::anzeige(liste[i].typ), suche))
            treffer.append(i);
    return treffer;
}

QString groesseText(double breiteM, double tiefeM)
{
    // std::round halves away from zero
    const auto cm = [](double m) {
        return QString::number(static_cast<qint64>(std::round(m * 100)));
    };
    return cm(breiteM) + u"×"_s + cm(tiefeM) + u" cm"_s;
}

std::optional<QString> text(const QString &eingabe)
{
    const QString t = eingabe.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

std::optional<double> groesse(const QString &eingabe)
{
    // zahl::lese refuses "inf" and "1e400": a size that JSON cannot hold would make the
    // floor unloadable once stored
    const auto w = zahl::lese(eingabe);
    if (!w || *w <= 0)
        return std::nullopt;
    return w;
}

Override frischwasser(const QString &eingabe)
{
    if (eingabe.trimmed().isEmpty())
        return {Override::Art::loeschen, 0};
    if (const auto w = zahl::lese(eingabe))
        return {Override::Art::setzen, *w};
    return {};
}

int drehSchritt(double winkelGrad)
{
    if (!std::isfinite(winkelGrad))
        return 0;
    return static_cast<int>(std::round(std::clamp(winkelGrad, 0.0, 360.0) / 15.0));
}

double drehWinkel(int schritt)
{
    return std::clamp(schritt, 0, drehSchritte) * 15.0;
}

QString drehText(double winkelGrad)
{
    return zahl::fest(winkelGrad, 0) + u"°"_s;
}

QString frischwasserZeile(const SanitaerInstanz &s)
{
    return u"Frischwasser "_s + zahl::fest(s.frischwasserHoeheM(), 2) + u" m · Abfluss DN "_s
        + QString::number(elemente::abflussDnMm(s.typ));
}

} // namespace moebelauswahl
