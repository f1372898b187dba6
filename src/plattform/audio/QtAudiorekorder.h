#pragma once

#include "plattform/audio/Audiorekorder.h"

#include <memory>

class Uhr;
class Wecker;

// The recorder on Qt Multimedia: the default input device into an encoded file.
// Qt 6.4 offers no switches for automatic gain, echo cancellation or noise suppression; the
// input keeps whatever the platform's audio service applies.
class QtAudiorekorder final : public Audiorekorder
{
public:
    explicit QtAudiorekorder(Uhr &uhr, QObject *parent = nullptr);
    ~QtAudiorekorder() override;

    // The desktop asks no permission of its own: an input device is all it takes.
    [[nodiscard]] bool hatBerechtigung() override;
    [[nodiscard]] bool hatGeraet() override;
    [[nodiscard]] bool starte(const AufnahmeKonfiguration &konfiguration,
                              const QString &zielDatei) override;
    void stoppe() override;

private:
    struct Teile;
    void beendet();
    void abbauen();

    Uhr &m_uhr;
    // Built at the first recording, so that a page that never records loads no media backend.
    std::unique_ptr<Teile> m_teile;
    // A backend that cannot write the format may never finish stopping.
    std::unique_ptr<Wecker> m_stoppZeitlimit;
    QString m_ziel;
    bool m_laeuft = false;
    bool m_stoppGewuenscht = false;
    bool m_fehler = false;
    // What a recording that ended by itself left, handed out at the next stop.
    std::optional<QString> m_ergebnis;
};
