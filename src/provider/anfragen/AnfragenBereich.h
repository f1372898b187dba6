#pragma once

#include <QObject>

#include <memory>

class AnfrageListeNotifier;
class FirmaBereich;
class FesteStueckliste;
class KontoBereich;
class LieferantAngebotListeNotifier;
class StuecklistenQuelle;
struct AnfrageModel;
struct AppDienste;
struct LieferantAngebotModel;
template <typename T> class BereichsModul;

// The supplier-inquiry area: the inquiry file, its store with the sync, the suppliers' quotes,
// and the source of the bill-of-materials rows the wizard reads.
class AnfragenBereich final : public QObject
{
public:
    AnfragenBereich(const AppDienste &dienste,
                    const KontoBereich &konto,
                    const FirmaBereich &firma,
                    QObject *parent = nullptr);
    ~AnfragenBereich() override;

    [[nodiscard]] AnfrageListeNotifier &liste() const { return *m_liste; }
    // the suppliers' answers, in a file of their own
    [[nodiscard]] LieferantAngebotListeNotifier &angebote() const { return *m_angebote; }
    // Until the bill-of-materials page supplies its own source, the rows handed in here.
    [[nodiscard]] const StuecklistenQuelle &stueckliste() const;
    void setzeStueckliste(const StuecklistenQuelle *quelle) { m_quelle = quelle; }
    [[nodiscard]] FesteStueckliste &feste() const { return *m_feste; }

private:
    std::unique_ptr<BereichsModul<AnfrageModel>> m_modul;
    std::unique_ptr<AnfrageListeNotifier> m_liste;
    std::unique_ptr<BereichsModul<LieferantAngebotModel>> m_angebotModul;
    std::unique_ptr<LieferantAngebotListeNotifier> m_angebote;
    std::unique_ptr<FesteStueckliste> m_feste;
    const StuecklistenQuelle *m_quelle = nullptr;
};
