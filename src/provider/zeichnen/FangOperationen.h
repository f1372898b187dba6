#pragma once

#include "logik/zeichnen/Fang.h"

#include <QList>
#include <QPointF>

class ZeichenZustandNotifier;
struct CadPolygon;

// Where the pointer is and where a placement or drag lands.
class FangOperationen
{
public:
    explicit FangOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    void cursorBewegen(QPointF position);
    void snapZuruecksetzen();
    // With snapping switched off the pointer position is used as it is.
    void cursorBewegenMitSnap(QPointF position,
                              const QList<CadPolygon> &polygone,
                              double skala,
                              const QList<zeichnen::FangKandidat> &objektSnapKandidaten = {});

private:
    ZeichenZustandNotifier &m_n;
};
