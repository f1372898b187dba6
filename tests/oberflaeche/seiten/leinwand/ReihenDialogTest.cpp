// The row dialog: what it reads for length and spacing, where its count stops, when it offers to
// turn the luminaires across, and that it answers once.

#include "oberflaeche/seiten/leinwand/ReihenDialog.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/leinwand/TextAnnotationDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace reihendialogtest {

using namespace Qt::StringLiterals;

namespace {

QString text(const QDialog &d, const QString &name)
{
    const auto *l = d.findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

QPushButton *knopf(const QDialog &d, const QString &name)
{
    return d.findChild<QPushButton *>(name);
}

} // namespace

TEST(ReihenDialog, LaengeAbstandUndGrenzenDerAnzahl)
{
    LeuchteModel typ;
    typ.hersteller = u"Hell"_s;
    typ.modellName = u"Linie 120"_s;
    std::optional<PlanBedienung::ReihenAntwort> antwort;
    int antworten = 0;
    auto *d = new ReihenDialog(
        {LeuchtenKontext::allgemein, u"t"_s, {0, 0}, {500, 0}},
        typ,
        [&](auto a) {
            antwort = a;
            ++antworten;
        },
        nullptr);
    EXPECT_EQ(text(*d, u"reiheStrecke"_s), u"Strecke: 10,00 m"_s);
    EXPECT_EQ(text(*d, u"reiheAbstand"_s), u"Abstand (M-M): 5,00 m"_s);
    // a type without a width looks the same turned: nothing to offer
    EXPECT_FALSE(d->findChild<QCheckBox *>(u"reiheQuer"_s));
    fensterdruck::druecke(knopf(*d, u"reiheWeniger"_s));
    fensterdruck::druecke(knopf(*d, u"reiheWeniger"_s));
    fensterdruck::druecke(knopf(*d, u"reiheWeniger"_s));
    EXPECT_EQ(d->anzahl(), 1);
    EXPECT_EQ(text(*d, u"reiheAbstand"_s), u"Abstand (M-M): –"_s);
    for (int i = 0; i < 60; ++i)
        fensterdruck::druecke(knopf(*d, u"reiheMehr"_s));
    EXPECT_EQ(d->anzahl(), 50);
    EXPECT_TRUE(knopf(*d, u"reiheMehr"_s)->isEnabled());
    EXPECT_EQ(knopf(*d, u"reiheSetzen"_s)->text(), u"50 Leuchten setzen"_s);
    fensterdruck::druecke(knopf(*d, u"reiheSetzen"_s));
    ASSERT_TRUE(antwort);
    EXPECT_EQ(antwort->anzahl, 50);
    EXPECT_FALSE(antwort->quer);
    EXPECT_EQ(antworten, 1);
}

TEST(ReihenDialog, SicherheitsreiheEndetBei20UndAbbrechenAntwortetNichts)
{
    std::optional<PlanBedienung::ReihenAntwort> antwort {PlanBedienung::ReihenAntwort {}};
    auto *d = new ReihenDialog(
        {LeuchtenKontext::notbeleuchtung, u"t"_s, {0, 0}, {40, 0}},
        std::nullopt,
        [&](auto a) { antwort = a; },
        nullptr);
    EXPECT_EQ(text(*d, u"reiheStrecke"_s), u"Strecke: 80 cm"_s);
    for (int i = 0; i < 30; ++i)
        fensterdruck::druecke(knopf(*d, u"reiheMehr"_s));
    EXPECT_EQ(d->anzahl(), 20);
    EXPECT_FALSE(knopf(*d, u"reiheMehr"_s)->isEnabled());
    EXPECT_EQ(knopf(*d, u"reiheSetzen"_s)->text(), u"20 Notleuchten setzen"_s);
    fensterdruck::druecke(knopf(*d, u"reiheAbbrechen"_s));
    EXPECT_FALSE(antwort);
}

TEST(ReihenDialog, QuerNurFuerLeuchtenMitLaengeUndBreite)
{
    LeuchteModel typ;
    typ.laengeM = 1.2;
    typ.breiteM = 0.2;
    std::optional<PlanBedienung::ReihenAntwort> antwort;
    auto *d = new ReihenDialog(
        {LeuchtenKontext::allgemein, u"t"_s, {0, 0}, {0, 0.5}},
        typ,
        [&](auto a) { antwort = a; },
        nullptr);
    auto *quer = d->findChild<QCheckBox *>(u"reiheQuer"_s);
    ASSERT_TRUE(quer);
    fensterdruck::schalte(quer, true);
    // ends closer than one drawing unit: nothing to confirm
    EXPECT_FALSE(knopf(*d, u"reiheSetzen"_s)->isEnabled());
    delete d;
    EXPECT_FALSE(antwort);

    auto *lang = new ReihenDialog(
        {LeuchtenKontext::allgemein, u"t"_s, {0, 0}, {0, 500}},
        typ,
        [&](auto a) { antwort = a; },
        nullptr);
    fensterdruck::schalte(lang->findChild<QCheckBox *>(u"reiheQuer"_s), true);
    fensterdruck::druecke(knopf(*lang, u"reiheSetzen"_s));
    ASSERT_TRUE(antwort);
    EXPECT_TRUE(antwort->quer);
}

// With QV_BILDSCHIRMFOTOS set, the row and text dialogs are pictured in both themes.
TEST(ReihenDialog, BildschirmfotosInBeidenThemen)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "QV_BILDSCHIRMFOTOS not set";
    QDir().mkpath(ordner);
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_TRUE(app);
    LeuchteModel typ;
    typ.hersteller = u"Hell"_s;
    typ.modellName = u"Linie 120"_s;
    typ.laengeM = 1.2;
    typ.breiteM = 0.2;
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*app, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            const QString thema = dunkel ? u"dunkel"_s : u"hell"_s;
            const auto foto = [&](QDialog *d, const QString &name) {
                d->show();
                QCoreApplication::processEvents();
                d->grab().save(QDir(ordner).filePath(name + u"_"_s + thema + u".png"_s));
                d->reject();
            };
            foto(new ReihenDialog(
                     {LeuchtenKontext::allgemein, u"t"_s, {0, 0}, {500, 0}},
                     typ,
                     [](auto) {},
                     nullptr),
                 u"reihen_dialog"_s);
            foto(new ReihenDialog(
                     {LeuchtenKontext::notbeleuchtung, u"t"_s, {0, 0}, {40, 0}},
                     std::nullopt,
                     [](auto) {},
                     nullptr),
                 u"reihen_dialog_notleuchten"_s);
            foto(new TextAnnotationDialog(
                     u"Verteiler UG"_s, [](auto) {}, nullptr),
                 u"text_annotation_dialog"_s);
        }
}

} // namespace reihendialogtest
