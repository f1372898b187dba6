#pragma once

#include "kern/json/Json.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QByteArray>
#include <QString>

class HeimDokumentSpeicher;
class HeimKonten;

// The callable functions of the cloud home, on the backend's worker thread. They run with
// server rights and check the caller themselves; each answers like an HTTP function would,
// with a status and a JSON body holding `result` or `error` {status, message}.
class HeimFunktionsdienste
{
public:
    HeimFunktionsdienste(HeimDokumentSpeicher &dokumente, HeimKonten &konten);

    struct Antwort
    {
        int status = 200;
        QByteArray koerper;
    };

    [[nodiscard]] Antwort rufe(const QString &name,
                               const json::Json &argumente,
                               const heim::Aufrufer &wer,
                               Zeitstempel jetzt);

private:
    [[nodiscard]] json::Json lizenzUidsAbrufen(const json::Json &argumente,
                                               const heim::Aufrufer &wer);
    [[nodiscard]] json::Json
    monteurAnlegen(const json::Json &argumente, const heim::Aufrufer &wer, Zeitstempel jetzt);
    [[nodiscard]] json::Json
    firmaAnlegen(const json::Json &argumente, const heim::Aufrufer &wer, Zeitstempel jetzt);

    HeimDokumentSpeicher &m_dokumente;
    HeimKonten &m_konten;
};
