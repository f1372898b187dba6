#include "oberflaeche/router/PlatzhalterSeite.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/router/Router.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PlatzhalterSeite::PlatzhalterSeite(const QString &titel,
                                   const QString &text,
                                   QObject *router,
                                   QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"platzhalterSeite"_s);
    auto *karte = new QFrame(this);
    karte->setProperty("karte", true);
    karte->setMaximumWidth(560);
    auto *ueberschrift = new QLabel(titel, karte);
    ueberschrift->setObjectName(u"platzhalterTitel"_s);
    ueberschrift->setFont(AppDesign::schrift(TextStil::titleLarge, ueberschrift->font()));
    auto *erklaerung = new QLabel(text, karte);
    erklaerung->setObjectName(u"platzhalterText"_s);
    erklaerung->setWordWrap(true);
    auto *zurueck = new QPushButton(u"Zur Startseite"_s, karte);
    zurueck->setObjectName(u"platzhalterZurueck"_s);
    zurueck->setProperty("kontur", true);
    auto *r = qobject_cast<Router *>(router);
    connect(zurueck, &QPushButton::clicked, this, [r = QPointer<Router>(r)] {
        if (!r)
            return;
        if (r->kannZurueck())
            r->pop();
        else
            r->gehe(u"/"_s);
    });

    auto *kartenSpalte = new QVBoxLayout(karte);
    kartenSpalte->setContentsMargins(28, 24, 28, 24);
    kartenSpalte->setSpacing(12);
    kartenSpalte->addWidget(ueberschrift);
    kartenSpalte->addWidget(erklaerung);
    kartenSpalte->addWidget(zurueck, 0, Qt::AlignLeft);

    auto *spalte = new QVBoxLayout(this);
    spalte->addStretch();
    spalte->addWidget(karte, 0, Qt::AlignHCenter);
    spalte->addStretch(2);
}
