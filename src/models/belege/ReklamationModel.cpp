#include "models/belege/ReklamationModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegListe.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned reklamationZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using ReklamationZeit = json::IsoZeitForm<reklamationZeitform>;
using ReklamationOptZeit = json::OptionaleIsoZeit<reklamationZeitform>;

struct RekStatusDaten
{
    quint32 farbe = 0;
};

const EnumTabelle<ReklamationStatus, RekStatusDaten> &rekStatusTabelle()
{
    using T = ReklamationStatus;
    static const EnumTabelle<T, RekStatusDaten> t {
        {enumWert<T::eingegangen>, u"Eingegangen"_s, {0xFFE74C3C}},
        {enumWert<T::inBearbeitung>, u"In Bearbeitung"_s, {0xFFF39C12}},
        {enumWert<T::erledigt>, u"Erledigt"_s, {0xFF2ECC71}},
        // white at 38 % and 24 %
        {enumWert<T::abgelehnt>, u"Abgelehnt"_s, {0x61FFFFFF}},
        {enumWert<T::archiviert>, u"Archiviert"_s, {0x3DFFFFFF}},
    };
    return t;
}

const EnumTabelle<ReklamationGrund> &rekGrundTabelle()
{
    using T = ReklamationGrund;
    static const EnumTabelle<T> t {
        {enumWert<T::mangel>, u"Mangel / Defekt"_s},
        {enumWert<T::falschlieferung>, u"Falschlieferung"_s},
        {enumWert<T::transportSchaden>, u"Transport-Schaden"_s},
        {enumWert<T::garantie>, u"Garantie / Gewährleistung"_s},
        {enumWert<T::zuVielGeliefert>, u"Zu viel geliefert"_s},
        {enumWert<T::zuWenigGeliefert>, u"Zu wenig geliefert"_s},
        {enumWert<T::qualitaet>, u"Qualitäts-Mangel"_s},
        {enumWert<T::sonstiges>, u"Sonstiges"_s},
    };
    return t;
}

const EnumTabelle<ReklamationLoesung> &rekLoesungTabelle()
{
    using T = ReklamationLoesung;
    static const EnumTabelle<T> t {
        {enumWert<T::offen>, u"Offen"_s},
        {enumWert<T::tausch>, u"Tausch / Ersatzlieferung"_s},
        {enumWert<T::reparatur>, u"Reparatur"_s},
        {enumWert<T::gutschrift>, u"Gutschrift"_s},
        {enumWert<T::nachlieferung>, u"Nachlieferung"_s},
        {enumWert<T::abgewiesen>, u"Abgewiesen"_s},
    };
    return t;
}

const EnumTabelle<ReklamationAuszahlungArt> &rekAuszahlungTabelle()
{
    using T = ReklamationAuszahlungArt;
    // `extern` is a keyword, so the value is spelled with a trailing underscore in code only.
    static const EnumTabelle<T> t {
        {EnumName<T> {T::extern_, "extern"}, u"Geld zurück"_s},
        {enumWert<T::intern>, u"Intern verrechnen"_s},
    };
    return t;
}

const EnumTabelle<ReklamationKorrekturPfad> &rekPfadTabelle()
{
    using T = ReklamationKorrekturPfad;
    static const EnumTabelle<T> t {
        {enumWert<T::offen>, u"Offen"_s},
        {enumWert<T::kompletStorno>, u"Komplett-Storno + Neuausstellung"_s},
        {enumWert<T::positionStundung>, u"Position-Stundung in Korrektur-Rechnung"_s},
    };
    return t;
}

BestellEinheit reklamationEinheitLesen(const json::Json &j, const json::LeseKontext &)
{
    return bestelleinheit::vonKey(j.is_string() ? json::text(j.get<std::string>()) : QString());
}

json::Json reklamationEinheitSchreiben(const BestellEinheit &e)
{
    return json::utf8(bestelleinheit::key(e));
}

using ReklamationEinheitForm =
    json::FormAus<BestellEinheit, &reklamationEinheitLesen, &reklamationEinheitSchreiben>;
using ReklamationNotizenForm = json::FormAus<QList<BelegNotiz>,
                                             belegnotiz::listeLesenAls<BelegNotizAltform::keine>,
                                             belegnotiz::listeSchreiben>;

template <typename E, typename D> QList<E> rekWerteVon(const EnumTabelle<E, D> &t)
{
    QList<E> l;
    for (const auto &z : t.zeilen())
        l << z.wert;
    return l;
}

} // namespace

const NamensTabelle<ReklamationStatus> &namensTabelle(ReklamationStatus)
{
    return rekStatusTabelle().namen();
}
const NamensTabelle<ReklamationGrund> &namensTabelle(ReklamationGrund)
{
    return rekGrundTabelle().namen();
}
const NamensTabelle<ReklamationLoesung> &namensTabelle(ReklamationLoesung)
{
    return rekLoesungTabelle().namen();
}
const NamensTabelle<ReklamationAuszahlungArt> &namensTabelle(ReklamationAuszahlungArt)
{
    return rekAuszahlungTabelle().namen();
}
const NamensTabelle<ReklamationKorrekturPfad> &namensTabelle(ReklamationKorrekturPfad)
{
    return rekPfadTabelle().namen();
}

QString bezeichnung(ReklamationStatus wert)
{
    return rekStatusTabelle().bezeichnung(wert);
}
QString bezeichnung(ReklamationGrund wert)
{
    return rekGrundTabelle().bezeichnung(wert);
}
QString bezeichnung(ReklamationLoesung wert)
{
    return rekLoesungTabelle().bezeichnung(wert);
}
QString bezeichnung(ReklamationAuszahlungArt wert)
{
    return rekAuszahlungTabelle().bezeichnung(wert);
}
QString bezeichnung(ReklamationKorrekturPfad wert)
{
    return rekPfadTabelle().bezeichnung(wert);
}

ReklamationPosition ReklamationPosition::neu(const QString &bezeichnung)
{
    ReklamationPosition p;
    p.id = ids::uuid();
    p.bezeichnung = bezeichnung;
    return p;
}

qint64 ReklamationPosition::gutschriftInCent() const
{
    return geld::mal(vkProEinheitInCent, menge);
}

int ReklamationModel::offeneAnzahl() const
{
    return static_cast<int>(
        std::count_if(positionen.cbegin(), positionen.cend(), [](const ReklamationPosition &p) {
            return !p.erledigt;
        }));
}

qint64 ReklamationModel::gesamtGutschriftInCent() const
{
    qint64 summe = 0;
    for (const ReklamationPosition &p : positionen)
        summe += p.gutschriftInCent();
    return summe;
}

namespace reklamation {

const QList<ReklamationStatus> &alleStatus()
{
    static const QList<ReklamationStatus> l = rekWerteVon(rekStatusTabelle());
    return l;
}

const QList<ReklamationGrund> &alleGruende()
{
    static const QList<ReklamationGrund> l = rekWerteVon(rekGrundTabelle());
    return l;
}

const QList<ReklamationLoesung> &alleLoesungen()
{
    static const QList<ReklamationLoesung> l = rekWerteVon(rekLoesungTabelle());
    return l;
}

quint32 farbe(ReklamationStatus s)
{
    return rekStatusTabelle().daten(s).farbe;
}

qint64 naechstePositionsNummer(const QList<ReklamationPosition> &positionen)
{
    qint64 hoechste = 0;
    for (const ReklamationPosition &p : positionen)
        hoechste = std::max(hoechste, p.positionsNummer);
    return hoechste + 10;
}

} // namespace reklamation

const json::Schema<ReklamationPosition> &jsonSchema(const ReklamationPosition *)
{
    using P = ReklamationPosition;
    static const json::Schema<P> s = [] {
        json::Schema<P> s;
        const auto text = [&s](const char *name, QString P::*feld) {
            s.feld(name, feld).sonst({});
        };
        const auto ganz = [&s](const char *name, qint64 P::*feld) {
            s.feld<qint64, json::GanzzahlTolerant>(name, feld).sonst(0);
        };
        s.feld("id", &P::id).pflicht();
        ganz("positionsNummer", &P::positionsNummer);
        text("bezugPositionId", &P::bezugPositionId);
        text("artikelNummer", &P::artikelNummer);
        text("bezeichnung", &P::bezeichnung);
        text("beschreibung", &P::beschreibung);
        s.feld<double, json::RealTolerant>("menge", &P::menge).sonst(1.0);
        s.feld("einheit", &P::einheit).sonst(u"Stk"_s);
        s.feld<BestellEinheit, ReklamationEinheitForm>("bestellEinheit", &P::bestellEinheit)
            .sonst(BestellEinheit::stueck);
        s.feld<double, json::RealTolerant>("verpackungsmenge", &P::verpackungsmenge).sonst(1.0);
        text("appArtikelId", &P::appArtikelId);
        ganz("ekProEinheitInCent", &P::ekProEinheitInCent);
        ganz("vkProEinheitInCent", &P::vkProEinheitInCent);
        s.feld("grund", &P::grund).sonst(ReklamationGrund::sonstiges);
        s.feld("loesung", &P::loesung).sonst(ReklamationLoesung::offen);
        s.feld<bool, json::FlagEinsOderWahr>("erledigt", &P::erledigt).sonst(false);
        s.feld("ersatzMenge", &P::ersatzMenge).sonst({});
        s.feld<QList<BelegNotiz>, ReklamationNotizenForm>("notizen", &P::notizen).sonst({});
        s.extras(&P::extras);
        return s;
    }();
    return s;
}

const json::Schema<ReklamationModel> &jsonSchema(const ReklamationModel *)
{
    using A = ReklamationModel;
    static const json::Schema<A> s = [] {
        json::Schema<A> s;
        const auto &kopf = jsonSchema(static_cast<const BelegKopf *>(nullptr));
        const auto text = [&s](const char *name, QString A::*feld) {
            s.feld(name, feld).sonst({});
        };
        const auto optZeit = [&s](const char *name, std::optional<QDateTime> A::*feld) {
            s.feld<std::optional<QDateTime>, ReklamationOptZeit>(name, feld);
        };
        const auto kopfFeld = [&s, &kopf](const char *erster, const char *letzter) {
            s.flach(kopf, belegkopf::schluessel(erster, letzter));
        };
        s.feld("id", &A::id).pflicht();
        text("nummer", &A::nummer);
        text("bezugAuftragId", &A::bezugAuftragId);
        text("bezugAuftragsnummer", &A::bezugAuftragsnummer);
        text("bezugLieferscheinId", &A::bezugLieferscheinId);
        text("bezugLieferscheinnummer", &A::bezugLieferscheinnummer);
        text("bezugRechnungId", &A::bezugRechnungId);
        text("bezugRechnungsnummer", &A::bezugRechnungsnummer);
        s.feld("kundeId", &A::kundeId).sonst({});
        text("kundennummer", &A::kundennummer);
        kopfFeld("kundenname", "kundenTelefon");
        s.feld("projektId", &A::projektId).sonst({});
        s.feld<QDateTime, ReklamationZeit>("erstelltAm", &A::erstelltAm).pflicht();
        s.feld<QDateTime, ReklamationZeit>("geaendertAm", &A::geaendertAm).pflicht();
        optZeit("eingegangenAm", &A::eingegangenAm);
        optZeit("bearbeitetAm", &A::bearbeitetAm);
        optZeit("erledigtAm", &A::erledigtAm);
        s.feld("status", &A::status).sonst(ReklamationStatus::eingegangen);
        s.feld("hauptgrund", &A::hauptgrund).sonst(ReklamationGrund::sonstiges);
        s.feld("hauptloesung", &A::hauptloesung).sonst(ReklamationLoesung::offen);
        s.feld("auszahlungArt", &A::auszahlungArt).sonst(ReklamationAuszahlungArt::extern_);
        s.feld("korrekturPfad", &A::korrekturPfad).sonst(ReklamationKorrekturPfad::offen);
        // true only for the integer 1 or true: a text "1" is no stored flag
        s.feld<bool, json::FlagEinsOderWahr>("bezugRechnungBezahltSnapshot",
                                             &A::bezugRechnungBezahltSnapshot)
            .sonst(false);
        kopfFeld("einleitungsText", "schlussText");
        kopfFeld("interneNotiz", "interneNotiz");
        s.feld<QList<BelegNotiz>, ReklamationNotizenForm>("kopfNotizen", &A::kopfNotizen).sonst({});
        text("folgeGutschriftId", &A::folgeGutschriftId);
        text("folgeStornoRechnungId", &A::folgeStornoRechnungId);
        text("folgeKorrekturRechnungId", &A::folgeKorrekturRechnungId);
        text("folgeLieferscheinId", &A::folgeLieferscheinId);
        text("folgeRetoureId", &A::folgeRetoureId);
        kopfFeld("eigentuemerId", "lizenzSchluessel");
        s.feld<QList<ReklamationPosition>, BelegListe<ReklamationPosition>>("positionen",
                                                                            &A::positionen)
            .sonst({});
        s.extras(&A::extras);
        s.eigeneSchluessel({});
        s.nachLesen([](A &a, const json::Json &, const json::LeseKontext &) {
            // An unreadable change time must never win a merge.
            if (!a.geaendertAm.isValid())
                a.geaendertAm = QDateTime::fromMSecsSinceEpoch(0);
            if (!a.erstelltAm.isValid())
                a.erstelltAm = a.geaendertAm;
        });
        return s;
    }();
    return s;
}
