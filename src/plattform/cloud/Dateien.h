#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

// The cloud file storage: objects addressed by slash-separated storage paths
// ("users/<uid>/profil/logo.png"). Failures arrive as CloudFehler in the futures
// ("permission-denied", "not-found", "unauthenticated", "invalid-argument", ...).
class Dateien
{
public:
    virtual ~Dateien() = default;

    // Stores the bytes and answers the object's download address, which carries its own
    // token and can be fetched without signing in.
    virtual QFuture<QString>
    hochladen(const QByteArray &bytes, const QString &inhaltstyp, const QString &pfad) = 0;
    virtual QFuture<QByteArray> herunterladen(const QString &pfad) = 0;
    virtual QFuture<QByteArray> herunterladenViaAdresse(const QString &adresse) = 0;
    // Deleting a missing object counts as done.
    virtual QFuture<void> loeschen(const QString &pfad) = 0;
};
