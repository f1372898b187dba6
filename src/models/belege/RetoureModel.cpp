#include "models/belege/RetoureModel.h"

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

constexpr unsigned retoureZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using RetoureZeit = json::IsoZeitForm<retoureZeitform>;
using RetoureOptZeit = json::OptionaleIsoZeit<retoureZeitform>;

struct RetoureStatusDaten
{
    quint32 farbe = 0;
};

const EnumTabelle<RetoureStatus, RetoureStatusDaten> &retStatusTabelle()
{
    using T = RetoureStatus;
    static const EnumTabelle<T, RetoureStatusDaten> t {
        // white at 54 %
        {enumWert<T::entwurf>, u"Entwurf"_s, {0x8AFFFFFF}},
        {enumWert<T::versendet>, u"Versendet"_s, {0xFF00ACC1}},
        {enumWert<T::akzeptiert>, u"Akzeptiert"_s, {0xFF2ECC71}},
        {enumWert<T::abgelehnt>, u"Abgelehnt"_s, {0xFFE74C3C}},
        {enumWert<T::gutschriftErhalten>, u"Gutschrift erhalten"_s, {0xFF2ECC71}},
        {enumWert<T::erledigt>, u"Erledigt"_s, {0xFF27AE60}},
        // white at 24 %
        {enumWert<T::archiviert>, u"Archiviert"_s, {0x3DFFFFFF}},
    };
    return t;
}

const EnumTabelle<RetoureGrund> &retGrundTabelle()
{
    using T = RetoureGrund;
    static const EnumTabelle<T> t {
        {enumWert<T::mangel>, u"Mangel / Defekt"_s},
        {enumWert<T::falschlieferung>, u"Falschlieferung"_s},
        {enumWert<T::transportSchaden>, u"Transport-Schaden"_s},
        {enumWert<T::garantie>, u"Garantie / Gewährleistung"_s},
        {enumWert<T::zuVielGeliefert>, u"Zu viel geliefert"_s},
        {enumWert<T::qualitaet>, u"Qualitäts-Mangel"_s},
        {enumWert<T::fehlbestellung>, u"Fehlbestellung (unsere Schuld)"_s},
        {enumWert<T::sonstiges>, u"Sonstiges"_s},
    };
    return t;
}

BestellEinheit retoureEinheitLesen(const json::Json &j, const json::LeseKontext &)
{
    return bestelleinheit::vonKey(j.is_string() ? json::text(j.get<std::string>()) : QString());
}

json::Json retoureEinheitSchreiben(const BestellEinheit &e)
{
    return json::utf8(bestelleinheit::key(e));
}

using RetoureEinheitForm =
    json::FormAus<BestellEinheit, &retoureEinheitLesen, &retoureEinheitSchreiben>;
using RetoureNotizenForm = json::FormAus<QList<BelegNotiz>,
                                         belegnotiz::listeLesenAls<BelegNotizAltform::keine>,
                                         belegnotiz::listeSchreiben>;

} // namespace

const NamensTabelle<RetoureStatus> &namensTabelle(RetoureStatus)
{
    return retStatusTabelle().namen();
}
const NamensTabelle<RetoureGrund> &namensTabelle(RetoureGrund)
{
    return retGrundTabelle().namen();
}
QString bezeichnung(RetoureStatus wert)
{
    return retStatusTabelle().bezeichnung(wert);
}
QString bezeichnung(RetoureGrund wert)
{
    return retGrundTabelle().bezeichnung(wert);
}

RetourePosition RetourePosition::neu(const QString &bezeichnung)
{
    RetourePosition p;
    p.id = ids::uuid();
    p.bezeichnung = bezeichnung;
    return p;
}

qint64 RetourePosition::gutschriftErwartungInCent() const
{
    return geld::mal(ekProEinheitInCent, menge);
}

qint64 RetoureModel::erwarteteGutschriftInCent() const
{
    qint64 summe = 0;
    for (const RetourePosition &p : positionen)
        summe += p.gutschriftErwartungInCent();
    return summe;
}

namespace retoure {

const QList<RetoureStatus> &alleStatus()
{
    static const QList<RetoureStatus> l = [] {
        QList<RetoureStatus> l;
        for (const auto &z : retStatusTabelle().zeilen())
            l << z.wert;
        return l;
    }();
    return l;
}

const QList<RetoureGrund> &alleGruende()
{
    static const QList<RetoureGrund> l = [] {
        QList<RetoureGrund> l;
        for (const auto &z : retGrundTabelle().zeilen())
            l << z.wert;
        return l;
    }();
    return l;
}

quint32 farbe(RetoureStatus s)
{
    return retStatusTabelle().daten(s).farbe;
}

bool istOffen(RetoureStatus s)
{
    return s != RetoureStatus::erledigt && s != RetoureStatus::archiviert
        && s != RetoureStatus::abgelehnt;
}

QList<RetoureSchritt> schritteAb(RetoureStatus s)
{
    using S = RetoureStatus;
    using M = RetoureModel;
    static const QList<RetoureSchritt> alle = {
        {S::entwurf, u"Versenden"_s, u"send"_s, 0xFFE74C3C, S::versendet, &M::versendetAm},
        {S::versendet, u"Akzeptiert"_s, u"thumb_up"_s, 0xFF2ECC71, S::akzeptiert, &M::bestaetigtAm},
        {S::versendet, u"Abgelehnt"_s, u"thumb_down"_s, 0xFFE74C3C, S::abgelehnt, nullptr},
        {S::akzeptiert,
         u"Gutschrift erhalten"_s,
         u"payments"_s,
         0xFF2ECC71,
         S::gutschriftErhalten,
         &M::gutschriftErhaltenAm},
        {S::gutschriftErhalten, u"Erledigt"_s, u"check"_s, 0xFF27AE60, S::erledigt, &M::erledigtAm},
    };
    QList<RetoureSchritt> l;
    for (const RetoureSchritt &r : alle)
        if (r.von == s)
            l << r;
    return l;
}

qint64 naechstePositionsNummer(const QList<RetourePosition> &positionen)
{
    qint64 hoechste = 0;
    for (const RetourePosition &p : positionen)
        hoechste = std::max(hoechste, p.positionsNummer);
    return hoechste + 10;
}

} // namespace retoure

const json::Schema<RetourePosition> &jsonSchema(const RetourePosition *)
{
    using P = RetourePosition;
    static const json::Schema<P> s = [] {
        json::Schema<P> s;
        const auto text = [&s](const char *name, QString P::*feld) {
            s.feld(name, feld).sonst({});
        };
        s.feld("id", &P::id).pflicht();
        s.feld<qint64, json::GanzzahlTolerant>("positionsNummer", &P::positionsNummer).sonst(0);
        text("bezugPositionId", &P::bezugPositionId);
        text("artikelNummer", &P::artikelNummer);
        text("herstellerArtNr", &P::herstellerArtNr);
        text("ean", &P::ean);
        text("lieferantenArtikelnummer", &P::lieferantenArtikelnummer);
        text("bezeichnung", &P::bezeichnung);
        text("beschreibung", &P::beschreibung);
        s.feld<double, json::RealTolerant>("menge", &P::menge).sonst(1.0);
        s.feld("einheit", &P::einheit).sonst(u"Stk"_s);
        s.feld<BestellEinheit, RetoureEinheitForm>("bestellEinheit", &P::bestellEinheit)
            .sonst(BestellEinheit::stueck);
        s.feld<double, json::RealTolerant>("verpackungsmenge", &P::verpackungsmenge).sonst(1.0);
        text("appArtikelId", &P::appArtikelId);
        s.feld<qint64, json::GanzzahlTolerant>("ekProEinheitInCent", &P::ekProEinheitInCent)
            .sonst(0);
        s.feld("grund", &P::grund).sonst(RetoureGrund::sonstiges);
        s.feld<bool, json::FlagEinsOderWahr>("erledigt", &P::erledigt).sonst(false);
        s.feld<QList<BelegNotiz>, RetoureNotizenForm>("notizen", &P::notizen).sonst({});
        s.extras(&P::extras);
        return s;
    }();
    return s;
}

const json::Schema<RetoureModel> &jsonSchema(const RetoureModel *)
{
    using A = RetoureModel;
    static const json::Schema<A> s = [] {
        json::Schema<A> s;
        const auto &kopf = jsonSchema(static_cast<const BelegKopf *>(nullptr));
        const auto text = [&s](const char *name, QString A::*feld) {
            s.feld(name, feld).sonst({});
        };
        const auto optZeit = [&s](const char *name, std::optional<QDateTime> A::*feld) {
            s.feld<std::optional<QDateTime>, RetoureOptZeit>(name, feld);
        };
        const auto kopfFeld = [&s, &kopf](const char *erster, const char *letzter) {
            s.flach(kopf, belegkopf::schluessel(erster, letzter));
        };
        s.feld("id", &A::id).pflicht();
        text("nummer", &A::nummer);
        text("bezugBestellungId", &A::bezugBestellungId);
        text("bezugBestellnummer", &A::bezugBestellnummer);
        text("bezugWareneingangId", &A::bezugWareneingangId);
        text("bezugWareneingangsnummer", &A::bezugWareneingangsnummer);
        text("bezugReklamationId", &A::bezugReklamationId);
        text("bezugReklamationsnummer", &A::bezugReklamationsnummer);
        s.feld("lieferantId", &A::lieferantId).sonst({});
        text("lieferantenname", &A::lieferantenname);
        text("lieferantenAdresse", &A::lieferantenAdresse);
        text("lieferantenAnsprechpartner", &A::lieferantenAnsprechpartner);
        text("lieferantenEmail", &A::lieferantenEmail);
        text("lieferantenKundennummer", &A::lieferantenKundennummer);
        s.feld("projektId", &A::projektId).sonst({});
        s.feld<QDateTime, RetoureZeit>("erstelltAm", &A::erstelltAm).pflicht();
        s.feld<QDateTime, RetoureZeit>("geaendertAm", &A::geaendertAm).pflicht();
        optZeit("versendetAm", &A::versendetAm);
        optZeit("bestaetigtAm", &A::bestaetigtAm);
        optZeit("gutschriftErhaltenAm", &A::gutschriftErhaltenAm);
        optZeit("erledigtAm", &A::erledigtAm);
        s.feld("status", &A::status).sonst(RetoureStatus::entwurf);
        s.feld("hauptgrund", &A::hauptgrund).sonst(RetoureGrund::sonstiges);
        text("erhalteneGutschriftNummer", &A::erhalteneGutschriftNummer);
        s.feld<qint64, json::GanzzahlTolerant>("erhaltenerGutschriftBetragInCent",
                                               &A::erhaltenerGutschriftBetragInCent)
            .sonst(0);
        kopfFeld("einleitungsText", "schlussText");
        kopfFeld("interneNotiz", "interneNotiz");
        s.feld<QList<BelegNotiz>, RetoureNotizenForm>("kopfNotizen", &A::kopfNotizen).sonst({});
        kopfFeld("eigentuemerId", "lizenzSchluessel");
        s.feld<QList<RetourePosition>, BelegListe<RetourePosition>>("positionen", &A::positionen)
            .sonst({});
        s.feld("gebuchtePositionIds", &A::gebuchtePositionIds).sonst({});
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
