#pragma once

#include "plattform/cloud/CloudArbeiter.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <type_traits>

// What the worker thread owns: the connection of the signed-in account (or the guest), made
// again when it was lost.
struct PostgresPlatz
{
    // the connection string with the account's credentials
    QString verbindungsText;
    std::unique_ptr<PostgresVerbindung> verbindung;
    // A connection string whose secret the server refused (the password was changed on another
    // machine). It is not tried again: every try would count towards the account's sign-in
    // lock-out and soon block the account for its owner everywhere.
    QString abgewiesen;

    // The open connection; reconnects once when it was lost. Throws CloudFehler "unavailable",
    // or "unauthenticated" once the server refused the account's secret.
    PostgresVerbindung &db();
    // A new connection with `text`, under the same rule.
    std::unique_ptr<PostgresVerbindung> verbinde(const QString &text);
    // Runs `arbeit` inside one transaction; a failure rolls it back.
    template <typename F> auto inTransaktion(F arbeit, const QString &isolation = QString())
    {
        auto &v = db();
        v.ausfuehren(isolation.isEmpty() ? QStringLiteral("BEGIN")
                                         : QStringLiteral("BEGIN ISOLATION LEVEL ") + isolation);
        try {
            if constexpr (std::is_void_v<decltype(arbeit(v))>) {
                arbeit(v);
                v.ausfuehren(QStringLiteral("COMMIT"));
            } else {
                auto ergebnis = arbeit(v);
                v.ausfuehren(QStringLiteral("COMMIT"));
                return ergebnis;
            }
        } catch (...) {
            if (v.offen()) {
                try {
                    v.ausfuehren(QStringLiteral("ROLLBACK"));
                } catch (...) {
                    verbindung.reset();
                }
            }
            throw;
        }
    }
};

// The company server's worker: one thread that owns the connection. Identity, documents, files
// and functions hand their work to it and get futures back, in order.
class PostgresArbeiter
{
public:
    PostgresArbeiter();
    ~PostgresArbeiter();
    PostgresArbeiter(const PostgresArbeiter &) = delete;
    PostgresArbeiter &operator=(const PostgresArbeiter &) = delete;

    // Waits for the work in flight and closes the connection; work asked for later fails.
    void beenden();

    template <typename F>
    auto imServer(F arbeit) -> QFuture<std::invoke_result_t<F, PostgresPlatz &>>
    {
        return m_faden.lauf(std::move(arbeit));
    }

private:
    CloudArbeiter<PostgresPlatz> m_faden;
};
