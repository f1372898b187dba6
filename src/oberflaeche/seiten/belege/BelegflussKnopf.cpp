#include "oberflaeche/seiten/belege/BelegflussKnopf.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/router/Router.h"

#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace belegfluss {

QPushButton *anzeigenKnopf(QWidget *eltern, Router *router, const QString &art, const QString &id)
{
    auto *knopf = design::konturKnopf(u"Belegfluss anzeigen"_s, eltern, u"account_tree"_s);
    knopf->setObjectName(u"belegflussAnzeigen"_s);
    QObject::connect(
        knopf, &QPushButton::clicked, knopf, [ziel = QPointer<Router>(router), art, id] {
            if (ziel)
                ziel->push(u"/belegfluss/beleg/"_s + art + u'/' + id);
        });
    return knopf;
}

} // namespace belegfluss
