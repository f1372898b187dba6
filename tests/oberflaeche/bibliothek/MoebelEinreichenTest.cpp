// A signed-in user offers a furniture model from the library's furniture tab or from the
// settings' page: files chosen, fields checked on submit, the model uploaded and the entry
// written, the host closed.

#include "../FensterDruck.h"
#include "../FensterEingabe.h"
#include "../SeitenUmgebung.h"
#include "../seiten/daten/FakeDateiWahl.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/bibliothek/BibliotheksSeiten.h"
#include "oberflaeche/seiten/bibliothek/MoebelEinreichenFormular.h"
#include "oberflaeche/seiten/bibliothek/MoebelEinreichenSeite.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace moebeleinreichentest {

using namespace Qt::StringLiterals;

namespace {

QString schreibe(const QTemporaryDir &tmp, const QString &name, const QByteArray &inhalt)
{
    const QString pfad = tmp.filePath(name);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
    return pfad;
}

QStringList meldungen(QWidget *wurzel)
{
    QStringList texte;
    for (auto *l : wurzel->findChildren<QLabel *>())
        if (l->isVisibleTo(wurzel) && !l->text().isEmpty())
            texte << l->text();
    return texte;
}

void foto(QWidget *w, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    w->grab().save(QDir(ordner).filePath(name + u".png"_s));
}

} // namespace

TEST(MoebelEinreichen, BlattPrueftLaedtHochUndSchliesst)
{
    for (const bool dunkel : {true, false}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        SeitenUmgebung u;
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        const QString thema = dunkel ? u"dunkel"_s : u"hell"_s;
        AppKontext *k = u.kontext.get();
        FakeDateiWahl wahl;
        bibliotheksseiten::registriereSeiten(
            *u.router,
            {&k->dokumente(),
             [k] {
                 const auto n = k->anmeldung().nutzer();
                 return n ? n->uid : QString();
             },
             {},
             {},
             {},
             {&k->anmeldung(), &k->dokumente(), &k->dateien(), &wahl}});
        const QString uid =
            cloudtest::warte(k->anmeldung().registrieren(u"moebel@lichtbau.de"_s, u"geheim123"_s))
                .uid;
        u.fenster.resize(1100, 800);
        u.fenster.show();
        u.router->gehe(u"/bibliothek"_s);
        QApplication::processEvents();
        auto *tabs = u.router->aktuelleSeite()->findChild<QTabWidget *>();
        ASSERT_TRUE(tabs);
        fensterdruck::drueckeReiter(tabs, 1);
        QApplication::processEvents();
        auto *knopf = tabs->widget(1)->findChild<QPushButton *>(u"einreichenKnopf"_s);
        ASSERT_TRUE(knopf);
        fenstereingabe::klicke(knopf);
        QApplication::processEvents();
        QPointer<MoebelEinreichenSheet> sheet = u.fenster.findChild<MoebelEinreichenSheet *>();
        ASSERT_TRUE(sheet);
        MoebelEinreichenFormular *f = sheet->formular();

        // the fbx comes first, so it is the main file
        wahl.mehrereAntwort = QStringList {schreibe(u.tmp, u"Sessel.fbx"_s, "fbx"),
                                           schreibe(u.tmp, u"Sessel.glb"_s, "glb")};
        fenstereingabe::klicke(f->findChild<QPushButton *>(u"dateienWaehlen"_s));
        cloudtest::warteBis([&] { return f->findChild<QLabel *>(u"dateiKopf"_s) != nullptr; });
        EXPECT_EQ(f->findChild<QLabel *>(u"dateiKopf"_s)->text(), u"2 Dateien gewählt"_s);
        EXPECT_EQ(f->findChild<QLabel *>(u"hauptDatei"_s)->text(), u"Sessel.fbx"_s);
        EXPECT_EQ(f->findChild<QPushButton *>(u"dateienWaehlen"_s)->text(),
                  u"Andere Dateien wählen"_s);

        // checked only on submit, every field at once
        const auto setze = [&](const QString &feld, const QString &text) {
            fensterdruck::ersetze(f->findChild<QWidget *>(feld)->findChild<QLineEdit *>(), text);
        };
        setze(u"bezeichnung"_s, u" a "_s);
        setze(u"hoehe"_s, u"0"_s);
        setze(u"breite"_s, u"10,01"_s);
        fenstereingabe::klicke(f->findChild<QPushButton *>(u"einreichen"_s));
        QApplication::processEvents();
        const QStringList fehler = meldungen(f);
        EXPECT_TRUE(fehler.contains(u"Mindestens 3 Zeichen."_s))
            << fehler.join(u" | ").toStdString();
        EXPECT_TRUE(fehler.contains(u"Ungültig"_s));
        EXPECT_TRUE(fehler.contains(u"Max 10 m"_s));
        EXPECT_FALSE(f->einreichung().beschaeftigt());
        foto(sheet, u"moebel_einreichen_blatt_"_s + thema);

        setze(u"bezeichnung"_s, u"  Sessel Oslo  "_s);
        setze(u"hoehe"_s, u"0,8"_s);
        setze(u"breite"_s, u"1.6"_s);
        f->findChild<QComboBox *>(u"kategorie"_s)->setCurrentText(u"Außen"_s);
        fenstereingabe::klicke(f->findChild<QPushButton *>(u"einreichen"_s));
        // accepted and gone
        cloudtest::warteBis([&] { return !sheet; });
        const auto docs = cloudtest::warte(k->dokumente().abfragen(
            Abfrage::auf(u"community_moebel"_s).wo(u"eingereichtVon"_s, Vergleich::gleich, uid)));
        ASSERT_EQ(docs.size(), 1);
        EXPECT_EQ(docs[0].daten.value(u"bezeichnung"_s).text(), u"Sessel Oslo"_s);
        EXPECT_EQ(docs[0].daten.value(u"kategorie"_s).text(), u"Außen"_s);
        EXPECT_EQ(docs[0].daten.value(u"format"_s).text(), u"fbx"_s);
        EXPECT_TRUE(docs[0].daten.value(u"geschaetztMase"_s).istNull());
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        ASSERT_TRUE(leiste);
        EXPECT_EQ(leiste->text(), u"Eingereicht — wir prüfen es."_s);
    }
}

// The page from the settings says more where the sheet is short: a choice without a model keeps
// the files, names the missing model under them and refuses to submit.
TEST(MoebelEinreichen, SeiteOhneModellDateiHinweistUndVerweigert)
{
    for (const bool dunkel : {true, false}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        SeitenUmgebung u;
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        AppKontext *k = u.kontext.get();
        FakeDateiWahl wahl;
        bibliotheksseiten::registriereSeiten(
            *u.router,
            {&k->dokumente(),
             {},
             {},
             {},
             {},
             {&k->anmeldung(), &k->dokumente(), &k->dateien(), &wahl}});
        u.fenster.resize(1100, 900);
        u.fenster.show();
        u.router->gehe(u"/moebel-einreichen"_s);
        QApplication::processEvents();
        auto *seite = dynamic_cast<MoebelEinreichenSeite *>(u.router->aktuelleSeite());
        ASSERT_TRUE(seite);
        MoebelEinreichenFormular *f = seite->formular();
        wahl.mehrereAntwort = QStringList {schreibe(u.tmp, u"Stuhl.mtl"_s, "mtl"),
                                           schreibe(u.tmp, u"holz.png"_s, "png")};
        fenstereingabe::klicke(f->findChild<QPushButton *>(u"dateienWaehlen"_s));
        cloudtest::warteBis([&] { return f->findChild<QLabel *>(u"dateiKopf"_s) != nullptr; });
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        ASSERT_TRUE(leiste);
        EXPECT_EQ(leiste->text(),
                  u"Keine 3D-Modelldatei gefunden (glb/gltf/obj/3ds/fbx/dae). Bitte mindestens ein "
                  "Modell mit hochladen."_s);
        ASSERT_TRUE(f->findChild<QLabel *>(u"keinModell"_s));
        f->findChild<QWidget *>(u"bezeichnung"_s)
            ->findChild<QLineEdit *>()
            ->setText(u"Stuhl Bergen"_s);
        fenstereingabe::klicke(f->findChild<QPushButton *>(u"einreichen"_s));
        QApplication::processEvents();
        EXPECT_EQ(leiste->text(), u"Bitte mindestens eine 3D-Modelldatei auswählen."_s);
        u.foto(u"moebel_einreichen_seite_"_s + (dunkel ? u"dunkel"_s : u"hell"_s));
    }
}

} // namespace moebeleinreichentest
