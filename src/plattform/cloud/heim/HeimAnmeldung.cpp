#include "plattform/cloud/heim/HeimAnmeldung.h"

#include "plattform/Fortsetzung.h"
#include "plattform/Geheimnisspeicher.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/heim/HeimArbeiter.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

const QString sitzungsSchluessel = u"cloud_heim_sitzung"_s;
// Changing the password needs a sign-in or confirmation no older than this.
constexpr qint64 kuerzlichMs = 5 * 60 * 1000;

} // namespace

HeimAnmeldung::HeimAnmeldung(HeimArbeiter &arbeiter, Geheimnisspeicher *sitzungen)
    : m_arbeiter(arbeiter)
    , m_sitzungen(sitzungen)
{}

heim::Aufrufer HeimAnmeldung::aufrufer() const
{
    heim::Aufrufer a;
    if (m_nutzer) {
        a.uid = m_nutzer->uid;
        a.email = m_nutzer->email.value_or(QString()).toLower();
    }
    return a;
}

void HeimAnmeldung::uebernimm(const std::optional<CloudNutzer> &nutzer, const QString &token)
{
    const bool anders = nutzer != m_nutzer;
    m_nutzer = nutzer;
    m_token = token;
    if (m_sitzungen) {
        if (token.isEmpty())
            m_sitzungen->entferne(sitzungsSchluessel, this, [](bool, const QString &) {});
        else
            m_sitzungen->schreibe(sitzungsSchluessel, token, this, [](bool, const QString &) {});
    }
    if (anders)
        emit nutzerGeaendert(m_nutzer);
}

QFuture<void> HeimAnmeldung::starte()
{
    auto fertig = std::make_shared<QPromise<void>>();
    fertig->start();
    auto melde = [this, fertig](const QString &token) {
        fortsetzung::wennFertig(
            m_arbeiter.imHeim([token](HeimArbeitsplatz &p) { return p.konten.sitzung(token); }),
            this,
            [this, token, fertig](QFuture<std::optional<CloudNutzer>> f) {
                std::optional<CloudNutzer> nutzer;
                try {
                    nutzer = f.result();
                } catch (...) {}
                m_nutzer = nutzer;
                m_token = nutzer ? token : QString();
                m_bestaetigtMs = 0;
                emit nutzerGeaendert(m_nutzer);
                fertig->finish();
            });
    };
    liesOderLeer(m_sitzungen, sitzungsSchluessel, this, melde);
    return fertig->future();
}

QFuture<CloudNutzer> HeimAnmeldung::anmelden(const QString &email, const QString &passwort)
{
    const Zeitstempel jetzt = m_arbeiter.jetzt();
    return fortsetzung::wennFertig(m_arbeiter.imHeim([email, passwort, jetzt](HeimArbeitsplatz &p) {
        return p.konten.anmelden(email, passwort, jetzt);
    }),
                                   this,
                                   [this](const HeimKonten::Sitzung &s) {
                                       m_bestaetigtMs = m_arbeiter.uhr().monotonMs();
                                       uebernimm(s.nutzer, s.token);
                                       return s.nutzer;
                                   });
}

QFuture<CloudNutzer> HeimAnmeldung::registrieren(const QString &email, const QString &passwort)
{
    const Zeitstempel jetzt = m_arbeiter.jetzt();
    return fortsetzung::wennFertig(m_arbeiter.imHeim([email, passwort, jetzt](HeimArbeitsplatz &p) {
        return p.konten.registrieren(email, passwort, jetzt);
    }),
                                   this,
                                   [this](const HeimKonten::Sitzung &s) {
                                       m_bestaetigtMs = m_arbeiter.uhr().monotonMs();
                                       uebernimm(s.nutzer, s.token);
                                       return s.nutzer;
                                   });
}

QFuture<void> HeimAnmeldung::passwortZuruecksetzen(const QString &email)
{
    // The cloud home has no mail service, so no reset mail can leave. Every well-formed address
    // gets the same answer, whether it has an account or not, so the answer reveals none.
    return m_arbeiter.imHeim([email](HeimArbeitsplatz &) {
        (void)HeimKonten::normaleEmail(email);
        throw CloudFehler(u"mail-unavailable"_s,
                          u"Dieser Cloud-Speicher versendet keine E-Mails"_s);
    });
}

QFuture<void> HeimAnmeldung::abmelden()
{
    const QString token = m_token;
    uebernimm(std::nullopt, QString());
    return m_arbeiter.imHeim([token](HeimArbeitsplatz &p) { p.konten.abmelden(token); });
}

QFuture<void> HeimAnmeldung::erneutAnmelden(const QString &email, const QString &passwort)
{
    if (!m_nutzer)
        return niemandAngemeldet<void>();
    const QString uid = m_nutzer->uid;
    const Zeitstempel jetzt = m_arbeiter.jetzt();
    return fortsetzung::wennFertig(
        m_arbeiter.imHeim([uid, email, passwort, jetzt](HeimArbeitsplatz &p) {
            p.konten.bestaetige(uid, email, passwort, jetzt);
        }),
        this,
        [this] { m_bestaetigtMs = m_arbeiter.uhr().monotonMs(); });
}

QFuture<void> HeimAnmeldung::passwortAendern(const QString &neuesPasswort)
{
    if (!m_nutzer)
        return niemandAngemeldet<void>();
    if (m_arbeiter.uhr().monotonMs() - m_bestaetigtMs > kuerzlichMs || m_bestaetigtMs == 0)
        return fortsetzung::fehlgeschlagen<void>(
            CloudFehler(u"requires-recent-login"_s, u"Bitte erneut anmelden"_s));
    const QString uid = m_nutzer->uid;
    const Zeitstempel jetzt = m_arbeiter.jetzt();
    return fortsetzung::wennFertig(
        m_arbeiter.imHeim([uid, neuesPasswort, jetzt](HeimArbeitsplatz &p) {
            p.konten.passwortSetzen(uid, neuesPasswort);
            // This device keeps working with a fresh session.
            return p.konten.neueSitzungFuer(uid, jetzt);
        }),
        this,
        [this](const HeimKonten::Sitzung &s) { uebernimm(s.nutzer, s.token); });
}

QFuture<CloudNutzer> HeimAnmeldung::passwortVerknuepfen(const QString &email,
                                                        const QString &passwort)
{
    if (!m_nutzer)
        return niemandAngemeldet<CloudNutzer>();
    const QString uid = m_nutzer->uid;
    return fortsetzung::wennFertig(m_arbeiter.imHeim([uid, email, passwort](HeimArbeitsplatz &p) {
        return p.konten.passwortVerknuepfen(uid, email, passwort);
    }),
                                   this,
                                   [this](const CloudNutzer &n) {
                                       uebernimm(n, m_token);
                                       return n;
                                   });
}

QFuture<QString> HeimAnmeldung::idToken()
{
    if (!m_nutzer)
        return niemandAngemeldet<QString>();
    return QtFuture::makeReadyFuture(m_token);
}
