#include "oberflaeche/seiten/leinwand/VerlaufHinweise.h"

#include "logik/plan/Beschriftung.h"
#include "oberflaeche/design/Hinweise.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace verlaufhinweise {

namespace {

// as long as the user needs to notice and reach for it
constexpr int verworfenDauerMs = 5000;

} // namespace

void zeigen(QWidget *seite, ZeichenZustandNotifier &notifier)
{
    // once per drop, however many steps each dropped
    QObject::connect(
        &notifier,
        &ZeichenZustandNotifier::geaendert,
        seite,
        [seite, n = &notifier, gesehen = notifier.zustand().commandStackVerwurfSequenz]() mutable {
            const ZeichenZustand &z = n->zustand();
            if (z.commandStackVerwurfSequenz == gesehen)
                return;
            gesehen = z.commandStackVerwurfSequenz;
            if (const auto text = plan::verwurfHinweis(z.commandStackVerwurfAnzahl))
                Hinweisleiste::zeigeIn(seite, *text, Hinweisleiste::Art::info);
        });
    QObject::connect(
        &notifier,
        &ZeichenZustandNotifier::geaendert,
        seite,
        [seite, n = &notifier, gesehen = notifier.zustand().verworfenesPolygonSequenz]() mutable {
            const ZeichenZustand &z = n->zustand();
            if (z.verworfenesPolygonSequenz == gesehen)
                return;
            gesehen = z.verworfenesPolygonSequenz;
            if (!z.verworfenesPolygon)
                return;
            const qsizetype k = z.verworfenesPolygon->punkte.size();
            Hinweisleiste::zeigeMitAktionIn(
                seite,
                u"Polygon verworfen (%1 %2)"_s.arg(k).arg(k == 1 ? u"Punkt"_s : u"Punkte"_s),
                Hinweisleiste::Art::info,
                u"Rückgängig"_s,
                [notifier = QPointer(n)] {
                    if (notifier)
                        PolygonOperationen {*notifier}.aktivesPolygonWiederherstellen();
                },
                verworfenDauerMs);
        });
}

} // namespace verlaufhinweise
