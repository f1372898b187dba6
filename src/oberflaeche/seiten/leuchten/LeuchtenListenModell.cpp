#include "oberflaeche/seiten/leuchten/LeuchtenListenModell.h"

#include "provider/leuchten/LeuchtenStore.h"

LeuchtenListenModell::LeuchtenListenModell(LeuchtenStore &store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    aktualisiere();
}

int LeuchtenListenModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

QVariant LeuchtenListenModell::data(const QModelIndex &index, int rolle) const
{
    const LeuchteModel *l = leuchte(index.row());
    if (!l)
        return {};
    if (rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole)
        return l->modellName;
    return {};
}

const LeuchteModel *LeuchtenListenModell::leuchte(int zeile) const
{
    return zeile >= 0 && zeile < m_zeilen.size() ? &m_zeilen.at(zeile) : nullptr;
}

void LeuchtenListenModell::setzeFilter(const LeuchtenFilter &filter)
{
    m_filter = filter;
    aktualisiere();
}

void LeuchtenListenModell::aktualisiere()
{
    beginResetModel();
    m_zeilen = leuchtenfilter::gefiltert(m_filter, m_store.liste());
    endResetModel();
}
