#include "models/arbeitszeit/Mitarbeitergespraech.h"

#include "kern/Id.h"
#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "models/reisen/ReiseZeilen.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace gespraech {
namespace {

struct Eintrag
{
    GespraechsTyp typ;
    QStringView name;
    QStringView label;
};

constexpr std::array<Eintrag, 7> tabelle {{
    {GespraechsTyp::jahresgespraech, u"jahresgespraech", u"Jahresgespräch"},
    {GespraechsTyp::probezeit, u"probezeit", u"Probezeit-Gespräch"},
    {GespraechsTyp::zwischengespraech, u"zwischengespraech", u"Zwischengespräch"},
    {GespraechsTyp::austrittsgespraech, u"austrittsgespraech", u"Austrittsgespräch"},
    {GespraechsTyp::feedback, u"feedback", u"Feedback-Gespräch"},
    {GespraechsTyp::konflikt, u"konflikt", u"Konfliktgespräch"},
    {GespraechsTyp::sonstiges, u"sonstiges", u"Sonstiges"},
}};

const Eintrag &eintrag(GespraechsTyp t)
{
    for (const Eintrag &e : tabelle)
        if (e.typ == t)
            return e;
    return tabelle.back();
}

} // namespace

using reisezeilen::alsText;

const QList<GespraechsTyp> &typen()
{
    static const QList<GespraechsTyp> liste = [] {
        QList<GespraechsTyp> l;
        for (const Eintrag &e : tabelle)
            l.append(e.typ);
        return l;
    }();
    return liste;
}

QString name(GespraechsTyp typ)
{
    return eintrag(typ).name.toString();
}

QString label(GespraechsTyp typ)
{
    return eintrag(typ).label.toString();
}

GespraechsTyp typVon(const QString &text)
{
    for (const Eintrag &e : tabelle)
        if (e.name == text)
            return e.typ;
    return GespraechsTyp::sonstiges;
}

Mitarbeitergespraech neu(const QDateTime &datum,
                         const QString &gefuehrtVon,
                         const QString &lizenzSchluessel,
                         const QString &mitarbeiterUid,
                         int slotNr,
                         GespraechsTyp typ,
                         const QDateTime &jetzt)
{
    Mitarbeitergespraech g;
    g.id = ids::uuid();
    g.slotNr = slotNr;
    g.lizenzSchluessel = lizenzSchluessel;
    g.mitarbeiterUid = mitarbeiterUid;
    g.typ = typ;
    g.datum = datum;
    g.gefuehrtVon = gefuehrtVon;
    g.erstelltAm = jetzt;
    g.geaendertAm = jetzt;
    return g;
}

QVariantMap alsZeile(const Mitarbeitergespraech &g)
{
    return {{u"id"_s, g.id},
            {u"slot_nr"_s, g.slotNr},
            {u"lizenz_schluessel"_s, alsText(g.lizenzSchluessel)},
            {u"mitarbeiter_uid"_s, alsText(g.mitarbeiterUid)},
            {u"typ"_s, name(g.typ)},
            {u"datum_iso"_s, arbeitszeitform::zeitText(g.datum)},
            {u"gefuehrt_von"_s, alsText(g.gefuehrtVon)},
            {u"inhalt"_s, alsText(g.inhalt)},
            {u"naechste_runde_iso"_s, arbeitszeitform::zeitOderNull(g.naechsteRunde)},
            {u"fuer_mitarbeiter_sichtbar"_s, g.fuerMitarbeiterSichtbar ? 1 : 0},
            {u"erstellt_iso"_s, arbeitszeitform::zeitText(g.erstelltAm)},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(g.geaendertAm)}};
}

json::Json cloudForm(const Mitarbeitergespraech &g)
{
    static const QStringList spalten = {u"id"_s,
                                        u"slot_nr"_s,
                                        u"lizenz_schluessel"_s,
                                        u"mitarbeiter_uid"_s,
                                        u"typ"_s,
                                        u"datum_iso"_s,
                                        u"gefuehrt_von"_s,
                                        u"inhalt"_s,
                                        u"naechste_runde_iso"_s,
                                        u"fuer_mitarbeiter_sichtbar"_s,
                                        u"erstellt_iso"_s,
                                        u"geaendert_iso"_s};
    return arbeitszeitform::zeilenForm(alsZeile(g), spalten);
}

Mitarbeitergespraech ausZeile(const QVariantMap &z, const QTimeZone &zone)
{
    Mitarbeitergespraech g;
    g.id = arbeitszeitform::zelle(z, u"id"_s);
    const QVariant slot = z.value(u"slot_nr"_s);
    g.slotNr = slot.isNull() ? 0 : slot.toInt();
    g.lizenzSchluessel = arbeitszeitform::zelle(z, u"lizenz_schluessel"_s);
    g.mitarbeiterUid = arbeitszeitform::zelle(z, u"mitarbeiter_uid"_s);
    g.typ = typVon(arbeitszeitform::zelle(z, u"typ"_s));
    g.gefuehrtVon = arbeitszeitform::zelle(z, u"gefuehrt_von"_s);
    g.inhalt = arbeitszeitform::zelle(z, u"inhalt"_s);
    g.naechsteRunde =
        arbeitszeitform::liesZeit(arbeitszeitform::zelle(z, u"naechste_runde_iso"_s), zone);
    // only 1 releases the talk to the employee
    g.fuerMitarbeiterSichtbar = z.value(u"fuer_mitarbeiter_sichtbar"_s).toInt() == 1;
    arbeitszeitform::pflichtZeiten(z,
                                   zone,
                                   {{u"datum_iso"_s, &g.datum},
                                    {u"erstellt_iso"_s, &g.erstelltAm},
                                    {u"geaendert_iso"_s, &g.geaendertAm}},
                                   u"Gespräch"_s,
                                   g.id);
    return g;
}

} // namespace gespraech
