#include "models/belege/WartungsvertragModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegListe.h"
#include "models/belege/BelegSchemaFelder.h"

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned vertragZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using VertragZeit = json::IsoZeitForm<vertragZeitform>;
using VertragOptZeit = json::OptionaleIsoZeit<vertragZeitform>;

struct IntervallSchritt
{
    int monate = 12;
};

const EnumTabelle<VertragsStatus> &vertragsStatusTabelle()
{
    using T = VertragsStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::aktiv>, u"Aktiv"_s},
        {enumWert<T::pausiert>, u"Pausiert"_s},
        {enumWert<T::beendet>, u"Beendet"_s},
    };
    return t;
}

const EnumTabelle<VertragsIntervall, IntervallSchritt> &vertragsIntervallTabelle()
{
    using T = VertragsIntervall;
    static const EnumTabelle<T, IntervallSchritt> t {
        {enumWert<T::monatlich>, u"monatlich"_s, {1}},
        {enumWert<T::vierteljaehrlich>, u"vierteljährlich"_s, {3}},
        {enumWert<T::halbjaehrlich>, u"halbjährlich"_s, {6}},
        {enumWert<T::jaehrlich>, u"jährlich"_s, {12}},
    };
    return t;
}

} // namespace

const NamensTabelle<VertragsStatus> &namensTabelle(VertragsStatus)
{
    return vertragsStatusTabelle().namen();
}

const NamensTabelle<VertragsIntervall> &namensTabelle(VertragsIntervall)
{
    return vertragsIntervallTabelle().namen();
}

QString bezeichnung(VertragsStatus wert)
{
    return vertragsStatusTabelle().bezeichnung(wert);
}

QString bezeichnung(VertragsIntervall wert)
{
    return vertragsIntervallTabelle().bezeichnung(wert);
}

WartungsvertragModel WartungsvertragModel::neu(const QString &bezeichnung,
                                               VertragsIntervall intervall,
                                               const QString &kundenEmail,
                                               const QString &kundenname,
                                               const QList<RechnungPosition> &positionen,
                                               const QDateTime &startDatum)
{
    WartungsvertragModel v;
    v.id = ids::uuid();
    v.bezeichnung = bezeichnung;
    v.intervall = intervall;
    v.kundenEmail = kundenEmail;
    v.kundenname = kundenname;
    v.vorlagePositionen = positionen;
    v.startDatum = startDatum;
    v.naechsteFaelligkeit = startDatum;
    v.erstelltAm = startDatum;
    v.geaendertAm = startDatum;
    return v;
}

qint64 WartungsvertragModel::nettoSummeInCent() const
{
    qint64 summe = 0;
    for (const auto &p : vorlagePositionen)
        summe += p.gesamtInCent;
    return summe;
}

bool WartungsvertragModel::istFaelligZu(const QDateTime &jetzt) const
{
    return status == VertragsStatus::aktiv && (!endeDatum || jetzt <= *endeDatum)
        && naechsteFaelligkeit.isValid() && naechsteFaelligkeit <= jetzt;
}

const json::Schema<WartungsvertragModel> &jsonSchema(const WartungsvertragModel *)
{
    using V = WartungsvertragModel;
    static const auto s = json::mitRest<V>([](json::Schema<V> &s) {
        // the head every document shares, its keys where this kind has always stored them
        const auto &kopf = jsonSchema(static_cast<const BelegKopf *>(nullptr));
        const auto text = [&s](const char *name, QString V::*feld) {
            s.feld(name, feld).sonst({});
        };
        s.feld("id", &V::id).pflicht();
        text("nummer", &V::nummer);
        text("bezeichnung", &V::bezeichnung);
        text("kundeId", &V::kundeId);
        s.flach(kopf, {"kundenname", "kundenAdresse", "kundenEmail", "kundenTelefon"});
        text("projektId", &V::projektId);
        // A state this build does not know ("storniert") must not make a contract billable.
        s.feld("status", &V::status).sonst(VertragsStatus::pausiert);
        s.feld("intervall", &V::intervall).sonst(VertragsIntervall::jaehrlich);
        s.feld<QDateTime, VertragZeit>("startDatum", &V::startDatum);
        s.feld<std::optional<QDateTime>, VertragOptZeit>("endeDatum", &V::endeDatum);
        s.feld<QDateTime, VertragZeit>("naechsteFaelligkeit", &V::naechsteFaelligkeit);
        s.feld<std::optional<QDateTime>, VertragOptZeit>("letzteGenerierung",
                                                         &V::letzteGenerierung);
        s.feld<qint64, json::GanzzahlTolerant>("generierteRechnungenAnzahl",
                                               &V::generierteRechnungenAnzahl)
            .sonst(0);
        s.feld<QList<RechnungPosition>, belegliste::Form<RechnungPosition>>("vorlagePositionen",
                                                                            &V::vorlagePositionen)
            .alias(u"vorlagePositionenJson"_s)
            .sonst({});
        s.flach(kopf,
                {"mehrwertsteuerProzent", "kleinunternehmer", "reverseCharge", "zahlungszielTage"});
        text("notiz", &V::notiz);
        s.feld<QDateTime, belegschema::Stempel>("erstelltAm", &V::erstelltAm);
        s.feld<QDateTime, belegschema::Stempel>("geaendertAm", &V::geaendertAm);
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
            // in local time, as the start is written
            if (!v.startDatum.isValid())
                v.startDatum = v.erstelltAm.toLocalTime();
        });
    });
    return s;
}

namespace wartungsvertrag {

const QList<VertragsStatus> &alleStatus()
{
    static const QList<VertragsStatus> werte = belegschema::werteVon(vertragsStatusTabelle());
    return werte;
}

const QList<VertragsIntervall> &alleIntervalle()
{
    static const QList<VertragsIntervall> werte = belegschema::werteVon(vertragsIntervallTabelle());
    return werte;
}

QDateTime naechsteFaelligkeit(VertragsIntervall intervall, const QDateTime &datum)
{
    const QDate tag = datum.date();
    const int monate = vertragsIntervallTabelle().daten(intervall).monate;
    // The first of the target month plus the day's offset carries a day past the month's end
    // into the next month, as calendar normalisation does.
    const QDate ersterImZiel = QDate(tag.year(), tag.month(), 1).addMonths(monate);
    return QDateTime(ersterImZiel.addDays(tag.day() - 1), QTime(0, 0));
}

} // namespace wartungsvertrag
