#include "../FensterBlaettern.h"
#include "../FensterEingabe.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/InfoKarte.h"
#include "oberflaeche/seiten/AgbSeite.h"
#include "oberflaeche/seiten/DatenschutzSeite.h"
#include "oberflaeche/seiten/ImpressumSeite.h"
#include "plattform/UrlOeffner.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AufzeichnenderOeffner final : public UrlOeffner
{
public:
    bool oeffne(const QUrl &adresse) override
    {
        adressen << adresse;
        return gelingt;
    }
    QList<QUrl> adressen;
    bool gelingt = true;
};

} // namespace

TEST(RechtlicheSeiten, AgbAusDerAnwendungOderErsatztext)
{
    int zurueck = 0;
    AgbSeite seite([&] { ++zurueck; });
    seite.resize(1000, 800);
    seite.show();
    QApplication::processEvents();
    EXPECT_TRUE(seite.angezeigterText().startsWith(u"Allgemeine Geschäftsbedingungen"_s));
    EXPECT_TRUE(seite.angezeigterText().contains(u"Geltungsbereich"_s));
    fenstereingabe::blaettereUndKlicke(seite.findChild<QToolButton *>(u"zurueckKnopf"_s));
    EXPECT_EQ(zurueck, 1);

    AgbSeite ohne([] {}, nullptr, u"/gibt/es/nicht.md"_s);
    EXPECT_TRUE(ohne.angezeigterText().contains(
        u"Die vollständigen AGB werden in Kürze hier veröffentlicht."_s));
}

TEST(RechtlicheSeiten, DatenschutzOeffnetDieErklaerungOderMeldetFehler)
{
    QMainWindow fenster;
    auto *leiste = new Hinweisleiste(&fenster);
    AufzeichnenderOeffner oeffner;
    auto *seite = new DatenschutzSeite(oeffner, [] {});
    fenster.setCentralWidget(seite);
    fenster.resize(1200, 800);
    fenster.show();
    auto *knopf = seite->findChild<QPushButton *>(u"imBrowserOeffnen"_s);
    fenstereingabe::blaettereUndKlicke(knopf);
    ASSERT_EQ(oeffner.adressen.size(), 1);
    EXPECT_TRUE(oeffner.adressen[0].toString().endsWith(u"/datenschutz"_s));
    EXPECT_TRUE(leiste->text().isEmpty());

    oeffner.gelingt = false;
    fenstereingabe::blaettereUndKlicke(knopf);
    EXPECT_EQ(leiste->text(),
              u"Konnte die Website nicht öffnen: "_s + DatenschutzSeite::erklaerungsAdresse());
}

// The privacy statement's paragraphs read at a line height of 1,55: a paragraph of several
// lines stands half as high again as the same words set plainly, and its words and breaks are
// shown as written, markup characters included.
TEST(RechtlicheSeiten, DatenschutzTextMitLesezeilenhoehe)
{
    AufzeichnenderOeffner oeffner;
    DatenschutzSeite seite(oeffner, [] {});
    seite.resize(1000, 2400);
    seite.show();
    QApplication::processEvents();
    const QList<QLabel *> texte = seite.findChildren<QLabel *>(u"kartenText"_s);
    ASSERT_EQ(texte.size(), 4);
    for (QLabel *t : texte) {
        QLabel schlicht;
        schlicht.setFont(t->font());
        schlicht.setWordWrap(true);
        schlicht.setText(QTextDocumentFragment::fromHtml(t->text()).toPlainText());
        const int breite = t->width();
        SCOPED_TRACE(schlicht.text().left(30).toStdString());
        EXPECT_GE(t->heightForWidth(breite), schlicht.heightForWidth(breite) * 1.4);
    }
    InfoKarte karte(u"Verantwortlicher"_s, u"person_outline"_s, Ton::primaer);
    karte.fuegeLesetextHinzu(u"A & B <GmbH>\nZeile 2"_s);
    auto *t = karte.findChild<QLabel *>(u"kartenText"_s);
    EXPECT_EQ(QTextDocumentFragment::fromHtml(t->text()).toPlainText(), u"A & B <GmbH>\nZeile 2"_s);
}

// The privacy page speaks to the reader as the rest of the application does, with "du": no
// "Sie", "Ihr" or "Ihnen" in any of its texts.
TEST(RechtlicheSeiten, DatenschutzDuzt)
{
    AufzeichnenderOeffner oeffner;
    DatenschutzSeite seite(oeffner, [] {});
    seite.resize(1000, 2400);
    seite.show();
    QApplication::processEvents();
    static const QRegularExpression sie(u"\\b(Sie|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres|Ihnen)\\b"_s);
    QString alles;
    for (QLabel *l : seite.findChildren<QLabel *>())
        alles += QTextDocumentFragment::fromHtml(l->text()).toPlainText() + u'\n';
    EXPECT_FALSE(sie.match(alles).hasMatch()) << sie.match(alles).captured(0).toStdString();
    EXPECT_TRUE(alles.contains(u"Bei Fragen zum Datenschutz oder zur Löschung deiner Daten:"_s));
    EXPECT_TRUE(alles.contains(u"findest du auf unserer Website. Dort kannst du auch direkt "_s))
        << alles.toStdString();
}

TEST(RechtlicheSeiten, ImpressumZeilenOhneLabelBleibenBuendig)
{
    ImpressumSeite seite([] {});
    seite.resize(1200, 2400);
    seite.show();
    QApplication::processEvents();
    QList<QLabel *> werte;
    for (QLabel *l : seite.findChildren<QLabel *>(u"zeilenWert"_s))
        if (l->text().startsWith(u"DIN EN 12464"_s))
            werte << l;
    ASSERT_EQ(werte.size(), 2);
    EXPECT_EQ(werte[0]->mapTo(&seite, QPoint()).x(), werte[1]->mapTo(&seite, QPoint()).x());
    if (!qEnvironmentVariableIsEmpty("QV_BILDSCHIRMFOTO")) {
        const DesignThema dunkel = AppDesign::dunkelTheme();
        seite.setPalette(dunkel.palette);
        seite.setStyleSheet(dunkel.stilBlatt);
        seite.setAutoFillBackground(true);
        QApplication::processEvents();
        seite.grab().save(qEnvironmentVariable("QV_BILDSCHIRMFOTO") + u"_impressum.png"_s);
    }
}
