#pragma once

#include "provider/sync/SyncIndikatorZustand.h"

#include <QFrame>

class QLabel;

// The small pill in the start screen's footer that says whether the cloud is in step.
class SyncIndikator final : public QFrame
{
public:
    SyncIndikator(Uhr &uhr, const SyncIndikatorZustand::Anmelden &anmelden, QWidget *parent);

    [[nodiscard]] IndikatorStatus status() const { return m_zustand->status(); }
    [[nodiscard]] QString text() const;

private:
    void zeige();

    SyncIndikatorZustand *m_zustand;
    QLabel *m_symbol;
    QLabel *m_text;
};
