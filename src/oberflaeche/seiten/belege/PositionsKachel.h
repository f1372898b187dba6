#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A document's line as a read-only tile, for lines that come from elsewhere and are shown as
// they stand (a supplier's quote shows its inquiry's lines as the supplier priced them).
namespace positionskachel {

struct Zeile
{
    QString nummer;
    QString bezeichnung;
    QString beschreibung = {};
    // the line's numbers ("Lief.-ArtNr 4711", "EAN …"), joined by " · "
    QStringList kennung = {};
    // "2 Stk"
    QString menge = {};
    // "12,40 €"; empty for a line without a price, which the tile marks in red instead
    QString preis = {};
    QString ohnePreis = QStringLiteral("Kein Preis angeboten");
};

// One tile: number, name with description and numbers, quantity and price. Its object names
// follow `name`: "<name>Position", "<name>PosNummer", "<name>PosBezeichnung",
// "<name>PosKennung", "<name>PosMenge", "<name>PosPreis".
[[nodiscard]] QWidget *kachel(const Zeile &zeile, const QString &name, QWidget *eltern);
// The framed hint where there are no lines ("<name>PositionenLeer" with "<name>PositionenHinweis").
[[nodiscard]] QWidget *leer(const QString &text, const QString &name, QWidget *eltern);

} // namespace positionskachel
