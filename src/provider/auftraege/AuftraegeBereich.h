#pragma once

#include <QObject>

#include <memory>

class AuftragListeNotifier;
class AuftragSnapshotUmwandlung;
class ProjektListeNotifier;
class Uhr;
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
    // Orders frozen inside older project files become stored orders once both lists are read.
    void folgeProjekten(ProjektListeNotifier &projekte);
    [[nodiscard]] AuftragSnapshotUmwandlung *umwandlung() const { return m_umwandlung.get(); }

private:
    std::unique_ptr<BereichsModul<AuftragModel>> m_modul;
    std::unique_ptr<AuftragListeNotifier> m_liste;
    Uhr *m_uhr;
    std::unique_ptr<AuftragSnapshotUmwandlung> m_umwandlung;
};
