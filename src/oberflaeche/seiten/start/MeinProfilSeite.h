#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QHash>

class FormularTextfeld;
class MeinProfilStore;
class QLabel;
class QPushButton;
class Router;

// The employee's own address, private phone and bank data as the company keeps them, and his
// request to change them, which HR accepts or rejects.
class MeinProfilSeite final : public SeitenRahmen
{
public:
    MeinProfilSeite(MeinProfilStore &store, Router *router, QWidget *parent = nullptr);

    // Sends the fields that differ from the record; says so when none do.
    void antragStellen();

private:
    void zeige();
    QWidget *baueFormular();

    MeinProfilStore &m_store;
    Router *m_router;
    QLabel *m_ohneEintrag;
    QLabel *m_laedt;
    QWidget *m_formular;
    QLabel *m_offenerAntrag;
    QPushButton *m_senden = nullptr;
    QHash<QString, FormularTextfeld *> m_felder;
    bool m_gefuellt = false;
};
