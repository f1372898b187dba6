#include "oberflaeche/design/AppDesign.h"

#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/InhaltsBegrenzung.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppDesign, TextfarbenFolgenDemThemaAmKontext)
{
    QWidget hell;
    hell.setPalette(AppDesign::hellTheme().palette);
    QWidget dunkel;
    dunkel.setPalette(AppDesign::dunkelTheme().palette);
    auto *kind = new QLabel(&dunkel);
    EXPECT_EQ(AppDesign::textPrimaer(&hell).rgba(), 0xFF1A1A2Eu);
    EXPECT_EQ(AppDesign::textSekundaer(&hell).rgba(), 0xFF5D6D7Eu);
    EXPECT_EQ(AppDesign::textPrimaer(kind).rgba(), 0xFFECF0F1u);
    EXPECT_EQ(AppDesign::textSekundaer(kind).rgba(), 0xFF95A5B5u);
    EXPECT_EQ(AppDesign::dunkelTheme().palette.color(QPalette::Window).rgba(), 0xFF1A1F2Eu);
    EXPECT_EQ(AppDesign::hellTheme().palette.color(QPalette::Window).rgba(), 0xFFF0F4F8u);
}

TEST(AppDesign, InhaltsBegrenzungZentriertOben)
{
    auto *inhalt = new QLabel(u"Inhalt"_s);
    auto begrenzungBesitz = std::make_unique<InhaltsBegrenzung>(inhalt, InhaltsBegrenzung::schmal);
    auto *begrenzung = begrenzungBesitz.get();
    begrenzung->resize(1600, 900);
    begrenzung->show();
    QApplication::processEvents();
    EXPECT_EQ(inhalt->width(), 1100);
    EXPECT_EQ(inhalt->x(), 250);
    EXPECT_EQ(inhalt->y(), 0);
    begrenzung->resize(800, 900);
    QApplication::processEvents();
    EXPECT_EQ(inhalt->width(), 800);
}

TEST(AppDesign, SystemThemaFolgtDerDesktopPalette)
{
    const auto palette = [](QRgb fenster, QRgb text) {
        QPalette p;
        p.setColor(QPalette::Window, QColor::fromRgba(fenster));
        p.setColor(QPalette::WindowText, QColor::fromRgba(text));
        return p;
    };
    struct DesktopFall
    {
        const char *name;
        QPalette palette;
        bool dunkel;
    };
    const DesktopFall faelle[] = {
        {"Breeze hell", palette(0xFFEFF0F1, 0xFF232629), false},
        {"Breeze dunkel", palette(0xFF31363B, 0xFFEFF0F1), true},
        {"Adwaita dunkel", palette(0xFF353535, 0xFFFFFFFF), true},
        {"Kontrast dunkel", palette(0xFF000000, 0xFFFFFF00), true},
        {"Kontrast hell", palette(0xFFFFFFFF, 0xFF000000), false},
        {"eigenes dunkles Thema", AppDesign::dunkelTheme().palette, true},
        {"eigenes helles Thema", AppDesign::hellTheme().palette, false},
    };
    for (const DesktopFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(AppDesign::istDunkel(fall.palette), fall.dunkel);
    }
}

TEST(AppDesign, DesktopPaletteBleibtNachEigenemThema)
{
    const QPalette alt = QApplication::palette();
    const QString altesBlatt = qApp->styleSheet();
    const QPalette desktop = AppDesign::desktopPalette();
    AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    EXPECT_EQ(AppDesign::desktopPalette().color(QPalette::Window), desktop.color(QPalette::Window))
        << "the theme of ours does not count as the desktop's choice";
    QApplication::setPalette(alt);
    qApp->setStyleSheet(altesBlatt);
}
