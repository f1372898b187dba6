#pragma once

#include <QColor>
#include <QFrame>

class QVBoxLayout;

// A card with a heading row (symbol and title in the card's colour), a divider and its rows.
class InfoKarte final : public QFrame
{
public:
    InfoKarte(const QString &titel,
              const QString &symbolName,
              QRgb farbe,
              QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *zeilen() const { return m_zeilen; }
    // A row of the imprint kind: a label column 72 wide (kept when the label is empty) and a
    // wrapping value.
    void fuegeInfoZeileHinzu(const QString &label, const QString &wert);
    // A body text at 13 points in the secondary colour with line height 1.55.
    void fuegeTextHinzu(const QString &text);

private:
    QVBoxLayout *m_zeilen;
};
