#pragma once

#include "models/kunden/KundeModel.h"
#include "models/kunden/KundenAuswahl.h"
#include "oberflaeche/seiten/partner/PartnerPickerDialog.h"

#include <optional>

// Picks the customer of a document: search the customers by company or number and take one,
// or type a customer by hand who is not kept in the customer store. The list is the store's
// as it was when the dialog opened.
class KundenPickerDialog final : public PartnerPickerDialog
{
    Q_OBJECT

public:
    explicit KundenPickerDialog(QList<KundeModel> kunden, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<KundenAuswahlErgebnis> &ergebnis() const
    {
        return m_ergebnis;
    }

signals:
    void gewaehlt(const KundenAuswahlErgebnis &ergebnis);

private:
    [[nodiscard]] QList<Zeile> zeilen(const QString &suche) const override;
    void nimmEintrag(qsizetype index) override;
    void nimmEingabe(const PartnerEingabe &eingabe) override;
    void nimm(const KundenAuswahlErgebnis &ergebnis);

    QList<KundeModel> m_kunden;
    std::optional<KundenAuswahlErgebnis> m_ergebnis;
};
