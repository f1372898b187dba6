#include "oberflaeche/seiten/daten/AktionsKachel.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kachelSymbolGroesse = 26;
} // namespace

AktionsKachel::AktionsKachel(const Optionen &optionen, QWidget *parent)
    : Karte({{}, {}, optionen.ton, Karte::Grund::getoent}, parent)
    , m_optionen(optionen)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(optionen.titel);
    m_reihe = new QHBoxLayout;
    m_reihe->setSpacing(abstaende::weit);
    setzeSymbol(optionen.symbolName);
    auto *texte = new QVBoxLayout;
    texte->setSpacing(abstaende::haar);
    auto *titel = design::text(optionen.titel, TextStil::abschnitt, this);
    design::setzeTon(titel, optionen.ton);
    texte->addWidget(titel);
    m_untertitel = design::text(optionen.untertitel, TextStil::klein, this);
    texte->addWidget(m_untertitel);
    m_reihe->addLayout(texte, 1);
    spalte()->addLayout(m_reihe);
}

void AktionsKachel::setzeSymbol(const QString &name)
{
    delete m_symbol;
    m_symbol = design::symbolBild(name, m_optionen.ton, kachelSymbolGroesse, this);
    m_reihe->insertWidget(0, m_symbol, 0, Qt::AlignVCenter);
}

void AktionsKachel::setzeUntertitel(const QString &text)
{
    m_untertitel->setText(text);
}

void AktionsKachel::setzeBeschaeftigt(bool beschaeftigt)
{
    if (beschaeftigt == m_beschaeftigt)
        return;
    m_beschaeftigt = beschaeftigt;
    setzeSymbol(beschaeftigt ? u"hourglass_top"_s : m_optionen.symbolName);
    setCursor(beschaeftigt ? Qt::BusyCursor : Qt::PointingHandCursor);
}

void AktionsKachel::mouseReleaseEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint())
        && !m_beschaeftigt)
        emit ausgeloest();
    Karte::mouseReleaseEvent(ereignis);
}

void AktionsKachel::keyPressEvent(QKeyEvent *ereignis)
{
    const int taste = ereignis->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space) {
        if (!m_beschaeftigt)
            emit ausgeloest();
        return;
    }
    Karte::keyPressEvent(ereignis);
}
