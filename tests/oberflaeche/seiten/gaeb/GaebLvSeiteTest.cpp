#include "oberflaeche/seiten/gaeb/GaebLvSeite.h"

#include "../../FensterDruck.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "logik/gaeb/GaebLeser.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "plattform/Teilen.h"
#include "plattform/TestUhr.h"
#include "provider/gaeb/GaebBereich.h"
#include "provider/gaeb/GaebListeStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct GaebTeilen final : Teilen
{
    QStringList dateien;
    QStringList betreffe;
    Ausgang teile(const QString &datei, const QString &betreff, const QString &) override
    {
        dateien << datei;
        betreffe << betreff;
        return Ausgang::geteilt;
    }
    void inZwischenablage(const QString &) override {}
};

struct GaebSeitenUmgebung
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
    GaebBereich gaeb {tmp.filePath(u"torvalumen_gaeb.db"_s), uhr};
    FakeDateiWahl wahl;
    GaebTeilen teilen;
    QMainWindow fenster;
    GaebLvSeite *seite = nullptr;

    GaebSeitenUmgebung()
    {
        new Hinweisleiste(&fenster);
        GaebLvSeite::Dienste d {gaeb,
                                wahl,
                                uhr,
                                tmp.filePath(u"dokumente"_s),
                                &teilen,
                                [](const QString &) { return u"Schule Nord"_s; },
                                [] { return std::optional<NutzerprofilModel>(); }};
        seite = new GaebLvSeite(d, u"p1"_s, nullptr);
        fenster.setCentralWidget(seite);
        fenster.resize(1000, 800);
        fenster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }

    template <typename W = QWidget> W *finde(const QString &name) const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                if (auto *k = w->findChild<W *>(name); k && k->isVisible())
                    return k;
        return nullptr;
    }
    void druecke(const QString &name)
    {
        QApplication::processEvents();
        QWidget *w = finde(name);
        ASSERT_TRUE(w) << name.toStdString();
        fensterdruck::druecke(w);
        QApplication::processEvents();
    }
    QString text(const QString &name) const
    {
        auto *l = finde<QLabel>(name);
        return l ? l->text() : QString();
    }
    GaebListeStore &store() { return gaeb.fuerProjekt(u"p1"_s); }
};

QString hinweisText(QWidget *w)
{
    auto *h = w->window()->findChild<Hinweisleiste *>();
    return h ? h->text() : QString();
}

} // namespace

TEST(GaebLvSeite, ImportBepreisenUndExport)
{
    GaebSeitenUmgebung u;
    ASSERT_TRUE(u.finde(u"gaebLeer"_s));
    u.wahl.oeffnenAntwort = testDatei(u"gaeb/schule-nord.X83"_s);
    u.druecke(u"gaebDateiWaehlen"_s);
    EXPECT_EQ(u.wahl.letzterTitel, u"GAEB DA81/DA82-Datei wählen"_s);
    auto *ergebnis = u.finde<DialogRahmen>(u"gaebImportErgebnis"_s);
    ASSERT_TRUE(ergebnis);
    QStringList zeilen;
    for (auto *l : ergebnis->findChildren<QLabel *>())
        zeilen << l->text();
    EXPECT_TRUE(zeilen.contains(u"Phase: DA83 — Nebenangebot"_s));
    EXPECT_TRUE(zeilen.contains(u"4 Positionen importiert"_s));
    EXPECT_TRUE(zeilen.contains(u"1 Warnung:"_s));
    fensterdruck::druecke(ergebnis->primaerKnopf());
    QApplication::processEvents();

    ASSERT_EQ(u.store().liste().size(), 1);
    const QString id = u.store().liste().first().id;
    EXPECT_EQ(u.text(u"gaebZaehler"_s), u"0 / 4 Positionen bepreist"_s);
    u.druecke(u"gaebOeffnen_"_s + id);
    ASSERT_TRUE(u.finde(u"gaebDetail"_s));
    EXPECT_FALSE(u.finde<QPushButton>(u"gaebExport"_s)->isEnabled());

    // a price typed with a decimal comma; unreadable or zero entries change nothing
    // the rows: 01, 01.01, 01.01.0010, 01.01.0020, 02, 02.0010, 02.0030
    auto *tabelle = u.finde<QTableView>(u"gaebZeilen"_s);
    ASSERT_TRUE(tabelle);
    ASSERT_EQ(tabelle->model()->rowCount(), 7);
    EXPECT_EQ(tabelle->model()->index(5, 2).data().toString(), u"— ohne EP —"_s);
    // a section takes no press
    fensterdruck::drueckeZeile(tabelle, 0);
    EXPECT_FALSE(u.finde(u"gaebPreisDialog"_s));
    const auto preis = [&](int zeile, const QString &eingabe) {
        fensterdruck::drueckeZeile(u.finde<QTableView>(u"gaebZeilen"_s), zeile);
        auto *feld = u.finde<QLineEdit>(u"gaebPreis"_s);
        ASSERT_TRUE(feld);
        feld->selectAll();
        fensterdruck::druecke(feld);
        QTest::keyClick(feld->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        fensterdruck::tasten(feld->window()->windowHandle(), eingabe);
        fensterdruck::druecke(u.finde<DialogRahmen>(u"gaebPreisDialog"_s)->primaerKnopf());
        QApplication::processEvents();
    };
    preis(2, u"1.234,50"_s);
    EXPECT_FALSE(u.store().liste().first().gliederung[2].einheitsPreis);
    preis(2, u"0"_s);
    EXPECT_FALSE(u.store().liste().first().gliederung[2].einheitsPreis);
    preis(2, u"12,5"_s);
    EXPECT_EQ(u.store().liste().first().gliederung[2].einheitsPreis, 12.5);
    EXPECT_EQ(u.text(u"gaebExportStand"_s), u"1 / 4 bepreist"_s);
    // opened again, the field shows the stored price with a decimal comma
    EXPECT_EQ(tabelle->model()->index(2, 2).data().toString(), u"12,50 €\n600,00 €"_s);
    fensterdruck::drueckeZeile(tabelle, 2);
    EXPECT_EQ(u.finde<QLineEdit>(u"gaebPreis"_s)->text(), u"12,50"_s);
    fensterdruck::abbrechen(u.finde(u"gaebPreisDialog"_s));
    QApplication::processEvents();

    u.druecke(u"gaebExport"_s);
    const QString datei = u.tmp.filePath(u"dokumente/DA84_2024-03-05_Schule_Nord_2_BA.X84"_s);
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_EQ(
        hinweisText(u.seite),
        u"DA84 erstellt: DA84_2024-03-05_Schule_Nord_2_BA.X84 · 2 Warnungen — siehe Konsole"_s);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto zurueck = gaeb::lies(u"x"_s, u"p1"_s, f.readAll(), u.uhr.jetzt());
    EXPECT_EQ(zurueck.lv.phase, GaebPhase::da84);
    EXPECT_EQ(zurueck.lv.gliederung[2].einheitsPreis, 12.5);
    // without a profile the bid names no bidder
    EXPECT_TRUE(f.seek(0));
    EXPECT_TRUE(QString::fromUtf8(f.readAll())
                    .contains(QRegularExpression(
                        u"<CTR>\\s*<Address>\\s*<Name1>\\(unbekannt\\)</Name1>"_s)));
}

TEST(GaebLvSeite, DateiOhneUtf8GibtDieFehlermeldung)
{
    GaebSeitenUmgebung u;
    const QString pfad = u.tmp.filePath(u"alt.x81"_s);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<GAEB><NamePrj>Stra\xdf"
            "e</NamePrj></GAEB>");
    f.close();
    u.wahl.oeffnenAntwort = pfad;
    u.druecke(u"gaebImportieren"_s);
    EXPECT_EQ(hinweisText(u.seite), u"GAEB-Import fehlgeschlagen: Die Datei ist kein UTF-8-Text"_s);
    EXPECT_TRUE(u.store().liste().isEmpty());
}
