#pragma once

#include "models/belege/AngebotModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "provider/belege/BelegNotifierKern.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AuftragsAblage;
class Nummernkreis;
struct AngelegterAuftrag;
template <typename T, typename P> class BelegStore;

// The quotes of the user and his company: the list as state, numbering and saving through the
// document frame, cancellation and deletion under the retention rules, the two-way sync, and
// the conversion of an accepted quote into an order.
class AngebotListeNotifier : public QObject, public BelegNotifierKern<AngebotModel, AngebotPosition>
{
    Q_OBJECT

public:
    struct Dienste : BereichsDienste
    {
        AuftragsAblage &auftraege;
        // throws Fehler with the notice when the signed-in user may not act
        std::function<void(Modul, Recht)> verlange;
        // the area module's store; without one the object keeps a store of its own
        BereichsStore<AngebotModel> *store = nullptr;
    };

    inline static const QString praefix = QStringLiteral("AN");
    using Belege = BelegStore<AngebotModel, AngebotPosition>;

    // What makes the records an area store: table, collections, sharing fields, order.
    [[nodiscard]] static BereichsArt<AngebotModel> art();
    explicit AngebotListeNotifier(Dienste dienste, QObject *parent = nullptr);
    ~AngebotListeNotifier() override;

    [[nodiscard]] std::optional<AngebotModel> angebot(const QString &id) const { return finde(id); }
    [[nodiscard]] QList<AngebotModel> fuerProjekt(const QString &projektId) const;
    [[nodiscard]] Nummernkreis &nummernkreis() const;
    [[nodiscard]] Belege &belege() const;

    // Stores a new or changed quote and answers with it as stored: numbered when the counter
    // could be reached (else kept as a draft without number), positions 10, 20, 30 …, owner
    // and company key stamped. A stored number is never replaced.
    // A write of the quote has not ended yet.
    [[nodiscard]] bool speichertNoch(const QString &id) const { return m_imFlug.contains(id); }
    QFuture<AngebotModel> angebotSpeichern(AngebotModel angebot);
    // Only sent, accepted or rejected quotes; the order made from it is cancelled with it.
    QFuture<void> angebotStornieren(const QString &id, const QString &grund);
    // Only drafts; sent quotes are business letters kept six years.
    QFuture<void> angebotLoeschen(const QString &id);
    // The confirmed order of an accepted quote, once: needs the right to create orders, a
    // numbered quote that is not closed, and no live order made from it already. The quote
    // becomes `angenommen`.
    QFuture<AngelegterAuftrag> inAuftragWandeln(const QString &id);
    // The live order made from the quote, if there is one.
    [[nodiscard]] std::optional<AngelegterAuftrag> auftragZuAngebot(const QString &id) const;

signals:
    void geaendert();

private:
    // quote id → writes not ended
    QHash<QString, int> m_imFlug;
    Dienste m_dienste;
};

namespace angebot {
// "Angebot AN-2025-0000001 kann im Status "Entwurf" nicht storniert werden."
[[nodiscard]] std::optional<QString> stornoVerbot(const AngebotModel &angebot);
// The states a quote may be moved to by hand from `status`, in the order they are offered; a
// quote is cancelled only with its reason, so `storniert` is never among them.
[[nodiscard]] QList<AngebotStatus> naechsteStatus(AngebotStatus status);
inline const QString stornoGrundPflicht = QStringLiteral("Storno-Grund ist Pflicht.");
} // namespace angebot
