#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/ZugriffsregelnWelt.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffsregelntest {

using namespace zugriffsregelnwelt;

namespace {

CloudMap akteDokument(const QString &id, int slot, const QString &an, bool frei)
{
    return {{u"id"_s, id},
            {u"slot_nr"_s, slot},
            {u"lizenz_schluessel"_s, u"K"_s},
            {u"mitarbeiter_uid"_s, an},
            {u"titel"_s, u"Lohnabrechnung"_s},
            {u"fuer_mitarbeiter_freigegeben"_s, frei ? 1 : 0}};
}

} // namespace

// A member reads exactly the released documents of his own file, named by his user id or his
// address, and their files; nothing unreleased, nobody else's, no write, no other company.
TEST_P(Zugriffsregeln, EigeneAkte)
{
    Quelle quelle = welt();
    const QString basis = u"lizenzen/K/hr_dokumente/"_s;
    const CloudMap perUid = akteDokument(u"D1"_s, 1, u"uM"_s, true);
    const CloudMap perAdresse = akteDokument(u"D2"_s, 1, u"m@x.de"_s, true);
    const CloudMap gesperrt = akteDokument(u"D3"_s, 1, u"uM"_s, false);
    const CloudMap kollege = akteDokument(u"D4"_s, 4, u"s@x.de"_s, true);
    const CloudMap leer = akteDokument(u"D5"_s, 1, QString(), true);
    for (const CloudMap &d : {perUid, perAdresse, gesperrt, kollege, leer})
        quelle.docs.insert(basis + d.value(u"id"_s).text().value_or(QString()), d);
    const CloudMap zurueckgezogen = mit(perUid, u"fuer_mitarbeiter_freigegeben"_s, 0);
    pruefe(
        {
            {"Monteur liest sein freigegebenes Dokument",
             mitglied,
             Zugriff::lesen,
             basis + u"D1"_s,
             perUid,
             {},
             true},
            {"Monteur liest das für seine Adresse freigegebene Dokument",
             mitglied,
             Zugriff::lesen,
             basis + u"D2"_s,
             perAdresse,
             {},
             true},
            {"Monteur liest sein nicht freigegebenes Dokument",
             mitglied,
             Zugriff::lesen,
             basis + u"D3"_s,
             gesperrt,
             {},
             false},
            {"Monteur liest das Dokument eines Kollegen",
             mitglied,
             Zugriff::lesen,
             basis + u"D4"_s,
             kollege,
             {},
             false},
            {"Monteur liest ein Dokument ohne Mitarbeiter",
             mitglied,
             Zugriff::lesen,
             basis + u"D5"_s,
             leer,
             {},
             false},
            {"Kollege liest das Dokument des Monteurs",
             verkaeufer,
             Zugriff::lesen,
             basis + u"D1"_s,
             perUid,
             {},
             false},
            {"Monteur zieht die Freigabe zurück",
             mitglied,
             Zugriff::aendern,
             basis + u"D1"_s,
             perUid,
             zurueckgezogen,
             false},
            {"Monteur gibt sich ein Dokument frei",
             mitglied,
             Zugriff::aendern,
             basis + u"D3"_s,
             gesperrt,
             mit(gesperrt, u"fuer_mitarbeiter_freigegeben"_s, 1),
             false},
            {"Monteur legt sich ein freigegebenes Dokument an",
             mitglied,
             Zugriff::anlegen,
             basis + u"D9"_s,
             {},
             akteDokument(u"D9"_s, 1, u"uM"_s, true),
             false},
            {"Monteur löscht sein Dokument",
             mitglied,
             Zugriff::loeschen,
             basis + u"D1"_s,
             perUid,
             {},
             false},
            {"Monteur liest die Grabsteine",
             mitglied,
             Zugriff::lesen,
             u"lizenzen/K/hr_dokumente_tombstones/D1"_s,
             CloudMap {{u"id"_s, u"D1"_s}},
             {},
             false},
            {"Fremder mit der Adresse im Dokument liest es",
             fremd,
             Zugriff::lesen,
             basis + u"D6"_s,
             akteDokument(u"D6"_s, 1, u"f@x.de"_s, true),
             {},
             false},
            {"Gast liest ein freigegebenes Dokument",
             abgemeldet,
             Zugriff::lesen,
             basis + u"D1"_s,
             perUid,
             {},
             false},
            {"Admin mit HR-Recht liest ein gesperrtes Dokument",
             admin,
             Zugriff::lesen,
             basis + u"D3"_s,
             gesperrt,
             {},
             true},
        },
        quelle);

    struct Datei
    {
        const char *name;
        heim::DateiFall fall;
        bool erlaubt;
    };
    const QString ordner = u"lizenzen/K/personalakte/"_s;
    const Datei dateien[] = {
        {"Monteur lädt die Datei seines Dokuments",
         {mitglied, DateiZugriff::lesen, ordner + u"1/D1.pdf"_s, u"uD"_s},
         true},
        {"Monteur lädt die Datei ohne Endung",
         {mitglied, DateiZugriff::lesen, ordner + u"1/D2"_s},
         true},
        {"Monteur lädt die Datei eines gesperrten Dokuments",
         {mitglied, DateiZugriff::lesen, ordner + u"1/D3.pdf"_s},
         false},
        {"Monteur lädt die Datei unter fremder Nummer",
         {mitglied, DateiZugriff::lesen, ordner + u"4/D1.pdf"_s},
         false},
        {"Monteur lädt die Datei des Kollegen",
         {mitglied, DateiZugriff::lesen, ordner + u"4/D4.pdf"_s},
         false},
        {"Monteur ersetzt die Datei seines Dokuments",
         {mitglied, DateiZugriff::schreiben, ordner + u"1/D1.pdf"_s, u"uD"_s},
         false},
        {"Monteur löscht die Datei seines Dokuments",
         {mitglied, DateiZugriff::loeschen, ordner + u"1/D1.pdf"_s, u"uD"_s},
         false},
        {"Kollege lädt die Datei des Monteurs",
         {verkaeufer, DateiZugriff::lesen, ordner + u"1/D1.pdf"_s},
         false},
        {"Gast lädt die Datei", {abgemeldet, DateiZugriff::lesen, ordner + u"1/D1.pdf"_s}, false},
    };
    for (const Datei &d : dateien) {
        SCOPED_TRACE(d.name);
        const auto antwort = richter->dateiVerweigert(d.fall, quelle);
        EXPECT_EQ(!antwort.has_value(), d.erlaubt) << antwort.value_or(QString()).toStdString();
    }

    // what the own file's page asks: his released documents, by user id and by address
    const auto abfrage = [](const QString &an) {
        return Abfrage::auf(u"lizenzen/K/hr_dokumente"_s)
            .wo(u"mitarbeiter_uid"_s, Vergleich::gleich, CloudWert(an))
            .wo(u"fuer_mitarbeiter_freigegeben"_s, Vergleich::gleich, CloudWert(1));
    };
    EXPECT_FALSE(richter->abfrageVerweigert(mitglied, abfrage(u"uM"_s), quelle));
    EXPECT_FALSE(richter->abfrageVerweigert(mitglied, abfrage(u"m@x.de"_s), quelle));
    EXPECT_TRUE(richter->abfrageVerweigert(mitglied, abfrage(u"s@x.de"_s), quelle));
    EXPECT_TRUE(richter->abfrageVerweigert(
        mitglied,
        Abfrage::auf(u"lizenzen/K/hr_dokumente"_s)
            .wo(u"mitarbeiter_uid"_s, Vergleich::gleich, CloudWert(u"uM"_s)),
        quelle));
}

} // namespace zugriffsregelntest
