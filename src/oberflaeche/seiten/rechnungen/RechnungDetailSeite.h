#pragma once

#include "models/firma/Recht.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"

#include <QDate>
#include <QFuture>
#include <QString>

#include <optional>

class Karte;
class QLabel;
class QVBoxLayout;
class QPushButton;
class QWidget;
class Router;
struct KundeModel;
struct RechnungModel;
struct RechnungZahlung;

// One invoice: its head, lines, totals and payments, and what can be done with it in its
// state: issue, mark sent, book a payment, write a dunning letter, block dunning, print, cancel,
// write a credit note. A failed action says so; nothing is shown as done that was not stored.
class RechnungDetailSeite final : public BelegEditor
{
public:
    RechnungDetailSeite(const RechnungsSeitenDienste &dienste,
                        QString id,
                        Router *router,
                        QWidget *parent = nullptr);

private:
    void aktualisiere() override;
    void zeigeKopf(const RechnungModel &r);
    void zeigeJournal(const RechnungModel &r);
    void zeigeAktionen(const RechnungModel &r);
    // Each action checks its right first and again before the store is asked, so that a right
    // withdrawn while a dialog is open is reported in the same words.
    [[nodiscard]] bool darf(Recht recht) const;
    bool verlange(Recht recht);
    void zahlungErfassen(const RechnungModel &r);
    void mahnen(const RechnungModel &r);
    void mahnSperre(const RechnungModel &r);
    void perMail(const RechnungModel &r);
    void zahlungKorrigieren(const RechnungModel &r, const RechnungZahlung &z);
    void stornieren(const RechnungModel &r);
    void gutschrift(const RechnungModel &r);
    void gutschriftBearbeiten(const RechnungModel &entwurf);
    // lands on the cancellation invoice or credit note just written
    void oeffneNeue(QFuture<RechnungModel> zukunft, const QString &art);
    void drucke(const QString &name, const QByteArray &pdfDaten);
    void druckeRechnung(const RechnungModel &r);
    // The XRechnung file: asks when the invoice names no routing identifier, names what
    // XRechnung needs and the invoice lacks instead of writing, keeps the file with the papers
    // and hands it to the mail program.
    void xrechnung(const RechnungModel &r);
    // The invoice's PDF as a PDF/A-3 with its CII invoice embedded (ZUGFeRD, Factur-X), kept
    // with the papers and opened.
    void zugferd(const RechnungModel &r);
    // the customer record the invoice was written for, by its order, else by its name
    [[nodiscard]] std::optional<KundeModel> kundeDer(const RechnungModel &r) const;
    // names what the invoice lacks, asks for its date and issues it once confirmed
    void ausstellenFragen(const RechnungModel &r, Router *router);
    void stelleAus(const QDate &datum, const std::optional<QString> &adresse);

    RechnungsSeitenDienste m_dienste;
    QString m_id;
    QLabel *m_fehlt = nullptr;
    QList<QWidget *> m_belegTeile;
    QLabel *m_zahlungen = nullptr;
    QPushButton *m_ausstellen = nullptr;
    QPushButton *m_versendet = nullptr;
    QPushButton *m_zahlung = nullptr;
    QPushButton *m_mahnung = nullptr;
    QPushButton *m_storno = nullptr;
    QPushButton *m_gutschrift = nullptr;
    QPushButton *m_bearbeiten = nullptr;
    QPushButton *m_xrechnung = nullptr;
    QPushButton *m_zugferd = nullptr;
    QPushButton *m_sperre = nullptr;
    // one correction button per payment that stands
    QVBoxLayout *m_korrekturen = nullptr;
};
