#pragma once

#include "logik/aufgaben/AufgabenFilter.h"
#include "models/aufgaben/AufgabeModel.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

class AufgabenStore;

// The tasks the list page shows: the store's list through the page's filter, anew whenever
// the store or the filter changes.
class AufgabenListenModell final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit AufgabenListenModell(AufgabenStore &store, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;

    void setzeFilter(const AufgabenFilter &filter);
    [[nodiscard]] const AufgabenFilter &filter() const { return m_filter; }
    [[nodiscard]] const AufgabeModel *aufgabe(int zeile) const;
    [[nodiscard]] QDateTime jetzt() const;
    [[nodiscard]] QString uid() const;
    // the titles in the order shown, for tests
    [[nodiscard]] QStringList titel() const;

private:
    void neu();

    AufgabenStore &m_store;
    AufgabenFilter m_filter;
    // The store's list as last filtered, shared rather than copied (a change in the store
    // writes a list of its own, so these places stay true until it says it changed), and the
    // places shown.
    QList<AufgabeModel> m_alle;
    // what the search looks in, made again only when the list changed
    QList<QString> m_suchTexte;
    QList<qsizetype> m_sicht;
};

// Paints one task: its done mark, title, due date (red when overdue), priority, the sub-items
// done of all, and who shared it.
class AufgabenKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
};

namespace aufgabenkachel {

// "3/5 Unterpunkte", "fällig 05.03.2026 14:30", "überfällig seit 05.03.2026"
[[nodiscard]] QString unterzeile(const AufgabeModel &a, const QDateTime &jetzt, const QString &uid);

} // namespace aufgabenkachel
