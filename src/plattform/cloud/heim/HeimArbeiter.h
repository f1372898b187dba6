#pragma once

#include "plattform/cloud/CloudArbeiter.h"
#include "plattform/cloud/CloudWert.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <type_traits>

class Uhr;
struct HeimArbeitsplatz;

// The cloud home's worker: one thread that owns the database connection and the stores on it.
// Identity, documents, files and functions hand their work to it and get futures back.
class HeimArbeiter
{
public:
    HeimArbeiter(const QString &ordner, int passwortIterationen, Uhr &uhr);
    ~HeimArbeiter();
    HeimArbeiter(const HeimArbeiter &) = delete;
    HeimArbeiter &operator=(const HeimArbeiter &) = delete;

    [[nodiscard]] Uhr &uhr() const { return m_uhr; }
    [[nodiscard]] Zeitstempel jetzt() const;

    // Waits for the work in flight and closes the database; work asked for later fails.
    void beenden();

    // Runs `arbeit` with the worker's objects on the worker thread. Its exceptions reach the
    // future unchanged.
    template <typename F>
    auto imHeim(F arbeit) -> QFuture<std::invoke_result_t<F, HeimArbeitsplatz &>>
    {
        return m_faden.lauf([arbeit = std::move(arbeit)](Halter &halter) mutable {
            return arbeit(halter.arbeitsplatz());
        });
    }

private:
    // The database is opened on the worker thread by its first task.
    struct Halter
    {
        QString ordner;
        int iterationen = 0;
        std::unique_ptr<HeimArbeitsplatz> platz;
        HeimArbeitsplatz &arbeitsplatz();
    };

    Uhr &m_uhr;
    CloudArbeiter<Halter> m_faden;
};
