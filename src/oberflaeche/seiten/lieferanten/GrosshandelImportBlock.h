#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>

class DatanormKatalog;
class DateiWahl;
class GrosshandelZugaenge;
class QLabel;
class QProgressBar;
struct DatanormImportErgebnis;
struct DatanormImportFortschritt;

// The DATANORM import of an access inside its dialog: how many articles are stored and from
// when, and the import of picked files with its progress. It acts at once, apart from the
// dialog's save; a failed import leaves the articles and the access's import date as they were.
// A dialog closed during an import lets the import finish but records nothing on the access.
// The restore fetches the ticked backup files into a working folder of its own and imports
// them as picked files; the folder goes in every case, also when the dialog closes.
class GrosshandelImportBlock final : public QWidget
{
public:
    struct Dienste
    {
        GrosshandelZugaenge &zugaenge;
        DatanormKatalog *katalog = nullptr;
        DateiWahl *dateiWahl = nullptr;
    };

    GrosshandelImportBlock(Dienste dienste, QString zugangId, QWidget *parent);

    [[nodiscard]] bool importiert() const { return m_laeuft; }
    void importieren();
    // restores the files of the access's cloud backup, as the user ticks them
    void ausCloudWiederherstellen();

private:
    // removes the restore's working folder once the last step holding it is done
    using Arbeitsordner = std::shared_ptr<const QString>;

    void starteMit(const QStringList &pfade, const Arbeitsordner &ordner = {});
    void fortschritt(const DatanormImportFortschritt &f);
    void fertig(const DatanormImportErgebnis &e);
    void fertigAusCloud(const DatanormImportErgebnis &e);
    void ladeAusCloud(QStringList namen);
    void
    ladeNaechste(const Arbeitsordner &ordner, QStringList namen, qsizetype i, QStringList pfade);
    void vermerke(const DatanormImportErgebnis &e);
    void zeigeFehlschlag(const QString &text);
    void statusLesen();
    void zeigeLaufend(bool laeuft);

    Dienste m_dienste;
    QString m_zugangId;
    qint64 m_anzahl = 0;
    bool m_laeuft = false;
    QLabel *m_status;
    QWidget *m_fortschritt;
    QProgressBar *m_balken;
    QLabel *m_phase;
    QWidget *m_steuerung;
    std::shared_ptr<std::atomic_bool> m_abbruch;
};
