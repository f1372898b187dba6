#pragma once

#include "provider/leuchten/LeuchtenNachlader.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Datenbank;
class Dokumente;
class KatalogService;
class LeuchtenStore;
class StorageService;
class Uhr;
struct LeuchteModel;

// The cloud side of the luminaire library: the signed-in account's own types under
// `leuchten/{uid}/items`, the EULUMDAT file of an import under `ldt/`, and community
// submissions. The local file is always written first; no cloud failure reaches the store's
// list or error, each is logged and the work goes on; a refused submission after an import is
// also told to the user.
class LeuchtenSync final : public QObject, public LeuchtenNachlader
{
public:
    struct Dienste
    {
        // the library file, written on a connection of its own
        QString pfad;
        Dokumente &dokumente;
        StorageService &storage;
        Uhr &uhr;
        std::function<QString()> nutzerId;
        LeuchtenStore &store;
        // where catalogue types ("katalog_…") come from; none fetches only the account's own
        KatalogService *katalog = nullptr;
    };

    explicit LeuchtenSync(Dienste dienste, QObject *parent = nullptr);
    ~LeuchtenSync() override;

    // The account's document of one type; standard types and nobody signed in write nothing.
    QFuture<void> schreibe(const LeuchteModel &leuchte);
    QFuture<void> loesche(const QString &id);
    QFuture<void> einreichen(const LeuchteModel &leuchte);
    // After an import: the file to `ldt/{uid}/{id}.ldt`, its path into the row and the cloud
    // copy, then the community submission of a shared type.
    void nachImport(const LeuchteModel &leuchte, const QByteArray &ldtBytes);
    // The article photo of a community submission: uploaded to its place under
    // `community_leuchten/{id}/`, the path merged into the community document as
    // `fotoStorageRef`. Ends when both are done; failures are only logged by the storage.
    QFuture<void> fotoHochladen(const QString &id,
                                const QByteArray &bytes,
                                const std::optional<QString> &dateiname);
    // Cloud copies replace local rows; local types the cloud lacks are pushed; then the store
    // reads the file again.
    QFuture<void> synchronisiere();
    // Fetches the types among `ids` that the list lacks: catalogue types from the catalogue,
    // the others from the account's collection; answers how many came and then reloads.
    QFuture<int> sicherstelleVorhanden(const QStringList &ids);
    // A restore brings missing types the same way.
    [[nodiscard]] QFuture<int> sicherstelleLeuchtenVorhanden(const QStringList &ids) override
    {
        return sicherstelleVorhanden(ids);
    }

    [[nodiscard]] static QString dokumentPfad(const QString &uid, const QString &id);
    [[nodiscard]] static QString ldtPfad(const QString &uid, const QString &id);

private:
    Datenbank &datenbank();
    // The submission of an import; its failure goes to the store's notice.
    void einreichenNachImport(const LeuchteModel &leuchte);
    // The catalogue part: the index once, then each id with an entry in turn.
    QFuture<int> katalogTypenHolen(const QStringList &ids);
    QFuture<int> eigeneTypenHolen(const QStringList &ids, const QString &uid);
    QFuture<void> eigenenTypAblegen(const LeuchteModel &cloudSatz,
                                    const QString &uid,
                                    const std::shared_ptr<int> &anzahl);

    Dienste m_dienste;
    std::unique_ptr<Datenbank> m_db;
};
