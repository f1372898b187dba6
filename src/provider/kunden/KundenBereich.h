#pragma once

#include <QObject>

#include <memory>

class Datenbank;
class FirmaBereich;
class KontoBereich;
class KundenListeNotifier;
struct AppDienste;
struct KundeModel;
template <typename T> class BereichsModul;

// The customer area: the customer file, the customer store and its sync, which follows the
// signed-in user, the company key and the company id; its customers are part of a backup.
class KundenBereich final : public QObject
{
public:
    KundenBereich(const AppDienste &dienste,
                  const KontoBereich &konto,
                  const FirmaBereich &firma,
                  QObject *parent = nullptr);
    ~KundenBereich() override;

    [[nodiscard]] KundenListeNotifier &liste() const { return *m_liste; }
    [[nodiscard]] Datenbank &datenbank() const;

private:
    std::unique_ptr<BereichsModul<KundeModel>> m_modul;
    std::unique_ptr<KundenListeNotifier> m_liste;
};
