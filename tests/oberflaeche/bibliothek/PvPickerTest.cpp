#include "../FensterDruck.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/elemente/PvKomponentenPicker.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPointer>

#include <gtest/gtest.h>

namespace pvpickertest {

using namespace Qt::StringLiterals;

namespace {

struct PvThema
{
    QPalette altePalette = QApplication::palette();
    QString altesBlatt = qApp->styleSheet();

    explicit PvThema(bool dunkel)
    {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
    }
    ~PvThema()
    {
        QApplication::setPalette(altePalette);
        qApp->setStyleSheet(altesBlatt);
    }
};

void pvFoto(QWidget &w, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    w.grab().save(QDir(ordner).filePath(name + u".png"_s));
}

SuchListenSheet *offenesSheet(QWidget &fenster)
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return fenster.findChild<SuchListenSheet *>(u"suchListenSheet"_s);
}

QStringList titel(SuchListenSheet &sheet)
{
    auto *liste = sheet.findChild<QListView *>(u"suchListenListe"_s);
    QStringList t;
    for (int r = 0; r < liste->model()->rowCount(); ++r)
        t << liste->model()->index(r, 0).data().toString();
    return t;
}

} // namespace

// Each picker opens on its list in catalogue order, its search keeps what the titles hold, a
// click closes it with that record, and closing it without a choice gives nothing.
TEST(PvPicker, SuchenWaehlenUndSchliessen)
{
    for (const bool dunkel : {false, true}) {
        PvThema thema(dunkel);
        QWidget fenster;
        fenster.resize(1000, 900);
        fenster.show();
        const QString name = dunkel ? u"dunkel"_s : u"hell"_s;

        std::optional<PvModul> modul;
        zeigePvModulPicker(&fenster, [&](const PvModul &m) { modul = m; });
        SuchListenSheet *sheet = offenesSheet(fenster);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->windowTitle(), u"PV-Modul wählen"_s);
        EXPECT_EQ(sheet->height(), 765);
        EXPECT_EQ(titel(*sheet).size(), 10);
        EXPECT_EQ(titel(*sheet).first(), u"Meyer Burger Black 400 (400 Wp)"_s);
        pvFoto(*sheet, u"pv_modul_picker_"_s + name);
        auto *suche = sheet->findChild<QLineEdit *>(u"suchListenSuche"_s);
        ASSERT_TRUE(suche);
        EXPECT_EQ(suche->placeholderText(), u"Suchen…"_s);
        fensterdruck::ersetze(suche, u"  LONGI "_s);
        EXPECT_EQ(titel(*sheet), QStringList {u"LONGi Hi-MO 6 Explorer 425 (425 Wp)"_s});
        fensterdruck::ersetze(suche, u"nichts davon"_s);
        EXPECT_TRUE(titel(*sheet).isEmpty());
        fensterdruck::ersetze(suche, u"solar"_s);
        QPointer<SuchListenSheet> offen = sheet;
        auto *liste = sheet->findChild<QListView *>(u"suchListenListe"_s);
        fensterdruck::drueckeZeile(liste, 1);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        ASSERT_TRUE(modul);
        EXPECT_EQ(modul->hersteller, u"Trina Solar"_s);
        EXPECT_TRUE(!offen || !offen->isVisible());

        bool gerufen = false;
        zeigeSpeicherPicker(&fenster, [&](const PvSpeicher &) { gerufen = true; });
        sheet = offenesSheet(fenster);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->windowTitle(), u"Speicher wählen"_s);
        EXPECT_EQ(titel(*sheet).size(), 3);
        pvFoto(*sheet, u"pv_speicher_picker_"_s + name);
        sheet->reject();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_FALSE(gerufen);

        std::optional<PvWechselrichter> wr;
        zeigeWechselrichterPicker(&fenster, [&](const PvWechselrichter &w) { wr = w; });
        sheet = offenesSheet(fenster);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->height(), 630);
        sheet->waehle(4);
        ASSERT_TRUE(wr);
        EXPECT_EQ(wr->hersteller, u"Huawei"_s);

        std::optional<Wallbox> box;
        zeigeWallboxPicker(&fenster, [&](const Wallbox &w) { box = w; });
        sheet = offenesSheet(fenster);
        ASSERT_TRUE(sheet);
        pvFoto(*sheet, u"pv_wallbox_picker_"_s + name);
        sheet->waehle(2);
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->pvUeberschussLaden);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
}

} // namespace pvpickertest
