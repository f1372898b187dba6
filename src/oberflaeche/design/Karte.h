#pragma once

#include "oberflaeche/design/AppDesign.h"

#include <QFrame>

#include <optional>

class QVBoxLayout;

// A card: a raised surface, or a box tinted in a tone, holding a column of parts; with a title
// it opens with a heading row (symbol and title in the tone's colour) and a divider.
class Karte : public QFrame
{
public:
    enum class Grund { flaeche, getoent };

    struct Optionen
    {
        QString titel;
        QString symbolName;
        Ton ton = Ton::primaer;
        Grund grund = Grund::flaeche;
    };

    explicit Karte(const Optionen &optionen, QWidget *parent = nullptr);
    explicit Karte(QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *spalte() const { return m_spalte; }
    void fuegeHinzu(QWidget *teil);
    // Tints the card in a tone, as a box tinted in it (the chosen one of a row of cards), or,
    // with none, gives it back its raised surface.
    void toene(std::optional<Ton> ton);

private:
    QVBoxLayout *m_spalte;
};
