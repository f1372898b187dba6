#pragma once

#include "logik/verteiler/Besteckung.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

// Draws a board: a sub-distribution board as a housing with rows of 12 modules, a meter
// cabinet as columns of meter fields, distribution fields and media distributors. The same
// geometry answers the hit tests, so what is drawn is what a click finds.
namespace verteiler {

struct MalEingaben
{
    Besteckung besteckung;
    int reihenAnzahl = reihenUv;
    bool istZaehlerkasten = false;
    std::optional<QString> ausgewaehltId;
    std::optional<SchaltschrankElement> dragElement;
    std::optional<ReiheSlot> dragZiel;
    std::optional<SchaltschrankElement> getragenesElement;
    std::optional<QPointF> tragePosition;
};

// What lies under a point of a meter cabinet outside the rails.
struct ZonenTreffer
{
    enum class Art { zaehlerPlatz, nar, apz, leermodul };
    Art art = Art::zaehlerPlatz;
    // meter place or NAR half; 0 for the APZ and the empty module
    int platz = 0;
    bool operator==(const ZonenTreffer &) const = default;
};

class SchrankGeometrie
{
public:
    static constexpr double kSchrankGesamtBreite = 312;
    static constexpr double spaltenAbstand = 216;
    static constexpr double spaltenBreite = 210;
    static constexpr double reihenAbstand = 60;
    static constexpr double moduleBoard = 24;
    static constexpr double moduleSpalte = 15.5;

    explicit SchrankGeometrie(const MalEingaben &e);

    [[nodiscard]] QSizeF groesse() const;
    // rows a board view draws: its own, and those a take-over filled beyond
    [[nodiscard]] int boardReihen() const { return m_boardReihen; }
    [[nodiscard]] const FeldGeometrie &felder() const { return m_felder; }
    [[nodiscard]] double uvXOffset() const { return m_zaehlerFelder * spaltenAbstand; }
    [[nodiscard]] int zaehlerFelder() const { return m_zaehlerFelder; }
    [[nodiscard]] int medienverteiler() const { return m_medien; }
    [[nodiscard]] double spaltenLinks(int spalte) const { return spalte * spaltenAbstand; }
    // the module body of an element on a rail, for painter and tests alike
    [[nodiscard]] std::optional<QRectF> modulRechteck(int reihe, int slot, int te) const;
    [[nodiscard]] QRectF zaehlerBox(int platz, bool dreiPhasig) const;
    [[nodiscard]] QRectF narBox(int platz) const;
    [[nodiscard]] QRectF apzBox(int feld) const;
    [[nodiscard]] QRectF leermodul() const;

    [[nodiscard]] std::optional<ReiheSlot> positionZuReiheSlot(QPointF p) const;
    [[nodiscard]] std::optional<ZonenTreffer> zoneAnPosition(QPointF p) const;

private:
    bool m_zaehlerkasten = false;
    int m_R = reihenUv;
    int m_boardReihen = reihenUv;
    int m_zaehlerFelder = 0;
    int m_medien = 0;
    FeldGeometrie m_felder;
};

// The board view's row counter text and whether it is over full.
struct TeAnzeige
{
    QString text;
    bool ueberfuellt = false;
};
[[nodiscard]] TeAnzeige teAnzeige(const Besteckung &b, int reihe);

void malen(QPainter &p, const MalEingaben &e);

// The drawing scaled to `breite` pixels as PNG bytes; none for an empty fitting. Pure, so it
// runs in a worker.
[[nodiscard]] std::optional<QByteArray> schrankPng(const MalEingaben &e, int breite = 2400);

} // namespace verteiler
