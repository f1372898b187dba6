#pragma once

#include "models/belege/AnfrageModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "provider/belege/BelegNotifierDienste.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

template <typename T, typename P> class BelegListe;

// The supplier inquiries of the user and his company: the list as state, numbering through the
// document frame ("AF", offline a draft without number), the page's save on the stored copy,
// the status marks, cancellation, deletion within the retention rule and the two-way sync.
// Every write asks the rights of the inquiry module first.
class AnfrageListeNotifier : public QObject
{
    Q_OBJECT

public:
    using Dienste = BelegNotifierDienste<AnfrageModel>;
    using Liste = BelegListe<AnfrageModel, AnfragePosition>;

    [[nodiscard]] static BereichsArt<AnfrageModel> art();
    explicit AnfrageListeNotifier(Dienste dienste, QObject *parent = nullptr);
    ~AnfrageListeNotifier() override;

    [[nodiscard]] const QList<AnfrageModel> &liste() const;
    [[nodiscard]] std::optional<AnfrageModel> anfrage(const QString &id) const;
    [[nodiscard]] QList<AnfrageModel> fuerProjekt(const QString &projektId) const;
    [[nodiscard]] bool laedt() const;
    [[nodiscard]] const QString &ladeFehler() const;
    [[nodiscard]] BereichsStore<AnfrageModel> &store() const;
    void ladeJetzt();

    // A new inquiry, numbered from the company's counter and owned by the signed-in user.
    QFuture<AnfrageModel> anfrageAnlegen(AnfrageModel anfrage);
    // The page's save: its texts and lines go onto the stored copy; state, links and the UGL
    // record stay as the store holds them. An inquiry that was never stored is refused.
    QFuture<AnfrageModel> anfrageAktualisieren(AnfrageModel anfrage);

    // The marks move only from the states they follow; from any other state nothing changes.
    QFuture<void> alsVersendetMarkieren(const QString &id);
    QFuture<void> alsAntwortMarkieren(const QString &id);
    QFuture<void> alsImAngebotMarkieren(const QString &id, const QString &angebotId);
    QFuture<void> alsInBestellungMarkieren(const QString &id, const QString &bestellungId);
    QFuture<void> alsInLieferantAngebotMarkieren(const QString &id, const QString &angebotId);
    // The supplier's answer read from a file: prices of the lines, the file and its warnings.
    QFuture<void> antwortUebernehmen(const AnfrageModel &mitPreisen, int uebernommenePreise);
    // The UGL file written for the inquiry: its path and time; an earlier error is cleared.
    QFuture<void> uglExportVermerken(const QString &id, const QString &pfad);
    QFuture<void> anfrageStornieren(const QString &id, const QString &grund);
    QFuture<void> anfrageArchivieren(const QString &id);
    // Only a draft the list holds is deleted: a sent inquiry is a business letter (6 years).
    QFuture<void> anfrageLoeschen(const QString &id);

    QFuture<void> synchronisiere();
    void leeren();

signals:
    void geaendert();

private:
    bool darf(Recht recht, QString *meldung) const;
    QFuture<void> markiere(const QString &id,
                           Recht recht,
                           std::function<bool(AnfrageStatus)> erlaubt,
                           std::function<void(AnfrageModel &)> aenderung);

    Dienste m_dienste;
    std::unique_ptr<Liste> m_liste;
};
