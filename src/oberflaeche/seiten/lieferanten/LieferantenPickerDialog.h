#pragma once

#include "oberflaeche/seiten/partner/PartnerPickerDialog.h"
#include "provider/lieferanten/LieferantenRegeln.h"

#include <optional>

// Picks the supplier of a purchase: search the active suppliers by name or number and take
// one, or type a supplier by hand who has no master record. The list is the store's as it was
// when the dialog opened.
class LieferantenPickerDialog final : public PartnerPickerDialog
{
    Q_OBJECT

public:
    explicit LieferantenPickerDialog(QList<LieferantModel> aktive, QWidget *parent = nullptr);

    // Puts "— kein Lieferant —" first, which answers with an empty id: a line that has a
    // supplier can lose it again.
    void bieteKeinenLieferanten();

    [[nodiscard]] const std::optional<LieferantenAuswahlErgebnis> &ergebnis() const
    {
        return m_ergebnis;
    }

signals:
    void gewaehlt(const LieferantenAuswahlErgebnis &ergebnis);

private:
    [[nodiscard]] QList<Zeile> zeilen(const QString &suche) const override;
    void nimmEintrag(qsizetype index) override;
    void nimmEingabe(const PartnerEingabe &eingabe) override;
    void nimm(const LieferantenAuswahlErgebnis &ergebnis);

    QList<LieferantModel> m_lieferanten;
    std::optional<LieferantenAuswahlErgebnis> m_ergebnis;
    bool m_keinerAngeboten = false;
};
