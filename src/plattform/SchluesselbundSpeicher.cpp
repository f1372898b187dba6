#include "plattform/SchluesselbundSpeicher.h"

#include "kern/Log.h"

#include <QPointer>
#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace {

bool dienstFehlt(QKeychain::Error fehler)
{
    return fehler == QKeychain::NoBackendAvailable || fehler == QKeychain::NotImplemented
        || fehler == QKeychain::OtherError;
}

} // namespace

SchluesselbundSpeicher::SchluesselbundSpeicher(QString dienstName, QString ersatzDatei)
    : m_dienst(std::move(dienstName))
    , m_ersatz(std::make_shared<DateiGeheimnisspeicher>(std::move(ersatzDatei)))
{}

void SchluesselbundSpeicher::lies(const QString &schluessel, QObject *kontext, Antwort antwort)
{
    if (*m_ohneDienst)
        return m_ersatz->lies(schluessel, kontext, std::move(antwort));
    auto *job = new QKeychain::ReadPasswordJob(m_dienst);
    job->setKey(schluessel);
    QObject::connect(
        job,
        &QKeychain::Job::finished,
        kontext,
        [ersatz = m_ersatz, ohne = m_ohneDienst, schluessel, antwort = std::move(antwort)](
            QKeychain::Job *j) {
            auto *lese = static_cast<QKeychain::ReadPasswordJob *>(j);
            if (j->error() == QKeychain::NoError)
                return antwort(lese->textData(), {});
            if (j->error() == QKeychain::EntryNotFound)
                return antwort(ersatz->liesSofort(schluessel), {});
            if (dienstFehlt(j->error())) {
                *ohne = true;
                logbuch::eintrag(u"Geheimnisse"_s,
                                 u"Kein Schlüsselbund erreichbar, nutze geschützte Datei"_s);
                return antwort(ersatz->liesSofort(schluessel), {});
            }
            antwort(std::nullopt, j->errorString());
        });
    job->start();
}

void SchluesselbundSpeicher::schreibe(const QString &schluessel,
                                      const QString &wert,
                                      QObject *kontext,
                                      Erledigt erledigt)
{
    if (*m_ohneDienst)
        return m_ersatz->schreibe(schluessel, wert, kontext, std::move(erledigt));
    auto *job = new QKeychain::WritePasswordJob(m_dienst);
    job->setKey(schluessel);
    job->setTextData(wert);
    QObject::connect(
        job,
        &QKeychain::Job::finished,
        kontext,
        [ersatz = m_ersatz, ohne = m_ohneDienst, schluessel, wert, erledigt = std::move(erledigt)](
            QKeychain::Job *j) {
            if (j->error() == QKeychain::NoError) {
                // An older copy in the fallback file must not outlive the change.
                ersatz->schreibeSofort(schluessel, std::nullopt);
                return erledigt(true, {});
            }
            if (dienstFehlt(j->error())) {
                *ohne = true;
                const QString fehler = ersatz->schreibeSofort(schluessel, wert);
                return erledigt(fehler.isEmpty(), fehler);
            }
            erledigt(false, j->errorString());
        });
    job->start();
}

void SchluesselbundSpeicher::entferne(const QString &schluessel,
                                      QObject *kontext,
                                      Erledigt erledigt)
{
    m_ersatz->schreibeSofort(schluessel, std::nullopt);
    if (*m_ohneDienst)
        return m_ersatz->entferne(schluessel, kontext, std::move(erledigt));
    auto *job = new QKeychain::DeletePasswordJob(m_dienst);
    job->setKey(schluessel);
    QObject::connect(job,
                     &QKeychain::Job::finished,
                     kontext,
                     [erledigt = std::move(erledigt)](QKeychain::Job *j) {
                         const bool ok = j->error() == QKeychain::NoError
                             || j->error() == QKeychain::EntryNotFound || dienstFehlt(j->error());
                         erledigt(ok, ok ? QString() : j->errorString());
                     });
    job->start();
}
