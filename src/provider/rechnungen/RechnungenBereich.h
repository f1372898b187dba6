#pragma once

#include <QObject>

#include <memory>

class EingangsRechnungListeNotifier;
class MahnEskalation;
class FirmaBereich;
class KontoBereich;
class FirmenRegieQuelle;
class RechnungListeNotifier;
class RechnungsMahnPruefung;
class WartungsRechnungen;
struct AppDienste;
struct EingangsRechnungModel;
struct RechnungModel;
template <typename T> class BereichsModul;

// The invoice area: the invoice file, the invoice store with its sync, the issuer the
// maintenance contracts invoice their periods through, and the incoming invoices.
class RechnungenBereich final : public QObject
{
public:
    RechnungenBereich(const AppDienste &dienste,
                      const KontoBereich &konto,
                      const FirmaBereich &firma,
                      QObject *parent = nullptr);
    ~RechnungenBereich() override;

    [[nodiscard]] RechnungListeNotifier &liste() const { return *m_liste; }
    // the suppliers' invoices to us, in a file of their own
    [[nodiscard]] EingangsRechnungListeNotifier &eingang() const { return *m_eingang; }
    [[nodiscard]] WartungsRechnungen &wartung() const { return *m_wartung; }
    // the company's time stamps and site material the invoice editor bills
    [[nodiscard]] FirmenRegieQuelle &regie() const { return *m_regie; }
    // the dunning check the start screen starts and a new day repeats
    [[nodiscard]] RechnungsMahnPruefung &mahnPruefung() const { return *m_mahnPruefung; }

private:
    std::unique_ptr<BereichsModul<RechnungModel>> m_modul;
    std::unique_ptr<RechnungListeNotifier> m_liste;
    std::unique_ptr<BereichsModul<EingangsRechnungModel>> m_eingangModul;
    std::unique_ptr<EingangsRechnungListeNotifier> m_eingang;
    std::unique_ptr<WartungsRechnungen> m_wartung;
    std::unique_ptr<MahnEskalation> m_eskalation;
    std::unique_ptr<RechnungsMahnPruefung> m_mahnPruefung;
    std::unique_ptr<FirmenRegieQuelle> m_regie;
};
