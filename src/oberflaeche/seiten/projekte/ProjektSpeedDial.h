#pragma once

#include "logik/projektseiten/ProjektSpeedDial.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace projektseiten {
class RunderKnopf;
}

// The project's floating action menu: an orange round button at the bottom right of its page,
// in a strip below the page's body; open, a column of the planning steps above it and a veil
// over the page that closes it.
// Dimmed steps do nothing and say in their tooltip what is missing.
class ProjektSpeedDial final : public QObject
{
    Q_OBJECT

public:
    // `praefix` goes before every button's key, so that two menus on a page stay apart.
    ProjektSpeedDial(QWidget *seite, QString praefix);

    void setzeLage(const SpeedDialLage &lage);
    [[nodiscard]] bool offen() const { return m_offen; }
    void umschalten();
    void schliessen();
    // Keeps the button in the page's corner; call from the page's resize.
    void platziere();
    // The round button and the column of steps, for whoever closes the page to input.
    [[nodiscard]] QList<QWidget *> bedienteile() const;

signals:
    // An enabled entry was chosen; the menu is already closed.
    void gewaehlt(const SpeedDialEintrag &eintrag);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void baueEintraege();

    QPointer<QWidget> m_seite;
    QString m_praefix;
    SpeedDialLage m_lage;
    projektseiten::RunderKnopf *m_haupt;
    QWidget *m_schleier;
    QWidget *m_spalte;
    bool m_offen = false;
};
