#pragma once

#include "models/baustelle/MaterialNachtrag.h"
#include "oberflaeche/baustelle/BaustellenDienste.h"
#include "oberflaeche/design/Karte.h"

class QLabel;
class QVBoxLayout;

// "Material nachtragen": today's site material, newest first, at most five rows; a row opens
// its entry for editing, a long press or the context menu offers to delete it.
class MaterialNachtragKarte final : public Karte
{
public:
    static constexpr int zeilenHoechstens = 5;

    explicit MaterialNachtragKarte(BaustellenDienste dienste, QWidget *parent = nullptr);

private:
    void zeige();
    void oeffne(const std::optional<MaterialNachtrag> &eintrag);
    void loeschBestaetigen(const MaterialNachtrag &eintrag);

    BaustellenDienste m_d;
    QLabel *m_anzahl;
    QVBoxLayout *m_zeilen;
    QWidget *m_inhalt = nullptr;
};
