#include "provider/verteiler/BesteckungsBefehle.h"

using namespace verteiler;

void ElementPlatzierenBefehl::ausfuehren(Besteckung &b)
{
    const qsizetype i = indexVon(b, m_element.id);
    if (i < 0) {
        m_vorheriges.reset();
        b.append(m_element);
        return;
    }
    m_vorheriges = b[i];
    b[i] = m_element;
}

void ElementPlatzierenBefehl::zuruecknehmen(Besteckung &b)
{
    const qsizetype i = indexVon(b, m_element.id);
    if (i < 0)
        return;
    if (m_vorheriges)
        b[i] = *m_vorheriges;
    else
        b.removeAt(i);
}

void ElementEntfernenBefehl::ausfuehren(Besteckung &b)
{
    const qsizetype i = indexVon(b, m_element.id);
    if (i < 0)
        return;
    SchaltschrankElement frei = m_element;
    frei.reiheIndex = reiheUnplatziert;
    frei.slotIndex = -1;
    b[i] = frei;
}

void ElementEntfernenBefehl::zuruecknehmen(Besteckung &b)
{
    const qsizetype i = indexVon(b, m_element.id);
    if (i >= 0)
        b[i] = m_element;
}
