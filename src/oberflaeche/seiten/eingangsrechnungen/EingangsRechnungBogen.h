#pragma once

#include "models/belege/EingangsRechnungModel.h"
#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"

#include <QDate>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// "Eingangsrechnung bearbeiten": the invoice's numbers, dates, amounts, cash discount, status,
// file and note in one sheet. It edits the page's working copy and the page's typed texts in
// place; nothing is stored until the page saves, and closing the sheet keeps every entry.
class EingangsRechnungBogen final : public KopfBogenRahmen
{
public:
    // What the page keeps as typed, so an entry survives the sheet being closed and opened
    // again; the plain texts go into the copy when the page saves.
    struct Eingaben
    {
        QString reNr;
        QString netto;
        QString satz = QStringLiteral("19");
        QString brutto;
        QString skonto;
        QString frist;
        QString pdfPfad;
        QString notiz;
        // why the amounts or the discount typed cannot be read; the page saves nothing then
        QString betragFehler;
        QString skontoFehler;
        [[nodiscard]] QString fehler() const
        {
            return betragFehler.isEmpty() ? skontoFehler : betragFehler;
        }

        // The invoice's fields as the sheet shows them.
        [[nodiscard]] static Eingaben aus(const EingangsRechnungModel &r);
        // Number, path and note onto the invoice, trimmed.
        void texteIn(EingangsRechnungModel &r) const;

        // The copy's amounts after the net or the rate was typed: gross and VAT follow.
        void bruttoAusNetto(EingangsRechnungModel &r);
        // After the gross was typed: net and VAT follow at the rate.
        void nettoAusBrutto(EingangsRechnungModel &r);
        // The cash discount's rate, days, deadline and amount from the texts and the gross.
        void skontoNeu(EingangsRechnungModel &r);
    };

    struct Anbindung
    {
        EingangsRechnungModel &kopie;
        Eingaben &eingaben;
        // the page draws itself anew from the copy
        std::function<void()> seiteNeu;
        // the page's choice of the invoice's file
        std::function<void()> dateiWaehlen;
    };

    EingangsRechnungBogen(Anbindung anbindung, QWidget *parent);

    // Dates, status, hint and what a cancellation locks, as the copy has them now.
    void zeige();
    // The text fields from the page's texts, after something else (a file) filled them.
    void zeigeEingaben();

private:
    void feldGeaendert(const QString &name) override;
    void betraege(bool ausNetto);
    void skonto();
    void zeigeFehler();

    Anbindung m_an;
    bool m_fuellt = false;
    QLabel *m_fehler;
    QWidget *m_skontoHinweis;
    QLabel *m_skontoText;
    QComboBox *m_status;
    QPushButton *m_datei;
};
