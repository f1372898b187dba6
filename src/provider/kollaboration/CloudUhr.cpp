#include "provider/kollaboration/CloudUhr.h"

#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"

using namespace Qt::StringLiterals;

CloudUhr::CloudUhr(Dokumente &dokumente, const Anmeldung &anmeldung, Uhr &uhr, QObject *parent)
    : QObject(parent)
    , m_dokumente(dokumente)
    , m_anmeldung(anmeldung)
    , m_uhr(uhr)
{}

Zeitstempel CloudUhr::jetzt() const
{
    return {Zeitstempel::aus(m_uhr.jetzt()).mikrosekunden + m_versatzMs.value_or(0) * 1000};
}

QFuture<void> CloudUhr::abgleichen()
{
    if (m_gemessenMonotonMs && m_uhr.monotonMs() - *m_gemessenMonotonMs < gueltigMs)
        return QtFuture::makeReadyFuture();
    if (m_laufend && !m_laufend->isFinished())
        return *m_laufend;
    const auto nutzer = m_anmeldung.nutzer();
    if (!nutzer)
        return QtFuture::makeReadyFuture();
    // The user's own document: every account may write it, on either backend.
    const QString pfad = sammlungen::nutzer + u'/' + nutzer->uid + u'/' + sammlungen::nutzerDaten
        + u"/uhrabgleich"_s;
    const qint64 vorher = Zeitstempel::aus(m_uhr.jetzt()).mikrosekunden;
    const qint64 vorherMonotonMs = m_uhr.monotonMs();
    Dokumente *dokumente = &m_dokumente;
    QFuture<Dokument> gelesen =
        fortsetzung::wennFertig(
            m_dokumente.setze(pfad, {{u"zeit"_s, CloudWert::serverZeit()}}, Schreibart::ersetzen),
            this,
            [dokumente, pfad](QFuture<void> geschrieben) {
                // An older stamp read back would give a wrong offset.
                geschrieben.waitForFinished();
                return dokumente->lies(pfad, Dokumente::Quelle::nurServer);
            })
            .unwrap();
    QFuture<void> lauf = fortsetzung::wennFertig(
        gelesen, this, [this, vorher, vorherMonotonMs](const QFuture<Dokument> &d) {
            // A slow answer leaves the stamp's moment too open to measure anything.
            if (d.resultCount() == 0 || m_uhr.monotonMs() - vorherMonotonMs > laengsteAntwortMs)
                return;
            const auto server = d.result().daten.value(u"zeit"_s).zeit();
            if (!server)
                return;
            // The server stamped somewhere between sending and answering.
            const qint64 nachher = Zeitstempel::aus(m_uhr.jetzt()).mikrosekunden;
            m_versatzMs = (server->mikrosekunden - (vorher + nachher) / 2) / 1000;
            m_gemessenMonotonMs = m_uhr.monotonMs();
        });
    m_laufend = lauf;
    return lauf;
}
