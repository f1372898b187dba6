#include "provider/zeichnen/FangOperationen.h"

#include "provider/zeichnen/ZeichenZustandNotifier.h"

void FangOperationen::cursorBewegen(QPointF position)
{
    m_n.aendere([position](ZeichenZustand &z) { z.cursorPosition = position; });
}

void FangOperationen::snapZuruecksetzen()
{
    m_n.aendere([](ZeichenZustand &z) { zeichnen::leereFang(z); });
}

void FangOperationen::cursorBewegenMitSnap(QPointF position,
                                           const QList<CadPolygon> &polygone,
                                           double skala,
                                           const QList<zeichnen::FangKandidat> &kandidaten)
{
    if (!m_n.zustand().snapEingeschaltet) {
        m_n.aendere([position](ZeichenZustand &z) {
            z.cursorPosition = position;
            zeichnen::leereFang(z);
        });
        return;
    }
    QList<QList<QPointF>> ecken;
    ecken.reserve(polygone.size());
    for (const CadPolygon &p : polygone)
        ecken.append(p.punkte);
    const zeichnen::FangErgebnis ergebnis = zeichnen::fangen(position, ecken, skala, kandidaten);
    m_n.aendere([&](ZeichenZustand &z) {
        z.cursorPosition = position;
        z.snapPosition = ergebnis.position;
        z.snapAktiv = true;
        if (ergebnis.objekt) {
            z.objektSnapId = ergebnis.objekt->id;
            z.objektSnapLabel = ergebnis.objekt->label;
        } else {
            zeichnen::leereObjektFang(z);
        }
    });
}
