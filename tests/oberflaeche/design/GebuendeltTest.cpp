#include "oberflaeche/design/Gebuendelt.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>
#include <memory>

// Requests before the event loop runs are done once, after them; a later request runs again;
// nothing runs once the context is gone.
TEST(Gebuendelt, VieleAnforderungenEinLaufUndKeinerNachDemKontext)
{
    int laeufe = 0;
    auto kontext = std::make_unique<QObject>();
    Gebuendelt spaeter(kontext.get(), [&laeufe] { ++laeufe; });
    spaeter.anfordern();
    spaeter.anfordern();
    spaeter.anfordern();
    EXPECT_EQ(laeufe, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(laeufe, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(laeufe, 1);

    spaeter.anfordern();
    QCoreApplication::processEvents();
    EXPECT_EQ(laeufe, 2);

    spaeter.anfordern();
    kontext.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(laeufe, 2);
}
