#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/ZugriffsregelnWelt.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QList>

#include <gtest/gtest.h>

// What is stored below one of the company's books is part of it: a member who may change the
// owner's customer writes its meeting transcripts, one who may change the owner's supplier its
// activities and change log; nobody else does.

using namespace Qt::StringLiterals;

namespace zugriffsregelnunterbuechertest {

using namespace zugriffsregelnwelt;

// Active members of K: the buyer's template (suppliers: view to delete; customers: view), a
// member who views customers only; a member removed with the salesman's rights still in his
// record; a member whose active record views customers only, beside an invitation of his
// address with the admin's role still open; an admin invited who has not joined yet.
const Aufrufer einkaeufer {u"uK"_s, u"k@x.de"_s};
const Aufrufer kundenLeser {u"uY"_s, u"y@x.de"_s};
const Aufrufer entferntMitRechten {u"uX"_s, u"x@x.de"_s};
const Aufrufer doppelt {u"uQ"_s, u"q@x.de"_s};
const Aufrufer eingeladenerAdmin {u"uI"_s, u"i@x.de"_s};

Quelle unterWelt()
{
    Quelle q = welt();
    const CloudMap nurKundenAnsehen {
        {heim::modul::kunden, CloudMap {{heim::recht::ansehen, true}}}};
    q.docs.insert(u"mitgliedsEintraege/K_50"_s, mitgliedsSatz(einkaeufer.email, u"einkaeufer"_s));
    q.docs.insert(
        u"mitgliedsEintraege/K_51"_s,
        mit(mitgliedsSatz(kundenLeser.email, u"eigene"_s), u"rechte"_s, nurKundenAnsehen));
    q.docs.insert(u"mitgliedsEintraege/K_52"_s,
                  mitgliedsSatz(entferntMitRechten.email, u"verkaeufer"_s, u"entfernt"_s));
    q.docs.insert(u"mitgliedsEintraege/K_53"_s,
                  mitgliedsSatz(doppelt.email, u"admin"_s, u"eingeladen"_s));
    q.docs.insert(u"mitgliedsEintraege/K_54"_s,
                  mit(mitgliedsSatz(doppelt.email, u"eigene"_s), u"rechte"_s, nurKundenAnsehen));
    q.docs.insert(u"mitgliedsEintraege/K_55"_s,
                  mitgliedsSatz(eingeladenerAdmin.email, u"admin"_s, u"eingeladen"_s));
    for (const Aufrufer &a :
         {einkaeufer, kundenLeser, entferntMitRechten, doppelt, eingeladenerAdmin})
        q.konten.insert(a.uid, {a.email, um(-7200)});
    // the owner's supplier of K, a customer of K2, a project under K's key
    q.docs.insert(u"lieferanten/L1"_s,
                  mit(eigenerSatz(u"L1"_s, u"uA"_s), u"lizenzSchluessel"_s, u"K"_s));
    q.docs.insert(u"kunden/KB"_s,
                  mit(mit(kunde(), u"id"_s, u"KB"_s), u"lizenzSchluessel"_s, u"K2"_s));
    q.docs.insert(u"projekte/PB1"_s, mit(projekt(), u"lizenzSchluessel"_s, u"K"_s));
    return q;
}

CloudMap inhalt()
{
    return {{u"id"_s, u"N1"_s},
            {u"stand"_s, u"s1"_s},
            {u"segmente"_s, CloudListe {CloudMap {{u"text"_s, u"Angebot bis Freitag"_s}}}}};
}

CloudMap eintrag()
{
    return {{u"id"_s, u"E1"_s}, {u"lieferantId"_s, u"L1"_s}, {u"feld"_s, u"Name"_s}};
}

// The owner's customer K1 (company K) with a transcript, his supplier L1 with a change-log
// entry and its company copy, asked of both backends.
TEST_P(Zugriffsregeln, UnterDenFirmenbuechernSchreibtDasMitgliedMitModulrecht)
{
    Quelle quelle = unterWelt();
    const QString transkript = u"kunden/K1/besprechungen/N1"_s;
    const QString verlauf = u"lieferanten/L1/aenderungen/E1"_s;
    const QString aktivitaet = u"lieferanten/L1/aktivitaeten/X1"_s;
    const QString kopie = u"firmen/F/lieferanten/L1/aktivitaeten/X1"_s;
    quelle.docs.insert(transkript, inhalt());
    quelle.docs.insert(verlauf, eintrag());
    const CloudMap neuerStand = mit(inhalt(), u"stand"_s, u"s2"_s);
    const auto anlegen = [](const char *name,
                            const Aufrufer &wer,
                            const QString &pfad,
                            const CloudMap &daten,
                            bool erlaubt) {
        return Fall {name, wer, Zugriff::anlegen, pfad, {}, daten, erlaubt};
    };
    const auto aendern = [&](const char *name, const Aufrufer &wer, bool erlaubt) {
        return Fall {name, wer, Zugriff::aendern, transkript, inhalt(), neuerStand, erlaubt};
    };
    pruefe(
        {
            // a customer's transcripts: the customers' right to change
            aendern("Verkäufer ändert das Transkript des Inhaberkunden", verkaeufer, true),
            anlegen("Verkäufer schreibt ein neues Transkript",
                    verkaeufer,
                    u"kunden/K1/besprechungen/N2"_s,
                    mit(inhalt(), u"id"_s, u"N2"_s),
                    true),
            {"Verkäufer löscht das Transkript",
             verkaeufer,
             Zugriff::loeschen,
             transkript,
             inhalt(),
             {},
             true},
            aendern("Admin ändert das Transkript", admin, true),
            aendern("Vollzugriff ohne Mitgliedschaft ändert es weiter", voll, true),
            aendern("Kunden nur ansehen", kundenLeser, false),
            aendern("Einkäufer sieht Kunden nur", einkaeufer, false),
            aendern("Als Admin eingeladen, noch nicht beigetreten", eingeladenerAdmin, false),
            aendern("Entfernt, die Rechte stehen noch im Eintrag", entferntMitRechten, false),
            aendern("Aktiv mit Ansehen, daneben offene Einladung als Admin", doppelt, false),
            aendern("Inhaber einer anderen Firma", zweiteFirma, false),
            aendern("Fremder", fremd, false),
            {"Fremder löscht das Transkript",
             fremd,
             Zugriff::loeschen,
             transkript,
             inhalt(),
             {},
             false},
            anlegen("Verkäufer schreibt unter den Kunden einer anderen Firma",
                    verkaeufer,
                    u"kunden/KB/besprechungen/N1"_s,
                    inhalt(),
                    false),
            {"Kunden nur ansehen liest das Transkript",
             kundenLeser,
             Zugriff::lesen,
             transkript,
             inhalt(),
             {},
             true},
            // a supplier's journal: the suppliers' right to change
            anlegen("Einkäufer erfasst eine Aktivität beim Lieferanten des Inhabers",
                    einkaeufer,
                    aktivitaet,
                    eintrag(),
                    true),
            {"Einkäufer schreibt den Verlauf fort",
             einkaeufer,
             Zugriff::aendern,
             verlauf,
             eintrag(),
             mit(eintrag(), u"feld"_s, u"PLZ"_s),
             true},
            anlegen("Verkäufer sieht Lieferanten nur", verkaeufer, aktivitaet, eintrag(), false),
            anlegen(
                "Doppelter Eintrag erfasst keine Aktivität", doppelt, aktivitaet, eintrag(), false),
            anlegen("Einkäufer schreibt die Firmenkopie der Aktivität",
                    einkaeufer,
                    kopie,
                    eintrag(),
                    true),
            anlegen("Als Admin eingeladen schreibt keine Firmenkopie",
                    eingeladenerAdmin,
                    kopie,
                    eintrag(),
                    false),
            anlegen(
                "Doppelter Eintrag schreibt keine Firmenkopie", doppelt, kopie, eintrag(), false),
            anlegen(
                "Entfernt schreibt keine Firmenkopie", entferntMitRechten, kopie, eintrag(), false),
            anlegen(
                "Andere Firma schreibt keine Firmenkopie", zweiteFirma, kopie, eintrag(), false),
            // a project is no book: nothing below it for the company
            anlegen("Admin schreibt unter einem Projekt der Firma",
                    admin,
                    u"projekte/PB1/aufgaben/T1"_s,
                    {{u"id"_s, u"T1"_s}, {u"titel"_s, u"Kabel ziehen"_s}},
                    false),
        },
        quelle);
}

} // namespace zugriffsregelnunterbuechertest
