#include "models/belege/BestellungModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegListe.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned bestellZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using BestellZeit = json::IsoZeitForm<bestellZeitform>;
using BestellOptZeit = json::OptionaleIsoZeit<bestellZeitform>;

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

BestellEinheit bestellEinheitLesen(const json::Json &j, const json::LeseKontext &)
{
    return bestelleinheit::vonKey(j.is_string() ? json::text(j.get<std::string>()).trimmed()
                                                : QString());
}

json::Json bestellEinheitSchreiben(const BestellEinheit &e)
{
    return json::utf8(bestelleinheit::key(e));
}

using BestellEinheitForm =
    json::FormAus<BestellEinheit, &bestellEinheitLesen, &bestellEinheitSchreiben>;
using BestellNotizenForm = json::FormAus<QList<BelegNotiz>,
                                         belegnotiz::listeLesenAls<BelegNotizAltform::bestellung>,
                                         belegnotiz::listeSchreiben>;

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
    qint64 summe = 0;
    for (const BestellPositionModel &p : positionen)
        summe += p.gesamtSummeInCent();
    return summe;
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
    static const QList<BestellungStatus> l = [] {
        QList<BestellungStatus> w;
        for (const auto &z : bestellStatusTabelle().zeilen())
            w << z.wert;
        return w;
    }();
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
    static const json::Schema<P> s = [] {
        json::Schema<P> s;
        const auto text = [&s](const char *name, QString P::*feld) {
            s.feld(name, feld).sonst({});
        };
        const auto flag = [&s](const char *name, bool P::*feld) {
            s.feld<bool, json::FlagEinsOderWahr>(name, feld).sonst(false);
        };
        s.feld("id", &P::id).pflicht();
        s.feld<qint64, json::GanzzahlTolerant>("positionsNummer", &P::positionsNummer).sonst(0);
        text("bezeichnung", &P::bezeichnung);
        text("beschreibung", &P::beschreibung);
        s.feld<double, json::RealTolerant>("menge", &P::menge).sonst(1.0);
        s.feld<double, json::RealTolerant>("gelieferteMenge", &P::gelieferteMenge).sonst(0.0);
        s.feld("einheit", &P::einheit).sonst(u"Stk"_s);
        s.feld("appArtikelId", &P::appArtikelId).sonst({});
        text("herstellerArtNr", &P::herstellerArtNr);
        text("ean", &P::ean);
        text("lieferantenArtikelnummer", &P::lieferantenArtikelnummer);
        s.feld<BestellEinheit, BestellEinheitForm>("bestellEinheit", &P::bestellEinheit)
            .sonst(BestellEinheit::stueck);
        s.feld<double, json::RealTolerant>("verpackungsmenge", &P::verpackungsmenge).sonst(1.0);
        s.feld<qint64, json::GanzzahlTolerant>("ekProEinheitInCent", &P::ekProEinheitInCent)
            .sonst(0);
        flag("istNaturalrabatt", &P::istNaturalrabatt);
        text("quellAuftragPositionId", &P::quellAuftragPositionId);
        text("notiz", &P::notiz);
        s.feld<QList<BelegNotiz>, BestellNotizenForm>("notizen", &P::notizen).sonst({});
        flag("storniert", &P::storniert);
        text("stornoGrund", &P::stornoGrund);
        s.extras(&P::extras);
        return s;
    }();
    return s;
}

const json::Schema<BestellLieferungPosition> &jsonSchema(const BestellLieferungPosition *)
{
    using P = BestellLieferungPosition;
    static const json::Schema<P> s = [] {
        json::Schema<P> s;
        s.feld("id", &P::id).pflicht();
        s.feld("bestellPositionId", &P::bestellPositionId).sonst({});
        s.feld<double, json::RealTolerant>("menge", &P::menge).sonst(0.0);
        s.feld("notiz", &P::notiz).sonst({});
        s.extras(&P::extras);
        return s;
    }();
    return s;
}

const json::Schema<BestellLieferungModel> &jsonSchema(const BestellLieferungModel *)
{
    using L = BestellLieferungModel;
    static const json::Schema<L> s = [] {
        json::Schema<L> s;
        s.feld("id", &L::id).pflicht();
        s.feld("bestellungId", &L::bestellungId).sonst({});
        s.feld<QDateTime, BestellZeit>("lieferdatum", &L::lieferdatum).sonst(QDateTime());
        s.feld("lieferscheinNummer", &L::lieferscheinNummer).sonst({});
        s.feld("lieferscheinPdfPfad", &L::lieferscheinPdfPfad).sonst({});
        s.feld<QList<BestellLieferungPosition>, BelegListe<BestellLieferungPosition>>(
             "positionen", &L::positionen)
            .sonst({});
        s.feld("notiz", &L::notiz).sonst({});
        s.feld<QDateTime, BestellZeit>("erstelltAm", &L::erstelltAm).sonst(QDateTime());
        s.feld<QDateTime, BestellZeit>("geaendertAm", &L::geaendertAm).sonst(QDateTime());
        s.extras(&L::extras);
        return s;
    }();
    return s;
}

const json::Schema<BestellungModel> &jsonSchema(const BestellungModel *)
{
    using A = BestellungModel;
    static const json::Schema<A> s = [] {
        json::Schema<A> s;
        const auto &kopf = jsonSchema(static_cast<const BelegKopf *>(nullptr));
        const auto text = [&s](const char *name, QString A::*feld) {
            s.feld(name, feld).sonst({});
        };
        const auto optZeit = [&s](const char *name, std::optional<QDateTime> A::*feld) {
            s.feld<std::optional<QDateTime>, BestellOptZeit>(name, feld);
        };
        const auto flag = [&s](const char *name, bool A::*feld) {
            s.feld<bool, json::FlagEinsOderWahr>(name, feld).sonst(false);
        };
        const auto kopfFeld = [&s, &kopf](const char *erster, const char *letzter) {
            s.flach(kopf, belegkopf::schluessel(erster, letzter));
        };
        s.feld("id", &A::id).pflicht();
        text("nummer", &A::nummer);
        text("lieferantId", &A::lieferantId);
        text("lieferantenname", &A::lieferantenname);
        text("lieferantenAdresse", &A::lieferantenAdresse);
        text("lieferantenAnsprechpartner", &A::lieferantenAnsprechpartner);
        text("lieferantenEmail", &A::lieferantenEmail);
        text("lieferantenKundennummer", &A::lieferantenKundennummer);
        s.feld("projektId", &A::projektId).sonst({});
        text("quellAnfrageId", &A::quellAnfrageId);
        text("auftragId", &A::auftragId);
        text("auftragNummer", &A::auftragNummer);
        s.feld<QDateTime, BestellZeit>("datum", &A::datum).pflicht();
        kopfFeld("wunschtermin", "liefertermin");
        s.feld("status", &A::status).sonst(BestellungStatus::entwurf);
        text("abNummerLieferant", &A::abNummerLieferant);
        optZeit("abDatum", &A::abDatum);
        text("abPdfPfad", &A::abPdfPfad);
        kopfFeld("kommission", "unsereReferenz");
        kopfFeld("lieferadresseAbweichend", "interneNotiz");
        s.feld<QList<BelegNotiz>, BestellNotizenForm>("kopfNotizen", &A::kopfNotizen).sonst({});
        s.feld<QDateTime, BestellZeit>("erstelltAm", &A::erstelltAm).pflicht();
        s.feld<QDateTime, BestellZeit>("geaendertAm", &A::geaendertAm).pflicht();
        text("ediOrdersReferenz", &A::ediOrdersReferenz);
        flag("ediOrdrspEingegangen", &A::ediOrdrspEingegangen);
        s.feld("ediOrdrspStatus", &A::ediOrdrspStatus).sonst(u"offen"_s);
        optZeit("ediOrdrspAm", &A::ediOrdrspAm);
        flag("ediDesadvEingegangen", &A::ediDesadvEingegangen);
        optZeit("ediDesadvAm", &A::ediDesadvAm);
        flag("ediInvoicEingegangen", &A::ediInvoicEingegangen);
        optZeit("ediInvoicAm", &A::ediInvoicAm);
        s.feld("ediMatchStatus", &A::ediMatchStatus).sonst(u"offen"_s);
        kopfFeld("eigentuemerId", "eigentuemerId");
        kopfFeld("lizenzSchluessel", "lizenzSchluessel");
        kopfFeld("freigegebeneUids", "vollzugriffUids");
        s.feld<QList<BestellPositionModel>, BelegListe<BestellPositionModel>>("positionen",
                                                                              &A::positionen)
            .sonst({});
        s.feld<QList<BestellLieferungModel>, BelegListe<BestellLieferungModel>>("lieferungen",
                                                                                &A::lieferungen)
            .sonst({});
        s.extras(&A::extras);
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        s.eigeneSchluessel({});
        s.nachLesen([](A &a, const json::Json &, const json::LeseKontext &) {
            // An unreadable change time must never win a merge.
            if (!a.geaendertAm.isValid())
                a.geaendertAm = QDateTime::fromMSecsSinceEpoch(0);
            if (!a.erstelltAm.isValid())
                a.erstelltAm = a.geaendertAm;
            if (!a.datum.isValid())
                a.datum = a.erstelltAm;
            for (BestellLieferungModel &l : a.lieferungen) {
                if (!l.lieferdatum.isValid())
                    l.lieferdatum = l.erstelltAm.isValid() ? l.erstelltAm : a.erstelltAm;
                if (l.bestellungId.isEmpty())
                    l.bestellungId = a.id;
            }
        });
        return s;
    }();
    return s;
}
