#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <optional>

class Anmeldung;
class Dateien;

// The application's one access to cloud file storage, for the stores and pages of every area:
// uploads files and byte buffers, downloads by storage path or download address, deletes,
// and builds the storage paths of the kinds of files kept there. No operation fails: each
// failure is logged and ends in nothing, and callers keep their local reference and try again.
class StorageService
{
public:
    StorageService(Dateien &dateien, const Anmeldung &anmeldung);

    [[nodiscard]] static QString profilLogoPfad(const QString &uid, const QString &dateiName);
    [[nodiscard]] static QString
    projektTitelbildPfad(const QString &uid, const QString &projektId, const QString &dateiName);
    [[nodiscard]] static QString
    besprechungsPfad(const QString &uid, const QString &projektId, const QString &dateiName);
    // `endung` carries its dot (".pdf").
    [[nodiscard]] static QString personalaktePfad(const QString &lizenzSchluessel,
                                                  int slotNr,
                                                  const QString &dokumentId,
                                                  const QString &endung);
    // ".jpg" for "Foto.JPG"; empty without an extension.
    [[nodiscard]] static QString dateiendung(const QString &pfad);
    // True unless the text starts with "https://" or "http://" (exactly so written).
    [[nodiscard]] static bool istLokalerPfad(const QString &pfad);

    // The storage path a download address names ("…/o/users%2Fu1%2Fa.m4a?alt=media&token=…"
    // gives "users/u1/a.m4a"), whichever backend made it; nothing for any other text.
    [[nodiscard]] static std::optional<QString> pfadAusDownloadAdresse(const QString &adresse);

    // The download address, or nothing.
    [[nodiscard]] QFuture<std::optional<QString>> hochladen(const QString &lokalerPfad,
                                                            const QString &storagePfad);
    [[nodiscard]] QFuture<std::optional<QString>>
    hochladenBytes(const QByteArray &bytes, const QString &inhaltstyp, const QString &storagePfad);
    [[nodiscard]] QFuture<std::optional<QByteArray>> herunterladenBytes(const QString &storagePfad);
    // The local path the file was written to, or nothing.
    [[nodiscard]] QFuture<std::optional<QString>> herunterladenViaUrl(const QString &url,
                                                                      const QString &lokalerPfad);
    QFuture<void> loeschen(const QString &storagePfad);
    // Deletes a meeting recording's cloud copy; a refusal or failure is logged.
    QFuture<void> audioLoeschen(const QString &storagePfad);

private:
    Dateien &m_dateien;
    const Anmeldung &m_anmeldung;
};
