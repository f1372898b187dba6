/*
 * Replaces single lists or values in a floor, room, plot or building of a project. The methods
 * change nothing themselves: each hands `m_rahmen` a path to the node, an AenderungsArt and a
 * lambda that writes the field, and returns the future it gets back. Most floor and room methods
 * only name the field and go through etagenListe or raumWert. A list replaces the stored one as a
 * whole, so the caller passes all elements, not just the changed ones, and an empty list clears
 * the field.
 */
#include "provider/projekte/ElementOperationen.h"

#include "provider/projekte/BaumRegeln.h"

namespace {

AenderungsArt elementArt(const projekte::KnotenPfad &pfad, bool pruefen)
{
    AenderungsArt art;
    // With `pruefen` the floor's id goes along as `konfliktEtageId`, as an empty string when the
    // path names no floor. Without it the field keeps its initial value.
    if (pruefen)
        art.konfliktEtageId = pfad.etageId.value_or(QString());
    return art;
}

projekte::KnotenPfad elementBisEtage(projekte::KnotenPfad pfad)
{
    // The path is a copy, so the caller's keeps its room. A caller may therefore pass the path of
    // a room to change the floor around it.
    pfad.raumId.reset();
    return pfad;
}

} // namespace

// Defined in this .cpp, so the template can be instantiated by the calls below but not from
// another source file. `T` is deduced from the field and from the list, and both have to agree
// exactly.
template <typename T>
QFuture<Aenderung> ElementOperationen::etagenListe(const projekte::KnotenPfad &pfad,
                                                   QList<T> EtageModel::*feld,
                                                   const QList<T> &liste,
                                                   bool pruefen)
{
    // The lambda holds its own copies of the member pointer and the list, so it does not depend on
    // the caller's list still existing when it runs. For the furniture `feld` is
    // `&EtageModel::moebel`, and `e.*feld = liste` sets `e.moebel`.
    return m_rahmen.aendereEtage(elementBisEtage(pfad),
                                 elementArt(pfad, pruefen),
                                 [feld, liste](EtageModel &e) { e.*feld = liste; });
}

template <typename T>
QFuture<Aenderung> ElementOperationen::raumWert(const projekte::KnotenPfad &pfad,
                                                T RaumModel::*feld,
                                                const T &wert,
                                                bool pruefen)
{
    // Unlike etagenListe, this keeps the room in the path, since the room is the node to change.
    // The field may be of any copyable type: a list, a map or JSON.
    return m_rahmen.aendereRaum(
        pfad, elementArt(pfad, pruefen), [feld, wert](RaumModel &r) { r.*feld = wert; });
}

QFuture<Aenderung> ElementOperationen::etageAufzuegeAktualisieren(const projekte::KnotenPfad &pfad,
                                                                  const QList<AufzugInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::aufzuege, liste);
}

QFuture<Aenderung>
ElementOperationen::etageSchornsteineAktualisieren(const projekte::KnotenPfad &pfad,
                                                   const QList<SchornsteinInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::schornsteine, liste);
}

QFuture<Aenderung>
ElementOperationen::etageStuetzenAktualisieren(const projekte::KnotenPfad &pfad,
                                               const QList<StuetzeInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::stuetzen, liste);
}

QFuture<Aenderung>
ElementOperationen::etageGelaenderAktualisieren(const projekte::KnotenPfad &pfad,
                                                const QList<GelaenderInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::gelaender, liste);
}

QFuture<Aenderung> ElementOperationen::etageTreppenAktualisieren(const projekte::KnotenPfad &pfad,
                                                                 const QList<TreppeInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::treppen, liste);
}

QFuture<Aenderung>
ElementOperationen::etageSchaechteAktualisieren(const projekte::KnotenPfad &pfad,
                                                const QList<SchachtInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::schaechte, liste);
}

QFuture<Aenderung>
ElementOperationen::etagePfeilLinienAktualisieren(const projekte::KnotenPfad &pfad,
                                                  const QList<PfeilLinieInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::pfeilLinien, liste);
}

QFuture<Aenderung>
ElementOperationen::etageTextAnnotationenAktualisieren(const projekte::KnotenPfad &pfad,
                                                       const QList<TextAnnotationInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::textAnnotationen, liste);
}

QFuture<Aenderung>
ElementOperationen::etageBemassungenAktualisieren(const projekte::KnotenPfad &pfad,
                                                  const QList<BemassungInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::bemassungen, liste);
}

QFuture<Aenderung> ElementOperationen::etageBrandschutzSymboleAktualisieren(
    const projekte::KnotenPfad &pfad, const QList<BrandschutzSymbolInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::brandschutzSymbole, liste);
}

QFuture<Aenderung>
ElementOperationen::etageSanitaerAktualisieren(const projekte::KnotenPfad &pfad,
                                               const QList<SanitaerInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::sanitaer, liste);
}

QFuture<Aenderung> ElementOperationen::etageMoebelAktualisieren(const projekte::KnotenPfad &pfad,
                                                                const QList<MoebelInstanz> &liste)
{
    // Furniture and sanitary objects are also what etageEingabe reads for the lighting, so moving
    // one can make gleicheRechnung answer false for the rooms of this floor.
    return etagenListe(pfad, &EtageModel::moebel, liste);
}

QFuture<Aenderung>
ElementOperationen::etageUnterverteilungenAktualisieren(const projekte::KnotenPfad &pfad,
                                                        const QList<UnterverteilungInstanz> &liste)
{
    // The `true` asks elementArt to pass the floor's id along as `konfliktEtageId`; the other
    // floor lists here leave this argument to its default.
    return etagenListe(pfad, &EtageModel::unterverteilungen, liste, true);
}

QFuture<Aenderung> ElementOperationen::etageHeizkreisverteilerAktualisieren(
    const projekte::KnotenPfad &pfad, const QList<HeizkreisverteilerInstanz> &liste)
{
    return etagenListe(pfad, &EtageModel::heizkreisverteiler, liste);
}

QFuture<Aenderung>
ElementOperationen::leuchtenInRaumAktualisieren(const projekte::KnotenPfad &pfad,
                                                const QList<LeuchtenInstanz> &liste)
{
    // Luminaires, junction boxes and switching groups pass `true`, so the change carries the id of
    // the floor named in the path.
    return raumWert(pfad, &RaumModel::leuchten, liste, true);
}

QFuture<Aenderung>
ElementOperationen::raumVerteilerdosenAktualisieren(const projekte::KnotenPfad &pfad,
                                                    const QList<VerteilerdoseInstanz> &liste)
{
    return raumWert(pfad, &RaumModel::verteilerdosen, liste, true);
}

QFuture<Aenderung>
ElementOperationen::raumSchaltgruppenAktualisieren(const projekte::KnotenPfad &pfad,
                                                   const QList<SchaltgruppeModel> &liste)
{
    return raumWert(pfad, &RaumModel::schaltgruppen, liste, true);
}

QFuture<Aenderung> ElementOperationen::raumTastenBelegungAktualisieren(
    const projekte::KnotenPfad &pfad, const QMap<QString, QList<TastenBelegungEintrag>> &belegung)
{
    // The map is replaced as a whole: keys missing from `belegung` lose their assignments.
    return raumWert(pfad, &RaumModel::tastenBelegungProWa, belegung);
}

QFuture<Aenderung>
ElementOperationen::raumHeizflaechenAktualisieren(const projekte::KnotenPfad &pfad,
                                                  const json::Json &liste)
{
    // The JSON is stored as given; its structure is not looked at here.
    return raumWert(pfad, &RaumModel::heizflaechen, liste);
}

QFuture<Aenderung>
ElementOperationen::raumAkzentflaechenAktualisieren(const projekte::KnotenPfad &pfad,
                                                    const json::Json &liste)
{
    return raumWert(pfad, &RaumModel::akzentflaechen, liste);
}

QFuture<Aenderung>
ElementOperationen::raumInstallationenAktualisieren(const projekte::KnotenPfad &pfad,
                                                    const RaumInstallationen &installationen)
{
    // All lists and the gateway flag are written by one lambda, so they form a single change of
    // the room.
    return m_rahmen.aendereRaum(pfad, elementArt(pfad, true), [installationen](RaumModel &r) {
        // A list that is not set leaves the stored one alone, while one that is set but empty
        // clears it.
        if (installationen.sensoren)
            r.sensoren = *installationen.sensoren;
        if (installationen.wandauslaesse)
            r.wandauslaesse = *installationen.wandauslaesse;
        if (installationen.sonderverbraucher)
            r.sonderverbraucher = *installationen.sonderverbraucher;
        // Has to come after the wall outlets, because it is worked out from the new ones. It is
        // set on every call, even when only sensors were given: a DALI room whose new outlets
        // include a KNX push-button gets true, and false again once they are replaced by outlets
        // without one.
        r.daliGatewayBenoetigt = projekte::daliGatewayNoetig(r.steuerungsTyp, r.wandauslaesse);
    });
}

QFuture<Aenderung>
ElementOperationen::grundstueckStuetzenAktualisieren(const projekte::KnotenPfad &pfad,
                                                     const QList<StuetzeInstanz> &liste)
{
    // The empty AenderungsArt names no floor, as a plot lies above the floors.
    return m_rahmen.aendereGrundstueck(
        pfad, {}, [liste](GrundstueckModel &g) { g.stuetzen = liste; });
}

QFuture<Aenderung>
ElementOperationen::grundstueckLeuchtenAktualisieren(const projekte::KnotenPfad &pfad,
                                                     const QList<LeuchtenInstanz> &liste)
{
    return m_rahmen.aendereGrundstueck(
        pfad, {}, [liste](GrundstueckModel &g) { g.leuchten = liste; });
}

QFuture<Aenderung>
ElementOperationen::gebaeudeStuetzenAktualisieren(const projekte::KnotenPfad &pfad,
                                                  const QList<StuetzeInstanz> &liste)
{
    // These are the building's own supports, a separate list from the `stuetzen` of its floors.
    return m_rahmen.aendereGebaeude(pfad, {}, [liste](GebaeudeModel &b) { b.stuetzen = liste; });
}

QFuture<Aenderung>
ElementOperationen::raumUvZuweisungSetzen(const QString &projektId,
                                          const QString &raumId,
                                          const std::optional<QString> &unterverteilungId)
{
    // Only project and room are known here; the levels between them stay unset in the path, and so
    // no floor id can be passed along either.
    projekte::KnotenPfad pfad;
    pfad.projektId = projektId;
    pfad.raumId = raumId;
    // Passing no id removes the room's assignment.
    return m_rahmen.aendereRaum(
        pfad, {}, [unterverteilungId](RaumModel &r) { r.zustaendigeUvId = unterverteilungId; });
}
