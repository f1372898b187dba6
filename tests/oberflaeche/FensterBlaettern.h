#pragma once

#include "FensterDruck.h"
#include "FensterEingabe.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

namespace fenstereingabe {

// A control below the fold is reached as a user reaches it: the page is scrolled until it shows,
// then it is pressed through the window; a covered control fails (the shared press of
// FensterDruck.h).
inline void blaettereUndKlicke(QWidget *w)
{
    fensterdruck::druecke(w);
}

// A press reaches its slot only after the release, and a modal dialog runs its own loop; `tun`
// runs inside that loop once the dialog is up, however long the press took.
inline void wennModal(std::function<void(QWidget *)> tun, int versuche = 500)
{
    QTimer::singleShot(5, [tun = std::move(tun), versuche]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            tun(modal);
        else if (versuche > 0)
            wennModal(std::move(tun), versuche - 1);
        else
            ADD_FAILURE() << "no modal dialog came up";
    });
}

// The same for a step that reads the dialog itself through QApplication::activeModalWidget().
inline void nachDruck(std::function<void()> tun)
{
    wennModal([tun = std::move(tun)](QWidget *) { tun(); });
}

} // namespace fenstereingabe
