#pragma once

#include "logik/belege/Belegfluss.h"

#include <QAbstractListModel>

// The rows of the document-flow page as a list model; the delegate paints them.
class BelegflussModell final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setze(QList<belegfluss::Zeile> zeilen);
    [[nodiscard]] const belegfluss::Zeile *zeile(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<belegfluss::Zeile> m_zeilen;
};
