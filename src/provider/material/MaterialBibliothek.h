#pragma once

#include "provider/material/VorlagenKatalog.h"

#include <memory>

class CloudKatalogSyncService;
class MaterialStore;
struct AppDienste;

// The library's area: the material store and the two preset catalogues the drawing tools
// choose from. Nothing is read before first use: the catalogues pull once when a picker or
// the canvas first asks, the material store loads when its picker first opens.
class MaterialBibliothek
{
public:
    explicit MaterialBibliothek(const AppDienste &dienste);
    ~MaterialBibliothek();

    [[nodiscard]] MaterialStore &materialien() const { return *m_materialien; }
    [[nodiscard]] MoebelKatalog &moebel() const { return *m_moebel; }
    [[nodiscard]] SanitaerKatalog &sanitaer() const { return *m_sanitaer; }

private:
    std::unique_ptr<CloudKatalogSyncService> m_sync;
    std::unique_ptr<MaterialStore> m_materialien;
    std::unique_ptr<MoebelKatalog> m_moebel;
    std::unique_ptr<SanitaerKatalog> m_sanitaer;
};
