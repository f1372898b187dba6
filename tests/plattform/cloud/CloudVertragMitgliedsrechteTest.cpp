#include "kern/json/Json.h"
#include "models/firma/RechteMatrix.h"
#include "models/firma/Rolle.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Bereichsschutz.h"
#include "plattform/cloud/CloudVertrag.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Sammlungen.h"

#include <QString>

#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using cloudtest::CloudVertrag;
using cloudtest::vertragsFehlerCode;
using cloudtest::warte;

// What a member's rights admit, on both backends: the company's records of each area as the
// clients' table says, and a colleague's staff master data for HR.
namespace vertragsmitgliedsrechte {

struct Firma
{
    std::unique_ptr<CloudZugang> chef;
    QString schluessel;
    QString firmaId;
};

Firma gruende(std::unique_ptr<CloudZugang> chef)
{
    Firma f {std::move(chef), {}, {}};
    warte(f.chef->anmeldung().registrieren(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
    const auto firma = cloudtest::firmaAnlegen(f.chef->funktionen(), "Lichtbau");
    f.schluessel = firma.lizenzSchluessel;
    f.firmaId = firma.firmaId;
    return f;
}

// Invites `email` to place `platz` with `rechte` and signs him in on a client of his own.
std::unique_ptr<CloudZugang> mitglied(const Firma &f,
                                      std::unique_ptr<CloudZugang> zugang,
                                      const char *email,
                                      int platz,
                                      const char *rolle,
                                      const RechteMatrix &rechte)
{
    const QString passwort =
        cloudtest::monteurEinladen(f.chef->funktionen(),
                                   f.schluessel,
                                   email,
                                   {{"slotNr", platz},
                                    {"rolle", rolle},
                                    {"vorname", "Kollege"},
                                    {"rechte", firma::matrixToFirestore(rechte)}});
    EXPECT_FALSE(passwort.isEmpty());
    // the rights as the owner's rights dialog stores them
    warte(f.chef->dokumente().aktualisiere(
        u"mitgliedsEintraege/"_s + f.schluessel + u'_' + QString::number(platz),
        {{u"rechte"_s, cloud::ausJson(firma::matrixToFirestore(rechte))}}));
    warte(zugang->anmeldung().anmelden(QString::fromUtf8(email), passwort));
    return zugang;
}

// A fitter reads by the company's key and in its mirror exactly the areas whose module he
// views, as the clients' table says for every area collection: where it says no, the backend
// refuses the raw request all the same, so the table only spares requests and protects
// nothing by itself.
TEST_P(CloudVertrag, FirmenlesenWieDieBereichstabelle)
{
    const Firma f = gruende(neu());
    const RechteMatrix rechte = firma::defaultMatrix(Rolle::monteur);
    const auto max = mitglied(f, neu(), "max@lichtbau.de", 1, "monteur", rechte);
    int erlaubt = 0;
    int verweigert = 0;
    for (const Bereichsschutz &b : bereichsschutz::alle()) {
        SCOPED_TRACE(b.sammlung.toStdString());
        const auto sieht = [&](Modul m) { return firma::rechteIn(rechte, m).ansehen; };
        const bool lesbar = bereichsschutz::firmaLesbar(b.sammlung, sieht);
        const QString erwartet = lesbar ? QString() : u"permission-denied"_s;
        // where the module follows a field, the client asks for the values he views only
        CloudListe werte;
        for (const QString &w : bereichsschutz::firmaLesbareWerte(b.sammlung, sieht))
            werte.append(CloudWert(w));
        const auto wieDerClient = [&](const Abfrage &a) {
            return werte.isEmpty() ? a : a.wo(b.modulFeld, Vergleich::in, werte);
        };
        EXPECT_EQ(vertragsFehlerCode(max->dokumente().abfragen(wieDerClient(
                      Abfrage::auf(b.sammlung)
                          .wo(u"lizenzSchluessel"_s, Vergleich::gleich, f.schluessel)))),
                  erwartet);
        EXPECT_EQ(vertragsFehlerCode(max->dokumente().abfragen(wieDerClient(
                      Abfrage::auf(sammlungen::firmen + u'/' + f.firmaId + u'/' + b.sammlung)))),
                  erwartet);
        // the kinds he does not view stay closed to him, asked together with the others
        if (!werte.isEmpty() && werte.size() < bereichsschutz::anhangBelegTypen().size()) {
            EXPECT_EQ(vertragsFehlerCode(max->dokumente().abfragen(
                          Abfrage::auf(b.sammlung)
                              .wo(u"lizenzSchluessel"_s, Vergleich::gleich, f.schluessel))),
                      u"permission-denied"_s);
        }
        ++(lesbar ? erlaubt : verweigert);
    }
    // both answers occur: orders and stock he views, quotes and customers he does not
    EXPECT_GT(erlaubt, 3);
    EXPECT_GT(verweigert, 3);
    EXPECT_FALSE(bereichsschutz::firmaLesbar(sammlungen::angebote,
                                             [&](Modul m) { return rechte.value(m).ansehen; }));
}

// Who saves a member's staff master data (the owner's member administration, the staff master
// data page): owner, admin and HR (whoever approves time clock without being an admin: a
// managing director, or a member whose stored rights say so);
// neither a fitter, for a colleague or for himself, nor a stranger. HR keeps to the staff
// fields: role and rights stay the admins', his own included.
TEST_P(CloudVertrag, StammdatenSchreibenOwnerAdminHr)
{
    const Firma f = gruende(neu());
    const auto max =
        mitglied(f, neu(), "max@lichtbau.de", 1, "monteur", firma::defaultMatrix(Rolle::monteur));
    const auto vera =
        mitglied(f, neu(), "vera@lichtbau.de", 2, "monteur", firma::defaultMatrix(Rolle::monteur));
    const auto admin =
        mitglied(f, neu(), "admin@lichtbau.de", 3, "admin", firma::defaultMatrix(Rolle::admin));
    RechteMatrix hrRechte = firma::defaultMatrix(Rolle::monteur);
    hrRechte[Modul::personalZeit].freigeben = true;
    const auto hr = mitglied(f, neu(), "hr@lichtbau.de", 4, "eigene", hrRechte);
    // the managing director's template holds every right, HR's among them, and he is no admin
    const auto gf = mitglied(f,
                             neu(),
                             "gf@lichtbau.de",
                             5,
                             "geschaeftsfuehrer",
                             firma::defaultMatrix(Rolle::geschaeftsfuehrer));
    auto fremder = neu();
    warte(fremder->anmeldung().registrieren(u"fremd@andere.de"_s, u"geheim123"_s));

    const auto platz = [&](int n) {
        return u"mitgliedsEintraege/"_s + f.schluessel + u'_' + QString::number(n);
    };
    struct Fall
    {
        const char *name;
        CloudZugang *wer;
        int platz;
        CloudMap felder;
        bool erlaubt;
    };
    const QList<Fall> faelle = {
        {"Inhaber", f.chef.get(), 2, {{u"iban"_s, u"DE02120300000000202051"_s}}, true},
        {"Admin", admin.get(), 2, {{u"strasse"_s, u"Lindenweg 3"_s}}, true},
        {"HR, kein Admin", hr.get(), 2, {{u"iban"_s, u"DE89370400440532013000"_s}}, true},
        {"HR nimmt einen Änderungsantrag an",
         hr.get(),
         2,
         {{u"ort"_s, u"Köln"_s}, {u"stammdatenAenderungsAntrag"_s, CloudMap {}}},
         true},
        {"HR, Checkliste und Schichtplan",
         hr.get(),
         2,
         {{u"onboardingPunkte.vertrag"_s, true}, {u"schichtPlan"_s, CloudMap {{u"mo"_s, 8.0}}}},
         true},
        {"Geschäftsführer, kein Admin", gf.get(), 2, {{u"plz"_s, u"50667"_s}}, true},
        {"HR ändert die Rolle", hr.get(), 2, {{u"rolle"_s, u"admin"_s}}, false},
        {"HR gibt sich ein Recht", hr.get(), 4, {{u"rechte.angebote.ansehen"_s, true}}, false},
        {"HR ändert den Namen", hr.get(), 2, {{u"vorname"_s, u"Eva"_s}}, false},
        {"Monteur beim Kollegen", max.get(), 2, {{u"iban"_s, u"DE00"_s}}, false},
        {"Monteur beim eigenen Eintrag", max.get(), 1, {{u"iban"_s, u"DE00"_s}}, false},
        {"Fremder", fremder.get(), 2, {{u"iban"_s, u"DE00"_s}}, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(
            vertragsFehlerCode(fall.wer->dokumente().aktualisiere(platz(fall.platz), fall.felder)),
            fall.erlaubt ? QString() : u"permission-denied"_s);
    }
    // what was allowed is stored, nothing of what was refused
    const CloudMap gespeichert = warte(f.chef->dokumente().lies(platz(2))).daten;
    EXPECT_EQ(gespeichert.value(u"iban"_s), CloudWert(u"DE89370400440532013000"_s));
    EXPECT_EQ(gespeichert.value(u"strasse"_s), CloudWert(u"Lindenweg 3"_s));
    EXPECT_EQ(gespeichert.value(u"ort"_s), CloudWert(u"Köln"_s));
    EXPECT_EQ(gespeichert.value(u"plz"_s), CloudWert(u"50667"_s));
    EXPECT_EQ(gespeichert.value(u"onboardingPunkte"_s).map().value(u"vertrag"_s), CloudWert(true));
    EXPECT_EQ(gespeichert.value(u"rolle"_s), CloudWert(u"monteur"_s));
    EXPECT_EQ(gespeichert.value(u"vorname"_s), CloudWert(u"Kollege"_s));
    const CloudMap hrEintrag = warte(f.chef->dokumente().lies(platz(4))).daten;
    EXPECT_NE(hrEintrag.value(u"rechte"_s).map().value(u"angebote"_s).map().value(u"ansehen"_s),
              CloudWert(true));
    const CloudMap maxEintrag = warte(f.chef->dokumente().lies(platz(1))).daten;
    EXPECT_FALSE(maxEintrag.contains(u"iban"_s));
}

} // namespace vertragsmitgliedsrechte
