#pragma once

#include "FensterEingabe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <QScrollArea>
#include <QString>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Presses for tests that build a page or dialog on its own: the window is put on screen as the
// user would see it, and a control that is hidden or not yet shown fails loudly instead of
// swallowing the press somewhere else.
namespace fensterdruck {

// Where a user aims: a checkbox or radio button only takes a press on its box and its label, and
// a wide one has empty room beside them.
inline QPoint zielpunkt(QWidget *w)
{
    const bool haken = qobject_cast<QCheckBox *>(w);
    if (!haken && !qobject_cast<QRadioButton *>(w))
        return w->rect().center();
    QStyleOptionButton opt;
    opt.initFrom(w);
    opt.text = static_cast<QAbstractButton *>(w)->text();
    return w->style()
        ->subElementRect(
            haken ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, w)
        .center();
}

enum class Verdeckt { nein, erlaubt };

// A press through the window system's path, addressed to the top-level window. A control below
// the fold is scrolled to first, as the user scrolls to it; a hidden, cut-off or covered control
// fails. With `Verdeckt::erlaubt` the press lands on the control's place even where a layer lies
// over it, as a user presses what shows through. `wohin` names the point within a widget that
// draws several controls, for the one to press.
inline void druecke(QWidget *w,
                    Verdeckt verdeckt = Verdeckt::nein,
                    const std::function<QPoint(QWidget *)> &wohin = {})
{
    const auto zielpunkt = [&wohin](QWidget *ziel) {
        return wohin ? wohin(ziel) : fensterdruck::zielpunkt(ziel);
    };
    ASSERT_TRUE(w);
    // Every round of events from here on (the window shown, made active, laid out) may rebuild
    // the page and delete the control; a user then presses the control of the same name that
    // took its place. So `w` is not read again after this.
    QPointer<QWidget> ziel(w);
    const QString name = w->objectName();
    const QByteArray klasse = w->metaObject()->className();
    QWidget *fenster = w->window();
    if (!fenster->isVisible())
        fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    // a press into a window makes it the active one, as the desktop does; the offscreen platform
    // leaves a closed menu active instead, and a field pressed then would get no keyboard
    QWidget *klappe = QApplication::activePopupWidget();
    if (!fenster->isActiveWindow() && (!klappe || !klappe->isVisible())) {
        fenster->activateWindow();
        (void)QTest::qWaitForWindowActive(fenster, 1000);
    }
    // a control taken out of the window (a panel keeps some for later) counts as gone
    const auto nachfolger = [&]() -> QWidget * {
        if (ziel && fenster->isAncestorOf(ziel))
            return ziel;
        if (name.isEmpty())
            return nullptr;
        for (QWidget *k : fenster->findChildren<QWidget *>(name))
            if (k->inherits(klasse.constData()) && k->isVisible())
                return ziel = k;
        return nullptr;
    };
    const auto hinrollen = [&] {
        for (QWidget *p = ziel ? ziel->parentWidget() : nullptr; ziel && p && p != fenster;
             p = p->parentWidget())
            if (auto *rollen = qobject_cast<QScrollArea *>(p)) {
                rollen->ensureWidgetVisible(ziel, 0, 40);
                // posted moves only: a timer a test set for a coming dialog must not fire
                // before the press
                QCoreApplication::sendPostedEvents();
            }
    };
    hinrollen();
    // inside the window, and inside the view of every scrolling body around it: a part of the
    // page below the body (a strip kept free for a floating button) does not show what the body
    // holds behind it
    const auto imBild = [&] {
        if (!fenster->rect().contains(ziel->mapTo(fenster, zielpunkt(ziel))))
            return false;
        for (QWidget *p = ziel->parentWidget(); p && p != fenster; p = p->parentWidget())
            if (auto *rollen = qobject_cast<QScrollArea *>(p); rollen
                && !rollen->viewport()->rect().contains(
                    ziel->mapTo(rollen->viewport(), zielpunkt(ziel))))
                return false;
        return true;
    };
    // a page rebuilt a moment ago gets its scroll range only once laid out: the scroll is
    // repeated until the control shows
    const auto sichtbar = [&] {
        if (!nachfolger())
            return false;
        if (!imBild())
            hinrollen();
        return nachfolger() && ziel->isVisible() && imBild();
    };
    // A section rebuilt on a change a moment ago is half there until the events it posted have
    // run: its new widgets lie over the old ones, which are only marked for deletion, before
    // they are laid out. The window is painted, and so seen and pressed, only after those: the
    // layouts and deletions are delivered first (those alone: a timer of no delay a test set for
    // a coming dialog is a posted call too and keeps its turn), and the control is then the one
    // of its name that took the old one's place.
    const auto gezeichnet = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    gezeichnet();
    // a page that has just been rebuilt lays itself out in the next rounds of events; only then
    // are further events let through, so a timer a test set for a coming dialog keeps its turn
    if (!sichtbar()) {
        (void)QTest::qWaitFor(sichtbar, 2000);
        gezeichnet();
    }
    ASSERT_TRUE(sichtbar()) << "versteckt, abgeschnitten oder ohne Nachfolger: "
                            << qPrintable(name);
    const QPoint punkt = ziel->mapTo(fenster, zielpunkt(ziel));
    if (verdeckt == Verdeckt::nein) {
        QWidget *getroffen = fenster->childAt(punkt);
        const std::string wer = getroffen ? getroffen->objectName().toStdString() + " ("
                + getroffen->metaObject()->className() + ")"
                                          : std::string("nichts");
        ASSERT_TRUE(getroffen == ziel || ziel->isAncestorOf(getroffen))
            << qPrintable(name) << " verdeckt von " << wer;
    }
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      punkt,
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QApplication::processEvents();
}

// The mouse held down on a control through the window system and let go later (`lasse`), as a
// user holds a push-to-talk button; the control must show and not be covered.
inline void halte(QWidget *w)
{
    ASSERT_TRUE(w);
    QWidget *fenster = w->window();
    if (!fenster->isVisible())
        fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    ASSERT_TRUE(w->isVisible()) << qPrintable(w->objectName()) << " ist nicht zu sehen";
    const QPoint punkt = w->mapTo(fenster, w->rect().center());
    QWidget *getroffen = fenster->childAt(punkt);
    ASSERT_TRUE(getroffen == w || w->isAncestorOf(getroffen)) << qPrintable(w->objectName());
    QTest::mousePress(fenster->windowHandle(), Qt::LeftButton, {}, punkt);
    QApplication::processEvents();
}

inline void lasse(QWidget *w)
{
    ASSERT_TRUE(w);
    QWidget *fenster = w->window();
    QTest::mouseRelease(
        fenster->windowHandle(), Qt::LeftButton, {}, w->mapTo(fenster, w->rect().center()));
    QApplication::processEvents();
}

// A press on a list's row where it shows in the list.
inline void drueckeZeile(QAbstractItemView *liste, int zeile)
{
    ASSERT_TRUE(liste);
    QWidget *fenster = liste->window();
    if (!fenster->isVisible())
        fenster->show();
    ASSERT_TRUE(liste->isVisible()) << qPrintable(liste->objectName()) << " ist nicht zu sehen";
    const QRect feld = liste->visualRect(liste->model()->index(zeile, 0));
    // a list below the fold is scrolled to the row first, as the user scrolls to it
    for (QWidget *p = liste->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (auto *rollen = qobject_cast<QScrollArea *>(p); rollen && rollen->widget()) {
            const QPoint mitte = liste->viewport()->mapTo(rollen->widget(), feld.center());
            rollen->ensureVisible(mitte.x(), mitte.y(), 0, feld.height());
            QCoreApplication::sendPostedEvents();
        }
    ASSERT_TRUE(liste->viewport()->rect().contains(feld.center())) << zeile;
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      liste->viewport()->mapTo(fenster, feld.center()),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Leaves a dialog with Escape through its window, as a user dismisses it without a choice.
inline void abbrechen(QWidget *dialog)
{
    ASSERT_TRUE(dialog && dialog->isVisible());
    const QPointer<QWidget> offen(dialog);
    QTest::keyClick(dialog->window()->windowHandle(), Qt::Key_Escape);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(!offen || !offen->isVisible()) << qPrintable(offen->objectName());
}

// Opens the menu with a press on the button that owns it and presses the first entry `passt`
// picks, as a user does. A button's menu runs its own event loop, so the entry is pressed from
// inside that loop once the menu shows.
inline void menueEintragDruecken(QMenu *menue, const std::function<bool(const QAction *)> &passt)
{
    ASSERT_TRUE(menue);
    auto *knopf = menue->parentWidget();
    ASSERT_TRUE(knopf);
    // A change stored a moment ago may rebuild the bar between the lookup and the press; the
    // press then opens the menu of the same name that took this one's place.
    const QString name = menue->objectName();
    const QPointer<QWidget> fenster = knopf->window();
    // The press opens the menu in a loop of its own, where a timer presses the entry. The shared
    // press may first wait for the page's layout, so the timer keeps looking by the clock, not
    // by rounds; a menu without the entry is closed so that the press comes back.
    struct Stand
    {
        bool gedrueckt = false;
        bool vorbei = false;
        QElapsedTimer uhr;
    };
    const auto versuche = [&](QMenu *offenesZiel, QWidget *knopfDazu) {
        const auto stand = std::make_shared<Stand>();
        stand->uhr.start();
        const auto eintrag = std::make_shared<std::function<void()>>();
        *eintrag = [stand,
                    ziel = QPointer<QMenu>(offenesZiel),
                    name,
                    passt,
                    selbst = std::weak_ptr(eintrag)]() mutable {
            if (stand->vorbei)
                return;
            auto *offen = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (offen && (offen == ziel || (!name.isEmpty() && offen->objectName() == name)))
                ziel = offen;
            const auto nochmal = [&](int ms) {
                if (const auto weiter = selbst.lock(); weiter && stand->uhr.elapsed() < 10'000)
                    QTimer::singleShot(ms, qApp, [weiter] { (*weiter)(); });
                else if (ziel && ziel->isVisible())
                    ziel->close();
            };
            // a menu only takes presses once it is on screen
            if (!ziel || !ziel->isVisible() || !ziel->windowHandle()
                || !ziel->windowHandle()->isExposed()) {
                nochmal(5);
                return;
            }
            const QList<QAction *> eintraege = ziel->actions();
            const auto e = std::find_if(eintraege.cbegin(), eintraege.cend(), passt);
            if (e == eintraege.cend()) {
                ziel->close();
                return;
            }
            QTest::mouseClick(ziel->windowHandle(),
                              Qt::LeftButton,
                              {},
                              ziel->actionGeometry(*e).center(),
                              QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            // a chosen entry closes the menu; one still open missed the press
            stand->gedrueckt = !ziel || !ziel->isVisible();
            if (!stand->gedrueckt)
                nochmal(50);
        };
        QTimer::singleShot(0, qApp, [eintrag] { (*eintrag)(); });
        druecke(knopfDazu);
        stand->vorbei = true;
        return stand->gedrueckt;
    };
    bool gedrueckt = versuche(menue, knopf);
    // A bar rebuilt while its menu was open takes the menu away under the pointer; a user opens
    // the menu of the same name again.
    for (int nochmal = 0; !gedrueckt && nochmal < 2 && fenster && !name.isEmpty(); ++nochmal) {
        QMenu *neu = nullptr;
        for (QMenu *m : fenster->findChildren<QMenu *>(name))
            if (m->parentWidget() && m->parentWidget()->isVisible())
                neu = m;
        if (!neu)
            break;
        gedrueckt = versuche(neu, neu->parentWidget());
    }
    // the menu may be gone with the bar it belonged to: only its name is read
    ASSERT_TRUE(gedrueckt) << qPrintable(name);
}

inline void menueEintragDruecken(QMenu *menue, const QString &text)
{
    menueEintragDruecken(menue, [&](const QAction *a) { return a->text() == text; });
}

// Ticks or clears a box with a press on its indicator, only where it stands otherwise.
// The button a press left in the window: the pressed one, or the one of its name and kind a
// page built in its place on the change the press made.
inline QAbstractButton *nachDemDruck(const QPointer<QAbstractButton> &gedrueckt,
                                     QWidget *fenster,
                                     const QString &name,
                                     const QByteArray &klasse)
{
    if (gedrueckt)
        return gedrueckt;
    if (name.isEmpty())
        return nullptr;
    for (QAbstractButton *k : fenster->findChildren<QAbstractButton *>(name))
        if (k->inherits(klasse.constData()))
            return k;
    return nullptr;
}

inline void haken(QCheckBox *box, bool an)
{
    ASSERT_TRUE(box);
    if (box->isChecked() == an)
        return;
    const QPointer<QAbstractButton> gedrueckt(box);
    const QString name = box->objectName();
    const QByteArray klasse = box->metaObject()->className();
    QWidget *fenster = box->window();
    druecke(box);
    QAbstractButton *danach = nachDemDruck(gedrueckt, fenster, name, klasse);
    ASSERT_TRUE(danach) << qPrintable(name);
    ASSERT_EQ(danach->isChecked(), an) << qPrintable(name);
}

// A press on a checkbox or radio button that must change it to `an`.
inline void schalte(QAbstractButton *b, bool an)
{
    ASSERT_TRUE(b);
    ASSERT_NE(b->isChecked(), an) << qPrintable(b->objectName());
    const QPointer<QAbstractButton> gedrueckt(b);
    const QString name = b->objectName();
    const QByteArray klasse = b->metaObject()->className();
    QWidget *fenster = b->window();
    druecke(b);
    QAbstractButton *danach = nachDemDruck(gedrueckt, fenster, name, klasse);
    ASSERT_TRUE(danach) << qPrintable(name);
    EXPECT_EQ(danach->isChecked(), an) << qPrintable(name);
}

// The question's button that reads `text`, looked up before the press: pressing it may close
// and delete the question with its buttons.
inline QAbstractButton *knopfMitText(QMessageBox *frage, const QString &text)
{
    if (!frage)
        return nullptr;
    for (QAbstractButton *k : frage->buttons())
        if (k->text() == text)
            return k;
    return nullptr;
}

// Types `text` key by key into the field that has the keyboard, as the keyboard sends it; a
// letter beyond ASCII comes as its key with its text, as a German keyboard sends "ü".
inline void tasten(QWindow *fenster, const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(fenster, Qt::Key_Return);
        else if (c.unicode() < 128)
            QTest::keyClick(fenster, c.toLatin1());
        else
            QTest::sendKeyEvent(
                QTest::Click, fenster, Qt::Key(c.toUpper().unicode()), QString(c), {});
    }
    QApplication::processEvents();
}

// Presses into the field through the window and types `text` there.
inline void tippe(QWidget *feld, const QString &text)
{
    druecke(feld);
    ASSERT_TRUE(feld->hasFocus() || feld->isAncestorOf(QApplication::focusWidget()))
        << qPrintable(feld->objectName()) << " nimmt den Fokus nicht; aktiv: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                         : "nichts")
        << ", Klappe: "
        << (QApplication::activePopupWidget()
                ? QApplication::activePopupWidget()->metaObject()->className()
                : "keine");
    tasten(feld->window()->windowHandle(), text);
}

// Empties a field as a user does: everything selected with the keyboard, then deleted.
inline void leere(QWidget *feld)
{
    druecke(feld);
    QWindow *fenster = feld->window()->windowHandle();
    QTest::keyClick(fenster, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fenster, Qt::Key_Delete);
    QApplication::processEvents();
}

// Replaces what the field holds with `text` as a user does: all selected, then typed over, so
// the field never passes through empty on the way.
inline void ersetze(QWidget *feld, const QString &text)
{
    if (text.isEmpty()) {
        leere(feld);
        return;
    }
    druecke(feld);
    ASSERT_TRUE(feld->hasFocus() || feld->isAncestorOf(QApplication::focusWidget()))
        << qPrintable(feld->objectName()) << " nimmt den Fokus nicht";
    QWindow *fenster = feld->window()->windowHandle();
    QTest::keyClick(fenster, Qt::Key_A, Qt::ControlModifier);
    tasten(fenster, text);
}

// Opens the combo box with a press and presses the entry at `zeile` in its list.
inline void waehle(QComboBox *box, int zeile)
{
    ASSERT_TRUE(box);
    ASSERT_TRUE(zeile >= 0 && zeile < box->count()) << zeile;
    // the page may rebuild its controls at any round of events, the box among them: before it
    // opens, a user opens the new one of the same name; after the choice it is simply gone
    const QString name = box->objectName();
    QWidget *fenster = box->window();
    QPointer<QComboBox> offen(box);
    QPointer<QAbstractItemView> liste;
    for (int versuch = 0; versuch < 3 && !(offen && liste && liste->isVisible()); ++versuch) {
        if (!offen && !name.isEmpty())
            for (QComboBox *k : fenster->findChildren<QComboBox *>(name))
                if (k->isVisible())
                    offen = k;
        ASSERT_TRUE(offen) << qPrintable(name) << " ist weg";
        druecke(offen);
        if (!offen)
            continue;
        liste = offen->view();
        (void)QTest::qWaitFor([&] { return !offen || !liste || liste->isVisible(); }, 2000);
    }
    ASSERT_TRUE(offen && liste && liste->isVisible()) << qPrintable(name) << " klappt nicht auf";
    ASSERT_TRUE(zeile < offen->count()) << zeile;
    liste->scrollTo(offen->model()->index(zeile, offen->modelColumn()));
    QApplication::processEvents();
    ASSERT_TRUE(offen && liste) << qPrintable(name) << " ist weg";
    const QRect feld = liste->visualRect(offen->model()->index(zeile, offen->modelColumn()));
    ASSERT_TRUE(liste->viewport()->rect().contains(feld.center())) << zeile;
    QWidget *klappe = liste->window();
    QTest::mouseClick(klappe->windowHandle(),
                      Qt::LeftButton,
                      {},
                      liste->viewport()->mapTo(klappe, feld.center()),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    (void)QTest::qWaitFor([&] { return !offen || !liste || !liste->isVisible(); }, 2000);
    if (offen) {
        ASSERT_EQ(offen->currentIndex(), zeile) << qPrintable(name);
    }
}

inline void waehle(QComboBox *box, const QString &text)
{
    ASSERT_TRUE(box);
    const int zeile = box->findText(text);
    ASSERT_GE(zeile, 0) << qPrintable(text);
    waehle(box, zeile);
}

// A key pressed on the keyboard while `w`'s window has the focus.
inline void taste(QWidget *w, Qt::Key taste, Qt::KeyboardModifiers mit = {})
{
    ASSERT_TRUE(w);
    QTest::keyClick(w->window()->windowHandle(), taste, mit);
    QApplication::processEvents();
}

// Types `text` over what the field holds; with `bestaetigen` the entry ends with Return, as a
// user closes a panel field. Return in a dialog's field would press its default button, so
// dialogs type without it.
inline void ueberschreibe(QLineEdit *feld, const QString &text, bool bestaetigen = false)
{
    ersetze(feld, text);
    if (bestaetigen)
        taste(feld, Qt::Key_Return);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// A press on the tab at `index` where the tab bar shows it.
inline void drueckeReiter(QTabBar *bar, int index)
{
    ASSERT_TRUE(bar);
    ASSERT_TRUE(index >= 0 && index < bar->count()) << index;
    QWidget *fenster = bar->window();
    if (!fenster->isVisible())
        fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    // A page that rebuilds its tabs on a change of its data (keeping the chosen one) may delete
    // the bar in any round of events from here on; the bar of the same names takes its place.
    QPointer<QTabBar> leiste(bar);
    const QString name = bar->objectName();
    const QString haltername = bar->parentWidget() ? bar->parentWidget()->objectName() : QString();
    const auto nachfolger = [&]() -> QTabBar * {
        if (!leiste)
            for (QTabBar *b : fenster->findChildren<QTabBar *>(name))
                if (b->isVisible() && b->parentWidget()
                    && b->parentWidget()->objectName() == haltername)
                    leiste = b;
        return leiste;
    };
    // a tab beyond the bar's end is brought in with the bar's arrows, as a user does
    const auto sichtbar = [&] {
        if (!nachfolger())
            return false;
        const QRect r = leiste->tabRect(index);
        const QRegion frei = QRegion(leiste->rect()) - [&] {
            QRegion pfeile;
            for (QAbstractButton *k : leiste->findChildren<QAbstractButton *>())
                if (k->isVisible() && k->parentWidget() == leiste)
                    pfeile += k->geometry();
            return pfeile;
        }();
        return frei.contains(r.center());
    };
    for (int schritt = 0; nachfolger() && schritt < leiste->count() && !sichtbar(); ++schritt) {
        const bool rechts = leiste->tabRect(index).center().x() > leiste->width() / 2;
        QAbstractButton *pfeil = nullptr;
        for (QAbstractButton *k : leiste->findChildren<QAbstractButton *>())
            if (k->isVisible() && k->parentWidget() == leiste
                && (!pfeil || (rechts ? k->x() > pfeil->x() : k->x() < pfeil->x())))
                pfeil = k;
        ASSERT_TRUE(pfeil) << qPrintable(name) << " Reiter " << index
                           << " liegt außerhalb und die Leiste hat keine Pfeile";
        QTest::mouseClick(fenster->windowHandle(),
                          Qt::LeftButton,
                          {},
                          pfeil->mapTo(fenster, pfeil->rect().center()),
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QApplication::processEvents();
    }
    ASSERT_TRUE(nachfolger() && leiste->isVisible() && sichtbar())
        << qPrintable(name) << " Reiter " << index;
    const QPoint mitte = leiste->tabRect(index).center();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      leiste->mapTo(fenster, mitte),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QApplication::processEvents();
    ASSERT_TRUE(nachfolger()) << qPrintable(name) << " Reiter " << index;
    ASSERT_EQ(leiste->currentIndex(), index) << qPrintable(name);
}

inline void drueckeReiter(QTabWidget *reiter, int index)
{
    ASSERT_TRUE(reiter);
    drueckeReiter(reiter->tabBar(), index);
}

// The mouse wheel turned by `rasten` notches (positive: away from the user) with the pointer over
// `w`, addressed to the top-level window as the window system sends it; the window hands it to
// the control under the pointer and the application's filters see it on the way.
inline void rad(QWidget *w, int rasten)
{
    ASSERT_TRUE(w);
    QWidget *fenster = w->window();
    if (!fenster->isVisible())
        fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    const QPoint punkt = w->mapTo(fenster, w->rect().center());
    ASSERT_TRUE(fenster->rect().contains(punkt))
        << "abgeschnitten: " << qPrintable(w->objectName());
    QWheelEvent dreh(QPointF(punkt),
                     QPointF(fenster->mapToGlobal(punkt)),
                     QPoint(),
                     QPoint(0, 120 * rasten),
                     Qt::NoButton,
                     Qt::NoModifier,
                     Qt::NoScrollPhase,
                     false);
    // as from the window system: an event the application made itself goes to the control under
    // the pointer only, while a turn of the wheel passes on to the parents it leaves alone
    QSpontaneKeyEvent::setSpontaneous(&dreh);
    qApp->notify(fenster->windowHandle(), &dreh);
    QApplication::processEvents();
}

// The first visible widget of that object name in any shown window, dialogs included; none while
// there is none. Waiting events go first, so a page built by a queued call is found.
template <typename W = QWidget> W *sichtbar(const QString &name)
{
    QApplication::processEvents();
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible())
            for (W *w : fenster->findChildren<W *>(name))
                if (w->isVisible())
                    return w;
    return nullptr;
}

// Presses the visible widget of that name as a user would; a test fails when there is none.
inline void drueckeSichtbar(const QString &name)
{
    QWidget *w = sichtbar(name);
    ASSERT_TRUE(w) << name.toStdString();
    druecke(w);
    QApplication::processEvents();
}

} // namespace fensterdruck
