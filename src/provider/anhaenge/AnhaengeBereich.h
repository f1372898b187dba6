#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Anmeldung;
class BelegAnhaengeStore;
class Dateien;
class Datenbank;
class Dokumente;
class FirmaBereich;
class KontoBereich;
class StorageService;
class Uhr;

// The attachments of documents: the attachment file, the file storage and the store. The store
// pulls once a user is signed in, and again for another user; the list reloads with the user
// and the company key.
class AnhaengeBereich final : public QObject
{
public:
    struct Dienste
    {
        // the user's documents folder, where the attachment file lies
        QString dokumentenOrdner;
        Uhr &uhr;
        Anmeldung &anmeldung;
        Dokumente &dokumente;
        Dateien &dateien;
        const KontoBereich &konto;
        const FirmaBereich &firma;
    };

    explicit AnhaengeBereich(const Dienste &dienste, QObject *parent = nullptr);
    ~AnhaengeBereich() override;

    [[nodiscard]] BelegAnhaengeStore &anhaenge() const { return *m_anhaenge; }

private:
    std::unique_ptr<Datenbank> m_datenbank;
    std::unique_ptr<StorageService> m_dateien;
    std::unique_ptr<BelegAnhaengeStore> m_anhaenge;
    QString m_geladenFuer;
    QString m_abgeglichenFuer;
};
