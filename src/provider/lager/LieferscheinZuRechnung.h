#pragma once

#include "provider/rechnungen/LieferscheinQuelle.h"

class LieferscheinListeNotifier;

// The delivery notes as the invoice editor links them, read from the delivery-note store.
class LieferscheinZuRechnung final : public LieferscheinQuelle
{
public:
    explicit LieferscheinZuRechnung(LieferscheinListeNotifier &notes, QObject *parent = nullptr);

    [[nodiscard]] QList<LieferscheinVerweis> liste() const override;
    QFuture<void> rechnungSetzen(const QString &lieferscheinId, const QString &rechnungId) override;

private:
    LieferscheinListeNotifier &m_notes;
};
