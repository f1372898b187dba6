#pragma once

#include <QString>

class ZeichenZustandNotifier;

// Emergency luminaires and exit signs: removing a group of them.
class SicherheitsOperationen
{
public:
    explicit SicherheitsOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // Each placement of the group leaves the room it is in and comes back there on undo; the
    // whole group is one undo step. The group's rows go too and do not come back.
    void notleuchtenGruppeEntfernen(const QString &gruppenId);
    void rettungszeichenGruppeEntfernen(const QString &gruppenId);

private:
    void gruppeEntfernen(const QString &gruppenId, bool rettungszeichen);

    ZeichenZustandNotifier &m_n;
};
