#pragma once

#include "oberflaeche/design/Karte.h"
#include "provider/backup/BackupCloudService.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

// The state of the copy to the user's own server in one row, with the button that opens the
// editor.
class CloudBackupStatusZeile final : public Karte
{
    Q_OBJECT

public:
    explicit CloudBackupStatusZeile(QWidget *parent = nullptr);

    void setzeKonfig(const BackupCloudKonfig &konfig);
    // "h.example.de / sicherung": where the copies go
    [[nodiscard]] static QString zielText(const BackupCloudKonfig &konfig);

signals:
    void bearbeiten();

private:
    QHBoxLayout *m_reihe;
    QLabel *m_symbol;
    QLabel *m_titel;
    QLabel *m_zeile;
    QPushButton *m_knopf;
};
