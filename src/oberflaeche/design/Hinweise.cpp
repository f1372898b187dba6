#include "oberflaeche/design/Hinweise.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/AppDesign.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
constexpr int abstand = 16;
constexpr int maxBreite = 640;

// The notice area of the window the trigger sits in. A dialog is a window of its own that
// the main window's area lies under: it gets an area of its own on its first notice, so that
// a failure is read where the user looks.
Hinweisleiste *leisteFuer(const QWidget *ausloeser)
{
    QWidget *fenster = ausloeser->window();
    if (auto *leiste =
            fenster->findChild<Hinweisleiste *>(u"hinweisleiste"_s, Qt::FindDirectChildrenOnly))
        return leiste;
    if (auto *leiste = fenster->findChild<Hinweisleiste *>(u"hinweisleiste"_s))
        return leiste;
    return new Hinweisleiste(fenster);
}
} // namespace

Hinweisleiste::Hinweisleiste(QWidget *fenster)
    : QFrame(fenster)
    , m_text(new QLabel(this))
    , m_aktion(new QPushButton(this))
    , m_timer(new QTimer(this))
{
    setObjectName(u"hinweisleiste"_s);
    m_text->setObjectName(u"hinweisText"_s);
    m_text->setWordWrap(true);
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(16, 12, 16, 12);
    zeile->addWidget(m_text, 1);
    m_aktion->setObjectName(u"hinweisAktion"_s);
    m_aktion->setFlat(true);
    m_aktion->setCursor(Qt::PointingHandCursor);
    // a click leaves the keyboard where it was: "Rückgängig" of a canvas notice must not take
    // the plan's keys away; Tab still reaches it
    m_aktion->setFocusPolicy(Qt::TabFocus);
    m_aktion->hide();
    zeile->addWidget(m_aktion);
    connect(m_aktion, &QPushButton::clicked, this, [this] {
        hide();
        if (auto aufruf = std::exchange(m_aktionAufruf, {}))
            aufruf();
    });
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    fenster->installEventFilter(this);
    hide();
}

void Hinweisleiste::zeige(const QString &text, Art art, int dauerMs)
{
    m_aktionAufruf = {};
    m_aktion->hide();
    const QRgb hintergrund = art == Art::fehler ? farbe::fehler
        : art == Art::erfolg                    ? farbe::erfolg
        : art == Art::warnung                   ? farbe::warnung
                                                : farbe::appBarHell;
    // white reads on the petrol bar only: on red, green and orange the dark text does
    const QRgb schrift = AppDesign::textAufGrund(QColor::fromRgba(hintergrund)).rgba();
    setStyleSheet(u"QFrame#hinweisleiste { background: %1; border-radius: 8px; }"
                  "QLabel#hinweisText { color: %2; background: transparent; }"
                  "QPushButton#hinweisAktion { color: %2; background: transparent;"
                  " border: none; font-weight: 600; padding: 4px 8px; }"_s.arg(
                      farbe::css(hintergrund), farbe::css(schrift)));
    m_text->setText(text);
    // A plain notice sits over the page's bottom, often over the very button the user presses
    // next after reading it: presses go through to the page. Only a notice with an action
    // takes them.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    platziere();
    show();
    raise();
    // none: it stays until its action or the next notice
    if (dauerMs > 0)
        m_timer->start(dauerMs);
    else
        m_timer->stop();
}

void Hinweisleiste::zeigeMitAktion(const QString &text,
                                   Art art,
                                   const QString &aktionText,
                                   std::function<void()> aktion,
                                   int dauerMs)
{
    zeige(text, art, dauerMs);
    m_aktion->setText(aktionText);
    m_aktionAufruf = std::move(aktion);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_aktion->show();
    platziere();
}

void Hinweisleiste::versuche(const QWidget *ausloeser, const std::function<void()> &schritt)
{
    try {
        schritt();
    } catch (const std::exception &e) {
        zeigeIn(ausloeser, fehlerText(e), Art::fehler);
    }
}

void Hinweisleiste::zeigeMitAktionIn(const QWidget *ausloeser,
                                     const QString &text,
                                     Art art,
                                     const QString &aktionText,
                                     std::function<void()> aktion,
                                     int dauerMs)
{
    if (!ausloeser)
        return;
    leisteFuer(ausloeser)->zeigeMitAktion(text, art, aktionText, std::move(aktion), dauerMs);
}

QString Hinweisleiste::text() const
{
    return isVisible() ? m_text->text() : QString();
}

void Hinweisleiste::zeigeIn(const QWidget *ausloeser, const QString &text, Art art, int dauerMs)
{
    if (!ausloeser)
        return;
    leisteFuer(ausloeser)->zeige(text, art, dauerMs);
}

bool Hinweisleiste::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == parent() && ereignis->type() == QEvent::Resize && isVisible())
        platziere();
    return QFrame::eventFilter(objekt, ereignis);
}

void Hinweisleiste::platziere()
{
    const QWidget *fenster = parentWidget();
    const int breite = std::min(maxBreite, fenster->width() - 2 * abstand);
    const int hoehe = heightForWidth(breite) > 0 ? heightForWidth(breite) : sizeHint().height();
    setGeometry(
        (fenster->width() - breite) / 2, fenster->height() - hoehe - abstand, breite, hoehe);
}
