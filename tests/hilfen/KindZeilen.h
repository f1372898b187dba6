#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>

namespace kindzeilen {

// Reads the child's output until `zeile` has come `anzahl` times, so a test that kills a writer
// picks the write it interrupts by count, not by a guessed time. False when the child ended or
// the deadline passed first.
inline bool warteAuf(QProcess &kind, const QByteArray &zeile, int anzahl, int fristMs = 60'000)
{
    const QDeadlineTimer frist(fristMs);
    int gesehen = 0;
    while (gesehen < anzahl) {
        if (!kind.canReadLine() && !kind.waitForReadyRead(int(frist.remainingTime())))
            return false;
        while (kind.canReadLine() && gesehen < anzahl)
            if (kind.readLine().trimmed() == zeile)
                ++gesehen;
        if (frist.hasExpired() && gesehen < anzahl)
            return false;
    }
    return true;
}

} // namespace kindzeilen
