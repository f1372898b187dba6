#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"

#include <QDate>
#include <QFuture>
#include <QString>

#include <optional>

class QLabel;
class QVBoxLayout;
class QPushButton;
class QTableWidget;
class QWidget;
class Router;
struct RechnungModel;
struct RechnungZahlung;

// One invoice: its head, lines, totals and payments, and what can be done with it in its
// state: issue, mark sent, book a payment, write a dunning letter, print, cancel. A failed
// action says so; nothing is shown as done that was not stored.
class RechnungDetailSeite final : public SeitenRahmen
{
public:
    RechnungDetailSeite(const RechnungsSeitenDienste &dienste,
                        QString id,
                        Router *router,
                        QWidget *parent = nullptr);

private:
    void aktualisiere();
    void zahlungErfassen(const RechnungModel &r);
    void mahnen(const RechnungModel &r);
    void perMail(const RechnungModel &r);
    void zahlungKorrigieren(const RechnungModel &r, const RechnungZahlung &z);
    void stornieren(const RechnungModel &r);
    void drucke(const QString &name, const QByteArray &pdfDaten);
    void druckeRechnung(const RechnungModel &r);
    // names what the invoice lacks, asks for its date and issues it once confirmed
    void ausstellenFragen(const RechnungModel &r, Router *router);
    void stelleAus(const QDate &datum, const std::optional<QString> &adresse);
    // Reports the end of an action: its notice when it worked, the reason when not.
    void meldeEnde(QFuture<void> zukunft, const QString &erfolg);

    RechnungsSeitenDienste m_dienste;
    QString m_id;
    QWidget *m_zeilenKarte = nullptr;
    QWidget *m_zahlKarte = nullptr;
    QLabel *m_kopf = nullptr;
    QLabel *m_kunde = nullptr;
    QTableWidget *m_zeilen = nullptr;
    QLabel *m_summen = nullptr;
    QLabel *m_zahlungen = nullptr;
    QPushButton *m_ausstellen = nullptr;
    QPushButton *m_versendet = nullptr;
    QPushButton *m_zahlung = nullptr;
    QPushButton *m_mahnung = nullptr;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_storno = nullptr;
    QPushButton *m_bearbeiten = nullptr;
    QPushButton *m_mail = nullptr;
    QPushButton *m_sperre = nullptr;
    // one correction button per payment that stands
    QVBoxLayout *m_korrekturen = nullptr;
};
