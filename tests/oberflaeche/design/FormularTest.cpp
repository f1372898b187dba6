#include "oberflaeche/design/Formular.h"

#include "../FensterDruck.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularSektion.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Symbol.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Formular, EmailPruefung)
{
    struct Fall
    {
        QString text;
        bool gueltig;
    };
    const Fall faelle[] = {
        {u""_s, true},
        {u"   "_s, true},
        {u"  a@b.de  "_s, true},
        {u"max.muster@licht-planung.example.com"_s, true},
        {u"a@bde"_s, false},
        {u"a@@b.de"_s, false},
        {u"a b@c.de"_s, false},
        {u"a@b.d"_s, false},
        {u"a@b.d3"_s, false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const auto meldung = validiereEmailFormular(fall.text);
        EXPECT_EQ(!meldung.has_value(), fall.gueltig);
        if (meldung) {
            EXPECT_EQ(*meldung, u"Bitte eine gültige E-Mail-Adresse eingeben"_s);
        }
    }
}

TEST(Formular, PflichtfeldUndEigenerValidator)
{
    QWidget formular;
    FormularTextfeld::Optionen nurPflicht;
    nurPflicht.label = u"Firmenname"_s;
    nurPflicht.pflicht = true;
    auto *pflicht = new FormularTextfeld(nurPflicht, &formular);
    FormularTextfeld::Optionen mitValidator = nurPflicht;
    mitValidator.label = u"E-Mail"_s;
    mitValidator.validator = validiereEmailFormular;
    auto *email = new FormularTextfeld(mitValidator, &formular);

    pflicht->setzeText(u"   "_s);
    EXPECT_EQ(pflicht->pruefe(), u"Firmenname ist ein Pflichtfeld"_s);
    // The own check replaces the required check: an empty optional e-mail passes.
    EXPECT_EQ(email->pruefe(), std::nullopt);
    EXPECT_FALSE(FormularTextfeld::pruefeAlle(&formular));
    pflicht->setzeText(u"Licht GmbH"_s);
    EXPECT_TRUE(FormularTextfeld::pruefeAlle(&formular));
}

TEST(Formular, SektionOhneAktion)
{
    auto *kind = new QLabel(u"Feld"_s);
    FormularSektion sektion(u"FIRMA"_s, {}, farbe::primaer, {kind});
    EXPECT_EQ(sektion.findChild<QLabel *>(u"sektionTitel"_s)->text(), u"FIRMA"_s);
    EXPECT_EQ(kind->parentWidget()->objectName(), u"sektionKasten"_s);
}

// Every number and amount field of the forms: what it shows reads back as the same value
// (1250 shows as "1.250" and must not come back as 1,25), what the types cannot carry is
// refused with a German message instead of wrapping round, and the wheel over a choice that
// has no focus leaves the choice alone.
TEST(Formular, ZahlenUndBetraegeWieGemeint)
{
    Formular f({{u"Menge"_s, u"menge"_s, FeldArt::zahl, 1250.0},
                {u"Preis"_s, u"preis"_s, FeldArt::geld, qint64 {14900}},
                {u"Art"_s, u"art"_s, FeldArt::auswahl, u"A"_s, {}, {u"A"_s, u"B"_s, u"C"_s}}});
    auto *menge = static_cast<QLineEdit *>(f.feld(u"menge"_s));
    auto *preis = static_cast<QLineEdit *>(f.feld(u"preis"_s));
    EXPECT_EQ(menge->text(), u"1.250"_s);
    EXPECT_EQ(f.werte().value(u"menge"_s).toDouble(), 1250.0);
    EXPECT_EQ(f.werte().value(u"preis"_s).toLongLong(), 14900);
    struct Fall
    {
        QString menge;
        QString preis;
        QString meldung;
    };
    const Fall faelle[] = {
        {u"10000000000000"_s, u"1,00"_s, u"Menge: höchstens 99.999.999"_s},
        {u"1e300"_s, u"1,00"_s, u"Menge: Zahl eingeben"_s},
        {u"2,5"_s, u"100.000.000,00"_s, u"Preis: höchstens 99.999.999,99 €"_s},
        {u"2,5"_s, u"1e300"_s, u"Preis: Betrag eingeben"_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.menge.toStdString() + " / " + fall.preis.toStdString());
        menge->setText(fall.menge);
        preis->setText(fall.preis);
        EXPECT_EQ(f.pruefe().value_or(u""_s), fall.meldung);
        EXPECT_FALSE(
            f.werte().contains(fall.meldung.startsWith(u"Menge"_s) ? u"menge"_s : u"preis"_s));
    }

    auto *art = static_cast<QComboBox *>(f.feld(u"art"_s));
    QWheelEvent rad(QPointF(5, 5),
                    QPointF(5, 5),
                    QPoint(),
                    QPoint(0, -120),
                    Qt::NoButton,
                    Qt::NoModifier,
                    Qt::NoScrollPhase,
                    false);
    QApplication::sendEvent(art, &rad);
    EXPECT_EQ(art->currentText(), u"A"_s);
}

// The password's eye shows and hides what was typed, in the repeated field too, and says for
// a screen reader which it will do; the field and its symbol are read by its label, "&" and all.
TEST(Formular, PasswortAugeZeigtUndVerbirgtMitNamen)
{
    AppDesign::anwenden(*qApp, AppDesign::hellTheme());
    QWidget w;
    auto *spalte = new QVBoxLayout(&w);
    FormularTextfeld::Optionen o;
    o.label = u"Passwort & PIN"_s;
    o.icon = symbol::icon(u"lock"_s, Qt::gray);
    auto *neu = new FormularTextfeld(o, &w);
    auto *wiederholung = new QLineEdit(&w);
    spalte->addWidget(neu);
    spalte->addWidget(wiederholung);
    neu->eingabe()->setEchoMode(QLineEdit::Password);
    wiederholung->setEchoMode(QLineEdit::Password);
    passwortAuge(neu->eingabe(), 20, wiederholung);
    w.resize(400, 200);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto name = [](QWidget *k) {
        return QAccessible::queryAccessibleInterface(k)->text(QAccessible::Name);
    };
    QStringList namen;
    QToolButton *auge = nullptr;
    for (QToolButton *k : neu->eingabe()->findChildren<QToolButton *>()) {
        namen << name(k);
        if (name(k) == u"Passwort anzeigen"_s)
            auge = k;
    }
    EXPECT_TRUE(namen.contains(u"Passwort & PIN"_s)) << namen.join(u'|').toStdString();
    EXPECT_EQ(name(neu->eingabe()), u"Passwort & PIN"_s);
    ASSERT_TRUE(auge) << namen.join(u'|').toStdString();

    fensterdruck::druecke(auge);
    EXPECT_EQ(neu->eingabe()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(wiederholung->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(name(auge), u"Passwort verbergen"_s);
    fensterdruck::druecke(auge);
    EXPECT_EQ(neu->eingabe()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(wiederholung->echoMode(), QLineEdit::Password);
    EXPECT_EQ(name(auge), u"Passwort anzeigen"_s);
}
