#include "oberflaeche/design/Abschnitt.h"

#include "oberflaeche/design/Bausteine.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Abschnitt::Abschnitt(const QString &titel, QWidget *parent)
    : QWidget(parent)
{
    auto *aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(10);
    auto *kopf = design::text(titel, TextStil::abschnitt, this);
    kopf->setObjectName(u"abschnittTitel"_s);
    aussen->addWidget(kopf);
    m_spalte = new QVBoxLayout;
    m_spalte->setSpacing(8);
    aussen->addLayout(m_spalte);
}

void Abschnitt::fuegeHinzu(QWidget *teil)
{
    teil->setParent(this);
    m_spalte->addWidget(teil);
}
