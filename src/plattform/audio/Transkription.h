#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

// One stretch of speech as a transcription service returns it.
struct AudioSegment
{
    QString sprecher;
    QString text;
    qint64 startMs = 0;
    qint64 endeMs = 0;
    bool operator==(const AudioSegment &) const = default;
};

// The speaker labels in the order the service met them, and the segments.
struct AudioTranskriptionsErgebnis
{
    QStringList sprecher;
    QList<AudioSegment> segmente;
    bool operator==(const AudioTranskriptionsErgebnis &) const = default;
};

// Turns a recorded meeting into text with its speakers. No service is reachable from this
// desktop build; the application asks `verfuegbar()` and says so instead of waiting.
class Transkription
{
public:
    // The result, or the reason in German.
    using Antwort = std::function<void(const std::variant<AudioTranskriptionsErgebnis, QString> &)>;

    virtual ~Transkription() = default;
    [[nodiscard]] virtual bool verfuegbar() const = 0;
    // `antwort` runs exactly once, on the calling thread.
    virtual void
    transkribiere(const QString &audioPfad, const QStringList &teilnehmer, Antwort antwort) = 0;
};

// What the application uses while no service is connected.
class KeineTranskription final : public Transkription
{
public:
    static inline const QString meldung =
        QStringLiteral("Transkription ist auf diesem Gerät nicht verfügbar.");
    [[nodiscard]] bool verfuegbar() const override { return false; }
    void transkribiere(const QString &, const QStringList &, Antwort antwort) override
    {
        antwort(meldung);
    }
};
