#include "plattform/cloud/postgres/PostgresAnmeldung.h"

#include "kern/json/Json.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Geheimnisspeicher.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/heim/HeimKonten.h"
#include "plattform/cloud/heim/Passwort.h"
#include "plattform/cloud/postgres/PostgresCloud.h"
#include "plattform/cloud/postgres/PostgresZugang.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

const QString pgSitzungsSchluessel = u"cloud_server_sitzung"_s;
// Changing the password needs a sign-in or confirmation no older than this.
constexpr qint64 pgKuerzlichMs = 5 * 60 * 1000;
constexpr qsizetype pgKuerzestesPasswort = 6;
// What the server accepts as rounds of a derived secret; a count outside is no secret of ours.
constexpr int pgWenigsteRunden = 1000;
constexpr int pgMeisteRunden = 10'000'000;

CloudNutzer nutzerAus(PostgresVerbindung &db)
{
    const PgZeilen z = db.ausfuehren(u"SELECT uid, email, anzeige_name FROM qv.ich()"_s);
    if (z.leer())
        throw CloudFehler(u"user-not-found"_s, u"Das Konto gibt es nicht mehr"_s);
    CloudNutzer n;
    n.uid = z.text(0, 0);
    n.email = z.text(0, 1);
    if (z.zeilen[0][2])
        n.anzeigeName = z.text(0, 2);
    n.anmeldeMethoden = {u"password"_s};
    return n;
}

json::Json pgSitzungAus(const QString &text)
{
    try {
        return text.isEmpty() ? json::Json::object() : json::lies(text.toUtf8());
    } catch (const std::exception &) {
        return json::Json::object();
    }
}

void pruefePasswortRegel(const QString &passwort)
{
    if (passwort.size() < pgKuerzestesPasswort)
        throw CloudFehler(u"weak-password"_s, u"Das Passwort braucht mindestens 6 Zeichen"_s);
}

// Gives the signed-in account the secret derived from `passwort` as its role password.
QString neuesGeheimnisSetzen(PostgresVerbindung &db,
                             const CloudNutzer &nutzer,
                             const QString &passwort,
                             int runden)
{
    const QString geheimnis =
        PostgresAnmeldung::serverGeheimnis(nutzer.email.value_or(QString()), passwort, runden);
    db.ausfuehren(u"SELECT qv.passwort_setzen($1, $2)"_s,
                  {PgWert::text(db.scramVerifizierer(nutzer.uid, geheimnis)),
                   PgWert::text(QString::number(runden))});
    return geheimnis;
}

// The role password for a typed password: the derived secret, or the typed password itself
// for an account whose role still has it (made before, or a first password of the server).
QString
rollenPasswort(const QString &email, const QString &passwort, const std::optional<int> &runden)
{
    if (!runden)
        return passwort;
    if (*runden < pgWenigsteRunden || *runden > pgMeisteRunden)
        throw CloudFehler(u"internal"_s, u"Unerwartete Zahl von Runden"_s);
    return PostgresAnmeldung::serverGeheimnis(email, passwort, *runden);
}

// A connection as the account `uid` with `geheimnis`; a refused secret is "wrong-password".
std::unique_ptr<PostgresVerbindung>
alsKonto(const PgKonto &basis, const QString &uid, const QString &geheimnis)
{
    PgKonto k = basis;
    k.uid = uid;
    k.geheimnis = geheimnis;
    return pgzugang::verbinden(k);
}

} // namespace

QString
PostgresAnmeldung::serverGeheimnis(const QString &email, const QString &passwort, int runden)
{
    // The salt names this use, so the secret is of no use against another system that derives
    // from the same password and address.
    const QByteArray salz = "quorvane-server:" + email.toUtf8();
    return QString::fromLatin1(heim::passwortHash(passwort, salz, runden).toBase64());
}

PostgresAnmeldung::PostgresAnmeldung(PostgresArbeiter &arbeiter,
                                     const PostgresCloudOptionen &optionen,
                                     Uhr &uhr,
                                     Geheimnisspeicher *sitzungen)
    : m_arbeiter(arbeiter)
    , m_optionen(optionen)
    , m_uhr(uhr)
    , m_sitzungen(sitzungen)
{}

PgKonto PostgresAnmeldung::konto() const
{
    PgKonto k {m_optionen.verbindung, m_optionen.anmeldedienst, {}, {}};
    if (m_nutzer) {
        k.uid = m_nutzer->uid;
        k.geheimnis = m_geheimnis;
    }
    return k;
}

void PostgresAnmeldung::uebernimm(const std::optional<Zugang> &zugang)
{
    const std::optional<CloudNutzer> nutzer = zugang ? std::optional(zugang->nutzer) : std::nullopt;
    const bool anders = nutzer != m_nutzer || (zugang && zugang->geheimnis != m_geheimnis);
    m_nutzer = nutzer;
    m_geheimnis = zugang ? zugang->geheimnis : QString();
    if (m_sitzungen) {
        if (!zugang) {
            m_sitzungen->entferne(pgSitzungsSchluessel, this, [](bool, const QString &) {});
        } else {
            const json::Json sitzung = {{"uid", json::utf8(zugang->nutzer.uid)},
                                        {"geheimnis", json::utf8(zugang->geheimnis)}};
            m_sitzungen->schreibe(pgSitzungsSchluessel,
                                  QString::fromUtf8(json::schreibe(sitzung)),
                                  this,
                                  [](bool, const QString &) {});
        }
    }
    // The worker's next statement runs as the new account.
    const PgKonto k = konto();
    m_arbeiter.imServer([k](PostgresPlatz &p) {
        if (p.konto != k) {
            p.konto = k;
            p.verbindung.reset();
        }
    });
    if (anders) {
        emit verbindungGeaendert();
        emit nutzerGeaendert(m_nutzer);
    }
}

QFuture<void> PostgresAnmeldung::starte()
{
    auto fertig = std::make_shared<QPromise<void>>();
    fertig->start();
    auto melde = [this, fertig](const QString &gespeichert) {
        const json::Json sitzung = pgSitzungAus(gespeichert);
        const QString uid = json::textOder(sitzung, "uid");
        const QString geheimnis = json::textOder(sitzung, "geheimnis");
        // A session kept by an earlier version holds the typed password itself.
        const QString altesPasswort = json::textOder(sitzung, "passwort");
        const PgKonto basis = konto();
        const int runden = m_optionen.passwortRunden;
        fortsetzung::wennFertig(
            m_arbeiter.imServer([basis, uid, geheimnis, altesPasswort, runden](PostgresPlatz &) {
                if (uid.isEmpty() || (geheimnis.isEmpty() && altesPasswort.isEmpty()))
                    return std::pair(std::optional<Zugang>(), false);
                if (!geheimnis.isEmpty()) {
                    const auto db = alsKonto(basis, uid, geheimnis);
                    return std::pair(std::optional(Zugang {nutzerAus(*db), geheimnis}), false);
                }
                const auto db = alsKonto(basis, uid, altesPasswort);
                const CloudNutzer nutzer = nutzerAus(*db);
                const QString neu = neuesGeheimnisSetzen(*db, nutzer, altesPasswort, runden);
                return std::pair(std::optional(Zugang {nutzer, neu}), true);
            }),
            this,
            [this, fertig](QFuture<std::pair<std::optional<Zugang>, bool>> f) {
                std::optional<Zugang> zugang;
                try {
                    const auto [gefunden, umgestellt] = f.result();
                    zugang = gefunden;
                    // The typed password leaves the credential store for the derived secret.
                    if (umgestellt && zugang && m_sitzungen)
                        m_sitzungen->schreibe(pgSitzungsSchluessel,
                                              QString::fromUtf8(json::schreibe(
                                                  {{"uid", json::utf8(zugang->nutzer.uid)},
                                                   {"geheimnis", json::utf8(zugang->geheimnis)}})),
                                              this,
                                              [](bool, const QString &) {});
                } catch (const CloudFehler &fehler) {
                    // An unreachable server, or a block of the account, keeps the session for
                    // the next start; a refused secret ends it, so that no start tries it again.
                    if (fehler.code() != u"unavailable"_s && fehler.code() != u"too-many-requests"_s
                        && m_sitzungen)
                        m_sitzungen->entferne(
                            pgSitzungsSchluessel, this, [](bool, const QString &) {});
                }
                m_nutzer.reset();
                m_geheimnis.clear();
                if (zugang) {
                    m_nutzer = zugang->nutzer;
                    m_geheimnis = zugang->geheimnis;
                }
                const PgKonto k = konto();
                m_arbeiter.imServer([k](PostgresPlatz &p) {
                    p.konto = k;
                    p.verbindung.reset();
                });
                m_bestaetigtMs.reset();
                emit verbindungGeaendert();
                emit nutzerGeaendert(m_nutzer);
                fertig->finish();
            });
    };
    liesOderLeer(m_sitzungen, pgSitzungsSchluessel, this, melde);
    return fertig->future();
}

QFuture<CloudNutzer> PostgresAnmeldung::melde(QFuture<Zugang> zugang)
{
    return fortsetzung::wennFertig(zugang, this, [this](const Zugang &z) {
        m_bestaetigtMs = m_uhr.monotonMs();
        uebernimm(z);
        return z.nutzer;
    });
}

QFuture<CloudNutzer> PostgresAnmeldung::anmelden(const QString &email, const QString &passwort)
{
    const PgKonto basis = konto();
    const int runden = m_optionen.passwortRunden;
    return melde(m_arbeiter.imServer([basis, email, passwort, runden](PostgresPlatz &) {
        const QString e = HeimKonten::normaleEmail(email);
        const std::optional<int> eigeneRunden = pgzugang::runden(basis.dienst, e);
        const QString geheimnis = rollenPasswort(e, passwort, eigeneRunden);
        const PgTicket ticket = pgzugang::ticket(basis.dienst, e, geheimnis);
        const auto db = alsKonto(basis, ticket.uid, geheimnis);
        const CloudNutzer nutzer = nutzerAus(*db);
        if (eigeneRunden)
            return Zugang {nutzer, geheimnis};
        // The first sign-in with the typed password as the account's secret replaces it.
        return Zugang {nutzer, neuesGeheimnisSetzen(*db, nutzer, passwort, runden)};
    }));
}

QFuture<CloudNutzer> PostgresAnmeldung::registrieren(const QString &email, const QString &passwort)
{
    const PgKonto basis = konto();
    const int runden = m_optionen.passwortRunden;
    return melde(m_arbeiter.imServer([basis, email, passwort, runden](PostgresPlatz &) {
        const QString e = HeimKonten::normaleEmail(email);
        pruefePasswortRegel(passwort);
        const QString geheimnis = serverGeheimnis(e, passwort, runden);
        const QString uid = pgzugang::registrieren(basis.dienst, e, geheimnis, runden);
        const auto db = alsKonto(basis, uid, geheimnis);
        return Zugang {nutzerAus(*db), geheimnis};
    }));
}

QFuture<void> PostgresAnmeldung::passwortZuruecksetzen(const QString &email)
{
    // The server sends no mail; every well-formed address gets the same answer, so the answer
    // reveals no account.
    return m_arbeiter.imServer([email](PostgresPlatz &) {
        (void)HeimKonten::normaleEmail(email);
        throw CloudFehler(u"mail-unavailable"_s, u"Dieser Server versendet keine E-Mails"_s);
    });
}

QFuture<void> PostgresAnmeldung::abmelden()
{
    uebernimm(std::nullopt);
    return m_arbeiter.imServer([](PostgresPlatz &) {});
}

QFuture<void> PostgresAnmeldung::erneutAnmelden(const QString &email, const QString &passwort)
{
    if (!m_nutzer)
        return niemandAngemeldet<void>();
    const QString uid = m_nutzer->uid;
    const QString eigene = m_nutzer->email.value_or(QString());
    const PgKonto basis = konto();
    return fortsetzung::wennFertig(
        m_arbeiter.imServer([basis, uid, eigene, email, passwort](PostgresPlatz &) {
            if (HeimKonten::normaleEmail(email) != eigene)
                throw CloudFehler(u"invalid-credential"_s,
                                  u"Die Anmeldedaten passen nicht zum Konto"_s);
            // Asked of the sign-in service, so that a wrong password counts as at every sign-in.
            const QString geheimnis =
                rollenPasswort(eigene, passwort, pgzugang::runden(basis.dienst, eigene));
            (void)pgzugang::ticket(basis.dienst, uid, geheimnis);
        }),
        this,
        [this] { m_bestaetigtMs = m_uhr.monotonMs(); });
}

QFuture<void> PostgresAnmeldung::passwortAendern(const QString &neuesPasswort)
{
    if (!m_nutzer)
        return niemandAngemeldet<void>();
    if (!m_bestaetigtMs || m_uhr.monotonMs() - *m_bestaetigtMs > pgKuerzlichMs)
        return fortsetzung::fehlgeschlagen<void>(
            CloudFehler(u"requires-recent-login"_s, u"Bitte erneut anmelden"_s));
    const CloudNutzer nutzer = *m_nutzer;
    const int runden = m_optionen.passwortRunden;
    return fortsetzung::wennFertig(
        m_arbeiter.imServer([nutzer, neuesPasswort, runden](PostgresPlatz &p) {
            pruefePasswortRegel(neuesPasswort);
            return Zugang {nutzer, neuesGeheimnisSetzen(p.db(), nutzer, neuesPasswort, runden)};
        }),
        this,
        [this](const Zugang &z) { uebernimm(z); });
}

QFuture<CloudNutzer> PostgresAnmeldung::passwortVerknuepfen(const QString &, const QString &)
{
    if (!m_nutzer)
        return niemandAngemeldet<CloudNutzer>();
    // Every account of the server signs in with e-mail and password already.
    return fortsetzung::fehlgeschlagen<CloudNutzer>(CloudFehler(
        u"provider-already-linked"_s, u"Das Konto meldet sich schon mit Passwort an"_s));
}

QFuture<QString> PostgresAnmeldung::idToken()
{
    if (!m_nutzer)
        return niemandAngemeldet<QString>();
    // The server knows the account by its connection; the token only names it.
    return QtFuture::makeReadyFuture(m_nutzer->uid);
}
