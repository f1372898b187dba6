#pragma once

#include "models/elemente/SensorInstanz.h"

#include <QDialog>

#include <functional>
#include <optional>

class InfoKarte;
class QLabel;
class QPushButton;
class QSlider;

// Asks for a sensor's kind before it is placed: type, technique, protocol, mounting and range;
// the mounting height is the room's and passes through. Every opening starts from a motion
// sensor, PIR, switching output, surface mounting and 8 m. Opened with `open()`; the answer
// arrives once, none for every way of closing without "Sensor setzen".
class SensorDialog final : public QDialog
{
public:
    struct Konfig
    {
        SensorTyp typ = SensorTyp::bewegungsmelder;
        SensorTechnologie technologie = SensorTechnologie::pir;
        SensorProtokoll protokoll = SensorProtokoll::schaltausgang;
        SensorMontageArt montageArt = SensorMontageArt::anbau;
        double reichweiteM = 8;
        double montagehoeheM = 0;

        bool operator==(const Konfig &) const = default;
    };

    SensorDialog(double montagehoeheM,
                 std::function<void(const std::optional<Konfig> &)> antwort,
                 QWidget *parent);

    [[nodiscard]] const Konfig &konfig() const { return m_konfig; }

protected:
    void done(int ergebnis) override;

private:
    void aktualisieren();

    Konfig m_konfig;
    std::function<void(const std::optional<Konfig> &)> m_antwort;
    QList<std::pair<QPushButton *, std::function<bool()>>> m_segmente;
    InfoKarte *m_hclHinweis = nullptr;
    QSlider *m_reichweite = nullptr;
    QLabel *m_reichweiteText = nullptr;
};
