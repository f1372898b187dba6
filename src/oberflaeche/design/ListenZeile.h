#pragma once

#include "oberflaeche/design/AppDesign.h"

#include <QFrame>
#include <QPixmap>

class QSpacerItem;

// A row of a list that leads somewhere: symbol, title, an optional subtitle and a trailing
// arrow. Click, Enter or Space activate it.
class ListenZeile final : public QFrame
{
    Q_OBJECT

public:
    struct Optionen
    {
        QString symbolName;
        QString titel;
        QString untertitel;
        Ton ton = Ton::primaer;
        // Title and subtitle keep to one line each and end in "…" (whole as a tooltip) where
        // the row is narrow, for rows that share their line with buttons.
        bool einzeilig = false;
        // One-line texts drawn by the row, without a label each: for lists that hold hundreds
        // of rows (a large project's tree), where every label costs its own style rules.
        bool ohneLabels = false;
    };

    explicit ListenZeile(const Optionen &optionen, QWidget *parent = nullptr);

    [[nodiscard]] QString titel() const { return m_titel; }
    [[nodiscard]] QString untertitel() const { return m_untertitel; }

signals:
    void geklickt();

protected:
    bool event(QEvent *ereignis) override;
    // A disabled row is drawn faded, so it does not look like one that leads somewhere.
    void changeEvent(QEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void paintEvent(QPaintEvent *ereignis) override;

private:
    // The symbol and the arrow are drawn by the row into room kept for them in its layout, not
    // by a label each: a large project's tree holds a row for each of its hundred floors, and
    // every widget costs its own style rules under the application's style sheet.
    struct Bild
    {
        QPixmap pixmap;
        QSpacerItem *platz = nullptr;
    };
    void zeichne(QPainter &maler, const Bild &bild) const;
    // A one-line row draws its title and subtitle itself too, cut with "…" where the row is
    // narrow, into room kept as a label of that text would have asked; the whole text is the
    // tooltip over a cut one.
    struct Zeile
    {
        QString text;
        TextStil stil = TextStil::abschnitt;
        QSpacerItem *platz = nullptr;
    };
    void zeichne(QPainter &maler, const Zeile &zeile) const;
    [[nodiscard]] QString gezeigt(const Zeile &zeile) const;

    QString m_titel;
    QString m_untertitel;
    Bild m_symbol;
    Bild m_pfeil;
    Zeile m_titelZeile;
    Zeile m_untertitelZeile;
};
