#pragma once

#include "models/belege/RetoureModel.h"
#include "oberflaeche/seiten/reklamationen/RueckgabeSeite.h"

#include <optional>

class QLabel;
class RetoureListeNotifier;

// "/retoure/:id": one return to a supplier on a working copy: supplier and references, the
// returned lines with their purchase price edited in place, the head (reason, the supplier's
// credit note, texts, notes) in its sheet; stored by "Speichern", before the paper and with
// every step of its life, chosen under "Status ändern" ("Versenden", "Akzeptiert" or
// "Abgelehnt", "Gutschrift erhalten", "Erledigt"; "Archivieren" always). Once sent, its lines
// with an own article leave the stock.
class RetoureDetailSeite final
    : public RueckgabeSeite<RetoureModel, RetourePosition, RetoureListeNotifier>
{
public:
    RetoureDetailSeite(const ReklamationSeitenDienste &dienste,
                       QString id,
                       Router *router,
                       QWidget *parent = nullptr);

private:
    void baueMenue() override;
    [[nodiscard]] QDialog *neuerKopfBogen() override;
    void uebernimmKopf(RetoureModel &r, const RetoureModel &bogen) const override;
    void zeigeKopf(const RetoureModel &r) override;
    [[nodiscard]] std::optional<QString> speichernVerweigert() const override;
    void statusAendern();
    void zeigeBetragFehler();
    void schritt(RetoureStatus nach);

    QLabel *m_betragFehler;
    // an amount typed in the sheet that does not read
    std::optional<QString> m_unlesbarerBetrag;
};
