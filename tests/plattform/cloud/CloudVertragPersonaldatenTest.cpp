#include "kern/json/Json.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using cloudtest::CloudVertrag;
using cloudtest::vertragsFehlerCode;
using cloudtest::warte;

// Wage and personal data in the member records, on both backends: the member's own and HR's;
// every colleague reads the record without them, by path, by query and as text.
namespace vertragspersonaldaten {

bool ohnePersonalfelder(const CloudMap &eintrag)
{
    for (const QString &feld : heim::personalFelder())
        if (eintrag.contains(feld))
            return false;
    return true;
}

// The owner keeps two fitters' salaries, bank and religion; the first fitter reads his own
// and not his colleague's, whichever way he asks, while HR and the owner read both whole.
TEST_P(CloudVertrag, PersonalfelderNurFuerSichUndHr)
{
    auto chef = neu();
    registriere(*chef, u"inhaber@lohnbau.de"_s);
    const auto firma = cloudtest::firmaAnlegen(chef->funktionen(), "Lohnbau");
    const QString k = firma.lizenzSchluessel;
    const auto einladen = [&](const char *email, const QString &rolle, int platz) {
        return cloudtest::monteurEinladen(
            chef->funktionen(),
            k,
            email,
            {{"rolle", json::utf8(rolle)},
             {"slotNr", platz},
             {"vorname", "Kollege"},
             {"rechte", cloud::zuJson(CloudWert(*heim::rechteVorlage(rolle)))}});
    };
    auto max = neu();
    warte(max->anmeldung().anmelden(u"max@lohnbau.de"_s,
                                    einladen("max@lohnbau.de", u"monteur"_s, 1)));
    const QString veraPasswort = einladen("vera@lohnbau.de", u"monteur"_s, 2);
    ASSERT_FALSE(veraPasswort.isEmpty());
    // the bookkeeper approves time clock: HR, though no admin
    auto hr = neu();
    const QString hrPasswort = einladen("hr@lohnbau.de", u"buchhalter"_s, 3);
    CloudMap hrRechte = *heim::rechteVorlage(u"buchhalter"_s);
    hrRechte.insert(u"personalZeit"_s, heim::rechteVorlage(u"admin"_s)->value(u"personalZeit"_s));
    warte(chef->dokumente().aktualisiere(u"mitgliedsEintraege/"_s + k + u"_3"_s,
                                         {{u"rechte"_s, hrRechte}}));
    warte(hr->anmeldung().anmelden(u"hr@lohnbau.de"_s, hrPasswort));
    const QString maxPfad = u"mitgliedsEintraege/"_s + k + u"_1"_s;
    const QString veraPfad = u"mitgliedsEintraege/"_s + k + u"_2"_s;
    warte(chef->dokumente().aktualisiere(maxPfad,
                                         {{u"monatsgehaltBrutto"_s, 3100.0},
                                          {u"iban"_s, u"DE02120300000000202051"_s},
                                          {u"konfession"_s, u"rk"_s}}));
    warte(chef->dokumente().aktualisiere(veraPfad,
                                         {{u"monatsgehaltBrutto"_s, 3900.0},
                                          {u"iban"_s, u"DE89370400440532013000"_s},
                                          {u"konfession"_s, u"ev"_s},
                                          {u"behinderungsgradProzent"_s, 50}}));

    // by path
    const CloudMap eigener = warte(max->dokumente().lies(maxPfad)).daten;
    EXPECT_EQ(eigener.value(u"monatsgehaltBrutto"_s), CloudWert(3100.0));
    const CloudMap kollegin = warte(max->dokumente().lies(veraPfad)).daten;
    EXPECT_TRUE(ohnePersonalfelder(kollegin));
    EXPECT_EQ(kollegin.value(u"vorname"_s), CloudWert(u"Kollege"_s));
    EXPECT_EQ(kollegin.value(u"email"_s), CloudWert(u"vera@lohnbau.de"_s));

    // by the company's member query, as maps and as text
    const Abfrage mitglieder =
        Abfrage::auf(u"mitgliedsEintraege"_s).wo(u"lizenzSchluessel"_s, Vergleich::gleich, k);
    const QList<Dokument> alle = warte(max->dokumente().abfragen(mitglieder));
    ASSERT_EQ(alle.size(), 3);
    for (const Dokument &d : alle) {
        SCOPED_TRACE(d.pfad.toStdString());
        EXPECT_EQ(ohnePersonalfelder(d.daten), d.pfad != maxPfad);
    }
    for (const DokumentText &t : warte(max->dokumente().abfragenText(mitglieder))) {
        if (t.pfad == veraPfad) {
            EXPECT_FALSE(t.text.contains("iban") || t.text.contains("3900"));
        }
    }
    // a filter on a hidden value finds nothing, so it tells none
    EXPECT_TRUE(
        warte(max->dokumente().abfragen(mitglieder.wo(u"konfession"_s, Vergleich::gleich, u"ev"_s)))
            .isEmpty());
    // nor does he write it
    EXPECT_EQ(vertragsFehlerCode(
                  max->dokumente().aktualisiere(veraPfad, {{u"monatsgehaltBrutto"_s, 1.0}})),
              u"permission-denied"_s);

    // HR and the owner see the whole record, unchanged
    for (CloudZugang *wer : {hr.get(), chef.get()}) {
        const CloudMap ganz = warte(wer->dokumente().lies(veraPfad)).daten;
        EXPECT_EQ(ganz.value(u"monatsgehaltBrutto"_s), CloudWert(3900.0));
        EXPECT_EQ(ganz.value(u"behinderungsgradProzent"_s), CloudWert(50));
        EXPECT_EQ(ganz.value(u"konfession"_s), CloudWert(u"ev"_s));
    }
}

} // namespace vertragspersonaldaten
