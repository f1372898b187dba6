#include "models/belege/RechnungModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegListe.h"
#include "models/belege/BelegSchemaFelder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned rechnungZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using RechnungZeit = json::IsoZeitForm<rechnungZeitform>;
using RechnungOptZeit = json::OptionaleIsoZeit<rechnungZeitform>;

struct ArtPraefix
{
    const char *praefix = "RE";
};

const EnumTabelle<RechnungBelegart, ArtPraefix> &belegartTabelle()
{
    using T = RechnungBelegart;
    static const EnumTabelle<T, ArtPraefix> t {
        {enumWert<T::rechnung>, u"Rechnung"_s, {"RE"}},
        {enumWert<T::storno>, u"Storno"_s, {"SR"}},
        {enumWert<T::gutschrift>, u"Gutschrift"_s, {"GU"}},
        {enumWert<T::anzahlung>, u"Anzahlungsrechnung"_s, {"AZ"}},
        {enumWert<T::schlussrechnung>, u"Schlussrechnung"_s, {"SL"}},
    };
    return t;
}

const EnumTabelle<RechnungStatus> &rechnungStatusTabelle()
{
    using T = RechnungStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::entwurf>, u"Entwurf"_s},
        {enumWert<T::erstellt>, u"Erstellt"_s},
        {enumWert<T::versendet>, u"Versendet"_s},
        {enumWert<T::teilbezahlt>, u"Teilbezahlt"_s},
        {enumWert<T::bezahlt>, u"Bezahlt"_s},
        {enumWert<T::ueberfaellig>, u"Überfällig"_s},
        {enumWert<T::storniert>, u"Storniert"_s},
    };
    return t;
}

using RechnungNotizen = json::FormAus<QList<BelegNotiz>,
                                      belegnotiz::listeLesenAls<BelegNotizAltform::rechnung>,
                                      belegnotiz::listeSchreiben>;

std::optional<QDate> periodeLesen(const json::Json &j, const json::LeseKontext &)
{
    if (!j.is_string())
        return std::nullopt;
    const QDate d = QDate::fromString(QString::fromStdString(j.get<std::string>()), Qt::ISODate);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

json::Json periodeSchreiben(const std::optional<QDate> &d)
{
    if (!d)
        return nullptr;
    return d->toString(Qt::ISODate).toStdString();
}

using PeriodenForm = json::FormAus<std::optional<QDate>, periodeLesen, periodeSchreiben>;

QDate zahlTagLesen(const json::Json &j, const json::LeseKontext &k)
{
    return periodeLesen(j, k).value_or(QDate());
}

json::Json zahlTagSchreiben(const QDate &d)
{
    return d.isValid() ? json::Json(d.toString(Qt::ISODate).toStdString()) : json::Json(nullptr);
}

using ZahlTagForm = json::FormAus<QDate, zahlTagLesen, zahlTagSchreiben>;

} // namespace

const NamensTabelle<RechnungBelegart> &namensTabelle(RechnungBelegart)
{
    return belegartTabelle().namen();
}

const NamensTabelle<RechnungStatus> &namensTabelle(RechnungStatus)
{
    return rechnungStatusTabelle().namen();
}

QString bezeichnung(RechnungBelegart wert)
{
    return belegartTabelle().bezeichnung(wert);
}

QString bezeichnung(RechnungStatus wert)
{
    return rechnungStatusTabelle().bezeichnung(wert);
}

MahnungModel MahnungModel::neu(const QString &rechnungId,
                               int stufe,
                               const std::optional<QDateTime> &faelligAm,
                               qint64 gebuehrInCent,
                               const QDateTime &jetzt)
{
    MahnungModel m;
    m.id = ids::uuid();
    m.rechnungId = rechnungId;
    m.stufe = stufe;
    m.datum = jetzt;
    m.faelligAm = faelligAm;
    m.gebuehrInCent = gebuehrInCent;
    return m;
}

RechnungModel RechnungModel::entwurf(const Entwurf &a, const QDateTime &jetzt)
{
    RechnungModel r;
    r.id = ids::uuid();
    r.projektId = a.projektId;
    r.auftragId = a.auftragId;
    r.referenzAuftragsnummer = a.referenzAuftragsnummer;
    r.kundenname = a.kundenname;
    r.kundenAdresse = a.kundenAdresse;
    r.kundenEmail = a.kundenEmail;
    r.kundenTelefon = a.kundenTelefon;
    r.kundenDebitorenkonto = a.kundenDebitorenkonto;
    r.kundenLeitwegId = a.kundenLeitwegId;
    r.bearbeiterName = a.bearbeiterName;
    r.bearbeiterFirma = a.bearbeiterFirma;
    r.erstelltAm = jetzt;
    r.geaendertAm = jetzt;
    r.faelligAm = jetzt.addDays(a.zahlungszielTage);
    r.positionen = a.positionen;
    r.mehrwertsteuerProzent = a.mehrwertsteuerProzent;
    r.kleinunternehmer = a.kleinunternehmer;
    r.reverseCharge = a.reverseCharge;
    return r;
}

const json::Schema<MahnungModel> &jsonSchema(const MahnungModel *)
{
    using M = MahnungModel;
    static const auto s = json::mitRest<M>([](json::Schema<M> &s) {
        s.feld("id", &M::id).pflicht();
        s.feld("rechnungId", &M::rechnungId).sonst({});
        s.feld<qint64, json::GanzzahlTolerant>("stufe", &M::stufe).sonst(1);
        s.feld("nummer", &M::nummer).sonst({});
        s.feld<QDateTime, RechnungZeit>("datum", &M::datum);
        s.feld<std::optional<QDateTime>, RechnungOptZeit>("faelligAm", &M::faelligAm);
        s.feld<qint64, json::GanzzahlTolerant>("gebuehrInCent", &M::gebuehrInCent).sonst(0);
        s.feld("pdfPfad", &M::pdfPfad).sonst({});
        s.feld<std::optional<QDateTime>, RechnungOptZeit>("versendetAm", &M::versendetAm);
        s.feld("notiz", &M::notiz).sonst({});
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        s.eigeneSchluessel({});
        s.nachLesen([](M &m, const json::Json &, const json::LeseKontext &) {
            if (!m.datum.isValid())
                m.datum = QDateTime::currentDateTime();
        });
    });
    return s;
}

const json::Schema<RechnungZahlung> &jsonSchema(const RechnungZahlung *)
{
    using Z = RechnungZahlung;
    static const auto s = json::mitRest<Z>([](json::Schema<Z> &s) {
        s.feld("id", &Z::id).pflicht();
        s.feld<qint64, json::GanzzahlTolerant>("betragInCent", &Z::betragInCent).sonst(0);
        s.feld<qint64, json::GanzzahlTolerant>("skontoInCent", &Z::skontoInCent).sonst(0);
        s.feld<QDate, ZahlTagForm>("datum", &Z::datum);
        s.feld<QDateTime, RechnungZeit>("erfasstAm", &Z::erfasstAm);
        s.feld("erfasstVon", &Z::erfasstVon).sonst({});
        s.feld("korrigiertId", &Z::korrigiertId).sonst({});
        s.feld("gutschriftId", &Z::gutschriftId).sonst({});
        s.feld("notiz", &Z::notiz).sonst({});
    });
    return s;
}

const json::Schema<MwstAusgleich> &jsonSchema(const MwstAusgleich *)
{
    using A = MwstAusgleich;
    static const auto s = json::mitRest<A>([](json::Schema<A> &s) {
        s.feld<double, json::RealTolerant>("satzProzent", &A::satzProzent).sonst(0.0);
        s.feld<qint64, json::GanzzahlTolerant>("centBetrag", &A::centBetrag).sonst(0);
    });
    return s;
}

const json::Schema<RechnungModel> &jsonSchema(const RechnungModel *)
{
    using V = RechnungModel;
    static const auto s = json::mitRest<V>([](json::Schema<V> &s) {
        // the head every document shares, its keys where this kind has always stored them
        const auto &kopf = jsonSchema(static_cast<const BelegKopf *>(nullptr));
        const auto text = [&s](const char *name, QString V::*feld) {
            s.feld(name, feld).sonst({});
        };
        const auto flag = [&s](const char *name, bool V::*feld) {
            s.feld<bool, json::FlagEinsOderWahr>(name, feld);
        };
        const auto optZeit = [&s](const char *name, std::optional<QDateTime> V::*feld) {
            s.feld<std::optional<QDateTime>, RechnungOptZeit>(name, feld);
        };
        s.feld("id", &V::id).pflicht();
        text("nummer", &V::nummer);
        s.feld("belegArt", &V::belegArt).sonst(RechnungBelegart::rechnung);
        text("originalRechnungId", &V::originalRechnungId);
        text("originalRechnungsnummer", &V::originalRechnungsnummer);
        text("stornoGrund", &V::stornoGrund);
        text("projektId", &V::projektId);
        text("auftragId", &V::auftragId);
        text("referenzAuftragsnummer", &V::referenzAuftragsnummer);
        s.flach(kopf, belegkopf::schluessel("kundenname", "kundenTelefon"));
        s.feld<qint64, json::GanzzahlTolerant>("kundenDebitorenkonto", &V::kundenDebitorenkonto)
            .sonst(0);
        text("kundenLeitwegId", &V::kundenLeitwegId);
        text("bearbeiterName", &V::bearbeiterName);
        text("bearbeiterFirma", &V::bearbeiterFirma);
        // The invoice's date and time: the retention runs from it on both backends, and an
        // issued invoice keeps it as written.
        s.feld<QDateTime, belegschema::Stempel>("erstelltAm", &V::erstelltAm);
        s.feld<QDateTime, belegschema::Stempel>("geaendertAm", &V::geaendertAm);
        optZeit("versendetAm", &V::versendetAm);
        optZeit("faelligAm", &V::faelligAm);
        optZeit("bezahltAm", &V::bezahltAm);
        optZeit("leistungsdatumVon", &V::leistungsdatumVon);
        optZeit("leistungsdatumBis", &V::leistungsdatumBis);
        // the shown state of an overdue invoice is never stored; read back it is the plain one
        s.feld("status", &V::status).sonst(RechnungStatus::entwurf);
        s.feld<QList<RechnungPosition>, belegliste::Form<RechnungPosition>>("positionen",
                                                                            &V::positionen)
            .sonst({});
        s.feld<QList<MwstAusgleich>, belegliste::Form<MwstAusgleich>>("mwstAusgleich",
                                                                      &V::mwstAusgleich)
            .sonst({})
            .nurWenn([](const QList<MwstAusgleich> &a) { return !a.isEmpty(); });
        s.flach(kopf, belegkopf::schluessel("mehrwertsteuerProzent", "reverseCharge"));
        flag("kleinbetragsrechnung", &V::kleinbetragsrechnung);
        flag("bauleistungPrivat", &V::bauleistungPrivat);
        flag("istBauleistung", &V::istBauleistung);
        flag("istIgLieferung", &V::istIgLieferung);
        flag("istAusfuhrLieferung", &V::istAusfuhrLieferung);
        s.feld<qint64, json::GanzzahlTolerant>("bezahlterBetragInCent", &V::bezahlterBetragInCent)
            .sonst(0);
        s.feld<QList<RechnungZahlung>, belegliste::Form<RechnungZahlung>>("zahlungen",
                                                                          &V::zahlungen)
            .sonst({});
        s.flach(kopf, {"skontoProzent", "skontoTage"});
        flag("mahnSperre", &V::mahnSperre);
        text("mahnSperreGrund", &V::mahnSperreGrund);
        s.feld<qint64, json::GanzzahlTolerant>("mahnstufe", &V::mahnstufe).sonst(0);
        optZeit("letzteMahnungAm", &V::letzteMahnungAm);
        s.feld<QList<MahnungModel>, belegliste::Form<MahnungModel>>("mahnungen", &V::mahnungen)
            .sonst({});
        s.flach(kopf, {"einleitungsText", "schlussText", "interneNotiz"});
        s.feld<QList<BelegNotiz>, RechnungNotizen>("kopfNotizen", &V::kopfNotizen).sonst({});
        text("wartungsvertragId", &V::wartungsvertragId);
        s.feld<std::optional<QDate>, PeriodenForm>("wartungsPeriode", &V::wartungsPeriode);
        s.flach(kopf, {"eigentuemerId", "lizenzSchluessel", "freigegebeneUids", "vollzugriffUids"});
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        s.eigeneSchluessel({});
        s.nachLesen([](V &v, const json::Json &, const json::LeseKontext &) {
            // An unreadable change time must never win a merge.
            if (!v.geaendertAm.isValid())
                v.geaendertAm = QDateTime::fromMSecsSinceEpoch(0);
            if (!v.erstelltAm.isValid())
                v.erstelltAm = v.geaendertAm;
            if (v.status == RechnungStatus::ueberfaellig)
                v.status = RechnungStatus::versendet;
            v.mahnstufe = std::clamp<qint64>(v.mahnstufe, 0, 3);
        });
    });
    return s;
}

namespace rechnung {

QString praefix(RechnungBelegart art)
{
    return QString::fromLatin1(belegartTabelle().daten(art).praefix);
}

QString mahnPraefix(int stufe)
{
    return u"M"_s + QString::number(std::clamp(stufe, 1, 3));
}

} // namespace rechnung
