#include "hilfen/TestHilfen.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/ZugriffsregelnWelt.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffsregelnanhaenge {

using namespace zugriffsregelnwelt;

// A buyer with every right on purchase orders and none on invoices, and a colleague who only
// views purchase orders.
const Aufrufer einkauf {u"uP"_s, u"p@x.de"_s};
const Aufrufer seher {u"uQ"_s, u"q@x.de"_s};

CloudMap rechte(const QStringList &bestellungen)
{
    CloudMap recht;
    for (const QString &r : bestellungen)
        recht.insert(r, true);
    return {{u"bestellungen"_s, recht}};
}

CloudMap anhang(const QString &id, const QString &typ, const QString &uid = u"uA"_s)
{
    CloudMap a = mit(eigenerSatz(id, uid), u"lizenzSchluessel"_s, u"K"_s);
    a.insert(u"belegTyp"_s, typ);
    a.insert(u"belegId"_s, typ == u"rechnung"_s ? u"R1"_s : u"BE1"_s);
    a.insert(u"storagePfad"_s, u"belege/K/"_s + typ + u"/BE1/"_s + id + u".pdf"_s);
    a.insert(u"hochgeladenVonUid"_s, uid);
    return a;
}

Quelle anhangWelt()
{
    Quelle q = welt();
    const auto mitglied = [&q](const QString &platz, const QString &email, const CloudMap &r) {
        q.docs.insert(u"mitgliedsEintraege/K_"_s + platz,
                      {{u"lizenzSchluessel"_s, u"K"_s},
                       {u"email"_s, email},
                       {u"status"_s, u"aktiv"_s},
                       {u"rolle"_s, u"monteur"_s},
                       {u"rechte"_s, r}});
    };
    mitglied(u"7"_s, u"p@x.de"_s, rechte({u"ansehen"_s, u"bearbeiten"_s, u"loeschen"_s}));
    mitglied(u"8"_s, u"q@x.de"_s, rechte({u"ansehen"_s}));
    for (const auto &[id, typ] : {std::pair {u"AB1"_s, u"bestellung"_s},
                                  {u"AR1"_s, u"rechnung"_s},
                                  {u"AX1"_s, u"geheim"_s}}) {
        q.docs.insert(u"beleg_anhaenge/"_s + id, anhang(id, typ));
        q.docs.insert(u"firmen/F/beleg_anhaenge/"_s + id, anhang(id, typ));
    }
    for (const Aufrufer &a : {einkauf, seher})
        q.konten.insert(a.uid, {a.email, um(-7200)});
    return q;
}

// An attachment's record follows its document's module: read with the right to view, added
// and changed with the right to edit, removed or turned into a tombstone with the right to
// delete; a colleague's attachment as well, but its owner, sharing and place stay. The
// company's owner may everything; a kind no document has is refused.
TEST_P(Zugriffsregeln, AnhangSatzFolgtDemModulSeinesBelegs)
{
    const Quelle quelle = anhangWelt();
    const CloudMap ab1 = anhang(u"AB1"_s, u"bestellung"_s);
    const CloudMap ar1 = anhang(u"AR1"_s, u"rechnung"_s);
    const CloudMap datum = mit(ab1, u"bezugsDatum"_s, u"2027-01-20T00:00:00.000"_s);
    const CloudMap grab = mit(ab1, u"geloescht"_s, true);
    // a tombstone as the stores send it: no kind, the record's owner and lists
    const auto grabstein = [](const CloudMap &satz, const QString &besitzer) {
        CloudMap g;
        for (const QString &feld : {u"id"_s,
                                    u"eigentuemerId"_s,
                                    u"freigegebeneUids"_s,
                                    u"vollzugriffUids"_s,
                                    u"lizenzSchluessel"_s})
            g.insert(feld, satz.value(feld));
        g.insert(u"eigentuemerId"_s, besitzer);
        g.insert(u"geloescht"_s, true);
        g.insert(u"geaendertAm"_s, u"2027-01-04T10:00:00.000Z"_s);
        return g;
    };
    const CloudMap ohneFirma =
        mit(anhang(u"AF2"_s, u"bestellung"_s, u"uF"_s), u"lizenzSchluessel"_s, QString());
    const auto eigener = [](const QString &id, const QString &typ, const Aufrufer &wer) {
        return anhang(id, typ, wer.uid);
    };
    const QList<Fall> faelle = {
        {"Einkauf liest den Anhang einer Bestellung",
         einkauf,
         Zugriff::lesen,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         {},
         true},
        {"Einkauf liest den Anhang einer Rechnung nicht",
         einkauf,
         Zugriff::lesen,
         u"beleg_anhaenge/AR1"_s,
         ar1,
         {},
         false},
        {"Einkauf liest die Firmenkopie der Bestellung",
         einkauf,
         Zugriff::lesen,
         u"firmen/F/beleg_anhaenge/AB1"_s,
         ab1,
         {},
         true},
        {"Einkauf liest die Firmenkopie der Rechnung nicht",
         einkauf,
         Zugriff::lesen,
         u"firmen/F/beleg_anhaenge/AR1"_s,
         ar1,
         {},
         false},
        {"Einkauf hängt an eine Bestellung an",
         einkauf,
         Zugriff::anlegen,
         u"beleg_anhaenge/AB2"_s,
         {},
         eigener(u"AB2"_s, u"bestellung"_s, einkauf),
         true},
        {"Einkauf hängt an eine Rechnung an",
         einkauf,
         Zugriff::anlegen,
         u"beleg_anhaenge/AR2"_s,
         {},
         eigener(u"AR2"_s, u"rechnung"_s, einkauf),
         false},
        {"Einkauf ändert das Datum am Anhang des Inhabers",
         einkauf,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         datum,
         true},
        {"Einkauf ändert das Datum an der Firmenkopie",
         einkauf,
         Zugriff::aendern,
         u"firmen/F/beleg_anhaenge/AB1"_s,
         ab1,
         datum,
         true},
        {"Einkauf löscht den Anhang des Inhabers",
         einkauf,
         Zugriff::loeschen,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         {},
         true},
        {"Einkauf schreibt den Grabstein des Anhangs",
         einkauf,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         grab,
         true},
        {"Einkauf schreibt den Grabstein, wie der Client ihn schickt",
         einkauf,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         grabstein(ab1, u"uA"_s),
         true},
        {"Einkauf schreibt einen Grabstein, der ihn als Eigentümer nennt",
         einkauf,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         grabstein(ab1, u"uP"_s),
         false},
        {"Einkauf schreibt den Grabstein eines Rechnungsanhangs",
         einkauf,
         Zugriff::aendern,
         u"beleg_anhaenge/AR1"_s,
         ar1,
         grabstein(ar1, u"uA"_s),
         false},
        {"Nutzer ohne Firma schreibt den Grabstein seines Anhangs",
         fremd,
         Zugriff::aendern,
         u"beleg_anhaenge/AF2"_s,
         ohneFirma,
         grabstein(ohneFirma, u"uF"_s),
         true},
        {"Einkauf nimmt den Anhang des Inhabers an sich",
         einkauf,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         mit(ab1, u"eigentuemerId"_s, u"uP"_s),
         false},
        {"Einkauf legt den Anhang auf eine andere Datei",
         einkauf,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         mit(ab1, u"storagePfad"_s, u"belege/K/rechnung/R1/AR1.pdf"_s),
         false},
        {"Einkauf macht aus dem Anhang einen der Rechnung",
         einkauf,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         mit(ab1, u"belegTyp"_s, u"rechnung"_s),
         false},
        {"Einkauf löscht den Anhang einer Rechnung",
         einkauf,
         Zugriff::loeschen,
         u"beleg_anhaenge/AR1"_s,
         ar1,
         {},
         false},
        {"Nur Ansehen: liest den Anhang",
         seher,
         Zugriff::lesen,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         {},
         true},
        {"Nur Ansehen: hängt nichts an",
         seher,
         Zugriff::anlegen,
         u"beleg_anhaenge/AB3"_s,
         {},
         eigener(u"AB3"_s, u"bestellung"_s, seher),
         false},
        {"Nur Ansehen: ändert das Datum nicht",
         seher,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         datum,
         false},
        {"Nur Ansehen: löscht nicht",
         seher,
         Zugriff::loeschen,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         {},
         false},
        {"Nur Ansehen: schreibt keinen Grabstein",
         seher,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         grab,
         false},
        {"Nur Ansehen: schreibt keinen Grabstein, wie der Client ihn schickt",
         seher,
         Zugriff::aendern,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         grabstein(ab1, u"uA"_s),
         false},
        {"Nur Ansehen: löscht die Firmenkopie nicht",
         seher,
         Zugriff::loeschen,
         u"firmen/F/beleg_anhaenge/AB1"_s,
         ab1,
         {},
         false},
        {"Inhaber liest den Anhang der Rechnung",
         inhaber,
         Zugriff::lesen,
         u"beleg_anhaenge/AR1"_s,
         ar1,
         {},
         true},
        {"Inhaber hängt an eine Rechnung an",
         inhaber,
         Zugriff::anlegen,
         u"beleg_anhaenge/AR3"_s,
         {},
         anhang(u"AR3"_s, u"rechnung"_s),
         true},
        {"Inhaber löscht den Anhang der Rechnung",
         inhaber,
         Zugriff::loeschen,
         u"beleg_anhaenge/AR1"_s,
         ar1,
         {},
         true},
        {"Einkauf liest einen Anhang unbekannter Art nicht",
         einkauf,
         Zugriff::lesen,
         u"beleg_anhaenge/AX1"_s,
         anhang(u"AX1"_s, u"geheim"_s),
         {},
         false},
        {"Inhaber legt einen Anhang unbekannter Art an",
         inhaber,
         Zugriff::anlegen,
         u"beleg_anhaenge/AX2"_s,
         {},
         anhang(u"AX2"_s, u"geheim"_s),
         false},
        // without a company: his own, as before
        {"Nutzer ohne Firma hängt an seine Bestellung an",
         fremd,
         Zugriff::anlegen,
         u"beleg_anhaenge/AF1"_s,
         {},
         mit(anhang(u"AF1"_s, u"bestellung"_s, u"uF"_s), u"lizenzSchluessel"_s, QString()),
         true},
        {"Fremder liest den Anhang der Firma nicht",
         fremd,
         Zugriff::lesen,
         u"beleg_anhaenge/AB1"_s,
         ab1,
         {},
         false},
    };
    pruefe(faelle, quelle);
}

// The lists a member asks for: the company's attachments of the kinds he views, as many stores
// ask them; a query that could reach another kind's is refused as a whole.
TEST_P(Zugriffsregeln, AnhangAbfrageNurDerLesbarenArten)
{
    const Quelle quelle = anhangWelt();
    const Abfrage anhaenge = Abfrage::auf(u"beleg_anhaenge"_s);
    const Abfrage firmenKopien = Abfrage::auf(u"firmen/F/beleg_anhaenge"_s);
    const Abfrage schluessel = anhaenge.wo(u"lizenzSchluessel"_s, Vergleich::gleich, u"K"_s);
    struct AbfrageFall
    {
        const char *name;
        Aufrufer wer;
        Abfrage abfrage;
        bool erlaubt;
    };
    const AbfrageFall faelle[] = {
        {"Bestellungen der Firma",
         einkauf,
         schluessel.wo(u"belegTyp"_s, Vergleich::in, CloudListe {u"bestellung"_s}),
         true},
        {"Bestellungen und Rechnungen der Firma",
         einkauf,
         schluessel.wo(u"belegTyp"_s, Vergleich::in, CloudListe {u"bestellung"_s, u"rechnung"_s}),
         false},
        {"Alle Anhänge der Firma", einkauf, schluessel, false},
        {"Firmenkopien der Bestellungen",
         einkauf,
         firmenKopien.wo(u"belegTyp"_s, Vergleich::in, CloudListe {u"bestellung"_s}),
         true},
        {"Alle Firmenkopien", einkauf, firmenKopien, false},
        {"Eigene Anhänge",
         einkauf,
         anhaenge.wo(u"eigentuemerId"_s, Vergleich::gleich, u"uP"_s),
         true},
        {"Inhaber: alle Arten der Firma",
         inhaber,
         schluessel.wo(u"belegTyp"_s, Vergleich::in, CloudListe {u"bestellung"_s, u"rechnung"_s}),
         true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto antwort = richter->abfrageVerweigert(f.wer, f.abfrage, quelle);
        EXPECT_EQ(!antwort.has_value(), f.erlaubt) << antwort.value_or(QString()).toStdString();
    }
}

// An attachment's file follows the same module rights as its record, by the kind its path
// names; a user without company keeps his own folder.
TEST_P(Zugriffsregeln, AnhangDateiFolgtDemModulSeinesBelegs)
{
    const Quelle quelle = anhangWelt();
    const QString bestellung = u"belege/K/bestellung/BE1/AB1.pdf"_s;
    const QString rechnung = u"belege/K/rechnung/R1/AR1.pdf"_s;
    const std::optional<QString> neu;
    const std::optional<QString> vomInhaber = u"uA"_s;
    struct DateiPruefung
    {
        const char *name;
        heim::DateiFall fall;
        bool erlaubt;
    };
    const DateiPruefung faelle[] = {
        {"Einkauf liest die Datei der Bestellung",
         {einkauf, DateiZugriff::lesen, bestellung, vomInhaber},
         true},
        {"Einkauf liest die Datei der Rechnung nicht",
         {einkauf, DateiZugriff::lesen, rechnung, vomInhaber},
         false},
        {"Einkauf lädt an die Bestellung hoch",
         {einkauf, DateiZugriff::schreiben, u"belege/K/bestellung/BE1/AB2.pdf"_s, neu},
         true},
        {"Einkauf ersetzt die Datei der Rechnung nicht",
         {einkauf, DateiZugriff::schreiben, rechnung, vomInhaber},
         false},
        {"Einkauf löscht die Datei der Bestellung",
         {einkauf, DateiZugriff::loeschen, bestellung, vomInhaber},
         true},
        {"Einkauf löscht die Datei der Rechnung nicht",
         {einkauf, DateiZugriff::loeschen, rechnung, vomInhaber},
         false},
        {"Nur Ansehen: liest die Datei",
         {seher, DateiZugriff::lesen, bestellung, vomInhaber},
         true},
        {"Nur Ansehen: lädt nichts hoch",
         {seher, DateiZugriff::schreiben, u"belege/K/bestellung/BE1/AB3.pdf"_s, neu},
         false},
        {"Nur Ansehen: löscht die Datei nicht",
         {seher, DateiZugriff::loeschen, bestellung, vomInhaber},
         false},
        {"Inhaber liest die Datei der Rechnung",
         {inhaber, DateiZugriff::lesen, rechnung, vomInhaber},
         true},
        {"Inhaber ersetzt die Datei der Rechnung",
         {inhaber, DateiZugriff::schreiben, rechnung, vomInhaber},
         true},
        {"Inhaber löscht die Datei der Rechnung",
         {inhaber, DateiZugriff::loeschen, rechnung, vomInhaber},
         true},
        {"Inhaber: unbekannte Art im Pfad",
         {inhaber, DateiZugriff::schreiben, u"belege/K/geheim/X1/A.pdf"_s, neu},
         false},
        {"Inhaber: Pfad ohne Beleg",
         {inhaber, DateiZugriff::schreiben, u"belege/K/bestellung/A.pdf"_s, neu},
         false},
        {"Fremder liest die Datei der Bestellung",
         {fremd, DateiZugriff::lesen, bestellung, vomInhaber},
         false},
        {"Ohne Firma: der eigene Ordner",
         {fremd, DateiZugriff::schreiben, u"belege/u_uF/bestellung/B1/A1.pdf"_s, neu},
         true},
        {"Ohne Firma: ein fremder Ordner",
         {fremd, DateiZugriff::lesen, u"belege/u_uA/bestellung/B1/A1.pdf"_s, vomInhaber},
         false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto antwort = richter->dateiVerweigert(f.fall, quelle);
        EXPECT_EQ(!antwort.has_value(), f.erlaubt) << antwort.value_or(QString()).toStdString();
    }
}

} // namespace zugriffsregelnanhaenge
