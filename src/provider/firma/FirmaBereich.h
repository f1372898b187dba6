#pragma once

#include <QObject>

#include <memory>

class EigenerEintragStore;
class EinladungStore;
class FirmaDatenbank;
class FirmaMitgliederStore;
class FirmaStore;
class FirmenAdminStore;
class FirmenDokumentStore;
class FirmenSlots;
class RechteStore;
struct AppDienste;

// The company area: the company database, the signed-in user's own member record, the company
// document, the rights derived from both, the member slots and lists, the membership that
// names the company mirror, invitations to shared records and the member administration.
class FirmaBereich final : public QObject
{
public:
    explicit FirmaBereich(const AppDienste &dienste, QObject *parent = nullptr);
    ~FirmaBereich() override;

    [[nodiscard]] FirmaDatenbank &datenbank() const { return *m_datenbank; }
    [[nodiscard]] EigenerEintragStore &eigenerEintrag() const { return *m_eigenerEintrag; }
    [[nodiscard]] FirmenDokumentStore &firmenDokument() const { return *m_firmenDokument; }
    [[nodiscard]] RechteStore &rechte() const { return *m_rechte; }
    [[nodiscard]] FirmenSlots &firmenSlots() const { return *m_firmenSlots; }
    [[nodiscard]] FirmaStore &firma() const { return *m_firma; }
    [[nodiscard]] FirmaMitgliederStore &mitglieder() const { return *m_mitglieder; }
    [[nodiscard]] EinladungStore &einladungen() const { return *m_einladungen; }
    [[nodiscard]] FirmenAdminStore &admin() const { return *m_admin; }

private:
    std::unique_ptr<FirmaDatenbank> m_datenbank;
    std::unique_ptr<EigenerEintragStore> m_eigenerEintrag;
    std::unique_ptr<FirmenDokumentStore> m_firmenDokument;
    std::unique_ptr<RechteStore> m_rechte;
    std::unique_ptr<FirmenSlots> m_firmenSlots;
    std::unique_ptr<FirmaStore> m_firma;
    std::unique_ptr<FirmaMitgliederStore> m_mitglieder;
    std::unique_ptr<EinladungStore> m_einladungen;
    std::unique_ptr<FirmenAdminStore> m_admin;
};
