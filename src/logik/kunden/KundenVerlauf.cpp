#include "logik/kunden/KundenVerlauf.h"

#include "models/kunden/KundenEnums.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kundenverlauf {

QList<Eintrag> eintraege(const QList<KundeAenderungModel> &aenderungen,
                         const QList<AktivitaetModel> &aktivitaeten,
                         std::optional<Art> filter)
{
    QList<Eintrag> aus;
    aus.reserve(aenderungen.size() + aktivitaeten.size());
    if (!filter || *filter == Art::stammdaten)
        for (qsizetype i = 0; i < aenderungen.size(); ++i)
            aus.append({Art::stammdaten, aenderungen[i].zeitpunkt, i});
    if (!filter || *filter == Art::aktivitaet)
        for (qsizetype i = 0; i < aktivitaeten.size(); ++i)
            aus.append({Art::aktivitaet, aktivitaeten[i].datum, i});
    std::stable_sort(aus.begin(), aus.end(), [](const Eintrag &a, const Eintrag &b) {
        return a.zeitpunkt > b.zeitpunkt;
    });
    return aus;
}

QList<Zeile> zeilen(const QList<Eintrag> &eintraege)
{
    QList<Zeile> aus;
    aus.reserve(eintraege.size() + eintraege.size() / 4 + 1);
    QDate vorher;
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const QDate tag = eintraege[i].zeitpunkt.toLocalTime().date();
        if (i == 0 || tag != vorher)
            aus.append({tag, -1});
        aus.append({tag, i});
        vorher = tag;
    }
    return aus;
}

QString tagesKopf(const QDate &tag, const QDate &heute)
{
    if (tag == heute)
        return u"Heute"_s;
    if (tag == heute.addDays(-1))
        return u"Gestern"_s;
    return QLocale(QLocale::German).toString(tag, u"dddd, dd.MM.yyyy"_s);
}

QString text(const Eintrag &e,
             const QList<KundeAenderungModel> &aenderungen,
             const QList<AktivitaetModel> &aktivitaeten)
{
    const QString uhrzeit = e.zeitpunkt.toLocalTime().toString(u"HH:mm"_s) + u"  "_s;
    if (e.art == Art::stammdaten) {
        const auto &a = aenderungen[e.index];
        QString t = uhrzeit + a.feld + u": "_s;
        if (a.alterWert.isEmpty())
            t += a.neuerWert;
        else
            t += a.alterWert + u" → "_s + (a.neuerWert.isEmpty() ? u"–"_s : a.neuerWert);
        if (a.nutzerName && !a.nutzerName->isEmpty())
            t += u" (%1)"_s.arg(*a.nutzerName);
        return t;
    }
    const auto &a = aktivitaeten[e.index];
    QString t = uhrzeit + bezeichnung(a.typ) + u": "_s + a.beschreibung;
    if (a.ergebnis && !a.ergebnis->isEmpty())
        t += u" — "_s + *a.ergebnis;
    return t;
}

} // namespace kundenverlauf
