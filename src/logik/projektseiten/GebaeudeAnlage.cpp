#include "logik/projektseiten/GebaeudeAnlage.h"

#include "kern/Id.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace projektseiten {

double dezimalEingabe(const QString &text, double fallback, double min, double max)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    double wert = t.toDouble(&ok);
    if (!ok || !std::isfinite(wert))
        wert = fallback;
    return std::clamp(wert, min, max);
}

std::optional<int> ganzzahlEingabe(const QString &text)
{
    static const QRegularExpression ganz(u"^[+-]?\\d+$"_s);
    const QString t = text.trimmed();
    if (!ganz.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int wert = t.toInt(&ok);
    return ok ? std::optional(wert) : std::nullopt;
}

std::optional<EtageModel> neueEtage(const QString &bezeichnung,
                                    const QString &hoeheText,
                                    const QString &nummerText,
                                    const QString &gebaeudeId)
{
    if (bezeichnung.trimmed().isEmpty())
        return std::nullopt;
    EtageModel e;
    e.id = ids::uuid();
    e.parentId = gebaeudeId;
    e.bezeichnung = bezeichnung.trimmed();
    e.deckenhoehe =
        dezimalEingabe(hoeheText, deckenhoeheStandardM, deckenhoeheMinM, deckenhoeheMaxM);
    e.etageNummer = ganzzahlEingabe(nummerText).value_or(0);
    return e;
}

std::optional<GebaeudeModel> neuesGebaeude(const QString &bezeichnung,
                                           std::optional<GebaeudeNutzungstyp> nutzungstyp,
                                           const QString &baujahrText,
                                           const QString &grundstueckId)
{
    if (bezeichnung.trimmed().isEmpty())
        return std::nullopt;
    GebaeudeModel b;
    b.id = ids::uuid();
    b.parentId = grundstueckId;
    b.bezeichnung = bezeichnung.trimmed();
    b.nutzungstyp = nutzungstyp;
    b.baujahr = ganzzahlEingabe(baujahrText);
    return b;
}

std::optional<GrundstueckModel>
neuesGrundstueck(const QString &bezeichnung, const QString &beschreibung, const QString &projektId)
{
    if (bezeichnung.trimmed().isEmpty())
        return std::nullopt;
    GrundstueckModel g;
    g.id = ids::uuid();
    g.parentId = projektId;
    g.bezeichnung = bezeichnung.trimmed();
    g.beschreibung = beschreibung.trimmed();
    return g;
}

std::optional<EtagenOrt> erstesEtagenKontext(const ProjektModel &projekt)
{
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            if (!b.etagen.isEmpty())
                return EtagenOrt {g.id, b.id, b.etagen.first().id};
    return std::nullopt;
}

AnlageOrt anlageOrt(const ProjektModel &projekt)
{
    for (const GrundstueckModel &g : projekt.grundstuecke)
        if (!g.gebaeude.isEmpty())
            return {g.id, g.gebaeude.first().id};
    if (!projekt.grundstuecke.isEmpty())
        return {projekt.grundstuecke.first().id, std::nullopt};
    return {};
}

SeitenSpalten seitenSpalten(double breitePx)
{
    if (breitePx >= 1000)
        return SeitenSpalten::drei;
    if (breitePx >= 700)
        return SeitenSpalten::zwei;
    return SeitenSpalten::eine;
}

QString etagenKopieName(const QString &bezeichnung)
{
    return bezeichnung + u" (Kopie)"_s;
}

KopieAuswahl kopieRaeumeSetzen(KopieAuswahl auswahl, bool raeume)
{
    auswahl.raeume = raeume;
    if (!raeume)
        auswahl.leuchten = false;
    return auswahl;
}

} // namespace projektseiten
