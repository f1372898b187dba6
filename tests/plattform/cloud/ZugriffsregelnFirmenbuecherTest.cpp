#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/ZugriffsregelnWelt.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QList>

#include <gtest/gtest.h>

// The company's books are written by the company: a member with the module's right changes the
// owner's record, and nobody but the owner changes who owns and sees it.

using namespace Qt::StringLiterals;

namespace zugriffsregelnfirmenbuechertest {

using namespace zugriffsregelnwelt;

// active members of K whose quote rights are view, and view and edit; an invited member who
// holds every right but has not joined yet
const Aufrufer nurAnsehen {u"uP"_s, u"p@x.de"_s};
const Aufrufer bearbeiter {u"uT"_s, u"t@x.de"_s};
const Aufrufer eingeladen {u"uI"_s, u"i@x.de"_s};

Quelle buecherWelt()
{
    Quelle q = welt();
    const auto angebotsRechte = [](bool bearbeiten) {
        return CloudMap {{heim::modul::angebote,
                          CloudMap {{heim::recht::ansehen, true},
                                    {heim::recht::bearbeiten, bearbeiten},
                                    {heim::recht::loeschen, false}}}};
    };
    q.docs.insert(
        u"mitgliedsEintraege/K_20"_s,
        mit(mitgliedsSatz(nurAnsehen.email, u"eigene"_s), u"rechte"_s, angebotsRechte(false)));
    q.docs.insert(
        u"mitgliedsEintraege/K_21"_s,
        mit(mitgliedsSatz(bearbeiter.email, u"eigene"_s), u"rechte"_s, angebotsRechte(true)));
    q.docs.insert(u"mitgliedsEintraege/K_22"_s,
                  mitgliedsSatz(eingeladen.email, u"admin"_s, u"eingeladen"_s));
    for (const Aufrufer &a : {nurAnsehen, bearbeiter, eingeladen})
        q.konten.insert(a.uid, {a.email, um(-7200)});
    return q;
}

// The owner's quote of company K, with its company copy, and a quote of company K2.
CloudMap angebot()
{
    return {{u"id"_s, u"AF1"_s},
            {u"eigentuemerId"_s, u"uA"_s},
            {u"freigegebeneUids"_s, CloudListe {}},
            {u"vollzugriffUids"_s, CloudListe {}},
            {u"lizenzSchluessel"_s, u"K"_s},
            {u"kommission"_s, u"alt"_s}};
}

CloudMap fremdesAngebot()
{
    return mit(mit(mit(angebot(), u"id"_s, u"AF2"_s), u"eigentuemerId"_s, u"uB"_s),
               u"lizenzSchluessel"_s,
               u"K2"_s);
}

// A member with the right changes and deletes the owner's record, and its company copy; a
// member without it, one merely invited, a removed one, another company's owner and a stranger
// are refused; no one but the owner changes owner, key or sharing lists.
TEST_P(Zugriffsregeln, FirmenbuecherSchreibtDasMitgliedMitModulrecht)
{
    Quelle quelle = buecherWelt();
    const QString pfad = u"angebote/AF1"_s;
    const QString kopie = u"firmen/F/angebote/AF1"_s;
    const CloudMap alt = angebot();
    quelle.docs.insert(pfad, alt);
    quelle.docs.insert(kopie, alt);
    quelle.docs.insert(u"angebote/AF2"_s, fremdesAngebot());
    const CloudMap neu = mit(alt, u"kommission"_s, u"Halle 3"_s);
    const CloudMap grab = mit(alt, u"geloescht"_s, true);
    const auto geaendert = [&](const QString &feld, const CloudWert &wert) {
        return mit(neu, feld, wert);
    };
    const auto aendern = [&](const char *name,
                             const Aufrufer &wer,
                             const QString &p,
                             const CloudMap &vorher,
                             const CloudMap &nachher,
                             bool erlaubt) {
        return Fall {name, wer, Zugriff::aendern, p, vorher, nachher, erlaubt};
    };
    const auto loeschen =
        [&](const char *name, const Aufrufer &wer, const QString &p, bool erlaubt) {
            return Fall {name, wer, Zugriff::loeschen, p, alt, {}, erlaubt};
        };
    pruefe(
        {
            aendern("Verkäufer mit allen Rechten", verkaeufer, pfad, alt, neu, true),
            aendern("Recht bearbeiten", bearbeiter, pfad, alt, neu, true),
            aendern("Admin", admin, pfad, alt, neu, true),
            aendern("Eigentümer", inhaber, pfad, alt, neu, true),
            aendern("Grabstein mit Recht löschen", verkaeufer, pfad, alt, grab, true),
            aendern("Grabstein ohne Recht löschen", bearbeiter, pfad, alt, grab, false),
            // a sent or drafted quote is deleted by data maintenance alone
            loeschen("Löschen mit Recht löschen", verkaeufer, pfad, false),
            loeschen("Löschen ohne Recht löschen", bearbeiter, pfad, false),
            aendern("Nur ansehen", nurAnsehen, pfad, alt, neu, false),
            aendern("Monteur ohne Angebotsrechte", mitglied, pfad, alt, neu, false),
            aendern("Nur eingeladen", eingeladen, pfad, alt, neu, false),
            aendern("Entferntes Mitglied", ehemalig, pfad, alt, neu, false),
            aendern("Inhaber einer anderen Firma", zweiteFirma, pfad, alt, neu, false),
            aendern("Fremder", fremd, pfad, alt, neu, false),
            loeschen("Fremder löscht", fremd, pfad, false),
            aendern("Satz einer anderen Firma",
                    verkaeufer,
                    u"angebote/AF2"_s,
                    fremdesAngebot(),
                    mit(fremdesAngebot(), u"kommission"_s, u"x"_s),
                    false),
            // what only the owner decides
            aendern("Mitglied nimmt den Satz an sich",
                    verkaeufer,
                    pfad,
                    alt,
                    geaendert(u"eigentuemerId"_s, u"uS"_s),
                    false),
            aendern("Mitglied trägt eine andere Firma ein",
                    verkaeufer,
                    pfad,
                    alt,
                    geaendert(u"lizenzSchluessel"_s, u"K2"_s),
                    false),
            aendern("Mitglied nimmt den Firmenschlüssel heraus",
                    verkaeufer,
                    pfad,
                    alt,
                    geaendert(u"lizenzSchluessel"_s, u""_s),
                    false),
            aendern("Mitglied gibt sich Lesezugriff",
                    verkaeufer,
                    pfad,
                    alt,
                    geaendert(u"freigegebeneUids"_s, CloudListe {u"uS"_s}),
                    false),
            aendern("Mitglied gibt sich Vollzugriff",
                    verkaeufer,
                    pfad,
                    alt,
                    geaendert(u"vollzugriffUids"_s, CloudListe {u"uS"_s}),
                    false),
            // the company copy follows the record
            aendern("Firmenkopie mit Recht", bearbeiter, kopie, alt, neu, true),
            aendern("Firmenkopie nur ansehen", nurAnsehen, kopie, alt, neu, false),
            aendern("Firmenkopie nennt anderen Eigentümer",
                    verkaeufer,
                    kopie,
                    alt,
                    geaendert(u"eigentuemerId"_s, u"uS"_s),
                    false),
            aendern("Firmenkopie mit Vollzugriff für sich",
                    verkaeufer,
                    kopie,
                    alt,
                    geaendert(u"vollzugriffUids"_s, CloudListe {u"uS"_s}),
                    false),
            aendern("Firmenkopie eines Fremden", fremd, kopie, alt, neu, false),
            aendern("Kopie in der anderen Firma",
                    zweiteFirma,
                    u"firmen/F2/angebote/AF1"_s,
                    alt,
                    neu,
                    false),
            loeschen("Firmenkopie löschen mit Recht", verkaeufer, kopie, false),
            loeschen("Firmenkopie löschen ohne Recht", bearbeiter, kopie, false),
        },
        quelle);
}

// The company's partners are its books as well: a member with the customers' right changes the
// owner's customer. A project under the company's key is no book: it stays with its owner and
// sharing lists, even against an admin.
TEST_P(Zugriffsregeln, PartnerJaProjekteNein)
{
    Quelle quelle = buecherWelt();
    const CloudMap projektDerFirma = mit(projekt(), u"lizenzSchluessel"_s, u"K"_s);
    quelle.docs.insert(u"projekte/PB1"_s, projektDerFirma);
    pruefe({{"Verkäufer ändert den Kunden",
             verkaeufer,
             Zugriff::aendern,
             u"kunden/K1"_s,
             kunde(),
             mit(kunde(), u"name"_s, u"Meier"_s),
             true},
            {"Nur Angebotsrechte ändern keinen Kunden",
             bearbeiter,
             Zugriff::aendern,
             u"kunden/K1"_s,
             kunde(),
             mit(kunde(), u"name"_s, u"Meier"_s),
             false},
            {"Verkäufer löscht den Kunden",
             verkaeufer,
             Zugriff::loeschen,
             u"kunden/K1"_s,
             kunde(),
             {},
             true},
            {"Verkäufer löscht die Firmenkopie des Kunden",
             verkaeufer,
             Zugriff::loeschen,
             u"firmen/F/kunden/K1"_s,
             kunde(),
             {},
             true},
            {"Ohne Kundenrecht kein Löschen",
             bearbeiter,
             Zugriff::loeschen,
             u"kunden/K1"_s,
             kunde(),
             {},
             false},
            {"Admin setzt den Grabstein des Kunden",
             admin,
             Zugriff::aendern,
             u"kunden/K1"_s,
             kunde(),
             mit(kunde(), u"geloescht"_s, true),
             true},
            {"Admin ändert ein Projekt der Firma",
             admin,
             Zugriff::aendern,
             u"projekte/PB1"_s,
             projektDerFirma,
             mit(projektDerFirma, u"name"_s, u"Halle"_s),
             false}},
           quelle);
}

} // namespace zugriffsregelnfirmenbuechertest
