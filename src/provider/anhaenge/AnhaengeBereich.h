#pragma once

#include <QObject>
#include <QString>

#include <memory>

class BelegAnhaengeStore;
class FirmaBereich;
class KontoBereich;
class StorageService;
struct AppDienste;
struct BelegAnhangModel;
template <typename T> class BereichsModul;

// The attachments of documents: the attachment file, the file storage and the store. The store
// pulls once a user is signed in, and again for another user; the list reloads with the user
// and the company key.
class AnhaengeBereich final : public QObject
{
public:
    AnhaengeBereich(const AppDienste &dienste,
                    const KontoBereich &konto,
                    const FirmaBereich &firma,
                    QObject *parent = nullptr);
    ~AnhaengeBereich() override;

    [[nodiscard]] BelegAnhaengeStore &anhaenge() const { return *m_anhaenge; }

private:
    std::unique_ptr<BereichsModul<BelegAnhangModel>> m_modul;
    std::unique_ptr<StorageService> m_dateien;
    std::unique_ptr<BelegAnhaengeStore> m_anhaenge;
    QString m_abgeglichenFuer;
};
