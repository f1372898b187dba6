#pragma once

#include "provider/lager/BestellAustausch.h"

#include <QString>

class GrosshandelZugaenge;
class Uhr;

// The purchase order's wholesaler link: the channels of the supplier's access, the UGL order
// file written into "bestellungen-ugl" of the documents folder by a worker, and the EDIFACT
// ORDERS message with the answers read against the order. The files travel by hand.
class BestellAnbindung final : public BestellGrosshandel, public BestellEdifact
{
public:
    BestellAnbindung(const GrosshandelZugaenge &zugaenge, QString dokumente, const Uhr &uhr);

    [[nodiscard]] std::optional<GrosshandelKanaele>
    kanaele(const LieferantModel &lieferant) const override;
    QFuture<QString> uglSchreiben(const BestellungModel &bestellung,
                                  const LieferantModel &lieferant,
                                  const std::optional<NutzerprofilModel> &profil) override;

    [[nodiscard]] Orders orders(const BestellungModel &bestellung,
                                const LieferantModel &lieferant,
                                const NutzerprofilModel &profil) const override;
    [[nodiscard]] Antwort ordrsp(const QString &text) const override;
    [[nodiscard]] Antwort desadv(const QString &text) const override;
    [[nodiscard]] Rechnung invoic(const QString &text,
                                  const BestellungModel &bestellung) const override;

private:
    const GrosshandelZugaenge &m_zugaenge;
    QString m_dokumente;
    const Uhr &m_uhr;
};
