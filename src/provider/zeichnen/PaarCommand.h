#pragma once

#include "provider/zeichnen/CanvasCommand.h"

#include <memory>
#include <utility>

// A command made of its data and two steps, one for each direction: most canvas commands are a
// pair of list operations on the same data, so each is a few lines where it is made.
template <typename Daten> class PaarCommand final : public CanvasCommand
{
public:
    using Schritt = void (*)(ZeichenZustandNotifier &, const Daten &);

    PaarCommand(QString name, Daten daten, Schritt hin, Schritt zurueck)
        : m_name(std::move(name))
        , m_daten(std::move(daten))
        , m_hin(hin)
        , m_zurueck(zurueck)
    {}

    void ausfuehren(ZeichenZustandNotifier &notifier) override { m_hin(notifier, m_daten); }
    void zuruecknehmen(ZeichenZustandNotifier &notifier) override { m_zurueck(notifier, m_daten); }
    QString name() const override { return m_name; }
    [[nodiscard]] const Daten &daten() const { return m_daten; }

private:
    QString m_name;
    Daten m_daten;
    Schritt m_hin;
    Schritt m_zurueck;
};

template <typename Daten>
[[nodiscard]] std::unique_ptr<CanvasCommand>
paarCommand(QString name,
            Daten daten,
            typename PaarCommand<Daten>::Schritt hin,
            typename PaarCommand<Daten>::Schritt zurueck)
{
    return std::make_unique<PaarCommand<Daten>>(std::move(name), std::move(daten), hin, zurueck);
}
