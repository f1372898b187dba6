#pragma once

#include "models/elemente/WandauslassFeldTyp.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

// The choice of the wall-outlet dialog: which fields an outlet carries at the switch height
// (1.10 m) and at the socket height (0.30 m), at most five each, narrowed by category filters.
// The working lists of a hidden height are kept while the dialog is open but never handed back.
struct WandauslassAssistent
{
    enum class Ebene { unten, oben, beide };
    enum class Filter {
        schalter,
        dimmer,
        dali,
        knx,
        wandmelder,
        steckdosen,
        netzwerk,
        medien,
        sonderverbraucher,
    };
    static constexpr int maxFelder = 5;

    Ebene ebene = Ebene::unten;
    QList<WandauslassFeldTyp> oben;
    QList<WandauslassFeldTyp> unten;
    QSet<Filter> filterOben;
    QSet<Filter> filterUnten;

    // Absent lists: none above, one 230 V socket below; an empty list given stays empty.
    [[nodiscard]] static WandauslassAssistent
    start(const std::optional<QList<WandauslassFeldTyp>> &oben,
          const std::optional<QList<WandauslassFeldTyp>> &unten);

    [[nodiscard]] static QString filterLabel(Filter f);
    [[nodiscard]] static QList<Filter> filterDerHoehe(bool obenHoehe);

    [[nodiscard]] bool zeigtOben() const { return ebene != Ebene::unten; }
    [[nodiscard]] bool zeigtUnten() const { return ebene != Ebene::oben; }
    // What a height offers under its filters, in the fixed order.
    [[nodiscard]] QList<WandauslassFeldTyp> optionen(bool obenHoehe) const;
    // The entries of one field's list: its own type first when the filters do not offer it.
    [[nodiscard]] QList<WandauslassFeldTyp> optionenFuerFeld(bool obenHoehe, int position) const;

    void filterUmschalten(bool obenHoehe, Filter f);
    // Appends the first offered type that is not `leer`; nothing at five fields.
    void feldHinzufuegen(bool obenHoehe);
    void feldAendern(bool obenHoehe, int position, WandauslassFeldTyp typ);
    void feldEntfernen(bool obenHoehe, int position);

    // (upper, lower) as the dialog hands them back: a hidden height gives an empty list.
    [[nodiscard]] std::pair<QList<WandauslassFeldTyp>, QList<WandauslassFeldTyp>> ergebnis() const;
};
