#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QList>

#include <functional>

class QLabel;
class QSlider;
class SymbolKachelFlaeche;

// Every installation symbol as a tile, by category, with one size and one wall angle for all:
// a page to check the symbols against each other. It edits and stores nothing.
class DinSymbolVorschauSeite : public SeitenRahmen
{
public:
    explicit DinSymbolVorschauSeite(std::function<void()> zurueck, QWidget *parent = nullptr);

    [[nodiscard]] double groesse() const { return m_groesse; }
    [[nodiscard]] double winkelGrad() const { return m_winkelGrad; }
    // The width of a tile at a symbol size; its box is 0.85 of that high.
    [[nodiscard]] static double kachelBreite(double groesse);

private:
    void anwenden();

    double m_groesse = 22;
    double m_winkelGrad = 0;
    QSlider *m_groesseRegler = nullptr;
    QSlider *m_winkelRegler = nullptr;
    QLabel *m_groesseText = nullptr;
    QLabel *m_winkelText = nullptr;
    QList<SymbolKachelFlaeche *> m_flaechen;
};
