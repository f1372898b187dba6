#include "oberflaeche/seiten/belege/BelegflussModell.h"

void BelegflussModell::setze(QList<belegfluss::Zeile> zeilen)
{
    beginResetModel();
    m_zeilen = std::move(zeilen);
    endResetModel();
}

const belegfluss::Zeile *BelegflussModell::zeile(int row) const
{
    return row >= 0 && row < m_zeilen.size() ? &m_zeilen[row] : nullptr;
}

int BelegflussModell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

QVariant BelegflussModell::data(const QModelIndex &index, int role) const
{
    const belegfluss::Zeile *z = zeile(index.row());
    if (!z)
        return {};
    if (role == Qt::DisplayRole)
        return z->nummer;
    if (role == Qt::UserRole)
        return z->route;
    return {};
}
