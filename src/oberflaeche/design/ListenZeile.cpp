#include "oberflaeche/design/ListenZeile.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/KurzText.h"
#include "oberflaeche/design/Symbol.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSpacerItem>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int zeilenSymbolGroesse = 24;
constexpr int pfeilGroesse = 20;

// Room of a fixed size that the layout spaces as it spaces a widget: an empty item (a plain
// spacer) would get no spacing beside it, and the texts would move.
class Platz final : public QSpacerItem
{
public:
    explicit Platz(int groesse)
        : QSpacerItem(groesse, groesse, QSizePolicy::Fixed, QSizePolicy::Fixed)
    {}
    [[nodiscard]] bool isEmpty() const override { return false; }
};

// Room for a line of text, sized as a label of that text asks (KurzText): its own size, and
// down to a few letters' width where the row is narrow.
class TextPlatz final : public QSpacerItem
{
public:
    TextPlatz(QSize groesse, int mindestBreite)
        : QSpacerItem(
            groesse.width(), groesse.height(), QSizePolicy::Preferred, QSizePolicy::Preferred)
        , m_minimum(std::min(groesse.width(), mindestBreite), groesse.height())
    {}
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QSize minimumSize() const override { return m_minimum; }

private:
    QSize m_minimum;
};

// as KurzText: at least six letters' width
constexpr int mindestZeichen = 6;

} // namespace

ListenZeile::ListenZeile(const Optionen &optionen, QWidget *parent)
    : QFrame(parent)
    , m_titel(optionen.titel)
    , m_untertitel(optionen.untertitel)
{
    setProperty("listenZeile", true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(optionen.titel);
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(16, 12, 12, 12);
    zeile->setSpacing(14);
    const auto platz = [zeile](int groesse) {
        auto *p = new Platz(groesse);
        zeile->addItem(p);
        return p;
    };
    const bool dunkel = AppDesign::istDunkel(this);
    if (!optionen.symbolName.isEmpty())
        m_symbol = {symbol::bild(optionen.symbolName,
                                 AppDesign::tonFarbe(optionen.ton, dunkel),
                                 zeilenSymbolGroesse),
                    platz(zeilenSymbolGroesse)};
    auto *texte = new QVBoxLayout;
    texte->setSpacing(2);
    if (optionen.einzeilig && optionen.ohneLabels) {
        const auto zeilenPlatz = [&](const QString &inhalt, TextStil stil) {
            const QFontMetrics fm(AppDesign::schrift(stil, font()), this);
            const QRect r = fm.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, inhalt);
            auto *p = new TextPlatz(r.size(), fm.horizontalAdvance(u"M"_s) * mindestZeichen);
            texte->addItem(p);
            return Zeile {inhalt, stil, p};
        };
        m_titelZeile = zeilenPlatz(optionen.titel, TextStil::abschnitt);
        if (!optionen.untertitel.isEmpty())
            m_untertitelZeile = zeilenPlatz(optionen.untertitel, TextStil::klein);
    } else {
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
    }
    zeile->addLayout(texte, 1);
    m_pfeil = {
        symbol::bild(u"chevron_right"_s, AppDesign::tonFarbe(Ton::neutral, dunkel), pfeilGroesse),
        platz(pfeilGroesse)};
}

void ListenZeile::paintEvent(QPaintEvent *ereignis)
{
    QFrame::paintEvent(ereignis);
    QPainter maler(this);
    zeichne(maler, m_symbol);
    zeichne(maler, m_pfeil);
    zeichne(maler, m_titelZeile);
    zeichne(maler, m_untertitelZeile);
}

QString ListenZeile::gezeigt(const Zeile &zeile) const
{
    const QFontMetrics fm(AppDesign::schrift(zeile.stil, font()), this);
    return KurzText::gekuerzt(fm, zeile.text, zeile.platz->geometry().width());
}

void ListenZeile::zeichne(QPainter &maler, const Zeile &zeile) const
{
    if (!zeile.platz)
        return;
    // in the colours the theme gives a label of its style
    const bool sekundaer = zeile.stil == TextStil::klein;
    maler.save();
    maler.setFont(AppDesign::schrift(zeile.stil, font()));
    maler.setPen(sekundaer ? AppDesign::textFarbe(zeile.stil, AppDesign::istDunkel(this))
                           : palette().color(QPalette::WindowText));
    maler.setClipRect(zeile.platz->geometry());
    maler.drawText(zeile.platz->geometry(), Qt::AlignLeft | Qt::AlignVCenter, gezeigt(zeile));
    maler.restore();
}

bool ListenZeile::event(QEvent *ereignis)
{
    // over a cut text its whole, as a label that cuts its text shows it
    if (ereignis->type() == QEvent::ToolTip) {
        const QPoint wo = static_cast<QHelpEvent *>(ereignis)->pos();
        for (const Zeile *z : {&m_titelZeile, &m_untertitelZeile})
            if (z->platz && z->platz->geometry().contains(wo) && gezeigt(*z) != z->text) {
                QToolTip::showText(static_cast<QHelpEvent *>(ereignis)->globalPos(),
                                   z->text,
                                   this,
                                   z->platz->geometry());
                return true;
            }
    }
    return QFrame::event(ereignis);
}

void ListenZeile::zeichne(QPainter &maler, const Bild &bild) const
{
    if (!bild.platz || bild.pixmap.isNull())
        return;
    // centred in its room as the layout centres a widget of that fixed size, and greyed when
    // the row is disabled as a label greys its picture
    const QRect ort = bild.platz->geometry();
    const QSize groesse = bild.platz->sizeHint();
    const QPoint links(ort.x(), ort.y() + (ort.height() - groesse.height()) / 2);
    if (isEnabled()) {
        maler.drawPixmap(links, bild.pixmap);
        return;
    }
    // greyed as a label greys its picture when disabled: through an icon's disabled mode
    const QIcon symbol(bild.pixmap);
    maler.drawPixmap(links, symbol.pixmap(groesse, devicePixelRatio(), QIcon::Disabled));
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
