/*
 * Pins the stored and mirrored forms of six staff record kinds by comparing them with fixed JSON
 * texts. `faelle` builds one `Fall` per kind through the `fall` templates, which wrap the kind's
 * conversion functions in closures taking a full-or-sparse flag. The single test at the end runs
 * those closures for both variants: record to JSON text, record to row and back, and fixed text
 * through a row back to a record. Records are rebuilt on each call from constant inputs, so a
 * change to a column, its order or its value format shows up as a text difference.
 */
#include "kern/json/Json.h"
#include "models/arbeitszeit/Zielvereinbarung.h"
#include "plattform/cloud/CloudWert.h"
#include "provider/arbeitszeit/BewerberStore.h"
#include "provider/arbeitszeit/HrAbgleich.h"
#include "provider/arbeitszeit/MitarbeiterDokumentStore.h"
#include "provider/arbeitszeit/MitarbeitergespraechStore.h"
#include "provider/arbeitszeit/NotfallkontaktStore.h"
#include "provider/arbeitszeit/SchulungenStore.h"

#include <QSet>
#include <QTimeZone>
#include <QVariantMap>

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;

// The staff file's rows and their cloud copies: the cloud copy holds the row's columns in the
// fixed order the other devices and the server's mirror read, times as instants in UTC and a
// missing optional time or text as null.

namespace {

// Zone passed to each row reading and to the training's validity calculation. The expected texts
// depend on it: local midnight on 31 January 2027 is written as 2027-01-30T23:00:00.000Z.
const QTimeZone zeilenZone("Europe/Berlin");

// The texts used here end in Z and so give UTC times. A text that does not parse gives an invalid
// QDateTime, not an error, so a typo surfaces only in the comparisons.
QDateTime um(const char *iso)
{
    // This format takes times with or without milliseconds, so both `09:00:00Z` and
    // `08:15:00.250Z` read.
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
}

QSet<QString> schluesselVon(const json::Json &j)
{
    // A set drops the key order on purpose: a QVariantMap sorts its keys while the cloud copy has
    // its own order. That order is checked by the text comparison instead.
    QSet<QString> s;
    for (const auto &[k, v] : j.items())
        s.insert(QString::fromStdString(k));
    return s;
}

// A kind's record with every field set, one with only what `neu` sets, and the cloud copies
// both must give.
struct Fall
{
    // Not owned: it must point to text that outlives the case, as the string literals in `faelle`
    // do.
    const char *art;
    std::function<json::Json(bool voll)> cloud;
    std::function<QVariantMap(bool voll)> zeile;
    // Goes from record to row to record and tells whether the result equals the start; the fixed
    // texts play no part in it.
    std::function<bool(bool voll)> liestZurueck;
    // the cloud copy's text, as another device wrote it, read as the copy of that record
    std::function<bool(const std::string &text, bool voll)> liestKopie;
    // Compact JSON compared character by character, so key order, number form and null against
    // empty text all count. A new column has to be added to both texts of its kind.
    std::string vollText;
    std::string leerText;
};

// The case of a kind: its record as `neu` makes it, under `id`, and for the full one with what
// `fuelle` sets; its row and cloud forms.
template <typename R, typename Neu, typename Fuelle, typename Cloud, typename Zeile, typename Aus>
Fall fall(const char *art,
          const QString &id,
          Neu neu,
          Fuelle fuelle,
          Cloud cloud,
          Zeile zeile,
          Aus aus,
          std::string vollText,
          std::string leerText)
{
    // Captures by value because the closure lives on inside the returned `Fall`, after the
    // parameters are gone. Each call makes a fresh record, so filling the full one never leaks
    // into the sparse one. Two calls must give equal records, which is why `neu` has to work from
    // fixed inputs and not from the current time.
    auto record = [id, neu, fuelle](bool voll) {
        R r = neu();
        // Set after `neu` so that the record carries the id written in the fixed texts.
        r.id = id;
        if (voll)
            fuelle(r);
        return r;
    };
    // The values follow the member order of `Fall`. Each closure copies `record` and the
    // conversion functions it uses, so the case stays usable after this function returns.
    return {art,
            [=](bool voll) { return json::Json(cloud(record(voll))); },
            [=](bool voll) { return zeile(record(voll)); },
            [=](bool voll) { return aus(zeile(record(voll)), zeilenZone) == record(voll); },
            [=](const std::string &text, bool voll) {
                // Takes the route of a copy that arrives from elsewhere: text to JSON, to cloud
                // values, to a row, then through the same row reader as a local row. The kind's
                // own cloud form is not used, so an error there cannot hide one in reading.
                const CloudMap daten = cloud::mapAusJson(json::Json::parse(text));
                return aus(hrabgleich::alsZeile(daten), zeilenZone) == record(voll);
            },
            std::move(vollText),
            std::move(leerText)};
}

// a kind whose row and cloud forms its store's descriptor makes
template <typename R, typename Neu, typename Fuelle>
Fall fall(const char *art,
          const QString &id,
          Neu neu,
          Fuelle fuelle,
          std::string vollText,
          std::string leerText)
{
    // The empty `type_identity` value only selects the overload for `R`. `R` appears in no
    // parameter of `fall`, so callers must name it explicitly. The call below has nine arguments
    // and therefore reaches the template above, not this one again.
    const PersonalArt<R> formen = personalArt(std::type_identity<R>());
    return fall<R>(art,
                   id,
                   neu,
                   fuelle,
                   formen.cloudForm,
                   formen.alsZeile,
                   formen.ausZeile,
                   std::move(vollText),
                   std::move(leerText));
}

// The fixed creation and change time of the records. Its 250 milliseconds make a form that drops
// fractions of a second fail the text comparison.
const QDateTime jetzt = um("2026-03-02T08:15:00.250Z");

std::vector<Fall> faelle()
{
    std::vector<Fall> f;
    f.push_back(fall<Schulung>(
        "Schulung",
        u"s1"_s,
        [] {
            // No validity is given, so it is derived: completed on 31 January 2025, first aid
            // lasts 24 months, to local midnight on 31 January 2027. The missing title likewise
            // becomes the type's label, "Erste Hilfe".
            return schulung::neu(um("2025-01-31T09:00:00Z"),
                                 u"TÜV"_s,
                                 std::nullopt,
                                 u"K"_s,
                                 u"m@x.de"_s,
                                 2,
                                 {},
                                 SchulungsTyp::ersteHilfe,
                                 jetzt,
                                 zeilenZone);
        },
        [](Schulung &s) {
            s.zertifikatDokumentId = u"d7"_s;
            s.notiz = u"Auffrischung"_s;
            // Reversed against the other kinds: the sparse record has the derived date, so the
            // full one clears it to cover a null validity.
            s.gueltigBis.reset();
        },
        R"({"id":"s1","slot_nr":2,"lizenz_schluessel":"K","mitarbeiter_uid":"m@x.de","typ":"ersteHilfe","titel":"Erste Hilfe","absolviert_iso":"2025-01-31T09:00:00.000Z","gueltig_bis_iso":null,"zertifikat_dokument_id":"d7","anbieter":"TÜV","notiz":"Auffrischung","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})",
        R"({"id":"s1","slot_nr":2,"lizenz_schluessel":"K","mitarbeiter_uid":"m@x.de","typ":"ersteHilfe","titel":"Erste Hilfe","absolviert_iso":"2025-01-31T09:00:00.000Z","gueltig_bis_iso":"2027-01-30T23:00:00.000Z","zertifikat_dokument_id":null,"anbieter":"TÜV","notiz":"","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})"));
    f.push_back(fall<Notfallkontakt>(
        "Notfallkontakt",
        u"n1"_s,
        [] {
            // Of the two neighbouring numbers, 2 is the priority and 0 the slot, as the fixed
            // texts show. Swapping them would still compile. Slot 0 is written as 0, not as null.
            return notfall::neu(NotfallBeziehung::geschwister,
                                {},
                                u"K"_s,
                                u"m@x.de"_s,
                                u"Eva"_s,
                                2,
                                0,
                                u"0171"_s,
                                jetzt);
        },
        [](Notfallkontakt &k) {
            k.email = u"eva@x.de"_s;
            k.anschrift = u"Weg 1"_s;
            k.notiz = u"nachts"_s;
        },
        R"({"id":"n1","slot_nr":0,"lizenz_schluessel":"K","mitarbeiter_uid":"m@x.de","name":"Eva","beziehung":"geschwister","telefon":"0171","email":"eva@x.de","anschrift":"Weg 1","prioritaet":2,"notiz":"nachts","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})",
        R"({"id":"n1","slot_nr":0,"lizenz_schluessel":"K","mitarbeiter_uid":"m@x.de","name":"Eva","beziehung":"geschwister","telefon":"0171","email":"","anschrift":"","prioritaet":2,"notiz":"","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})"));
    f.push_back(fall<Bewerber>(
        "Bewerber",
        u"b1"_s,
        [] {
            // The phone number is left empty and stays so in the full record too: an empty plain
            // text is written as "", while the unset appointment is null.
            return bewerber::neu(
                u"b@x.de"_s, u"K"_s, u"Jan"_s, u"Monteur"_s, u"Website"_s, {}, jetzt);
        },
        [](Bewerber &b) {
            b.status = BewerberStatus::probearbeit;
            b.naechsterTermin = um("2026-03-10T13:30:00Z");
            b.notiz = u"gut"_s;
            b.anschreibenPfad = u"/a.pdf"_s;
            b.lebenslaufPfad = u"/l.pdf"_s;
        },
        R"({"id":"b1","lizenz_schluessel":"K","name":"Jan","email":"b@x.de","telefon":"","position":"Monteur","status":"probearbeit","eingangs_iso":"2026-03-02T08:15:00.250Z","naechster_termin_iso":"2026-03-10T13:30:00.000Z","quelle":"Website","notiz":"gut","anschreiben_pfad":"/a.pdf","lebenslauf_pfad":"/l.pdf","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})",
        R"({"id":"b1","lizenz_schluessel":"K","name":"Jan","email":"b@x.de","telefon":"","position":"Monteur","status":"eingegangen","eingangs_iso":"2026-03-02T08:15:00.250Z","naechster_termin_iso":null,"quelle":"Website","notiz":"","anschreiben_pfad":"","lebenslauf_pfad":"","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})"));
    // The goal's functions are passed one by one, so this case uses the nine-argument `fall`
    // directly and not the descriptor lookup.
    f.push_back(fall<Zielvereinbarung>(
        "Zielvereinbarung",
        u"z1"_s,
        [] { return ziel::neu(u"Kurs"_s, std::nullopt, u"g1"_s, u"KNX-Schein"_s, jetzt); },
        [](Zielvereinbarung &z) {
            // This instant is already 1 January 2027 in Berlin, so a copy written in local time
            // would not match the text.
            z.faelligkeit = um("2026-12-31T23:00:00Z");
            z.status = ZielStatus::teilweiseErreicht;
            z.bewertungsNotiz = u"halb"_s;
        },
        &ziel::cloudForm,
        &ziel::alsZeile,
        &ziel::ausZeile,
        R"({"id":"z1","gespraech_id":"g1","titel":"KNX-Schein","beschreibung":"Kurs","faelligkeit_iso":"2026-12-31T23:00:00.000Z","status":"teilweiseErreicht","bewertungs_notiz":"halb","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})",
        R"({"id":"z1","gespraech_id":"g1","titel":"KNX-Schein","beschreibung":"Kurs","faelligkeit_iso":null,"status":"offen","bewertungs_notiz":"","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})"));
    f.push_back(fall<Mitarbeitergespraech>(
        "Mitarbeitergespraech",
        u"g1"_s,
        [] {
            return gespraech::neu(um("2026-02-27T10:00:00Z"),
                                  u"Admin"_s,
                                  u"K"_s,
                                  u"m@x.de"_s,
                                  1,
                                  GespraechsTyp::probezeit,
                                  jetzt);
        },
        [](Mitarbeitergespraech &g) {
            g.inhalt = u"läuft"_s;
            g.naechsteRunde = um("2026-08-27T10:00:00Z");
            // The flag is written as the number 1 or 0; a JSON `true` would fail the text
            // comparison.
            g.fuerMitarbeiterSichtbar = true;
        },
        R"({"id":"g1","slot_nr":1,"lizenz_schluessel":"K","mitarbeiter_uid":"m@x.de","typ":"probezeit","datum_iso":"2026-02-27T10:00:00.000Z","gefuehrt_von":"Admin","inhalt":"läuft","naechste_runde_iso":"2026-08-27T10:00:00.000Z","fuer_mitarbeiter_sichtbar":1,"erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})",
        R"({"id":"g1","slot_nr":1,"lizenz_schluessel":"K","mitarbeiter_uid":"m@x.de","typ":"probezeit","datum_iso":"2026-02-27T10:00:00.000Z","gefuehrt_von":"Admin","inhalt":"","naechste_runde_iso":null,"fuer_mitarbeiter_sichtbar":0,"erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})"));
    f.push_back(fall<MitarbeiterDokument>(
        "MitarbeiterDokument",
        u"d1"_s,
        [] {
            // Title and file name are derived: the empty title becomes "Krankmeldung" from the
            // type, and `au.pdf` is cut from a path with backslashes. In the raw expected texts
            // the doubled backslash is JSON's own escape for a single one.
            return dokument::neu(DokumentTyp::krankmeldung,
                                 {},
                                 u"drei Tage"_s,
                                 u"C:\\Akte\\au.pdf"_s,
                                 u"hr@x.de"_s,
                                 u"K"_s,
                                 u"m@x.de"_s,
                                 3,
                                 jetzt);
        },
        [](MitarbeiterDokument &d) {
            d.fuerMitarbeiterFreigegeben = true;
            d.storageUrl = u"lizenzen/K/akte/au.pdf"_s;
        },
        R"({"id":"d1","slot_nr":3,"lizenz_schluessel":"K","mitarbeiter_uid":"m@x.de","typ":"krankmeldung","titel":"Krankmeldung","beschreibung":"drei Tage","fuer_mitarbeiter_freigegeben":1,"datei_pfad":"C:\\Akte\\au.pdf","storage_url":"lizenzen/K/akte/au.pdf","dateiname":"au.pdf","hochgeladen_von":"hr@x.de","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})",
        R"({"id":"d1","slot_nr":3,"lizenz_schluessel":"K","mitarbeiter_uid":"m@x.de","typ":"krankmeldung","titel":"Krankmeldung","beschreibung":"drei Tage","fuer_mitarbeiter_freigegeben":0,"datei_pfad":"C:\\Akte\\au.pdf","storage_url":"","dateiname":"au.pdf","hochgeladen_von":"hr@x.de","erstellt_iso":"2026-03-02T08:15:00.250Z","geaendert_iso":"2026-03-02T08:15:00.250Z"})"));
    return f;
}

} // namespace

// The cloud copy's text, the row's columns being the cloud copy's keys, and the row reading
// back as the record, for a full record and one as `neu` made it; the fixed copies, as earlier
// versions and other devices wrote them, read as the same record.
TEST(PersonalFormen, CloudKopieUndZeileJederArt)
{
    for (const Fall &f : faelle()) {
        // Names the kind in each failure message below, since the checks share the same lines for
        // all kinds.
        SCOPED_TRACE(f.art);
        EXPECT_EQ(f.cloud(true).dump(), f.vollText);
        EXPECT_EQ(f.cloud(false).dump(), f.leerText);
        for (const bool voll : {true, false}) {
            const QVariantMap zeile = f.zeile(voll);
            // Compares in both directions: a column missing from the copy fails just as a key
            // without a column does.
            EXPECT_EQ(schluesselVon(f.cloud(voll)),
                      QSet<QString>(zeile.keyBegin(), zeile.keyEnd()));
            EXPECT_TRUE(f.liestZurueck(voll));
            EXPECT_TRUE(f.liestKopie(voll ? f.vollText : f.leerText, voll));
        }
    }
}
