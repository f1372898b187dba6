#pragma once

#include <QObject>

#include <memory>

class AuftragListeNotifier;
class FirmaBereich;
class KontoBereich;
struct AuftragModel;
struct AppDienste;
template <typename T> class BereichsModul;

// The order area: the order file, the order store with its sync, reloaded when the user or
// his company changes.
class AuftraegeBereich final : public QObject
{
public:
    AuftraegeBereich(const AppDienste &dienste,
                     const KontoBereich &konto,
                     const FirmaBereich &firma,
                     QObject *parent = nullptr);
    ~AuftraegeBereich() override;

    [[nodiscard]] AuftragListeNotifier &liste() const { return *m_liste; }

private:
    std::unique_ptr<BereichsModul<AuftragModel>> m_modul;
    std::unique_ptr<AuftragListeNotifier> m_liste;
};
