#include "../FensterBlaettern.h"
// A signed-in user offers a texture from the library's texture tab: the image chosen, the
// fields checked on submit before the missing image is named, the image uploaded and the
// entry written, the sheet closed.

#include "../FensterDruck.h"
#include "../FensterEingabe.h"
#include "../SeitenUmgebung.h"
#include "../seiten/daten/FakeDateiWahl.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/bibliothek/BibliotheksSeiten.h"
#include "oberflaeche/seiten/bibliothek/TexturEinreichenSheet.h"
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
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace textureinreichentest {

using namespace Qt::StringLiterals;

namespace {

QStringList sichtbareTexte(QWidget *wurzel)
{
    QStringList texte;
    for (auto *l : wurzel->findChildren<QLabel *>())
        if (l->isVisibleTo(wurzel) && !l->text().isEmpty())
            texte << l->text();
    return texte;
}

void blattFoto(QWidget *w, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    w->grab().save(QDir(ordner).filePath(name + u".png"_s));
}

} // namespace

TEST(TexturEinreichen, BlattPrueftLaedtHochUndSchliesst)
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
            cloudtest::warte(k->anmeldung().registrieren(u"textur@lichtbau.de"_s, u"geheim123"_s))
                .uid;
        u.fenster.resize(1100, 800);
        u.fenster.show();
        u.router->gehe(u"/bibliothek"_s);
        QApplication::processEvents();
        auto *tabs = u.router->aktuelleSeite()->findChild<QTabWidget *>();
        ASSERT_TRUE(tabs);
        fensterdruck::drueckeReiter(tabs, 2);
        QApplication::processEvents();
        auto *knopf = tabs->widget(2)->findChild<QPushButton *>(u"einreichenKnopf"_s);
        ASSERT_TRUE(knopf);
        EXPECT_EQ(knopf->text(), u"Textur einreichen"_s);
        fenstereingabe::blaettereUndKlicke(knopf);
        QApplication::processEvents();
        QPointer<TexturEinreichenSheet> sheet = u.fenster.findChild<TexturEinreichenSheet *>();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->windowTitle(), u"Textur einreichen"_s);
        TexturEinreichenFormular *f = sheet->formular();
        auto *leiste = sheet->findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        ASSERT_TRUE(leiste);
        const auto eingabe = [&](const QString &feld) {
            return f->findChild<QWidget *>(feld)->findChild<QLineEdit *>();
        };
        auto *senden = f->findChild<QPushButton *>(u"einreichen"_s);

        // the fields first: the missing image is named only once they pass
        fensterdruck::ersetze(eingabe(u"bezeichnung"_s), u" ab "_s);
        // only hex digits and "#" can be typed, seven at most
        QTest::keyClicks(eingabe(u"farbe"_s), u"#a1xb2zc"_s);
        EXPECT_EQ(eingabe(u"farbe"_s)->text(), u"#a1b2c"_s);
        fenstereingabe::blaettereUndKlicke(senden);
        QApplication::processEvents();
        QStringList texte = sichtbareTexte(f);
        EXPECT_TRUE(texte.contains(u"Mindestens 3 Zeichen."_s)) << texte.join(u" | ").toStdString();
        EXPECT_TRUE(texte.contains(u"Format: #RRGGBB"_s));
        EXPECT_NE(leiste->text(), u"Bitte eine Bilddatei auswählen."_s);
        blattFoto(sheet, u"textur_einreichen_pruefung_"_s + thema);

        fensterdruck::ersetze(eingabe(u"bezeichnung"_s), u"  Eiche hell  "_s);
        QTest::keyClicks(eingabe(u"farbe"_s), u"3"_s);
        fenstereingabe::blaettereUndKlicke(senden);
        QApplication::processEvents();
        EXPECT_EQ(leiste->text(), u"Bitte eine Bilddatei auswählen."_s);

        // the picked image with its size; the button offers another
        const QString bild = u.tmp.filePath(u"EICHE.JPG"_s);
        {
            QFile datei(bild);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(QByteArray(2048, 'j'));
        }
        wahl.oeffnenAntwort = bild;
        fenstereingabe::blaettereUndKlicke(f->findChild<QPushButton *>(u"bildWaehlen"_s));
        cloudtest::warteBis([&] { return f->einreichung().datei().has_value(); });
        EXPECT_TRUE(f->findChild<QWidget *>(u"dateiKarte"_s)->isVisibleTo(f));
        EXPECT_EQ(f->findChild<QLabel *>(u"dateiName"_s)->text(), u"EICHE.JPG"_s);
        EXPECT_EQ(f->findChild<QLabel *>(u"dateiGroesse"_s)->text(), u"2,0 KB"_s);
        EXPECT_EQ(f->findChild<QPushButton *>(u"bildWaehlen"_s)->text(), u"Anderes Bild wählen"_s);
        f->findChild<QComboBox *>(u"kategorie"_s)->setCurrentText(u"Metall"_s);
        fensterdruck::ersetze(eingabe(u"tags"_s), u"gebürstet, ,matt,"_s);
        fensterdruck::ersetze(f->findChild<QPlainTextEdit *>(u"notiz"_s),
                              u"Quelle: eigenes Foto"_s);
        QApplication::processEvents();
        blattFoto(sheet, u"textur_einreichen_blatt_"_s + thema);

        // the notice about the missing image lies over the button until its time runs out;
        // it is taken away at once instead of waiting
        leiste->hide();
        fenstereingabe::blaettereUndKlicke(senden);
        EXPECT_FALSE(senden->isEnabled());
        cloudtest::warteBis([&] { return !sheet; });
        const auto docs = cloudtest::warte(k->dokumente().abfragen(
            Abfrage::auf(u"community_texturen"_s).wo(u"eingereichtVon"_s, Vergleich::gleich, uid)));
        ASSERT_EQ(docs.size(), 1);
        const CloudMap &d = docs[0].daten;
        EXPECT_EQ(d.value(u"bezeichnung"_s).text(), u"Eiche hell"_s);
        EXPECT_EQ(d.value(u"kategorie"_s).text(), u"Metall"_s);
        EXPECT_EQ(d.value(u"farbeHex"_s).text(), u"#A1B2C3"_s);
        EXPECT_EQ(d.value(u"format"_s).text(), u"jpg"_s);
        EXPECT_EQ(d.value(u"tags"_s).liste().size(), 2);
        EXPECT_EQ(d.value(u"notiz"_s).text(), u"Quelle: eigenes Foto"_s);
        EXPECT_EQ(d.value(u"datei"_s).text(),
                  u"community_texturen/"_s + docs[0].id + u"/EICHE.JPG"_s);
        auto *seitenLeiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        ASSERT_TRUE(seitenLeiste);
        EXPECT_EQ(seitenLeiste->text(), u"Eingereicht — wir prüfen es."_s);
        // the list of the texture tab shows it waiting
        cloudtest::warteBis(
            [&] { return sichtbareTexte(tabs->widget(2)).contains(u"Wartet auf Prüfung"_s); });
        u.foto(u"textur_eingereicht_"_s + thema);
    }
}

} // namespace textureinreichentest
