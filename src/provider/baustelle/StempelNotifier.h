#pragma once

#include "models/baustelle/StempelEintrag.h"
#include "models/firma/StundensatzModel.h"
#include "provider/baustelle/MonteurDienste.h"
#include "provider/sync/AusstehendeZeilen.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct NutzerprofilModel;

// The signed-in technician's project time stamps, newest start first, in the company database
// of the device. At most one runs: starting another ends it first. Ending a stamp starts the
// upload of the finished ones; the uploader marks them and has the list read again.
class StempelNotifier final : public QObject
{
    Q_OBJECT

public:
    struct Dienste : MonteurDienste
    {
        // the loaded profile; none while it loads
        std::function<std::optional<NutzerprofilModel>()> profil;
        // an hourly rate by its id; none when it is unknown
        std::function<std::optional<StundensatzModel>(const QString &id)> stundensatz;
        // the pending upload, not waited for
        std::function<void()> syncJetzt;
    };

    explicit StempelNotifier(Dienste dienste, QObject *parent = nullptr);
    ~StempelNotifier() override;

    [[nodiscard]] const QList<StempelEintrag> &liste() const { return m_liste; }
    // The message of the last failed load; empty after a good one.
    [[nodiscard]] const QString &ladeFehler() const { return m_ladeFehler; }
    // Reads the signed-in user's stamps of every company key; an empty list without a user or
    // company key. A failed read keeps the previous list and names the error.
    void laden();

    // Ends a running stamp, then starts one on the project (none for general work). Nothing
    // without a user or company key. Database errors are thrown; when the running stamp
    // cannot be ended, no new one is started.
    std::optional<StempelEintrag> einstempeln(const std::optional<QString> &projektId,
                                              const QString &projektName);
    // Ends the running stamp now; nothing, and no upload, when none runs.
    void ausstempeln();

    [[nodiscard]] std::optional<StempelEintrag> aktiverEintrag() const;
    [[nodiscard]] QStringList letzteProjektNamen() const;
    [[nodiscard]] QList<StempelEintrag> heute() const;
    [[nodiscard]] QList<StempelEintrag> woche() const;
    // Hours of those lists, a running stamp up to now.
    [[nodiscard]] double gesamtHeute() const;
    [[nodiscard]] double gesamtWoche() const;

    // The finished pending rows the uploader sends, as the kind "Stempel".
    [[nodiscard]] std::unique_ptr<AusstehendeZeilen> ausstehendeZeilen();

signals:
    void geaendert();

private:
    void schreibe(const StempelEintrag &s, bool neu);

    Dienste m_dienste;
    QList<StempelEintrag> m_liste;
    QString m_ladeFehler;
    // as read at the last load
    QString m_uid;
    QString m_schluessel;
};
