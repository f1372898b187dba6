#pragma once

#include "logik/projektseiten/Stueckliste.h"
#include "oberflaeche/design/Karte.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

// The live bill of materials of a whole project: a section per kind with its lines and counts,
// and the total of luminaires. Built from the project and the catalogue; writes nothing.
class StuecklistePanel final : public Karte
{
public:
    // One painted line of the bill, in the order shown.
    struct Zeile
    {
        enum class Art {
            // a section's head: the kind in its colour and the number of positions
            abschnitt,
            // a card line: title, detail below it (may be empty), count at the right
            position,
            // a small line of a light band's or strip's parts
            teil,
            // the total of luminaires
            summe,
        };
        Art art;
        QString titel;
        QString detail;
        // "3×", "12 Pos.", "40 Stk."
        QString wert;
        QRgb farbe = 0;
    };

    StuecklistePanel(const ProjektModel &projekt,
                     const QList<LeuchteModel> &katalog,
                     QWidget *parent = nullptr);

    [[nodiscard]] const QList<Zeile> &zeilen() const { return m_zeilen; }
    // The titles of one kind of line, or for the total its value, in the order shown.
    [[nodiscard]] QStringList texte(Zeile::Art art) const;

private:
    QList<Zeile> m_zeilen;
};
