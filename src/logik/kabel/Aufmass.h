#pragma once

#include "logik/kabel/Kabelmengen.h"
#include "models/elemente/KabelstrangAst.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

struct EtageModel;
struct KabelstrangModel;

// Cable, duct, tray and conduit metres taken off the strands drawn on a floor.
namespace kabel {

inline constexpr double aufmassFaktor = 1.15;

struct ObjektHoehe
{
    double decke = 2.8;
    double hoehe = 0;

    bool operator==(const ObjektHoehe &) const = default;
};

// Vertical run a branch adds for its laying method, from the heights of its two ends.
[[nodiscard]] double
steigstrecken(KabelVerlegungsart art, double decke, double endH, double startH);
[[nodiscard]] double grundrissLaengeM(const QList<QPointF> &punktePx);
[[nodiscard]] double kabelstrangGesamtlaengeM(const QList<KabelstrangModel> &straenge);

// Branches that lead to ast within its strand, nearest first, depth first. Each branch appears
// once, so a drawn cycle ends and a diamond does not grow with its depth.
[[nodiscard]] QList<int> vorgaengerAeste(int ast, const QList<KabelstrangAst> &aeste);

// The take-off. The routing's strands of a floor are read as one network, so a trunk segment
// that ends at a bend carries on into the one that starts there; the lighting cable runs along
// every branch that leads to a luminaire, once, side branches included.
[[nodiscard]] EtageKabelmengen
berechneEtageAusKabelstraengen(const EtageModel &etage, const QList<KabelstrangModel> &straenge);

} // namespace kabel
