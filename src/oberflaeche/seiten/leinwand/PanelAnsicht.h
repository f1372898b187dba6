#pragma once

#include "provider/zeichnen/PanelInhalt.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>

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
    // on a narrow window the panel gives up width before the plan drops below its least
    static constexpr int schmaleBreite = 200;
    [[nodiscard]] QSize sizeHint() const override;
    // Runs an intent of a shown content; also the way back for its dialogs, which confirm after
    // the click that opened them.
    void fuehreAus(const panel::Absicht &absicht);
    // The open floor is held by another user: no intent runs, the user is told why.
    void setzeSperrAbfrage(std::function<bool()> gesperrt) { m_gesperrt = std::move(gesperrt); }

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
    bool m_geplant = false;
};
