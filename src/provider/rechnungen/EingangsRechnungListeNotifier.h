#pragma once

#include "models/belege/EingangsRechnungModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "provider/belege/BelegNotifierKern.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/rechnungen/EingangsRechnungDefinition.h"
#include "provider/rechnungen/EingangsRechnungQuelle.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The incoming invoices of the user and his company: numbering through the document frame
// ("ER" from the company counter, offline a draft without number until a later save draws
// one), the editor's save onto the invoice as stored, cancellation with a reason, the
// cash-discount and overdue lists and the two-way sync. Every write asks the invoice module's
// rights first; an invoice is cancelled, never deleted.
class EingangsRechnungListeNotifier final
    : public EingangsRechnungQuelle,
      public BelegNotifierKern<EingangsRechnungModel, EingangsRechnungOhnePosition>
{
    Q_OBJECT

public:
    explicit EingangsRechnungListeNotifier(Dienste dienste, QObject *parent = nullptr);
    ~EingangsRechnungListeNotifier() override;

    // EingangsRechnungQuelle: newest invoice date first
    [[nodiscard]] QList<EingangsRechnungModel> liste() const override;
    [[nodiscard]] const QList<EingangsRechnungModel> &rechnungen() const;
    // inside their cash-discount window at `jetzt`, earliest deadline first
    [[nodiscard]] QList<EingangsRechnungModel> imSkontoFenster(const QDateTime &jetzt) const;
    [[nodiscard]] QList<EingangsRechnungModel> ueberfaellig(const QDateTime &jetzt) const;

    // A new invoice, numbered from the company's counter and owned by the signed-in user.
    QFuture<EingangsRechnungModel> rechnungAnlegen(EingangsRechnungModel rechnung);
    // The editor's save onto the invoice as stored: payments, reminders and approval stay the
    // store's, a cancelled invoice takes only a longer note, and "Storniert" is set only by
    // `rechnungStornieren`. An invoice that was never stored is refused.
    QFuture<EingangsRechnungModel> rechnungAktualisieren(EingangsRechnungModel rechnung);
    // With a reason; paid and cancelled invoices are refused. The note keeps when and why.
    QFuture<void> rechnungStornieren(const QString &id, const QString &grund);
};

namespace eingangsrechnungliste {

inline const QString stornoGrundPflicht = QStringLiteral("Storno-Grund ist Pflicht.");
// "Eingangsrechnung ER-2026-0000001 kann im Status "Bezahlt mit Skonto" nicht storniert werden."
[[nodiscard]] QString stornoVerboten(const EingangsRechnungModel &r);
[[nodiscard]] bool darfStorniertWerden(EingangsRechnungStatus s);

} // namespace eingangsrechnungliste
