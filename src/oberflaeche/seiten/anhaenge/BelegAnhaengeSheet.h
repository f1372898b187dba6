#pragma once

#include "oberflaeche/seiten/anhaenge/AnhangUploadDialog.h"

#include <QDialog>

class BelegAnhaengeStore;
class DateiWahl;
class QLabel;
class QVBoxLayout;
class RechteStore;
class Uhr;
class UrlOeffner;

// The files of one purchase order: the list newest first, add, open, change the date and
// delete, each as the user's rights in the purchase-order module allow.
class BelegAnhaengeSheet final : public QDialog
{
    Q_OBJECT

public:
    struct Dienste
    {
        BelegAnhaengeStore &anhaenge;
        const RechteStore &rechte;
        DateiWahl &dateiWahl;
        UrlOeffner &oeffner;
        Uhr &uhr;
        // where opened files are copied before the desktop opens them
        QString tempOrdner;
    };

    BelegAnhaengeSheet(const Dienste &dienste,
                       const QString &belegId,
                       const QList<AnhangPosition> &positionen,
                       QWidget *parent = nullptr);

    // The steps after the file dialog, so that tests need no dialog of the system.
    void dateiGewaehlt(const QString &pfad);

private:
    void neuZeichnen();
    [[nodiscard]] QWidget *kachel(const BelegAnhangModel &a, bool bearbeiten, bool loeschen);
    void oeffnen(const BelegAnhangModel &a);
    void loeschenBestaetigen(const BelegAnhangModel &a);
    void hochladen(const QString &dateiname, const QByteArray &bytes, const AnhangKonfig &k);

    Dienste m_dienste;
    QString m_belegId;
    QList<AnhangPosition> m_positionen;
    QLabel *m_anzahl;
    QVBoxLayout *m_liste;
    QWidget *m_hinzufuegen;
};
