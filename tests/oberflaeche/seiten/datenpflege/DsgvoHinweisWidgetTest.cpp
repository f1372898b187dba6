#include "oberflaeche/seiten/datenpflege/DsgvoHinweisWidget.h"

#include "../../FensterBlaettern.h"
#include "../../FensterEingabe.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/datenpflege/DsgvoMustertextDialog.h"
#include "plattform/UrlOeffner.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DsgvoTestOeffner final : UrlOeffner
{
    QList<QUrl> geoeffnet;
    bool gelingt = true;
    bool oeffne(const QUrl &adresse) override
    {
        geoeffnet.append(adresse);
        return gelingt;
    }
};

// A window with its notice area and the strip of a customer not told yet.
struct DsgvoStreifen
{
    QWidget fenster;
    Hinweisleiste *leiste = new Hinweisleiste(&fenster);
    DsgvoTestOeffner oeffner;
    QString empfaenger;
    QStringList vermerkt;
    DsgvoHinweisWidget *widget = nullptr;

    explicit DsgvoStreifen(std::optional<QDateTime> versendetAm = std::nullopt)
    {
        NutzerprofilModel profil;
        profil.firma = u"Lichtbau Nord"_s;
        profil.plz = u"20095"_s;
        widget = new DsgvoHinweisWidget({[this] { return empfaenger; },
                                         versendetAm,
                                         [this](const QString &e) { vermerkt.append(e); },
                                         [profil] { return std::optional(profil); }},
                                        oeffner,
                                        &fenster);
        fenster.resize(800, 200);
        fenster.show();
    }
    // Opens the template and presses "An Kunden senden".
    void senden()
    {
        fenstereingabe::blaettereUndKlicke(widget->findChild<QPushButton *>(u"dsgvoVorlage"_s));
        // the closed dialog deletes itself once the event loop runs after the press
        QPointer<DsgvoMustertextDialog> dialog =
            widget->findChild<DsgvoMustertextDialog *>(u"dsgvoMustertextDialog"_s);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(dialog->isVisible());
        fenstereingabe::blaettereUndKlicke(dialog->findChild<QPushButton *>(u"dsgvoSenden"_s));
        EXPECT_TRUE(!dialog || !dialog->isVisible());
    }
    [[nodiscard]] QMessageBox *frage() const
    {
        return widget->findChild<QMessageBox *>(u"dsgvoMailGesendet"_s);
    }
};

} // namespace

// The strip tells the sent state from the open one; both buttons open the template.
TEST(DsgvoHinweisWidget, ZeigtVersandstand)
{
    DsgvoStreifen offen;
    EXPECT_TRUE(offen.widget->findChild<QLabel *>(u"dsgvoHinweisText"_s)
                    ->text()
                    .startsWith(u"Bitte den Kunden gemäß Art. 13 DSGVO"_s));
    EXPECT_EQ(offen.widget->findChild<QPushButton *>(u"dsgvoVorlage"_s)->text(), u"Vorlage"_s);

    DsgvoStreifen versendet(QDateTime(QDate(2026, 1, 15), QTime(9, 30)));
    EXPECT_EQ(versendet.widget->findChild<QLabel *>(u"dsgvoHinweisText"_s)->text(),
              u"DSGVO-Hinweis versendet am 15.01.2026."_s);
    auto *erneut = versendet.widget->findChild<QPushButton *>(u"dsgvoVorlage"_s);
    EXPECT_EQ(erneut->text(), u"Erneut"_s);
    fenstereingabe::blaettereUndKlicke(erneut);
    auto *dialog = versendet.widget->findChild<DsgvoMustertextDialog *>(u"dsgvoMustertextDialog"_s);
    ASSERT_TRUE(dialog);
    const QString text = dialog->findChild<QLabel *>(u"dsgvoMustertext"_s)->text();
    EXPECT_TRUE(text.contains(u"Verantwortlicher:\nLichtbau Nord\n20095"_s)) << text.toStdString();
    fenstereingabe::blaettereUndKlicke(dialog->findChild<QPushButton *>(u"dsgvoKopieren"_s));
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(versendet.leiste->text(), u"DSGVO-Mustertext in Zwischenablage kopiert."_s);
}

// Nothing reaches the mail program without a plain address, and nothing is recorded until
// the user confirms; a confirmation records the address used, once.
TEST(DsgvoHinweisWidget, VersandNurMitAdresseUndBestaetigung)
{
    struct Fall
    {
        const char *name;
        QString adresse;
        bool oeffnetSich;
        // the button of the question pressed, none: no question expected
        QString antwort;
        QStringList vermerkt;
        QString hinweis;
    };
    const Fall faelle[] = {
        {"ohne Adresse",
         u"  "_s,
         true,
         {},
         {},
         u"Bitte zuerst die E-Mail-Adresse des Ansprechpartners eingeben."_s},
        {"Kopfzeilen angehängt", u"kunde@licht.de?bcc=x@y.de"_s, true, {}, {}, {}},
        {"Mail-Programm fehlt",
         u"kunde@licht.de"_s,
         false,
         {},
         {},
         u"Mail-App konnte nicht geöffnet werden."_s},
        {"noch nicht", u"kunde@licht.de"_s, true, u"dsgvoNochNicht"_s, {}, {}},
        {"bestätigt",
         u" kunde@licht.de "_s,
         true,
         u"dsgvoVermerken"_s,
         {u"kunde@licht.de"_s},
         u"DSGVO-Hinweis-Versand an kunde@licht.de vermerkt."_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        DsgvoStreifen s;
        s.empfaenger = fall.adresse;
        s.oeffner.gelingt = fall.oeffnetSich;
        s.senden();
        const bool gueltig = !fall.adresse.contains(u'?') && !fall.adresse.trimmed().isEmpty();
        ASSERT_EQ(s.oeffner.geoeffnet.size(), gueltig ? 1 : 0);
        if (gueltig) {
            const QUrl &mailto = s.oeffner.geoeffnet.first();
            EXPECT_EQ(mailto.scheme(), u"mailto"_s);
            EXPECT_EQ(mailto.path(), u"kunde@licht.de"_s);
            const QUrlQuery query(mailto);
            EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded),
                      u"Information zur Datenverarbeitung gemäß Art. 13 DSGVO"_s);
            EXPECT_TRUE(
                query.queryItemValue(u"body"_s, QUrl::FullyDecoded).contains(u"Lichtbau Nord"_s));
        }
        QMessageBox *frage = s.frage();
        ASSERT_EQ(frage != nullptr, !fall.antwort.isEmpty());
        if (frage) {
            EXPECT_TRUE(frage->text().contains(u"kunde@licht.de"_s));
            fenstereingabe::blaettereUndKlicke(frage->findChild<QPushButton *>(fall.antwort));
        }
        EXPECT_EQ(s.vermerkt, fall.vermerkt);
        if (!fall.hinweis.isEmpty()) {
            EXPECT_EQ(s.leiste->text(), fall.hinweis);
        }
    }
}
