#pragma once

#include "models/belege/RechnungPosition.h"

#include <QAbstractTableModel>
#include <QIcon>

// The lines of a document as table rows: number, text with its description, quantity, unit,
// unit price and total; the last column holds the delete mark while lines may be removed.
class PositionsModell final : public QAbstractTableModel
{
public:
    enum Spalte { nummer, text, menge, einheit, einzelpreis, gesamt, loeschen, anzahl };

    using QAbstractTableModel::QAbstractTableModel;

    void setzePositionen(const QList<RechnungPosition> &positionen);
    [[nodiscard]] const QList<RechnungPosition> &positionen() const { return m_positionen; }
    void setzeLoeschSymbol(const QIcon &symbol);

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;
    [[nodiscard]] QVariant
    headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    QList<RechnungPosition> m_positionen;
    QIcon m_loeschSymbol;
};
