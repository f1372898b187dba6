#pragma once

#include "logik/leuchten/LeuchtenFilter.h"
#include "models/leuchte/LeuchteModel.h"

#include <QAbstractListModel>
#include <QList>

class LeuchtenStore;

// The own luminaire types a list view shows: the store's list passed through the page's search
// and chips, in the store's order.
class LeuchtenListenModell final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit LeuchtenListenModell(LeuchtenStore &store, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;

    [[nodiscard]] const LeuchteModel *leuchte(int zeile) const;
    [[nodiscard]] const LeuchtenFilter &filter() const { return m_filter; }
    void setzeFilter(const LeuchtenFilter &filter);
    // Reads the store's list again.
    void aktualisiere();

private:
    LeuchtenStore &m_store;
    LeuchtenFilter m_filter;
    QList<LeuchteModel> m_zeilen;
};
