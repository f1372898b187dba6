#include "oberflaeche/seiten/bibliothek/DinNormenSeite.h"

#include "../FensterDruck.h"
#include "../FensterEingabe.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/elemente/MaterialPickerSheet.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/material/MaterialStore.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>
#include <optional>

namespace dinnormenseitetest {

using namespace Qt::StringLiterals;

namespace {

// Applies a theme for one test and puts the application's look back afterwards.
struct BibliothekThema
{
    QPalette altePalette = QApplication::palette();
    QString altesBlatt = qApp->styleSheet();

    explicit BibliothekThema(bool dunkel)
    {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
    }
    ~BibliothekThema()
    {
        QApplication::setPalette(altePalette);
        qApp->setStyleSheet(altesBlatt);
    }
};

void bibliothekFoto(QWidget &w, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    w.grab().save(QDir(ordner).filePath(name + u".png"_s));
}

void bibliothekWarte()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // the page drops its old content later, as the running application's loop does
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget *> sichtbareAufgaben(QWidget &seite)
{
    QList<QWidget *> karten;
    for (QWidget *w : seite.findChildren<QWidget *>(u"normAufgabe"_s))
        if (w->isVisibleTo(&seite))
            karten.append(w);
    return karten;
}

} // namespace

TEST(DinNormenSeite, HierarchieUndSuche)
{
    for (const bool dunkel : {false, true}) {
        BibliothekThema thema(dunkel);
        DinNormenSeite seite([] {});
        seite.resize(1000, 800);
        seite.show();
        bibliothekWarte();
        const QString name = dunkel ? u"dunkel"_s : u"hell"_s;
        bibliothekFoto(seite, u"din_normen_"_s + name);

        EXPECT_TRUE(seite.istAufgeklappt(u"buero"_s));
        EXPECT_TRUE(seite.istAufgeklappt(u"notbeleuchtung"_s));
        EXPECT_EQ(sichtbareAufgaben(seite).size(), 288);
        auto *kopf = seite.findChild<QToolButton *>(u"normBereichKopf_buero"_s);
        ASSERT_TRUE(kopf);
        fenstereingabe::klicke(kopf);
        bibliothekWarte();
        EXPECT_FALSE(seite.istAufgeklappt(u"buero"_s));
        EXPECT_EQ(sichtbareAufgaben(seite).size(), 281);
        auto *hierarchie = seite.findChild<QScrollArea *>(u"normenHierarchie"_s);
        ASSERT_TRUE(hierarchie);
        const QWidget *gliederung = hierarchie->widget();

        auto *suche = seite.findChild<QLineEdit *>(u"normenSuche"_s);
        auto *leeren = seite.findChild<QAction *>(u"normenSucheLeeren"_s);
        ASSERT_TRUE(suche && leeren);
        fensterdruck::ersetze(suche, u"   "_s);
        EXPECT_FALSE(seite.sucht());
        EXPECT_FALSE(leeren->isVisible());

        fensterdruck::ersetze(suche, u"ASR"_s);
        bibliothekWarte();
        EXPECT_TRUE(leeren->isVisible());
        auto *treffer = seite.findChild<QScrollArea *>(u"normenTreffer"_s);
        ASSERT_TRUE(treffer && treffer->widget());
        EXPECT_EQ(treffer->widget()->findChildren<QWidget *>(u"normAufgabe"_s).size(), 41);
        EXPECT_EQ(treffer->widget()->findChildren<QLabel *>(u"normAufgabeBereich"_s).size(), 41);
        bibliothekFoto(seite, u"din_normen_suche_"_s + name);

        fensterdruck::ersetze(suche, u"Fußwege, geringes"_s);
        QStringList werte;
        for (QLabel *l : treffer->widget()->findChildren<QLabel *>(u"normChipWert"_s))
            werte.append(l->text());
        EXPECT_EQ(werte, (QStringList {u"5 lx"_s, u"55"_s, u"0,25"_s, u"20"_s}));

        fensterdruck::ersetze(suche, u"xyz "_s);
        auto *leerText = seite.findChild<QLabel *>(u"normenLeerText"_s);
        ASSERT_TRUE(leerText);
        EXPECT_EQ(leerText->text(), u"Keine Ergebnisse für „xyz \""_s);

        // the clear symbol inside the field is a button of its own; the user presses that
        QToolButton *leerenKnopf = nullptr;
        for (QObject *o : leeren->associatedObjects())
            if (auto *k = qobject_cast<QToolButton *>(o))
                leerenKnopf = k;
        ASSERT_TRUE(leerenKnopf && leerenKnopf->isVisible());
        fenstereingabe::klicke(leerenKnopf);
        bibliothekWarte();
        EXPECT_TRUE(suche->text().isEmpty());
        EXPECT_FALSE(seite.sucht());
        EXPECT_FALSE(seite.istAufgeklappt(u"buero"_s));
        // the hierarchy as the user left it, not built once more
        EXPECT_EQ(hierarchie->widget(), gliederung);
        EXPECT_EQ(sichtbareAufgaben(seite).size(), 281);
    }
}

// After a change of theme a cleared search builds the hierarchy anew, so no chip keeps the other
// theme's colours.
TEST(DinNormenSeite, GeleerteSucheZeigtDieGliederungImAktuellenThema)
{
    std::optional<BibliothekThema> thema;
    thema.emplace(false);
    DinNormenSeite seite([] {});
    seite.resize(1000, 800);
    seite.show();
    bibliothekWarte();
    auto *flaeche = seite.findChild<QScrollArea *>(u"normenHierarchie"_s);
    auto *suche = seite.findChild<QLineEdit *>(u"normenSuche"_s);
    auto *leeren = seite.findChild<QAction *>(u"normenSucheLeeren"_s);
    ASSERT_TRUE(flaeche && suche && leeren);
    const auto chipFarbe = [&] {
        auto *wert = flaeche->widget()->findChild<QLabel *>(u"normChipWert"_s);
        return wert ? wert->palette().color(QPalette::WindowText) : QColor();
    };
    const QColor hell = chipFarbe();

    fenstereingabe::tippe(suche, u"xyz"_s);
    thema.reset();
    thema.emplace(true);
    bibliothekWarte();
    QToolButton *leerenKnopf = nullptr;
    for (QObject *o : leeren->associatedObjects())
        if (auto *k = qobject_cast<QToolButton *>(o))
            leerenKnopf = k;
    ASSERT_TRUE(leerenKnopf);
    fenstereingabe::klicke(leerenKnopf);
    bibliothekWarte();
    EXPECT_FALSE(seite.sucht());
    EXPECT_EQ(sichtbareAufgaben(seite).size(), 288);
    EXPECT_NE(chipFarbe(), hell);
}

TEST(MaterialPickerSheet, FiltertUndMeldetDieWahl)
{
    QTemporaryDir tmp;
    MaterialStore store(
        {tmp.filePath(MaterialStore::dateiName), [] { return QString(); }, nullptr, nullptr, {}});
    for (const bool dunkel : {false, true}) {
        BibliothekThema thema(dunkel);
        MaterialPickerSheet sheet(
            store, {u"Wand 2 – Material"_s, MaterialAspekt::licht, Einsatzort::wand});
        sheet.show();
        cloudtest::warteBis([&store] { return store.geladen(); });
        bibliothekWarte();
        bibliothekFoto(sheet, dunkel ? u"material_picker_dunkel"_s : u"material_picker_hell"_s);
        const qsizetype anWand = sheet.trefferAnzahl();
        EXPECT_GT(anWand, 1700);

        auto *suche = sheet.findChild<QLineEdit *>(u"materialPickerSuche"_s);
        ASSERT_TRUE(suche);
        fensterdruck::ersetze(suche, u"RAL 9010"_s);
        EXPECT_EQ(sheet.trefferAnzahl(), 1);
        std::optional<Material> gewaehlt;
        QObject::connect(&sheet, &MaterialPickerSheet::gewaehlt, &sheet, [&](const Material &m) {
            gewaehlt = m;
        });
        auto *liste = sheet.findChild<QListView *>(u"materialPickerListe"_s);
        ASSERT_TRUE(liste);
        fensterdruck::drueckeZeile(liste, 0);
        ASSERT_TRUE(gewaehlt);
        EXPECT_EQ(gewaehlt->id, u"ral-9010"_s);

        fensterdruck::ersetze(suche, u"gibt es nicht"_s);
        EXPECT_EQ(sheet.trefferAnzahl(), 0);
        auto *leer = sheet.findChild<QLabel *>(u"materialPickerLeer"_s);
        EXPECT_TRUE(leer && leer->isVisibleTo(&sheet));
        EXPECT_EQ(leer->text(), u"Keine Treffer"_s);
        suche->clear();
        auto *alleOrte = sheet.findChild<QPushButton *>(u"materialPickerOrte_alle"_s);
        ASSERT_TRUE(alleOrte);
        fenstereingabe::klicke(alleOrte);
        EXPECT_GT(sheet.trefferAnzahl(), anWand);
    }
}

} // namespace dinnormenseitetest
