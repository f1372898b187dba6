/*
 * Builds a copy of a floor and makes room for it among the floors of a building. Copying works
 * through maps from old to new ids: those of rooms and escape routes are filled before the first
 * room is copied, those of strips and luminaires while a room is copied, each ahead of the parts
 * that refer to them. dupliziereEtage leaves the building alone; etageEinfuegen then renumbers the
 * floors and inserts the finished copy.
 */
#include "provider/projekte/EtageDuplizieren.h"

#include "kern/Id.h"
#include "provider/projekte/BaumRegeln.h"

#include <QHash>

#include <algorithm>

namespace projekte {

namespace {

using IdKarte = QHash<QString, QString>;

// None stays none. An id missing from the map is returned unchanged, so a reference to something
// that was not copied keeps its old target.
std::optional<QString> duplikatUmgeschrieben(const std::optional<QString> &id, const IdKarte &karte)
{
    if (!id)
        return std::nullopt;
    return karte.value(*id, *id);
}

// Starts from an empty room and takes over the fields named here, so a field added to RaumModel
// stays at its default in the copy until it is listed. `raumIds` must already hold the source
// room, or the copy gets an empty id.
RaumModel duplikatRaum(const RaumModel &quelle,
                       const QString &etageId,
                       const IdKarte &raumIds,
                       const IdKarte &wegIds,
                       const EtageDuplizierOptionen &optionen)
{
    RaumModel r;
    r.id = raumIds.value(quelle.id);
    r.parentId = etageId;
    r.bezeichnung = quelle.bezeichnung;
    r.normBereich = quelle.normBereich;
    r.laengeM = quelle.laengeM;
    r.breiteM = quelle.breiteM;
    r.flaeche = quelle.flaeche;
    r.deckenhoehe = quelle.deckenhoehe;
    r.reflexionsgradDecke = quelle.reflexionsgradDecke;
    r.reflexionsgradWand = quelle.reflexionsgradWand;
    r.reflexionsgradBoden = quelle.reflexionsgradBoden;
    r.wartungsfaktor = quelle.wartungsfaktor;
    r.nutzebeneM = quelle.nutzebeneM;
    r.polygon = quelle.polygon;
    // Zones are addressed by id across the floor's copies as well; a shared id would edit both.
    r.zusatzZonen = quelle.zusatzZonen;
    for (ZonenModel &z : r.zusatzZonen)
        z.id = ids::uuid();
    r.hatAntipanikBereich = quelle.hatAntipanikBereich;
    r.wandbeleuchtungAktiv = quelle.wandbeleuchtungAktiv;
    r.steuerungsTyp = quelle.steuerungsTyp;
    r.anzahlHeizkreise = quelle.anzahlHeizkreise;
    r.sonderverbraucher = quelle.sonderverbraucher;
    r.knxZusatz = quelle.knxZusatz;
    r.schnellErfasst = quelle.schnellErfasst;
    r.daliGatewayBenoetigt = quelle.daliGatewayBenoetigt;
    flaecheRegel(r);

    // The order inside this block matters: luminaires look up their strip in stripeIds and switch
    // groups look up their luminaires in leuchtenIds, so each map has to be filled before it is
    // read.
    if (optionen.leuchten) {
        IdKarte stripeIds;
        for (StripeGruppeModel s : quelle.stripeGruppen) {
            // The old id is read as the key before the assignment overwrites it; insert returns
            // the new entry, whose value becomes the copy's id.
            s.id = stripeIds.insert(s.id, ids::uuid()).value();
            r.stripeGruppen.append(std::move(s));
        }
        IdKarte leuchtenIds;
        for (const LeuchtenInstanz &alt : quelle.leuchten) {
            // Unlike the room, a luminaire is copied whole, so what must not carry over is reset
            // by hand below, and a member added later is carried over by itself.
            LeuchtenInstanz l = alt;
            l.id = leuchtenIds.insert(alt.id, ids::uuid()).value();
            l.eigendrehungGrad = 0;
            l.montageArtInstanz.reset();
            l.rettungswegId = duplikatUmgeschrieben(alt.rettungswegId, wegIds);
            // A support point stays with its strip; without the strip it is an orphan.
            const bool stripeMitkopiert =
                alt.lichtbandGruppenId && stripeIds.contains(*alt.lichtbandGruppenId);
            l.istStripeStuetzstelle = alt.istStripeStuetzstelle && stripeMitkopiert;
            if (stripeMitkopiert)
                l.lichtbandGruppenId = stripeIds.value(*alt.lichtbandGruppenId);
            r.leuchten.append(std::move(l));
        }
        for (SensorInstanz s : quelle.sensoren) {
            s.id = ids::uuid();
            s.raumId = r.id;
            r.sensoren.append(std::move(s));
        }
        for (WandauslassInstanz w : quelle.wandauslaesse) {
            w.id = ids::uuid();
            w.raumId = r.id;
            r.wandauslaesse.append(std::move(w));
        }
        for (SchaltgruppeModel g : quelle.schaltgruppen) {
            g.id = ids::uuid();
            g.raumId = r.id;
            // Changes the list of the copied group only; Qt's shared list detaches on this write,
            // so the source group keeps its own ids.
            for (QString &id : g.leuchtenInstanzIds)
                id = leuchtenIds.value(id, id);
            r.schaltgruppen.append(std::move(g));
        }
    }
    if (optionen.oeffnungen) {
        for (WandOeffnung o : quelle.oeffnungen) {
            if (o.gekoppelterRaumId) {
                // A door from room A to room B of the same floor leads to B's copy afterwards. A
                // partner outside the floor has no copy, so the coupling to that room is dropped
                // instead of tying the new floor to the old one.
                const auto partner = raumIds.constFind(*o.gekoppelterRaumId);
                if (partner != raumIds.constEnd()) {
                    o.gekoppelterRaumId = *partner;
                    if (!o.kopplungsId)
                        o.kopplungsId = ids::uuid();
                } else {
                    o.gekoppelterRaumId.reset();
                }
            }
            // The wall id belongs to the source floor, while the copy gets walls of its own at the
            // end of dupliziereEtage.
            o.wandId.reset();
            r.oeffnungen.append(std::move(o));
        }
    }
    return r;
}

} // namespace

// Without `raeume`, the other two options have no room to act on: `leuchten` then brings only the
// distribution boards and `oeffnungen` nothing.
EtageModel dupliziereEtage(const EtageModel &quelle,
                           const QString &gebaeudeId,
                           const EtageDuplizierOptionen &optionen)
{
    EtageModel neu;
    neu.id = ids::uuid();
    neu.parentId = gebaeudeId;
    neu.bezeichnung = optionen.bezeichnung;
    neu.etageNummer = quelle.etageNummer + 1;
    neu.deckenhoehe = quelle.deckenhoehe;
    neu.nordwinkelGrad = quelle.nordwinkelGrad;
    neu.aussenHuelle = polygoneKopieren(quelle.aussenHuelle);

    if (optionen.raeume) {
        // New ids for the whole floor are drawn up first, because a door may be coupled to a room
        // that comes later in the list.
        IdKarte raumIds;
        for (const RaumModel &r : quelle.raeume)
            raumIds.insert(r.id, ids::uuid());
        IdKarte wegIds;
        for (RettungswegModel w : quelle.rettungswege) {
            w.id = wegIds.insert(w.id, ids::uuid()).value();
            w.parentId = neu.id;
            // The lighting results of the route were calculated for the source, so the copy starts
            // without them.
            w.emMittelwert.reset();
            w.emMinimum.reset();
            w.emMaximum.reset();
            w.gleichmaessigkeit.reset();
            neu.rettungswege.append(std::move(w));
        }
        for (const RaumModel &r : quelle.raeume)
            neu.raeume.append(duplikatRaum(r, neu.id, raumIds, wegIds, optionen));
        for (BemassungInstanz b : quelle.bemassungen) {
            b.id = ids::uuid();
            neu.bemassungen.append(std::move(b));
        }
    }
    if (optionen.leuchten)
        for (const UnterverteilungInstanz &alt : quelle.unterverteilungen) {
            // Built from an empty board with just these fields, so whatever else the source board
            // holds is not carried over.
            UnterverteilungInstanz uv;
            uv.id = ids::uuid();
            uv.position = alt.position;
            uv.montageArt = alt.montageArt;
            uv.bezeichnung = alt.bezeichnung;
            neu.unterverteilungen.append(std::move(uv));
        }
    // Outlines are copied in the source's drawing units, so the copy keeps its scale to lie
    // exactly over it.
    neu.pixelProMeter = quelle.pixelProMeter;
    // The copy lies over its source with its own walls, so the walls of its rooms exist at once.
    waendeNeuBerechnen(neu);
    return neu;
}

void etageEinfuegen(GebaeudeModel &gebaeude, const EtageModel &quelle, const EtageModel &neu)
{
    // Works on a copy of the list that is written back at the end, so `quelle` may refer to a
    // floor inside the building and stays readable throughout the loop.
    QList<EtageModel> etagen = gebaeude.etagen;
    std::stable_sort(etagen.begin(), etagen.end(), [](const EtageModel &a, const EtageModel &b) {
        return a.etageNummer < b.etageNummer;
    });
    qsizetype stelle = -1;
    for (qsizetype i = 0; i < etagen.size(); ++i) {
        if (etagen[i].id == quelle.id && stelle < 0) {
            stelle = i;
            continue;
        }
        // With floors 0, 1 and 2 and a copy of 0 numbered 1, the old 1 and 2 become 2 and 3 and
        // the copy goes to index 1, giving 0, 1, 2, 3. Floors above a gap move up as well: 0 and 3
        // become 0, 1 and 4.
        if (etagen[i].etageNummer >= neu.etageNummer)
            ++etagen[i].etageNummer;
    }
    // If the source is not among the floors, the copy goes to the end of the list.
    etagen.insert(stelle < 0 ? etagen.size() : stelle + 1, neu);
    gebaeude.etagen = etagen;
}

} // namespace projekte
