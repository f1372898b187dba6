#pragma once

#include <QObject>
#include <QString>

#include <memory>

class KatalogNotifier;
class KatalogService;
class KontoBereich;
class LeuchtenStore;
class LeuchtenSync;
class StorageService;
struct AppDienste;

// The luminaire area: the library file with its store, loaded at start-up and again for another
// account, emptied of the account's imports when it leaves the device, its cloud sync in the
// full sync and after a sign-in, and the cloud catalogue.
class LeuchtenBibliothek final : public QObject
{
public:
    // The file `leuchten.db` lies in the database folder.
    LeuchtenBibliothek(const AppDienste &dienste,
                       const KontoBereich &konto,
                       QObject *parent = nullptr);
    ~LeuchtenBibliothek() override;

    [[nodiscard]] LeuchtenStore &store() const { return *m_store; }
    [[nodiscard]] LeuchtenSync &sync() const { return *m_sync; }
    [[nodiscard]] KatalogService &katalogService() const { return *m_katalogService; }
    [[nodiscard]] KatalogNotifier &katalog() const { return *m_katalog; }

private:
    std::unique_ptr<StorageService> m_storage;
    std::unique_ptr<LeuchtenStore> m_store;
    std::unique_ptr<KatalogService> m_katalogService;
    std::unique_ptr<KatalogNotifier> m_katalog;
    std::unique_ptr<LeuchtenSync> m_sync;
    QString m_geladenFuer;
};
