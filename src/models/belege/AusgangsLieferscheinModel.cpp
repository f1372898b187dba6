#include "models/belege/AusgangsLieferscheinModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Zahl.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegSchemaFelder.h"

#include <QHash>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<AusgangsLieferscheinStatus> &lieferscheinStatusTabelle()
{
    using T = AusgangsLieferscheinStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::entwurf>, u"Entwurf"_s},
        {enumWert<T::kommissioniert>, u"Kommissioniert"_s},
        {enumWert<T::versendet>, u"Versendet"_s},
        {enumWert<T::zugestellt>, u"Zugestellt"_s},
        {enumWert<T::storniert>, u"Storniert"_s},
    };
    return t;
}

const EnumTabelle<AusgangsVersandart> &lieferscheinVersandTabelle()
{
    using T = AusgangsVersandart;
    static const EnumTabelle<T> t {
        {enumWert<T::paket>, u"Paket"_s},
        {enumWert<T::spedition>, u"Spedition"_s},
        {enumWert<T::selbstabholung>, u"Selbstabholung"_s},
        {enumWert<T::direktlieferung>, u"Direktlieferung"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<AusgangsLieferscheinStatus> &namensTabelle(AusgangsLieferscheinStatus)
{
    return lieferscheinStatusTabelle().namen();
}

const NamensTabelle<AusgangsVersandart> &namensTabelle(AusgangsVersandart)
{
    return lieferscheinVersandTabelle().namen();
}

QString bezeichnung(AusgangsLieferscheinStatus wert)
{
    return lieferscheinStatusTabelle().bezeichnung(wert);
}

QString bezeichnung(AusgangsVersandart wert)
{
    return lieferscheinVersandTabelle().bezeichnung(wert);
}

QString AusgangsLieferscheinModel::mengenJeEinheit() const
{
    QList<QString> einheiten;
    QHash<QString, double> summen;
    for (const AusgangsLieferscheinPosition &p : positionen) {
        const QString einheit = p.einheit.trimmed().isEmpty() ? u"Stk"_s : p.einheit.trimmed();
        if (!summen.contains(einheit))
            einheiten << einheit;
        summen[einheit] += p.menge;
    }
    QStringList teile;
    for (const QString &e : std::as_const(einheiten))
        teile << lieferschein::menge(summen.value(e)) + u' ' + e;
    return teile.isEmpty() ? u"keine Mengen"_s : teile.join(u" · "_s);
}

bool AusgangsLieferscheinModel::bucht() const
{
    return status == AusgangsLieferscheinStatus::kommissioniert
        || status == AusgangsLieferscheinStatus::versendet
        || status == AusgangsLieferscheinStatus::zugestellt;
}

namespace lieferschein {

QString menge(double wert)
{
    if (!std::isfinite(wert))
        return u"0"_s;
    if (wert == std::round(wert))
        return QString::number(static_cast<qint64>(std::round(wert)));
    return zahl::anzeige(wert, 2);
}

} // namespace lieferschein

const json::Schema<AusgangsLieferscheinPosition> &jsonSchema(const AusgangsLieferscheinPosition *)
{
    using P = AusgangsLieferscheinPosition;
    static const auto s = json::mitRest<P>([](json::Schema<P> &s) {
        const belegschema::Felder<P> f {s};
        f.id();
        f.ganz("positionsNummer", &P::positionsNummer);
        f.ware();
        f.text("herstellerArtNr", &P::herstellerArtNr);
        f.text("ean", &P::ean);
        f.verpackung();
        f.text("quellAuftragPositionId", &P::quellAuftragPositionId);
        f.text("quellBestellPositionId", &P::quellBestellPositionId);
        f.text("chargenNummer", &P::chargenNummer);
        f.text("notiz", &P::notiz);
    });
    return s;
}

const json::Schema<AusgangsLieferscheinModel> &jsonSchema(const AusgangsLieferscheinModel *)
{
    using A = AusgangsLieferscheinModel;
    static const auto s = json::einmal<A>([](json::Schema<A> &s) {
        const belegschema::Felder<A> f {s};
        f.id();
        f.text("nummer", &A::nummer);
        f.text("kundeId", &A::kundeId);
        f.text("kundennummer", &A::kundennummer);
        f.kopf("kundenname", "kundenTelefon");
        f.text("projektId", &A::projektId);
        f.text("auftragId", &A::auftragId);
        f.text("auftragNummer", &A::auftragNummer);
        f.text("bestellungId", &A::bestellungId);
        f.text("bestellungNummer", &A::bestellungNummer);
        f.text("rechnungId", &A::rechnungId);
        f.text("rechnungsnummer", &A::rechnungsnummer);
        f.zeit("lieferdatum", &A::lieferdatum);
        f.zeiten();
        f.optZeit("versendetAm", &A::versendetAm);
        f.optZeit("zugestelltAm", &A::zugestelltAm);
        s.feld("versandart", &A::versandart).sonst(AusgangsVersandart::paket);
        f.text("versandTrackingNummer", &A::versandTrackingNummer);
        f.text("versandDienstleister", &A::versandDienstleister);
        f.kopf("lieferadresseAbweichend", "lieferadresseHinweis");
        s.feld("status", &A::status).sonst(AusgangsLieferscheinStatus::entwurf);
        f.positionen("positionen", &A::positionen);
        f.text("bearbeiterName", &A::bearbeiterName);
        f.text("bearbeiterFirma", &A::bearbeiterFirma);
        f.kopf("einleitungsText", "schlussText");
        f.kopf("interneNotiz", "interneNotiz");
        f.kopf("kommission", "kommission");
        f.text("pdfPfad", &A::pdfPfad);
        s.feld<QList<QString>, json::TextListeTolerant>("gebuchtePositionIds",
                                                        &A::gebuchtePositionIds);
        f.kopf("eigentuemerId", "eigentuemerId");
        f.kopf("lizenzSchluessel", "lizenzSchluessel");
        f.kopf("freigegebeneUids", "vollzugriffUids");
        // The repairs read no key of their own: the record is read on the tape, not from a
        // value tree of it.
        f.rest([](A &a) {
            // in local time, as the delivery date is written
            if (!a.lieferdatum.isValid())
                a.lieferdatum = a.erstelltAm.toLocalTime();
        });
    });
    return s;
}
