#pragma once

#include "plattform/audio/Audiorekorder.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class Uhr;
class Wecker;

// One short recording into a given file, from the start to the finished file: a chat's voice
// message and a task's voice memo. A stop the recorder never confirms ends after a time limit,
// so the page that waits for it never hangs.
class KurzAufnahme final : public QObject
{
    Q_OBJECT

public:
    enum class Start { laeuft, keineBerechtigung, keinGeraet, fehlgeschlagen };

    KurzAufnahme(Audiorekorder &rekorder,
                 Uhr &uhr,
                 AufnahmeKonfiguration konfiguration,
                 int stoppFristMs = 10'000,
                 QObject *parent = nullptr);
    ~KurzAufnahme() override;

    [[nodiscard]] bool laeuft() const { return m_laeuft; }
    // Asks for the microphone and begins recording into `zielDatei`; nothing else happens when
    // it does not begin.
    [[nodiscard]] Start starte(const QString &zielDatei);
    // Ends the recording; `fertig` follows exactly once per recording.
    void stoppe();

signals:
    // The recorded file when there is one, else nothing.
    void fertig(const std::optional<QString> &pfad);

private:
    void gestoppt(const std::optional<QString> &pfad);

    QPointer<Audiorekorder> m_rekorder;
    Uhr &m_uhr;
    AufnahmeKonfiguration m_konfiguration;
    int m_stoppFristMs;
    QString m_ziel;
    bool m_laeuft = false;
    bool m_stoppt = false;
    std::unique_ptr<Wecker> m_frist;
};
