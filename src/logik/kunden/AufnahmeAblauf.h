#pragma once

#include "models/kunden/BesprechungsNotiz.h"
#include "plattform/audio/Audiorekorder.h"
#include "plattform/audio/Transkription.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Uhr;
class Wecker;

// One meeting recording from the first press to the saved note, shared by the customer and the
// project recording dialogs: prepare, record, stop, transcribe, assign names. Every phase has a
// way out: a stop the recorder never confirms and a transcription that never answers end after
// their time limits, and discarding removes the recorded file, so "nicht gespeichert" holds.
class AufnahmeAblauf final : public QObject
{
    Q_OBJECT

public:
    enum class Phase { vorbereitung, aufnahme, beenden, transkription, zuordnung, fertig };

    struct Optionen
    {
        // the folder of the recordings and the prefix of their names ("besprechung_")
        QString ordner;
        QString praefix = QStringLiteral("besprechung_");
        int stoppFristMs = 10'000;
        int transkriptionFristMs = 180'000;
    };

    AufnahmeAblauf(Audiorekorder &rekorder,
                   Transkription &transkription,
                   Uhr &uhr,
                   Optionen optionen,
                   QObject *parent = nullptr);
    ~AufnahmeAblauf() override;

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] qint64 sekunden() const { return m_sekunden; }
    [[nodiscard]] const std::optional<QString> &audioPfad() const { return m_pfad; }
    [[nodiscard]] const AudioTranskriptionsErgebnis &ergebnis() const { return m_ergebnis; }
    [[nodiscard]] bool transkribiert() const { return m_transkribiert; }
    // Why the assignment phase has no speakers, or empty.
    [[nodiscard]] const QString &hinweis() const { return m_hinweis; }

    // Starts recording; the refusal's text when the microphone is not granted or will not start.
    [[nodiscard]] std::optional<QString> starte();
    // Ends the recording, then transcribes with these participants' names.
    void stoppe(const QStringList &teilnehmer);
    // Leaves the transcription waiting: the note is kept without transcript.
    void ohneTranskript();
    // Ends without a note: a running recording is stopped, the recorded file removed.
    void verwerfen();
    // The finished note; its status tells whether a transcript was taken over.
    [[nodiscard]] BesprechungsNotizenModel notiz(const QString &titel,
                                                 const QDateTime &datum,
                                                 const QStringList &namensFelder,
                                                 const QString &titelPraefix) const;
    // After the note was saved: the file now belongs to the note.
    void uebergeben();

signals:
    void phaseGeaendert(AufnahmeAblauf::Phase phase);
    void sekundenGeaendert(qint64 sekunden);

private:
    void setzePhase(Phase p);
    void gestoppt(const std::optional<QString> &pfad);
    void transkribiere();
    void transkriptFertig(int lauf, const std::variant<AudioTranskriptionsErgebnis, QString> &a);
    void loescheDatei();

    QPointer<Audiorekorder> m_rekorder;
    Transkription &m_transkription;
    Uhr &m_uhr;
    Optionen m_optionen;
    Phase m_phase = Phase::vorbereitung;
    qint64 m_sekunden = 0;
    std::optional<QString> m_pfad;
    QStringList m_teilnehmer;
    AudioTranskriptionsErgebnis m_ergebnis;
    bool m_transkribiert = false;
    bool m_verworfen = false;
    bool m_uebergeben = false;
    QString m_hinweis;
    // a late answer of an abandoned transcription is recognised by its run number
    int m_lauf = 0;
    std::unique_ptr<Wecker> m_takt;
    std::unique_ptr<Wecker> m_frist;
};
