#pragma once

#include "models/belege/ReklamationModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

template <typename T, typename P> class BelegListe;

// The customer complaints of the user and his company: numbering through the document frame
// ("REK", offline a complaint without number until a later save draws one), the page's save
// onto the complaint as stored, the status steps and the two-way sync. Every write asks the
// rights of the order module, which governs complaints.
class ReklamationListeNotifier : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        Datenbank &datenbank;
        Dokumente &dokumente;
        Uhr &uhr;
        std::function<BereichsNutzer()> nutzer;
        // throws Fehler with the notice when the signed-in user may not act
        std::function<void(Modul, Recht)> verlange;
        BereichsStore<ReklamationModel> *store = nullptr;
    };
    using Liste = BelegListe<ReklamationModel, ReklamationPosition>;

    [[nodiscard]] static BereichsArt<ReklamationModel> art();
    explicit ReklamationListeNotifier(Dienste dienste, QObject *parent = nullptr);
    ~ReklamationListeNotifier() override;

    [[nodiscard]] const QList<ReklamationModel> &liste() const;
    [[nodiscard]] std::optional<ReklamationModel> finde(const QString &id) const;
    [[nodiscard]] QList<ReklamationModel> fuerProjekt(const QString &projektId) const;
    [[nodiscard]] bool laedt() const;
    [[nodiscard]] const QString &ladeFehler() const;
    [[nodiscard]] BereichsStore<ReklamationModel> &store() const;
    [[nodiscard]] bool darf(Recht recht) const;
    void ladeJetzt();

    // A new complaint as it came in now, with the references and the customer of `neu` and
    // the lines it brings (numbered 10, 20, 30 … when they have no numbers yet).
    QFuture<ReklamationModel> erstellen(ReklamationModel neu);
    // The page's save: its working copy onto the stored complaint; number, references, the
    // customer and the follow-up documents stay as stored.
    QFuture<ReklamationModel> aktualisieren(ReklamationModel reklamation);
    // A complaint is a business letter kept for six years: it is archived, never deleted.
    QFuture<void> loeschen(const QString &id);

    QFuture<void> synchronisiere();
    void leeren();

signals:
    void geaendert();

private:
    bool darf(Recht recht, QString *meldung) const;

    Dienste m_dienste;
    std::unique_ptr<Liste> m_liste;
};

namespace reklamation {

// "Bearbeitung starten" from a new complaint, "Ablehnen" only while it is worked on,
// "Archivieren" from any state; the date each step sets. Nothing for a step the state does
// not offer.
[[nodiscard]] std::optional<ReklamationModel>
schritt(const ReklamationModel &r, ReklamationStatus nach, const QDateTime &jetzt);

} // namespace reklamation
