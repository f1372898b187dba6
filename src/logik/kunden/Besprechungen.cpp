#include "logik/kunden/Besprechungen.h"

#include "kern/Id.h"
#include "kern/json/Json.h"
#include "models/kunden/KundeModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace besprechungen {

namespace {

QString notizIdVon(const json::Json &n)
{
    return besprechung::id(n);
}

} // namespace

QList<json::Json> anhaengen(QList<json::Json> liste, const json::Json &notiz)
{
    const QString id = notizIdVon(notiz);
    for (auto &n : liste)
        if (!id.isEmpty() && notizIdVon(n) == id) {
            n = notiz;
            return liste;
        }
    liste.append(notiz);
    return liste;
}

QList<json::Json> ersetzen(QList<json::Json> liste, const json::Json &notiz)
{
    const QString id = notizIdVon(notiz);
    for (auto &n : liste)
        if (!id.isEmpty() && notizIdVon(n) == id)
            n = notiz;
    return liste;
}

QList<json::Json> entfernen(QList<json::Json> liste, const QString &id)
{
    liste.removeIf([&](const json::Json &n) { return notizIdVon(n) == id; });
    return liste;
}

namespace {

const char *const inhaltsSchluessel[] = {"segmente", "textInhalt"};

} // namespace

bool hatInhalt(const json::Json &notiz)
{
    if (!notiz.is_object())
        return false;
    const auto s = notiz.find("segmente");
    const auto t = notiz.find("textInhalt");
    return (s != notiz.end() && s->is_array() && !s->empty())
        || (t != notiz.end() && t->is_string() && !t->get_ref<const std::string &>().empty());
}

NotizTeile teile(const json::Json &notiz, const QString &stand)
{
    NotizTeile t {notiz, std::nullopt};
    if (!notiz.is_object())
        return t;
    if (hatInhalt(notiz)) {
        json::Json inhalt = json::Json::object();
        inhalt["id"] = notiz.value("id", json::Json(""));
        inhalt["stand"] = json::utf8(stand);
        for (const char *k : inhaltsSchluessel)
            inhalt[k] = notiz.contains(k) ? notiz[k] : json::Json(nullptr);
        t.inhalt = std::move(inhalt);
        t.kopf[inhaltStandSchluessel] = json::utf8(stand);
    }
    for (const char *k : inhaltsSchluessel)
        t.kopf.erase(k);
    return t;
}

json::Json mitInhalt(json::Json kopf, const json::Json &inhalt)
{
    if (!kopf.is_object() || !inhalt.is_object())
        return kopf;
    for (const char *k : inhaltsSchluessel)
        if (const auto it = inhalt.find(k); it != inhalt.end() && !it->is_null())
            kopf[k] = *it;
    return kopf;
}

QString inhaltStand(const json::Json &notiz)
{
    if (!notiz.is_object())
        return {};
    const auto it = notiz.find(inhaltStandSchluessel);
    return it != notiz.end() && it->is_string()
        ? QString::fromStdString(it->get_ref<const std::string &>())
        : QString();
}

QList<BesprechungsNotizenModel> aufgenommene(const QList<json::Json> &liste, const QDateTime &jetzt)
{
    QList<BesprechungsNotizenModel> aus;
    for (const auto &e : liste)
        if (auto n = BesprechungsNotizenModel::versuche(e, jetzt); n && !n->istTextNotiz)
            aus.append(std::move(*n));
    std::stable_sort(
        aus.begin(), aus.end(), [](const auto &a, const auto &b) { return a.datum > b.datum; });
    return aus;
}

QString zeit(qint64 ms)
{
    const qint64 s = std::max<qint64>(0, ms) / 1000;
    return u"%1:%2"_s.arg(s / 60, 2, 10, QChar(u'0')).arg(s % 60, 2, 10, QChar(u'0'));
}

QString titelOder(const QString &titel, const QString &praefix, const QDateTime &datum)
{
    const QString t = titel.trimmed();
    return t.isEmpty() ? praefix + u" "_s + datum.toString(u"dd.MM.yy"_s) : t;
}

QStringList startTeilnehmer(const KundeModel &kunde)
{
    QStringList aus;
    for (const auto &a : kunde.ansprechpartner.mid(0, 3))
        aus << a.name;
    if (aus.isEmpty())
        aus << QString();
    return aus;
}

QStringList teilnehmerNamen(const QStringList &felder)
{
    QStringList aus;
    for (const QString &f : felder)
        if (!f.trimmed().isEmpty())
            aus << f.trimmed();
    return aus;
}

QStringList namensVorschlaege(const QStringList &labels, const QStringList &namen)
{
    QStringList aus;
    for (qsizetype i = 0; i < labels.size(); ++i)
        aus << (i < namen.size() ? namen[i] : labels[i]);
    return aus;
}

Zuordnung ordneZu(const AudioTranskriptionsErgebnis &ergebnis, const QStringList &namensFelder)
{
    Zuordnung z;
    QStringList labels;
    const auto setze = [&](const QString &label, const QString &name) {
        const SprecherInfo s {ids::uuid(), name};
        if (const auto i = labels.indexOf(label); i >= 0) {
            z.sprecher[i] = s;
            return;
        }
        labels << label;
        z.sprecher << s;
    };
    for (qsizetype i = 0; i < ergebnis.sprecher.size(); ++i) {
        const QString feld = i < namensFelder.size() ? namensFelder[i].trimmed() : QString();
        setze(ergebnis.sprecher[i], feld.isEmpty() ? ergebnis.sprecher[i] : feld);
    }
    for (const auto &seg : ergebnis.segmente)
        if (!labels.contains(seg.sprecher))
            setze(seg.sprecher, seg.sprecher);
    for (const auto &seg : ergebnis.segmente)
        z.segmente << TranskriptSegment {ids::uuid(),
                                         seg.startMs,
                                         seg.endeMs,
                                         z.sprecher[labels.indexOf(seg.sprecher)].id,
                                         seg.text};
    return z;
}

QString protokollText(const BesprechungsNotizenModel &notiz)
{
    QStringList z;
    z << notiz.titel;
    z << u"Datum: "_s + notiz.datum.toString(u"dd.MM.yyyy HH:mm"_s);
    z << u"Dauer: %1 min"_s.arg(notiz.dauerSekunden / 60);
    if (!notiz.sprecher.isEmpty()) {
        QStringList namen;
        for (const auto &s : notiz.sprecher)
            namen << s.name;
        z << u"Teilnehmer: "_s + namen.join(u", "_s);
    }
    z << QString(40, u'─');
    if (notiz.segmente.isEmpty())
        z << notiz.textInhalt;
    for (const auto &seg : notiz.segmente) {
        const auto s = notiz.sprecherVon(seg);
        z << u"[%1] %2: %3"_s.arg(zeit(seg.startMs), s ? s->name : u"Unbekannt"_s, seg.text);
    }
    return z.join(u'\n') + u'\n';
}

QString protokollDateiName(const QDateTime &datum)
{
    return u"protokoll_"_s + datum.toString(u"yyyyMMdd_HHmm"_s) + u".txt"_s;
}

} // namespace besprechungen

namespace kundenkopf {

QString ansprechpartnerAnzahl(qsizetype n)
{
    return QString::number(n) + u" Ansprechpartner"_s;
}

QString lieferadressenAnzahl(qsizetype n)
{
    return QString::number(n) + (n == 1 ? u" Lieferadresse"_s : u" Lieferadressen"_s);
}

QString einzeilig(const QString &adresse)
{
    QStringList teile;
    for (const QString &z : adresse.split(u'\n'))
        if (!z.trimmed().isEmpty())
            teile << z.trimmed();
    return teile.join(u" · "_s);
}

std::pair<QString, QString> teileName(const QString &name)
{
    const QStringList teile = name.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (teile.isEmpty())
        return {};
    return {teile.first(), teile.mid(1).join(u' ')};
}

QString sprache(const QString &eingabe)
{
    const QString s = eingabe.trimmed().toLower();
    return s.isEmpty() ? u"de"_s : s;
}

} // namespace kundenkopf
