#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// Plays one recorded file back: the user listens to what he just dictated before he files it.
class Audiospieler : public QObject
{
    Q_OBJECT

public:
    enum class Zustand {
        // nothing loaded, or played to its end, or stopped
        gestoppt,
        // opening the file, or waiting for data while it plays
        laedt,
        spielt,
        pausiert,
    };

    using QObject::QObject;
    ~Audiospieler() override = default;

    // Opens `datei` for playing; false when it cannot be played here (no file, no media
    // backend). A file that turns out unreadable afterwards reports `fehlgeschlagen`.
    [[nodiscard]] virtual bool laden(const QString &datei) = 0;
    virtual void spielen() = 0;
    virtual void pausieren() = 0;
    virtual void stoppen() = 0;
    virtual void springeZu(qint64 positionMs) = 0;

    [[nodiscard]] virtual Zustand zustand() const = 0;
    [[nodiscard]] virtual qint64 positionMs() const = 0;
    // The length of the loaded file once known, else 0.
    [[nodiscard]] virtual qint64 dauerMs() const = 0;

signals:
    // The state, the position or the length changed.
    void geaendert();
    // The loaded file cannot be played.
    void fehlgeschlagen();
};
