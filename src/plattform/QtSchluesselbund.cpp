#include "plattform/QtSchluesselbund.h"

#include <qt6keychain/keychain.h>

namespace {

Schluesselbund::Antwort qtSchluesselbundAntwort(const QKeychain::Job &job)
{
    using Ausgang = Schluesselbund::Ausgang;
    switch (job.error()) {
    case QKeychain::NoError:
        return {Ausgang::ok, {}, {}};
    case QKeychain::EntryNotFound:
        return {Ausgang::nichtGefunden, {}, {}};
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError:
        return {Ausgang::ohneDienst, {}, job.errorString()};
    default:
        break;
    }
    return {Ausgang::fehler, {}, job.errorString()};
}

void qtSchluesselbundStarte(QKeychain::Job *job,
                            QObject *kontext,
                            Schluesselbund::Rueckruf rueckruf)
{
    QObject::connect(job,
                     &QKeychain::Job::finished,
                     kontext,
                     [rueckruf = std::move(rueckruf)](QKeychain::Job *j) {
                         Schluesselbund::Antwort a = qtSchluesselbundAntwort(*j);
                         if (auto *lese = qobject_cast<QKeychain::ReadPasswordJob *>(j))
                             a.wert = lese->textData();
                         rueckruf(a);
                     });
    job->start();
}

} // namespace

QtSchluesselbund::QtSchluesselbund(QString dienstName)
    : m_dienst(std::move(dienstName))
{}

void QtSchluesselbund::lies(const QString &schluessel, QObject *kontext, Rueckruf rueckruf)
{
    auto *job = new QKeychain::ReadPasswordJob(m_dienst);
    job->setKey(schluessel);
    qtSchluesselbundStarte(job, kontext, std::move(rueckruf));
}

void QtSchluesselbund::schreibe(const QString &schluessel,
                                const QString &wert,
                                QObject *kontext,
                                Rueckruf rueckruf)
{
    auto *job = new QKeychain::WritePasswordJob(m_dienst);
    job->setKey(schluessel);
    job->setTextData(wert);
    qtSchluesselbundStarte(job, kontext, std::move(rueckruf));
}

void QtSchluesselbund::entferne(const QString &schluessel, QObject *kontext, Rueckruf rueckruf)
{
    auto *job = new QKeychain::DeletePasswordJob(m_dienst);
    job->setKey(schluessel);
    qtSchluesselbundStarte(job, kontext, std::move(rueckruf));
}
