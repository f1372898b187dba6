#pragma once

#include "models/belege/ReklamationModel.h"
#include "oberflaeche/seiten/reklamationen/RueckgabeSeite.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

class QPushButton;
class ReklamationListeNotifier;

// "/reklamation/:id": one complaint on a working copy. The lines are edited in place, the head
// (reason, solution, payout, texts, notes) in its sheet, opened from the head card or the menu;
// all is stored only by "Speichern", before the paper and with every status step. The menu
// follows the complaint's life: "Bearbeitung starten" from a new one, "Erledigen" and
// "Ablehnen" while it is worked on, "Archivieren" always. From here its goods go back to a
// supplier as a return. A line taken from an order takes no more than the order line holds.
class ReklamationDetailSeite final
    : public RueckgabeSeite<ReklamationModel, ReklamationPosition, ReklamationListeNotifier>
{
public:
    ReklamationDetailSeite(const ReklamationSeitenDienste &dienste,
                           QString id,
                           Router *router,
                           QWidget *parent = nullptr);

private:
    void baueMenue() override;
    [[nodiscard]] QDialog *neuerKopfBogen() override;
    void uebernimmKopf(ReklamationModel &r, const ReklamationModel &bogen) const override;
    void zeigeKopf(const ReklamationModel &r) override;
    [[nodiscard]] std::optional<QString> speichernVerweigert() const override;
    void aktualisiere() override;
    void schritt(ReklamationStatus nach);
    void retoureErstellen();
    void erledigen();
    void gutschriftErstellen();
    void korrekturErstellen();
    // A settlement the service ran and stored: the page shows the complaint as stored and
    // names what was made, or why it failed.
    template <typename E>
    void nachErledigung(QFuture<E> lauf,
                        QString fehlerText,
                        std::function<QString(const E &)> erfolgText);

    QPushButton *m_folge;
    QString m_folgeOrt;
    // the quantity notice shown last, so an edit names a new excess once
    QString m_mengeFehler;
};
