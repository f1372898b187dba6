#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AppAufgabenDienst;
class AufgabenSammelAktionen;
class AufgabenStore;
class CloudGebundeneUhr;
class CloudUhr;
class KontoBereich;
class FirmaBereich;
class StorageService;
struct AppDienste;
struct AufgabeModel;
template <typename T> class BereichsModul;

// The tasks: the task file, its store with the file storage for attachments, and the form
// the project and customer pages use. The list is one person's, reloaded with every sign-in;
// it syncs with the timed syncs and the full sync.
class AufgabenBereich final : public QObject
{
public:
    AufgabenBereich(const AppDienste &dienste,
                    const KontoBereich &konto,
                    const FirmaBereich &firma,
                    CloudUhr &cloudUhr,
                    QObject *parent = nullptr);
    ~AufgabenBereich() override;

    [[nodiscard]] AufgabenStore &store() const { return *m_store; }
    [[nodiscard]] AppAufgabenDienst &dienst() const { return *m_dienst; }
    [[nodiscard]] AufgabenSammelAktionen &sammel() const { return *m_sammel; }

private:
    // change times never ahead of the cloud's, so that the cloud takes them
    std::unique_ptr<CloudGebundeneUhr> m_uhr;
    std::unique_ptr<BereichsModul<AufgabeModel>> m_modul;
    std::unique_ptr<StorageService> m_dateien;
    std::unique_ptr<AufgabenStore> m_store;
    std::unique_ptr<AppAufgabenDienst> m_dienst;
    std::unique_ptr<AufgabenSammelAktionen> m_sammel;
    QString m_abgeglichenFuer;
};
