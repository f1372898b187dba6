#pragma once

#include "models/belege/LieferantAngebotModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "provider/anfragen/GrosshandelAnbindung.h"
#include "provider/belege/BelegNotifierKern.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The supplier quotes of the user and his company: numbering through the document frame ("LA"
// from the company counter), the editor's save onto the quote as stored, rejection with a
// reason, and the two-way sync. Every write asks the inquiry module's rights; the inquiry
// page hands its captured quotes in through `LieferantAngebotAblage`.
class LieferantAngebotListeNotifier final
    : public QObject,
      public BelegNotifierKern<LieferantAngebotModel, LieferantAngebotPosition>,
      public LieferantAngebotAblage
{
    Q_OBJECT

public:
    explicit LieferantAngebotListeNotifier(Dienste dienste, QObject *parent = nullptr);
    ~LieferantAngebotListeNotifier() override;

    // `liste()`: newest receipt first

    // A new quote, numbered from the company's counter and owned by the signed-in user.
    QFuture<LieferantAngebotModel> angebotAnlegen(LieferantAngebotModel angebot);
    // The editor's save onto the quote as stored; "Abgelehnt" is set only by `angebotAblehnen`
    // and stays. A quote that was never stored is refused.
    QFuture<LieferantAngebotModel> angebotAktualisieren(LieferantAngebotModel angebot);
    // With a reason, from received or expired only; the note keeps when and why.
    QFuture<void> angebotAblehnen(const QString &id, const QString &grund);

    // LieferantAngebotAblage: the inquiry page's captured quote, stored with its number.
    QFuture<QString> angebotAnlegen(const LieferantAngebotEntwurf &entwurf) override;

signals:
    void geaendert();
};

namespace lieferantangebotliste {

inline const QString ablehnGrundPflicht = QStringLiteral("Ablehnungs-Grund ist Pflicht.");
// "Lieferanten-Angebot LA-2026-0000001 kann im Status "Angenommen → Bestellung" nicht
// abgelehnt werden."
[[nodiscard]] QString ablehnenVerboten(const LieferantAngebotModel &a);
// "ABGELEHNT am 05.03.2026: zu teuer", below what the note held
[[nodiscard]] QString mitAblehnung(const QString &notiz, const QDate &tag, const QString &grund);

} // namespace lieferantangebotliste
