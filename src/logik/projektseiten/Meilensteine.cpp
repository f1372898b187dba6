#include "logik/projektseiten/Meilensteine.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString meilensteinPraefix = u"Projektmeilensteine: "_s;

const QStringList &meilensteinLabels()
{
    static const QStringList labels {
        u"Planung abschließen"_s, u"Angebotsabgabe"_s, u"Vergabedatum"_s};
    return labels;
}

QString meilensteinTag(const QDateTime &zeit)
{
    return zeit.toString(u"dd.MM.yyyy"_s);
}

} // namespace

namespace projektseiten {

QList<Meilenstein> meilensteine(const std::optional<QDateTime> &planungsAbschluss,
                                const std::optional<QDateTime> &angebotsAbgabe,
                                const std::optional<QDateTime> &vergabeDatum)
{
    QList<Meilenstein> liste;
    const std::optional<QDateTime> *daten[] = {&planungsAbschluss, &angebotsAbgabe, &vergabeDatum};
    for (int i = 0; i < 3; ++i)
        if (*daten[i])
            liste.append({meilensteinLabels()[i], **daten[i]});
    return liste;
}

std::optional<QDateTime> faelligkeit(const QList<Meilenstein> &liste, const QDateTime &jetzt)
{
    if (liste.isEmpty())
        return std::nullopt;
    QList<QDateTime> daten;
    for (const Meilenstein &m : liste)
        daten.append(m.datum);
    std::sort(daten.begin(), daten.end());
    const QDateTime heute(jetzt.toLocalTime().date(), QTime(0, 0));
    for (const QDateTime &d : std::as_const(daten))
        if (d >= heute)
            return d;
    return daten.first();
}

QString meilensteinBeschreibung(const QList<Meilenstein> &liste)
{
    QStringList zeilen;
    for (const Meilenstein &m : liste)
        zeilen << m.label + u": "_s + meilensteinTag(m.datum);
    return zeilen.join(u'\n');
}

QString erinnerungText(const Meilenstein &meilenstein)
{
    return u"Erinnerung: "_s + meilenstein.label + u" am "_s + meilensteinTag(meilenstein.datum);
}

QString meilensteinTitel(const QString &projektName)
{
    return meilensteinPraefix + projektName;
}

bool istAltePhasenAufgabe(const QString &titel, const QString &projektName)
{
    for (const QString &vorsatz :
         {u"Planung abschließen: "_s, u"Angebotsabgabe: "_s, u"Vergabe: "_s})
        if (titel == vorsatz + projektName)
            return true;
    return false;
}

std::optional<qsizetype> meilensteinAufgabe(const QList<TodoAufgabe> &aufgaben,
                                            const QString &projektId,
                                            const QString &projektName)
{
    const QString titel = meilensteinTitel(projektName);
    std::optional<qsizetype> frueher;
    for (qsizetype i = 0; i < aufgaben.size(); ++i) {
        if (aufgaben[i].projektId != projektId)
            continue;
        if (aufgaben[i].titel == titel)
            return i;
        if (!frueher && aufgaben[i].titel.startsWith(meilensteinPraefix))
            frueher = i;
    }
    return frueher;
}

UnterpunktPlan unterpunktPlan(const QList<TodoUnterpunkt> &vorhanden,
                              const QList<Meilenstein> &liste)
{
    UnterpunktPlan plan;
    QStringList aktuelle;
    for (int i = 0; i < liste.size(); ++i) {
        const Meilenstein &m = liste[i];
        aktuelle << m.label;
        const auto it = std::find_if(
            vorhanden.begin(), vorhanden.end(), [&](const auto &u) { return u.titel == m.label; });
        if (it == vorhanden.end())
            plan.hinzufuegen.append({i, m});
        else if (it->faelligAm != m.datum)
            plan.datumAendern.append({it->id, m});
    }
    for (const TodoUnterpunkt &u : vorhanden)
        if (meilensteinLabels().contains(u.titel) && !aktuelle.contains(u.titel))
            plan.loeschen << u.id;
    return plan;
}

CockpitAufgabeWahl cockpitAufgabe(bool aufgabenGeladen,
                                  bool anlegenLaeuft,
                                  const QList<TodoAufgabe> &aufgaben,
                                  const QString &projektId,
                                  const QString &projektName)
{
    using S = CockpitAufgabeWahl::Schritt;
    const QString titel = meilensteinTitel(projektName);
    std::optional<qsizetype> erste;
    for (qsizetype i = 0; i < aufgaben.size(); ++i) {
        if (aufgaben[i].projektId != projektId)
            continue;
        if (aufgaben[i].titel == titel)
            return {S::zeigen, aufgaben[i].id};
        if (!erste)
            erste = i;
    }
    if (erste)
        return {S::zeigen, aufgaben[*erste].id};
    // A list still loading holds no tasks yet: adding now would give the project a second one.
    if (!aufgabenGeladen || anlegenLaeuft)
        return {S::warten, {}};
    return {S::anlegen, {}};
}

} // namespace projektseiten
