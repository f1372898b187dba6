#pragma once

#include "models/elemente/PvModul.h"
#include "models/elemente/PvSpeicher.h"
#include "models/elemente/PvWechselrichter.h"
#include "models/elemente/Wallbox.h"

#include <QList>
#include <QString>

// The PV components built into the program, from which a PV system is equipped. Every call
// builds new records with new ids, so a caller may change its list freely.
struct PvStandardkatalog
{
    [[nodiscard]] static QList<PvModul> moduleStandard();
    [[nodiscard]] static QList<PvWechselrichter> wechselrichterStandard();
    [[nodiscard]] static QList<PvSpeicher> speicherStandard();
    [[nodiscard]] static QList<Wallbox> wallboxenStandard();
};

// What the four component pickers show of a record and which rows a search leaves.
namespace pvauswahl {

struct Zeile
{
    QString titel;
    QString untertitel;
};

// "Halbzellen · η 22.3% · 1.79 m²"
[[nodiscard]] Zeile zeile(const PvModul &m);
// "String-WR · 2 MPPT · EU-η 97.4%"
[[nodiscard]] Zeile zeile(const PvWechselrichter &w);
// "Nutz 7.1 kWh · η 94% · 6000 Zyklen"
[[nodiscard]] Zeile zeile(const PvSpeicher &s);
// "3-phasig · Typ 2 · PV-Überschuss-Laden"
[[nodiscard]] Zeile zeile(const Wallbox &w);

// The search text as the filter compares it: trimmed and in lower case.
[[nodiscard]] QString suchText(const QString &eingabe);
// Indexes of the rows whose title contains `suche` (already a suchText), in list order; the
// subtitle is not searched.
[[nodiscard]] QList<int> treffer(const QList<Zeile> &zeilen, const QString &suche);

} // namespace pvauswahl
