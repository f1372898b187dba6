#include "models/projekt/ProjektModel.h"

#include "kern/Datum.h"
#include "kern/EnumTabelle.h"
#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Punkte.h"
#include "models/projekt/JsonArten.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct ProjektStatusDaten
{
    quint32 farbe = 0xFF95A5B5;
};

const EnumTabelle<ProjektStatus, ProjektStatusDaten> &tabelle(ProjektStatus)
{
    using T = ProjektStatus;
    static const EnumTabelle<T, ProjektStatusDaten> t {
        {enumWert<T::inBearbeitung>, u"In Arbeit"_s, {0xFFF39C12}},
        {enumWert<T::angebotErstellt>, u"Angebot"_s, {0xFF00ACC1}},
        {enumWert<T::beauftragt>, u"Beauftragt"_s, {0xFF00838F}},
        {enumWert<T::inAusfuehrung>, u"Ausführung"_s, {0xFFF39C12}},
        {enumWert<T::abgerechnet>, u"Abgerechnet"_s, {0xFF58D68D}},
        {enumWert<T::abgeschlossen>, u"Abgeschlossen"_s, {0xFF2ECC71}},
        {enumWert<T::archiviert>, u"Archiviert"_s, {0xFF95A5B5}},
    };
    return t;
}

} // namespace

const NamensTabelle<ProjektStatus> &namensTabelle(ProjektStatus wert)
{
    return tabelle(wert).namen();
}

QString statusBezeichnung(ProjektStatus status)
{
    return tabelle(status).bezeichnung(status);
}

quint32 statusFarbe(ProjektStatus status)
{
    return tabelle(status).daten(status).farbe;
}

namespace {

using OptionaleZahl = json::Optional<double>;
using OptionaleZeit = json::OptionaleIsoZeit<>;
// The time of the last cloud update; text that is no date leaves it unset.
using NachsichtigeZeit = json::OptionaleIsoZeit<json::isoUngueltigBeiFehler>;
using OptionalesObjekt = json::Optional<json::Json, json::Objekt>;

// Until the sound-insulation records exist the level is kept by its stored name.
struct SchallschutzName
{
    static std::optional<QString> lese(const json::Json &j, const json::LeseKontext &k)
    {
        if (j.is_null())
            return std::nullopt;
        static const QStringList stufen {u"din4109Mindest"_s, u"sst1"_s, u"sst2"_s, u"sst3"_s};
        const QString name = json::Art<QString>::lese(j, k);
        return stufen.contains(name) ? name : stufen.first();
    }
    static json::Json schreibe(const std::optional<QString> &w)
    {
        return w ? json::Json(json::utf8(*w)) : json::Json(nullptr);
    }
};

void rohListe(json::Schema<ProjektModel> &s,
              const char *schluessel,
              json::Json ProjektModel::*member,
              bool immer)
{
    auto f = s.feld<json::Json, projekt::RohListe>(schluessel, member);
    if (!immer)
        f.nurWennAnders();
}

// The project's own topology goes to every building that has none.
void topologieWeitergeben(ProjektModel &p)
{
    if (!p.daliTopologie)
        return;
    for (GrundstueckModel &g : p.grundstuecke)
        for (GebaeudeModel &b : g.gebaeude)
            if (!b.daliTopologie)
                b.daliTopologie = p.daliTopologie;
}

} // namespace

const json::Schema<ProjektModel> &jsonSchema(const ProjektModel *)
{
    static const auto s = json::mitRest<ProjektModel>([](json::Schema<ProjektModel> &s) {
        s.feld("id", &ProjektModel::id).pflicht();
        s.feld("name", &ProjektModel::name).pflicht();
        s.feld("status", &ProjektModel::status).pflicht();
        s.feld("wartungsfaktor", &ProjektModel::wartungsfaktor).nullIstNaN().pflicht();
        s.feld<Zeitpunkt, json::MikroZeit>("erstelltAm", &ProjektModel::erstelltAm).pflicht();
        s.feld<Zeitpunkt, json::MikroZeit>("geaendertAm", &ProjektModel::geaendertAm).pflicht();
        s.feld("strasse", &ProjektModel::strasse);
        s.feld("plz", &ProjektModel::plz);
        s.feld("ort", &ProjektModel::ort);
        s.feld<std::optional<double>, OptionaleZahl>("breitengrad", &ProjektModel::breitengrad);
        s.feld<std::optional<double>, OptionaleZahl>("laengengrad", &ProjektModel::laengengrad);
        for (const auto &[schluessel, member] :
             {std::pair {"kundennummer", &ProjektModel::kundennummer},
              {"kundenname", &ProjektModel::kundenname},
              {"kundenAnsprechpartner", &ProjektModel::kundenAnsprechpartner},
              {"kundenEmail", &ProjektModel::kundenEmail},
              {"kundenTelefon", &ProjektModel::kundenTelefon},
              {"bearbeiterName", &ProjektModel::bearbeiterName},
              {"bearbeiterFirma", &ProjektModel::bearbeiterFirma},
              {"bearbeiterTelefon", &ProjektModel::bearbeiterTelefon},
              {"bearbeiterEmail", &ProjektModel::bearbeiterEmail},
              {"notizen", &ProjektModel::notizen}})
            s.feld(schluessel, member);
        s.feld("titelbildPfad", &ProjektModel::titelbildPfad);
        s.feld("titelbildStorageUrl", &ProjektModel::titelbildStorageUrl);
        s.feld("daliTopologie", &ProjektModel::daliTopologie).nurWennVorhanden();
        s.feld("daliControllerTyp", &ProjektModel::daliControllerTyp)
            .unbekannt(DaliControllerTyp::keiner)
            .nurWennVorhanden();
        s.feld("hatZaeherschrank", &ProjektModel::hatZaeherschrank);
        s.feld("zaehlerKastBesteckung", &ProjektModel::zaehlerKastBesteckung);
        rohListe(s, "besprechungsNotizen", &ProjektModel::besprechungsNotizen, true);
        s.feld("grundstuecke", &ProjektModel::grundstuecke).pflicht();
        s.feld<std::optional<QDateTime>, OptionaleZeit>("planungsAbschluss",
                                                        &ProjektModel::planungsAbschluss)
            .nurWennVorhanden();
        s.feld<std::optional<QDateTime>, OptionaleZeit>("angebotsAbgabe",
                                                        &ProjektModel::angebotsAbgabe)
            .nurWennVorhanden();
        s.feld<std::optional<QDateTime>, OptionaleZeit>("vergabeDatum", &ProjektModel::vergabeDatum)
            .nurWennVorhanden();
        s.feld("eigentuemerId", &ProjektModel::eigentuemerId);
        s.feld("freigegebeneUids", &ProjektModel::freigegebeneUids);
        s.feld("vollzugriffUids", &ProjektModel::vollzugriffUids);
        s.feld("lizenzSchluessel", &ProjektModel::lizenzSchluessel);
        // An order stored by an earlier version: held once, never written again.
        s.eigen(
            {"auftragSnapshot"},
            [](ProjektModel &p, const json::Json &o, const json::LeseKontext &) {
                const auto it = o.find("auftragSnapshot");
                if (it != o.end() && it->is_object())
                    p.legacyAuftragSnapshotJson = *it;
            },
            nullptr);
        s.feld("ifcGuid", &ProjektModel::ifcGuid).nurWennVorhanden();
        rohListe(s, "bauteile", &ProjektModel::bauteile, false);
        s.feld<std::optional<json::Json>, OptionalesObjekt>("heizlastEinstellungen",
                                                            &ProjektModel::heizlastEinstellungen)
            .nurWennVorhanden();
        rohListe(s, "planArchiv", &ProjektModel::planArchiv, false);
        s.feld("pvAnlagen", &ProjektModel::pvAnlagen).nurWennAnders();
        s.feld("gebaeudeKlasse", &ProjektModel::gebaeudeKlasse)
            .unbekannt(GebaeudeKlasse::gk3)
            .nurWennVorhanden();
        s.feld("brandabschnitte", &ProjektModel::brandabschnitte).nurWennAnders();
        s.feld<std::optional<QString>, SchallschutzName>("schallschutzStufe",
                                                         &ProjektModel::schallschutzStufe)
            .nurWennVorhanden();
        s.feld("trennbauteileSchallschutz", &ProjektModel::trennbauteileSchallschutz)
            .nurWennAnders();
        s.feld("waermeerzeuger", &ProjektModel::waermeerzeuger).nurWennAnders();
        s.feld<std::optional<json::Json>, OptionalesObjekt>("kfwFoerderung",
                                                            &ProjektModel::kfwFoerderung)
            .nurWennVorhanden();
        rohListe(s, "hydraulischeStaenge", &ProjektModel::hydraulischeStaenge, false);
        s.feld("serverVersion", &ProjektModel::serverVersion).nurGanzzahl().nurWennAnders();
        s.feld<std::optional<QDateTime>, NachsichtigeZeit>(
             "letzteServerAktualisierung", &ProjektModel::letzteServerAktualisierung)
            .nurWennVorhanden();
        s.eigeneSchluessel({"auftragSnapshot"});
        s.nachLesen([](ProjektModel &p, const json::Json &, const json::LeseKontext &) {
            topologieWeitergeben(p);
        });
    });
    return s;
}

ProjektModel neuesProjekt(const QString &name, const Zeitpunkt &jetzt)
{
    ProjektModel p;
    p.id = ids::uuid();
    p.name = name;
    p.erstelltAm = jetzt.inUtc();
    p.geaendertAm = p.erstelltAm;
    return p;
}

void aenderungStempeln(ProjektModel &projekt, const Zeitpunkt &jetzt)
{
    // Machines take a copy only when its time is later than their own: two edits within one
    // tick of the clock, or after it was set back, would otherwise carry one time, and the
    // second would never reach a machine that already holds the first.
    // In UTC also where the time it follows was read without a zone.
    projekt.geaendertAm = std::max(jetzt, projekt.geaendertAm.plusMikrosekunden(1)).inUtc();
}

QString adresseKurz(const ProjektModel &projekt)
{
    const QString &strasse = projekt.strasse;
    const QString &ort = projekt.ort;
    if (strasse.isEmpty() && ort.isEmpty())
        return {};
    if (strasse.isEmpty())
        return ort;
    if (ort.isEmpty())
        return strasse;
    return strasse + u", "_s + (projekt.plz.isEmpty() ? ort : projekt.plz + u' ' + ort);
}
