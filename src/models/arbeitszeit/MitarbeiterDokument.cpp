#include "models/arbeitszeit/MitarbeiterDokument.h"

#include "kern/EnumTabelle.h"
#include "kern/Id.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dokument {
namespace {

// with the symbol of the kind's line in the file list
const EnumTabelle<DokumentTyp, QString> &tabelle()
{
    using T = DokumentTyp;
    static const EnumTabelle<T, QString> t {
        {enumWert<T::arbeitsvertrag>, u"Arbeitsvertrag"_s, u"gavel"_s},
        {enumWert<T::lohnabrechnung>, u"Lohnabrechnung"_s, u"receipt_long"_s},
        {enumWert<T::dienstwagenvereinbarung>, u"Dienstwagen-Vereinbarung"_s, u"directions_car"_s},
        {enumWert<T::schulungsnachweis>, u"Schulungsnachweis"_s, u"school"_s},
        {enumWert<T::bescheinigung>, u"Bescheinigung"_s, u"verified"_s},
        {enumWert<T::krankmeldung>, u"Krankmeldung"_s, u"medical_services"_s},
        {enumWert<T::sonstiges>, u"Sonstiges"_s, u"description"_s},
    };
    return t;
}

} // namespace

const QList<DokumentTyp> &typen()
{
    static const QList<DokumentTyp> liste = tabelle().werte();
    return liste;
}

QString name(DokumentTyp typ)
{
    return tabelle().name(typ);
}

QString label(DokumentTyp typ)
{
    return tabelle().bezeichnung(typ);
}

QString symbol(DokumentTyp typ)
{
    return tabelle().daten(typ);
}

DokumentTyp typVon(const QString &text)
{
    return tabelle().namen().aus(text, DokumentTyp::sonstiges);
}

QString dateinameVon(const QString &pfad)
{
    // Files added on Windows name their folders with backslashes, here with slashes.
    const qsizetype schnitt = std::max(pfad.lastIndexOf(u'\\'), pfad.lastIndexOf(u'/'));
    return schnitt < 0 ? pfad : pfad.mid(schnitt + 1);
}

MitarbeiterDokument neu(DokumentTyp typ,
                        const QString &titel,
                        const QString &beschreibung,
                        const QString &dateiPfad,
                        const QString &hochgeladenVon,
                        const QString &lizenzSchluessel,
                        const QString &mitarbeiterUid,
                        int slotNr,
                        const QDateTime &jetzt)
{
    MitarbeiterDokument d;
    d.id = ids::uuid();
    d.slotNr = slotNr;
    d.lizenzSchluessel = lizenzSchluessel;
    d.mitarbeiterUid = mitarbeiterUid;
    d.typ = typ;
    d.titel = titel.isEmpty() ? label(typ) : titel;
    d.beschreibung = beschreibung;
    d.dateiPfad = dateiPfad;
    d.dateiname = dateinameVon(dateiPfad);
    d.hochgeladenVon = hochgeladenVon;
    d.erstelltAm = jetzt;
    d.geaendertAm = jetzt;
    return d;
}

} // namespace dokument
