#pragma once

#include "models/belege/LieferantAngebotModel.h"
#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class ProjektListeNotifier;
class QComboBox;
class QLabel;
class QPushButton;

// The whole head of a supplier's quote in one sheet: project and inquiry links, numbers and
// dates, amounts, cash discount and terms, status, file and internal note. It edits the page's
// working copy and the page's typed texts in place; nothing is stored until the page saves, and
// closing the sheet keeps every entry.
class LieferantAngebotKopfBogen final : public KopfBogenRahmen
{
public:
    // What the page keeps as typed: the texts go into the copy when it saves, so an entry
    // survives the sheet being closed and opened again.
    struct Eingaben
    {
        QString angebotsnummer;
        QString netto;
        QString satz = QStringLiteral("19");
        QString brutto;
        QString skonto;
        QString frist;
        QString incoterms;
        QString versandArt;
        QString zahlungsbedingungen;
        QString pdfPfad;
        QString interneNotiz;
        // why the amounts or the discount typed cannot be read; the page saves nothing then
        QString betragFehler;
        QString skontoFehler;
        [[nodiscard]] QString fehler() const
        {
            return betragFehler.isEmpty() ? skontoFehler : betragFehler;
        }

        // The quote's fields as the sheet shows them.
        [[nodiscard]] static Eingaben aus(const LieferantAngebotModel &a);
        // The plain texts onto the quote, trimmed: number, terms, shipping, path and note.
        void texteIn(LieferantAngebotModel &a) const;
    };

    struct Anbindung
    {
        LieferantAngebotModel &kopie;
        Eingaben &eingaben;
        const ProjektListeNotifier *projekte = nullptr;
        // the page draws itself anew from the copy
        std::function<void()> seiteNeu;
        // the page's choice of an inquiry and of the quote's file
        std::function<void()> anfrageWaehlen;
        std::function<void()> dateiWaehlen;
    };

    LieferantAngebotKopfBogen(Anbindung anbindung, QWidget *parent);

    // The links, dates and status as the copy has them now; typed texts stay as they are.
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
    QPushButton *m_projekt;
    QPushButton *m_anfrage;
    QLabel *m_fehler;
    QComboBox *m_status;
};
