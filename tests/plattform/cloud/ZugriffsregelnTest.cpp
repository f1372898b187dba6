#include "plattform/cloud/heim/Zugriffsregeln.h"

#include "hilfen/TestHilfen.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"
#include "plattform/cloud/postgres/PostgresDokumente.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using heim::Aufrufer;
using heim::DateiZugriff;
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
    // accounts by uid: address and the cloud's time of sign-up
    QHash<QString, QPair<QString, Zeitstempel>> konten;

    std::optional<Zeitstempel> kontoAngelegtAm(const QString &uid) const override
    {
        const auto it = konten.constFind(uid);
        return it == konten.cend() ? std::nullopt : std::optional(it->second);
    }
};

// Company K (id F) of `inhaber`, with a fitter, an admin, a salesman and a removed member;
// company K2 (id F2) of `zweiteFirma`; `fremd` belongs to neither.
const Aufrufer inhaber {u"uA"_s, u"a@x.de"_s};
const Aufrufer leser {u"uL"_s, u"l@x.de"_s};
const Aufrufer voll {u"uV"_s, u"v@x.de"_s};
const Aufrufer mitglied {u"uM"_s, u"m@x.de"_s};
const Aufrufer admin {u"uD"_s, u"d@x.de"_s};
const Aufrufer verkaeufer {u"uS"_s, u"s@x.de"_s};
const Aufrufer ehemalig {u"uE"_s, u"e@x.de"_s};
const Aufrufer zweiteFirma {u"uB"_s, u"b@x.de"_s};
const Aufrufer fremd {u"uF"_s, u"f@x.de"_s};
// answered an invitation to K1 once and was removed from its read list since
const Aufrufer entfernt {u"uZ"_s, u"z@x.de"_s};
// administrator of the installation (forum, broadcasts)
const Aufrufer betreiber {u"uO"_s, u"o@x.de"_s};
const Aufrufer abgemeldet {};
// signed up after an invitation to their address was made
const Aufrufer neuling {u"uN"_s, u"n@x.de"_s};
const Aufrufer bestaetigt {u"uC"_s, u"c@x.de"_s};
// a second account on the confirmed address, after its first was deleted
const Aufrufer zweitesKonto {u"uC2"_s, u"c@x.de"_s};

const Zeitstempel jetzt = Zeitstempel::aus(QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC));

Zeitstempel um(qint64 sekunden)
{
    return {jetzt.mikrosekunden + sekunden * 1'000'000};
}

CloudMap kunde()
{
    return {{u"id"_s, u"K1"_s},
            {u"eigentuemerId"_s, u"uA"_s},
            {u"freigegebeneUids"_s, CloudListe {u"uL"_s}},
            {u"vollzugriffUids"_s, CloudListe {u"uV"_s}},
            {u"lizenzSchluessel"_s, u"K"_s},
            {u"name"_s, u"Müller"_s}};
}

CloudMap projekt()
{
    return {{u"id"_s, u"PB1"_s},
            {u"eigentuemerId"_s, u"uA"_s},
            {u"freigegebeneUids"_s, CloudListe {u"uL"_s}},
            {u"vollzugriffUids"_s, CloudListe {}},
            {u"name"_s, u"Bürohaus"_s}};
}

CloudMap mit(CloudMap m, const QString &feld, const CloudWert &wert)
{
    m.insert(feld, wert);
    return m;
}

CloudMap ohne(CloudMap m, const QString &feld)
{
    m.remove(feld);
    return m;
}

// A record of `uid` with its own id and no company.
CloudMap eigenerSatz(const QString &id, const QString &uid)
{
    return {{u"id"_s, id},
            {u"eigentuemerId"_s, uid},
            {u"freigegebeneUids"_s, CloudListe {}},
            {u"vollzugriffUids"_s, CloudListe {}}};
}

CloudMap sperre(const QString &halter, Zeitstempel bis)
{
    return {
        {u"gehaltenVonUid"_s, halter}, {u"gehaltenVonName"_s, halter}, {u"heartbeatBis"_s, bis}};
}

CloudMap
mitgliedsSatz(const QString &email, const QString &rolle, const QString &status = u"aktiv"_s)
{
    CloudMap m = {{u"lizenzSchluessel"_s, u"K"_s},
                  {u"email"_s, email},
                  {u"status"_s, status},
                  {u"rolle"_s, rolle}};
    if (const auto rechte = heim::rechteVorlage(rolle))
        m.insert(u"rechte"_s, *rechte);
    return m;
}

// Made by the cloud an hour before the cases' time; the client's own `erstelltAm` says the
// year 2020, which counts for nothing.
CloudMap einladung(const QString &empfaenger, const QString &status)
{
    return {{u"typ"_s, u"kunde"_s},
            {u"ressourceId"_s, u"K1"_s},
            {u"eingeladenVonUid"_s, u"uA"_s},
            {u"empfaengerEmail"_s, empfaenger},
            {u"zugriffsLevel"_s, u"lesen"_s},
            {u"status"_s, status},
            {u"erstelltAm"_s, u"2020-01-01T00:00:00.000"_s},
            {u"cloudErstelltAm"_s, Zeitstempel {jetzt.mikrosekunden - 3600'000'000LL}}};
}

CloudMap beitrag(Zeitstempel erstellt)
{
    return {{u"autorUid"_s, u"uA"_s},
            {u"text"_s, u"Frage"_s},
            {u"erstelltAm"_s, erstellt},
            {u"autorVerifiziert"_s, false},
            {u"reaktionen"_s, CloudMap {{u"hilfreich"_s, CloudListe {u"uL"_s}}}},
            {u"antwortCount"_s, 2},
            {u"gemeldetVon"_s, CloudListe {}}};
}

Quelle welt()
{
    Quelle q;
    q.docs.insert(u"firmenLizenzen/K"_s,
                  {{u"adminEmail"_s, u"a@x.de"_s},
                   {u"eigentuemerUid"_s, u"uA"_s},
                   {u"firmaId"_s, u"F"_s},
                   {u"name"_s, u"Lichtbau"_s},
                   {u"plaetze"_s, 50}});
    q.docs.insert(u"firmen/F"_s,
                  {{u"lizenzSchluessel"_s, u"K"_s},
                   {u"eigentuemerUid"_s, u"uA"_s},
                   {u"name"_s, u"Lichtbau"_s}});
    q.docs.insert(u"firmenLizenzen/K2"_s,
                  {{u"adminEmail"_s, u"b@x.de"_s}, {u"eigentuemerUid"_s, u"uB"_s}});
    q.docs.insert(u"firmen/F2"_s, {{u"lizenzSchluessel"_s, u"K2"_s}});
    q.docs.insert(u"mitgliedsEintraege/K_1"_s,
                  mit(mitgliedsSatz(u"m@x.de"_s, u"monteur"_s, u"eingeladen"_s), u"slotNr"_s, 1));
    q.docs.insert(u"mitgliedsEintraege/K_2"_s, mitgliedsSatz(u"d@x.de"_s, u"admin"_s));
    // a removed member: the record stays, its state is emptied
    q.docs.insert(
        u"mitgliedsEintraege/K_3"_s,
        {{u"lizenzSchluessel"_s, u"K"_s}, {u"email"_s, u"e@x.de"_s}, {u"status"_s, u"entfernt"_s}});
    q.docs.insert(u"mitgliedsEintraege/K_4"_s, mitgliedsSatz(u"s@x.de"_s, u"verkaeufer"_s));
    q.docs.insert(u"firmen/F/mitglieder/uM"_s,
                  {{u"id"_s, u"uM"_s},
                   {u"email"_s, u"m@x.de"_s},
                   {u"uid"_s, u"uM"_s},
                   {u"rolle"_s, u"mitarbeiter"_s}});
    q.docs.insert(u"nutzer_firmen/uM"_s, {{u"firmaId"_s, u"F"_s}, {u"rolle"_s, u"mitarbeiter"_s}});
    q.docs.insert(u"kunden/K1"_s, kunde());
    q.docs.insert(u"projekte/PB1"_s, projekt());
    q.docs.insert(
        u"projekte/PV1"_s,
        mit(mit(projekt(), u"id"_s, u"PV1"_s), u"vollzugriffUids"_s, CloudListe {u"uV"_s}));
    q.docs.insert(u"angebote/A2"_s,
                  mit(eigenerSatz(u"A2"_s, u"uA"_s), u"lizenzSchluessel"_s, u"K"_s));
    q.docs.insert(u"einladungen/E1"_s, einladung(u"f@x.de"_s, u"ausstehend"_s));
    q.docs.insert(u"einladungen/E3"_s,
                  mit(einladung(u"z@x.de"_s, u"angenommen"_s), u"empfaengerUid"_s, u"uZ"_s));
    q.docs.insert(u"einladungen/E4"_s, einladung(u"l@x.de"_s, u"widerrufen"_s));
    q.docs.insert(u"administratoren/o@x.de"_s, {{u"email"_s, u"o@x.de"_s}});
    // Invited before they signed up: n@x.de unconfirmed, c@x.de confirmed for uC.
    q.docs.insert(u"einladungen/E5"_s, einladung(u"n@x.de"_s, u"ausstehend"_s));
    q.docs.insert(u"einladungen/E6"_s,
                  mit(einladung(u"c@x.de"_s, u"ausstehend"_s), u"bestaetigtFuerUid"_s, u"uC"_s));
    // Every account signed up two hours before the cases' time, but for the late ones.
    for (const Aufrufer &a : {inhaber,
                              leser,
                              voll,
                              mitglied,
                              admin,
                              verkaeufer,
                              ehemalig,
                              zweiteFirma,
                              fremd,
                              entfernt,
                              betreiber})
        q.konten.insert(a.uid, {a.email, um(-7200)});
    q.konten.insert(u"uN"_s, {u"n@x.de"_s, um(-60)});
    q.konten.insert(u"uC"_s, {u"c@x.de"_s, um(-60)});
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

// Who decides a case: the embedded home's rule module, or the company server's rule functions
// (which its row-level policies and write trigger call) on a database holding the same world.
class Richter
{
public:
    virtual ~Richter() = default;
    [[nodiscard]] virtual std::optional<QString> verweigert(const heim::RegelFall &fall,
                                                            const Quelle &quelle) = 0;
    [[nodiscard]] virtual std::optional<QString> dateiVerweigert(const heim::DateiFall &fall,
                                                                 const Quelle &quelle) = 0;
    [[nodiscard]] virtual std::optional<QString>
    abfrageVerweigert(const Aufrufer &wer, const Abfrage &abfrage, const Quelle &quelle) = 0;
};

class HeimRichter final : public Richter
{
public:
    std::optional<QString> verweigert(const heim::RegelFall &fall, const Quelle &quelle) override
    {
        return heim::verweigert(fall, quelle);
    }
    std::optional<QString> dateiVerweigert(const heim::DateiFall &fall,
                                           const Quelle &quelle) override
    {
        return heim::dateiVerweigert(fall, quelle);
    }
    std::optional<QString>
    abfrageVerweigert(const Aufrufer &wer, const Abfrage &abfrage, const Quelle &quelle) override
    {
        return heim::abfrageVerweigert(wer, abfrage, quelle, jetzt);
    }
};

class ServerRichter final : public Richter
{
public:
    std::optional<QString> verweigert(const heim::RegelFall &fall, const Quelle &quelle) override
    {
        static const char *zugriffe[] = {"lesen", "anlegen", "aendern", "loeschen"};
        auto json = [](const std::optional<CloudMap> &d) {
            return d ? PgWert {heim::kodiere(*d), false} : PgWert::null();
        };
        return frage(u"SELECT qv.regel_verweigert($1, $2, false, $3, $4, $5::jsonb, $6::jsonb, "
                     "$7::bigint)"_s,
                     {PgWert::text(fall.wer.uid),
                      PgWert::text(fall.wer.email),
                      PgWert::text(QString::fromLatin1(zugriffe[int(fall.zugriff)])),
                      PgWert::text(fall.pfad),
                      json(fall.vorher),
                      json(fall.nachher),
                      PgWert::text(QString::number(fall.jetzt.mikrosekunden))},
                     quelle);
    }
    std::optional<QString> dateiVerweigert(const heim::DateiFall &fall,
                                           const Quelle &quelle) override
    {
        static const char *zugriffe[] = {"lesen", "schreiben", "loeschen"};
        return frage(u"SELECT qv.datei_verweigert($1, $2, $3, $4, $5)"_s,
                     {PgWert::text(fall.wer.uid),
                      PgWert::text(fall.wer.email),
                      PgWert::text(QString::fromLatin1(zugriffe[int(fall.zugriff)])),
                      PgWert::text(fall.pfad),
                      fall.hochgeladenVon ? PgWert::text(*fall.hochgeladenVon) : PgWert::null()},
                     quelle);
    }
    std::optional<QString>
    abfrageVerweigert(const Aufrufer &wer, const Abfrage &abfrage, const Quelle &quelle) override
    {
        // the parameters the client sends for the query, asked at the case's time
        QList<PgWert> werte = {PgWert::text(wer.uid), PgWert::text(wer.email)};
        werte += PostgresDokumente::abfrageParameter(abfrage);
        werte.append(PgWert::text(QString::number(jetzt.mikrosekunden)));
        return frage(u"SELECT qv.abfrage_verweigert($1, $2, $3, $4::boolean, $5::jsonb, "
                     "$6::jsonb, $7::bigint)"_s,
                     werte,
                     quelle);
    }

private:
    std::optional<QString>
    frage(const QString &sql, const QList<PgWert> &werte, const Quelle &quelle)
    {
        if (!m_db || m_geladen != quelle.docs || m_konten != quelle.konten) {
            const QString datenbank = cloudtest::pgNeueDatenbank();
            QList<QPair<QString, CloudMap>> dokumente;
            for (auto it = quelle.docs.cbegin(); it != quelle.docs.cend(); ++it)
                dokumente.append({it.key(), it.value()});
            cloudtest::pgAlsServerSchreiben(datenbank, dokumente);
            m_db = std::make_unique<PostgresVerbindung>(cloudtest::pgAlsPruefer(datenbank));
            for (auto it = quelle.konten.cbegin(); it != quelle.konten.cend(); ++it)
                m_db->ausfuehren(u"INSERT INTO qv.konten (uid, email, erstellt_am) "
                                 "VALUES ($1, $2, to_timestamp($3::bigint / 1000000.0))"_s,
                                 {PgWert::text(it.key()),
                                  PgWert::text(it->first),
                                  PgWert::text(QString::number(it->second.mikrosekunden))});
            m_geladen = quelle.docs;
            m_konten = quelle.konten;
        }
        const PgZeilen z = m_db->ausfuehren(sql, werte);
        if (!z.zeilen.value(0).value(0))
            return std::nullopt;
        return z.text(0, 0);
    }

    std::unique_ptr<PostgresVerbindung> m_db;
    QHash<QString, CloudMap> m_geladen;
    QHash<QString, QPair<QString, Zeitstempel>> m_konten;
};

class Zugriffsregeln : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam()) {
            QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
            richter = std::make_unique<ServerRichter>();
        } else {
            richter = std::make_unique<HeimRichter>();
        }
    }
    void pruefe(const QList<Fall> &faelle, const Quelle &quelle)
    {
        for (const auto &f : faelle) {
            SCOPED_TRACE(f.name);
            const auto antwort =
                richter->verweigert({f.wer, f.zugriff, f.pfad, f.vorher, f.nachher, jetzt}, quelle);
            EXPECT_EQ(!antwort.has_value(), f.erlaubt) << antwort.value_or(QString()).toStdString();
        }
    }

    std::unique_ptr<Richter> richter;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Backends,
                         Zugriffsregeln,
                         ::testing::Values(false, true),
                         [](const auto &info) {
                             return std::string(info.param ? "Postgres" : "Heim");
                         });

TEST_P(Zugriffsregeln, Tabelle)
{
    const Quelle quelle = welt();
    const CloudMap k = kunde();
    const CloudMap mitLeser = mit(k, u"freigegebeneUids"_s, CloudListe {u"uL"_s, u"uF"_s});
    const CloudMap eintrag = *quelle.dokument(u"mitgliedsEintraege/K_1"_s);
    const CloudMap e5 = *quelle.dokument(u"einladungen/E5"_s);
    const CloudMap e6 = *quelle.dokument(u"einladungen/E6"_s);
    pruefe(
        {
            // area records: reading
            {"Eigentümer liest", inhaber, Zugriff::lesen, u"kunden/K1"_s, k, {}, true},
            {"Leseliste liest", leser, Zugriff::lesen, u"kunden/K1"_s, k, {}, true},
            {"Vollzugriff liest", voll, Zugriff::lesen, u"kunden/K1"_s, k, {}, true},
            {"Fremder liest nicht", fremd, Zugriff::lesen, u"kunden/K1"_s, k, {}, false},
            {"Entferntes Mitglied liest nicht",
             ehemalig,
             Zugriff::lesen,
             u"kunden/K1"_s,
             k,
             {},
             false},
            {"Abgemeldet liest nicht", abgemeldet, Zugriff::lesen, u"kunden/K1"_s, k, {}, false},
            // area records: writing
            {"Neuer Satz nennt den Anlegenden",
             fremd,
             Zugriff::anlegen,
             u"kunden/K9"_s,
             {},
             eigenerSatz(u"K9"_s, u"uF"_s),
             true},
            {"Neuer Satz für einen anderen",
             fremd,
             Zugriff::anlegen,
             u"kunden/K9"_s,
             {},
             eigenerSatz(u"K9"_s, u"uA"_s),
             false},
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
             verkaeufer,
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

            // forged records: the data's id is the document's id
            {"Fremder legt ein Projekt an",
             fremd,
             Zugriff::anlegen,
             u"projekte/X"_s,
             {},
             mit(eigenerSatz(u"X"_s, u"uF"_s), u"freigegebeneUids"_s, CloudListe {u"uA"_s}),
             true},
            {"Fremder legt projekte/X an, das sich PB1 nennt",
             fremd,
             Zugriff::anlegen,
             u"projekte/X"_s,
             {},
             mit(eigenerSatz(u"PB1"_s, u"uF"_s), u"freigegebeneUids"_s, CloudListe {u"uA"_s}),
             false},
            {"Neuer Satz ohne id",
             fremd,
             Zugriff::anlegen,
             u"kunden/K9"_s,
             {},
             ohne(eigenerSatz(u"K9"_s, u"uF"_s), u"id"_s),
             false},
            {"Eigentümer benennt seinen Satz um",
             inhaber,
             Zugriff::aendern,
             u"kunden/K1"_s,
             k,
             mit(k, u"id"_s, u"K2"_s),
             false},
            {"Fremder legt kunden/XFAKE ohne Firmenschlüssel an",
             fremd,
             Zugriff::anlegen,
             u"kunden/XFAKE"_s,
             {},
             eigenerSatz(u"XFAKE"_s, u"uF"_s),
             true},
            {"Fremder legt kunden/XFAKE mit dem Schlüssel einer fremden Firma an",
             fremd,
             Zugriff::anlegen,
             u"kunden/XFAKE"_s,
             {},
             mit(eigenerSatz(u"XFAKE"_s, u"uF"_s), u"lizenzSchluessel"_s, u"K"_s),
             false},
            // a module without a right of its own: membership is enough
            {"Mitglied legt einen Satz seiner Firma an",
             mitglied,
             Zugriff::anlegen,
             u"beleg_anhaenge/K7"_s,
             {},
             mit(eigenerSatz(u"K7"_s, u"uM"_s), u"lizenzSchluessel"_s, u"K"_s),
             true},
            // the company's customers need the customer module's right to create
            {"Mitglied ohne Kundenrecht legt keinen Kunden seiner Firma an",
             mitglied,
             Zugriff::anlegen,
             u"kunden/K7"_s,
             {},
             mit(eigenerSatz(u"K7"_s, u"uM"_s), u"lizenzSchluessel"_s, u"K"_s),
             false},
            {"Inhaber der zweiten Firma stempelt seinen Satz mit fremdem Schlüssel",
             zweiteFirma,
             Zugriff::aendern,
             u"kunden/B1"_s,
             eigenerSatz(u"B1"_s, u"uB"_s),
             mit(eigenerSatz(u"B1"_s, u"uB"_s), u"lizenzSchluessel"_s, u"K"_s),
             false},
            {"Inhaber der zweiten Firma stempelt seinen Satz mit eigenem Schlüssel",
             zweiteFirma,
             Zugriff::aendern,
             u"kunden/B1"_s,
             eigenerSatz(u"B1"_s, u"uB"_s),
             mit(eigenerSatz(u"B1"_s, u"uB"_s), u"lizenzSchluessel"_s, u"K2"_s),
             true},
            {"Ehemaliges Mitglied behält den Schlüssel seiner Sätze",
             ehemalig,
             Zugriff::aendern,
             u"kunden/E1"_s,
             mit(eigenerSatz(u"E1"_s, u"uE"_s), u"lizenzSchluessel"_s, u"K"_s),
             mit(mit(eigenerSatz(u"E1"_s, u"uE"_s), u"lizenzSchluessel"_s, u"K"_s),
                 u"name"_s,
                 u"neu"_s),
             true},
            {"Projektdatei im eigenen Ordner",
             fremd,
             Zugriff::anlegen,
             u"projekt_meta/X"_s,
             {},
             mit(eigenerSatz(u"X"_s, u"uF"_s), u"storagePfad"_s, u"projekte/uF/X.json"_s),
             true},
            {"Projektdatei in einem Ordner, den jeder beschreibt",
             fremd,
             Zugriff::anlegen,
             u"projekt_meta/X"_s,
             {},
             mit(eigenerSatz(u"X"_s, u"uF"_s), u"storagePfad"_s, u"forumBilder/x.json"_s),
             false},
            {"Projektdatei im Ordner des Opfers",
             fremd,
             Zugriff::anlegen,
             u"projekt_meta/X"_s,
             {},
             mit(eigenerSatz(u"X"_s, u"uF"_s), u"storagePfad"_s, u"projekte/uA/PB1.json"_s),
             false},
            {"Projektdatei tiefer im eigenen Ordner",
             fremd,
             Zugriff::anlegen,
             u"projekt_meta/X"_s,
             {},
             mit(eigenerSatz(u"X"_s, u"uF"_s), u"storagePfad"_s, u"projekte/uF/../uA/PB1.json"_s),
             false},

            // company mirror
            {"Verkäufer liest die Firmenkopie",
             verkaeufer,
             Zugriff::lesen,
             u"firmen/F/kunden/K1"_s,
             k,
             {},
             true},
            {"Fremder liest die Firmenkopie nicht",
             fremd,
             Zugriff::lesen,
             u"firmen/F/kunden/X"_s,
             mit(k, u"eigentuemerId"_s, u"uX"_s),
             {},
             false},
            {"Eigentümer ohne Mitgliedschaft spiegelt nicht in fremde Firma",
             fremd,
             Zugriff::anlegen,
             u"firmen/F/kunden/K9"_s,
             {},
             eigenerSatz(u"K9"_s, u"uF"_s),
             false},
            {"Inhaber spiegelt", inhaber, Zugriff::anlegen, u"firmen/F/kunden/K1"_s, {}, k, true},
            {"Firmenkopie mit anderer id als das Dokument",
             inhaber,
             Zugriff::anlegen,
             u"firmen/F/kunden/K9"_s,
             {},
             k,
             false},
            {"Mitglied spiegelt einen fremden Datensatz als seinen",
             verkaeufer,
             Zugriff::anlegen,
             u"firmen/F/kunden/K1"_s,
             {},
             mit(k, u"eigentuemerId"_s, u"uS"_s),
             false},
            {"Mitglied spiegelt einen eigenen neuen Datensatz",
             verkaeufer,
             Zugriff::anlegen,
             u"firmen/F/kunden/S1"_s,
             {},
             mit(eigenerSatz(u"S1"_s, u"uS"_s), u"lizenzSchluessel"_s, u"K"_s),
             true},
            {"Eigentümer nennt in der Kopie einen anderen Eigentümer",
             inhaber,
             Zugriff::aendern,
             u"firmen/F/kunden/K1"_s,
             k,
             mit(k, u"eigentuemerId"_s, u"uS"_s),
             false},

            // company documents only for members
            {"Mitglied liest seine Firma",
             mitglied,
             Zugriff::lesen,
             u"firmen/F"_s,
             *quelle.dokument(u"firmen/F"_s),
             {},
             true},
            {"Fremder liest die Firma mit ihrem Schlüssel",
             fremd,
             Zugriff::lesen,
             u"firmen/F"_s,
             *quelle.dokument(u"firmen/F"_s),
             {},
             false},
            {"Inhaber der zweiten Firma liest die erste",
             zweiteFirma,
             Zugriff::lesen,
             u"firmen/F"_s,
             *quelle.dokument(u"firmen/F"_s),
             {},
             false},

            // invitations: only a pending one grants, revoked stays revoked
            {"Einladung annehmen", fremd, Zugriff::aendern, u"kunden/K1"_s, k, mitLeser, true},
            {"Nach der Entfernung mit der angenommenen Einladung zurück",
             entfernt,
             Zugriff::aendern,
             u"kunden/K1"_s,
             k,
             mit(k, u"freigegebeneUids"_s, CloudListe {u"uL"_s, u"uZ"_s}),
             false},
            {"Ohne Einladung keine Selbstfreigabe",
             leser,
             Zugriff::aendern,
             u"kunden/K1"_s,
             k,
             mit(k, u"vollzugriffUids"_s, CloudListe {u"uV"_s, u"uL"_s}),
             false},
            // an address registered after the invitation: only the account its inviter
            // confirmed accepts, and only the inviter confirms
            {"Fremder registriert die eingeladene Adresse danach und nimmt an",
             neuling,
             Zugriff::aendern,
             u"kunden/K1"_s,
             k,
             mit(k, u"freigegebeneUids"_s, CloudListe {u"uL"_s, u"uN"_s}),
             false},
            {"Fremder beantwortet die Einladung mit angenommen",
             neuling,
             Zugriff::aendern,
             u"einladungen/E5"_s,
             e5,
             mit(mit(e5, u"status"_s, u"angenommen"_s), u"empfaengerUid"_s, u"uN"_s),
             false},
            {"Fremder lehnt die Einladung ab",
             neuling,
             Zugriff::aendern,
             u"einladungen/E5"_s,
             e5,
             mit(e5, u"status"_s, u"abgelehnt"_s),
             true},
            {"Empfänger setzt den Zeitstempel der Cloud nach seiner Anmeldung",
             neuling,
             Zugriff::aendern,
             u"einladungen/E5"_s,
             e5,
             mit(mit(e5, u"status"_s, u"angenommen"_s), u"cloudErstelltAm"_s, jetzt),
             false},
            {"Bestätigtes Konto nimmt an",
             bestaetigt,
             Zugriff::aendern,
             u"kunden/K1"_s,
             k,
             mit(k, u"freigegebeneUids"_s, CloudListe {u"uL"_s, u"uC"_s}),
             true},
            {"Bestätigtes Konto beantwortet mit angenommen",
             bestaetigt,
             Zugriff::aendern,
             u"einladungen/E6"_s,
             e6,
             mit(mit(e6, u"status"_s, u"angenommen"_s), u"empfaengerUid"_s, u"uC"_s),
             true},
            {"Anderes Konto derselben Adresse trotz Bestätigung",
             zweitesKonto,
             Zugriff::aendern,
             u"kunden/K1"_s,
             k,
             mit(k, u"freigegebeneUids"_s, CloudListe {u"uL"_s, u"uC2"_s}),
             false},
            {"Einladender bestätigt das neue Konto",
             inhaber,
             Zugriff::aendern,
             u"einladungen/E5"_s,
             e5,
             mit(e5, u"bestaetigtFuerUid"_s, u"uN"_s),
             true},
            {"Empfänger bestätigt sich selbst",
             neuling,
             Zugriff::aendern,
             u"einladungen/E5"_s,
             e5,
             mit(e5, u"bestaetigtFuerUid"_s, u"uN"_s),
             false},
            {"Admin der Firma bestätigt die Einladung des Inhabers",
             admin,
             Zugriff::aendern,
             u"einladungen/E5"_s,
             e5,
             mit(e5, u"bestaetigtFuerUid"_s, u"uN"_s),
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
            {"Empfänger beantwortet die offene Einladung",
             fremd,
             Zugriff::aendern,
             u"einladungen/E1"_s,
             *quelle.dokument(u"einladungen/E1"_s),
             mit(mit(*quelle.dokument(u"einladungen/E1"_s), u"status"_s, u"angenommen"_s),
                 u"empfaengerUid"_s,
                 u"uF"_s),
             true},
            {"Empfänger setzt die angenommene Einladung zurück auf offen",
             entfernt,
             Zugriff::aendern,
             u"einladungen/E3"_s,
             *quelle.dokument(u"einladungen/E3"_s),
             mit(*quelle.dokument(u"einladungen/E3"_s), u"status"_s, u"ausstehend"_s),
             false},
            {"Empfänger wechselt von angenommen zu abgelehnt",
             entfernt,
             Zugriff::aendern,
             u"einladungen/E3"_s,
             *quelle.dokument(u"einladungen/E3"_s),
             mit(*quelle.dokument(u"einladungen/E3"_s), u"status"_s, u"abgelehnt"_s),
             false},
            {"Einladender widerruft die offene Einladung",
             inhaber,
             Zugriff::aendern,
             u"einladungen/E1"_s,
             *quelle.dokument(u"einladungen/E1"_s),
             mit(*quelle.dokument(u"einladungen/E1"_s), u"status"_s, u"widerrufen"_s),
             true},
            {"Widerrufene Einladung wird wieder offen",
             inhaber,
             Zugriff::aendern,
             u"einladungen/E4"_s,
             *quelle.dokument(u"einladungen/E4"_s),
             mit(*quelle.dokument(u"einladungen/E4"_s), u"status"_s, u"ausstehend"_s),
             false},
            {"Einladender löscht die Einladung",
             inhaber,
             Zugriff::loeschen,
             u"einladungen/E3"_s,
             *quelle.dokument(u"einladungen/E3"_s),
             {},
             true},
            {"Empfänger löscht die Einladung",
             entfernt,
             Zugriff::loeschen,
             u"einladungen/E3"_s,
             *quelle.dokument(u"einladungen/E3"_s),
             {},
             false},
            {"Eigentümer lädt zu seinem Datensatz ein",
             inhaber,
             Zugriff::anlegen,
             u"einladungen/E2"_s,
             {},
             einladung(u"l@x.de"_s, u"ausstehend"_s),
             true},
            // invitations only for what the inviter may share
            {"Vollzugriff lädt zu fremdem Datensatz ein",
             voll,
             Zugriff::anlegen,
             u"einladungen/E2"_s,
             {},
             mit(einladung(u"f@x.de"_s, u"ausstehend"_s), u"eingeladenVonUid"_s, u"uV"_s),
             false},
            {"Fremder lädt sich selbst zu einem Projekt ein",
             fremd,
             Zugriff::anlegen,
             u"einladungen/E2"_s,
             {},
             mit(mit(mit(einladung(u"f@x.de"_s, u"ausstehend"_s), u"eingeladenVonUid"_s, u"uF"_s),
                     u"typ"_s,
                     u"projekt"_s),
                 u"ressourceId"_s,
                 u"PB1"_s),
             false},
            {"Einladung spricht nur der Einladende aus",
             fremd,
             Zugriff::anlegen,
             u"einladungen/E2"_s,
             {},
             einladung(u"l@x.de"_s, u"ausstehend"_s),
             false},

            // fields only the backend writes
            {"Inhaber benennt seine Firma um",
             inhaber,
             Zugriff::aendern,
             u"firmenLizenzen/K"_s,
             *quelle.dokument(u"firmenLizenzen/K"_s),
             mit(*quelle.dokument(u"firmenLizenzen/K"_s), u"name"_s, u"Lichtbau GmbH"_s),
             true},
            {"Inhaber zeigt firmaId auf eine fremde Firma",
             inhaber,
             Zugriff::aendern,
             u"firmenLizenzen/K"_s,
             *quelle.dokument(u"firmenLizenzen/K"_s),
             mit(*quelle.dokument(u"firmenLizenzen/K"_s), u"firmaId"_s, u"F2"_s),
             false},
            {"Inhaber vergrößert seine Plätze",
             inhaber,
             Zugriff::aendern,
             u"firmenLizenzen/K"_s,
             *quelle.dokument(u"firmenLizenzen/K"_s),
             mit(*quelle.dokument(u"firmenLizenzen/K"_s), u"plaetze"_s, 5000),
             false},
            {"Inhaber trägt eine fremde Adresse als Inhaber ein",
             inhaber,
             Zugriff::aendern,
             u"firmenLizenzen/K"_s,
             *quelle.dokument(u"firmenLizenzen/K"_s),
             mit(*quelle.dokument(u"firmenLizenzen/K"_s), u"adminEmail"_s, u"f@x.de"_s),
             false},
            {"Inhaber übergibt die Firma an einen anderen",
             inhaber,
             Zugriff::aendern,
             u"firmen/F"_s,
             *quelle.dokument(u"firmen/F"_s),
             mit(*quelle.dokument(u"firmen/F"_s), u"eigentuemerUid"_s, u"uF"_s),
             false},
            {"Inhaber benennt die Firma um",
             inhaber,
             Zugriff::aendern,
             u"firmen/F"_s,
             *quelle.dokument(u"firmen/F"_s),
             mit(*quelle.dokument(u"firmen/F"_s), u"name"_s, u"Neu"_s),
             true},
            {"Monteur liest seine Mitgliedschaft",
             mitglied,
             Zugriff::lesen,
             u"nutzer_firmen/uM"_s,
             *quelle.dokument(u"nutzer_firmen/uM"_s),
             {},
             true},
            {"Monteur macht sich in nutzer_firmen zum Inhaber",
             mitglied,
             Zugriff::aendern,
             u"nutzer_firmen/uM"_s,
             *quelle.dokument(u"nutzer_firmen/uM"_s),
             mit(*quelle.dokument(u"nutzer_firmen/uM"_s), u"rolle"_s, u"inhaber"_s),
             false},
            {"Fremder legt sich eine Mitgliedschaft an",
             fremd,
             Zugriff::anlegen,
             u"nutzer_firmen/uF"_s,
             {},
             CloudMap {{u"firmaId"_s, u"F"_s}, {u"rolle"_s, u"inhaber"_s}},
             false},
            {"Monteur entfernt seine Mitgliedschaft",
             mitglied,
             Zugriff::loeschen,
             u"nutzer_firmen/uM"_s,
             *quelle.dokument(u"nutzer_firmen/uM"_s),
             {},
             true},
            {"Admin entfernt die Mitgliedschaft seines Monteurs",
             admin,
             Zugriff::loeschen,
             u"nutzer_firmen/uM"_s,
             *quelle.dokument(u"nutzer_firmen/uM"_s),
             {},
             true},
            {"Fremder entfernt eine Mitgliedschaft",
             zweiteFirma,
             Zugriff::loeschen,
             u"nutzer_firmen/uM"_s,
             *quelle.dokument(u"nutzer_firmen/uM"_s),
             {},
             false},
            {"Admin trägt eine fremde Adresse in einen Platz ein",
             admin,
             Zugriff::aendern,
             u"mitgliedsEintraege/K_1"_s,
             eintrag,
             mit(eintrag, u"email"_s, u"f@x.de"_s),
             false},
            {"Admin entfernt die Adresse eines Mitglieds",
             admin,
             Zugriff::aendern,
             u"mitgliedsEintraege/K_1"_s,
             eintrag,
             mit(mit(eintrag, u"email"_s, u""_s), u"status"_s, u"entfernt"_s),
             true},
            {"Admin trägt eine fremde Adresse in die Mitgliederliste ein",
             admin,
             Zugriff::aendern,
             u"firmen/F/mitglieder/uM"_s,
             *quelle.dokument(u"firmen/F/mitglieder/uM"_s),
             mit(*quelle.dokument(u"firmen/F/mitglieder/uM"_s), u"email"_s, u"f@x.de"_s),
             false},
            {"Admin ändert die Rolle in der Mitgliederliste",
             admin,
             Zugriff::aendern,
             u"firmen/F/mitglieder/uM"_s,
             *quelle.dokument(u"firmen/F/mitglieder/uM"_s),
             mit(*quelle.dokument(u"firmen/F/mitglieder/uM"_s), u"rolle"_s, u"buero"_s),
             true},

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
            {"Mitglied beantragt eine neue Anschrift",
             mitglied,
             Zugriff::aendern,
             u"mitgliedsEintraege/K_1"_s,
             eintrag,
             mit(eintrag, u"stammdatenAenderungsAntrag"_s, CloudMap {{u"strasse"_s, u"Weg 2"_s}}),
             true},
            {"Mitglied beantragt eine Rolle",
             mitglied,
             Zugriff::aendern,
             u"mitgliedsEintraege/K_1"_s,
             eintrag,
             mit(eintrag, u"stammdatenAenderungsAntrag"_s, CloudMap {{u"rolle"_s, u"admin"_s}}),
             false},
            {"Mitglied setzt sich ein Recht",
             mitglied,
             Zugriff::aendern,
             u"mitgliedsEintraege/K_1"_s,
             eintrag,
             mit(eintrag, u"rechte"_s, CloudMap {{u"kunden"_s, CloudMap {{u"loeschen"_s, true}}}}),
             false},
            {"Entfernter liest den Platz, der seine Entfernung vermerkt",
             ehemalig,
             Zugriff::lesen,
             u"mitgliedsEintraege/K_5"_s,
             CloudMap {{u"lizenzSchluessel"_s, u"K"_s},
                       {u"email"_s, u""_s},
                       {u"status"_s, u"entfernt"_s},
                       {u"letzteEntfernungen"_s, CloudListe {u"e@x.de"_s}}},
             {},
             true},
            {"Fremder liest einen geleerten Platz nicht",
             fremd,
             Zugriff::lesen,
             u"mitgliedsEintraege/K_5"_s,
             CloudMap {{u"lizenzSchluessel"_s, u"K"_s},
                       {u"email"_s, u""_s},
                       {u"status"_s, u"entfernt"_s},
                       {u"letzteEntfernungen"_s, CloudListe {u"e@x.de"_s}}},
             {},
             false},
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
            // shared tasks: removed by the owner of the inbox or the task's creator
            {"Fremder schickt eine Aufgabe",
             fremd,
             Zugriff::anlegen,
             u"geteilte_aufgaben/uA/tasks/T2"_s,
             {},
             CloudMap {{u"erstelltVonUid"_s, u"uF"_s}},
             true},
            {"Fremder löscht eine fremde geteilte Aufgabe",
             fremd,
             Zugriff::loeschen,
             u"geteilte_aufgaben/uA/tasks/T1"_s,
             CloudMap {{u"erstelltVonUid"_s, u"uL"_s}},
             {},
             false},
            {"Ersteller löscht seine geteilte Aufgabe",
             leser,
             Zugriff::loeschen,
             u"geteilte_aufgaben/uA/tasks/T1"_s,
             CloudMap {{u"erstelltVonUid"_s, u"uL"_s}},
             {},
             true},
            {"Empfänger löscht die geteilte Aufgabe",
             inhaber,
             Zugriff::loeschen,
             u"geteilte_aufgaben/uA/tasks/T1"_s,
             CloudMap {{u"erstelltVonUid"_s, u"uL"_s}},
             {},
             true},

            // locks: need the record's read right and reach at most a few minutes ahead
            {"Freie Sperre eines neuen Dokuments nehmen",
             fremd,
             Zugriff::anlegen,
             u"angebote_locks/A1/global_lock/global"_s,
             {},
             sperre(u"uF"_s, um(60)),
             true},
            {"Sperre auf einen fremden Datensatz",
             fremd,
             Zugriff::anlegen,
             u"angebote_locks/A2/global_lock/global"_s,
             {},
             sperre(u"uF"_s, um(60)),
             false},
            {"Sperre auf den eigenen Datensatz",
             inhaber,
             Zugriff::anlegen,
             u"angebote_locks/A2/global_lock/global"_s,
             {},
             sperre(u"uA"_s, um(60)),
             true},
            {"Sperre bis 2100",
             inhaber,
             Zugriff::anlegen,
             u"angebote_locks/A2/global_lock/global"_s,
             {},
             sperre(u"uA"_s, Zeitstempel::aus(QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC))),
             false},
            // a time written as ISO-8601 text counts as well
            {"Sperre bis in einer Minute, als Text",
             inhaber,
             Zugriff::anlegen,
             u"angebote_locks/A2/global_lock/global"_s,
             {},
             mit(sperre(u"uA"_s, um(60)), u"heartbeatBis"_s, u"2026-01-15T09:01:00.000Z"_s),
             true},
            {"Sperre bis 2100, als Text",
             inhaber,
             Zugriff::anlegen,
             u"angebote_locks/A2/global_lock/global"_s,
             {},
             mit(sperre(u"uA"_s, um(60)), u"heartbeatBis"_s, u"2100-01-01T00:00:00.000Z"_s),
             false},
            {"Sperre ohne Ablauf",
             inhaber,
             Zugriff::anlegen,
             u"angebote_locks/A2/global_lock/global"_s,
             {},
             ohne(sperre(u"uA"_s, um(60)), u"heartbeatBis"_s),
             false},
            {"Verlängerung um eine Stunde",
             inhaber,
             Zugriff::aendern,
             u"angebote_locks/A2/global_lock/global"_s,
             sperre(u"uA"_s, um(30)),
             sperre(u"uA"_s, um(3600)),
             false},
            {"Etagensperre für 90 s",
             leser,
             Zugriff::anlegen,
             u"projekte_locks/PB1/etagen/E1"_s,
             {},
             sperre(u"uL"_s, um(90)),
             true},
            {"Etagensperre für eine Stunde",
             leser,
             Zugriff::anlegen,
             u"projekte_locks/PB1/etagen/E1"_s,
             {},
             sperre(u"uL"_s, um(3600)),
             false},
            {"Leser sieht die Sperre seines Projekts",
             leser,
             Zugriff::lesen,
             u"projekte_locks/PB1/global_lock/global"_s,
             sperre(u"uA"_s, um(60)),
             {},
             true},
            {"Fremder sieht die Sperre eines fremden Projekts",
             fremd,
             Zugriff::lesen,
             u"projekte_locks/PB1/global_lock/global"_s,
             sperre(u"uA"_s, um(60)),
             {},
             false},
            {"Gültige fremde Sperre nicht nehmen",
             leser,
             Zugriff::aendern,
             u"projekte_locks/PB1/global_lock/global"_s,
             sperre(u"uA"_s, um(30)),
             sperre(u"uL"_s, um(60)),
             false},
            {"Abgelaufene Sperre nehmen",
             leser,
             Zugriff::aendern,
             u"projekte_locks/PB1/global_lock/global"_s,
             sperre(u"uA"_s, um(-30)),
             sperre(u"uL"_s, um(60)),
             true},
            {"Übernahme-Anfrage stellen",
             leser,
             Zugriff::aendern,
             u"projekte_locks/PB1/global_lock/global"_s,
             sperre(u"uA"_s, um(30)),
             mit(mit(sperre(u"uA"_s, um(30)), u"uebernahmeAnforderungVon"_s, u"uL"_s),
                 u"uebernahmeAnforderungName"_s,
                 u"L"_s),
             true},
            {"Fremder verlängert nicht",
             leser,
             Zugriff::aendern,
             u"projekte_locks/PB1/etagen/E1"_s,
             sperre(u"uA"_s, um(-30)),
             sperre(u"uA"_s, um(60)),
             false},
            {"Fremder gibt nicht frei",
             leser,
             Zugriff::loeschen,
             u"projekte_locks/PB1/global_lock/global"_s,
             sperre(u"uA"_s, um(30)),
             {},
             false},
            {"Halter gibt frei",
             inhaber,
             Zugriff::loeschen,
             u"projekte_locks/PB1/global_lock/global"_s,
             sperre(u"uA"_s, um(30)),
             {},
             true},
            {"Unbekannte Sperrart",
             inhaber,
             Zugriff::anlegen,
             u"irgendwas_locks/X/global_lock/global"_s,
             {},
             sperre(u"uA"_s, um(60)),
             false},

            // presence
            {"Eigene Anwesenheit",
             leser,
             Zugriff::aendern,
             u"projekte_presence/PB1/users/uL"_s,
             CloudMap {},
             CloudMap {{u"x"_s, 1}},
             true},
            {"Fremde Anwesenheit",
             leser,
             Zugriff::aendern,
             u"projekte_presence/PB1/users/uA"_s,
             CloudMap {},
             CloudMap {{u"x"_s, 1}},
             false},
            {"Anwesenheit im fremden Projekt",
             fremd,
             Zugriff::lesen,
             u"projekte_presence/PB1/users/uA"_s,
             CloudMap {},
             {},
             false},

            // chat: the two participants, each sending in his own name
            {"Teilnehmer liest den Chat",
             fremd,
             Zugriff::lesen,
             u"chats/uA_uF"_s,
             CloudMap {{u"teilnehmer"_s, CloudListe {u"uA"_s, u"uF"_s}}},
             {},
             true},
            {"Dritter liest den Chat",
             leser,
             Zugriff::lesen,
             u"chats/uA_uF"_s,
             CloudMap {{u"teilnehmer"_s, CloudListe {u"uA"_s, u"uF"_s}}},
             {},
             false},
            {"Dritter liest eine Nachricht",
             leser,
             Zugriff::lesen,
             u"chats/uA_uF/nachrichten/N1"_s,
             CloudMap {{u"senderUid"_s, u"uA"_s}},
             {},
             false},
            {"Nachricht im eigenen Namen",
             fremd,
             Zugriff::anlegen,
             u"chats/uA_uF/nachrichten/N1"_s,
             {},
             CloudMap {{u"senderUid"_s, u"uF"_s}, {u"text"_s, u"Hallo"_s}},
             true},
            {"Nachricht im Namen des anderen",
             fremd,
             Zugriff::anlegen,
             u"chats/uA_uF/nachrichten/N1"_s,
             {},
             CloudMap {{u"senderUid"_s, u"uA"_s}, {u"text"_s, u"Hallo"_s}},
             false},

            // community catalogues: the submitter's, reviewed by the server
            {"Jeder liest die Gemeinschaftsleuchten",
             fremd,
             Zugriff::lesen,
             u"community_leuchten/C1"_s,
             CloudMap {{u"eigentuemerId"_s, u"uA"_s}},
             {},
             true},
            {"Eigene Einreichung",
             fremd,
             Zugriff::anlegen,
             u"community_leuchten/C2"_s,
             {},
             CloudMap {{u"eigentuemerId"_s, u"uF"_s}, {u"name"_s, u"Pendel"_s}},
             true},
            {"Einreichung als verifiziert",
             fremd,
             Zugriff::anlegen,
             u"community_leuchten/C2"_s,
             {},
             CloudMap {{u"eigentuemerId"_s, u"uF"_s}, {u"verifiziert"_s, true}},
             false},
            {"Einreichung ungeprüft, wie das Formular sie schreibt",
             fremd,
             Zugriff::anlegen,
             u"community_moebel/C3"_s,
             {},
             CloudMap {{u"eigentuemerId"_s, u"uF"_s},
                       {u"eingereichtVon"_s, u"uF"_s},
                       {u"verifiziert"_s, false},
                       {u"abgelehnt"_s, false},
                       {u"notiz"_s, nullptr}},
             true},
            {"Einreichung mit eigenem Ablehnungsgrund",
             fremd,
             Zugriff::anlegen,
             u"community_texturen/C3"_s,
             {},
             CloudMap {{u"eigentuemerId"_s, u"uF"_s},
                       {u"verifiziert"_s, false},
                       {u"ablehnungsGrund"_s, u"x"_s}},
             false},
            {"Einreichung in die Liste eines anderen",
             fremd,
             Zugriff::anlegen,
             u"community_moebel/C3"_s,
             {},
             CloudMap {{u"eigentuemerId"_s, u"uF"_s}, {u"eingereichtVon"_s, u"uA"_s}},
             false},
            {"Eigenen Ablehnungsgrund ändern",
             inhaber,
             Zugriff::aendern,
             u"community_moebel/C1"_s,
             CloudMap {{u"eigentuemerId"_s, u"uA"_s}, {u"ablehnungsGrund"_s, u"Lizenz"_s}},
             CloudMap {{u"eigentuemerId"_s, u"uA"_s}, {u"ablehnungsGrund"_s, u"ok"_s}},
             false},
            {"Einreichung im Namen eines anderen",
             fremd,
             Zugriff::anlegen,
             u"community_moebel/C2"_s,
             {},
             CloudMap {{u"eigentuemerId"_s, u"uA"_s}},
             false},
            {"Fremde Einreichung ändern",
             fremd,
             Zugriff::aendern,
             u"community_moebel/C1"_s,
             CloudMap {{u"eigentuemerId"_s, u"uA"_s}, {u"name"_s, u"Stuhl"_s}},
             CloudMap {{u"eigentuemerId"_s, u"uA"_s}, {u"name"_s, u"Spam"_s}},
             false},
            {"Eigene Einreichung abweisen",
             inhaber,
             Zugriff::aendern,
             u"community_moebel/C1"_s,
             CloudMap {{u"eigentuemerId"_s, u"uA"_s}},
             CloudMap {{u"eigentuemerId"_s, u"uA"_s}, {u"abgelehnt"_s, false}},
             false},
            {"Eigene Einreichung zurückziehen",
             inhaber,
             Zugriff::loeschen,
             u"community_texturen/C1"_s,
             CloudMap {{u"eigentuemerId"_s, u"uA"_s}},
             {},
             true},

            // module rights of the member record on company data
            {"Verkäufer liest Kunden seiner Firma",
             verkaeufer,
             Zugriff::lesen,
             u"kunden/K1"_s,
             k,
             {},
             true},
            {"Monteur ohne Kundenrecht liest Kunden seiner Firma",
             mitglied,
             Zugriff::lesen,
             u"kunden/K1"_s,
             k,
             {},
             false},
            {"Monteur ohne Kundenrecht liest die Firmenkopie",
             mitglied,
             Zugriff::lesen,
             u"firmen/F/kunden/K1"_s,
             k,
             {},
             false},
            {"Monteur liest ein Angebot seiner Firma nicht",
             mitglied,
             Zugriff::lesen,
             u"angebote/A2"_s,
             *quelle.dokument(u"angebote/A2"_s),
             {},
             false},
            {"Admin liest ein HR-Gespräch",
             admin,
             Zugriff::lesen,
             u"lizenzen/K/hr_gespraeche/G1"_s,
             CloudMap {},
             {},
             true},
            {"Monteur liest ein HR-Gespräch",
             mitglied,
             Zugriff::lesen,
             u"lizenzen/K/hr_gespraeche/G1"_s,
             CloudMap {},
             {},
             false},
            {"Monteur löscht einen Bewerber",
             mitglied,
             Zugriff::loeschen,
             u"lizenzen/K/hr_bewerber/B1"_s,
             CloudMap {},
             {},
             false},
            {"Monteur legt einen Grabstein für einen Bewerber an",
             mitglied,
             Zugriff::anlegen,
             u"lizenzen/K/hr_bewerber_tombstones/B1"_s,
             {},
             CloudMap {{u"id"_s, u"B1"_s}},
             false},
            {"Admin löscht einen Bewerber",
             admin,
             Zugriff::loeschen,
             u"lizenzen/K/hr_bewerber/B1"_s,
             CloudMap {},
             {},
             true},
            {"Monteur stempelt (Arbeitszeit)",
             mitglied,
             Zugriff::anlegen,
             u"lizenzen/K/hr_arbeitszeit/T1"_s,
             {},
             CloudMap {{u"id"_s, u"T1"_s}},
             true},
            {"Verkäufer ohne Planungsrecht legt einen Einsatz an",
             verkaeufer,
             Zugriff::anlegen,
             u"lizenzen/K/hr_einsatz_termine/T1"_s,
             {},
             CloudMap {{u"id"_s, u"T1"_s}},
             false},
            {"Fremder liest Arbeitszeiten",
             fremd,
             Zugriff::lesen,
             u"lizenzen/K/hr_arbeitszeit/T1"_s,
             CloudMap {},
             {},
             false},
            {"Monteur setzt einen Stundensatz",
             mitglied,
             Zugriff::aendern,
             u"firmenLizenzen/K/stundensaetze/S1"_s,
             CloudMap {{u"verkaufspreis"_s, 60}},
             CloudMap {{u"verkaufspreis"_s, 1}},
             false},
            {"Monteur liest die Stundensätze",
             mitglied,
             Zugriff::lesen,
             u"firmenLizenzen/K/stundensaetze/S1"_s,
             CloudMap {{u"verkaufspreis"_s, 60}},
             {},
             true},
            {"Admin setzt einen Stundensatz",
             admin,
             Zugriff::aendern,
             u"firmenLizenzen/K/stundensaetze/S1"_s,
             CloudMap {{u"verkaufspreis"_s, 60}},
             CloudMap {{u"verkaufspreis"_s, 65}},
             true},

            // forum and broadcasts
            {"Reaktion hinzufügen",
             fremd,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-1800)),
             mit(beitrag(um(-1800)),
                 u"reaktionen"_s,
                 CloudMap {{u"hilfreich"_s, CloudListe {u"uL"_s, u"uF"_s}}}),
             true},
            {"Fremde Reaktion entfernen",
             fremd,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-1800)),
             mit(beitrag(um(-1800)), u"reaktionen"_s, CloudMap {{u"hilfreich"_s, CloudListe {}}}),
             false},
            {"Eigene Reaktion zurücknehmen",
             leser,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-1800)),
             mit(beitrag(um(-1800)), u"reaktionen"_s, CloudMap {{u"hilfreich"_s, CloudListe {}}}),
             true},
            {"Antwortzahl um eins",
             fremd,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-1800)),
             mit(beitrag(um(-1800)), u"antwortCount"_s, 3),
             true},
            {"Antwortzahl beliebig",
             fremd,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-1800)),
             mit(beitrag(um(-1800)), u"antwortCount"_s, 1000),
             false},
            {"Selbst melden",
             fremd,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-1800)),
             mit(beitrag(um(-1800)), u"gemeldetVon"_s, CloudListe {u"uF"_s}),
             true},
            {"Im Namen anderer melden",
             fremd,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-1800)),
             mit(beitrag(um(-1800)), u"gemeldetVon"_s, CloudListe {u"uF"_s, u"uX"_s}),
             false},
            {"Fremder ändert den Text",
             fremd,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-60)),
             mit(beitrag(um(-60)), u"text"_s, u"Spam"_s),
             false},
            {"Autor ändert den Text nach fünf Minuten",
             inhaber,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-300)),
             mit(beitrag(um(-300)), u"text"_s, u"Frage, genauer"_s),
             true},
            {"Autor ändert den Text nach einer halben Stunde",
             inhaber,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-1800)),
             mit(beitrag(um(-1800)), u"text"_s, u"Frage, genauer"_s),
             false},
            {"Autor verschiebt den Zeitpunkt",
             inhaber,
             Zugriff::aendern,
             u"forum/P1"_s,
             beitrag(um(-1800)),
             mit(beitrag(um(-1800)), u"erstelltAm"_s, jetzt),
             false},
            {"Beitrag aus der Zukunft",
             inhaber,
             Zugriff::anlegen,
             u"forum/P2"_s,
             {},
             mit(beitrag(um(365 * 86400)), u"reaktionen"_s, CloudMap {}),
             false},
            {"Neuer Beitrag",
             inhaber,
             Zugriff::anlegen,
             u"forum/P2"_s,
             {},
             mit(mit(beitrag(jetzt), u"reaktionen"_s, CloudMap {}), u"antwortCount"_s, 0),
             true},
            {"Neuer Beitrag mit Reaktionen und Antworten",
             inhaber,
             Zugriff::anlegen,
             u"forum/P2"_s,
             {},
             beitrag(jetzt),
             false},
            {"Fremder löscht eine fremde Antwort",
             fremd,
             Zugriff::loeschen,
             u"forum/P1/antworten/R1"_s,
             CloudMap {{u"autorUid"_s, u"uA"_s}},
             {},
             false},
            {"Administrator löscht eine fremde Antwort",
             betreiber,
             Zugriff::loeschen,
             u"forum/P1/antworten/R1"_s,
             CloudMap {{u"autorUid"_s, u"uA"_s}},
             {},
             true},
            {"Fremder sendet eine Rundmitteilung",
             fremd,
             Zugriff::anlegen,
             u"broadcasts/B1"_s,
             {},
             CloudMap {{u"titel"_s, u"Gratis"_s}},
             false},
            {"Administrator sendet eine Rundmitteilung",
             betreiber,
             Zugriff::anlegen,
             u"broadcasts/B1"_s,
             {},
             CloudMap {{u"titel"_s, u"Wartung"_s}},
             true},
            {"Jeder liest Rundmitteilungen",
             fremd,
             Zugriff::lesen,
             u"broadcasts/B1"_s,
             CloudMap {},
             {},
             true},
            {"Fremder ernennt sich zum Moderator",
             fremd,
             Zugriff::anlegen,
             u"moderatoren/f@x.de"_s,
             {},
             CloudMap {{u"email"_s, u"f@x.de"_s}},
             false},
            {"Fremder legt ein Oberthema an",
             fremd,
             Zugriff::anlegen,
             u"forumThemen/T1"_s,
             {},
             CloudMap {{u"istOberthema"_s, true}, {u"erstelltVon"_s, u"uF"_s}},
             false},
            {"Fremder legt ein Unterthema an",
             fremd,
             Zugriff::anlegen,
             u"forumThemen/T1"_s,
             {},
             CloudMap {{u"istOberthema"_s, false},
                       {u"oberthemaId"_s, u"T0"_s},
                       {u"erstelltVon"_s, u"uF"_s}},
             true},

            // the shared presets load before sign-in
            {"Abgemeldet liest die globalen Möbel",
             abgemeldet,
             Zugriff::lesen,
             u"global_moebel_katalog/M1"_s,
             CloudMap {},
             {},
             true},
            {"Abgemeldet schreibt die globalen Möbel",
             abgemeldet,
             Zugriff::anlegen,
             u"global_moebel_katalog/M1"_s,
             {},
             CloudMap {},
             false},
            {"Abgemeldet liest eigene Vorlagen nicht",
             abgemeldet,
             Zugriff::lesen,
             u"moebel_katalog_custom/M1"_s,
             eigenerSatz(u"M1"_s, u"uA"_s),
             {},
             false},

            // anything else
            {"Unbekannter Pfad", inhaber, Zugriff::lesen, u"irgendwas/X"_s, CloudMap {}, {}, false},
        },
        quelle);
}

// A query is decided on its constraints: refused whenever a document it could find is not
// readable, whatever the store holds.
// The last gaps: counters and reservations of the company follow the right of their document
// kind and the cloud's time, chat messages keep sender, text and read mark apart, presence beats
// carry the cloud's time. Each attack beside the allowed neighbour.
TEST_P(Zugriffsregeln, ZaehlerChatUndAnwesenheit)
{
    Quelle quelle = welt();
    const QString re = u"firmen/F/nummernkreise/nummernkreis_RE-2026"_s;
    const QString an = u"firmen/F/nummernkreise/nummernkreis_AN-2026"_s;
    const QString xy = u"firmen/F/nummernkreise/nummernkreis_XY-2026"_s;
    const CloudMap stand5 = {{u"stand"_s, 5}};
    const QString reservierung = u"firmen/F/wartungsReservierungen/wartung_V1_2026-02-01"_s;
    const Zeitstempel spaet = Zeitstempel::aus(QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC));
    auto reserviert = [](Zeitstempel am) {
        return CloudMap {{u"vertragId"_s, u"V1"_s},
                         {u"status"_s, u"reserviert"_s},
                         {u"uid"_s, u"uD"_s},
                         {u"am"_s, am}};
    };
    const QString nachricht = u"chats/uA_uL/nachrichten/N1"_s;
    const CloudMap gesendet = {
        {u"senderUid"_s, u"uA"_s}, {u"text"_s, u"Hallo"_s}, {u"gelesen"_s, false}};
    const QString anwesenheit = u"projekte_presence/PB1/users/uL"_s;
    pruefe(
        {
            // number counters: the right of the document kind, never backwards
            {"Monteur setzt den Rechnungszähler",
             mitglied,
             Zugriff::aendern,
             re,
             stand5,
             CloudMap {{u"stand"_s, 0}},
             false},
            {"Admin zieht die nächste Rechnungsnummer",
             admin,
             Zugriff::aendern,
             re,
             stand5,
             CloudMap {{u"stand"_s, 6}},
             true},
            {"Admin setzt den Rechnungszähler zurück",
             admin,
             Zugriff::aendern,
             re,
             stand5,
             CloudMap {{u"stand"_s, 0}},
             false},
            {"Verkäufer ohne Rechnungsrecht zieht eine Rechnungsnummer",
             verkaeufer,
             Zugriff::anlegen,
             re,
             {},
             CloudMap {{u"stand"_s, 1}},
             false},
            {"Verkäufer zieht eine Angebotsnummer",
             verkaeufer,
             Zugriff::anlegen,
             an,
             {},
             CloudMap {{u"stand"_s, 1}},
             true},
            {"Verkäufer legt eine unbekannte Folge an",
             verkaeufer,
             Zugriff::anlegen,
             xy,
             {},
             CloudMap {{u"stand"_s, 1}},
             false},
            {"Admin legt eine unbekannte Folge an",
             admin,
             Zugriff::anlegen,
             xy,
             {},
             CloudMap {{u"stand"_s, 1}},
             true},
            {"Monteur liest den Zähler", mitglied, Zugriff::lesen, re, stand5, {}, true},
            // maintenance reservations: the contract right and the cloud's time
            {"Reservierung auf das Jahr 2100",
             admin,
             Zugriff::anlegen,
             reservierung,
             {},
             reserviert(spaet),
             false},
            {"Reservierung zur Zeit der Cloud",
             admin,
             Zugriff::anlegen,
             reservierung,
             {},
             reserviert(jetzt),
             true},
            {"Monteur ohne Vertragsrecht reserviert",
             mitglied,
             Zugriff::anlegen,
             reservierung,
             {},
             reserviert(jetzt),
             false},
            // chat: the sender's text, the recipient's read mark
            {"Absender setzt gelesen",
             inhaber,
             Zugriff::aendern,
             nachricht,
             gesendet,
             mit(gesendet, u"gelesen"_s, true),
             false},
            {"Empfänger setzt gelesen",
             leser,
             Zugriff::aendern,
             nachricht,
             gesendet,
             mit(gesendet, u"gelesen"_s, true),
             true},
            {"Empfänger schreibt den Text um",
             leser,
             Zugriff::aendern,
             nachricht,
             gesendet,
             mit(gesendet, u"text"_s, u"Tschüss"_s),
             false},
            {"Absender bearbeitet seinen Text",
             inhaber,
             Zugriff::aendern,
             nachricht,
             gesendet,
             mit(gesendet, u"text"_s, u"Hallo!"_s),
             true},
            {"Empfänger macht sich zum Absender",
             leser,
             Zugriff::aendern,
             nachricht,
             gesendet,
             mit(gesendet, u"senderUid"_s, u"uL"_s),
             false},
            {"Neue Nachricht schon gelesen",
             inhaber,
             Zugriff::anlegen,
             u"chats/uA_uL/nachrichten/N2"_s,
             {},
             mit(gesendet, u"gelesen"_s, true),
             false},
            {"Neue Nachricht ungelesen",
             inhaber,
             Zugriff::anlegen,
             u"chats/uA_uL/nachrichten/N2"_s,
             {},
             gesendet,
             true},
            // presence: the cloud's time
            {"Anwesenheit im Jahr 2100",
             leser,
             Zugriff::anlegen,
             anwesenheit,
             {},
             CloudMap {{u"letzteAktivitaet"_s, spaet}},
             false},
            {"Anwesenheit zur Zeit der Cloud",
             leser,
             Zugriff::anlegen,
             anwesenheit,
             {},
             CloudMap {{u"letzteAktivitaet"_s, jetzt}},
             true},
        },
        quelle);
}

TEST_P(Zugriffsregeln, AbfragenNachIhrenBedingungen)
{
    const Quelle quelle = welt();
    struct AbfrageFall
    {
        const char *name;
        Aufrufer wer;
        Abfrage abfrage;
        bool erlaubt;
    };
    const Abfrage kunden = Abfrage::auf(u"kunden"_s);
    const AbfrageFall faelle[] = {
        {"Eigene Sätze", fremd, kunden.wo(u"eigentuemerId"_s, Vergleich::gleich, u"uF"_s), true},
        {"Sätze eines anderen",
         fremd,
         kunden.wo(u"eigentuemerId"_s, Vergleich::gleich, u"uA"_s),
         false},
        {"Geteilte Sätze",
         leser,
         kunden.wo(u"freigegebeneUids"_s, Vergleich::enthaelt, u"uL"_s),
         true},
        {"Nach Namen über alle Sätze",
         fremd,
         kunden.wo(u"name"_s, Vergleich::gleich, u"Müller"_s),
         false},
        {"Nach Namen unter den eigenen",
         fremd,
         kunden.wo(u"eigentuemerId"_s, Vergleich::gleich, u"uF"_s)
             .wo(u"name"_s, Vergleich::gleich, u"Müller"_s),
         true},
        {"Firmenschlüssel als Verkäufer",
         verkaeufer,
         kunden.wo(u"lizenzSchluessel"_s, Vergleich::gleich, u"K"_s),
         true},
        {"Firmenschlüssel als Monteur ohne Kundenrecht",
         mitglied,
         kunden.wo(u"lizenzSchluessel"_s, Vergleich::gleich, u"K"_s),
         false},
        {"Fremder Firmenschlüssel",
         fremd,
         kunden.wo(u"lizenzSchluessel"_s, Vergleich::gleich, u"K"_s),
         false},
        {"Eigentümer in einer Liste, die nur ihn nennt",
         fremd,
         kunden.wo(u"eigentuemerId"_s, Vergleich::in, CloudListe {u"uF"_s}),
         true},
        {"Eigentümer in einer Liste mit anderen",
         fremd,
         kunden.wo(u"eigentuemerId"_s, Vergleich::in, CloudListe {u"uF"_s, u"uA"_s}),
         false},
        {"Firmenkopie als Verkäufer", verkaeufer, Abfrage::auf(u"firmen/F/kunden"_s), true},
        {"Firmenkopie als Fremder", fremd, Abfrage::auf(u"firmen/F/kunden"_s), false},
        // the company key of every company
        {"Alle Firmen", fremd, Abfrage::auf(u"firmen"_s), false},
        {"Die eigene Firma über ihren Schlüssel",
         mitglied,
         Abfrage::auf(u"firmen"_s).wo(u"lizenzSchluessel"_s, Vergleich::gleich, u"K"_s),
         true},
        {"Firmendokument über die eigene Adresse",
         fremd,
         Abfrage::auf(u"firmenLizenzen"_s).wo(u"kundeEmail"_s, Vergleich::gleich, u"f@x.de"_s),
         true},
        {"Firmendokument über eine fremde Adresse",
         fremd,
         Abfrage::auf(u"firmenLizenzen"_s).wo(u"kundeEmail"_s, Vergleich::gleich, u"a@x.de"_s),
         false},
        {"Eigener Mitgliedseintrag, eingeladen oder aktiv",
         mitglied,
         Abfrage::auf(u"mitgliedsEintraege"_s)
             .wo(u"email"_s, Vergleich::gleich, u"m@x.de"_s)
             .wo(u"status"_s, Vergleich::in, CloudListe {u"eingeladen"_s, u"aktiv"_s}),
         true},
        {"Eigene Entfernung über alle Plätze",
         ehemalig,
         Abfrage::auf(u"mitgliedsEintraege"_s)
             .wo(u"letzteEntfernungen"_s, Vergleich::enthaelt, u"e@x.de"_s)
             .begrenzt(1),
         true},
        {"Fremde Entfernung über alle Plätze",
         fremd,
         Abfrage::auf(u"mitgliedsEintraege"_s)
             .wo(u"letzteEntfernungen"_s, Vergleich::enthaelt, u"e@x.de"_s),
         false},
        {"Mitgliedseinträge einer fremden Firma",
         zweiteFirma,
         Abfrage::auf(u"mitgliedsEintraege"_s).wo(u"lizenzSchluessel"_s, Vergleich::gleich, u"K"_s),
         false},
        {"Eigene Mitgliedschaft über alle Firmen",
         mitglied,
         Abfrage::gruppe(u"mitglieder"_s).wo(u"email"_s, Vergleich::gleich, u"m@x.de"_s),
         true},
        {"Fremde Mitgliedschaft über alle Firmen",
         zweiteFirma,
         Abfrage::gruppe(u"mitglieder"_s).wo(u"email"_s, Vergleich::gleich, u"m@x.de"_s),
         false},
        {"Gruppe ohne Regel", inhaber, Abfrage::gruppe(u"tasks"_s), false},
        {"Eigene Projektaufgaben über alle Projekte",
         fremd,
         Abfrage::gruppe(u"aufgaben"_s).wo(u"erstelltVonUid"_s, Vergleich::gleich, u"uF"_s),
         true},
        {"Fremde Projektaufgaben über alle Projekte",
         fremd,
         Abfrage::gruppe(u"aufgaben"_s).wo(u"erstelltVonUid"_s, Vergleich::gleich, u"uA"_s),
         false},
        {"Eigene Chats",
         fremd,
         Abfrage::auf(u"chats"_s).wo(u"teilnehmer"_s, Vergleich::enthaelt, u"uF"_s),
         true},
        {"Alle Chats", fremd, Abfrage::auf(u"chats"_s), false},
        {"Alle Sperren aller Projekte", inhaber, Abfrage::gruppe(u"etagen"_s), false},
        {"Offene Einladungen an mich",
         fremd,
         Abfrage::auf(u"einladungen"_s)
             .wo(u"empfaengerEmail"_s, Vergleich::gleich, u"f@x.de"_s)
             .wo(u"status"_s, Vergleich::gleich, u"ausstehend"_s),
         true},
        {"Offene Einladungen an alle",
         fremd,
         Abfrage::auf(u"einladungen"_s).wo(u"status"_s, Vergleich::gleich, u"ausstehend"_s),
         false},
        {"Anwesenheit im eigenen Projekt",
         leser,
         Abfrage::auf(u"projekte_presence/PB1/users"_s)
             .wo(u"letzteAktivitaet"_s, Vergleich::groesser, jetzt),
         true},
        {"Anwesenheit im fremden Projekt",
         fremd,
         Abfrage::auf(u"projekte_presence/PB1/users"_s),
         false},
        {"Globale Vorlagen abgemeldet", abgemeldet, Abfrage::auf(u"global_moebel_katalog"_s), true},
        {"Kunden abgemeldet", abgemeldet, kunden, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto antwort = richter->abfrageVerweigert(f.wer, f.abfrage, quelle);
        EXPECT_EQ(!antwort.has_value(), f.erlaubt) << antwort.value_or(QString()).toStdString();
    }
}

TEST_P(Zugriffsregeln, Dateipfade)
{
    const Quelle quelle = welt();
    struct DateiFall
    {
        const char *name;
        heim::DateiFall fall;
        bool erlaubt;
    };
    const std::optional<QString> neu;
    const DateiFall faelle[] = {
        {"Eigenes Logo", {inhaber, DateiZugriff::schreiben, u"users/uA/profil/logo.png"_s}, true},
        {"Fremdes Logo", {fremd, DateiZugriff::lesen, u"users/uA/profil/logo.png"_s}, false},
        {"Fremde Projektdatei überschreiben",
         {fremd, DateiZugriff::schreiben, u"projekte/uA/PB1.json"_s, u"uA"_s},
         false},
        // a project's file follows the project's record
        {"Leser liest die Projektdatei",
         {leser, DateiZugriff::lesen, u"projekte/uA/PB1.json"_s},
         true},
        {"Fremder liest die Projektdatei",
         {fremd, DateiZugriff::lesen, u"projekte/uA/PB1.json"_s},
         false},
        {"Leser schreibt die Projektdatei",
         {leser, DateiZugriff::schreiben, u"projekte/uA/PB1.json"_s, u"uA"_s},
         false},
        {"Vollzugriff schreibt die Projektdatei",
         {voll, DateiZugriff::schreiben, u"projekte/uA/PV1.json"_s, u"uA"_s},
         true},
        {"Vollzugriff löscht die Projektdatei",
         {voll, DateiZugriff::loeschen, u"projekte/uA/PV1.json"_s, u"uA"_s},
         false},
        {"Projektdatei unter anderem Eigentümer",
         {leser, DateiZugriff::lesen, u"projekte/uF/PB1.json"_s},
         false},
        {"Andere Datei im Projektordner",
         {leser, DateiZugriff::lesen, u"projekte/uA/PB1.png"_s},
         false},
        {"Öffentlicher Katalog abgemeldet",
         {abgemeldet, DateiZugriff::lesen, u"leuchten_katalog/index.json"_s},
         true},
        {"Öffentlichen Katalog schreiben",
         {inhaber, DateiZugriff::schreiben, u"leuchten_katalog/index.json"_s},
         false},
        {"Eigener Beleg",
         {fremd, DateiZugriff::schreiben, u"belege/u_uF/bestellung/B/a.pdf"_s},
         true},
        {"Fremder Beleg",
         {fremd, DateiZugriff::schreiben, u"belege/u_uA/bestellung/B/a.pdf"_s},
         false},
        // personnel files need the HR right
        {"Admin liest eine Personalakte",
         {admin, DateiZugriff::lesen, u"lizenzen/K/personalakte/1/d.pdf"_s, u"uD"_s},
         true},
        {"Monteur liest eine Personalakte",
         {mitglied, DateiZugriff::lesen, u"lizenzen/K/personalakte/1/d.pdf"_s, u"uD"_s},
         false},
        {"Monteur legt eine Personalakte ab",
         {mitglied, DateiZugriff::schreiben, u"lizenzen/K/personalakte/1/e.pdf"_s, neu},
         false},
        {"Fremder liest eine Personalakte",
         {fremd, DateiZugriff::lesen, u"lizenzen/K/personalakte/1/d.pdf"_s, u"uD"_s},
         false},
        // shared folders: stored files are the uploader's
        {"Neues Forumsbild", {fremd, DateiZugriff::schreiben, u"forumBilder/B2"_s, neu}, true},
        {"Fremdes Forumsbild überschreiben",
         {fremd, DateiZugriff::schreiben, u"forumBilder/B1"_s, u"uA"_s},
         false},
        {"Eigenes Forumsbild überschreiben",
         {inhaber, DateiZugriff::schreiben, u"forumBilder/B1"_s, u"uA"_s},
         true},
        {"Fremdes Möbelmodell löschen",
         {fremd, DateiZugriff::loeschen, u"community_moebel/m.glb"_s, u"uA"_s},
         false},
        {"Eigene Textur löschen",
         {inhaber, DateiZugriff::loeschen, u"community_texturen/t.png"_s, u"uA"_s},
         true},
        {"Neues Leuchtenfoto hochladen",
         {fremd, DateiZugriff::schreiben, u"community_leuchten/L1/foto.png"_s, {}},
         true},
        {"Fremdes Leuchtenfoto ersetzen",
         {fremd, DateiZugriff::schreiben, u"community_leuchten/L1/foto.png"_s, u"uA"_s},
         false},
        {"Fremde Textur lesen",
         {fremd, DateiZugriff::lesen, u"community_texturen/t.png"_s, u"uA"_s},
         true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto antwort = richter->dateiVerweigert(f.fall, quelle);
        EXPECT_EQ(!antwort.has_value(), f.erlaubt) << antwort.value_or(QString()).toStdString();
    }
}

// Every business document kind, asked of both backends: the company reaches its documents
// through the kind's module and no other, the read list writes only where the kind allows it,
// full access always, and whoever reads a document writes its sub-collections for readers.
TEST_P(Zugriffsregeln, JedeBelegartLiestUndSchreibt)
{
    Quelle quelle = welt();
    // Per module a member with nothing but its view right, and one with every other module's
    // full rights.
    QHash<QString, std::pair<Aufrufer, Aufrufer>> mitModul;
    int platz = 10;
    for (const Belegsammlung &art : belegsammlung::alle()) {
        const QString modul = belegsammlung::modulSchluessel(art);
        if (mitModul.contains(modul))
            continue;
        CloudMap nurDieses {{modul, CloudMap {{heim::recht::ansehen, true}}}};
        CloudMap alleAnderen;
        for (const Modul m : firma::alleModule())
            if (namensTabelle(m).name(m) != modul)
                alleAnderen.insert(namensTabelle(m).name(m),
                                   CloudMap {{heim::recht::ansehen, true},
                                             {heim::recht::anlegen, true},
                                             {heim::recht::bearbeiten, true},
                                             {heim::recht::loeschen, true}});
        const Aufrufer berechtigt {u"uR%1"_s.arg(platz), u"r%1@x.de"_s.arg(platz)};
        const Aufrufer anderer {u"uR%1"_s.arg(platz + 1), u"r%1@x.de"_s.arg(platz + 1)};
        quelle.docs.insert(
            u"mitgliedsEintraege/K_%1"_s.arg(platz),
            mit(mitgliedsSatz(berechtigt.email, u"eigene"_s), u"rechte"_s, nurDieses));
        quelle.docs.insert(
            u"mitgliedsEintraege/K_%1"_s.arg(platz + 1),
            mit(mitgliedsSatz(anderer.email, u"eigene"_s), u"rechte"_s, alleAnderen));
        mitModul.insert(modul, {berechtigt, anderer});
        platz += 2;
    }
    const auto beleg = [](const QString &id) {
        return CloudMap {{u"id"_s, id},
                         {u"eigentuemerId"_s, u"uA"_s},
                         {u"freigegebeneUids"_s, CloudListe {u"uL"_s}},
                         {u"vollzugriffUids"_s, CloudListe {u"uV"_s}},
                         {u"lizenzSchluessel"_s, u"K"_s},
                         {u"notiz"_s, u"alt"_s}};
    };
    // D2 is owned by the member who holds only the module's view right.
    const auto eigenerBeleg = [&](const Belegsammlung &art) {
        return mit(beleg(u"D2"_s),
                   u"eigentuemerId"_s,
                   mitModul.value(belegsammlung::modulSchluessel(art)).first.uid);
    };
    for (const Belegsammlung &art : belegsammlung::alle()) {
        quelle.docs.insert(art.sammlung + u"/D1"_s, beleg(u"D1"_s));
        quelle.docs.insert(art.sammlung + u"/D2"_s, eigenerBeleg(art));
    }

    for (const Belegsammlung &art : belegsammlung::alle()) {
        SCOPED_TRACE(art.sammlung.toStdString());
        const QString pfad = art.sammlung + u"/D1"_s;
        const CloudMap vorher = beleg(u"D1"_s);
        const CloudMap nachher = mit(vorher, u"notiz"_s, u"neu"_s);
        const auto &[mitRecht, ohneRecht] = mitModul.value(belegsammlung::modulSchluessel(art));
        struct BelegFall
        {
            std::string name;
            heim::RegelFall fall;
            bool erlaubt;
        };
        QList<BelegFall> faelle = {
            {"Modulrecht liest", {mitRecht, Zugriff::lesen, pfad, vorher, {}, jetzt}, true},
            {"Rechte anderer Module lesen nicht",
             {ohneRecht, Zugriff::lesen, pfad, vorher, {}, jetzt},
             false},
            {"Leseliste schreibt",
             {leser, Zugriff::aendern, pfad, vorher, nachher, jetzt},
             art.leserDuerfenSchreiben},
            {"Vollzugriff schreibt", {voll, Zugriff::aendern, pfad, vorher, nachher, jetzt}, true},
            // the row says whether the company's books need the module's right to write
            {"Eigentümer ohne Recht bearbeiten ändert unter dem Firmenschlüssel",
             {mitRecht,
              Zugriff::aendern,
              art.sammlung + u"/D2"_s,
              eigenerBeleg(art),
              mit(eigenerBeleg(art), u"notiz"_s, u"neu"_s),
              jetzt},
             !art.schreibenMitModulrecht},
        };
        for (const QString &unter : art.unterSammlungenFuerLeser)
            faelle.append({"Leseliste schreibt " + unter.toStdString(),
                           {leser,
                            Zugriff::anlegen,
                            pfad + u'/' + unter + u"/U1"_s,
                            {},
                            CloudMap {{u"id"_s, u"U1"_s}},
                            jetzt},
                           true});
        for (const BelegFall &f : std::as_const(faelle)) {
            SCOPED_TRACE(f.name);
            const auto antwort = richter->verweigert(f.fall, quelle);
            EXPECT_EQ(!antwort.has_value(), f.erlaubt) << antwort.value_or(QString()).toStdString();
        }
    }
}

// Customers and suppliers are the company's partners: under the company's key a member
// enters one only with the module's right to create and changes one only with the right to
// edit, also his own; without the key the record is his alone.
TEST_P(Zugriffsregeln, PartnerNachModulrecht)
{
    Quelle quelle = welt();
    struct Partner
    {
        QString sammlung;
        QString modul;
    };
    const Partner partner[] = {{u"kunden"_s, u"kunden"_s}, {u"lieferanten"_s, u"lieferanten"_s}};
    const Aufrufer nurLesen {u"uP1"_s, u"p1@x.de"_s};
    const Aufrufer anleger {u"uP2"_s, u"p2@x.de"_s};
    const Aufrufer bearbeiter {u"uP3"_s, u"p3@x.de"_s};
    const auto rechte = [&](std::initializer_list<QString> erlaubt) {
        CloudMap r;
        for (const QString &recht : erlaubt)
            r.insert(recht, true);
        CloudMap alle;
        for (const Partner &p : partner)
            alle.insert(p.modul, r);
        return alle;
    };
    quelle.docs.insert(u"mitgliedsEintraege/K_31"_s,
                       mit(mitgliedsSatz(nurLesen.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_32"_s,
                       mit(mitgliedsSatz(anleger.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::anlegen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_33"_s,
                       mit(mitgliedsSatz(bearbeiter.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::bearbeiten})));
    const auto satz = [](const QString &id, const QString &uid, const QString &schluessel) {
        return mit(eigenerSatz(id, uid), u"lizenzSchluessel"_s, schluessel);
    };
    const auto geaendert = [](CloudMap m) { return mit(std::move(m), u"notizen"_s, u"neu"_s); };
    for (const Partner &p : partner) {
        SCOPED_TRACE(p.sammlung.toStdString());
        const QString pfad = p.sammlung + u"/P9"_s;
        const CloudMap eigenerLeser = satz(u"P1"_s, u"uP1"_s, u"K"_s);
        const CloudMap eigenerAnleger = satz(u"P2"_s, u"uP2"_s, u"K"_s);
        const CloudMap eigenerBearbeiter = satz(u"P3"_s, u"uP3"_s, u"K"_s);
        quelle.docs.insert(p.sammlung + u"/P1"_s, eigenerLeser);
        quelle.docs.insert(p.sammlung + u"/P2"_s, eigenerAnleger);
        quelle.docs.insert(p.sammlung + u"/P3"_s, eigenerBearbeiter);
        pruefe(
            {
                {"Nur lesen legt keinen Partner der Firma an",
                 nurLesen,
                 Zugriff::anlegen,
                 pfad,
                 {},
                 satz(u"P9"_s, u"uP1"_s, u"K"_s),
                 false},
                {"Ohne Firmenschlüssel ist der Partner der eigene",
                 nurLesen,
                 Zugriff::anlegen,
                 pfad,
                 {},
                 satz(u"P9"_s, u"uP1"_s, QString()),
                 true},
                {"Recht anlegen legt an",
                 anleger,
                 Zugriff::anlegen,
                 pfad,
                 {},
                 satz(u"P9"_s, u"uP2"_s, u"K"_s),
                 true},
                {"Eigentümer ohne Recht bearbeiten ändert nicht",
                 nurLesen,
                 Zugriff::aendern,
                 p.sammlung + u"/P1"_s,
                 eigenerLeser,
                 geaendert(eigenerLeser),
                 false},
                {"Recht anlegen ändert nicht",
                 anleger,
                 Zugriff::aendern,
                 p.sammlung + u"/P2"_s,
                 eigenerAnleger,
                 geaendert(eigenerAnleger),
                 false},
                {"Recht bearbeiten ändert",
                 bearbeiter,
                 Zugriff::aendern,
                 p.sammlung + u"/P3"_s,
                 eigenerBearbeiter,
                 geaendert(eigenerBearbeiter),
                 true},
                {"Inhaber legt an",
                 inhaber,
                 Zugriff::anlegen,
                 pfad,
                 {},
                 satz(u"P9"_s, u"uA"_s, u"K"_s),
                 true},
            },
            quelle);
    }
}

// A meeting's transcript below a customer follows the customer: read by whoever reads it,
// written and deleted by whoever writes it, and under the company's key only with the right to
// change customers, also by the customer's own owner.
TEST_P(Zugriffsregeln, BesprechungsinhalteFolgenDemKunden)
{
    Quelle quelle = welt();
    const Aufrufer nurLesen {u"uP1"_s, u"p1@x.de"_s};
    const Aufrufer anleger {u"uP2"_s, u"p2@x.de"_s};
    const Aufrufer bearbeiter {u"uP3"_s, u"p3@x.de"_s};
    const auto rechte = [](std::initializer_list<QString> erlaubt) {
        CloudMap r;
        for (const QString &recht : erlaubt)
            r.insert(recht, true);
        return CloudMap {{u"kunden"_s, r}};
    };
    quelle.docs.insert(u"mitgliedsEintraege/K_31"_s,
                       mit(mitgliedsSatz(nurLesen.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_32"_s,
                       mit(mitgliedsSatz(anleger.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::anlegen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_33"_s,
                       mit(mitgliedsSatz(bearbeiter.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::bearbeiten})));
    const auto satz = [](const QString &id, const QString &uid, const QString &schluessel) {
        return mit(eigenerSatz(id, uid), u"lizenzSchluessel"_s, schluessel);
    };
    quelle.docs.insert(u"kunden/P1"_s, satz(u"P1"_s, u"uP1"_s, u"K"_s));
    quelle.docs.insert(u"kunden/P2"_s, satz(u"P2"_s, u"uP2"_s, u"K"_s));
    quelle.docs.insert(u"kunden/P3"_s, satz(u"P3"_s, u"uP3"_s, u"K"_s));
    quelle.docs.insert(u"kunden/P4"_s, satz(u"P4"_s, u"uP1"_s, QString()));
    const CloudMap inhalt {{u"id"_s, u"N1"_s},
                           {u"stand"_s, u"s1"_s},
                           {u"segmente"_s, CloudListe {CloudMap {{u"text"_s, u"Hallo"_s}}}}};
    const auto unter = [](const QString &kunde) {
        return u"kunden/"_s + kunde + u"/besprechungen/N1"_s;
    };
    for (const QString &k : {u"P1"_s, u"P3"_s, u"P4"_s})
        quelle.docs.insert(unter(k), inhalt);
    pruefe(
        {
            {"Eigentümer ohne Recht bearbeiten schreibt kein Transkript der Firma",
             nurLesen,
             Zugriff::anlegen,
             unter(u"P1"_s),
             {},
             inhalt,
             false},
            {"Eigentümer ohne Recht bearbeiten löscht kein Transkript der Firma",
             nurLesen,
             Zugriff::loeschen,
             unter(u"P1"_s),
             inhalt,
             {},
             false},
            {"Recht anlegen schreibt kein Transkript",
             anleger,
             Zugriff::anlegen,
             unter(u"P2"_s),
             {},
             inhalt,
             false},
            {"Recht bearbeiten schreibt das Transkript seines Kunden",
             bearbeiter,
             Zugriff::anlegen,
             unter(u"P3"_s),
             {},
             inhalt,
             true},
            {"Recht bearbeiten löscht das Transkript seines Kunden",
             bearbeiter,
             Zugriff::loeschen,
             unter(u"P3"_s),
             inhalt,
             {},
             true},
            {"Recht bearbeiten schreibt nicht unter dem Kunden eines anderen",
             bearbeiter,
             Zugriff::aendern,
             unter(u"P1"_s),
             inhalt,
             mit(inhalt, u"stand"_s, u"s2"_s),
             false},
            {"Ohne Firmenschlüssel schreibt der Eigentümer sein Transkript",
             nurLesen,
             Zugriff::aendern,
             unter(u"P4"_s),
             inhalt,
             mit(inhalt, u"stand"_s, u"s2"_s),
             true},
            {"Die Firma liest mit dem Recht ansehen",
             nurLesen,
             Zugriff::lesen,
             unter(u"P3"_s),
             inhalt,
             {},
             true},
            {"Eine andere Firma liest nicht",
             zweiteFirma,
             Zugriff::lesen,
             unter(u"P3"_s),
             inhalt,
             {},
             false},
            {"Ein Fremder liest das Transkript des eigenen Kunden eines anderen nicht",
             bearbeiter,
             Zugriff::lesen,
             unter(u"P4"_s),
             inhalt,
             {},
             false},
            {"Abgemeldet liest nicht",
             Aufrufer {},
             Zugriff::lesen,
             unter(u"P3"_s),
             inhalt,
             {},
             false},
            {"Kein Transkript unter einem fehlenden Kunden",
             bearbeiter,
             Zugriff::anlegen,
             unter(u"P9"_s),
             {},
             inhalt,
             false},
        },
        quelle);
}

// A supplier's activities and change log follow the supplier as a meeting's transcript
// follows its customer; below the company copy a member needs the module's right, to view for
// reading and to change for writing, not mere membership.
TEST_P(Zugriffsregeln, LieferantenJournalNachModulrecht)
{
    Quelle quelle = welt();
    const Aufrufer nurLesen {u"uP1"_s, u"p1@x.de"_s};
    const Aufrufer ohneRecht {u"uP2"_s, u"p2@x.de"_s};
    const Aufrufer bearbeiter {u"uP3"_s, u"p3@x.de"_s};
    const auto rechte = [](std::initializer_list<QString> erlaubt) {
        CloudMap r;
        for (const QString &recht : erlaubt)
            r.insert(recht, true);
        return CloudMap {{u"lieferanten"_s, r}};
    };
    quelle.docs.insert(u"mitgliedsEintraege/K_41"_s,
                       mit(mitgliedsSatz(nurLesen.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_42"_s,
                       mit(mitgliedsSatz(ohneRecht.email, u"eigene"_s), u"rechte"_s, rechte({})));
    quelle.docs.insert(u"mitgliedsEintraege/K_43"_s,
                       mit(mitgliedsSatz(bearbeiter.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::bearbeiten})));
    quelle.docs.insert(u"lieferanten/L1"_s,
                       mit(eigenerSatz(u"L1"_s, u"uP1"_s), u"lizenzSchluessel"_s, u"K"_s));
    quelle.docs.insert(u"lieferanten/L3"_s,
                       mit(eigenerSatz(u"L3"_s, u"uP3"_s), u"lizenzSchluessel"_s, u"K"_s));
    const CloudMap eintrag {{u"id"_s, u"E1"_s}, {u"feld"_s, u"Name"_s}};
    const QString spiegel = u"firmen/F/lieferanten/L1/aenderungen/E1"_s;
    quelle.docs.insert(spiegel, eintrag);
    pruefe(
        {
            {"Eigentümer ohne Recht bearbeiten erfasst keine Aktivität der Firma",
             nurLesen,
             Zugriff::anlegen,
             u"lieferanten/L1/aktivitaeten/X1"_s,
             {},
             eintrag,
             false},
            {"Recht bearbeiten erfasst die Aktivität seines Lieferanten",
             bearbeiter,
             Zugriff::anlegen,
             u"lieferanten/L3/aktivitaeten/X1"_s,
             {},
             eintrag,
             true},
            {"Recht bearbeiten schreibt den Verlauf seines Lieferanten",
             bearbeiter,
             Zugriff::anlegen,
             u"lieferanten/L3/aenderungen/E1"_s,
             {},
             eintrag,
             true},
            {"Die Firma liest die Firmenkopie mit dem Recht ansehen",
             nurLesen,
             Zugriff::lesen,
             spiegel,
             eintrag,
             {},
             true},
            {"Ein Mitglied ohne Recht liest die Firmenkopie nicht",
             ohneRecht,
             Zugriff::lesen,
             spiegel,
             eintrag,
             {},
             false},
            {"Ein Mitglied ohne Recht schreibt nicht in die Firmenkopie",
             ohneRecht,
             Zugriff::anlegen,
             u"firmen/F/lieferanten/L1/aktivitaeten/X9"_s,
             {},
             eintrag,
             false},
            {"Recht ansehen schreibt nicht in die Firmenkopie",
             nurLesen,
             Zugriff::aendern,
             spiegel,
             eintrag,
             mit(eintrag, u"feld"_s, u"PLZ"_s),
             false},
            {"Recht bearbeiten schreibt in die Firmenkopie",
             bearbeiter,
             Zugriff::anlegen,
             u"firmen/F/lieferanten/L3/aktivitaeten/X2"_s,
             {},
             eintrag,
             true},
            {"Eine andere Firma liest die Firmenkopie nicht",
             zweiteFirma,
             Zugriff::lesen,
             spiegel,
             eintrag,
             {},
             false},
            {"Abgemeldet liest nicht", Aufrufer {}, Zugriff::lesen, spiegel, eintrag, {}, false},
        },
        quelle);
}

// Invoices are the company's books: under the company's key a member creates one only with
// the right to create and changes one only with the right to edit, whoever owns the record;
// without the key the record is his own, and a non-member on the full-access list keeps it.
TEST_P(Zugriffsregeln, RechnungenNachModulrecht)
{
    Quelle quelle = welt();
    const auto rechte = [](std::initializer_list<QString> erlaubt) {
        CloudMap r;
        for (const QString &recht : erlaubt)
            r.insert(recht, true);
        return CloudMap {{u"rechnungen"_s, r}};
    };
    const Aufrufer nurLesen {u"uR1"_s, u"r1@x.de"_s};
    const Aufrufer anleger {u"uR2"_s, u"r2@x.de"_s};
    const Aufrufer bearbeiter {u"uR3"_s, u"r3@x.de"_s};
    quelle.docs.insert(u"mitgliedsEintraege/K_21"_s,
                       mit(mitgliedsSatz(nurLesen.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_22"_s,
                       mit(mitgliedsSatz(anleger.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::anlegen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_23"_s,
                       mit(mitgliedsSatz(bearbeiter.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::bearbeiten})));
    const auto rechnung = [](const QString &id, const QString &uid, const QString &schluessel) {
        return mit(eigenerSatz(id, uid), u"lizenzSchluessel"_s, schluessel);
    };
    // stored invoices of the view-only member and of the creating member, both under K; the
    // second lists the view-only member and the outsider for full access
    const CloudMap eigene = rechnung(u"R1"_s, u"uR1"_s, u"K"_s);
    const CloudMap geteilt = mit(
        rechnung(u"R2"_s, u"uR2"_s, u"K"_s), u"vollzugriffUids"_s, CloudListe {u"uR1"_s, u"uF"_s});
    quelle.docs.insert(u"rechnungen/R1"_s, eigene);
    quelle.docs.insert(u"rechnungen/R2"_s, geteilt);
    const auto geaendert = [](CloudMap m) { return mit(std::move(m), u"notiz"_s, u"neu"_s); };
    pruefe(
        {
            {"Nur lesen legt keine Firmenrechnung an",
             nurLesen,
             Zugriff::anlegen,
             u"rechnungen/R9"_s,
             {},
             rechnung(u"R9"_s, u"uR1"_s, u"K"_s),
             false},
            {"Nur lesen legt keine Eingangsrechnung der Firma an",
             nurLesen,
             Zugriff::anlegen,
             u"eingangs_rechnungen/E9"_s,
             {},
             rechnung(u"E9"_s, u"uR1"_s, u"K"_s),
             false},
            {"Ohne Firmenschlüssel ist die Rechnung die eigene",
             nurLesen,
             Zugriff::anlegen,
             u"rechnungen/R9"_s,
             {},
             rechnung(u"R9"_s, u"uR1"_s, QString()),
             true},
            {"Recht anlegen legt an",
             anleger,
             Zugriff::anlegen,
             u"rechnungen/R9"_s,
             {},
             rechnung(u"R9"_s, u"uR2"_s, u"K"_s),
             true},
            {"Inhaber legt an",
             inhaber,
             Zugriff::anlegen,
             u"rechnungen/R9"_s,
             {},
             rechnung(u"R9"_s, u"uA"_s, u"K"_s),
             true},
            {"Eigentümer ohne Recht bearbeiten ändert nicht",
             nurLesen,
             Zugriff::aendern,
             u"rechnungen/R1"_s,
             eigene,
             geaendert(eigene),
             false},
            {"Firmenschlüssel nachtragen braucht das Recht bearbeiten",
             anleger,
             Zugriff::aendern,
             u"rechnungen/R8"_s,
             rechnung(u"R8"_s, u"uR2"_s, QString()),
             rechnung(u"R8"_s, u"uR2"_s, u"K"_s),
             false},
            {"Recht anlegen ändert nicht",
             anleger,
             Zugriff::aendern,
             u"rechnungen/R2"_s,
             geteilt,
             geaendert(geteilt),
             false},
            {"Vollzugriff ersetzt das Recht des Mitglieds nicht",
             nurLesen,
             Zugriff::aendern,
             u"rechnungen/R2"_s,
             geteilt,
             geaendert(geteilt),
             false},
            {"Nichtmitglied mit Vollzugriff ändert",
             fremd,
             Zugriff::aendern,
             u"rechnungen/R2"_s,
             geteilt,
             geaendert(geteilt),
             true},
            {"Eigentümer mit Recht bearbeiten ändert",
             bearbeiter,
             Zugriff::aendern,
             u"rechnungen/R3"_s,
             rechnung(u"R3"_s, u"uR3"_s, u"K"_s),
             geaendert(rechnung(u"R3"_s, u"uR3"_s, u"K"_s)),
             true},
            // a quote needs the right its number series needs, as an invoice does
            {"Ohne Angebotsrecht legt er kein Angebot der Firma an",
             nurLesen,
             Zugriff::anlegen,
             u"angebote/A9"_s,
             {},
             rechnung(u"A9"_s, u"uR1"_s, u"K"_s),
             false},
            {"Ohne Angebotsrecht legt er ein eigenes Angebot ohne Firmenschlüssel an",
             nurLesen,
             Zugriff::anlegen,
             u"angebote/A9"_s,
             {},
             rechnung(u"A9"_s, u"uR1"_s, {}),
             true},
            // stock articles and bookings under the key need the stock module's right
            {"Ohne Lagerrecht bucht er nicht unter dem Firmenschlüssel",
             nurLesen,
             Zugriff::anlegen,
             u"lager_buchungen/B9"_s,
             {},
             rechnung(u"B9"_s, u"uR1"_s, u"K"_s),
             false},
            {"Ohne Lagerrecht legt er keinen Lagerartikel der Firma an",
             nurLesen,
             Zugriff::anlegen,
             u"lager_artikel/L9"_s,
             {},
             rechnung(u"L9"_s, u"uR1"_s, u"K"_s),
             false},
            {"Ohne Lagerrecht bucht er ohne Firmenschlüssel für sich",
             nurLesen,
             Zugriff::anlegen,
             u"lager_buchungen/B9"_s,
             {},
             rechnung(u"B9"_s, u"uR1"_s, {}),
             true},
            {"Inhaber bucht unter dem Firmenschlüssel",
             inhaber,
             Zugriff::anlegen,
             u"lager_buchungen/B9"_s,
             {},
             rechnung(u"B9"_s, u"uA"_s, u"K"_s),
             true},
        },
        quelle);
}

// The billing mark on a company's stamps and material rows is set, changed and taken away only
// by members who may create or change invoices; recording and editing the rows themselves stays
// open to every member, and outsiders write none.
TEST_P(Zugriffsregeln, AbrechnungsvermerkeNurMitRechnungsrecht)
{
    Quelle quelle = welt();
    const auto rechte = [](const QString &modul, std::initializer_list<QString> erlaubt) {
        CloudMap r;
        for (const QString &recht : erlaubt)
            r.insert(recht, true);
        return CloudMap {{modul, r}};
    };
    const Aufrufer monteur {u"uT1"_s, u"t1@x.de"_s};
    const Aufrufer anleger {u"uT2"_s, u"t2@x.de"_s};
    const Aufrufer bearbeiter {u"uT3"_s, u"t3@x.de"_s};
    quelle.docs.insert(u"mitgliedsEintraege/K_41"_s,
                       mit(mitgliedsSatz(monteur.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte(u"rechnungen"_s, {heim::recht::ansehen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_42"_s,
                       mit(mitgliedsSatz(anleger.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte(u"rechnungen"_s, {heim::recht::anlegen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_43"_s,
                       mit(mitgliedsSatz(bearbeiter.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte(u"rechnungen"_s, {heim::recht::bearbeiten})));
    const auto zeile = [](const QString &id) {
        return CloudMap {{u"id"_s, id}, {u"stunden"_s, 4}, {u"mitarbeiterUid"_s, u"uT1"_s}};
    };
    const auto vermerkt = [&](const QString &id, const QString &rechnung) {
        return mit(zeile(id), u"abgerechnetInRechnungId"_s, rechnung);
    };
    const QString stempel = u"firmenLizenzen/K/stempelzeiten/S1"_s;
    const QString material = u"firmenLizenzen/K/materialNachtraege/M1"_s;
    pruefe(
        {
            {"Monteur stempelt", monteur, Zugriff::anlegen, stempel, {}, zeile(u"S1"_s), true},
            {"Monteur ändert den eigenen Stempel",
             monteur,
             Zugriff::aendern,
             stempel,
             vermerkt(u"S1"_s, u"R1"_s),
             mit(vermerkt(u"S1"_s, u"R1"_s), u"stunden"_s, 5),
             true},
            {"Monteur legt keinen abgerechneten Stempel an",
             monteur,
             Zugriff::anlegen,
             stempel,
             {},
             vermerkt(u"S1"_s, u"R1"_s),
             false},
            {"Monteur gibt einen abgerechneten Stempel nicht frei",
             monteur,
             Zugriff::aendern,
             stempel,
             vermerkt(u"S1"_s, u"R1"_s),
             zeile(u"S1"_s),
             false},
            {"Monteur hängt den Stempel an keine andere Rechnung",
             monteur,
             Zugriff::aendern,
             stempel,
             vermerkt(u"S1"_s, u"R1"_s),
             vermerkt(u"S1"_s, u"R2"_s),
             false},
            {"Monteur vermerkt kein Material",
             monteur,
             Zugriff::aendern,
             material,
             zeile(u"M1"_s),
             vermerkt(u"M1"_s, u"R1"_s),
             false},
            {"Recht anlegen vermerkt",
             anleger,
             Zugriff::aendern,
             stempel,
             zeile(u"S1"_s),
             vermerkt(u"S1"_s, u"R1"_s),
             true},
            {"Recht bearbeiten hebt auf",
             bearbeiter,
             Zugriff::aendern,
             material,
             vermerkt(u"M1"_s, u"R1"_s),
             zeile(u"M1"_s),
             true},
            {"Inhaber vermerkt",
             inhaber,
             Zugriff::aendern,
             material,
             zeile(u"M1"_s),
             vermerkt(u"M1"_s, u"R1"_s),
             true},
            {"Außenstehende stempeln nicht",
             fremd,
             Zugriff::anlegen,
             stempel,
             {},
             zeile(u"S1"_s),
             false},
        },
        quelle);
}

// Customer orders are books like invoices: under the company's key a member creates one only
// with "anlegen" and changes one only with "bearbeiten" in the order module.
TEST_P(Zugriffsregeln, AuftraegeNachModulrecht)
{
    Quelle quelle = welt();
    const auto rechte = [](std::initializer_list<QString> erlaubt) {
        CloudMap r;
        for (const QString &recht : erlaubt)
            r.insert(recht, true);
        return CloudMap {{u"auftraege"_s, r}};
    };
    const Aufrufer nurLesen {u"uO1"_s, u"o1@x.de"_s};
    const Aufrufer anleger {u"uO2"_s, u"o2@x.de"_s};
    quelle.docs.insert(u"mitgliedsEintraege/K_31"_s,
                       mit(mitgliedsSatz(nurLesen.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_32"_s,
                       mit(mitgliedsSatz(anleger.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::anlegen})));
    const auto auftrag = [](const QString &id, const QString &uid, const QString &schluessel) {
        return mit(eigenerSatz(id, uid), u"lizenzSchluessel"_s, schluessel);
    };
    const CloudMap eigener = auftrag(u"O1"_s, u"uO2"_s, u"K"_s);
    quelle.docs.insert(u"auftraege/O1"_s, eigener);
    pruefe(
        {
            {"Nur lesen legt keinen Firmenauftrag an",
             nurLesen,
             Zugriff::anlegen,
             u"auftraege/O9"_s,
             {},
             auftrag(u"O9"_s, u"uO1"_s, u"K"_s),
             false},
            {"Ohne Firmenschlüssel ist der Auftrag der eigene",
             nurLesen,
             Zugriff::anlegen,
             u"auftraege/O9"_s,
             {},
             auftrag(u"O9"_s, u"uO1"_s, QString()),
             true},
            {"Recht anlegen legt an",
             anleger,
             Zugriff::anlegen,
             u"auftraege/O9"_s,
             {},
             auftrag(u"O9"_s, u"uO2"_s, u"K"_s),
             true},
            {"Inhaber legt an",
             inhaber,
             Zugriff::anlegen,
             u"auftraege/O9"_s,
             {},
             auftrag(u"O9"_s, u"uA"_s, u"K"_s),
             true},
            {"Eigentümer ohne Recht bearbeiten ändert nicht",
             anleger,
             Zugriff::aendern,
             u"auftraege/O1"_s,
             eigener,
             mit(eigener, u"kommission"_s, u"neu"_s),
             false},
        },
        quelle);
}
