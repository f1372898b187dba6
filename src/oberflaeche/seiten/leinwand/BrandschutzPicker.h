#pragma once

#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// The tiles of one sign category: pictogram and code, flowing left to right and wrapping with
// the width. A click or Enter/Space on the focused tile chooses it; the arrow keys move.
class BrandschutzKachelRaster final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kachelBreite = 84;
    static constexpr int kachelHoehe = 84;
    static constexpr int abstand = 8;
    static constexpr int vorschau = 48;

    BrandschutzKachelRaster(QList<BrandschutzSymbol> arten, QWidget *parent = nullptr);

    [[nodiscard]] const QList<BrandschutzSymbol> &arten() const { return m_arten; }
    // The tile of the kind at `index` in widget coordinates, for the width the grid has now.
    [[nodiscard]] QRect kachel(qsizetype index) const;
    [[nodiscard]] int spalten() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int breite) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void gewaehlt(BrandschutzSymbol art);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void leaveEvent(QEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    [[nodiscard]] qsizetype unter(const QPoint &p) const;

    QList<BrandschutzSymbol> m_arten;
    QList<QImage> m_bilder;
    qsizetype m_fokus = 0;
    qsizetype m_ueber = -1;
    qsizetype m_gedrueckt = -1;
};

// The kind of fire-safety sign the next placement uses: the 27 kinds in their five categories.
// A tile closes the sheet with its kind; "Abbrechen", Escape or closing it give none.
class BrandschutzPicker final : public DialogRahmen
{
public:
    explicit BrandschutzPicker(QWidget *parent = nullptr);

    [[nodiscard]] QList<BrandschutzKachelRaster *> raster() const { return m_raster; }
    // chooses `art` as a tile does
    void waehle(BrandschutzSymbol art);
    [[nodiscard]] const std::optional<BrandschutzSymbol> &ergebnis() const { return m_ergebnis; }

private:
    QList<BrandschutzKachelRaster *> m_raster;
    std::optional<BrandschutzSymbol> m_ergebnis;
};

// The sign's picture 48 logical pixels square at `pixelVerhaeltnis` device pixels per logical
// one: its artwork fitted with its aspect kept, or the green or red box with its white arrow for
// the two escape-route arrows.
[[nodiscard]] QImage brandschutzVorschau(BrandschutzSymbol art, qreal pixelVerhaeltnis);

// Opens the picker over `eltern`; `weiter` gets the chosen kind, and is never called when the
// sheet is dismissed.
void zeigeBrandschutzSymbolPicker(QWidget *eltern, std::function<void(BrandschutzSymbol)> weiter);
