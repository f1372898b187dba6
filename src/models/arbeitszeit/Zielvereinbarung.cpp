#include "models/arbeitszeit/Zielvereinbarung.h"

#include "kern/Id.h"
#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "models/reisen/ReiseZeilen.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace ziel {
namespace {

struct Eintrag
{
    ZielStatus status;
    QStringView name;
    QStringView label;
};

constexpr std::array<Eintrag, 5> tabelle {{
    {ZielStatus::offen, u"offen", u"Offen"},
    {ZielStatus::inArbeit, u"inArbeit", u"In Arbeit"},
    {ZielStatus::erreicht, u"erreicht", u"Erreicht"},
    {ZielStatus::teilweiseErreicht, u"teilweiseErreicht", u"Teilweise erreicht"},
    {ZielStatus::nichtErreicht, u"nichtErreicht", u"Nicht erreicht"},
}};

const Eintrag &eintrag(ZielStatus s)
{
    for (const Eintrag &e : tabelle)
        if (e.status == s)
            return e;
    return tabelle.front();
}

} // namespace

using reisezeilen::alsText;

const QList<ZielStatus> &status()
{
    static const QList<ZielStatus> liste = [] {
        QList<ZielStatus> l;
        for (const Eintrag &e : tabelle)
            l.append(e.status);
        return l;
    }();
    return liste;
}

QString name(ZielStatus status)
{
    return eintrag(status).name.toString();
}

QString label(ZielStatus status)
{
    return eintrag(status).label.toString();
}

ZielStatus statusVon(const QString &text)
{
    for (const Eintrag &e : tabelle)
        if (e.name == text)
            return e.status;
    return ZielStatus::offen;
}

Zielvereinbarung neu(const QString &beschreibung,
                     const std::optional<QDateTime> &faelligkeit,
                     const QString &gespraechId,
                     const QString &titel,
                     const QDateTime &jetzt)
{
    Zielvereinbarung z;
    z.id = ids::uuid();
    z.gespraechId = gespraechId;
    z.titel = titel;
    z.beschreibung = beschreibung;
    z.faelligkeit = faelligkeit;
    z.erstelltAm = jetzt;
    z.geaendertAm = jetzt;
    return z;
}

QVariantMap alsZeile(const Zielvereinbarung &z)
{
    return {{u"id"_s, z.id},
            {u"gespraech_id"_s, alsText(z.gespraechId)},
            {u"titel"_s, alsText(z.titel)},
            {u"beschreibung"_s, alsText(z.beschreibung)},
            {u"faelligkeit_iso"_s,
             z.faelligkeit ? QVariant(arbeitszeitform::zeitText(*z.faelligkeit))
                           : QVariant(QMetaType::fromType<QString>())},
            {u"status"_s, name(z.status)},
            {u"bewertungs_notiz"_s, alsText(z.bewertungsNotiz)},
            {u"erstellt_iso"_s, arbeitszeitform::zeitText(z.erstelltAm)},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(z.geaendertAm)}};
}

json::Json cloudForm(const Zielvereinbarung &z)
{
    static const QStringList spalten = {u"id"_s,
                                        u"gespraech_id"_s,
                                        u"titel"_s,
                                        u"beschreibung"_s,
                                        u"faelligkeit_iso"_s,
                                        u"status"_s,
                                        u"bewertungs_notiz"_s,
                                        u"erstellt_iso"_s,
                                        u"geaendert_iso"_s};
    return arbeitszeitform::zeilenForm(alsZeile(z), spalten);
}

Zielvereinbarung ausZeile(const QVariantMap &zeile, const QTimeZone &zone)
{
    Zielvereinbarung z;
    z.id = arbeitszeitform::zelle(zeile, u"id"_s);
    z.gespraechId = arbeitszeitform::zelle(zeile, u"gespraech_id"_s);
    z.titel = arbeitszeitform::zelle(zeile, u"titel"_s);
    z.beschreibung = arbeitszeitform::zelle(zeile, u"beschreibung"_s);
    z.faelligkeit =
        arbeitszeitform::liesZeit(arbeitszeitform::zelle(zeile, u"faelligkeit_iso"_s), zone);
    z.status = statusVon(arbeitszeitform::zelle(zeile, u"status"_s));
    z.bewertungsNotiz = arbeitszeitform::zelle(zeile, u"bewertungs_notiz"_s);
    arbeitszeitform::pflichtZeiten(
        zeile,
        zone,
        {{u"erstellt_iso"_s, &z.erstelltAm}, {u"geaendert_iso"_s, &z.geaendertAm}},
        u"Ziel"_s,
        z.id);
    return z;
}

} // namespace ziel
