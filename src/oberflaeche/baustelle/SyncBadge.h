#pragma once

#include "oberflaeche/baustelle/BaustellenDienste.h"

#include <QPushButton>

// The upload state in the page's bar: "sync" when nothing waits, else "3 offen"; pressing it
// uploads now.
class SyncBadge final : public QPushButton
{
public:
    explicit SyncBadge(BaustellenDienste dienste, QWidget *parent = nullptr);

    [[nodiscard]] int offen() const;

private:
    void zeige();

    BaustellenDienste m_d;
};
