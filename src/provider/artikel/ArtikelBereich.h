#pragma once

#include "models/firma/Recht.h"
#include "provider/artikel/AppArtikel.h"

#include <QMutex>
#include <QObject>

#include <memory>

class FirmaBereich;
class KontoBereich;
class RechteStore;
class SqliteAppArtikelService;
struct AppDienste;
template <typename T> class BereichsModul;
template <typename T> class BereichsStore;

// The own-article catalogue as a synchronised area: the file's search and bulk work go through
// the SQLite service on its worker, every single change then through the area store, which
// mirrors it to the cloud (and the company's copy) and keeps the visible list; its sync pulls
// the articles a user may see onto every device he signs in on. Every write asks the rights
// store first, so that a member without the right is refused here, not only on the page.
class ArtikelBereich final : public QObject, public AppArtikelService
{
public:
    // The file lies in `ordner` (the folder of the device's databases).
    ArtikelBereich(const AppDienste &dienste,
                   const QString &ordner,
                   const KontoBereich &konto,
                   const FirmaBereich &firma,
                   QObject *parent = nullptr);
    ~ArtikelBereich() override;

    // Opens an existing file now, so that its faults show at start-up.
    void pruefe() const;

    [[nodiscard]] QFuture<QList<AppArtikel>> suche(const QString &text, int grenze) const override;
    [[nodiscard]] QFuture<std::optional<AppArtikel>> artikel(const QString &id) const override;
    [[nodiscard]] QFuture<QList<AppArtikel>> artikelMit(const QStringList &ids) const override;
    // The new article belongs to the signed-in user and his company.
    [[nodiscard]] QFuture<AppArtikel> erstelleManuell(const NeuerAppArtikel &neu) override;
    // The articles the signed-in user sees, by number.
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
    [[nodiscard]] QFuture<std::optional<AppArtikel>>
    manuelleQuelleSetzen(const QString &artikelId,
                         qint64 ekInCent,
                         const QString &lieferantId,
                         qint64 listenpreisInCent,
                         const QString &rabattGruppe) override;

    // The two-way sync with the cloud; never fails.
    QFuture<void> synchronisiere();

    [[nodiscard]] BereichsStore<AppArtikel> &store() const;
    [[nodiscard]] SqliteAppArtikelService &dienst() const { return *m_dienst; }

private:
    // Takes a change the service stored into the store: owner and company key filled where
    // missing, the list updated, the cloud copies written.
    QFuture<AppArtikel> spiegele(QFuture<AppArtikel> gespeichert);
    QFuture<std::optional<AppArtikel>> spiegele(QFuture<std::optional<AppArtikel>> gespeichert);
    // After bulk work of the service: the list read again, the cloud brought level.
    void gleicheNachStapelAb();
    [[nodiscard]] AppArtikelSicht sicht() const;
    // Why the signed-in user may not do this with articles; nothing when he may.
    [[nodiscard]] std::optional<QString> verweigert(Recht recht) const;

    std::unique_ptr<BereichsModul<AppArtikel>> m_modul;
    std::unique_ptr<SqliteAppArtikelService> m_dienst;
    const RechteStore &m_rechte;
    // what the signed-in user sees, read by callers on any thread
    mutable QMutex m_sichtSperre;
    AppArtikelSicht m_sicht;
};
