#include "oberflaeche/design/Menue.h"

#include "oberflaeche/design/Bausteine.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace design {

MehrMenue mehrMenue(QWidget *eltern, const QString &menueName, std::function<void()> fuellen)
{
    QPushButton *knopf = konturKnopf(u"Mehr"_s, eltern, u"more_vert"_s);
    knopf->setToolTip(u"Weitere Aktionen"_s);
    // its three dots already say a menu opens
    knopf->setProperty("ohneMenuePfeil", true);
    auto *menue = new QMenu(knopf);
    menue->setObjectName(menueName);
    knopf->setMenu(menue);
    QObject::connect(menue, &QMenu::aboutToShow, menue, [menue, fuellen = std::move(fuellen)] {
        menue->clear();
        fuellen();
    });
    return {knopf, menue};
}

QAction *menueEintrag(QMenu *menue,
                      const QString &text,
                      const QString &name,
                      bool aktiv,
                      std::function<void()> tun,
                      const QIcon &symbol)
{
    QAction *a = menue->addAction(symbol, text);
    a->setObjectName(name);
    a->setEnabled(aktiv);
    QObject::connect(a, &QAction::triggered, menue, std::move(tun));
    return a;
}

} // namespace design
