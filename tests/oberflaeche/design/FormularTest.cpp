#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularSektion.h"
#include "oberflaeche/design/FormularTextfeld.h"

#include <QLabel>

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
