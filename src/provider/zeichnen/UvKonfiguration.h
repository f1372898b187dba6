#pragma once

#include "models/elemente/HakKonfiguration.h"
#include "models/elemente/SonderverbraucherInstanz.h"
#include "models/elemente/UnterverteilungKonfiguration.h"
#include "models/elemente/UvMontageArt.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"

#include <QList>
#include <QString>

#include <optional>

// What the configuration dialog of a sub-distribution board starts from.
struct UvKonfigEingabe
{
    // none for a board not placed yet
    std::optional<QString> uvId;
    std::optional<UnterverteilungKonfiguration> konfiguration;
    UvMontageArt montageArt = UvMontageArt::unterputz;
    std::optional<GebaeudeNutzungstyp> nutzungstyp;
    // the board's floor: its rooms' special consumers and control types; none: not known
    std::optional<EtageModel> etage;
    QList<SonderverbraucherInstanz> eigeneSonderverbraucher;
    bool istHakErsatz = false;
    std::optional<HakKonfiguration> hakKonfiguration;
    // no other board of the building is the house-connection box
    bool hakErlaubt = true;
};

struct UvKonfigErgebnis
{
    UvMontageArt montageArt = UvMontageArt::unterputz;
    UnterverteilungKonfiguration konfiguration;
    QList<SonderverbraucherInstanz> sonderverbraucher;
    bool istHakErsatz = false;
    std::optional<HakKonfiguration> hakKonfiguration;

    bool operator==(const UvKonfigErgebnis &) const = default;
};

// The dialog's state. The counts follow the special consumers of the rooms the board serves:
// those assigned to it and, while the floor has no other board, those assigned to none, so two
// boards of a floor never count one room twice. An edited board keeps the counts it has stored
// (they may have been set by hand) until the user takes the calculated ones.
class UvKonfigZustand
{
public:
    explicit UvKonfigZustand(UvKonfigEingabe eingabe);

    [[nodiscard]] UvMontageArt montageArt() const { return m_montageArt; }
    void waehleMontage(UvMontageArt art) { m_montageArt = art; }

    [[nodiscard]] bool istHakErsatz() const { return m_istHak; }
    // a board that already is the house-connection box can always stop being one
    [[nodiscard]] bool hakWaehlbar() const
    {
        return m_eingabe.hakErlaubt || m_eingabe.istHakErsatz;
    }
    void hakUmschalten();

    // the counts and supply flags from the served rooms and the board's own consumers
    [[nodiscard]] UnterverteilungKonfiguration berechnet() const;
    // what the dialog shows and returns
    [[nodiscard]] UnterverteilungKonfiguration angezeigt() const;
    // the stored counts differ from the calculated ones and are still shown
    [[nodiscard]] bool weichtAb() const;
    void berechneteUebernehmen() { m_gespeicherteBehalten = false; }

    [[nodiscard]] UvKonfigErgebnis ergebnis() const;

private:
    UvKonfigEingabe m_eingabe;
    UvMontageArt m_montageArt;
    bool m_istHak;
    bool m_gespeicherteBehalten;
};
