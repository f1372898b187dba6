#pragma once

#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"

#include <memory>

// An AppKontext below `wurzel` whose cloud has started; contexts given the same `heim` share
// one cloud home.
inline std::unique_ptr<AppKontext> gestarteterKontext(const QString &wurzel,
                                                      const QString &heim = {})
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    return kontext;
}
