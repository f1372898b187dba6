#include "models/anhaenge/BelegAnhangModel.h"

#include "kern/EigeneNamen.h"
#include "kern/EnumTabelle.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned anhangZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using AnhangOptZeit = json::OptionaleIsoZeit<anhangZeitform>;
// Upload and change time: the devices merge an attachment's copies by its change time, so it is
// written with its zone; one an earlier build wrote without zone is written back as it stood.
using AnhangStempel = json::IsoZeitForm<anhangZeitform | json::isoFormWieGelesen>;

struct KategorieMarke
{
    QString kuerzel;
    quint32 farbe = 0;
};

const EnumTabelle<AnhangKategorie, KategorieMarke> &anhangKategorieTabelle()
{
    using T = AnhangKategorie;
    static const EnumTabelle<T, KategorieMarke> t {
        {enumWert<T::auftragsbestaetigung>, u"Auftragsbestätigung"_s, {u"AB"_s, 0xFF2ECC71}},
        {enumWert<T::lieferschein>, u"Lieferschein"_s, {u"LS"_s, 0xFF00ACC1}},
        {enumWert<T::rechnung>, u"Rechnung"_s, {u"RE"_s, 0xFFF39C12}},
        {enumWert<T::zeichnung>, u"Zeichnung"_s, {u"Plan"_s, 0xFF7986CB}},
        {enumWert<T::foto>, u"Foto"_s, {u"Foto"_s, 0xFF00838F}},
        // white at 54 % opacity
        {enumWert<T::sonstiges>, u"Sonstiges"_s, {u"Datei"_s, 0x8AFFFFFF}},
    };
    return t;
}

} // namespace

const NamensTabelle<AnhangBelegTyp> &namensTabelle(AnhangBelegTyp)
{
    using T = AnhangBelegTyp;
    return eigeneNamen<T::bestellung,
                       T::angebot,
                       T::auftrag,
                       T::anfrage,
                       T::rechnung,
                       T::eingangsrechnung,
                       T::ausgangslieferschein,
                       T::lieferantangebot>();
}

const NamensTabelle<AnhangKategorie> &namensTabelle(AnhangKategorie)
{
    return anhangKategorieTabelle().namen();
}

QString bezeichnung(AnhangKategorie wert)
{
    return anhangKategorieTabelle().bezeichnung(wert);
}

namespace anhangkategorie {

const QList<AnhangKategorie> &alle()
{
    static const QList<AnhangKategorie> werte = anhangKategorieTabelle().werte();
    return werte;
}

QString kuerzel(AnhangKategorie wert)
{
    return anhangKategorieTabelle().daten(wert).kuerzel;
}

quint32 farbe(AnhangKategorie wert)
{
    return anhangKategorieTabelle().daten(wert).farbe;
}

std::optional<AnhangKategorie> vonKey(const QString &key)
{
    return anhangKategorieTabelle().namen().finde(key);
}

} // namespace anhangkategorie

const json::Schema<BelegAnhangModel> &jsonSchema(const BelegAnhangModel *)
{
    using A = BelegAnhangModel;
    static const auto s = json::mitRest<A>([](json::Schema<A> &s) {
        // Text fields are strict: a number where a text belongs makes the record unreadable,
        // and the caller skips it.
        s.feld("id", &A::id).pflicht();
        s.feld("belegTyp", &A::belegTyp).sonst(AnhangBelegTyp::bestellung);
        s.feld("belegId", &A::belegId);
        s.feld("belegPositionId", &A::belegPositionId);
        s.feld("dateiname", &A::dateiname);
        s.feld("storagePfad", &A::storagePfad);
        s.feld<qint64, json::GanzzahlTolerant>("groesseBytes", &A::groesseBytes);
        s.feld("mimeTyp", &A::mimeTyp).standard(u"application/octet-stream"_s);
        s.feld("kategorie", &A::kategorie).sonst(AnhangKategorie::sonstiges);
        s.feld<std::optional<QDateTime>, AnhangOptZeit>("bezugsDatum", &A::bezugsDatum);
        s.feld("notiz", &A::notiz);
        s.feld("hochgeladenVonUid", &A::hochgeladenVonUid);
        s.feld("hochgeladenVonName", &A::hochgeladenVonName);
        s.feld<QDateTime, AnhangStempel>("hochgeladenAm", &A::hochgeladenAm);
        s.feld("eigentuemerId", &A::eigentuemerId);
        s.feld<QList<QString>, json::TextListeTolerant>("freigegebeneUids", &A::freigegebeneUids);
        s.feld<QList<QString>, json::TextListeTolerant>("vollzugriffUids", &A::vollzugriffUids);
        s.feld<QDateTime, AnhangStempel>("geaendertAm", &A::geaendertAm)
            .standardAus([](const A &a) { return a.hochgeladenAm; });
        s.feld("lizenzSchluessel", &A::lizenzSchluessel);
        s.nachLesen([](A &a, const json::Json &, const json::LeseKontext &) {
            // An unreadable change time must never win a merge; an unreadable upload time
            // counts as the moment of reading, as the list shows it.
            if (!a.geaendertAm.isValid())
                a.geaendertAm = QDateTime::fromMSecsSinceEpoch(0);
            if (!a.hochgeladenAm.isValid())
                a.hochgeladenAm = QDateTime::currentDateTime();
        });
    });
    return s;
}
