#pragma once

#include <QObject>

#include <memory>

class Mitarbeiterkreis;
class PlanerDokuStore;
class PlanerDokuSync;
class StorageService;
struct AppDienste;

// The planner documentation: its own file, the store on it and its cloud side. The sign-in
// sync and the short sync pull the own and the company's entries of every project and upload
// the own ones the cloud lacks.
class PlanerDokuBereich final : public QObject
{
public:
    PlanerDokuBereich(const AppDienste &dienste,
                      Mitarbeiterkreis &kreis,
                      QObject *parent = nullptr);
    ~PlanerDokuBereich() override;

    [[nodiscard]] PlanerDokuStore &store() const { return *m_store; }
    [[nodiscard]] PlanerDokuSync &sync() const { return *m_sync; }

private:
    std::unique_ptr<PlanerDokuStore> m_store;
    std::unique_ptr<StorageService> m_storage;
    std::unique_ptr<PlanerDokuSync> m_sync;
};
