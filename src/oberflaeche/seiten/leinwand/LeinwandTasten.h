#pragma once

#include "models/zeichnen/ElementArt.h"

#include <QPointF>
#include <QString>
#include <Qt>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

enum class LoeschBestaetigung;

class LeuchtenZwischenablage;
class ZeichenZustandNotifier;

// The keys of the canvas: Escape backs out, Delete removes the selected element (an opening after
// asking), the arrows nudge it, each as one undo step (0.02 m, ten times that with Shift); which
// kind goes first and how it moves is its row of the element-kind table. Ctrl+C and Ctrl+V copy and
// paste luminaires, the paste into the stored room they were copied from.
class LeinwandTasten
{
public:
    using Melden = std::function<void(const QString &text, bool fehler)>;
    // Asks before a deletion that the undo notice cannot take back; the answer comes later.
    using Fragen = std::function<void(LoeschBestaetigung art, std::function<void(bool)> antwort)>;

    LeinwandTasten(ZeichenZustandNotifier &notifier,
                   LeuchtenZwischenablage &ablage,
                   Melden melden,
                   std::function<qint64()> jetztUs,
                   Fragen fragen,
                   std::function<void(const QString &text)> loeschHinweis = {});

    // True when the key was used. Shift is read from the event's modifiers, so a Shift released
    // while another window had the focus does not stay held.
    bool taste(int taste, Qt::KeyboardModifiers modifier);

    bool kopieren();
    bool einfuegen();
    // Nudges the selected element by `deltaM` as one undo step.
    void verschieben(QPointF deltaM);
    void loeschen();
    // Removes the opening and its coupled counterpart behind the wall as one undo step.
    void oeffnungLoeschen(const QString &raumId, const QString &oeffnungId);

private:
    void hinweisNachLoeschen(const QString &text, bool rueckgaengig);

    ZeichenZustandNotifier &m_n;
    LeuchtenZwischenablage &m_ablage;
    Melden m_melden;
    std::function<qint64()> m_jetztUs;
    Fragen m_fragen;
    // gone with the keys, so an answer arriving after the canvas closed tells nobody
    std::shared_ptr<int> m_wache = std::make_shared<int>(0);
    // the red notice whose "Rückgängig" takes the deletion back
    std::function<void(const QString &text)> m_loeschHinweis;
};
