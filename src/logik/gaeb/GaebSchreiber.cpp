#include "logik/gaeb/GaebSchreiber.h"

#include "kern/Zahl.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace gaeb {

namespace {

const QString namensraum = u"http://www.gaeb.de/GAEB_DA_XML/DA84/3.3"_s;

struct Knoten
{
    const LvGliederung *n = nullptr;
    QList<Knoten *> kinder;
};

QString letzteKomponente(const QString &oz)
{
    const qsizetype p = oz.lastIndexOf(u'.');
    return p < 0 ? oz : oz.mid(p + 1);
}

QString betrag(qint64 cent)
{
    const qint64 betragAbs = cent < 0 ? -cent : cent;
    return (cent < 0 ? u"-"_s : QString()) + QString::number(betragAbs / 100) + u'.'
        + QString::number(betragAbs % 100).rightJustified(2, u'0');
}

QString menge(qint64 tausendstel)
{
    const qint64 b = tausendstel < 0 ? -tausendstel : tausendstel;
    return (tausendstel < 0 ? u"-"_s : QString()) + QString::number(b / 1000) + u'.'
        + QString::number(b % 1000).rightJustified(3, u'0');
}

// The format's ID is an XML name, which may not begin with a digit as half of all UUIDs do.
QString xmlId(const QString &id)
{
    if (!id.isEmpty() && (id.front().isLetter() || id.front() == u'_'))
        return id;
    return u"ID_"_s + id;
}

// The text of a name field cut to what the format's field holds.
QString feld(const QString &text, qsizetype laenge)
{
    return text.simplified().left(laenge);
}

class Schreiber
{
public:
    explicit Schreiber(QByteArray &ziel)
        : m_w(&ziel)
    {
        m_w.setAutoFormatting(true);
        m_w.setAutoFormattingIndent(2);
    }

    QXmlStreamWriter &w() { return m_w; }

    void text(const QString &name, const QString &wert) { m_w.writeTextElement(name, wert); }

    void summe(qint64 cent)
    {
        m_w.writeStartElement(u"Totals"_s);
        text(u"Total"_s, betrag(cent));
        m_w.writeEndElement();
    }

    // The bid carries what the bidder adds: quantity, unit price and line amount. The texts
    // and units stay the tender's; phase 84 has no place for them.
    qint64 item(const LvGliederung &n)
    {
        m_w.writeStartElement(u"Item"_s);
        m_w.writeAttribute(u"ID"_s, xmlId(n.id));
        m_w.writeAttribute(u"RNoPart"_s, letzteKomponente(n.ordnungszahl));
        if (const auto qty = gaeblv::mengeTausendstel(n))
            text(u"Qty"_s, menge(*qty));
        qint64 it = 0;
        if (const auto up = gaeblv::preisCent(n)) {
            text(u"UP"_s, betrag(*up));
            if (const auto b = gaeblv::betragCent(n)) {
                text(u"IT"_s, betrag(*b));
                it = *b;
            }
        }
        m_w.writeEndElement();
        return it;
    }

    // The items of a list; remarks carry no price and are left out. The sum of their lines.
    qint64 itemlist(const QList<const LvGliederung *> &items)
    {
        qint64 summe = 0;
        QList<const LvGliederung *> mitPreis;
        for (const LvGliederung *n : items)
            if (n->typ == LvGliederungsTyp::position)
                mitPreis << n;
        if (mitPreis.isEmpty())
            return 0;
        m_w.writeStartElement(u"Itemlist"_s);
        for (const LvGliederung *n : std::as_const(mitPreis))
            summe = sicher(summe, item(*n));
        m_w.writeEndElement();
        return summe;
    }

    qint64 koerper(const QList<Knoten *> &kinder)
    {
        qint64 summe = 0;
        m_w.writeStartElement(u"BoQBody"_s);
        for (const Knoten *c : kinder)
            if (lvgliederung::istAbschnitt(*c->n))
                summe = sicher(summe, abschnitt(*c));
        QList<const LvGliederung *> items;
        for (const Knoten *c : kinder)
            if (!lvgliederung::istAbschnitt(*c->n))
                items << c->n;
        summe = sicher(summe, itemlist(items));
        m_w.writeEndElement();
        return summe;
    }

    qint64 abschnitt(const Knoten &k)
    {
        m_w.writeStartElement(u"BoQCtgy"_s);
        m_w.writeAttribute(u"ID"_s, xmlId(k.n->id));
        m_w.writeAttribute(u"RNoPart"_s, letzteKomponente(k.n->ordnungszahl));
        const qint64 s = k.kinder.isEmpty() ? 0 : koerper(k.kinder);
        summe(s);
        m_w.writeEndElement();
        return s;
    }

    // a sum of a stored bill of outside origin stops at the edge
    static qint64 sicher(qint64 a, qint64 b)
    {
        qint64 r = 0;
        if (__builtin_add_overflow(a, b, &r))
            return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        return r;
    }

private:
    QXmlStreamWriter m_w;
};

qint64 summeVon(const QList<Knoten *> &kinder)
{
    qint64 summe = 0;
    for (const Knoten *k : kinder)
        if (lvgliederung::istAbschnitt(*k->n))
            summe = Schreiber::sicher(summe, summeVon(k->kinder));
        else if (k->n->typ == LvGliederungsTyp::position)
            summe = Schreiber::sicher(summe, gaeblv::betragCent(*k->n).value_or(0));
    return summe;
}

// The outline's levels as the format declares them: one per section level with its longest
// number part, then the items'.
QList<std::pair<QString, qsizetype>> gliederungsStufen(const QList<const LvGliederung *> &alle)
{
    QList<qsizetype> stufen;
    qsizetype itemLaenge = 1;
    for (const LvGliederung *n : alle) {
        const QStringList teile = n->ordnungszahl.split(u'.');
        if (lvgliederung::istAbschnitt(*n)) {
            for (qsizetype i = 0; i < teile.size() && i < 6; ++i) {
                if (stufen.size() <= i)
                    stufen << 1;
                stufen[i] = std::max(stufen[i], std::max<qsizetype>(1, teile[i].size()));
            }
        } else {
            itemLaenge = std::max(itemLaenge, teile.last().size());
        }
    }
    QList<std::pair<QString, qsizetype>> e;
    for (const qsizetype l : std::as_const(stufen))
        e.append({u"BoQLevel"_s, l});
    e.append({u"Item"_s, itemLaenge});
    return e;
}

} // namespace

QString dateiNameVorschlag(const QString &massnahme, const QDate &heute)
{
    static const QRegularExpression fremd(u"[^A-Za-z0-9_-]+"_s);
    QString teil = massnahme;
    teil.replace(fremd, u"_"_s);
    if (teil.isEmpty())
        teil = u"LV"_s;
    teil.truncate(30);
    return u"DA84_"_s + heute.toString(u"yyyy-MM-dd"_s) + u'_' + teil + u".X84"_s;
}

ExportErgebnis
exportieren(const GaebLeistungsverzeichnis &lv, const Bieter &bieter, const QDateTime &jetzt)
{
    ExportErgebnis e;
    if (!gaeblv::istVollstaendigBepreist(lv))
        e.warnungen.append(
            zahl::anzahl(gaeblv::anzahlPositionen(lv) - gaeblv::anzahlBepreisterPositionen(lv),
                         u"Position"_s,
                         u"Positionen"_s)
            + u" noch nicht bepreist — DA84 ist unvollständig"_s);
    if (bieter.name.isEmpty())
        e.warnungen.append(u"Bieter-Name leer — Empfänger kann Angebot nicht zuordnen"_s);
    e.dateiName = dateiNameVorschlag(lv.massnahme, jetzt.date());

    // the tree from the ordinal numbers: a number's prefix sorts before it, so every section
    // is registered before what belongs to it
    QList<const LvGliederung *> sortiert;
    sortiert.reserve(lv.gliederung.size());
    for (const LvGliederung &n : lv.gliederung)
        sortiert.append(&n);
    std::stable_sort(sortiert.begin(), sortiert.end(), [](auto *a, auto *b) {
        return a->ordnungszahl < b->ordnungszahl;
    });
    std::vector<std::unique_ptr<Knoten>> alle;
    alle.reserve(static_cast<std::size_t>(sortiert.size()));
    QHash<QString, Knoten *> register_;
    QList<Knoten *> wurzeln;
    for (const LvGliederung *n : sortiert) {
        alle.push_back(std::make_unique<Knoten>(Knoten {n, {}}));
        Knoten *k = alle.back().get();
        register_.insert(n->ordnungszahl, k);
        const qsizetype p = n->ordnungszahl.lastIndexOf(u'.');
        Knoten *eltern = p > 0 ? register_.value(n->ordnungszahl.left(p)) : nullptr;
        // an item holds no children in the format
        if (eltern && lvgliederung::istAbschnitt(*eltern->n))
            eltern->kinder.append(k);
        else
            wurzeln.append(k);
    }

    Schreiber s(e.xml);
    QXmlStreamWriter &w = s.w();
    const QString heute = jetzt.date().toString(u"yyyy-MM-dd"_s);
    w.writeStartDocument(u"1.0"_s);
    w.writeStartElement(u"GAEB"_s);
    w.writeDefaultNamespace(namensraum);
    w.writeStartElement(u"GAEBInfo"_s);
    s.text(u"Version"_s, u"3.3"_s);
    // the issue of the schema the file follows, not the day it was written
    s.text(u"VersDate"_s, u"2021-05"_s);
    s.text(u"Date"_s, heute);
    s.text(u"Time"_s, jetzt.time().toString(u"HH:mm:ss"_s));
    s.text(u"ProgSystem"_s, u"Quorvane"_s);
    s.text(u"ProgName"_s, u"Quorvane GAEB Export"_s);
    w.writeEndElement();
    w.writeStartElement(u"PrjInfo"_s);
    s.text(u"NamePrj"_s,
           lv.massnahme.trimmed().isEmpty() ? u"(ohne Bezeichnung)"_s : feld(lv.massnahme, 60));
    if (!lv.kostengruppe.isEmpty())
        s.text(u"LblPrj"_s, feld(u"KG "_s + lv.kostengruppe, 100));
    w.writeEndElement();
    w.writeStartElement(u"Award"_s);
    s.text(u"DP"_s, u"84"_s);
    w.writeStartElement(u"AwardInfo"_s);
    if (!lv.waehrung.isEmpty())
        s.text(u"Cur"_s, lv.waehrung);
    s.text(u"BidDate"_s, heute);
    w.writeEndElement();
    // the bidder in the contractor's element, the tender's award number with him: the owner
    // is the recipient and has no element in this phase
    w.writeStartElement(u"CTR"_s);
    w.writeStartElement(u"Address"_s);
    s.text(u"Name1"_s, bieter.name.trimmed().isEmpty() ? u"(unbekannt)"_s : bieter.name.trimmed());
    if (!bieter.strasse.trimmed().isEmpty())
        s.text(u"Street"_s, bieter.strasse.trimmed());
    if (!bieter.plz.trimmed().isEmpty())
        s.text(u"PCode"_s, bieter.plz.trimmed());
    if (!bieter.ort.trimmed().isEmpty())
        s.text(u"City"_s, bieter.ort.trimmed());
    w.writeEndElement();
    if (!lv.vergabeNummer.isEmpty())
        s.text(u"AwardNo"_s, feld(lv.vergabeNummer, 60));
    w.writeEndElement();
    w.writeStartElement(u"BoQ"_s);
    w.writeAttribute(u"ID"_s, xmlId(lv.id.isEmpty() ? u"BoQ"_s : lv.id));
    w.writeStartElement(u"BoQInfo"_s);
    s.text(u"Name"_s, u"Hauptangebot"_s);
    for (const auto &[typ, laenge] : gliederungsStufen(sortiert)) {
        w.writeStartElement(u"BoQBkdn"_s);
        s.text(u"Type"_s, typ);
        s.text(u"Length"_s, QString::number(laenge));
        w.writeEndElement();
    }
    // the sum of the lines as written, so that the recipient's check adds up
    s.summe(summeVon(wurzeln));
    w.writeEndElement();
    s.koerper(wurzeln);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return e;
}

} // namespace gaeb
