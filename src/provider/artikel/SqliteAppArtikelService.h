#pragma once

#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/AppArtikelDatei.h"

#include <memory>
#include <optional>

// The own articles in the local file's table "app_artikel", searched through a trigram index
// so that a part of a word ("kabel" in "Mantelkabel") is found without reading every row.
// Every call runs on the service's one worker thread on the one connection it keeps: a
// connection belongs to the thread that made it, opening one per call cost more than the
// call, and one thread also keeps two creations from reading the same highest number.
class SqliteAppArtikelService final : public AppArtikelService
{
public:
    explicit SqliteAppArtikelService(QString pfad);
    // Waits for the calls under way and closes the connection on its thread.
    ~SqliteAppArtikelService() override;
    SqliteAppArtikelService(const SqliteAppArtikelService &) = delete;
    SqliteAppArtikelService &operator=(const SqliteAppArtikelService &) = delete;

    [[nodiscard]] QFuture<QList<AppArtikel>> suche(const QString &text, int grenze) const override;
    [[nodiscard]] QFuture<std::optional<AppArtikel>> artikel(const QString &id) const override;
    [[nodiscard]] QFuture<QList<AppArtikel>> artikelMit(const QStringList &ids) const override;
    [[nodiscard]] QFuture<AppArtikel> erstelleManuell(const NeuerAppArtikel &neu) override;
    [[nodiscard]] QFuture<QList<AppArtikel>> alle() const override;
    [[nodiscard]] QFuture<AppArtikel> aktualisiere(const AppArtikel &artikel) override;
    [[nodiscard]] QFuture<void> loesche(const QString &id,
                                        const QSet<QString> &inBenutzung) override;
    [[nodiscard]] QFuture<int> alleLoeschen(const QString &besitzerUid,
                                            const QSet<QString> &inBenutzung = {}) override;
    [[nodiscard]] QFuture<PreislistenErgebnis>
    preislisteUebernehmen(const PreislistenUebernahme &liste) override;
    [[nodiscard]] QFuture<QList<ArtikelBezugsquelle>>
    quellen(const QString &artikelId) const override;
    [[nodiscard]] QFuture<AppArtikel>
    findeOderErstelleAusDatanorm(const DatanormArtikel &handel,
                                 const QString &besitzerUid) override;
    // As above; a match is refused with `aendernVerweigert`, a new article with
    // `anlegenVerweigert`, and nothing is written then.
    [[nodiscard]] QFuture<AppArtikel>
    findeOderErstelleAusDatanorm(const DatanormArtikel &handel,
                                 const QString &besitzerUid,
                                 const std::optional<QString> &anlegenVerweigert,
                                 const std::optional<QString> &aendernVerweigert);
    [[nodiscard]] QFuture<std::optional<AppArtikel>>
    manuelleQuelleSetzen(const QString &artikelId,
                         qint64 ekInCent,
                         const QString &lieferantId,
                         qint64 listenpreisInCent,
                         const QString &rabattGruppe) override;

    // `suche` and `alle` within what one user sees; nothing: every row of the file.
    [[nodiscard]] QFuture<QList<AppArtikel>>
    sucheIn(const QString &text, int grenze, const std::optional<AppArtikelSicht> &sicht) const;
    [[nodiscard]] QFuture<QList<AppArtikel>>
    alleIn(const std::optional<AppArtikelSicht> &sicht) const;

    [[nodiscard]] const QString &pfad() const { return m_pfad; }

    // Opens an existing file now and waits for it, so that schema errors show at start-up; the
    // connection stays open for the calls that follow. A missing file is made by the first call.
    void pruefe() const;

private:
    struct Verbindung;

    QString m_pfad;
    std::unique_ptr<Verbindung> m_verbindung;
};
