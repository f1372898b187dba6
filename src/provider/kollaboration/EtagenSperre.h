#pragma once

#include "provider/kollaboration/Sperren.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Beobachtung;
class Wecker;

// The lock of one floor as the canvas badge shows it: loading, failed, free, the user's own or
// another user's. Expiry is judged by the cloud's time, again when the validity runs out.
class EtagenSperre : public QObject
{
    Q_OBJECT

public:
    enum class Stand { laedt, fehler, frei, eigen, fremd };

    EtagenSperre(QString projektId,
                 QString etageId,
                 KollaborationsDienste dienste,
                 QObject *parent = nullptr);
    ~EtagenSperre() override;

    [[nodiscard]] const QString &projektId() const { return m_projektId; }
    [[nodiscard]] const QString &etageId() const { return m_etageId; }
    [[nodiscard]] Stand stand() const;
    // The valid lock; nothing when free, expired, loading or failed.
    [[nodiscard]] std::optional<EtagenLock> lock() const;
    // The signed-in user holds the floor's valid lock.
    [[nodiscard]] bool aktuellerLockOwner() const { return stand() == Stand::eigen; }

signals:
    void geaendert();

private:
    void gelesen(const std::optional<EtagenLock> &lock);

    QString m_projektId;
    QString m_etageId;
    KollaborationsDienste m_dienste;
    bool m_geladen = false;
    bool m_fehler = false;
    std::optional<EtagenLock> m_gespeichert;
    std::unique_ptr<Beobachtung> m_beobachtung;
    std::unique_ptr<Wecker> m_ablauf;
};
