#pragma once

#include "logik/projektseiten/ErgebnisUebersicht.h"
#include "oberflaeche/design/Karte.h"

#include <QList>
#include <QString>

// The lighting results of the rooms below a node: one row per calculated room with its chips
// against the limits (a result outdated by later changes says so instead), then the rooms with
// only electrical planning and those not calculated yet. A note on what the values are (cell
// means of the ray tracer) stands under the calculated rooms.
class ErgebnisUebersichtPanel final : public Karte
{
public:
    ErgebnisUebersichtPanel(const QList<projektseiten::ErgebnisZeile> &zeilen,
                            const QString &titel,
                            QWidget *parent = nullptr,
                            const QString &werteHinweis = {});
};
