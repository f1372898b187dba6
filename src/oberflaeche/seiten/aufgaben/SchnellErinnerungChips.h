#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>

// One tap sets the due moment relative to now ("In 30 min" … "Nächste Woche"); the chips only
// fill the editor's due fields, the reminder follows when the task is saved.
class SchnellErinnerungChips final : public QWidget
{
public:
    SchnellErinnerungChips(std::function<QDateTime()> jetzt,
                           std::function<void(const QDateTime &)> setze,
                           QWidget *parent);
};
