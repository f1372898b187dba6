#pragma once

#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"
#include "plattform/cloud/postgres/PostgresDokumente.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

// One world of companies, members, invitations and records, asked of the embedded home's rule
// module and of the company server's rule functions alike. The suite's cases live in more than
// one file; this is their world and their fixture.
namespace zugriffsregelnwelt {

using Qt::StringLiterals::operator""_s;
using heim::Aufrufer;
using heim::DateiZugriff;
using heim::Zugriff;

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
            if (it.key().left(it.key().lastIndexOf(u'/')) == sammlung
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
inline const Aufrufer inhaber {u"uA"_s, u"a@x.de"_s};
inline const Aufrufer leser {u"uL"_s, u"l@x.de"_s};
inline const Aufrufer voll {u"uV"_s, u"v@x.de"_s};
inline const Aufrufer mitglied {u"uM"_s, u"m@x.de"_s};
inline const Aufrufer admin {u"uD"_s, u"d@x.de"_s};
inline const Aufrufer verkaeufer {u"uS"_s, u"s@x.de"_s};
inline const Aufrufer ehemalig {u"uE"_s, u"e@x.de"_s};
inline const Aufrufer zweiteFirma {u"uB"_s, u"b@x.de"_s};
inline const Aufrufer fremd {u"uF"_s, u"f@x.de"_s};
// answered an invitation to K1 once and was removed from its read list since
inline const Aufrufer entfernt {u"uZ"_s, u"z@x.de"_s};
// administrator of the installation (forum, broadcasts)
inline const Aufrufer betreiber {u"uO"_s, u"o@x.de"_s};
inline const Aufrufer abgemeldet {};
// signed up after an invitation to their address was made
inline const Aufrufer neuling {u"uN"_s, u"n@x.de"_s};
inline const Aufrufer bestaetigt {u"uC"_s, u"c@x.de"_s};
// a second account on the confirmed address, after its first was deleted
inline const Aufrufer zweitesKonto {u"uC2"_s, u"c@x.de"_s};
// K's bookkeeper, who approves leave
inline const Aufrufer personaler {u"uH"_s, u"h@x.de"_s};
// appointed forum moderator
inline const Aufrufer moderator {u"uR"_s, u"r@x.de"_s};
// signed up with an address that was appointed before anyone had it
inline const Aufrufer nachErnennung {u"uW"_s, u"w@x.de"_s};

inline const Zeitstempel jetzt =
    Zeitstempel::aus(QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC));

inline Zeitstempel um(qint64 sekunden)
{
    return {jetzt.mikrosekunden + sekunden * 1'000'000};
}

inline CloudMap kunde()
{
    return {{u"id"_s, u"K1"_s},
            {u"eigentuemerId"_s, u"uA"_s},
            {u"freigegebeneUids"_s, CloudListe {u"uL"_s}},
            {u"vollzugriffUids"_s, CloudListe {u"uV"_s}},
            {u"lizenzSchluessel"_s, u"K"_s},
            {u"name"_s, u"Müller"_s}};
}

inline CloudMap projekt()
{
    return {{u"id"_s, u"PB1"_s},
            {u"eigentuemerId"_s, u"uA"_s},
            {u"freigegebeneUids"_s, CloudListe {u"uL"_s}},
            {u"vollzugriffUids"_s, CloudListe {}},
            {u"name"_s, u"Bürohaus"_s}};
}

inline CloudMap mit(CloudMap m, const QString &feld, const CloudWert &wert)
{
    m.insert(feld, wert);
    return m;
}

inline CloudMap ohne(CloudMap m, const QString &feld)
{
    m.remove(feld);
    return m;
}

// A record of `uid` with its own id and no company.
inline CloudMap eigenerSatz(const QString &id, const QString &uid)
{
    return {{u"id"_s, id},
            {u"eigentuemerId"_s, uid},
            {u"freigegebeneUids"_s, CloudListe {}},
            {u"vollzugriffUids"_s, CloudListe {}}};
}

inline CloudMap sperre(const QString &halter, Zeitstempel bis)
{
    return {
        {u"gehaltenVonUid"_s, halter}, {u"gehaltenVonName"_s, halter}, {u"heartbeatBis"_s, bis}};
}

inline CloudMap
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
inline CloudMap einladung(const QString &empfaenger, const QString &status)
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

inline CloudMap beitrag(Zeitstempel erstellt)
{
    return {{u"autorUid"_s, u"uA"_s},
            {u"text"_s, u"Frage"_s},
            {u"erstelltAm"_s, erstellt},
            {u"autorVerifiziert"_s, false},
            {u"reaktionen"_s, CloudMap {{u"hilfreich"_s, CloudListe {u"uL"_s}}}},
            {u"antwortCount"_s, 2},
            {u"gemeldetVon"_s, CloudListe {}}};
}

inline Quelle welt()
{
    Quelle q;
    // contacts: a message goes only to someone whose list holds the sender
    for (const auto &[besitzer, kontakt] : {std::pair {u"uL"_s, u"uA"_s}, {u"uA"_s, u"uF"_s}})
        q.docs.insert(u"kontakte/"_s + besitzer + u"/liste/"_s + kontakt,
                      {{u"status"_s, u"aktiv"_s}, {u"hinzugefuegtAm"_s, u"2026-03-01T08:00:00"_s}});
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
    // HR: the accountant's template, leave approved here and travel only seen
    CloudMap personal = mitgliedsSatz(u"h@x.de"_s, u"buchhalter"_s);
    CloudMap personalRechte = personal.value(u"rechte"_s).map();
    personalRechte.insert(u"personalUrlaub"_s,
                          heim::rechteVorlage(u"admin"_s)->value(u"personalUrlaub"_s));
    personalRechte.insert(u"personalReise"_s,
                          heim::rechteVorlage(u"datenpfleger"_s)->value(u"angebote"_s));
    personal.insert(u"rechte"_s, personalRechte);
    q.docs.insert(u"mitgliedsEintraege/K_6"_s, personal);
    // the fitter's staff records: two closed days, the first one booked onto his account, a
    // waiting leave request beside his colleague's, last year's leave account
    const QString hr = u"lizenzen/K/hr_"_s;
    for (const auto &[id, datum] :
         {std::pair {u"T8"_s, u"2026-01-13"_s}, {u"T9"_s, u"2026-01-14"_s}})
        q.docs.insert(hr + u"arbeitszeit/"_s + id,
                      {{u"id"_s, id},
                       {u"mitarbeiterUid"_s, u"uM"_s},
                       {u"datum"_s, datum},
                       {u"abgeschlossen"_s, true}});
    q.docs.insert(hr + u"arbeitszeit_buchungen/B9"_s,
                  {{u"id"_s, u"B9"_s},
                   {u"konto_id"_s, u"A9"_s},
                   {u"mitarbeiter_uid"_s, u"uM"_s},
                   {u"differenz_minuten"_s, 30},
                   {u"anlass"_s, u"tag_buchung"_s},
                   {u"quell_id"_s, u"T8"_s}});
    q.docs.insert(hr + u"arbeitszeit_konto/A9"_s,
                  {{u"id"_s, u"A9"_s}, {u"mitarbeiter_uid"_s, u"uM"_s}, {u"saldo_minuten"_s, 0}});
    for (const auto &[id, uid] : {std::pair {u"U5"_s, u"uM"_s}, {u"U6"_s, u"uS"_s}})
        q.docs.insert(hr + u"urlaub/"_s + id,
                      {{u"id"_s, id},
                       {u"mitarbeiterUid"_s, uid},
                       {u"art"_s, u"erholung"_s},
                       {u"status"_s, u"eingereicht"_s},
                       {u"genehmigerName"_s, u""_s}});
    q.docs.insert(
        hr + u"stempel_nachtraege/N5"_s,
        {{u"id"_s, u"N5"_s}, {u"mitarbeiterUid"_s, u"uM"_s}, {u"status"_s, u"eingereicht"_s}});
    q.docs.insert(hr + u"resturlaubs_konten/R8"_s,
                  {{u"id"_s, u"R8"_s},
                   {u"mitarbeiterUid"_s, u"uM"_s},
                   {u"jahr"_s, 2025},
                   {u"anspruchTage"_s, 24},
                   {u"uebertragVorjahr"_s, 0}});
    // the fitter's trip and his colleague's, each with an item
    for (const auto &[id, uid] : {std::pair {u"RE1"_s, u"uM"_s}, {u"RE3"_s, u"uS"_s}}) {
        q.docs.insert(hr + u"reisen/"_s + id,
                      {{u"id"_s, id}, {u"mitarbeiterUid"_s, uid}, {u"status"_s, u"entwurf"_s}});
        q.docs.insert(hr + u"reise_positionen/P"_s + id,
                      {{u"id"_s, u"P"_s + id},
                       {u"reise_id"_s, id},
                       {u"mitarbeiter_uid"_s, uid},
                       {u"betrag_cent"_s, 1200}});
    }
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
    q.docs.insert(u"bestellungen/BE1"_s,
                  mit(mit(eigenerSatz(u"BE1"_s, u"uA"_s), u"lizenzSchluessel"_s, u"K"_s),
                      u"status"_s,
                      u"bestellt"_s));
    // a sent and a draft return and a complaint of the company
    for (const auto &[pfad, status] : {std::pair {u"retouren/RT1"_s, u"versendet"_s},
                                       std::pair {u"retouren/RT2"_s, u"entwurf"_s},
                                       std::pair {u"reklamationen/RK1"_s, u"eingegangen"_s}})
        q.docs.insert(
            pfad,
            mit(mit(eigenerSatz(pfad.section(u'/', 1), u"uA"_s), u"lizenzSchluessel"_s, u"K"_s),
                u"status"_s,
                status));
    q.docs.insert(u"eingangs_rechnungen/ER1"_s,
                  mit(mit(eigenerSatz(u"ER1"_s, u"uA"_s), u"lizenzSchluessel"_s, u"K"_s),
                      u"status"_s,
                      u"erfasst"_s));
    q.docs.insert(u"einladungen/E1"_s, einladung(u"f@x.de"_s, u"ausstehend"_s));
    q.docs.insert(u"einladungen/E3"_s,
                  mit(einladung(u"z@x.de"_s, u"angenommen"_s), u"empfaengerUid"_s, u"uZ"_s));
    q.docs.insert(u"einladungen/E4"_s, einladung(u"l@x.de"_s, u"widerrufen"_s));
    q.docs.insert(u"administratoren/o@x.de"_s, {{u"email"_s, u"o@x.de"_s}});
    q.docs.insert(u"moderatoren/r@x.de"_s, {{u"email"_s, u"r@x.de"_s}, {u"uid"_s, u"uR"_s}});
    q.docs.insert(u"moderatoren/w@x.de"_s, {{u"email"_s, u"w@x.de"_s}, {u"uid"_s, u"uAlt"_s}});
    q.docs.insert(u"forum/P1"_s, beitrag(um(-1800)));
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
                              betreiber,
                              moderator,
                              nachErnennung,
                              personaler})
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

// The table's rows, topic by topic, in the order the table checks them.
[[nodiscard]] QList<Fall> firmenFaelle(const Quelle &quelle);
[[nodiscard]] QList<Fall> kontenFaelle(const Quelle &quelle);
[[nodiscard]] QList<Fall> modulFaelle(const Quelle &quelle);
[[nodiscard]] QList<Fall> personalFaelle(const Quelle &quelle);
[[nodiscard]] QList<Fall> personalStaende(const Quelle &quelle);
[[nodiscard]] QList<Fall> reiseFaelle(const Quelle &quelle);
[[nodiscard]] QList<Fall> forumFaelle(const Quelle &quelle);

} // namespace zugriffsregelnwelt
