#include "models/belege/BelegNotiz.h"

#include "kern/EnumTabelle.h"
#include "kern/json/Tolerant.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

struct ZielgruppenDaten
{
    BelegNotizKategorie kategorie = BelegNotizKategorie::intern;
    QString beschreibung;
};

const EnumTabelle<BelegNotizZielgruppe, ZielgruppenDaten> &zielgruppen()
{
    using Z = BelegNotizZielgruppe;
    using K = BelegNotizKategorie;
    static const EnumTabelle<Z, ZielgruppenDaten> t {
        {enumWert<Z::intern>, u"Intern"_s, {K::intern, u"Nur intern"_s}},
        {enumWert<Z::kundeAngebot>, u"Angebot"_s, {K::kunde, u"Auf Angebot"_s}},
        {enumWert<Z::kundeAuftragsbestaetigung>, u"AB"_s, {K::kunde, u"Auf Auftragsbestätigung"_s}},
        {enumWert<Z::kundeRechnung>, u"Rechnung"_s, {K::kunde, u"Auf Rechnung"_s}},
        {enumWert<Z::kundeMahnung>, u"Mahnung"_s, {K::kunde, u"Auf Mahnung"_s}},
        {enumWert<Z::kundeGutschrift>, u"Gutschrift"_s, {K::kunde, u"Auf Gutschrift / Storno"_s}},
        {enumWert<Z::kundeReklamation>, u"Reklamation"_s, {K::kunde, u"Auf Kunden-Reklamation"_s}},
        {enumWert<Z::kundeLieferscheinStrecke>,
         u"LS-Strecke"_s,
         {K::kunde, u"Auf Lieferschein (Strecke)"_s}},
        {enumWert<Z::kundeWartungsvertrag>, u"Wartung"_s, {K::kunde, u"Auf Wartungsvertrag"_s}},
        {enumWert<Z::lieferantAnfrage>,
         u"Anfrage"_s,
         {K::lieferant, u"Auf Anfrage an Lieferant"_s}},
        {enumWert<Z::lieferantBestellung>,
         u"Bestellung"_s,
         {K::lieferant, u"Auf Bestellung an Lieferant"_s}},
        {enumWert<Z::lieferantReklamation>,
         u"Retoure"_s,
         {K::lieferant, u"Auf Retoure / Reklamation an Lieferant"_s}},
        {enumWert<Z::lagerWareneingang>,
         u"Wareneingang"_s,
         {K::lager, u"Auf Wareneingangs-Beleg"_s}},
        {enumWert<Z::lagerLieferscheinAnLager>,
         u"LS-Lager"_s,
         {K::lager, u"Auf Lieferschein (an Lager)"_s}},
    };
    return t;
}

// One older audience text and what it stands for, per kind; a text not listed is internal.
struct Altwert
{
    BelegNotizAltform art;
    QString text;
    BelegNotizTags tags;
};

const QList<Altwert> &altwerte()
{
    using A = BelegNotizAltform;
    using Z = BelegNotizZielgruppe;
    static const QList<Altwert> t {
        {A::anfrage, u"lieferant"_s, {Z::lieferantAnfrage}},
        {A::anfrage, u"grosshandel"_s, {Z::lieferantAnfrage}},
        {A::anfrage, u"angebot"_s, {Z::kundeAngebot}},
        {A::anfrage, u"auftrag"_s, {Z::kundeAuftragsbestaetigung}},
        {A::anfrage, u"rechnung"_s, {Z::kundeRechnung}},
        {A::angebot, u"nurAngebot"_s, {Z::kundeAngebot}},
        {A::angebot, u"nurAuftrag"_s, {Z::kundeAuftragsbestaetigung}},
        {A::angebot, u"nurRechnung"_s, {Z::kundeRechnung}},
        {A::angebot, u"angebotUndRechnung"_s, {Z::kundeAngebot, Z::kundeRechnung}},
        {A::angebot,
         u"alleBelege"_s,
         {Z::kundeAngebot, Z::kundeAuftragsbestaetigung, Z::kundeRechnung}},
        {A::angebot, u"grosshandel"_s, {Z::lieferantBestellung}},
        {A::auftrag, u"nurAuftrag"_s, {Z::kundeAuftragsbestaetigung}},
        {A::auftrag, u"nurRechnung"_s, {Z::kundeRechnung}},
        {A::auftrag, u"auftragUndRechnung"_s, {Z::kundeAuftragsbestaetigung, Z::kundeRechnung}},
        {A::auftrag, u"alleBelege"_s, {Z::kundeAuftragsbestaetigung, Z::kundeRechnung}},
        {A::auftrag, u"grosshandel"_s, {Z::lieferantBestellung}},
        {A::bestellung, u"lieferant"_s, {Z::lieferantBestellung}},
        {A::rechnung, u"kunde"_s, {Z::kundeRechnung}},
    };
    return t;
}

QString notizText(const json::Json &j, const char *schluessel)
{
    const auto it = j.find(schluessel);
    return it != j.end() && it->is_string() ? json::text(it->get<std::string>()) : QString();
}

} // namespace

namespace belegnotiz {

BelegNotizKategorie kategorie(BelegNotizZielgruppe z)
{
    return zielgruppen().daten(z).kategorie;
}

QString name(BelegNotizZielgruppe z)
{
    return zielgruppen().name(z);
}

QString kurz(BelegNotizZielgruppe z)
{
    return zielgruppen().bezeichnung(z);
}

QString beschreibung(BelegNotizZielgruppe z)
{
    return zielgruppen().daten(z).beschreibung;
}

QString kategorieLabel(BelegNotizKategorie k)
{
    switch (k) {
    case BelegNotizKategorie::intern:
        return u"Intern"_s;
    case BelegNotizKategorie::kunde:
        return u"An Kunde"_s;
    case BelegNotizKategorie::lieferant:
        return u"An Lieferant"_s;
    case BelegNotizKategorie::lager:
        return u"Lager"_s;
    }
    return {};
}

QList<BelegNotizZielgruppe> tagsDerKategorie(BelegNotizKategorie k)
{
    QList<BelegNotizZielgruppe> ergebnis;
    for (const auto &z : zielgruppen().zeilen())
        if (z.daten.kategorie == k)
            ergebnis << z.wert;
    return ergebnis;
}

json::Json tagsZuJson(const BelegNotizTags &tags)
{
    json::Json liste = json::Json::array();
    for (const BelegNotizZielgruppe z : tags)
        liste.push_back(json::utf8(name(z)));
    return liste;
}

BelegNotizTags tagsAusJson(const json::Json &wert)
{
    BelegNotizTags tags;
    if (!wert.is_array())
        return tags;
    for (const json::Json &e : wert) {
        if (!e.is_string())
            continue;
        const auto z = zielgruppen().namen().finde(json::text(e.get<std::string>()));
        if (z && !tags.contains(*z))
            tags << *z;
    }
    return tags;
}

BelegNotizTags ausAltform(BelegNotizAltform art, const QString &zielgruppe)
{
    if (art == BelegNotizAltform::keine)
        return {};
    for (const Altwert &a : altwerte())
        if (a.art == art && a.text == zielgruppe)
            return a.tags;
    return {BelegNotizZielgruppe::intern};
}

BelegNotizTags umschalten(BelegNotizTags tags, BelegNotizZielgruppe z)
{
    if (!tags.removeOne(z))
        tags << z;
    return tags;
}

BelegNotiz lese(const json::Json &j, BelegNotizAltform art)
{
    BelegNotiz n;
    if (!j.is_object())
        return {QUuid::createUuid().toString(QUuid::WithoutBraces), ausAltform(art, {}), {}};
    n.id = notizText(j, "id");
    if (n.id.isEmpty())
        n.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    n.text = notizText(j, "text");
    const auto tags = j.find("tags");
    if (tags != j.end() && !tags->is_null())
        n.tags = tagsAusJson(*tags);
    else
        n.tags = ausAltform(art, notizText(j, "zielgruppe"));
    return n;
}

json::Json schreibe(const BelegNotiz &notiz)
{
    json::Json j = json::Json::object();
    j["id"] = json::utf8(notiz.id);
    j["tags"] = tagsZuJson(notiz.tags);
    j["text"] = json::utf8(notiz.text);
    return j;
}

QList<BelegNotiz> fuer(const QList<BelegNotiz> &notizen, BelegNotizZielgruppe z)
{
    QList<BelegNotiz> ergebnis;
    for (const BelegNotiz &n : notizen)
        if (n.fuer(z))
            ergebnis << n;
    return ergebnis;
}

QList<BelegNotiz> listeLesen(const json::Json &j, const json::LeseKontext &k, BelegNotizAltform art)
{
    json::Json liste = j;
    if (j.is_string()) {
        if (j.get<std::string>().empty())
            return {};
        try {
            liste = json::detail::jsonAusText(j, k);
        } catch (const json::LeseFehler &) {
            return {};
        }
    }
    QList<BelegNotiz> notizen;
    if (!liste.is_array())
        return notizen;
    for (const json::Json &e : liste)
        if (e.is_object())
            notizen << lese(e, art);
    return notizen;
}

json::Json listeSchreiben(const QList<BelegNotiz> &notizen)
{
    json::Json liste = json::Json::array();
    for (const BelegNotiz &n : notizen)
        liste.push_back(schreibe(n));
    return liste;
}

} // namespace belegnotiz
