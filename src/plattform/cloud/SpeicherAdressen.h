#pragma once

#include "kern/json/Json.h"

#include <QString>

#include <optional>

// Addresses of the storage service's REST form: objects under "/v0/b/" + bucket + "/o", the
// storage path always percent-encoded as one component ("/" becomes "%2F").
namespace cloud {

[[nodiscard]] QString kodiereSpeicherPfad(const QString &pfad);
// POST target of an upload.
[[nodiscard]] QString
hochladeAdresse(const QString &host, const QString &bucket, const QString &pfad);
// The object itself: DELETE target, and with "?alt=media" the GET of a signed-in download.
[[nodiscard]] QString
objektAdresse(const QString &host, const QString &bucket, const QString &pfad);
[[nodiscard]] QString ladeAdresse(const QString &host, const QString &bucket, const QString &pfad);
// The public download address that carries the object's token.
[[nodiscard]] QString downloadAdresse(const QString &host,
                                      const QString &bucket,
                                      const QString &pfad,
                                      const QString &token);
// "Firebase " + ID token, the `Authorization` of signed-in storage calls.
[[nodiscard]] QString speicherAutorisierung(const QString &idToken);
// The first of the comma-separated `downloadTokens` of an upload answer; nothing when the
// answer has none.
[[nodiscard]] std::optional<QString> ersterDownloadToken(const json::Json &antwort);

// A download address taken apart again; nothing when it is not an object address of the
// given host and bucket or carries no token.
struct ZerlegteDownloadAdresse
{
    QString pfad;
    QString token;
};
[[nodiscard]] std::optional<ZerlegteDownloadAdresse>
zerlegeDownloadAdresse(const QString &adresse, const QString &host, const QString &bucket);

} // namespace cloud
