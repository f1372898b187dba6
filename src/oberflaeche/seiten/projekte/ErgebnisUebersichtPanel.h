#pragma once

#include "logik/projektseiten/ErgebnisUebersicht.h"
#include "oberflaeche/design/Karte.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;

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
    // The card before its rows: "Wird berechnet …" until `zeige` brings them.
    explicit ErgebnisUebersichtPanel(const QString &titel,
                                     QWidget *parent = nullptr,
                                     const QString &werteHinweis = {});

    void zeige(const projektseiten::Uebersicht &uebersicht);
    enum class Weg {
        sofort,
        // behind the window where the rooms are many: for a page that opens, whose card may
        // grow without moving what the user looks at
        imHintergrundWennViele,
    };
    // Shows what `rechnung` gives for the `raeume` rooms below the node. A card gone before
    // the work behind the window ends takes nothing.
    void berechne(qsizetype raeume, std::function<projektseiten::Uebersicht()> rechnung, Weg weg);
    // The rows could not be judged: the card says so instead.
    void zeigeFehler();

private:
    QString m_werteHinweis;
    QLabel *m_zaehler;
};
