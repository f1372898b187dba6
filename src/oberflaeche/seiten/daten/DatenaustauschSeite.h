#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/daten/DatenSeitenDienste.h"
#include "provider/backup/BackupCloudService.h"

#include <QList>

class AktionsKachel;
class CloudBackupStatusZeile;
class QComboBox;
class QLabel;
class QVBoxLayout;
class Router;
struct BackupDateiInfo;
struct BackupInhalt;

// "Backup & Datensicherung": what the device holds, the automatic and the manual backup, the
// copy to the user's own server, the backups of the folder with restore and delete, restore
// from any file, the building-model import and the reset of all local data.
class DatenaustauschSeite final : public SeitenRahmen
{
public:
    DatenaustauschSeite(const DatenSeitenDienste &dienste,
                        Router *router,
                        QWidget *parent = nullptr);

    // "07.03.2025  08:15" from ISO text; text that does not parse is shown as it is.
    [[nodiscard]] static QString formatiereDatum(const QString &iso);

    // The actions, also for tests that answer the dialogs themselves.
    void sichern();
    void wiederherstellenVon(const QString &pfad);
    void oeffneCloudEditor();
    void importiereIfc();

private:
    void ladeEinstellungen();
    void zeigeListe(const QList<BackupDateiInfo> &liste);
    void waehleOrdner();
    void wiederherstellenAusDatei();
    // what the worker read, or its refusal
    void wiederherstellen(const BackupInhalt &inhalt);
    void loesche(const BackupDateiInfo &info);
    void zuruecksetzen();
    void ladeCloudKonfig();
    void hinweis(const QString &text, bool fehler);

    DatenSeitenDienste m_dienste;
    BackupCloudKonfig m_cloudKonfig;

    QLabel *m_projekte;
    QLabel *m_leuchten;
    QLabel *m_speicher;
    QComboBox *m_intervall;
    QLabel *m_ordner;
    QLabel *m_letztes;
    AktionsKachel *m_sichern;
    CloudBackupStatusZeile *m_cloudZeile;
    QVBoxLayout *m_liste;
    AktionsKachel *m_oeffnen;
    AktionsKachel *m_ifc;
    AktionsKachel *m_zuruecksetzen;
};
