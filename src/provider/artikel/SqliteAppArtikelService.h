#pragma once

#include "provider/artikel/AppArtikel.h"

#include <memory>
#include <mutex>

struct DatenbankSchema;

// The own articles in the local file's table "app_artikel", searched through a trigram index
// so that a part of a word ("kabel" in "Mantelkabel") is found without reading every row.
// Each call opens its own connection on the worker thread: a connection belongs to the thread
// that made it, and the worker threads of the pool change.
class SqliteAppArtikelService final : public AppArtikelService
{
public:
    explicit SqliteAppArtikelService(QString pfad);

    [[nodiscard]] QFuture<QList<AppArtikel>> suche(const QString &text, int grenze) const override;
    [[nodiscard]] QFuture<std::optional<AppArtikel>> artikel(const QString &id) const override;
    [[nodiscard]] QFuture<AppArtikel> erstelleManuell(const NeuerAppArtikel &neu) override;

    [[nodiscard]] const QString &pfad() const { return m_pfad; }

    // Opens the file once on the calling thread, so that schema errors show at start-up.
    void pruefe() const;

private:
    QString m_pfad;
    // two creations at once would read the same highest number
    std::shared_ptr<std::mutex> m_schreiben = std::make_shared<std::mutex>();
};

namespace appartikeldb {

inline const QString dateiName = QStringLiteral("torvalumen_artikel.db");
[[nodiscard]] const DatenbankSchema &schema();

} // namespace appartikeldb
