#include "oberflaeche/konto/LoginSeite.h"

#include "../FensterDruck.h"
#include "../FensterEingabe.h"
#include "../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "provider/anmeldung/AuthNotifier.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LoginSeite, PasswortVergessenVersprichtKeineMail)
{
    SeitenUmgebung u;
    ASSERT_TRUE(cloudtest::warte(
        u.kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
    cloudtest::warte(u.kontext->konto().auth().abmelden());
    auto *seite = new LoginSeite(u.kontext->konto(), u.router.get());
    u.zeige(seite, 1280, 800);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"loginMitEmail"_s));
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);

    QStringList antworten;
    for (const QString &adresse : {u"anna@licht.de"_s, u"niemand@licht.de"_s}) {
        SCOPED_TRACE(adresse.toStdString());
        leiste->hide();
        fensterdruck::ersetze(seite->findChild<FormularTextfeld *>(u"loginEmail"_s)->eingabe(),
                              adresse);
        fenstereingabe::klicke(seite->findChild<QPushButton *>(u"loginPasswortVergessen"_s));
        cloudtest::warteBis([&] { return !leiste->text().isEmpty(); });
        EXPECT_FALSE(leiste->text().contains(u"gesendet"_s)) << leiste->text().toStdString();
        antworten << leiste->text();
        u.foto(u"anmeldung_passwort_vergessen"_s);
    }
    EXPECT_EQ(antworten[0], antworten[1]) << "the answer does not tell whether an account exists";
    EXPECT_TRUE(antworten[0].contains(u"Administrator"_s));
}
