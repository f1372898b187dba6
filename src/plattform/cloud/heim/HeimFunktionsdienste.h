#pragma once

#include "kern/json/Json.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class HeimDateiablage;
class HeimDokumentSpeicher;
class HeimKonten;

// The callable functions of the cloud home, on the backend's worker thread. They run with
// server rights and check the caller themselves; each answers like an HTTP function would,
// with a status and a JSON body holding `result` or `error` {status, message}.
class HeimFunktionsdienste
{
public:
    HeimFunktionsdienste(HeimDokumentSpeicher &dokumente,
                         HeimKonten &konten,
                         HeimDateiablage &dateien);

    struct Antwort
    {
        int status = 200;
        QByteArray koerper;
    };

    [[nodiscard]] Antwort rufe(const QString &name,
                               const json::Json &argumente,
                               const heim::Aufrufer &wer,
                               Zeitstempel jetzt);

    // The platform's step, outside every account: a company's licence for the owner's account
    // (found by its e-mail), as `firmaAnlegen` makes one for the caller. Throws CloudFehler
    // ("user-not-found" without such an account, "already-exists" when it has a company).
    json::Json firmenlizenzAnlegen(const QString &email,
                                   const QString &name,
                                   const QString &branche,
                                   int plaetze,
                                   Zeitstempel jetzt);

private:
    // Who asks for a data-maintenance action, with his company's users, checked on this side.
    struct Pflegender
    {
        QString lizenzSchluessel;
        QString firmaId;
        // the users whose documents belong to the company; only the caller without company
        QStringList uids;
        QString rolle;
    };

    // Marks the caller's unread messages of a chat read: {"chatId"} in, {"markiert"} out.
    [[nodiscard]] json::Json
    chatGelesen(const json::Json &argumente, const heim::Aufrufer &wer, Zeitstempel jetzt);
    // Counts the caller's unread messages of a chat: {"chatId"} in, {"ungelesen"} out.
    [[nodiscard]] json::Json
    chatUngelesen(const json::Json &argumente, const heim::Aufrufer &wer, Zeitstempel jetzt);
    [[nodiscard]] json::Json lizenzUidsAbrufen(const json::Json &argumente,
                                               const heim::Aufrufer &wer);
    [[nodiscard]] QStringList firmenUids(const QString &schluessel) const;
    [[nodiscard]] Pflegender pflegender(const json::Json &argumente,
                                        const heim::Aufrufer &wer) const;
    [[nodiscard]] json::Json belegAktion(const json::Json &argumente,
                                         const heim::Aufrufer &wer,
                                         Zeitstempel jetzt,
                                         bool loeschen);
    [[nodiscard]] json::Json personAktion(const json::Json &argumente,
                                          const heim::Aufrufer &wer,
                                          Zeitstempel jetzt,
                                          bool loeschen);
    [[nodiscard]] json::Json
    accountLoeschen(const json::Json &argumente, const heim::Aufrufer &wer, Zeitstempel jetzt);
    // The documents of the person's kinds that carry his id and belong to the company.
    [[nodiscard]] QList<Dokument> verknuepfteBelege(const QString &personTyp,
                                                    const QString &personId,
                                                    const Pflegender &p,
                                                    Zeitstempel jetzt);
    [[nodiscard]] json::Json
    monteurAnlegen(const json::Json &argumente, const heim::Aufrufer &wer, Zeitstempel jetzt);
    [[nodiscard]] json::Json
    firmaAnlegen(const json::Json &argumente, const heim::Aufrufer &wer, Zeitstempel jetzt);
    // The licence, the company with its owner as first member, and his membership.
    [[nodiscard]] json::Json firmaFuer(const QString &uid,
                                       const QString &email,
                                       const QString &name,
                                       const QString &branche,
                                       qint64 plaetze,
                                       Zeitstempel jetzt);

    HeimDokumentSpeicher &m_dokumente;
    HeimKonten &m_konten;
    HeimDateiablage &m_dateien;
};
