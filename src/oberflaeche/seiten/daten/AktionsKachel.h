#pragma once

#include "oberflaeche/design/Karte.h"

class QHBoxLayout;
class QLabel;

// A tinted tile that runs one action of a page: symbol, title and what the action does. While
// its action runs, an hourglass takes the symbol's place and taps are ignored.
class AktionsKachel final : public Karte
{
    Q_OBJECT

public:
    struct Optionen
    {
        QString symbolName;
        QString titel;
        QString untertitel;
        Ton ton = Ton::primaer;
    };
    explicit AktionsKachel(const Optionen &optionen, QWidget *parent = nullptr);

    void setzeUntertitel(const QString &text);
    void setzeBeschaeftigt(bool beschaeftigt);
    [[nodiscard]] bool beschaeftigt() const { return m_beschaeftigt; }

signals:
    void ausgeloest();

protected:
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    void setzeSymbol(const QString &name);

    Optionen m_optionen;
    QHBoxLayout *m_reihe;
    QLabel *m_symbol = nullptr;
    QLabel *m_untertitel;
    bool m_beschaeftigt = false;
};
