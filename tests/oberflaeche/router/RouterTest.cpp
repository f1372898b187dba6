#include "oberflaeche/router/Router.h"

#include "hilfen/TestHilfen.h"

#include <QLabel>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RouterAufbau
{
    QStackedWidget stapel;
    WaechterEingaben zustand {{}, true, false, WaechterProfil {u"Anna"_s, u"Licht GmbH"_s, false}};
    Router router {&stapel, [this](const QString &ort) {
                       WaechterEingaben e = zustand;
                       e.ort = ort;
                       return e;
                   }};
    QList<SeitenAufruf> aufrufe;

    RouterAufbau()
    {
        for (const QString &seite : {u"StartBildschirm"_s,
                                     u"KundenListeSeite"_s,
                                     u"LoginSeite"_s,
                                     u"TodoDetailSeite"_s,
                                     u"MitarbeiterStammdatenSeite"_s,
                                     u"PasswortFestlegenSeite"_s})
            router.registriere(seite, [this, seite](const SeitenAufruf &a) {
                aufrufe << a;
                auto *l = new QLabel(seite);
                l->setObjectName(seite);
                return l;
            });
    }
    QString seite() const { return router.aktuelleSeite()->objectName(); }
};

} // namespace

TEST(Router, WaechterBeimNavigierenUndBeimAktualisieren)
{
    RouterAufbau a;
    a.zustand.angemeldet = false;
    a.router.gehe(u"/kunden"_s);
    EXPECT_EQ(a.router.ort(), u"/login"_s);
    EXPECT_EQ(a.seite(), u"LoginSeite"_s);

    a.zustand.angemeldet = true;
    a.router.aktualisieren();
    EXPECT_EQ(a.router.ort(), u"/"_s);

    a.zustand.passwortPflicht = true;
    a.router.aktualisieren();
    EXPECT_EQ(a.seite(), u"PasswortFestlegenSeite"_s);
}

TEST(Router, PushMitErgebnisUndPop)
{
    RouterAufbau a;
    a.router.gehe(u"/"_s);
    QVariant zurueck;
    a.router.push(u"/todo/neu"_s,
                  QVariantMap {{u"titel"_s, u"Dose setzen"_s}},
                  [&](const QVariant &e) { zurueck = e; });
    EXPECT_EQ(a.seite(), u"TodoDetailSeite"_s);
    EXPECT_TRUE(a.aufrufe.last().treffer.pfadParameter.isEmpty()) << "neu ist keine Aufgaben-Id";
    EXPECT_EQ(a.aufrufe.last().wert.toMap().value(u"titel"_s), u"Dose setzen"_s);
    EXPECT_TRUE(a.router.kannZurueck());
    a.router.pop(u"t1"_s);
    EXPECT_EQ(zurueck, u"t1"_s);
    EXPECT_EQ(a.router.ort(), u"/"_s);
    EXPECT_FALSE(a.router.kannZurueck());
}

TEST(Router, ParameterUndPlatzhalter)
{
    RouterAufbau a;
    a.router.gehe(u"/personal/mitarbeiter/abc"_s);
    EXPECT_EQ(a.aufrufe.last().treffer.ganzzahl(u"slotNr"_s), 0);
    a.router.gehe(u"/angebote"_s);
    EXPECT_EQ(a.router.aktuelleSeite()->objectName(), u"platzhalterSeite"_s);
    a.router.gehe(u"/gibt-es-nicht"_s);
    EXPECT_EQ(a.router.aktuelleSeite()->objectName(), u"platzhalterSeite"_s);
    EXPECT_EQ(a.stapel.count(), 1);
}
