#pragma once

#include <QObject>

#include <memory>

class AngebotListeNotifier;
class AuftragsAblage;
class FirmaBereich;
class KontoBereich;
struct AngebotModel;
struct AppDienste;
template <typename T> class BereichsModul;

// The quote area: the quote file, the quote store with its sync, reloaded when the user or
// his company changes.
class AngebotBereich final : public QObject
{
public:
    // `auftraege`: the order area; a stand-in that refuses when null
    AngebotBereich(const AppDienste &dienste,
                   const KontoBereich &konto,
                   const FirmaBereich &firma,
                   AuftragsAblage *auftraege = nullptr,
                   QObject *parent = nullptr);
    ~AngebotBereich() override;

    [[nodiscard]] AngebotListeNotifier &angebote() const { return *m_angebote; }

private:
    std::unique_ptr<AuftragsAblage> m_ersatzAuftraege;
    std::unique_ptr<BereichsModul<AngebotModel>> m_modul;
    std::unique_ptr<AngebotListeNotifier> m_angebote;
};
