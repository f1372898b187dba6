#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QString>

// The painted round parts of the map and the speed dial: they float over other content, so
// they draw themselves instead of taking the page's style sheet.
namespace projektseiten {

// A round button in one colour with a white symbol, a white ring and a soft shadow.
class RunderKnopf final : public QAbstractButton
{
public:
    RunderKnopf(const QColor &farbe, const QString &symbolName, int durchmesser, QWidget *parent);

    void setzeFarbe(const QColor &farbe);
    void setzeSymbol(const QString &symbolName);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    QColor m_farbe;
    QString m_symbol;
    int m_durchmesser;
};

// A text drawn in a colour of its own, whatever the theme's text colour: status labels in the
// status colour, white labels on dark chips.
class FarbigerText : public QLabel
{
public:
    FarbigerText(const QString &text, const QColor &farbe, QWidget *parent = nullptr);

    void setzeFarbe(const QColor &farbe);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    QColor m_farbe;
};

// A white label on a dark, rounded chip, readable over maps and veils in both themes.
class DunklerChip final : public FarbigerText
{
public:
    explicit DunklerChip(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
};

// A dimming veil over a page; a click on it is reported by the owner's event filter.
class Schleier final : public QWidget
{
public:
    explicit Schleier(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
};

} // namespace projektseiten
