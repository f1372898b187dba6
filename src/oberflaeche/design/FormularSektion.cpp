#include "oberflaeche/design/FormularSektion.h"

#include "oberflaeche/design/AppDesign.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FormularSektion::FormularSektion(const QString &titel,
                                 const QIcon &icon,
                                 QRgb farbe,
                                 const QList<QWidget *> &kinder,
                                 QWidget *aktion,
                                 QWidget *parent)
    : QWidget(parent)
    , m_farbe(farbe)
{
    setObjectName(u"formularSektion"_s);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    auto *kopf = new QHBoxLayout;
    kopf->setSpacing(8);
    auto *symbol = new QLabel(this);
    symbol->setObjectName(u"sektionSymbol"_s);
    symbol->setPixmap(icon.pixmap(18, 18));
    auto *ueberschrift = new QLabel(titel, this);
    ueberschrift->setObjectName(u"sektionTitel"_s);
    QFont f = ueberschrift->font();
    f.setPixelSize(14);
    f.setWeight(QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    ueberschrift->setFont(f);
    m_titel = ueberschrift;
    faerbeTitel();
    if (!icon.isNull())
        kopf->addWidget(symbol);
    else
        symbol->hide();
    kopf->addWidget(ueberschrift);
    kopf->addStretch();
    if (aktion)
        kopf->addWidget(aktion);
    spalte->addLayout(kopf);
    spalte->addSpacing(8);

    auto *trenner = new QFrame(this);
    trenner->setFixedHeight(1);
    trenner->setStyleSheet(u"background: %1; border: none;"_s.arg(farbe::css(farbe, 0.3)));
    spalte->addWidget(trenner);
    spalte->addSpacing(16);

    auto *kasten = new QFrame(this);
    kasten->setObjectName(u"sektionKasten"_s);
    kasten->setStyleSheet(
        u"QFrame#sektionKasten { background: %1; border: 1px solid %2; border-radius: 16px; }"_s
            .arg(farbe::css(farbe, 0.05), farbe::css(farbe, 0.15)));
    m_inhalt = new QVBoxLayout(kasten);
    m_inhalt->setContentsMargins(16, 16, 16, 16);
    m_inhalt->setSpacing(12);
    m_inhalt->setAlignment(Qt::AlignTop);
    for (QWidget *kind : kinder)
        m_inhalt->addWidget(kind);
    spalte->addWidget(kasten);
}

void FormularSektion::faerbeTitel()
{
    // About 3.5:1 and more on the light page for the section colours in use.
    constexpr int abdunkelnAufHell = 150;
    const QColor c = QColor::fromRgba(m_farbe);
    const QColor text = AppDesign::istDunkel(this) ? c : c.darker(abdunkelnAufHell);
    const QString blatt = u"color: %1;"_s.arg(text.name());
    if (m_titel->styleSheet() != blatt)
        m_titel->setStyleSheet(blatt);
}

void FormularSektion::changeEvent(QEvent *ereignis)
{
    QWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::PaletteChange || ereignis->type() == QEvent::ParentChange)
        faerbeTitel();
}

void FormularSektion::fuegeHinzu(QWidget *kind)
{
    m_inhalt->addWidget(kind);
}
