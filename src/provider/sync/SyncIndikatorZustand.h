#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class Beobachtung;
class CloudFehler;
class Uhr;
class Wecker;

enum class IndikatorStatus { synchron, pending, offline };

// Whether the cloud document store is in step: "in sync" on every signal that all listeners
// have the latest state, back to pending after more than 3 s without one, offline after more
// than 10 s or when the signal fails. Checked every 4 s.
class SyncIndikatorZustand : public QObject
{
    Q_OBJECT

public:
    using Anmelden = std::function<std::unique_ptr<Beobachtung>(
        QObject *kontext, std::function<void()> imTakt, std::function<void(const CloudFehler &)>)>;

    static constexpr int pruefAbstandMs = 4'000;
    static constexpr int pendingNachSekunden = 3;
    static constexpr int offlineNachSekunden = 10;

    // `anmelden` subscribes to the store's in-sync signal; the subscription and the timer end
    // with this object.
    SyncIndikatorZustand(Uhr &uhr, const Anmelden &anmelden, QObject *parent = nullptr);
    ~SyncIndikatorZustand() override;

    [[nodiscard]] IndikatorStatus status() const { return m_status; }

signals:
    void geaendert();

private:
    void setze(IndikatorStatus status);
    void pruefe();

    Uhr &m_uhr;
    IndikatorStatus m_status = IndikatorStatus::pending;
    std::optional<qint64> m_letzterTaktMs;
    std::unique_ptr<Beobachtung> m_beobachtung;
    std::unique_ptr<Wecker> m_pruefung;
};
