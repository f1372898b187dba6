#include "provider/projekte/StrukturOperationen.h"

#include "kern/Fehler.h"
#include "provider/projekte/BaumRegeln.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

template <typename Knoten> void strukturErsetzen(QList<Knoten> &liste, const Knoten &neu)
{
    for (Knoten &k : liste)
        if (k.id == neu.id)
            k = neu;
}

template <typename Knoten> void strukturEntfernen(QList<Knoten> &liste, const QString &id)
{
    liste.removeIf([&](const Knoten &k) { return k.id == id; });
}

projekte::KnotenPfad strukturBis(projekte::KnotenPfad pfad, int ebenen)
{
    if (ebenen < 4)
        pfad.etageId.reset();
    if (ebenen < 3)
        pfad.gebaeudeId.reset();
    if (ebenen < 2)
        pfad.grundstueckId.reset();
    pfad.raumId.reset();
    return pfad;
}

} // namespace

QFuture<Aenderung> StrukturOperationen::grundstueckHinzufuegen(const QString &projektId,
                                                               const GrundstueckModel &grundstueck)
{
    return m_rahmen.aendereProjekt(
        projektId, {}, [grundstueck](ProjektModel &p) { p.grundstuecke.append(grundstueck); });
}

QFuture<Aenderung>
StrukturOperationen::grundstueckAktualisieren(const QString &projektId,
                                              const GrundstueckModel &grundstueck)
{
    return m_rahmen.aendereProjekt(projektId, {}, [grundstueck](ProjektModel &p) {
        strukturErsetzen(p.grundstuecke, grundstueck);
    });
}

QFuture<Aenderung> StrukturOperationen::grundstueckLoeschen(const projekte::KnotenPfad &pfad)
{
    const QString id = pfad.grundstueckId.value_or(QString());
    return m_rahmen.aendereProjekt(
        pfad.projektId, {}, [id](ProjektModel &p) { strukturEntfernen(p.grundstuecke, id); });
}

QFuture<Aenderung> StrukturOperationen::gebaeudeHinzufuegen(const projekte::KnotenPfad &pfad,
                                                            const GebaeudeModel &gebaeude)
{
    return m_rahmen.aendereGrundstueck(
        strukturBis(pfad, 2), {}, [gebaeude](GrundstueckModel &g) { g.gebaeude.append(gebaeude); });
}

QFuture<Aenderung> StrukturOperationen::gebaeudeAktualisieren(const projekte::KnotenPfad &pfad,
                                                              const GebaeudeModel &gebaeude)
{
    return m_rahmen.aendereGrundstueck(strukturBis(pfad, 2), {}, [gebaeude](GrundstueckModel &g) {
        strukturErsetzen(g.gebaeude, gebaeude);
    });
}

QFuture<Aenderung> StrukturOperationen::gebaeudeLoeschen(const projekte::KnotenPfad &pfad)
{
    const QString id = pfad.gebaeudeId.value_or(QString());
    return m_rahmen.aendereGrundstueck(
        strukturBis(pfad, 2), {}, [id](GrundstueckModel &g) { strukturEntfernen(g.gebaeude, id); });
}

QFuture<Aenderung>
StrukturOperationen::gebaeudeDachAktualisieren(const projekte::KnotenPfad &pfad,
                                               const std::optional<DachData> &dach)
{
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    return m_rahmen.aendereGebaeude(
        strukturBis(pfad, 3), art, [dach](GebaeudeModel &b) { b.dach = dach; });
}

QFuture<Aenderung> StrukturOperationen::etageHinzufuegen(const projekte::KnotenPfad &pfad,
                                                         const EtageModel &etage)
{
    return m_rahmen.aendereGebaeude(strukturBis(pfad, 3), {}, [etage](GebaeudeModel &b) {
        EtageModel neu = etage;
        neu.aussenHuelle = projekte::huelleFuerNeueEtage(b, etage);
        b.etagen.append(std::move(neu));
    });
}

QFuture<Aenderung> StrukturOperationen::etageAktualisieren(const projekte::KnotenPfad &pfad,
                                                           const EtageModel &etage)
{
    return m_rahmen.aendereGebaeude(
        strukturBis(pfad, 3), {}, [etage](GebaeudeModel &b) { strukturErsetzen(b.etagen, etage); });
}

QFuture<Aenderung> StrukturOperationen::etageLoeschen(const projekte::KnotenPfad &pfad)
{
    const QString id = pfad.etageId.value_or(QString());
    return m_rahmen.aendereGebaeude(
        strukturBis(pfad, 3), {}, [id](GebaeudeModel &b) { projekte::etageEntfernen(b, id); });
}

QFuture<Aenderung> StrukturOperationen::etageHintergrundBildAktualisieren(
    const projekte::KnotenPfad &pfad, const std::optional<HintergrundBildModel> &bild)
{
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    art.hochladenVormerken = true;
    return m_rahmen.aendereEtage(
        strukturBis(pfad, 4), art, [bild](EtageModel &e) { e.hintergrundBild = bild; });
}

QFuture<Aenderung>
StrukturOperationen::rettungswegAktualisieren(const projekte::KnotenPfad &pfad,
                                              const QList<RettungswegModel> &rettungswege)
{
    AenderungsArt art;
    art.konfliktEtageId = pfad.etageId.value_or(QString());
    return m_rahmen.aendereEtage(strukturBis(pfad, 4), art, [rettungswege](EtageModel &e) {
        e.rettungswege = rettungswege;
    });
}

QFuture<Aenderung>
StrukturOperationen::kabelstraengeAktualisieren(const projekte::KnotenPfad &pfad,
                                                const QList<KabelstrangModel> &kabelstraenge)
{
    return m_rahmen.aendereEtage(strukturBis(pfad, 4), {}, [kabelstraenge](EtageModel &e) {
        e.kabelstraenge = kabelstraenge;
    });
}

QFuture<EtagenKopie> StrukturOperationen::etageDuplizieren(const projekte::KnotenPfad &pfad,
                                                           const EtageDuplizierOptionen &optionen)
{
    const projekte::KnotenPfad etagenPfad = strukturBis(pfad, 4);
    auto kopie = std::make_shared<std::optional<EtageModel>>();
    return m_rahmen
        .aendern(pfad.projektId,
                 {},
                 [etagenPfad, optionen, kopie](QList<ProjektModel> &liste, const QDateTime &jetzt) {
                     // The last floor of the id along the path is the source.
                     const EtageModel *quelle = nullptr;
                     const GebaeudeModel *b = etagenPfad.etageId && etagenPfad.gebaeudeId
                         ? projekte::findeGebaeude(liste, etagenPfad)
                         : nullptr;
                     if (b)
                         for (const EtageModel &e : b->etagen)
                             if (e.id == *etagenPfad.etageId)
                                 quelle = &e;
                     if (!quelle)
                         throw Fehler(u"Etage nicht gefunden"_s);
                     const EtageModel alt = *quelle;
                     const EtageModel neu =
                         projekte::dupliziereEtage(alt, *etagenPfad.gebaeudeId, optionen);
                     projekte::KnotenPfad gebaeudePfad = etagenPfad;
                     gebaeudePfad.etageId.reset();
                     projekte::aendereGebaeude(liste, gebaeudePfad, jetzt, [&](GebaeudeModel &b) {
                         projekte::etageEinfuegen(b, alt, neu);
                     });
                     *kopie = neu;
                 })
        .then([kopie](const Aenderung &a) {
            return EtagenKopie {a, a.ausgang == Ausgang::angewendet ? *kopie : std::nullopt};
        });
}
