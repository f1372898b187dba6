#include "oberflaeche/design/DialogRahmen.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DialogRahmen::DialogRahmen(const Optionen &optionen, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(optionen.titel);
    setModal(true);
    setMinimumWidth(optionen.breite);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(abstaende::dialogRand);
    spalte->setSpacing(abstaende::normal);
    m_kopf = new QHBoxLayout;
    m_kopf->addWidget(design::text(optionen.titel, TextStil::untertitel, this), 1);
    spalte->addLayout(m_kopf);
    m_koerper = new QVBoxLayout;
    m_koerper->setSpacing(abstaende::normal);
    spalte->addLayout(m_koerper);
    m_fehler = new FehlerBox(this);
    m_fehler->setObjectName(u"dialogFehler"_s);
    spalte->addWidget(m_fehler);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *abbrechen = design::textKnopf(u"Abbrechen"_s, this);
    abbrechen->setObjectName(u"dialogAbbrechen"_s);
    m_primaer = design::primaerKnopf(optionen.primaer, this, u"check"_s);
    m_primaer->setObjectName(u"dialogPrimaer"_s);
    m_primaer->setDefault(true);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(m_primaer);
    spalte->addLayout(knoepfe);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_primaer, &QPushButton::clicked, this, &DialogRahmen::bestaetige);
}

void DialogRahmen::fuegeKopfHinzu(QWidget *teil)
{
    teil->setParent(this);
    m_kopf->addWidget(teil, 0, Qt::AlignVCenter);
}

void DialogRahmen::zeigeFehler(const QString &text)
{
    m_fehler->zeige(text);
    // The window grows by the message's wrapped lines; left at its size, the layout would
    // squeeze the fields above to make room for it.
    passeHoeheAn();
}

void DialogRahmen::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // The first size is worked out before the window knows its width: wrapped lists and hints
    // then lie on top of each other.
    passeHoeheAn();
}

void DialogRahmen::passeHoeheAn()
{
    if (const int noetig = noetigeHoehe(); noetig > height())
        resize(width(), noetig);
}

void DialogRahmen::hoeheAnpassen()
{
    if (const int noetig = noetigeHoehe(); noetig > 0 && noetig != height())
        resize(width(), noetig);
}

int DialogRahmen::noetigeHoehe()
{
    if (!isWindow() || !layout())
        return 0;
    layout()->activate();
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                         : layout()->totalSizeHint().height();
}

void DialogRahmen::bestaetige()
{
    if (const auto fehler = pruefen()) {
        zeigeFehler(*fehler);
        return;
    }
    accept();
}
