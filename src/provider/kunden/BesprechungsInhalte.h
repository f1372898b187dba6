#pragma once

#include "kern/json/Json.h"
#include "provider/bereich/BereichsArt.h"
#include "provider/bereich/ZeilenVersand.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class Datenbank;
class Dokumente;
struct KundeModel;

// The bodies of the customers' meeting notes (transcripts, typed protocols) beside the
// customer rows, in the customer file and in the cloud below the customer
// (kunden/{K}/besprechungen/{note id}), so a customer record stays small however long its
// meetings were. The note head in the record names the body's version (`inhaltStand`); a
// body travels only when that version changes.
class BesprechungsInhalte : public QObject
{
    Q_OBJECT

public:
    BesprechungsInhalte(Datenbank &datenbank,
                        Dokumente &dokumente,
                        std::function<BereichsNutzer()> nutzer,
                        QObject *parent = nullptr);

    // Stores the body {id, stand, segmente, textInhalt} of a note of the customer, as sent or
    // not yet sent. Throws Fehler when the file refuses it.
    void schreibe(const QString &kundeId, const json::Json &inhalt, bool gesendet = false);
    // Stores many bodies, not yet sent, each with its customer's id, as `schreibe` does, through
    // `db`: any connection on the customer file, on any thread. Joins a transaction `db` is in.
    static void schreibeAlle(Datenbank &db, const QList<std::pair<QString, json::Json>> &inhalte);
    // Takes the bodies the customer's notes still carry out of them; each head then names its
    // body's new version. Any thread.
    [[nodiscard]] static QList<json::Json> lagereAus(KundeModel &kunde);
    // Sends the stored version to the cloud without waiting; marks it sent once the cloud has
    // it. Nothing without a signed-in user: the next sync sends it.
    void sende(const QString &kundeId, const json::Json &inhalt);

    // Many bodies made ready for the cloud on any thread, each marking its version sent.
    using Versand = QList<ZeilenVersand::Zeile>;
    // `inhalte`: each body with its customer's id.
    [[nodiscard]] static Versand versand(const QList<std::pair<QString, json::Json>> &inhalte);
    // Sends the bodies as `sende` does, in batches, each batch marked sent in one transaction
    // once the cloud has it.
    void sende(const Versand &versand);
    void entferne(const QString &kundeId, const QString &notizId);

    // note id → body
    [[nodiscard]] QHash<QString, json::Json> von(const QString &kundeId) const;
    [[nodiscard]] QHash<QString, json::Json> alle() const;
    // The notes with their bodies put back where the head has none of its own.
    [[nodiscard]] static QList<json::Json> zusammen(const QList<json::Json> &notizen,
                                                    const QHash<QString, json::Json> &inhalte);

    // Sends the bodies not sent yet of these customers (their records are in the cloud by
    // now) that `darfSenden` lets this user write, as their records go up, but none the cloud
    // refused in this run; then fetches those
    // whose version the heads name and this file lacks. Never fails.
    QFuture<void> gleicheAb(const QList<KundeModel> &kunden,
                            const std::function<bool(const KundeModel &)> &darfSenden);
    // Another account signs in: the bodies already in the cloud go, unsent ones stay.
    void leeren();

private:
    Datenbank &m_datenbank;
    Dokumente &m_dokumente;
    std::function<BereichsNutzer()> m_nutzer;
    ZeilenVersand m_versand;
};
