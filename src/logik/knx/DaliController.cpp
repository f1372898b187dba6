#include "logik/knx/DaliController.h"

#include <array>

using namespace Qt::StringLiterals;

namespace knx {

namespace {

struct Zeile
{
    const char16_t *name;
    const char16_t *preis;
    int max;
};

// in declared order of the type; 0: no limit stated
constexpr std::array<Zeile, 13> tabelle {{
    {u"Keiner (KNX-DALI-Gateway)", u"150–400 EUR (KNX-DALI-Gateway)", 64},
    {u"Ledvance LED DALI PCU", u"ca. 30–60 EUR", 100},
    {u"Ledvance LED DALI PCU G2 (Tunable White)", u"ca. 50–80 EUR", 100},
    {u"Gira System 3000 DALI-Power (540600)", u"ca. 180–220 EUR", 72},
    {u"Gira DALI-Drehdimmeinsatz mit Netzteil", u"ca. 180–230 EUR", 104},
    {u"Jung 1713 DSTE Power-DALI-Taststeuergerät TW", u"ca. 180–220 EUR", 72},
    {u"Lunatone DALI-2 MC", u"ca. 56 EUR", 0},
    {u"Casambi CBU-DCS", u"89–99 EUR", 64},
    {u"Steinel LiveLink Controller", u"250–550 EUR", 64},
    {u"Helvar Imagine 920", u"600–800 EUR (Einzelgerät)", 128},
    {u"Osram DALI PRO 2 IOT", u"ca. 1.380 EUR", 128},
    {u"Tridonic sceneCOM evo DA2", u"ca. 2.050 EUR netto", 192},
    {u"Anderer Hersteller", u"unbekannt", 0},
}};

const Zeile &zeile(DaliControllerTyp typ)
{
    return tabelle.at(size_t(typ));
}

} // namespace

QString controllerName(DaliControllerTyp typ)
{
    return QString::fromUtf16(zeile(typ).name);
}

QString controllerPreis(DaliControllerTyp typ)
{
    return QString::fromUtf16(zeile(typ).preis);
}

std::optional<int> controllerMaxLeuchten(DaliControllerTyp typ)
{
    const int max = zeile(typ).max;
    return max > 0 ? std::optional<int>(max) : std::nullopt;
}

const QList<DaliControllerTyp> &controllerAuswahl()
{
    using T = DaliControllerTyp;
    static const QList<T> liste {T::ledvanceDaliPcu,
                                 T::ledvanceDaliPcuG2Tw,
                                 T::lunatone,
                                 T::casambi,
                                 T::giraDaliPower3000,
                                 T::giraDaliDrehdimmer,
                                 T::jung1713Dste,
                                 T::steinelLivelink,
                                 T::helvar920,
                                 T::osramDaliPro2,
                                 T::tridonicScenecom,
                                 T::generisch};
    return liste;
}

DaliControllerTyp controllerVonName(const std::optional<QString> &name, DaliControllerTyp sonst)
{
    if (!name)
        return sonst;
    const auto &namen = namensTabelle(DaliControllerTyp {});
    for (int i = 0; i < int(tabelle.size()); ++i) {
        const auto typ = DaliControllerTyp(i);
        if (namen.name(typ) == *name)
            return typ;
    }
    return sonst;
}

KapazitaetsHinweis kapazitaet(DaliControllerTyp typ, int n)
{
    if (typ == DaliControllerTyp::ledvanceDaliPcu
        || typ == DaliControllerTyp::ledvanceDaliPcuG2Tw) {
        if (n <= 25)
            return {
                u"Eine Einheit reicht für bis zu 25 Leuchten. Integrierte DALI-Busversorgung."_s,
                false};
        if (n > 100)
            return {QString::number(n)
                        + u" Leuchten übersteigen PCU-Reichweite (max. 100). Details-Modus → "
                          u"Enterprise-Controller."_s,
                    true};
        return {QString::number(n) + u" Leuchten — "_s + QString::number((n + 24) / 25)
                    + u" parallele Einheiten werden synchronisiert."_s,
                false};
    }
    const auto max = controllerMaxLeuchten(typ);
    if (max && n > *max)
        return {QString::number(n) + u" Leuchten — Controller unterstützt max. "_s
                    + QString::number(*max) + u'.',
                true};
    return {};
}

} // namespace knx
