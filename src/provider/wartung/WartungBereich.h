#pragma once

#include <QObject>

#include <memory>

class FirmaBereich;
class KontoBereich;
class KundenListeNotifier;
class RechnungsAussteller;
class WartungsvertragAusProjekt;
class WartungsvertragNotifier;
struct AppDienste;
struct WartungsvertragModel;
template <typename T> class BereichsModul;

// The maintenance area: the contract file, the contract store with its sync and the due check,
// which runs after each sync so that it sees what other devices invoiced.
class WartungBereich final : public QObject
{
public:
    // `aussteller`: the invoice area's issuer, a stand-in that issues none when null;
    // `kunden`: the customers a proposal from a project is addressed to, may be missing.
    WartungBereich(const AppDienste &dienste,
                   const KontoBereich &konto,
                   const FirmaBereich &firma,
                   RechnungsAussteller *aussteller = nullptr,
                   KundenListeNotifier *kunden = nullptr,
                   QObject *parent = nullptr);
    ~WartungBereich() override;

    [[nodiscard]] WartungsvertragNotifier &vertraege() const { return *m_vertraege; }
    [[nodiscard]] WartungsvertragAusProjekt &ausProjekt() const { return *m_ausProjekt; }

private:
    std::unique_ptr<RechnungsAussteller> m_ersatzAussteller;
    std::unique_ptr<BereichsModul<WartungsvertragModel>> m_modul;
    std::unique_ptr<WartungsvertragNotifier> m_vertraege;
    std::unique_ptr<WartungsvertragAusProjekt> m_ausProjekt;
};
