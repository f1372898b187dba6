#pragma once

#include "logik/verteiler/Besteckung.h"
#include "logik/verteiler/BoardRef.h"

#include <QHash>
#include <QListWidget>
#include <QStringList>

#include <functional>

class SchaltschrankSitzung;

// Beside the board editor: for the meter cabinet and every sub-distribution board of the
// editor's list, how far its fitting covers its minimum equipment. A tap on a board's section
// brings that board on screen; the session keeps every board's edits, so nothing is lost.
class MindestbedarfPanel final : public QListWidget
{
public:
    MindestbedarfPanel(SchaltschrankSitzung &sitzung,
                       QStringList ids,
                       std::function<void(int)> zeige,
                       QWidget *parent = nullptr);

    // Redrawn for the board on screen; only when a fitting or the board on screen changed.
    void aktualisieren(const BoardRef &aufSchirm);
    // the project changed: the demands are taken again
    void bedarfVergessen();

private:
    void fuellen();
    void abschnitt(const QString &titel, const BoardRef &board, int index, bool aufSchirm);

    SchaltschrankSitzung &m_sitzung;
    QStringList m_ids;
    std::function<void(int)> m_zeige;
    BoardRef m_aufSchirm;
    // the minimum equipment per board: it follows the rooms, not the fitting
    QHash<QString, verteiler::Besteckung> m_soll;
    // the fittings' revisions the panel was last filled for
    QHash<QString, quint64> m_stand;
    bool m_gefuellt = false;
};
