#include "plattform/cloud/heim/HeimKonten.h"

#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/heim/Passwort.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The identity service refuses shorter passwords as weak.
constexpr int mindestLaengePasswort = 6;
// From this many wrong passwords in a row on, every further one blocks the account for a
// while: a minute at first, twice as long with each further one, at most a quarter of an hour.
// The count goes on until a right password, so a guesser gets fewer than a hundred tries a day
// instead of thousands; the block never outlasts the last guess by more than the longest
// block, so nobody locks the owner out for good.
constexpr int maxFehlversuche = 5;
constexpr qint64 ersteSperrzeitMikro = 60LL * 1000 * 1000;
constexpr qint64 laengsteSperrzeitMikro = 15LL * 60 * 1000 * 1000;

qint64 sperrzeitMikro(int fehlversuche)
{
    const int verdopplungen = std::min(fehlversuche - maxFehlversuche, 20);
    return std::min(ersteSperrzeitMikro << verdopplungen, laengsteSperrzeitMikro);
}
constexpr int salzLaenge = 16;
constexpr int tokenLaenge = 32;
constexpr int uidLaenge = 28;

QString tokenHash(const QString &token)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString neueUid()
{
    static const QString zeichen =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_s;
    const QByteArray zufall = heim::zufallsBytes(uidLaenge);
    QString uid;
    for (char c : zufall)
        uid.append(zeichen[static_cast<unsigned char>(c) % zeichen.size()]);
    return uid;
}

QStringList methoden(const QVariantMap &konto)
{
    QStringList liste;
    try {
        for (const auto &m : json::lies(konto.value(u"methoden"_s).toByteArray()))
            if (m.is_string())
                liste.append(json::text(m.get<std::string>()));
    } catch (const std::exception &) {}
    return liste;
}

QString methodenText(const QStringList &liste)
{
    json::Json j = json::Json::array();
    for (const auto &m : liste)
        j.push_back(json::utf8(m));
    return QString::fromUtf8(json::schreibe(j));
}

CloudNutzer alsNutzer(const QVariantMap &konto)
{
    CloudNutzer n;
    n.uid = konto.value(u"uid"_s).toString();
    n.email = konto.value(u"email"_s).toString();
    const QString name = konto.value(u"anzeige_name"_s).toString();
    if (!name.isEmpty())
        n.anzeigeName = name;
    n.anmeldeMethoden = methoden(konto);
    return n;
}

void pruefeStaerke(const QString &passwort)
{
    if (passwort.size() < mindestLaengePasswort)
        throw CloudFehler(u"weak-password"_s, u"Das Passwort braucht mindestens 6 Zeichen"_s);
}

} // namespace

HeimKonten::HeimKonten(Datenbank &db, int passwortIterationen)
    : m_db(db)
    , m_iterationen(passwortIterationen)
{}

QString HeimKonten::normaleEmail(const QString &email)
{
    static const QRegularExpression muster(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    const QString e = email.trimmed().toLower();
    if (!muster.match(e).hasMatch())
        throw CloudFehler(u"invalid-email"_s, u"Keine gültige E-Mail-Adresse"_s);
    return e;
}

std::optional<QVariantMap> HeimKonten::kontoMitEmail(const QString &email) const
{
    return m_db.eine(u"SELECT * FROM konten WHERE email = ?"_s, {email});
}

std::optional<QString> HeimKonten::uidVon(const QString &email) const
{
    const auto konto = kontoMitEmail(email.trimmed().toLower());
    return konto ? std::optional(konto->value(u"uid"_s).toString()) : std::nullopt;
}

std::optional<CloudNutzer> HeimKonten::nutzer(const QString &uid) const
{
    const auto konto = m_db.eine(u"SELECT * FROM konten WHERE uid = ?"_s, {uid});
    return konto ? std::optional(alsNutzer(*konto)) : std::nullopt;
}

QString HeimKonten::kontoAnlegen(const QString &email,
                                 const QString &passwort,
                                 const QString &anzeigeName,
                                 Zeitstempel jetzt)
{
    const QString e = normaleEmail(email);
    pruefeStaerke(passwort);
    if (kontoMitEmail(e))
        throw CloudFehler(u"already-exists"_s, u"Diese E-Mail-Adresse ist bereits registriert."_s);
    const QString uid = neueUid();
    const QByteArray salz = heim::zufallsBytes(salzLaenge);
    m_db.ausfuehren(u"INSERT INTO konten (uid, email, anzeige_name, salz, hash, iterationen, "
                    "methoden, erstellt_am) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {uid,
                     e,
                     anzeigeName,
                     salz,
                     heim::passwortHash(passwort, salz, m_iterationen),
                     m_iterationen,
                     methodenText({u"password"_s}),
                     jetzt.mikrosekunden});
    return uid;
}

HeimKonten::Sitzung HeimKonten::neueSitzung(const QString &uid, Zeitstempel jetzt)
{
    const QString token = QString::fromLatin1(
        heim::zufallsBytes(tokenLaenge)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    m_db.ausfuehren(u"INSERT INTO sitzungen (token_hash, uid, angemeldet_am) VALUES (?, ?, ?)"_s,
                    {tokenHash(token), uid, jetzt.mikrosekunden});
    return {*nutzer(uid), token};
}

HeimKonten::Sitzung HeimKonten::neueSitzungFuer(const QString &uid, Zeitstempel jetzt)
{
    return neueSitzung(uid, jetzt);
}

HeimKonten::Sitzung
HeimKonten::registrieren(const QString &email, const QString &passwort, Zeitstempel jetzt)
{
    const QString e = normaleEmail(email);
    pruefeStaerke(passwort);
    if (kontoMitEmail(e))
        throw CloudFehler(u"email-already-in-use"_s,
                          u"Diese E-Mail-Adresse ist bereits registriert."_s);
    const QString uid = kontoAnlegen(e, passwort, QString(), jetzt);
    return neueSitzung(uid, jetzt);
}

void HeimKonten::pruefePasswort(const QVariantMap &gelesen,
                                const QString &passwort,
                                Zeitstempel jetzt)
{
    const QString uid = gelesen.value(u"uid"_s).toString();
    QVariantMap konto = gelesen;
    for (;;) {
        // A try inside a block is refused before the slow hash, and not counted, so it cannot
        // lengthen the block.
        if (konto.value(u"gesperrt_bis"_s).toLongLong() > jetzt.mikrosekunden)
            throw CloudFehler(u"too-many-requests"_s, u"Zu viele Versuche"_s);
        // The hash is computed outside the write lock, which would otherwise hold every writer
        // of the home for as long.
        const QByteArray hash = konto.value(u"hash"_s).toByteArray();
        const QByteArray salz = konto.value(u"salz"_s).toByteArray();
        const bool richtig = !hash.isEmpty()
            && heim::gleichLang(
                hash, heim::passwortHash(passwort, salz, konto.value(u"iterationen"_s).toInt()));
        // The block is checked again and the try counted in one write transaction: parallel
        // clients each count on the count before them, and a try that a block set meanwhile
        // overtook is refused uncounted, the right password too.
        std::optional<CloudFehler> fehler;
        std::optional<QVariantMap> geaendert;
        m_db.gesperrteTransaktion([&] {
            const auto stand = m_db.eine(u"SELECT * FROM konten WHERE uid = ?"_s, {uid});
            if (!stand) {
                fehler =
                    CloudFehler(u"user-not-found"_s, u"Kein Konto mit dieser E-Mail-Adresse"_s);
                return;
            }
            if (stand->value(u"hash"_s).toByteArray() != hash
                || stand->value(u"salz"_s).toByteArray() != salz) {
                geaendert = *stand;
                return;
            }
            if (stand->value(u"gesperrt_bis"_s).toLongLong() > jetzt.mikrosekunden) {
                fehler = CloudFehler(u"too-many-requests"_s, u"Zu viele Versuche"_s);
                return;
            }
            if (richtig) {
                m_db.ausfuehren(
                    u"UPDATE konten SET fehlversuche = 0, gesperrt_bis = 0 WHERE uid = ?"_s, {uid});
                return;
            }
            const int versuche = stand->value(u"fehlversuche"_s).toInt() + 1;
            const qint64 bis =
                versuche >= maxFehlversuche ? jetzt.mikrosekunden + sperrzeitMikro(versuche) : 0;
            m_db.ausfuehren(u"UPDATE konten SET fehlversuche = ?, gesperrt_bis = ? WHERE uid = ?"_s,
                            {versuche, bis, uid});
            fehler = CloudFehler(u"wrong-password"_s, u"Das Passwort ist falsch"_s);
        });
        // The password changed while the hash was computed: judged again against the new one.
        if (geaendert) {
            konto = *std::move(geaendert);
            continue;
        }
        if (fehler)
            throw *fehler;
        return;
    }
}

HeimKonten::Sitzung
HeimKonten::anmelden(const QString &email, const QString &passwort, Zeitstempel jetzt)
{
    const QString e = normaleEmail(email);
    const auto konto = kontoMitEmail(e);
    if (!konto)
        throw CloudFehler(u"user-not-found"_s, u"Kein Konto mit dieser E-Mail-Adresse"_s);
    pruefePasswort(*konto, passwort, jetzt);
    return neueSitzung(konto->value(u"uid"_s).toString(), jetzt);
}

std::optional<CloudNutzer> HeimKonten::sitzung(const QString &token) const
{
    if (token.isEmpty())
        return std::nullopt;
    const auto s =
        m_db.eine(u"SELECT uid FROM sitzungen WHERE token_hash = ?"_s, {tokenHash(token)});
    return s ? nutzer(s->value(u"uid"_s).toString()) : std::nullopt;
}

void HeimKonten::abmelden(const QString &token)
{
    m_db.ausfuehren(u"DELETE FROM sitzungen WHERE token_hash = ?"_s, {tokenHash(token)});
}

void HeimKonten::bestaetige(const QString &uid,
                            const QString &email,
                            const QString &passwort,
                            Zeitstempel jetzt)
{
    const auto konto = m_db.eine(u"SELECT * FROM konten WHERE uid = ?"_s, {uid});
    if (!konto)
        throw CloudFehler(u"no-user"_s, u"Kein angemeldetes Konto"_s);
    if (normaleEmail(email) != konto->value(u"email"_s).toString())
        throw CloudFehler(u"invalid-credential"_s, u"Die Anmeldedaten passen nicht zum Konto"_s);
    pruefePasswort(*konto, passwort, jetzt);
}

void HeimKonten::passwortSetzen(const QString &uid, const QString &passwort)
{
    pruefeStaerke(passwort);
    const QByteArray salz = heim::zufallsBytes(salzLaenge);
    m_db.ausfuehren(u"UPDATE konten SET salz = ?, hash = ?, iterationen = ? WHERE uid = ?"_s,
                    {salz, heim::passwortHash(passwort, salz, m_iterationen), m_iterationen, uid});
    // Other devices signed in with the old password lose their sessions.
    m_db.ausfuehren(u"DELETE FROM sitzungen WHERE uid = ?"_s, {uid});
}

CloudNutzer
HeimKonten::passwortVerknuepfen(const QString &uid, const QString &email, const QString &passwort)
{
    const auto konto = m_db.eine(u"SELECT * FROM konten WHERE uid = ?"_s, {uid});
    if (!konto)
        throw CloudFehler(u"no-user"_s, u"Kein angemeldetes Konto"_s);
    QStringList liste = methoden(*konto);
    if (liste.contains(u"password"_s))
        throw CloudFehler(u"provider-already-linked"_s, u"Ein Passwort ist bereits verknüpft"_s);
    const QString e = normaleEmail(email);
    const auto anderes = kontoMitEmail(e);
    if (anderes && anderes->value(u"uid"_s).toString() != uid)
        throw CloudFehler(u"credential-already-in-use"_s,
                          u"Die Adresse gehört zu einem anderen Konto"_s);
    pruefeStaerke(passwort);
    liste.append(u"password"_s);
    const QByteArray salz = heim::zufallsBytes(salzLaenge);
    m_db.ausfuehren(u"UPDATE konten SET email = ?, salz = ?, hash = ?, iterationen = ?, "
                    "methoden = ? WHERE uid = ?"_s,
                    {e,
                     salz,
                     heim::passwortHash(passwort, salz, m_iterationen),
                     m_iterationen,
                     methodenText(liste),
                     uid});
    return *nutzer(uid);
}

void HeimKonten::kontoLoeschen(const QString &uid)
{
    m_db.ausfuehren(u"DELETE FROM sitzungen WHERE uid = ?"_s, {uid});
    m_db.ausfuehren(u"DELETE FROM konten WHERE uid = ?"_s, {uid});
}
