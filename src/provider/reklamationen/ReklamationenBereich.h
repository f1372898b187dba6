#pragma once

#include <QObject>

#include <memory>

class FirmaBereich;
class KontoBereich;
class LagerBereich;
class ReklamationListeNotifier;
class RetoureListeNotifier;
struct AppDienste;
struct ReklamationModel;
struct RetoureModel;
template <typename T> class BereichsModul;

// After-sales documents: the customers' complaints and the returns to suppliers, each in a
// file of its own with its sync. Returns book their goods out of the stock.
class ReklamationenBereich final : public QObject
{
public:
    ReklamationenBereich(const AppDienste &dienste,
                         const KontoBereich &konto,
                         const FirmaBereich &firma,
                         LagerBereich *lager,
                         QObject *parent = nullptr);
    ~ReklamationenBereich() override;

    [[nodiscard]] ReklamationListeNotifier &reklamationen() const { return *m_reklamationen; }
    [[nodiscard]] RetoureListeNotifier &retouren() const { return *m_retouren; }

private:
    std::unique_ptr<BereichsModul<ReklamationModel>> m_reklamationModul;
    std::unique_ptr<BereichsModul<RetoureModel>> m_retoureModul;
    std::unique_ptr<ReklamationListeNotifier> m_reklamationen;
    std::unique_ptr<RetoureListeNotifier> m_retouren;
};
