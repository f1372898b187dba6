#include "oberflaeche/seiten/partner/PartnerPickerDialog.h"

#include "../../FensterDruck.h"
#include "../../GestaltPruefung.h"
#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"
#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantenPickerDialog.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a picker of either kind answered, read into the same shape.
struct Antwort
{
    bool gewaehlt = false;
    std::optional<QString> id;
    QString name;
    QString adresse;
    QString email;
};

// One kind of the frame: its dialog with two partners, "Alpha Licht" and "Beta Elektro", and the
// prefixes its object names carry.
struct PickerFall
{
    const char *art;
    QString suche;
    QString manuell;
    std::function<PartnerPickerDialog *(Antwort &)> oeffne;
};

QList<PickerFall> faelle()
{
    return {
        {"Kunde",
         u"picker"_s,
         u"manuell"_s,
         [](Antwort &a) -> PartnerPickerDialog * {
             const QDateTime jetzt = QDateTime::currentDateTime();
             auto *d =
                 new KundenPickerDialog({KundeModel::neu(u"K-1"_s, u"Alpha Licht"_s, jetzt),
                                         KundeModel::neu(u"K-2"_s, u"Beta Elektro"_s, jetzt)});
             QObject::connect(d, &KundenPickerDialog::gewaehlt, [&a](const auto &r) {
                 a = {true, r.kundeId, r.kundenname, r.kundenAdresse, r.kundenEmail};
             });
             return d;
         }},
        {"Lieferant",
         u"lieferantenPicker"_s,
         u"lieferantManuell"_s,
         [](Antwort &a) -> PartnerPickerDialog * {
             const QDateTime jetzt = QDateTime::currentDateTime();
             auto *d =
                 new LieferantenPickerDialog({LieferantModel::neu(u"Alpha Licht"_s, false, jetzt),
                                              LieferantModel::neu(u"Beta Elektro"_s, true, jetzt)});
             QObject::connect(d, &LieferantenPickerDialog::gewaehlt, [&a](const auto &r) {
                 a = {true, r.lieferantId, r.name, r.adresse, r.email};
             });
             return d;
         }},
    };
}

template <class T> T *kind(QWidget *d, const QString &name)
{
    T *w = d->findChild<T *>(name);
    EXPECT_TRUE(w) << name.toStdString();
    return w;
}

// what an input's boundary needs against its ground (WCAG 2.1, 1.4.11 "Non-text Contrast")
constexpr double mindestRandKontrast = 3.0;

// How far the edge of the input at `feld` stands out from the ground beside it in `bild` (the
// dialog's picture): its border or its fill, whichever is stronger, along its left edge.
double randKontrast(const QImage &bild, const QRect &feld)
{
    const int y = feld.center().y();
    const QColor grund = bild.pixelColor(feld.left() - 4, y);
    double staerkster = 1;
    for (int x = feld.left(); x <= feld.left() + 2; ++x)
        staerkster = std::max(staerkster, gestalt::kontrast(bild.pixelColor(x, y), grund));
    return staerkster;
}

} // namespace

// Every input of the picker shows its boundary against the dialog's ground (3 : 1, WCAG 1.4.11)
// in both themes: the list of partners had only the desktop's faint frame on the light page.
TEST(PartnerPicker, EingabenHebenSichVomGrundAb)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (const PickerFall &fall : faelle()) {
            SCOPED_TRACE(testing::Message() << (dunkel ? "dunkel " : "hell ") << fall.art);
            Antwort antwort;
            std::unique_ptr<PartnerPickerDialog> d(fall.oeffne(antwort));
            d->setAttribute(Qt::WA_DeleteOnClose, false);
            d->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
            const auto pruefe = [&](const QList<QWidget *> &felder, const QString &foto) {
                const QImage bild = d->grab().toImage();
                for (QWidget *feld : felder) {
                    ASSERT_TRUE(feld);
                    SCOPED_TRACE(feld->objectName().toStdString());
                    const QRect r(feld->mapTo(d.get(), QPoint(0, 0)), feld->size());
                    EXPECT_GE(randKontrast(bild, r), mindestRandKontrast);
                }
                if (!ordner.isEmpty()) {
                    QDir().mkpath(ordner);
                    bild.save(ordner
                              + u"/picker_%1_%2_%3.png"_s.arg(
                                  QLatin1String(fall.art), foto, dunkel ? u"dunkel"_s : u"hell"_s));
                }
            };
            pruefe({kind<QLineEdit>(d.get(), fall.suche + u"Suche"_s),
                    kind<QListWidget>(d.get(), fall.suche + u"Liste"_s)},
                   u"suche"_s);
            fensterdruck::druecke(kind<QPushButton>(d.get(), fall.suche + u"Manuell"_s));
            pruefe({kind<FormularTextfeld>(d.get(), fall.manuell + u"Name"_s)->eingabe(),
                    kind<QPlainTextEdit>(d.get(), fall.manuell + u"Adresse"_s)},
                   u"manuell"_s);
        }
    }
    AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
}

// A search without hits says so and offers no row to take; the search narrows to the partner
// typed, and a press on its row answers with its id.
TEST(PartnerPicker, SucheNimmtEinenPartner)
{
    for (const PickerFall &fall : faelle()) {
        SCOPED_TRACE(fall.art);
        Antwort antwort;
        std::unique_ptr<PartnerPickerDialog> d(fall.oeffne(antwort));
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        auto *suche = kind<QLineEdit>(d.get(), fall.suche + u"Suche"_s);
        auto *liste = kind<QListWidget>(d.get(), fall.suche + u"Liste"_s);
        ASSERT_TRUE(suche && liste);
        fensterdruck::tippe(suche, u"gamma"_s);
        ASSERT_EQ(liste->count(), 1);
        EXPECT_FALSE(liste->item(0)->flags() & Qt::ItemIsEnabled);
        fensterdruck::drueckeZeile(liste, 0);
        EXPECT_FALSE(antwort.gewaehlt);

        fensterdruck::ersetze(suche, u"BETA"_s);
        ASSERT_EQ(liste->count(), 1);
        fensterdruck::drueckeZeile(liste, 0);
        ASSERT_TRUE(antwort.gewaehlt);
        EXPECT_EQ(antwort.name, u"Beta Elektro"_s);
        EXPECT_TRUE(antwort.id && !antwort.id->isEmpty());
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
}

// A partner typed by hand needs a name: without one the form says so and stays; with one it
// answers without an id, carrying what was typed.
TEST(PartnerPicker, ManuellNurMitNamen)
{
    for (const PickerFall &fall : faelle()) {
        SCOPED_TRACE(fall.art);
        Antwort antwort;
        std::unique_ptr<PartnerPickerDialog> d(fall.oeffne(antwort));
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        fensterdruck::druecke(kind<QPushButton>(d.get(), fall.suche + u"Manuell"_s));
        auto *ok = kind<QPushButton>(d.get(), fall.manuell + u"Uebernehmen"_s);
        fensterdruck::druecke(ok);
        EXPECT_FALSE(antwort.gewaehlt);
        auto *fehler = kind<QLabel>(d.get(), fall.manuell + u"Fehler"_s);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->text(), u"Firma/Name ist Pflicht."_s);
        EXPECT_TRUE(d->isVisible());

        fensterdruck::tippe(kind<FormularTextfeld>(d.get(), fall.manuell + u"Name"_s)->eingabe(),
                            u"  Gamma Bau  "_s);
        fensterdruck::tippe(kind<QPlainTextEdit>(d.get(), fall.manuell + u"Adresse"_s), u"Weg 1"_s);
        fensterdruck::tippe(kind<FormularTextfeld>(d.get(), fall.manuell + u"Email"_s)->eingabe(),
                            u"g@bau.de"_s);
        fensterdruck::druecke(ok);
        ASSERT_TRUE(antwort.gewaehlt);
        EXPECT_FALSE(antwort.id);
        EXPECT_EQ(antwort.name, u"Gamma Bau"_s);
        EXPECT_EQ(antwort.adresse, u"Weg 1"_s);
        EXPECT_EQ(antwort.email, u"g@bau.de"_s);
    }
}
