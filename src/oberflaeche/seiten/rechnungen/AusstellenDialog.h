#pragma once

#include "logik/belege/Rechnungspflicht.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class QDateEdit;
class QPlainTextEdit;

// Before an invoice or a credit note is issued: what it must state and lacks, with the way to
// fill it in (the settings for the company's entries, a field for the customer's address, which
// the issued document keeps), and its date.
class AusstellenDialog final : public DialogRahmen
{
public:
    struct Angaben
    {
        QList<rechnungspflicht::Angabe> fehlend;
        QDate heute;
        QString kundenname;
        // the invoice's address, or the customer record's when the invoice has none
        QString kundenAdresse;
        // opens the settings; the dialog closes without issuing
        std::function<void()> einstellungenOeffnen;
        // a credit note is issued in its own words, never an invoice's
        bool gutschrift = false;
    };

    struct Wahl
    {
        QDate rechnungsdatum;
        QString kundenAdresse;
    };

    explicit AusstellenDialog(const Angaben &angaben, QWidget *parent = nullptr);

    [[nodiscard]] Wahl wahl() const;

protected:
    std::optional<QString> pruefen() override;

private:
    Angaben m_angaben;
    QDateEdit *m_datum;
    QPlainTextEdit *m_adresse = nullptr;
};
