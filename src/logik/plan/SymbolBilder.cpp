#include "logik/plan/SymbolBilder.h"

#include <QImage>

#include <array>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using T = WandauslassFeldTyp;

constexpr std::u16string_view aus = u"assets/symbole/schalter_aus.png";
constexpr std::u16string_view serie = u"assets/symbole/schalter_serie.png";
constexpr std::u16string_view wechsel = u"assets/symbole/schalter_wechsel.png";
constexpr std::u16string_view taster = u"assets/symbole/taster.png";
constexpr std::u16string_view tasterLeuchte = u"assets/symbole/taster_mit_leuchte.png";
constexpr std::u16string_view dimmer = u"assets/symbole/dimmer.png";
constexpr std::u16string_view einfach = u"assets/symbole/steckdose_einfach.png";
constexpr std::u16string_view doppel = u"assets/symbole/steckdose_doppel.png";
constexpr std::u16string_view daten = u"assets/symbole/datendose.png";
constexpr std::u16string_view antenne = u"assets/symbole/antenne.png";
constexpr std::u16string_view herd = u"assets/symbole/herd.png";
constexpr std::u16string_view backofen = u"assets/symbole/backofen.png";
constexpr std::u16string_view spuel = u"assets/symbole/spuelmaschine.png";
constexpr std::u16string_view wasch = u"assets/symbole/waschmaschine.png";
constexpr std::u16string_view trockner = u"assets/symbole/waeschetrockner.png";

constexpr SymbolAsset bild(std::u16string_view pfad, std::u16string_view label = {})
{
    return {pfad, label, {}};
}

constexpr SymbolAsset text(std::u16string_view kurz, std::u16string_view label = {})
{
    return {{}, label, kurz};
}

// by the field type's index; the last row stands for `leer` and every value outside the list
constexpr std::array<SymbolAsset, 46> symbolAssets {{
    bild(aus),
    bild(serie),
    bild(wechsel),
    bild(taster),
    bild(taster, u"TH"),
    bild(dimmer, u"PA"),
    bild(dimmer, u"PAb"),
    bild(dimmer, u"PA"),
    bild(dimmer, u"PAb"),
    bild(dimmer, u"DALI"),
    bild(taster, u"DALI"),
    bild(taster, u"DALI+"),
    bild(tasterLeuchte, u"DALI"),
    bild(taster, u"DALI"),
    bild(dimmer, u"DALI"),
    bild(taster, u"DALI"),
    bild(taster, u"KNX"),
    text(u"RT"),
    text(u"RT", u"KNX"),
    text(u"BM"),
    text(u"BM", u"DALI"),
    text(u"PM"),
    bild(einfach),
    bild(doppel, u"USB"),
    text(u"Qi"),
    bild(daten, u"RJ45"),
    bild(daten, u"2× RJ45"),
    bild(daten, u"Tel"),
    bild(antenne),
    bild(daten, u"HDMI"),
    text(u"Jal"),
    text(u"Jal", u"KNX"),
    bild(herd),
    bild(herd, u"mit BO"),
    bild(backofen),
    bild(spuel),
    bild(wasch),
    bild(trockner),
    text(u"DLE"),
    text(u"WWS"),
    text(u"Wallbox"),
    text(u"Klima"),
    text(u"Sauna"),
    text(u"WP"),
    text(u"SV"),
    {},
}};

static_assert(static_cast<std::size_t>(T::leer) + 1 == symbolAssets.size());

std::optional<QImage> symbolDekodiere(const QByteArray &bytes)
{
    QImage bild = QImage::fromData(bytes);
    if (bild.isNull())
        return std::nullopt;
    return bild;
}

} // namespace

const SymbolAsset &symbolAssetFuer(WandauslassFeldTyp typ)
{
    const auto i = static_cast<std::size_t>(typ);
    return symbolAssets[i < symbolAssets.size() ? i : symbolAssets.size() - 1];
}

SymbolBildCache::SymbolBildCache(std::unique_ptr<AssetQuelle> quelle, QObject *parent)
    : AssetBildCache({assetPfade(), &symbolDekodiere}, std::move(quelle), parent)
{}

const QStringList &SymbolBildCache::assetPfade()
{
    static const QStringList pfade = [] {
        QStringList p;
        for (const char16_t *d : {u"schalter_aus",
                                  u"schalter_wechsel",
                                  u"schalter_kreuz",
                                  u"schalter_serie",
                                  u"schalter_gruppe",
                                  u"taster",
                                  u"taster_mit_leuchte",
                                  u"dimmer",
                                  u"steckdose_einfach",
                                  u"steckdose_doppel",
                                  u"datendose",
                                  u"antenne",
                                  u"herd",
                                  u"backofen",
                                  u"spuelmaschine",
                                  u"waschmaschine",
                                  u"waeschetrockner"})
            p.append(u"assets/symbole/"_s + QString::fromUtf16(d) + u".png"_s);
        return p;
    }();
    return pfade;
}
