#pragma once

#include <QFrame>
#include <QPointer>

#include <optional>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;
class ZeichenZustandNotifier;

// The floor's background image while it is unlocked for editing: its opacity and rotation, and
// its removal after a question. A slider being dragged writes the image at most once every
// 100 ms and once more when let go, so the project is not stored on every step of the drag.
class HintergrundBildPanel final : public QFrame
{
    Q_OBJECT

public:
    static constexpr int schreibAbstandMs = 100;

    HintergrundBildPanel(ZeichenZustandNotifier &notifier, QWidget *parent);

    // Shown only while the floor has an image, its layer is visible and it is unlocked; the
    // sliders follow the stored values unless one is held.
    void aktualisieren();
    // how many writes the sliders made, for the tests
    [[nodiscard]] int schreibAnzahl() const { return m_schreibAnzahl; }
    [[nodiscard]] QSlider *opazitaet() const { return m_opazitaet; }
    [[nodiscard]] QSlider *drehung() const { return m_drehung; }
    [[nodiscard]] QToolButton *entfernen() const { return m_entfernen; }

private:
    void geaendert();
    void schreiben();
    void entfernenFragen();

    QPointer<ZeichenZustandNotifier> m_n;
    QSlider *m_opazitaet;
    QSlider *m_drehung;
    QLabel *m_opazitaetWert;
    QLabel *m_drehungWert;
    QToolButton *m_entfernen;
    QTimer *m_takt;
    // what was written last: percent and degrees
    std::optional<std::pair<int, int>> m_geschrieben;
    bool m_wartet = false;
    int m_schreibAnzahl = 0;
};
