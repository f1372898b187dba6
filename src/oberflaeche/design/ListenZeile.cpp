#include "oberflaeche/design/ListenZeile.h"

#include "oberflaeche/design/Bausteine.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int zeilenSymbolGroesse = 24;
constexpr int pfeilGroesse = 20;
} // namespace

ListenZeile::ListenZeile(const Optionen &optionen, QWidget *parent)
    : QFrame(parent)
    , m_titel(optionen.titel)
{
    setProperty("listenZeile", true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(optionen.titel);
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(16, 12, 12, 12);
    zeile->setSpacing(14);
    if (!optionen.symbolName.isEmpty())
        zeile->addWidget(
            design::symbolBild(optionen.symbolName, optionen.ton, zeilenSymbolGroesse, this));
    auto *texte = new QVBoxLayout;
    texte->setSpacing(2);
    const auto text = [&](const QString &inhalt, TextStil stil) -> QLabel * {
        if (!optionen.einzeilig)
            return design::text(inhalt, stil, this);
        return design::kurzText(inhalt, stil, this);
    };
    auto *titel = text(optionen.titel, TextStil::abschnitt);
    titel->setObjectName(u"zeilenTitel"_s);
    texte->addWidget(titel);
    if (!optionen.untertitel.isEmpty()) {
        auto *unter = text(optionen.untertitel, TextStil::klein);
        unter->setObjectName(u"zeilenUntertitel"_s);
        texte->addWidget(unter);
    }
    zeile->addLayout(texte, 1);
    zeile->addWidget(design::symbolBild(u"chevron_right"_s, Ton::neutral, pfeilGroesse, this));
}

void ListenZeile::mouseReleaseEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint())) {
        // The row's action may rebuild the page and delete the row at once (a store that
        // answers before the press is over): the event then ends here, accepted, and nothing
        // of the row is touched again.
        const QPointer<ListenZeile> selbst(this);
        emit geklickt();
        if (!selbst)
            return;
    }
    QFrame::mouseReleaseEvent(ereignis);
}

void ListenZeile::keyPressEvent(QKeyEvent *ereignis)
{
    const int taste = ereignis->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space) {
        emit geklickt();
        return;
    }
    QFrame::keyPressEvent(ereignis);
}

void ListenZeile::changeEvent(QEvent *ereignis)
{
    QFrame::changeEvent(ereignis);
    if (ereignis->type() != QEvent::EnabledChange)
        return;
    // The effect belongs to the row; setting none deletes it.
    constexpr double gedimmteDeckkraft = 0.5;
    if (isEnabled()) {
        setGraphicsEffect(nullptr);
    } else {
        auto *blass = new QGraphicsOpacityEffect(this);
        blass->setOpacity(gedimmteDeckkraft);
        setGraphicsEffect(blass);
    }
}
