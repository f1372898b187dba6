#include "oberflaeche/seiten/aufgaben/AufgabeSektion.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace aufgabesektion {

constexpr int titelPunkt = 11;
constexpr qreal titelAbstand = 0.5;

} // namespace aufgabesektion

namespace aufgabenseiten {

Abschnitt::Abschnitt(const QString &titel, QWidget *parent)
    : QWidget(parent)
    , m_spalte(new QVBoxLayout(this))
{
    m_spalte->setContentsMargins(0, 0, 0, 0);
    m_spalte->setSpacing(abstaende::normal);
    auto *kopf = new QLabel(titel, this);
    kopf->setObjectName(u"aufgabeSektionTitel"_s);
    QFont f = kopf->font();
    f.setPointSize(aufgabesektion::titelPunkt);
    f.setWeight(QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, aufgabesektion::titelAbstand);
    kopf->setFont(f);
    // grey in either theme, as the page's sheet draws small text
    kopf->setProperty("textStil", AppDesign::name(TextStil::klein));
    m_spalte->addWidget(kopf, 0, Qt::AlignLeft);
}

void Abschnitt::fuegeHinzu(QWidget *teil)
{
    teil->setParent(this);
    m_spalte->addWidget(teil);
}

QWidget *sektion(const QString &titel, const QList<QWidget *> &teile, QWidget *parent)
{
    auto *rahmen = new Abschnitt(titel, parent);
    for (QWidget *teil : teile)
        rahmen->fuegeHinzu(teil);
    return rahmen;
}

} // namespace aufgabenseiten
