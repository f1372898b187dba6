#pragma once

#include "logik/plan/AssetBildCache.h"
#include "models/elemente/WandauslassFeldTyp.h"

#include <QStringList>
#include <QStringView>

#include <memory>

// What a wall-outlet field shows where it is drawn as a picture: the picture under
// "assets/symbole/", the small label printed under it, and the short text that stands for it
// where no picture exists. A type never has both a picture and a short text.
struct SymbolAsset
{
    QStringView assetPfad;
    QStringView suffixLabel;
    QStringView kurzText;

    [[nodiscard]] constexpr bool hatAsset() const { return !assetPfad.isEmpty(); }
};

// The table of every field type; `leer` and values outside the list give three empty fields.
[[nodiscard]] const SymbolAsset &symbolAssetFuer(WandauslassFeldTyp typ);

// The 17 installation pictures, decoded once. Two of them (the cross switch and the group
// switch) are loaded though no field type draws them.
class SymbolBildCache final : public AssetBildCache
{
    Q_OBJECT

public:
    explicit SymbolBildCache(std::unique_ptr<AssetQuelle> quelle, QObject *parent = nullptr);

    // The 17 files it loads, in loading order.
    [[nodiscard]] static const QStringList &assetPfade();
};
