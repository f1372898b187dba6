#pragma once

#include "models/belege/AuftragModel.h"
#include "models/belege/ReklamationModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "provider/belege/BelegNotifierKern.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The customer complaints of the user and his company: numbering through the document frame
// ("REK", offline a complaint without number until a later save draws one), the page's save
// onto the complaint as stored, the status steps and the two-way sync. Every write asks the
// rights of the order module, which governs complaints. A line taken from an order complains
// about no more than the order line holds, less what the other complaints of it took.
class ReklamationListeNotifier : public QObject,
                                 public BelegNotifierKern<ReklamationModel, ReklamationPosition>
{
    Q_OBJECT

public:
    using AuftragsQuelle = std::function<std::optional<AuftragModel>(const QString &id)>;

    [[nodiscard]] static BereichsArt<ReklamationModel> art();
    explicit ReklamationListeNotifier(Dienste dienste, QObject *parent = nullptr);
    ~ReklamationListeNotifier() override;

    // Where a save finds the order a complaint refers to; without it the quantities are not
    // checked against the order.
    void setzeAuftragsQuelle(AuftragsQuelle quelle) { m_auftrag = std::move(quelle); }
    // What line `p` of complaint `r` may complain about at most: its order line less what the
    // other complaints of that order took; none for a line not taken from a known order line.
    [[nodiscard]] std::optional<double> hoechstmenge(const ReklamationModel &r,
                                                     const ReklamationPosition &p) const;
    // "Position 10: Höchstens 5 Stück reklamierbar." for the first line over its order line;
    // empty when every line keeps within.
    [[nodiscard]] QString mengeFehler(const ReklamationModel &r) const;

    [[nodiscard]] QList<ReklamationModel> fuerProjekt(const QString &projektId) const;

    // A new complaint as it came in now, with the references and the customer of `neu` and
    // the lines it brings (numbered 10, 20, 30 … when they have no numbers yet).
    QFuture<ReklamationModel> erstellen(ReklamationModel neu);
    // The page's save: its working copy onto the stored complaint; number, references, the
    // customer and the follow-up documents stay as stored.
    QFuture<ReklamationModel> aktualisieren(ReklamationModel reklamation);
    // A complaint is a business letter kept for six years: it is archived, never deleted.
    QFuture<void> loeschen(const QString &id);

signals:
    void geaendert();

private:
    AuftragsQuelle m_auftrag;
};

namespace reklamation {

// "Bearbeitung starten" from a new complaint, "Ablehnen" only while it is worked on,
// "Archivieren" from any state; the date each step sets. Nothing for a step the state does
// not offer.
[[nodiscard]] std::optional<ReklamationModel>
schritt(const ReklamationModel &r, ReklamationStatus nach, const QDateTime &jetzt);

} // namespace reklamation
