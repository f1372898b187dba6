#pragma once

#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QByteArrayView>
#include <QVariantList>

#include <functional>
#include <vector>

class Datenbank;

// The documents of the cloud home, on the backend's worker thread: reads and writes checked
// against the access rules, queries on their constraints before anything is read, batches and
// transactions in one SQLite transaction each. A refusal throws CloudFehler
// "permission-denied" and is logged as a rules block.
class ZeilenSicht;

class HeimDokumentSpeicher
{
public:
    explicit HeimDokumentSpeicher(Datenbank &db);
    ~HeimDokumentSpeicher();

    [[nodiscard]] Dokument lies(const heim::Aufrufer &wer, const QString &pfad, Zeitstempel jetzt);
    [[nodiscard]] QList<Dokument>
    abfragen(const heim::Aufrufer &wer, const Abfrage &abfrage, Zeitstempel jetzt);
    // The same documents with their data as text, the stored text itself where it needs no
    // change.
    [[nodiscard]] QList<DokumentText>
    abfragenText(const heim::Aufrufer &wer, const Abfrage &abfrage, Zeitstempel jetzt);
    void
    schreibe(const heim::Aufrufer &wer, const QList<Schreibvorgang> &vorgaenge, Zeitstempel jetzt);
    // Runs `arbeit` until its reads are still current at the commit, at most a few times.
    void transaktion(const heim::Aufrufer &wer,
                     const std::function<void(Transaktion &)> &arbeit,
                     Zeitstempel jetzt);

    // Changes whenever another connection has committed; for noticing other processes' writes.
    [[nodiscard]] qint64 datenVersion() const;

    [[nodiscard]] const heim::RegelQuelle &regelQuelle() const;

private:
    struct Zeile
    {
        CloudMap daten;
        qint64 version = 0;
    };
    class Quelle;
    class GemerkteQuelle;
    class HeimTransaktion;

    [[nodiscard]] std::optional<Zeile> zeile(const QString &pfad) const;
    // Checks the query, then hands on every document it finds and the caller may read, with
    // its stored text (valid during the call) and its data; neither ordered nor limited. With
    // `nurText` the data may hold only the fields the query and the read rule looked at; the
    // last argument says whether it is the whole document.
    void durchsuche(
        const heim::Aufrufer &wer,
        const Abfrage &abfrage,
        Zeitstempel jetzt,
        bool nurText,
        const std::function<void(const QString &, QByteArrayView, CloudMap &&, bool)> &treffer);
    // Hands `zeile` the candidates of `wo` in the order of a limited query until `angenommen`,
    // which `zeile` raises, reaches the limit.
    void liesGeordnet(const QString &wo,
                      const QVariantList &werte,
                      const Abfrage &abfrage,
                      const qsizetype &angenommen,
                      const std::function<void(const ZeilenSicht &)> &zeile);
    struct OrdnungsEintrag
    {
        qint64 zeile = 0;
        CloudWert wert;
    };
    void liesInOrdnung(const std::vector<OrdnungsEintrag> &eintraege,
                       const Abfrage &abfrage,
                       const qsizetype &angenommen,
                       const std::function<void(const ZeilenSicht &)> &zeile);
    // The same through the index of an order field kept as a column; false when the query
    // cannot go that way and nothing was read.
    [[nodiscard]] bool
    liesGeordnetUeberSpalte(const QString &wo,
                            const QVariantList &werte,
                            const Abfrage &abfrage,
                            const qsizetype &angenommen,
                            const std::function<void(const ZeilenSicht &)> &zeile);
    void pruefe(const heim::RegelFall &fall, const QString &operation) const;
    // Applies the writes inside an open SQLite transaction.
    void
    wendeAn(const heim::Aufrufer &wer, const QList<Schreibvorgang> &vorgaenge, Zeitstempel jetzt);

    Datenbank &m_db;
    std::unique_ptr<Quelle> m_quelle;
};
