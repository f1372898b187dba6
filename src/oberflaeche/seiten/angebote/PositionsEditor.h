#pragma once

#include "models/belege/AngebotModel.h"
#include "provider/artikel/AppArtikel.h"

#include <QTableWidget>

// The priced lines of a quote or an order, edited in place: kind, text, quantity, unit,
// purchase price, markup, sale price and freight. A typed sale price overrides the calculated
// one; a typed markup takes the override away. Headings carry text only; a subtotal shows the
// sum of the lines since the previous one. Each change reports the whole list.
class PositionsEditor final : public QTableWidget
{
    Q_OBJECT

public:
    enum Spalte { pos, typ, bezeichnung, menge, einheit, ek, aufschlag, vk, fracht, summe, anzahl };

    explicit PositionsEditor(QWidget *parent = nullptr);

    void setzePositionen(const QList<AngebotPosition> &positionen);
    [[nodiscard]] const QList<AngebotPosition> &positionen() const { return m_positionen; }
    void setzeBearbeitbar(bool bearbeitbar);
    [[nodiscard]] bool bearbeitbar() const { return m_bearbeitbar; }
    // the line of the same id as changed elsewhere (the chosen line's tile)
    void ersetze(const AngebotPosition &position);
    // appends before the blank row kept ready at the end
    void fuegeHinzu(const AngebotPosition &position);
    void entferneAuswahl();
    // Makes the blank row (or a new line after a filled chosen one) a line of an own article:
    // its designation and unit where it has them, its purchase price and supplier; the sale
    // price follows purchase price and markup. A filled line is never overwritten.
    void verknuepfeArtikel(const AppArtikel &artikel);
    // the line the cursor is on, nothing in the blank row
    [[nodiscard]] std::optional<AngebotPosition> gewaehltePosition() const;

signals:
    void geaendert(const QList<AngebotPosition> &positionen);
    // after the lines were shown anew, whether or not they changed
    void gezeigt();

private:
    void zeige();
    void uebernimm(int zeile, int spalte);

    QList<AngebotPosition> m_positionen;
    bool m_bearbeitbar = true;
    bool m_zeigt = false;
};
