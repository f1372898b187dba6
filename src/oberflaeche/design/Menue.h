#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace design {

// The "Mehr" button of a page's bar and its menu. The menu is emptied and filled by `fuellen`
// each time it opens, so it always offers what the document's state and the user's rights
// allow at that moment, not what held when the page was built.
struct MehrMenue
{
    QPushButton *knopf;
    QMenu *menue;
};
MehrMenue mehrMenue(QWidget *eltern, const QString &menueName, std::function<void()> fuellen);

// One entry of such a menu, named for tests and style sheets; a greyed one shows but does not
// run. An empty symbol leaves the entry without one.
QAction *menueEintrag(QMenu *menue,
                      const QString &text,
                      const QString &name,
                      bool aktiv,
                      std::function<void()> tun,
                      const QIcon &symbol = {});

} // namespace design
