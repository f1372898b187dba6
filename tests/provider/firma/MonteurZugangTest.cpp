#include "kern/Log.h"
#include "kern/json/Json.h"
#include "kern/json/LeseKontext.h"
#include "models/firma/RechteMatrix.h"
#include "models/firma/Rolle.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/AppKontext.h"
#include "provider/ZweiGeraete.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenAdminStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/FirmenRegie.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace monteurzugang {

// An owner's company on either backend, and the members he invites.
class MonteurZugang : public zweigeraete::Geraete
{
protected:
    void SetUp() override
    {
        zweigeraete::Geraete::SetUp();
        if (IsSkipped())
            return;
        const QDateTime start = GetParam().server ? QDateTime::currentDateTime()
                                                  : QDateTime(QDate(2026, 1, 15), QTime(9, 0));
        m_start = start;
        chef = geraet(u"chef"_s, start);
        cloudtest::warte(chef->anmeldung().registrieren(u"chef@licht.de"_s, u"geheim123"_s));
        schluessel = cloudtest::firmaAnlegen(chef->funktionen(), "Lichtbau", "handwerksbetrieb")
                         .lizenzSchluessel;
        cloudtest::warte(chef->anmeldung().abmelden());
        cloudtest::warte(chef->anmeldung().anmelden(u"chef@licht.de"_s, u"geheim123"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return chef->konto().firmenSchluessel() == schluessel
                && chef->firma().rechte().vollzugriff();
        }));
    }

    // Invites `email` with `rolle` on place `slot` and returns his first password.
    QString einladen(const QString &email, Rolle rolle, int slot)
    {
        FirmenAdminStore::NeuesMitglied neu;
        neu.email = email;
        neu.lizenzSchluessel = schluessel;
        neu.vorname = u"Max"_s;
        neu.nachname = u"Muster"_s;
        neu.rolle = rolle;
        neu.slotNr = slot;
        std::optional<QString> passwort;
        chef->firma().admin().monteurEinladen(neu, [&](const auto &text, const auto &fehler) {
            EXPECT_FALSE(fehler) << fehler.value_or(QString()).toStdString();
            passwort = text ? text->text.section(u"Erstes Passwort: "_s, 1).section(u'\n', 0, 0)
                            : QString();
        });
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return passwort.has_value(); }));
        return passwort.value_or(QString());
    }

    json::Json gespeicherteRechte(int slot)
    {
        const Dokument d = cloudtest::warte(chef->dokumente().lies(
            sammlungen::mitgliedsEintraege + u'/' + schluessel + u'_' + QString::number(slot)));
        EXPECT_TRUE(d.existiert);
        return cloud::zuJson(d.daten.value(u"rechte"_s));
    }

    std::unique_ptr<AppKontext> chef;
    QString schluessel;
    QDateTime m_start;
};

} // namespace monteurzugang

using monteurzugang::MonteurZugang;

INSTANTIATE_TEST_SUITE_P(Backends, MonteurZugang, zweigeraete::backends(), zweigeraete::name);

// The member record holds the rights the invitation dialog shows as the role's template, on
// either backend, for every role an owner can choose.
TEST_P(MonteurZugang, GespeicherteRechteSindDieVorlageDerRolle)
{
    int slot = 0;
    for (const Rolle rolle : firma::alleRollen()) {
        ++slot;
        const QString email = u"m"_s + QString::number(slot) + u"@licht.de"_s;
        ASSERT_FALSE(einladen(email, rolle, slot).isEmpty()) << firma::anzeige(rolle).toStdString();
        const json::Json gespeichert = gespeicherteRechte(slot);
        const RechteMatrix vorlage = firma::defaultMatrix(rolle);
        EXPECT_EQ(firma::matrixFromFirestore(gespeichert, json::LeseKontext {}), vorlage)
            << firma::anzeige(rolle).toStdString() << ": "
            << json::schreibe(gespeichert).toStdString();
        // and nothing the template does not name
        EXPECT_EQ(gespeichert.size(), std::size_t(vorlage.size()))
            << firma::anzeige(rolle).toStdString();
    }
}

// A fitter's sign-in asks the cloud for nothing its rules refuse him: the company's stamps are
// for those who bill them, and he has no invoice right. The owner reads the fitter's stamp.
TEST_P(MonteurZugang, MonteurAnmeldungFragtNichtsVerweigertes)
{
    const QString passwort = einladen(u"max@licht.de"_s, Rolle::monteur, 1);
    auto monteur = geraet(u"monteur"_s, m_start);
    {
        logbuch::Mitschnitt mitschnitt;
        cloudtest::warte(monteur->anmeldung().anmelden(u"max@licht.de"_s, passwort));
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return monteur->konto().passwortPflicht().wert(); }));
        cloudtest::warte(monteur->konto().passwortPflicht().alsErledigtMarkieren());
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return monteur->konto().firmenSchluessel() == schluessel
                && monteur->firma().rechte().grundlage().eintragBekannt
                && !monteur->rechnungen().regie().laedt();
        }));
        monteur->rechnungen().regie().neuLaden();
        ASSERT_TRUE(
            cloudtest::warteBisHoechstens([&] { return !monteur->rechnungen().regie().laedt(); }));
        (void)cloudtest::warteBisHoechstens([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_FALSE(mitschnitt.enthaelt(u"Regie-Lesefehler"_s))
            << mitschnitt.zeilen().join(u'\n').toStdString();
        EXPECT_FALSE(mitschnitt.enthaelt(sammlungen::stempelzeiten + u" — "_s));
    }

    // his own stamp of today, read by the owner for the invoice
    const QString uid = monteur->anmeldung().nutzer()->uid;
    const QDateTime beginn = m_start.addSecs(-2 * 3600);
    cloudtest::warte(
        monteur->dokumente().setze(sammlungen::firmenLizenzen + u'/' + schluessel + u'/'
                                       + sammlungen::stempelzeiten + u"/s1"_s,
                                   {{u"id"_s, u"s1"_s},
                                    {u"monteurUid"_s, uid},
                                    {u"projektId"_s, u"p1"_s},
                                    {u"start"_s, beginn.toUTC().toString(Qt::ISODate)},
                                    {u"ende"_s, beginn.addSecs(3600).toUTC().toString(Qt::ISODate)},
                                    {u"stundensatzArtikelNummer"_s, u"STD-G"_s},
                                    {u"stundensatzVk"_s, 60.0}},
                                   Schreibart::ersetzen));
    FirmenRegieQuelle &regie = chef->rechnungen().regie();
    regie.neuLaden();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !regie.laedt(); }));
    const auto positionen = regie.fuerProjekt(u"p1"_s);
    ASSERT_EQ(positionen.size(), 1);
    EXPECT_EQ(positionen[0].quellIds, QStringList {u"s1"_s});
}
