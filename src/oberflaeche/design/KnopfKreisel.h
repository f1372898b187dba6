#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QTimer>

class QPushButton;

// While a button's work runs, its symbol turns into a spinning ring in the button's colour;
// when the work ends the button gets its own symbol back.
class KnopfKreisel final : public QObject
{
    Q_OBJECT

public:
    KnopfKreisel(QPushButton *knopf, const QColor &farbe);

    void starte();
    void halte();
    [[nodiscard]] bool laeuft() const { return m_takt.isActive(); }

private:
    void zeichne();

    QPushButton *m_knopf;
    QColor m_farbe;
    QIcon m_eigenes;
    QTimer m_takt;
    int m_winkel = 0;
};
