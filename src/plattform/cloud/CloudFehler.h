#pragma once

#include "kern/Stapel.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

// An error of the cloud services, with the service's code ("permission-denied", "unavailable",
// "not-found", ...), an optional message and the stack where it was raised.
class CloudFehler : public std::exception
{
public:
    explicit CloudFehler(QString code, std::optional<QString> meldung = std::nullopt);

    [[nodiscard]] const QString &code() const { return m_code; }
    [[nodiscard]] const std::optional<QString> &meldung() const { return m_meldung; }
    // "[code] message", the text form used in log lines.
    [[nodiscard]] QString text() const;
    // named when asked, as for Fehler
    [[nodiscard]] QString stapel() const { return stapelText(m_rahmen); }
    [[nodiscard]] const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_code;
    std::optional<QString> m_meldung;
    StapelRahmen m_rahmen;
    std::string m_utf8;
};

// Where a caught error was raised: the stack of a Fehler or a CloudFehler, empty for others.
[[nodiscard]] QString stapelVon(const std::exception &fehler);

// The HTTP status with which the storage service's REST interface answers a refusal of this
// code (403 for "permission-denied", 404 for "not-found", ...); nothing for failures that
// never reach an answer ("unavailable", ...).
[[nodiscard]] std::optional<int> speicherStatus(const CloudFehler &fehler);

// Logs a failed cloud write or delete in one line and returns; a failed cloud write never
// undoes the local change and never reaches the user. `fehler` may be any caught exception.
void firestoreFehlerLoggen(const std::exception &fehler,
                           const QString &operation,
                           const QString &pfad,
                           const QString &tag);
void firestoreFehlerLoggen(std::exception_ptr fehler,
                           const QString &operation,
                           const QString &pfad,
                           const QString &tag);

namespace cloud {

// Why both backends refuse a write that would put an older copy of a record over the newer one
// the cloud holds (by the record's `geaendertAm`).
inline const QString neuereFassungVorhanden =
    QStringLiteral("Die Cloud hält eine neuere Fassung dieses Datensatzes");

// How far a record's `geaendertAm` may lie ahead of the cloud's time. Clocks a few minutes apart
// still write; a clock running days ahead, or a crafted write, would otherwise stamp a copy that
// wins every later conflict. A stored copy stamped further ahead is no measure of what is older.
inline constexpr qint64 aenderungszeitVorlaufSek = 5 * 60;
// Why both backends refuse such a write.
inline const QString aenderungszeitVoraus =
    QStringLiteral("Die Änderungszeit liegt nach der Zeit der Cloud");

// The refusal above: the writer's copy is the older one and the cloud's is to be read back.
[[nodiscard]] bool istNeuereFassungVorhanden(const std::exception &fehler);

} // namespace cloud
