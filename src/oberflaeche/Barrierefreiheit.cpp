#include "oberflaeche/Barrierefreiheit.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

class LeererKnoten final : public QAccessibleObject
{
public:
    explicit LeererKnoten(QObject *objekt)
        : QAccessibleObject(objekt)
    {}

    QAccessibleInterface *parent() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface *leereFabrik(const QString &, QObject *objekt)
{
    if (qobject_cast<QApplication *>(objekt) || objekt->isWidgetType()
        || qobject_cast<QWindow *>(objekt))
        return new LeererKnoten(objekt);
    return nullptr;
}

} // namespace

void schliesseAusBarrierefreiheitsbaumAus()
{
    QAccessible::installFactory(leereFabrik);
}

void nimmInBarrierefreiheitsbaumAuf()
{
    QAccessible::removeFactory(leereFabrik);
}
