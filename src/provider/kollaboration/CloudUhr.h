#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QFuture>
#include <QObject>

#include <optional>

class Anmeldung;
class Dokumente;
class Uhr;

// The cloud's time as this machine sees it: the local clock plus the offset measured against a
// server timestamp. Lock validity and presence are judged by it, so a machine whose clock runs
// ahead neither takes another user's valid lock nor sees it expire early.
class CloudUhr : public QObject
{
public:
    // A measurement older than this is taken again before the next lock is taken.
    static constexpr qint64 gueltigMs = 5 * 60 * 1000;
    // An answer slower than this measures nothing: the stamp may lie anywhere within it.
    static constexpr qint64 laengsteAntwortMs = 2000;

    CloudUhr(Dokumente &dokumente, const Anmeldung &anmeldung, Uhr &uhr, QObject *parent = nullptr);

    [[nodiscard]] Zeitstempel jetzt() const;
    // Measures the offset when it was never measured or is stale. Never fails: without an
    // answer the last offset (or none) stays.
    QFuture<void> abgleichen();
    [[nodiscard]] std::optional<qint64> versatzMs() const { return m_versatzMs; }

private:
    Dokumente &m_dokumente;
    const Anmeldung &m_anmeldung;
    Uhr &m_uhr;
    std::optional<qint64> m_versatzMs;
    std::optional<qint64> m_gemessenMonotonMs;
    std::optional<QFuture<void>> m_laufend;
};
