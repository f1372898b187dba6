#pragma once

#include "models/anhaenge/BelegAnhangModel.h"
#include "provider/bereich/BereichsArt.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class Datenbank;
class Dokumente;
class StorageService;
class Uhr;
template <typename T> class BereichsStore;

// A file to attach, as the upload dialog hands it over.
struct AnhangUpload
{
    QString belegId;
    std::optional<QString> positionId;
    std::optional<QDateTime> bezugsDatum;
    QByteArray bytes;
    QString dateiname;
    AnhangKategorie kategorie = AnhangKategorie::sonstiges;
    QString mimeTyp;
    QString notiz;
};

// The attachments of the signed-in user and his company: the files in cloud storage, the
// records in the attachment file and the cloud, merged per id like every area's records, so a
// changed date is pushed and a deletion does not come back from another device.
class BelegAnhaengeStore : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        Datenbank &datenbank;
        Dokumente &dokumente;
        Uhr &uhr;
        StorageService &dateien;
        std::function<BereichsNutzer()> nutzer;
        // the uploader's display name
        std::function<QString()> nutzerName;
        // the area module's store; without one the object keeps a store of its own
        BereichsStore<BelegAnhangModel> *store = nullptr;
    };

    explicit BelegAnhaengeStore(Dienste dienste, QObject *parent = nullptr);
    ~BelegAnhaengeStore() override;

    [[nodiscard]] static const BereichsArt<BelegAnhangModel> &art();

    [[nodiscard]] const QList<BelegAnhangModel> &liste() const;
    [[nodiscard]] bool laedt() const;
    [[nodiscard]] BereichsStore<BelegAnhangModel> &store() const { return *m_store; }

    // The attachments of one document, newest upload first.
    [[nodiscard]] QList<BelegAnhangModel> fuerBeleg(AnhangBelegTyp typ,
                                                    const QString &belegId) const;
    // Per line of the document, the delivery date its newest order confirmation names.
    [[nodiscard]] QHash<QString, QDateTime> bestaetigteLiefertermine(AnhangBelegTyp typ,
                                                                     const QString &belegId) const;

    void ladeJetzt();
    QFuture<void> laden();

    // Uploads the file to a purchase order and stores its record; none when the file is too
    // large, nobody is signed in or the upload failed. Nothing is stored without the file.
    QFuture<std::optional<BelegAnhangModel>> hochladen(AnhangUpload upload);
    // Sets or removes the reference date; an unknown id changes nothing.
    QFuture<void> bezugsDatumSetzen(const QString &id, const std::optional<QDateTime> &datum);
    // Removes the record with a tombstone and its file; the next sync, started at once,
    // deletes the cloud copies.
    QFuture<void> loeschen(const QString &id);
    // The file's bytes; none when it cannot be fetched or its path is not an attachment's.
    QFuture<std::optional<QByteArray>> herunterladen(const BelegAnhangModel &anhang);
    QFuture<void> synchronisiere();

signals:
    void geaendert();

private:
    Dienste m_dienste;
    std::unique_ptr<BereichsStore<BelegAnhangModel>> m_eigenerStore;
    BereichsStore<BelegAnhangModel> *m_store;
};
