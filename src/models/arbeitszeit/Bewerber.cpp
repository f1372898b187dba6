#include "models/arbeitszeit/Bewerber.h"

#include "kern/Id.h"
#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"

#include <array>

using namespace Qt::StringLiterals;

namespace bewerber {
namespace {

struct Eintrag
{
    BewerberStatus status;
    QStringView name;
    QStringView label;
    BewerberListe liste;
};

constexpr std::array<Eintrag, 8> tabelle {{
    {BewerberStatus::eingegangen, u"eingegangen", u"Eingegangen", BewerberListe::aktiv},
    {BewerberStatus::screening, u"screening", u"Screening", BewerberListe::aktiv},
    {BewerberStatus::gespraech, u"gespraech", u"Gespräch", BewerberListe::aktiv},
    {BewerberStatus::probearbeit, u"probearbeit", u"Probearbeit", BewerberListe::aktiv},
    {BewerberStatus::zusage, u"zusage", u"Zusage", BewerberListe::eingestellt},
    {BewerberStatus::absage, u"absage", u"Absage", BewerberListe::abgesagt},
    {BewerberStatus::eingestellt, u"eingestellt", u"Eingestellt", BewerberListe::eingestellt},
    {BewerberStatus::zurueckgezogen, u"zurueckgezogen", u"Zurückgezogen", BewerberListe::abgesagt},
}};

const Eintrag &eintrag(BewerberStatus s)
{
    for (const Eintrag &e : tabelle)
        if (e.status == s)
            return e;
    return tabelle.front();
}

QString alsText(const QString &t)
{
    return t.isNull() ? u""_s : t;
}

} // namespace

const QList<BewerberStatus> &stati()
{
    static const QList<BewerberStatus> liste = [] {
        QList<BewerberStatus> l;
        for (const Eintrag &e : tabelle)
            l.append(e.status);
        return l;
    }();
    return liste;
}

QString name(BewerberStatus status)
{
    return eintrag(status).name.toString();
}

QString label(BewerberStatus status)
{
    return eintrag(status).label.toString();
}

BewerberListe listeVon(BewerberStatus status)
{
    return eintrag(status).liste;
}

BewerberStatus statusVon(const QString &text)
{
    for (const Eintrag &e : tabelle)
        if (e.name == text)
            return e.status;
    return BewerberStatus::eingegangen;
}

Bewerber neu(const QString &email,
             const QString &lizenzSchluessel,
             const QString &name,
             const QString &position,
             const QString &quelle,
             const QString &telefon,
             const QDateTime &jetzt)
{
    Bewerber b;
    b.id = ids::uuid();
    b.lizenzSchluessel = lizenzSchluessel;
    b.name = name;
    b.email = email;
    b.telefon = telefon;
    b.position = position;
    b.eingangAm = jetzt;
    b.quelle = quelle;
    b.erstelltAm = jetzt;
    b.geaendertAm = jetzt;
    return b;
}

QVariantMap alsZeile(const Bewerber &b)
{
    return {{u"id"_s, b.id},
            {u"lizenz_schluessel"_s, alsText(b.lizenzSchluessel)},
            {u"name"_s, alsText(b.name)},
            {u"email"_s, alsText(b.email)},
            {u"telefon"_s, alsText(b.telefon)},
            {u"position"_s, alsText(b.position)},
            {u"status"_s, name(b.status)},
            {u"eingangs_iso"_s, arbeitszeitform::zeitText(b.eingangAm)},
            {u"naechster_termin_iso"_s,
             b.naechsterTermin ? QVariant(arbeitszeitform::zeitText(*b.naechsterTermin))
                               : QVariant(QMetaType::fromType<QString>())},
            {u"quelle"_s, alsText(b.quelle)},
            {u"notiz"_s, alsText(b.notiz)},
            {u"anschreiben_pfad"_s, alsText(b.anschreibenPfad)},
            {u"lebenslauf_pfad"_s, alsText(b.lebenslaufPfad)},
            {u"erstellt_iso"_s, arbeitszeitform::zeitText(b.erstelltAm)},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(b.geaendertAm)}};
}

json::Json cloudForm(const Bewerber &b)
{
    return {{"id", json::utf8(b.id)},
            {"lizenz_schluessel", json::utf8(b.lizenzSchluessel)},
            {"name", json::utf8(b.name)},
            {"email", json::utf8(b.email)},
            {"telefon", json::utf8(b.telefon)},
            {"position", json::utf8(b.position)},
            {"status", json::utf8(name(b.status))},
            {"eingangs_iso", json::utf8(arbeitszeitform::zeitText(b.eingangAm))},
            {"naechster_termin_iso",
             b.naechsterTermin
                 ? json::Json(json::utf8(arbeitszeitform::zeitText(*b.naechsterTermin)))
                 : json::Json(nullptr)},
            {"quelle", json::utf8(b.quelle)},
            {"notiz", json::utf8(b.notiz)},
            {"anschreiben_pfad", json::utf8(b.anschreibenPfad)},
            {"lebenslauf_pfad", json::utf8(b.lebenslaufPfad)},
            {"erstellt_iso", json::utf8(arbeitszeitform::zeitText(b.erstelltAm))},
            {"geaendert_iso", json::utf8(arbeitszeitform::zeitText(b.geaendertAm))}};
}

Bewerber ausZeile(const QVariantMap &z, const QTimeZone &zone)
{
    Bewerber b;
    b.id = arbeitszeitform::zelle(z, u"id"_s);
    b.lizenzSchluessel = arbeitszeitform::zelle(z, u"lizenz_schluessel"_s);
    b.name = arbeitszeitform::zelle(z, u"name"_s);
    b.email = arbeitszeitform::zelle(z, u"email"_s);
    b.telefon = arbeitszeitform::zelle(z, u"telefon"_s);
    b.position = arbeitszeitform::zelle(z, u"position"_s);
    b.status = statusVon(arbeitszeitform::zelle(z, u"status"_s));
    b.naechsterTermin =
        arbeitszeitform::liesZeit(arbeitszeitform::zelle(z, u"naechster_termin_iso"_s), zone);
    b.quelle = arbeitszeitform::zelle(z, u"quelle"_s);
    b.notiz = arbeitszeitform::zelle(z, u"notiz"_s);
    b.anschreibenPfad = arbeitszeitform::zelle(z, u"anschreiben_pfad"_s);
    b.lebenslaufPfad = arbeitszeitform::zelle(z, u"lebenslauf_pfad"_s);
    arbeitszeitform::pflichtZeiten(z,
                                   zone,
                                   {{u"eingangs_iso"_s, &b.eingangAm},
                                    {u"erstellt_iso"_s, &b.erstelltAm},
                                    {u"geaendert_iso"_s, &b.geaendertAm}},
                                   u"Bewerber"_s,
                                   b.id);
    return b;
}

} // namespace bewerber
