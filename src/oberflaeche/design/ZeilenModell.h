#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

// The rows of a list painted by hand, held as the kind's own records: the painter reads a
// row's record, the list and a screen reader what `wert` gives for their roles.
template <typename T> class ZeilenModell : public QAbstractListModel
{
public:
    // What a row gives for a role; an empty value for the roles it leaves out.
    using Wert = std::function<QVariant(const T &, int rolle)>;

    ZeilenModell(Wert wert, QObject *eltern)
        : QAbstractListModel(eltern)
        , m_wert(std::move(wert))
    {}

    // One text for the list and a screen reader alike.
    [[nodiscard]] static Wert text(std::function<QString(const T &)> text)
    {
        return [text = std::move(text)](const T &z, int rolle) {
            return rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole ? QVariant(text(z))
                                                                               : QVariant();
        };
    }

    void setze(QList<T> zeilen)
    {
        beginResetModel();
        m_zeilen = std::move(zeilen);
        endResetModel();
    }
    [[nodiscard]] const T *zeile(int i) const
    {
        return i >= 0 && i < m_zeilen.size() ? &m_zeilen[i] : nullptr;
    }
    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override
    {
        const T *z = zeile(index.row());
        return z ? m_wert(*z, rolle) : QVariant();
    }

private:
    Wert m_wert;
    QList<T> m_zeilen;
};
