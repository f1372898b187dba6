#pragma once

#include <QFuture>
#include <QList>

#include <functional>
#include <memory>

template <typename T> class QPromise;

// The one serial queue of an area store: each operation runs alone, after the one before it,
// and reads the state as that one left it, so two quick edits never work on the same old copy.
// While the queue is held (a load under way) operations wait; the future of an operation
// carries its failure (a Fehler) to the caller.
class Warteschlange
{
public:
    Warteschlange();
    ~Warteschlange();
    Warteschlange(const Warteschlange &) = delete;
    Warteschlange &operator=(const Warteschlange &) = delete;

    QFuture<void> einreihen(std::function<void()> schritt);
    void halte();
    void gibFrei();
    [[nodiscard]] bool gehalten() const { return m_gehalten > 0; }
    [[nodiscard]] qsizetype wartend() const { return m_schritte.size(); }

private:
    struct Schritt;
    void abarbeiten();

    QList<std::shared_ptr<Schritt>> m_schritte;
    int m_gehalten = 0;
    bool m_laeuft = false;
};
