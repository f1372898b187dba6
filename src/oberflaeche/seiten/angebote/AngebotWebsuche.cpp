#include "oberflaeche/seiten/angebote/AngebotWebsuche.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "plattform/UrlOeffner.h"

#include <QPushButton>
#include <QUrl>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace angebotwebsuche {

namespace {

const char awAdresse[] = "websuche";

} // namespace

QPushButton *knopf(QWidget *eltern, UrlOeffner &oeffner)
{
    auto *knopf = design::textKnopf(u"Bei Google suchen"_s, eltern);
    knopf->setObjectName(u"positionWebsuche"_s);
    knopf->setToolTip(u"Bei Google suchen"_s);
    setze(knopf, std::nullopt);
    QObject::connect(knopf, &QPushButton::clicked, knopf, [knopf, &oeffner] {
        const QString adresse = knopf->property(awAdresse).toString();
        if (adresse.isEmpty())
            return;
        if (!oeffner.oeffne(QUrl(adresse)))
            Hinweisleiste::zeigeIn(
                knopf, u"Browser konnte nicht geöffnet werden"_s, Hinweisleiste::Art::fehler, 4000);
    });
    return knopf;
}

void setze(QPushButton *knopf, const std::optional<QString> &adresse)
{
    knopf->setProperty(awAdresse, adresse.value_or(QString()));
    knopf->setVisible(adresse.has_value());
}

} // namespace angebotwebsuche
