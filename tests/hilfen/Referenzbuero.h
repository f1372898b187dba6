#pragma once

#include "hilfen/TestHilfen.h"
#include "kern/Ergebnis.h"
#include "kern/json/Schema.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/projekt/EtageAbleitung.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QFile>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The reference office of the exchange tests and a comparison of floors by what a user sees of
// them, whatever their ids.
namespace referenzbuero {

// The reference office (two offices and a corridor, doors between them coupled across the
// walls, an entrance and two windows), as floor `nummer` with ids of its own and a luminaire
// in every room.
inline EtageModel etage(int nummer)
{
    QFile f(testDatei(QStringLiteral("szene/referenzbuero.json")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    Warnungen warnungen;
    EtageModel e = json::leseTextNachsichtig<EtageModel>(f.readAll(), warnungen);
    const QString n = QString::number(nummer);
    e.id += n;
    e.etageNummer = nummer;
    e.bezeichnung = QStringLiteral("Etage ") + n;
    for (RaumModel &r : e.raeume) {
        r.id += n;
        for (WandOeffnung &o : r.oeffnungen) {
            o.id += n;
            if (o.kopplungsId)
                *o.kopplungsId += n;
        }
        QPointF mitte;
        for (const QPointF &q : r.polygon)
            mitte += q / 50.0 / double(r.polygon.size());
        LeuchtenInstanz l;
        l.id = r.id + QStringLiteral("-l");
        l.leuchtenId = QStringLiteral("typ");
        l.position = mitte;
        l.montagehoeheM = 2.5;
        r.leuchten = {l};
    }
    e.waende.clear();
    projekt::etageAbleiten(e);
    return e;
}

// Per room name: its openings as "Tür" or "Tür ↔ Flur" for one coupled to the corridor's, and
// its luminaire count; sorted, so two floors compare whatever their ids.
inline QStringList oeffnungenMitRaeumen(const EtageModel &e)
{
    QStringList zeilen;
    for (const RaumModel &r : e.raeume) {
        QStringList teile;
        for (const WandOeffnung &o : r.oeffnungen) {
            QString t = bezeichnung(o.typ);
            if (o.kopplungsId)
                for (const RaumModel &andere : e.raeume)
                    for (const WandOeffnung &z : andere.oeffnungen)
                        if (andere.id != r.id && z.kopplungsId == o.kopplungsId)
                            t += QStringLiteral(" ↔ ") + andere.bezeichnung;
            teile << t;
        }
        teile.sort();
        zeilen << r.bezeichnung + QStringLiteral(": ") + teile.join(QStringLiteral(", "))
                + QStringLiteral(" · ") + QString::number(r.leuchten.size())
                + QStringLiteral(" Leuchte(n)");
    }
    zeilen.sort();
    return zeilen;
}

} // namespace referenzbuero
