#pragma once

#include "logik/szene/Mesh3D.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Uhr;

// 3D models of the catalogues by their address: from memory, else from the disk cache, else
// downloaded; read off the interface thread. Every failure (no network, a time-out, bytes
// that are no model) gives no mesh and the piece stays a box. Only bytes that read as a model
// are written to the disk cache, and atomically, so a portal page or a cut-off download is
// fetched again next time instead of failing for ever.
class GlbMeshLader : public QObject
{
    Q_OBJECT

public:
    using Mesh = std::shared_ptr<const Mesh3D>;

    struct Dienste
    {
        // the bytes behind a download address; a failure is an exception in the future
        std::function<QFuture<QByteArray>(const QString &adresse)> herunterladen;
        // the folder of the disk cache; empty: no cache directory, nothing is loaded
        QString cacheOrdner;
        Uhr *uhr = nullptr;
        int zeitlimitMs = 30000;
    };

    explicit GlbMeshLader(Dienste dienste, QObject *parent = nullptr);
    ~GlbMeshLader() override;

    // The mesh of an address (blanks around it ignored); loads of the same address running at
    // once share one run.
    [[nodiscard]] QFuture<Mesh> lade(const QString &adresse);
    // The cache file's name: the address's SHA-256 in hex, so two addresses never share one.
    [[nodiscard]] static QString cacheDatei(const QString &adresse);
    // the mesh of an address already loaded, none while it is not
    [[nodiscard]] Mesh geladen(const QString &adresse) const
    {
        return m_speicher.value(adresse.trimmed());
    }
    // how often the network was asked, for tests and timing
    [[nodiscard]] int downloads() const { return m_downloads; }

private:
    struct Lauf;
    void herunter(const std::shared_ptr<Lauf> &lauf);
    void ende(const std::shared_ptr<Lauf> &lauf, Mesh mesh);

    Dienste m_d;
    QHash<QString, Mesh> m_speicher;
    QHash<QString, std::shared_ptr<Lauf>> m_laeufe;
    int m_downloads = 0;
};
