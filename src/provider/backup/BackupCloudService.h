#pragma once

#include "kern/NamensTabelle.h"
#include "provider/backup/BackupService.h"

#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class Einstellungen;
class Geheimnisspeicher;

enum class BackupCloudZiel { keine, webdav };
const NamensTabelle<BackupCloudZiel> &namensTabelle(BackupCloudZiel);

struct BackupCloudKonfig
{
    BackupCloudZiel typ = BackupCloudZiel::keine;
    QString url;
    QString benutzer;
    QString passwort;
    QString unterordner;
    bool autoUpload = false;

    [[nodiscard]] bool istAktiv() const;
    // the folder the files go to, ending in "/"
    [[nodiscard]] QString ordnerUrl() const;
    // The password goes with every request: only over https, or to this machine.
    [[nodiscard]] bool adresseSicher() const;
    bool operator==(const BackupCloudKonfig &) const = default;
};

// Copies backups to a WebDAV folder of the user's own server (basic authentication). The
// password lies in the credential store, the rest in the preferences. Nothing here throws:
// every outcome is a BackupCloudErgebnis with a German text.
class BackupCloudService : public QObject
{
public:
    BackupCloudService(Einstellungen &einstellungen,
                       Geheimnisspeicher &geheimnisse,
                       QObject *parent = nullptr);

    [[nodiscard]] QFuture<BackupCloudKonfig> ladeKonfig();
    [[nodiscard]] QFuture<void> speichereKonfig(const BackupCloudKonfig &konfig);
    [[nodiscard]] QFuture<void> deaktiviere();

    [[nodiscard]] QFuture<BackupCloudErgebnis> testeVerbindung(const BackupCloudKonfig &konfig);
    [[nodiscard]] QFuture<BackupCloudErgebnis> ladeHoch(const BackupCloudKonfig &konfig,
                                                        const QString &datei);

    // The copy a backup hands its file to: uploads when set up for automatic copies.
    [[nodiscard]] BackupService::KopieAblage alsKopieAblage();

    // Time limits; tests shorten them.
    int testFristMs = 12'000;
    int ordnerFristMs = 10'000;
    int uploadFristMs = 300'000;

private:
    Einstellungen &m_einstellungen;
    Geheimnisspeicher &m_geheimnisse;
    QNetworkAccessManager m_netz;
};
