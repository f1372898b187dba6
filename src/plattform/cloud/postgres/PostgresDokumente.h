#pragma once

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/RegisterDokumente.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSet>

#include <map>
#include <memory>
#include <optional>

class PostgresAnmeldung;
class PostgresArbeiter;
class PgErgebnis;
class PostgresVerbindung;
struct PgWert;
class QSocketNotifier;
class Uhr;
class Wecker;

// Documents on the company server. Reads and queries go through the server's access rules
// (row-level security); writes are applied by the server's write function, which resolves
// the field transforms itself. Listeners hear the server's change notices on a connection of
// their own and read again what they watch; a lost connection is made again and every listener
// gets the current state.
class PostgresDokumente final : public RegisterDokumente
{
public:
    PostgresDokumente(PostgresArbeiter &arbeiter,
                      const PostgresAnmeldung &anmeldung,
                      Uhr &uhr,
                      int wiederverbindenMs);
    ~PostgresDokumente() override;

    QFuture<Dokument> lies(const QString &pfad, Quelle quelle) override;
    using Dokumente::lies;
    QFuture<QList<Dokument>> abfragen(const Abfrage &abfrage) override;
    QFuture<QList<DokumentText>> abfragenText(const Abfrage &abfrage) override;
    QFuture<qint64> zaehle(const Abfrage &abfrage) override;
    QFuture<void> fuehreTransaktionAus(std::function<void(Transaktion &)> arbeit) override;

    // Listens (again) with the current account and answers every listener.
    void verbinden();
    // Stops listening; nothing is delivered afterwards.
    void beenden();

    // The statements behind a read, a query and a write, for the transaction and the tests.
    [[nodiscard]] static Dokument liesMit(PostgresVerbindung &db, const QString &pfad);
    [[nodiscard]] static QList<Dokument> frageMit(PostgresVerbindung &db, const Abfrage &abfrage);
    // The same, keeping the server's text of each document beside its data in `texte`.
    [[nodiscard]] static QList<Dokument>
    frageMit(PostgresVerbindung &db, const Abfrage &abfrage, QList<QByteArray> *texte);
    // A listener's documents of its last answer by path, with the server's text each was read
    // from and whether it met the query's filters: the next answer reads only the documents
    // whose text changed.
    struct Gelesen
    {
        QByteArray text;
        Dokument dokument;
        bool passt = false;
    };
    using Vorrat = QHash<QByteArray, Gelesen>;
    // frageMit(db, abfrage), taking from `vorrat` what is unchanged and leaving this answer's
    // documents in it. A store belongs to one query (a listener's, which never changes).
    [[nodiscard]] static QList<Dokument>
    frageMit(PostgresVerbindung &db, const Abfrage &abfrage, Vorrat &vorrat);
    // `gelesen`: what a transaction read, with the version it found (none: missing); the write
    // fails with "aborted" when any of them changed meanwhile.
    static void schreibeMit(PostgresVerbindung &db,
                            const QList<Schreibvorgang> &vorgaenge,
                            const QMap<QString, std::optional<qint64>> &gelesen = {});
    // What the server's query function takes for a query: the collection, whether it is a
    // group, the containments every document meets, and the lists of which each meets one.
    [[nodiscard]] static QList<PgWert> abfrageParameter(const Abfrage &abfrage);
    // The server's answer to a query the embedded home's rules let through: path and text of
    // each document it may hold.
    [[nodiscard]] static PgErgebnis abfrageAntwort(PostgresVerbindung &db, const Abfrage &abfrage);

private:
    struct Runde
    {
        std::map<qint64, Antwort> antworten;
        std::map<qint64, QByteArray> kennungen;
    };

    QFuture<void> schreibeVorgaenge(const QList<Schreibvorgang> &vorgaenge) override;
    void hoererGemeldet() override { abgleichen(std::nullopt); }
    // Answers the listeners whose collections' tags are in `geaendert`, or all of them.
    void abgleichen(const std::optional<QSet<QByteArray>> &geaendert);
    void verteile(const std::map<qint64, Antwort> &antworten);
    void hoeren();
    void verbindungVerloren();

    PostgresArbeiter &m_arbeiter;
    const PostgresAnmeldung &m_anmeldung;
    Uhr &m_uhr;
    int m_wiederverbindenMs;
    std::unique_ptr<PostgresVerbindung> m_hoerVerbindung;
    std::unique_ptr<QSocketNotifier> m_melder;
    std::unique_ptr<Wecker> m_wiederverbinden;
    // While the listening connection stands, a quiet server still counts as reached.
    std::unique_ptr<Wecker> m_lebenszeichen;
    // Each query listener's last answer, touched only by the worker's rounds, which run one at
    // a time.
    std::shared_ptr<std::map<qint64, Vorrat>> m_vorraete =
        std::make_shared<std::map<qint64, Vorrat>>();
    bool m_laeuft = false;
    // asked for while a round ran: nothing (every listener) or the collections
    std::optional<std::optional<QSet<QByteArray>>> m_nochmal;
    qint64 m_verbindungsRunde = 0;
    bool m_beendet = false;
};
