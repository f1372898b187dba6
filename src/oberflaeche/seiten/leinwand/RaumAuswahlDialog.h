#pragma once

#include "provider/zeichnen/CadFormen.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// "Raum zuordnen": which room a row of luminaires goes to when its ends do not say. One entry
// per outline in the order given; a tap on one answers its id, every other way of closing
// answers none. The answer arrives once.
class RaumAuswahlDialog final : public QDialog
{
public:
    using Antwort = std::function<void(std::optional<QString>)>;

    RaumAuswahlDialog(const QList<CadPolygon> &raeume, Antwort antwort, QWidget *parent);

    // an outline without a name is listed as "Raum"
    [[nodiscard]] static QString eintrag(const CadPolygon &raum);

protected:
    void done(int ergebnis) override;

private:
    std::optional<QString> m_gewaehlt;
    Antwort m_rueckruf;
};

// Asks for the room only when there is a choice: none at once for no outline, the only id at
// once for one, else the dialog over `eltern`.
void zeigeRaumAuswahlDialog(QWidget *eltern,
                            const QList<CadPolygon> &raeume,
                            RaumAuswahlDialog::Antwort antwort);
