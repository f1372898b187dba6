#include "plattform/cloud/heim/Zugriffsregeln.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using heim::Aufrufer;
using heim::Zugriff;

namespace {

class Quelle final : public heim::RegelQuelle
{
public:
    QHash<QString, CloudMap> docs;

    std::optional<CloudMap> dokument(const QString &pfad) const override
    {
        const auto it = docs.constFind(pfad);
        return it == docs.cend() ? std::nullopt : std::optional(it.value());
    }
    QList<CloudMap>
    dokumenteMit(const QString &sammlung, const QString &feld, const QString &wert) const override
    {
        QList<CloudMap> r;
        for (auto it = docs.cbegin(); it != docs.cend(); ++it)
            if (it.key().section(u'/', 0, 0) == sammlung && it.key().count(u'/') == 1
                && it.value().value(feld).textOder() == wert)
                r.append(it.value());
        return r;
    }
};

const Aufrufer inhaber {u"uA"_s, u"a@x.de"_s};
const Aufrufer leser {u"uL"_s, u"l@x.de"_s};
const Aufrufer voll {u"uV"_s, u"v@x.de"_s};
const Aufrufer mitglied {u"uM"_s, u"m@x.de"_s};
const Aufrufer admin {u"uD"_s, u"d@x.de"_s};
const Aufrufer ehemalig {u"uE"_s, u"e@x.de"_s};
const Aufrufer fremd {u"uF"_s, u"f@x.de"_s};
const Aufrufer abgemeldet {};

const Zeitstempel jetzt = Zeitstempel::aus(QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC));
const Zeitstempel spaeter {jetzt.mikrosekunden + 30'000'000};
const Zeitstempel frueher {jetzt.mikrosekunden - 30'000'000};

CloudMap kunde()
{
    return {{u"id"_s, u"K1"_s},
            {u"eigentuemerId"_s, u"uA"_s},
            {u"freigegebeneUids"_s, CloudListe {u"uL"_s}},
            {u"vollzugriffUids"_s, CloudListe {u"uV"_s}},
            {u"lizenzSchluessel"_s, u"K"_s},
            {u"name"_s, u"Müller"_s}};
}

CloudMap mit(CloudMap m, const QString &feld, const CloudWert &wert)
{
    m.insert(feld, wert);
    return m;
}

CloudMap sperre(const QString &halter, Zeitstempel bis)
{
    return {
        {u"gehaltenVonUid"_s, halter}, {u"gehaltenVonName"_s, halter}, {u"heartbeatBis"_s, bis}};
}

Quelle welt()
{
    Quelle q;
    q.docs.insert(u"firmenLizenzen/K"_s,
                  {{u"adminEmail"_s, u"a@x.de"_s}, {u"eigentuemerUid"_s, u"uA"_s}});
    q.docs.insert(u"firmen/F"_s, {{u"lizenzSchluessel"_s, u"K"_s}});
    q.docs.insert(u"mitgliedsEintraege/K_1"_s,
                  {{u"lizenzSchluessel"_s, u"K"_s},
                   {u"email"_s, u"m@x.de"_s},
                   {u"status"_s, u"eingeladen"_s},
                   {u"rolle"_s, u"monteur"_s},
                   {u"slotNr"_s, 1}});
    q.docs.insert(u"mitgliedsEintraege/K_2"_s,
                  {{u"lizenzSchluessel"_s, u"K"_s},
                   {u"email"_s, u"d@x.de"_s},
                   {u"status"_s, u"aktiv"_s},
                   {u"rolle"_s, u"admin"_s}});
    // a removed member: the record stays, its state is emptied
    q.docs.insert(
        u"mitgliedsEintraege/K_3"_s,
        {{u"lizenzSchluessel"_s, u"K"_s}, {u"email"_s, u"e@x.de"_s}, {u"status"_s, u"entfernt"_s}});
    q.docs.insert(u"kunden/K1"_s, kunde());
    q.docs.insert(u"einladungen/E1"_s,
                  {{u"typ"_s, u"kunde"_s},
                   {u"ressourceId"_s, u"K1"_s},
                   {u"eingeladenVonUid"_s, u"uA"_s},
                   {u"empfaengerEmail"_s, u"f@x.de"_s},
                   {u"zugriffsLevel"_s, u"lesen"_s},
                   {u"status"_s, u"ausstehend"_s}});
    return q;
}

struct Fall
{
    const char *name;
    Aufrufer wer;
    Zugriff zugriff;
    QString pfad;
    std::optional<CloudMap> vorher;
    std::optional<CloudMap> nachher;
    bool erlaubt;
};

} // namespace

TEST(Zugriffsregeln, Tabelle)
{
    const Quelle quelle = welt();
    const CloudMap k = kunde();
    const CloudMap mitLeser = mit(k, u"freigegebeneUids"_s, CloudListe {u"uL"_s, u"uF"_s});
    const CloudMap mirror = k;
    const CloudMap eintrag = *quelle.dokument(u"mitgliedsEintraege/K_1"_s);
    const Fall faelle[] = {
        // area records: reading
        {"Eigentümer liest", inhaber, Zugriff::lesen, u"kunden/K1"_s, k, {}, true},
        {"Leseliste liest", leser, Zugriff::lesen, u"kunden/K1"_s, k, {}, true},
        {"Vollzugriff liest", voll, Zugriff::lesen, u"kunden/K1"_s, k, {}, true},
        {"Mitglied der Firma liest", mitglied, Zugriff::lesen, u"kunden/K1"_s, k, {}, true},
        {"Fremder liest nicht", fremd, Zugriff::lesen, u"kunden/K1"_s, k, {}, false},
        {"Entferntes Mitglied liest nicht", ehemalig, Zugriff::lesen, u"kunden/K1"_s, k, {}, false},
        {"Abgemeldet liest nicht", abgemeldet, Zugriff::lesen, u"kunden/K1"_s, k, {}, false},
        // area records: writing
        {"Neuer Satz nennt den Anlegenden",
         fremd,
         Zugriff::anlegen,
         u"kunden/K9"_s,
         {},
         mit(k, u"eigentuemerId"_s, u"uF"_s),
         true},
        {"Neuer Satz für einen anderen", fremd, Zugriff::anlegen, u"kunden/K9"_s, {}, k, false},
        {"Vollzugriff schreibt",
         voll,
         Zugriff::aendern,
         u"kunden/K1"_s,
         k,
         mit(k, u"name"_s, u"Meier"_s),
         true},
        {"Leseliste schreibt nicht",
         leser,
         Zugriff::aendern,
         u"kunden/K1"_s,
         k,
         mit(k, u"name"_s, u"Meier"_s),
         false},
        {"Mitglied schreibt nicht",
         mitglied,
         Zugriff::aendern,
         u"kunden/K1"_s,
         k,
         mit(k, u"name"_s, u"Meier"_s),
         false},
        {"Vollzugriff ändert keine Freigaben",
         voll,
         Zugriff::aendern,
         u"kunden/K1"_s,
         k,
         mitLeser,
         false},
        {"Eigentümer ändert Freigaben",
         inhaber,
         Zugriff::aendern,
         u"kunden/K1"_s,
         k,
         mitLeser,
         true},
        {"Vollzugriff löscht", voll, Zugriff::loeschen, u"kunden/K1"_s, k, {}, true},
        {"Leseliste löscht nicht", leser, Zugriff::loeschen, u"kunden/K1"_s, k, {}, false},
        // invitations
        {"Einladung annehmen", fremd, Zugriff::aendern, u"kunden/K1"_s, k, mitLeser, true},
        {"Ohne Einladung keine Selbstfreigabe",
         leser,
         Zugriff::aendern,
         u"kunden/K1"_s,
         k,
         mit(k, u"vollzugriffUids"_s, CloudListe {u"uV"_s, u"uL"_s}),
         false},
        {"Einladung zum Lesen gibt keinen Vollzugriff",
         fremd,
         Zugriff::aendern,
         u"kunden/K1"_s,
         k,
         mit(k, u"vollzugriffUids"_s, CloudListe {u"uV"_s, u"uF"_s}),
         false},
        {"Annahme ändert nichts anderes",
         fremd,
         Zugriff::aendern,
         u"kunden/K1"_s,
         k,
         mit(mitLeser, u"name"_s, u"X"_s),
         false},
        {"Einladung spricht nur der Einladende aus",
         fremd,
         Zugriff::anlegen,
         u"einladungen/E2"_s,
         {},
         mit(*quelle.dokument(u"einladungen/E1"_s), u"empfaengerEmail"_s, u"l@x.de"_s),
         false},
        // company mirror
        {"Mitglied liest die Firmenkopie",
         mitglied,
         Zugriff::lesen,
         u"firmen/F/kunden/K1"_s,
         mirror,
         {},
         true},
        {"Fremder liest die Firmenkopie nicht",
         fremd,
         Zugriff::lesen,
         u"firmen/F/kunden/X"_s,
         mit(mirror, u"eigentuemerId"_s, u"uX"_s),
         {},
         false},
        {"Eigentümer ohne Mitgliedschaft spiegelt nicht in fremde Firma",
         fremd,
         Zugriff::anlegen,
         u"firmen/F/kunden/K9"_s,
         {},
         mit(k, u"eigentuemerId"_s, u"uF"_s),
         false},
        {"Inhaber spiegelt", inhaber, Zugriff::anlegen, u"firmen/F/kunden/K1"_s, {}, k, true},
        // member records
        {"Mitglied aktiviert sich",
         mitglied,
         Zugriff::aendern,
         u"mitgliedsEintraege/K_1"_s,
         eintrag,
         mit(mit(eintrag, u"status"_s, u"aktiv"_s), u"aktiviertAm"_s, jetzt),
         true},
        {"Mitglied gibt sich keine Rolle",
         mitglied,
         Zugriff::aendern,
         u"mitgliedsEintraege/K_1"_s,
         eintrag,
         mit(eintrag, u"rolle"_s, u"admin"_s),
         false},
        {"Admin ändert die Rolle",
         admin,
         Zugriff::aendern,
         u"mitgliedsEintraege/K_1"_s,
         eintrag,
         mit(eintrag, u"rolle"_s, u"planer"_s),
         true},
        {"Mitgliedseintrag legt nur der Server an",
         admin,
         Zugriff::anlegen,
         u"mitgliedsEintraege/K_9"_s,
         {},
         eintrag,
         false},
        // per-user data
        {"Eigene Nutzerdaten",
         inhaber,
         Zugriff::aendern,
         u"aufgaben/uA/tasks/T1"_s,
         CloudMap {},
         CloudMap {{u"x"_s, 1}},
         true},
        {"Fremde Nutzerdaten",
         fremd,
         Zugriff::lesen,
         u"aufgaben/uA/tasks/T1"_s,
         CloudMap {},
         {},
         false},
        // locks
        {"Freie Sperre nehmen",
         fremd,
         Zugriff::anlegen,
         u"angebote_locks/A1/global_lock/global"_s,
         {},
         sperre(u"uF"_s, spaeter),
         true},
        {"Gültige fremde Sperre nicht nehmen",
         fremd,
         Zugriff::aendern,
         u"angebote_locks/A1/global_lock/global"_s,
         sperre(u"uA"_s, spaeter),
         sperre(u"uF"_s, spaeter),
         false},
        {"Abgelaufene Sperre nehmen",
         fremd,
         Zugriff::aendern,
         u"angebote_locks/A1/global_lock/global"_s,
         sperre(u"uA"_s, frueher),
         sperre(u"uF"_s, spaeter),
         true},
        {"Übernahme-Anfrage stellen",
         fremd,
         Zugriff::aendern,
         u"angebote_locks/A1/global_lock/global"_s,
         sperre(u"uA"_s, spaeter),
         mit(mit(sperre(u"uA"_s, spaeter), u"uebernahmeAnforderungVon"_s, u"uF"_s),
             u"uebernahmeAnforderungName"_s,
             u"F"_s),
         true},
        {"Fremder verlängert nicht",
         fremd,
         Zugriff::aendern,
         u"projekte_locks/P/etagen/E1"_s,
         sperre(u"uA"_s, frueher),
         sperre(u"uA"_s, spaeter),
         false},
        {"Fremder gibt nicht frei",
         fremd,
         Zugriff::loeschen,
         u"angebote_locks/A1/global_lock/global"_s,
         sperre(u"uA"_s, spaeter),
         {},
         false},
        // presence
        {"Eigene Anwesenheit",
         fremd,
         Zugriff::aendern,
         u"projekte_presence/P/users/uF"_s,
         CloudMap {},
         CloudMap {{u"x"_s, 1}},
         true},
        {"Fremde Anwesenheit",
         fremd,
         Zugriff::aendern,
         u"projekte_presence/P/users/uA"_s,
         CloudMap {},
         CloudMap {{u"x"_s, 1}},
         false},
        // anything else
        {"Unbekannter Pfad", inhaber, Zugriff::lesen, u"irgendwas/X"_s, CloudMap {}, {}, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto antwort =
            heim::verweigert({f.wer, f.zugriff, f.pfad, f.vorher, f.nachher, jetzt}, quelle);
        EXPECT_EQ(!antwort.has_value(), f.erlaubt) << antwort.value_or(QString()).toStdString();
    }
}

TEST(Zugriffsregeln, Dateipfade)
{
    const Quelle quelle = welt();
    struct DateiFall
    {
        Aufrufer wer;
        heim::DateiZugriff zugriff;
        QString pfad;
        bool erlaubt;
    };
    const DateiFall faelle[] = {
        {inhaber, heim::DateiZugriff::schreiben, u"users/uA/profil/logo.png"_s, true},
        {fremd, heim::DateiZugriff::lesen, u"users/uA/profil/logo.png"_s, false},
        {mitglied, heim::DateiZugriff::schreiben, u"lizenzen/K/personalakte/1/d.pdf"_s, true},
        {fremd, heim::DateiZugriff::lesen, u"lizenzen/K/personalakte/1/d.pdf"_s, false},
        {abgemeldet, heim::DateiZugriff::lesen, u"leuchten_katalog/index.json"_s, true},
        {inhaber, heim::DateiZugriff::schreiben, u"leuchten_katalog/index.json"_s, false},
        {fremd, heim::DateiZugriff::schreiben, u"belege/u_uF/bestellung/B/a.pdf"_s, true},
        {fremd, heim::DateiZugriff::schreiben, u"belege/u_uA/bestellung/B/a.pdf"_s, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        EXPECT_EQ(!heim::dateiVerweigert(f.wer, f.zugriff, f.pfad, quelle), f.erlaubt);
    }
}
