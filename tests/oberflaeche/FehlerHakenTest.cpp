#include "oberflaeche/FehlerHaken.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Log.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WerfendesWidget final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { throw Fehler(u"Malen kaputt"_s); }
    void mousePressEvent(QMouseEvent *) override { throw std::runtime_error("Klick kaputt"); }
};

} // namespace

TEST(FehlerHaken, FehlerBeimMalenGibtToolkitBlockUndAnwendungLaeuftWeiter)
{
    logbuch::Mitschnitt log;
    WerfendesWidget w;
    w.resize(50, 50);
    (void)w.grab();
    const QStringList zeilen = log.zeilen();
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], u"═══════ QtError ════════════"_s);
    EXPECT_EQ(zeilen[1], u"Malen kaputt"_s);
    EXPECT_EQ(zeilen[3], QString(28, QChar(0x2550)));
}

TEST(FehlerHaken, FehlerInEinemSlotGibtZoneErrorBlock)
{
    logbuch::Mitschnitt log;
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("Slot kaputt"); });
    bool danach = false;
    QTimer::singleShot(0, qApp, [&] { danach = true; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(danach);
    ASSERT_GE(log.zeilen().size(), 2);
    EXPECT_EQ(log.zeilen()[0], u"═══════ ZoneError ══════════"_s);
    EXPECT_EQ(log.zeilen()[1], u"Slot kaputt"_s);
}
