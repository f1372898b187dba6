#pragma once

#include "logik/projektseiten/Stueckliste.h"
#include "logik/stueckliste/Zeilen.h"
#include "oberflaeche/design/Karte.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;
class Router;

// The live bill of materials of a whole project: a section per kind with its lines and counts,
// and the total of luminaires. Built from the project and the catalogue; writes nothing.
class StuecklistePanel final : public Karte
{
public:
    // One painted line of the bill, in the order shown.
    using Zeile = stueckliste::Zeile;

    StuecklistePanel(const ProjektModel &projekt,
                     const QList<LeuchteModel> &katalog,
                     QWidget *parent = nullptr);

    [[nodiscard]] const QList<Zeile> &zeilen() const { return m_zeilen; }
    // The titles of one kind of line, or for the total its value, in the order shown.
    [[nodiscard]] QStringList texte(Zeile::Art art) const;

private:
    QList<Zeile> m_zeilen;
};

// "Stückliste öffnen" under the project page's bill of materials: its tabs by trade, the circuit
// diagram's print among them.
[[nodiscard]] QPushButton *
stuecklisteKnopf(Router *router, const QString &projektId, QWidget *parent);
