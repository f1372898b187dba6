#pragma once

#include "oberflaeche/design/Gebuendelt.h"
#include "provider/zeichnen/PanelInhalt.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>

class QBoxLayout;
class QVBoxLayout;
class ZeichenZustandNotifier;

// The canvas's property panel: shows the first content of the table whose element is selected,
// as rows of controls, and a hint while none applies. It stands beside the plan, not over it: a
// panel floating over the plan would take the clicks and drags meant for what lies under it; and
// it keeps its place while the selection changes, so a press that selects does not resize the
// plan under the pointer in the middle of a drag.
// Number and angle fields commit on Enter or when they lose focus; text that is no finite
// number keeps the shown value.
class PanelAnsicht final : public QFrame
{
public:
    PanelAnsicht(ZeichenZustandNotifier &notifier,
                 QList<panel::Eintrag> tabelle,
                 std::function<void(const QString &)> melde,
                 QWidget *parent = nullptr);

    // The content shown; empty while nothing it knows is selected.
    [[nodiscard]] QString inhalt() const { return m_inhalt; }
    void aktualisieren();
    void spaeterAktualisieren();

    static constexpr int breite = 300;
    // on a narrow window the panel gives up width before the plan drops below its least; below
    // this it lies over the plan
    static constexpr int schmaleBreite = 200;
    [[nodiscard]] QSize sizeHint() const override;
    // Runs an intent of a shown content; also the way back for its dialogs, which confirm after
    // the click that opened them.
    void fuehreAus(const panel::Absicht &absicht);
    // The open floor is held by another user: no intent runs, the user is told why.
    void setzeSperrAbfrage(std::function<bool()> gesperrt) { m_gesperrt = std::move(gesperrt); }

    // On a window too narrow for a column beside the plan the panel lies over the plan's lower
    // edge, as wide as the plan allows up to `schwebendBreite` and no higher than its content;
    // it takes no room there while nothing is selected. `gebaut` runs after each new content,
    // so the host can fit the panel to it.
    static constexpr int schwebendBreite = 676;
    // In the column beside the plan, the empty panel keeps its place only while the plan stays
    // at least this wide beside it; on a narrower row the plan takes the column's width until
    // something is selected.
    static constexpr int leerePlanBreite = 640;
    void setzeSchwebend(bool schwebend);
    [[nodiscard]] bool schwebend() const { return m_schwebend; }
    [[nodiscard]] int inhaltsHoehe(int breite) const;
    void setzeGebaut(std::function<void()> gebaut) { m_gebaut = std::move(gebaut); }

private:
    QWidget *baueSteuerung(qsizetype zeile, qsizetype kind, QWidget *eltern);
    // The control as the latest build of the content has it: a click runs what the drawing
    // state holds now, not what it held when the widget was made.
    [[nodiscard]] const panel::Steuerung *steuerung(qsizetype zeile, qsizetype kind) const;

    QPointer<ZeichenZustandNotifier> m_n;
    QList<panel::Eintrag> m_tabelle;
    std::function<void(const QString &)> m_melde;
    std::function<bool()> m_gesperrt;
    QVBoxLayout *m_zeilen = nullptr;
    QString m_inhalt;
    QList<panel::PanelZeile> m_gezeigt;
    // what the widgets show; an unchanged one keeps its fields (and their focus)
    QString m_signatur;
    Gebuendelt m_spaeter {this, [this] { aktualisieren(); }};
    bool m_schwebend = false;
    std::function<void()> m_gebaut;
};

// Where the panel stands: in its column beside the plan while the row leaves it at least
// `PanelAnsicht::schmaleBreite` beside the plan's least width, else over the plan's lower edge,
// centred; refitted whenever the page, the plan or the content changes.
class PanelAnordnung final : public QObject
{
public:
    // `spalte` and `stelle`: the row beside the plan and the panel's place in it
    PanelAnordnung(
        PanelAnsicht &panel, QBoxLayout &spalte, int stelle, QWidget &plan, QWidget &seite);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void anordnen();

    PanelAnsicht &m_panel;
    QBoxLayout &m_spalte;
    int m_stelle;
    QWidget &m_plan;
    QWidget &m_seite;
    // once the row has its new widths
    Gebuendelt m_spaeter {this, [this] { anordnen(); }};
};

// A column of its own width beside the plan, such as the results: in the row while the row
// holds it beside the plan's least width and the bars, else over the row's right edge (the bar
// there and the plan), as high as the row down to the top of `weichtZuerst` while that lies over
// the plan. `weichtZuerst` (the property panel) goes over the plan before the column does and
// does not count. Shown or hidden stays the caller's choice; the column never sets the row's
// least width, so a narrow window is never held wider by it.
class SpaltenAnordnung final : public QObject
{
public:
    SpaltenAnordnung(QWidget &spalte,
                     int breite,
                     QBoxLayout &reihe,
                     QWidget &plan,
                     QWidget &seite,
                     QWidget *weichtZuerst = nullptr);

    [[nodiscard]] bool schwebend() const { return m_schwebend; }
    // the gap to the row's edges while it lies over them
    static constexpr int rand = 8;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void spaeterAnordnen();
    void anordnen();

    QWidget &m_spalte;
    int m_breite;
    QBoxLayout &m_reihe;
    QWidget &m_plan;
    QWidget &m_seite;
    QPointer<QWidget> m_weichtZuerst;
    bool m_schwebend = false;
    // once the row has its new widths
    Gebuendelt m_spaeter {this, [this] { anordnen(); }};
};
