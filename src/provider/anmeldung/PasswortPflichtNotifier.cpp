#include "provider/anmeldung/PasswortPflichtNotifier.h"

#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/anmeldung/MitgliedschaftsQuelle.h"

PasswortPflichtNotifier::PasswortPflichtNotifier(Anmeldung &anmeldung,
                                                 MitgliedschaftsQuelle &quelle,
                                                 QObject *parent)
    : QObject(parent)
    , m_anmeldung(anmeldung)
    , m_quelle(quelle)
{}

QString PasswortPflichtNotifier::angemeldet() const
{
    const auto nutzer = m_anmeldung.nutzer();
    return nutzer ? nutzer->uid : QString();
}

void PasswortPflichtNotifier::setzen(bool wert)
{
    if (wert == m_wert || (wert && m_erledigtFuer == angemeldet()))
        return;
    m_wert = wert;
    emit geaendert(wert);
}

QFuture<void> PasswortPflichtNotifier::alsErledigtMarkieren()
{
    const auto nutzer = m_anmeldung.nutzer();
    m_erledigtFuer = angemeldet();
    const QString email = nutzer && nutzer->email ? nutzer->email->trimmed().toLower() : QString();
    QFuture<void> vermerk = QtFuture::makeReadyFuture();
    if (!email.isEmpty()) {
        try {
            vermerk = m_quelle.passwortGeaendertVermerken(email);
        } catch (...) {}
    }
    return fortsetzung::wennFertig(vermerk, this, [this](QFuture<void> f) {
        try {
            f.waitForFinished();
        } catch (...) {
            // The record stays as it was; the next program start raises the duty again.
        }
        setzen(false);
    });
}
