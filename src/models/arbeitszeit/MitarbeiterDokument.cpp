#include "models/arbeitszeit/MitarbeiterDokument.h"

#include "kern/Id.h"
#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace dokument {
namespace {

struct Eintrag
{
    DokumentTyp typ;
    QStringView name;
    QStringView label;
    QStringView symbol;
};

constexpr std::array<Eintrag, 7> tabelle {{
    {DokumentTyp::arbeitsvertrag, u"arbeitsvertrag", u"Arbeitsvertrag", u"gavel"},
    {DokumentTyp::lohnabrechnung, u"lohnabrechnung", u"Lohnabrechnung", u"receipt_long"},
    {DokumentTyp::dienstwagenvereinbarung,
     u"dienstwagenvereinbarung",
     u"Dienstwagen-Vereinbarung",
     u"directions_car"},
    {DokumentTyp::schulungsnachweis, u"schulungsnachweis", u"Schulungsnachweis", u"school"},
    {DokumentTyp::bescheinigung, u"bescheinigung", u"Bescheinigung", u"verified"},
    {DokumentTyp::krankmeldung, u"krankmeldung", u"Krankmeldung", u"medical_services"},
    {DokumentTyp::sonstiges, u"sonstiges", u"Sonstiges", u"description"},
}};

const Eintrag &eintrag(DokumentTyp t)
{
    for (const Eintrag &e : tabelle)
        if (e.typ == t)
            return e;
    return tabelle.back();
}

QString alsText(const QString &t)
{
    return t.isNull() ? u""_s : t;
}

} // namespace

const QList<DokumentTyp> &typen()
{
    static const QList<DokumentTyp> liste = [] {
        QList<DokumentTyp> l;
        for (const Eintrag &e : tabelle)
            l.append(e.typ);
        return l;
    }();
    return liste;
}

QString name(DokumentTyp typ)
{
    return eintrag(typ).name.toString();
}

QString label(DokumentTyp typ)
{
    return eintrag(typ).label.toString();
}

QString symbol(DokumentTyp typ)
{
    return eintrag(typ).symbol.toString();
}

DokumentTyp typVon(const QString &text)
{
    for (const Eintrag &e : tabelle)
        if (e.name == text)
            return e.typ;
    return DokumentTyp::sonstiges;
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

QVariantMap alsZeile(const MitarbeiterDokument &d)
{
    return {{u"id"_s, d.id},
            {u"slot_nr"_s, d.slotNr},
            {u"lizenz_schluessel"_s, alsText(d.lizenzSchluessel)},
            {u"mitarbeiter_uid"_s, alsText(d.mitarbeiterUid)},
            {u"typ"_s, name(d.typ)},
            {u"titel"_s, alsText(d.titel)},
            {u"beschreibung"_s, alsText(d.beschreibung)},
            {u"fuer_mitarbeiter_freigegeben"_s, d.fuerMitarbeiterFreigegeben ? 1 : 0},
            {u"datei_pfad"_s, alsText(d.dateiPfad)},
            {u"storage_url"_s, alsText(d.storageUrl)},
            {u"dateiname"_s, alsText(d.dateiname)},
            {u"hochgeladen_von"_s, alsText(d.hochgeladenVon)},
            {u"erstellt_iso"_s, arbeitszeitform::zeitText(d.erstelltAm)},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(d.geaendertAm)}};
}

json::Json cloudForm(const MitarbeiterDokument &d)
{
    return {{"id", json::utf8(d.id)},
            {"slot_nr", d.slotNr},
            {"lizenz_schluessel", json::utf8(d.lizenzSchluessel)},
            {"mitarbeiter_uid", json::utf8(d.mitarbeiterUid)},
            {"typ", json::utf8(name(d.typ))},
            {"titel", json::utf8(d.titel)},
            {"beschreibung", json::utf8(d.beschreibung)},
            {"fuer_mitarbeiter_freigegeben", d.fuerMitarbeiterFreigegeben ? 1 : 0},
            {"datei_pfad", json::utf8(d.dateiPfad)},
            {"storage_url", json::utf8(d.storageUrl)},
            {"dateiname", json::utf8(d.dateiname)},
            {"hochgeladen_von", json::utf8(d.hochgeladenVon)},
            {"erstellt_iso", json::utf8(arbeitszeitform::zeitText(d.erstelltAm))},
            {"geaendert_iso", json::utf8(arbeitszeitform::zeitText(d.geaendertAm))}};
}

MitarbeiterDokument ausZeile(const QVariantMap &z, const QTimeZone &zone)
{
    MitarbeiterDokument d;
    d.id = arbeitszeitform::zelle(z, u"id"_s);
    const QVariant slot = z.value(u"slot_nr"_s);
    d.slotNr = slot.isNull() ? 0 : slot.toInt();
    d.lizenzSchluessel = arbeitszeitform::zelle(z, u"lizenz_schluessel"_s);
    d.mitarbeiterUid = arbeitszeitform::zelle(z, u"mitarbeiter_uid"_s);
    d.typ = typVon(arbeitszeitform::zelle(z, u"typ"_s));
    d.titel = arbeitszeitform::zelle(z, u"titel"_s);
    d.beschreibung = arbeitszeitform::zelle(z, u"beschreibung"_s);
    const QVariant frei = z.value(u"fuer_mitarbeiter_freigegeben"_s);
    d.fuerMitarbeiterFreigegeben = !frei.isNull() && frei.toInt() == 1;
    d.dateiPfad = arbeitszeitform::zelle(z, u"datei_pfad"_s);
    d.storageUrl = arbeitszeitform::zelle(z, u"storage_url"_s);
    d.dateiname = arbeitszeitform::zelle(z, u"dateiname"_s);
    d.hochgeladenVon = arbeitszeitform::zelle(z, u"hochgeladen_von"_s);
    arbeitszeitform::pflichtZeiten(
        z,
        zone,
        {{u"erstellt_iso"_s, &d.erstelltAm}, {u"geaendert_iso"_s, &d.geaendertAm}},
        u"Dokument"_s,
        d.id);
    return d;
}

} // namespace dokument
