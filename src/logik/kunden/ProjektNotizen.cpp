#include "logik/kunden/ProjektNotizen.h"

#include "kern/EnumText.h"
#include "logik/kunden/Besprechungen.h"

#include <QLocale>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Readable notes newest first, then the elements no reader understands, as they were.
json::Json projektNotizenSortiert(const QList<json::Json> &liste, const QDateTime &jetzt)
{
    QList<std::pair<QDateTime, json::Json>> lesbar;
    QList<json::Json> rest;
    for (const auto &e : liste) {
        if (const auto n = BesprechungsNotizenModel::versuche(e, jetzt))
            lesbar.append({n->datum, e});
        else
            rest.append(e);
    }
    std::stable_sort(lesbar.begin(), lesbar.end(), [](const auto &a, const auto &b) {
        return a.first > b.first;
    });
    json::Json aus = json::Json::array();
    for (const auto &[_, e] : lesbar)
        aus.push_back(e);
    for (const auto &e : rest)
        aus.push_back(e);
    return aus;
}

} // namespace

namespace projektnotizen {

QList<json::Json> elemente(const json::Json &liste)
{
    QList<json::Json> aus;
    if (liste.is_array())
        for (const auto &e : liste)
            aus.append(e);
    return aus;
}

json::Json alsListe(const QList<json::Json> &elemente)
{
    json::Json aus = json::Json::array();
    for (const auto &e : elemente)
        aus.push_back(e);
    return aus;
}

QList<BesprechungsNotizenModel> notizen(const json::Json &liste, const QDateTime &jetzt)
{
    QList<BesprechungsNotizenModel> aus;
    for (const auto &e : elemente(liste))
        if (auto n = BesprechungsNotizenModel::versuche(e, jetzt))
            aus.append(std::move(*n));
    std::stable_sort(
        aus.begin(), aus.end(), [](const auto &a, const auto &b) { return a.datum > b.datum; });
    return aus;
}

json::Json ersetztNeuesteZuerst(const json::Json &liste,
                                const BesprechungsNotizenModel &notiz,
                                const QDateTime &jetzt)
{
    return projektNotizenSortiert(besprechungen::ersetzen(elemente(liste), notiz.zuJson()), jetzt);
}

json::Json ohneNeuesteZuerst(const json::Json &liste, const QString &id, const QDateTime &jetzt)
{
    return projektNotizenSortiert(besprechungen::entfernen(elemente(liste), id), jetzt);
}

json::Json ersetzt(const json::Json &liste, const BesprechungsNotizenModel &notiz)
{
    return alsListe(besprechungen::ersetzen(elemente(liste), notiz.zuJson()));
}

json::Json ohne(const json::Json &liste, const QString &id)
{
    return alsListe(besprechungen::entfernen(elemente(liste), id));
}

json::Json mitNeuer(const json::Json &liste, const BesprechungsNotizenModel &notiz)
{
    return alsListe(besprechungen::anhaengen(elemente(liste), notiz.zuJson()));
}

QString dauer(qint64 sekunden)
{
    if (sekunden <= 0)
        return {};
    if (sekunden < 60)
        return QString::number(sekunden) + u's';
    return QString::number(sekunden / 60) + u"m "_s + QString::number(sekunden % 60) + u's';
}

QString dritteZeile(const BesprechungsNotizenModel &n)
{
    QStringList teile;
    if (const QString d = dauer(n.dauerSekunden); !d.isEmpty())
        teile << d;
    if (!n.sprecher.isEmpty())
        teile << QString::number(n.sprecher.size()) + u" Sprecher"_s;
    return teile.join(u" · "_s);
}

QString statusText(NotizenStatus s)
{
    static constexpr std::array<QStringView, 3> texte {u"Aufnahme", u"Transkribiert", u"Fertig"};
    return enumText<NotizenStatus::abgeschlossen>(texte, s, {});
}

QString protokoll(const BesprechungsNotizenModel &n)
{
    QStringList z;
    z << u"Besprechungsprotokoll: "_s + n.titel;
    z << u"Datum: "_s + QLocale(QLocale::German).toString(n.datum, u"dd.MM.yyyy HH:mm"_s);
    z << u"Dauer: "_s + QString::number(n.dauerSekunden / 60) + u" min"_s;
    z << QString(40, u'\u2500');
    z << QString();
    for (const auto &seg : n.segmente) {
        const auto s = n.sprecherVon(seg);
        z << u"["_s + besprechungen::zeit(seg.startMs) + u"] "_s + (s ? s->name : u"Unbekannt"_s)
                + u':';
        z << seg.text;
        z << QString();
    }
    return z.join(u'\n') + u'\n';
}

BesprechungsNotizenModel
bearbeitet(BesprechungsNotizenModel n, const QString &titel, const QStringList &namen)
{
    if (const QString t = titel.trimmed(); !t.isEmpty())
        n.titel = t;
    for (qsizetype i = 0; i < n.sprecher.size() && i < namen.size(); ++i)
        if (const QString name = namen.at(i).trimmed(); !name.isEmpty())
            n.sprecher[i].name = name;
    n.status = NotizenStatus::abgeschlossen;
    return n;
}

} // namespace projektnotizen
