#include "models/belege/BestellungModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/Schema.h"
#include "models/belege/BelegSchemaFelder.h"
#include "models/belege/Zwischensummen.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<BestellungStatus> &bestellStatusTabelle()
{
    using T = BestellungStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::entwurf>, u"Entwurf"_s},
        {enumWert<T::bestellt>, u"Bestellt"_s},
        {enumWert<T::bestaetigt>, u"Bestätigt"_s},
        {enumWert<T::teilgeliefert>, u"Teilgeliefert"_s},
        {enumWert<T::geliefert>, u"Geliefert"_s},
        {enumWert<T::storniert>, u"Storniert"_s},
        {enumWert<T::archiviert>, u"Archiviert"_s},
    };
    return t;
}

const EnumTabelle<BestellKanal> &bestellKanalTabelle()
{
    using T = BestellKanal;
    static const EnumTabelle<T> t {
        {enumWert<T::manuell>, u"Manuell"_s},
        {enumWert<T::ugl>, u"UGL"_s},
        {enumWert<T::oci>, u"OCI"_s},
        {enumWert<T::ids>, u"IDS"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<BestellungStatus> &namensTabelle(BestellungStatus)
{
    return bestellStatusTabelle().namen();
}

const NamensTabelle<BestellKanal> &namensTabelle(BestellKanal)
{
    return bestellKanalTabelle().namen();
}

QString bezeichnung(BestellungStatus wert)
{
    return bestellStatusTabelle().bezeichnung(wert);
}

QString bezeichnung(BestellKanal wert)
{
    return bestellKanalTabelle().bezeichnung(wert);
}

BestellPositionModel BestellPositionModel::neu(const QString &bezeichnung,
                                               double menge,
                                               qint64 ekProEinheitInCent,
                                               const QString &einheit)
{
    BestellPositionModel p;
    p.id = ids::uuid();
    p.bezeichnung = bezeichnung;
    p.menge = menge;
    p.ekProEinheitInCent = ekProEinheitInCent;
    p.einheit = einheit;
    return p;
}

qint64 BestellPositionModel::gesamtSummeInCent() const
{
    if (storniert || istNaturalrabatt)
        return 0;
    return geld::mal(ekProEinheitInCent, menge);
}

BestellungModel BestellungModel::entwurf(const QString &lieferantId,
                                         const QString &lieferantenname,
                                         const QDateTime &jetzt)
{
    BestellungModel b;
    b.id = ids::uuid();
    b.lieferantId = lieferantId;
    b.lieferantenname = lieferantenname;
    b.datum = jetzt;
    b.erstelltAm = jetzt;
    b.geaendertAm = jetzt;
    return b;
}

qint64 BestellungModel::nettoSummeInCent() const
{
    return zwischensummen::netto(positionen);
}

qsizetype BestellungModel::anzahlOffenePositionen() const
{
    return std::count_if(
        positionen.cbegin(), positionen.cend(), [](const auto &p) { return !p.vollGeliefert(); });
}

bool BestellungModel::istVollstaendigGeliefert() const
{
    return !positionen.isEmpty() && anzahlOffenePositionen() == 0;
}

bool BestellungModel::istTeilweiseGeliefert() const
{
    const bool etwas = std::any_of(positionen.cbegin(), positionen.cend(), [](const auto &p) {
        return p.gelieferteMenge > 0;
    });
    return etwas && anzahlOffenePositionen() > 0;
}

BestellungStatus BestellungModel::statusVorschlagAusPositionen() const
{
    if (status == BestellungStatus::entwurf || bestellung::istEndgueltig(status))
        return status;
    if (istVollstaendigGeliefert())
        return BestellungStatus::geliefert;
    if (istTeilweiseGeliefert())
        return BestellungStatus::teilgeliefert;
    return BestellungStatus::bestellt;
}

const BestellPositionModel *BestellungModel::position(const QString &id) const
{
    for (const BestellPositionModel &p : positionen)
        if (p.id == id)
            return &p;
    return nullptr;
}

namespace bestellung {

const QList<BestellungStatus> &alleStatus()
{
    static const QList<BestellungStatus> l = belegschema::werteVon(bestellStatusTabelle());
    return l;
}

bool darfStorniertWerden(BestellungStatus s)
{
    return s == BestellungStatus::bestellt || s == BestellungStatus::bestaetigt
        || s == BestellungStatus::teilgeliefert;
}

bool istOffen(BestellungStatus s)
{
    return s == BestellungStatus::entwurf || darfStorniertWerden(s);
}

bool nimmtWareAn(BestellungStatus s)
{
    return darfStorniertWerden(s);
}

bool istEndgueltig(BestellungStatus s)
{
    return s == BestellungStatus::storniert || s == BestellungStatus::archiviert;
}

bool nimmLieferungenAuf(BestellungModel &b, const QList<BestellLieferungModel> &andere)
{
    QSet<QString> schon;
    for (const BestellLieferungModel &l : std::as_const(b.lieferungen))
        schon.insert(l.id);
    bool neu = false;
    for (const BestellLieferungModel &l : andere) {
        if (schon.contains(l.id))
            continue;
        schon.insert(l.id);
        // in front: of two deliveries on one day the one recorded last is shown first
        b.lieferungen.prepend(l);
        for (const BestellLieferungPosition &lp : l.positionen)
            for (BestellPositionModel &p : b.positionen)
                if (p.id == lp.bestellPositionId)
                    p.gelieferteMenge += lp.menge;
        neu = true;
    }
    if (!neu)
        return false;
    std::stable_sort(b.lieferungen.begin(), b.lieferungen.end(), [](const auto &x, const auto &y) {
        return x.lieferdatum > y.lieferdatum;
    });
    b.status = b.statusVorschlagAusPositionen();
    return true;
}

} // namespace bestellung

const json::Schema<BestellPositionModel> &jsonSchema(const BestellPositionModel *)
{
    using P = BestellPositionModel;
    static const auto s = json::mitRest<P>([](json::Schema<P> &s) {
        const belegschema::Felder<P> f {s};
        f.id();
        f.ganz("positionsNummer", &P::positionsNummer);
        f.text("bezeichnung", &BelegWare::bezeichnung);
        f.text("beschreibung", &BelegWare::beschreibung);
        f.zahl("menge", &BelegWare::menge, 1.0);
        f.zahl("gelieferteMenge", &P::gelieferteMenge, 0.0);
        f.einheit();
        f.optText("appArtikelId", &BelegWare::appArtikelId);
        f.text("herstellerArtNr", &P::herstellerArtNr);
        f.text("ean", &P::ean);
        f.text("lieferantenArtikelnummer", &P::lieferantenArtikelnummer);
        f.verpackung();
        f.ganz("ekProEinheitInCent", &P::ekProEinheitInCent);
        f.flag("istNaturalrabatt", &P::istNaturalrabatt);
        f.text("quellAuftragPositionId", &P::quellAuftragPositionId);
        f.text("notiz", &P::notiz);
        f.notizen<BelegNotizAltform::bestellung>("notizen", &P::notizen);
        f.flag("storniert", &P::storniert);
        f.text("stornoGrund", &P::stornoGrund);
    });
    return s;
}

const json::Schema<BestellLieferungPosition> &jsonSchema(const BestellLieferungPosition *)
{
    using P = BestellLieferungPosition;
    static const auto s = json::mitRest<P>([](json::Schema<P> &s) {
        const belegschema::Felder<P> f {s};
        f.id();
        f.text("bestellPositionId", &P::bestellPositionId);
        f.zahl("menge", &P::menge, 0.0);
        f.text("notiz", &P::notiz);
    });
    return s;
}

const json::Schema<BestellLieferungModel> &jsonSchema(const BestellLieferungModel *)
{
    using L = BestellLieferungModel;
    static const auto s = json::mitRest<L>([](json::Schema<L> &s) {
        const belegschema::Felder<L> f {s};
        f.id();
        f.text("bestellungId", &L::bestellungId);
        f.zeit("lieferdatum", &L::lieferdatum);
        f.text("lieferscheinNummer", &L::lieferscheinNummer);
        f.text("lieferscheinPdfPfad", &L::lieferscheinPdfPfad);
        f.positionen("positionen", &L::positionen);
        f.text("notiz", &L::notiz);
        f.stempel("erstelltAm", &L::erstelltAm);
        f.stempel("geaendertAm", &L::geaendertAm);
    });
    return s;
}

const json::Schema<BestellungModel> &jsonSchema(const BestellungModel *)
{
    using A = BestellungModel;
    static const auto s = json::einmal<A>([](json::Schema<A> &s) {
        const belegschema::Felder<A> f {s};
        f.id();
        f.text("nummer", &A::nummer);
        f.lieferant();
        f.optText("projektId", &A::projektId);
        f.text("quellAnfrageId", &A::quellAnfrageId);
        f.text("auftragId", &A::auftragId);
        f.text("auftragNummer", &A::auftragNummer);
        s.feld<QDateTime, belegschema::Zeit>("datum", &A::datum).pflicht();
        f.kopf("wunschtermin", "liefertermin");
        s.feld("status", &A::status).sonst(BestellungStatus::entwurf);
        f.text("abNummerLieferant", &A::abNummerLieferant);
        f.optZeit("abDatum", &A::abDatum);
        f.text("abPdfPfad", &A::abPdfPfad);
        f.kopf("kommission", "unsereReferenz");
        f.kopf("lieferadresseAbweichend", "interneNotiz");
        f.notizen<BelegNotizAltform::bestellung>("kopfNotizen", &A::kopfNotizen);
        f.zeiten();
        f.text("ediOrdersReferenz", &A::ediOrdersReferenz);
        f.flag("ediOrdrspEingegangen", &A::ediOrdrspEingegangen);
        s.feld("ediOrdrspStatus", &A::ediOrdrspStatus).sonst(u"offen"_s);
        f.optZeit("ediOrdrspAm", &A::ediOrdrspAm);
        f.flag("ediDesadvEingegangen", &A::ediDesadvEingegangen);
        f.optZeit("ediDesadvAm", &A::ediDesadvAm);
        f.flag("ediInvoicEingegangen", &A::ediInvoicEingegangen);
        f.optZeit("ediInvoicAm", &A::ediInvoicAm);
        s.feld("ediMatchStatus", &A::ediMatchStatus).sonst(u"offen"_s);
        f.kopf("eigentuemerId", "eigentuemerId");
        f.kopf("lizenzSchluessel", "lizenzSchluessel");
        f.kopf("freigegebeneUids", "vollzugriffUids");
        f.positionen("positionen", &A::positionen);
        f.positionen("lieferungen", &A::lieferungen);
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        f.rest([](A &a) {
            // in local time, as these dates are written, whatever form the creation time
            // was read in
            if (!a.datum.isValid())
                a.datum = a.erstelltAm.toLocalTime();
            for (BestellLieferungModel &l : a.lieferungen) {
                if (!l.lieferdatum.isValid())
                    l.lieferdatum =
                        (l.erstelltAm.isValid() ? l.erstelltAm : a.erstelltAm).toLocalTime();
                if (l.bestellungId.isEmpty())
                    l.bestellungId = a.id;
            }
        });
    });
    return s;
}
