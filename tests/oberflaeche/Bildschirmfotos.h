#pragma once

#include <QString>
#include <QtGlobal>

// Pictures of pages in both themes are taken only when a folder for them is given; without one a
// test does not switch themes just to take none.
namespace bildschirmfotos {

[[nodiscard]] inline bool gewuenscht()
{
    return !qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty();
}

} // namespace bildschirmfotos
