#pragma once

#include "kern/json/Schema.h"
#include "models/projekt/ProjektModel.h"

#include <QDate>
#include <QList>
#include <QTime>
#include <QtMath>

// The project lists the benchmarks measure: 199 ordinary projects and one of about 30 MB,
// as a planner with calculated rooms has them.
namespace beispiel {

// Short values of up to seven characters, or values of full precision as the lighting engines
// store them: a text of the same size holds about 2.3 times fewer of those.
enum class Werte { kurz, berechnet };

inline projekt::Gitter gitter(int zeilen, int spalten, Werte werte = Werte::kurz)
{
    projekt::Gitter g(zeilen, spalten);
    for (int i = 0; i < zeilen; ++i)
        for (int j = 0; j < spalten; ++j)
            g.beschreibbareZeile(i)[j] = 300 + i * 1.5 + j * 0.25
                + (werte == Werte::berechnet ? 0.1 * qSin(i * 7.1 + j * 3.3) : 0.0);
    return g;
}

inline EtageModel
etage(const QString &id, int raeume, bool mitErgebnissen, Werte werte = Werte::kurz)
{
    using namespace Qt::StringLiterals;
    EtageModel e;
    e.id = id;
    e.bezeichnung = id;
    e.deckenhoehe = 2.8;
    for (int i = 0; i < raeume; ++i) {
        RaumModel r;
        r.id = u"%1-r%2"_s.arg(id).arg(i);
        r.parentId = id;
        r.bezeichnung = u"Raum %1"_s.arg(i);
        r.deckenhoehe = 2.8;
        const double x = (i % 6) * 212.0;
        const double y = (i / 6) * 162.0;
        r.polygon = {{x, y}, {x, y + 150}, {x + 200, y + 150}, {x + 200, y}};
        if (mitErgebnissen) {
            r.emMittelwert = 512;
            r.luxGitterDaten = gitter(24, 32, werte);
            r.bodenLuxGitter = gitter(12, 16, werte);
            r.deckenLuxGitter = gitter(12, 16, werte);
        }
        e.raeume.append(r);
    }
    return e;
}

inline ProjektModel
projekt(int nr, int etagen, int raeume, bool mitErgebnissen, Werte werte = Werte::kurz)
{
    using namespace Qt::StringLiterals;
    ProjektModel p =
        neuesProjekt(u"Projekt %1"_s.arg(nr), QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    GrundstueckModel g;
    g.id = p.id + u"-g"_s;
    g.parentId = p.id;
    GebaeudeModel b;
    b.id = p.id + u"-b"_s;
    b.parentId = g.id;
    for (int i = 0; i < etagen; ++i)
        b.etagen.append(etage(u"%1-e%2"_s.arg(b.id).arg(i), raeume, mitErgebnissen, werte));
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    return p;
}

// A project of calculated rooms whose text reaches about `megabyte` MB.
inline ProjektModel grossesProjekt(int nr, int megabyte, Werte werte = Werte::kurz)
{
    const ProjektModel eineEtage = projekt(nr, 1, 30, true, werte);
    const qsizetype proEtage = json::schreibe(json::schreibe(eineEtage)).size();
    const int etagen = int(qint64(megabyte) * 1'000'000 / proEtage) + 1;
    return projekt(nr, etagen, 30, true, werte);
}

// `anzahl` - 1 ordinary projects and one of about `megabyte` MB.
inline QList<ProjektModel> liste(int anzahl, int megabyte, Werte werte = Werte::kurz)
{
    QList<ProjektModel> projekte;
    for (int i = 0; i < anzahl - 1; ++i)
        projekte.append(projekt(i, 2, 12, false));
    projekte.append(grossesProjekt(anzahl - 1, megabyte, werte));
    return projekte;
}

// 200 projects, the last of 30 MB. Built once per process.
inline const QList<ProjektModel> &liste()
{
    static const QList<ProjektModel> l = liste(200, 30);
    return l;
}

} // namespace beispiel
