#pragma once

#include "provider/backup/BackupCloudService.h"

#include <QDialog>
#include <QFuture>

#include <functional>

class FormularTextfeld;
class QCheckBox;
class QLabel;
class QPushButton;

// The settings of the copy to the user's own WebDAV server: entered, tested, saved or
// removed, and the newest backup uploaded by hand. Basic authentication sends the password
// with every request, so a plain http address (other than this machine) is refused.
class CloudBackupEditor final : public QDialog
{
public:
    using Hochladen = std::function<QFuture<BackupCloudErgebnis>()>;
    // Called with the settings the editor was closed with by "Speichern" or "deaktivieren";
    // not when it is dismissed.
    using Fertig = std::function<void(const BackupCloudKonfig &)>;

    // `kontext` outlives the editor and receives the results of its requests.
    CloudBackupEditor(BackupCloudService &dienst,
                      QObject *kontext,
                      Hochladen hochladen,
                      const BackupCloudKonfig &start,
                      Fertig fertig,
                      QWidget *parent = nullptr);

    // The settings the fields describe now.
    [[nodiscard]] BackupCloudKonfig aktuelleKonfig() const;

private:
    void pruefeZustand();
    void zeigeMeldung(const QString &text, bool erfolg);
    void testen();
    void hochladen();
    void speichern();
    void deaktivieren();

    BackupCloudService &m_dienst;
    QObject *m_kontext;
    Hochladen m_hochladen;
    BackupCloudKonfig m_start;
    Fertig m_fertig;
    bool m_testLaeuft = false;
    bool m_uploadLaeuft = false;

    FormularTextfeld *m_url;
    FormularTextfeld *m_benutzer;
    FormularTextfeld *m_passwort;
    FormularTextfeld *m_unterordner;
    QCheckBox *m_auto;
    QLabel *m_unsicher;
    QLabel *m_meldung;
    QPushButton *m_testen;
    QPushButton *m_hochladenKnopf;
};
