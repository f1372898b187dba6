#pragma once

#include "oberflaeche/design/AppDesign.h"

#include <QApplication>
#include <QString>
#include <QtGlobal>

// The widget tests run in the theme the application starts in (the dark one), or in the light
// one under QV_TEST_THEMA=hell, so a page is checked as a user first sees it. A case that
// switches themes on its own puts the process's theme back when it is done.
namespace testthema {

[[nodiscard]] inline bool dunkel()
{
    return qEnvironmentVariable("QV_TEST_THEMA") != u"hell";
}

// Built once: a case that puts it back does not compose the style sheet again.
[[nodiscard]] inline const DesignThema &thema()
{
    static const DesignThema gewaehlt =
        dunkel() ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
    return gewaehlt;
}

inline void anwenden()
{
    AppDesign::anwenden(*qApp, thema());
}

} // namespace testthema
