#include "logik/pdf/Block.h"

namespace pdf {

Rahmen Rahmen::ringsum(qreal staerkePt, const QColor &farbe)
{
    const Kante kante {staerkePt, farbe};
    return {kante, kante, kante, kante};
}

// The recursive types compare here, where `Block` is complete.
bool Spalte::operator==(const Spalte &) const = default;
bool Zelle::operator==(const Zelle &) const = default;
bool Zeile::operator==(const Zeile &) const = default;
bool Box::operator==(const Box &) const = default;
bool TabellenZeile::operator==(const TabellenZeile &) const = default;
bool Tabelle::operator==(const Tabelle &) const = default;
bool Zusammenhalten::operator==(const Zusammenhalten &) const = default;
bool Block::operator==(const Block &) const = default;

bool Block::istLeer() const
{
    const auto *spalte = std::get_if<Spalte>(&art);
    return spalte && spalte->kinder.isEmpty();
}

Block text(const QString &inhalt, const TextStil &stil, Ausrichtung ausrichtung)
{
    return Text {{TextLauf {inhalt, stil}}, ausrichtung};
}

Block abstand(qreal hoehePt)
{
    return Abstand {hoehePt};
}

} // namespace pdf
