#include "oberflaeche/design/Karte.h"

#include "oberflaeche/design/Bausteine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kartenRand = 16;
constexpr int kartenAbstand = 10;
constexpr int kopfSymbolGroesse = 18;
} // namespace

Karte::Karte(QWidget *parent)
    : Karte(Optionen {}, parent)
{}

Karte::Karte(const Optionen &optionen, QWidget *parent)
    : QFrame(parent)
{
    if (optionen.grund == Grund::getoent)
        setProperty("kasten", AppDesign::name(optionen.ton));
    else
        setProperty("karte", true);
    m_spalte = new QVBoxLayout(this);
    m_spalte->setContentsMargins(kartenRand, kartenRand, kartenRand, kartenRand);
    m_spalte->setSpacing(kartenAbstand);
    if (optionen.titel.isEmpty())
        return;
    auto *kopf = new QHBoxLayout;
    kopf->setSpacing(8);
    if (!optionen.symbolName.isEmpty())
        kopf->addWidget(
            design::symbolBild(optionen.symbolName, optionen.ton, kopfSymbolGroesse, this));
    auto *titel = design::text(optionen.titel, TextStil::abschnitt, this);
    titel->setObjectName(u"kartenTitel"_s);
    design::setzeTon(titel, optionen.ton);
    kopf->addWidget(titel, 1);
    m_spalte->addLayout(kopf);
    if (optionen.grund == Grund::flaeche)
        m_spalte->addWidget(design::trenner(this));
}

void Karte::fuegeHinzu(QWidget *teil)
{
    teil->setParent(this);
    m_spalte->addWidget(teil);
}
