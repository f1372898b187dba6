#include "models/arbeitszeit/Notfallkontakt.h"

#include "kern/Id.h"
#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace notfall {
namespace {

struct Eintrag
{
    NotfallBeziehung beziehung;
    QStringView name;
    QStringView label;
};

constexpr std::array<Eintrag, 9> tabelle {{
    {NotfallBeziehung::ehepartner, u"ehepartner", u"Ehepartner/in"},
    {NotfallBeziehung::partner, u"partner", u"Partner/in"},
    {NotfallBeziehung::eltern, u"eltern", u"Eltern"},
    {NotfallBeziehung::kind, u"kind", u"Kind"},
    {NotfallBeziehung::geschwister, u"geschwister", u"Geschwister"},
    {NotfallBeziehung::freund, u"freund", u"Freund/in"},
    {NotfallBeziehung::verwandter, u"verwandter", u"Verwandte/r"},
    {NotfallBeziehung::nachbar, u"nachbar", u"Nachbar/in"},
    {NotfallBeziehung::sonstiges, u"sonstiges", u"Sonstiges"},
}};

const Eintrag &eintrag(NotfallBeziehung b)
{
    for (const Eintrag &e : tabelle)
        if (e.beziehung == b)
            return e;
    return tabelle.back();
}

QString alsText(const QString &t)
{
    return t.isNull() ? u""_s : t;
}

} // namespace

const QList<NotfallBeziehung> &beziehungen()
{
    static const QList<NotfallBeziehung> liste = [] {
        QList<NotfallBeziehung> l;
        for (const Eintrag &e : tabelle)
            l.append(e.beziehung);
        return l;
    }();
    return liste;
}

QString name(NotfallBeziehung beziehung)
{
    return eintrag(beziehung).name.toString();
}

QString label(NotfallBeziehung beziehung)
{
    return eintrag(beziehung).label.toString();
}

NotfallBeziehung beziehungVon(const QString &text)
{
    for (const Eintrag &e : tabelle)
        if (e.name == text)
            return e.beziehung;
    return NotfallBeziehung::sonstiges;
}

Notfallkontakt neu(NotfallBeziehung beziehung,
                   const QString &email,
                   const QString &lizenzSchluessel,
                   const QString &mitarbeiterUid,
                   const QString &name,
                   int prioritaet,
                   int slotNr,
                   const QString &telefon,
                   const QDateTime &jetzt)
{
    Notfallkontakt k;
    k.id = ids::uuid();
    k.slotNr = slotNr;
    k.lizenzSchluessel = lizenzSchluessel;
    k.mitarbeiterUid = mitarbeiterUid;
    k.name = name;
    k.beziehung = beziehung;
    k.telefon = telefon;
    k.email = email;
    k.prioritaet = prioritaet;
    k.erstelltAm = jetzt;
    k.geaendertAm = jetzt;
    return k;
}

QVariantMap alsZeile(const Notfallkontakt &k)
{
    return {{u"id"_s, k.id},
            {u"slot_nr"_s, k.slotNr},
            {u"lizenz_schluessel"_s, alsText(k.lizenzSchluessel)},
            {u"mitarbeiter_uid"_s, alsText(k.mitarbeiterUid)},
            {u"name"_s, alsText(k.name)},
            {u"beziehung"_s, name(k.beziehung)},
            {u"telefon"_s, alsText(k.telefon)},
            {u"email"_s, alsText(k.email)},
            {u"anschrift"_s, alsText(k.anschrift)},
            {u"prioritaet"_s, k.prioritaet},
            {u"notiz"_s, alsText(k.notiz)},
            {u"erstellt_iso"_s, arbeitszeitform::zeitText(k.erstelltAm)},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(k.geaendertAm)}};
}

json::Json cloudForm(const Notfallkontakt &k)
{
    return {{"id", json::utf8(k.id)},
            {"slot_nr", k.slotNr},
            {"lizenz_schluessel", json::utf8(k.lizenzSchluessel)},
            {"mitarbeiter_uid", json::utf8(k.mitarbeiterUid)},
            {"name", json::utf8(k.name)},
            {"beziehung", json::utf8(name(k.beziehung))},
            {"telefon", json::utf8(k.telefon)},
            {"email", json::utf8(k.email)},
            {"anschrift", json::utf8(k.anschrift)},
            {"prioritaet", k.prioritaet},
            {"notiz", json::utf8(k.notiz)},
            {"erstellt_iso", json::utf8(arbeitszeitform::zeitText(k.erstelltAm))},
            {"geaendert_iso", json::utf8(arbeitszeitform::zeitText(k.geaendertAm))}};
}

Notfallkontakt ausZeile(const QVariantMap &z, const QTimeZone &zone)
{
    Notfallkontakt k;
    k.id = arbeitszeitform::zelle(z, u"id"_s);
    const QVariant slot = z.value(u"slot_nr"_s);
    k.slotNr = slot.isNull() ? 0 : slot.toInt();
    k.lizenzSchluessel = arbeitszeitform::zelle(z, u"lizenz_schluessel"_s);
    k.mitarbeiterUid = arbeitszeitform::zelle(z, u"mitarbeiter_uid"_s);
    k.name = arbeitszeitform::zelle(z, u"name"_s);
    k.beziehung = beziehungVon(arbeitszeitform::zelle(z, u"beziehung"_s));
    k.telefon = arbeitszeitform::zelle(z, u"telefon"_s);
    k.email = arbeitszeitform::zelle(z, u"email"_s);
    k.anschrift = arbeitszeitform::zelle(z, u"anschrift"_s);
    const QVariant prio = z.value(u"prioritaet"_s);
    k.prioritaet = prio.isNull() ? 1 : prio.toInt();
    k.notiz = arbeitszeitform::zelle(z, u"notiz"_s);
    arbeitszeitform::pflichtZeiten(
        z,
        zone,
        {{u"erstellt_iso"_s, &k.erstelltAm}, {u"geaendert_iso"_s, &k.geaendertAm}},
        u"Notfallkontakt"_s,
        k.id);
    return k;
}

} // namespace notfall
