#pragma once

#include "provider/bereich/BereichsArt.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CloudWert;
class Datenbank;
class Dokumente;
class Uhr;

// Document numbers (PREFIX-YYYY-NNNNNNN) that never collide across devices: drawn from the
// company's counter in a cloud transaction (the user's own counter without a company);
// offline from a block this device reserved earlier. With neither, there is no number: the
// caller saves a draft without one and tells the user. Never a local highest-plus-one.
class Nummernkreis : public QObject
{
public:
    using Dienste = BereichsDienste;

    explicit Nummernkreis(Dienste dienste, QObject *parent = nullptr);

    // "WV-2025-0000042"
    [[nodiscard]] static QString format(const QString &praefix, int jahr, qint64 nummer);
    // The counter document of a prefix and year for the user or his company.
    [[nodiscard]] static QString
    zaehlerPfad(const BereichsNutzer &nutzer, const QString &praefix, int jahr);

    // A counter's stand as the cloud's rules accept it: a whole number from 0 to 9999999, also
    // when stored as a real ("5.0"). Anything else: none.
    [[nodiscard]] static std::optional<qint64> stand(const CloudWert &wert);

    // The next number, or nothing when the cloud cannot be reached and no reserved number is
    // left. Never fails.
    [[nodiscard]] QFuture<std::optional<QString>> naechste(const QString &praefix);
    // Takes `anzahl` numbers from the counter for use while offline.
    [[nodiscard]] QFuture<void> reserviere(const QString &praefix, int anzahl);
    // Reserved numbers left on this device for the current year.
    [[nodiscard]] qint64 reserviert(const QString &praefix) const;

private:
    [[nodiscard]] QFuture<std::pair<qint64, qint64>> ziehe(const QString &praefix, int anzahl);
    [[nodiscard]] std::optional<QString> ausReserve(const QString &praefix);

    Dienste m_dienste;
};
