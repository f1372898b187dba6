#include "logik/gaeb/GaebLeser.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"

#include <QList>
#include <QStringDecoder>
#include <QUuid>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace gaeb {

namespace {

// The document as a flat tree in document order: an element's descendants follow it up to
// `ende`, and the text pieces below it are `texte[textAnfang, textEnde)`.
struct Element
{
    QString lokal;
    std::optional<QString> rnoPart;
    QList<qsizetype> kinder;
    qsizetype ende = 0;
    qsizetype textAnfang = 0;
    qsizetype textEnde = 0;
};

struct Dokument
{
    QList<Element> elemente;
    QStringList texte;

    [[nodiscard]] QString roherText(qsizetype e) const
    {
        QString t;
        const Element &el = elemente.at(e);
        for (qsizetype i = el.textAnfang; i < el.textEnde; ++i)
            t += texte.at(i);
        return t;
    }
    [[nodiscard]] QString text(qsizetype e) const { return roherText(e).trimmed(); }
};

Dokument baue(const QByteArray &xml, const LeseGrenzen &g)
{
    Dokument d;
    QXmlStreamReader r(xml);
    QList<qsizetype> offen;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (offen.size() >= g.tiefe)
                throw Fehler(
                    u"Ungültiges XML: Elemente tiefer als %1 Ebenen verschachtelt"_s.arg(g.tiefe));
            if (d.elemente.size() >= g.elemente)
                throw Fehler(u"Ungültiges XML: mehr als %1 Elemente"_s.arg(g.elemente));
            Element e;
            e.lokal = r.name().toString();
            const auto attribute = r.attributes();
            for (const auto &a : attribute)
                if (a.name() == u"RNoPart"_s)
                    e.rnoPart = a.value().toString().trimmed();
            e.textAnfang = d.texte.size();
            const qsizetype nr = d.elemente.size();
            if (!offen.isEmpty())
                d.elemente[offen.last()].kinder.append(nr);
            d.elemente.append(std::move(e));
            offen.append(nr);
            break;
        }
        case QXmlStreamReader::EndElement: {
            Element &e = d.elemente[offen.takeLast()];
            e.ende = d.elemente.size();
            e.textEnde = d.texte.size();
            break;
        }
        case QXmlStreamReader::Characters:
            if (!offen.isEmpty())
                d.texte.append(r.text().toString());
            break;
        default:
            break;
        }
    }
    if (r.hasError())
        throw Fehler(u"Ungültiges XML: "_s + r.errorString()
                     + u" (Zeile %1)"_s.arg(r.lineNumber()));
    if (d.elemente.isEmpty())
        throw Fehler(u"Ungültiges XML: kein Element"_s);
    return d;
}

// A gathered text without the indentation of a pretty-printed file: each line trimmed, lines
// left empty by it dropped.
QString ohneEinzug(const QString &text)
{
    QStringList zeilen;
    for (const QString &z : text.split(u'\n')) {
        const QString t = z.trimmed();
        if (!t.isEmpty())
            zeilen.append(t);
    }
    return zeilen.join(u'\n');
}

class Leser
{
public:
    Leser(const Dokument &d, const LeseGrenzen &g, QStringList &warnungen)
        : m_d(d)
        , m_g(g)
        , m_warnungen(warnungen)
    {}

    // the first non-empty text of the elements of local name `name` anywhere in the document
    [[nodiscard]] std::optional<QString> ersterImDokument(const QString &name) const
    {
        for (qsizetype i = 0; i < m_d.elemente.size(); ++i)
            if (m_d.elemente.at(i).lokal == name)
                if (QString t = m_d.text(i); !t.isEmpty())
                    return t;
        return std::nullopt;
    }

    // the first non-empty text of `name` below the first element of local name `ober`
    [[nodiscard]] std::optional<QString> ersterUnter(const QString &ober, const QString &name) const
    {
        for (qsizetype o = 0; o < m_d.elemente.size(); ++o)
            if (m_d.elemente.at(o).lokal == ober) {
                for (qsizetype i = o + 1; i < m_d.elemente.at(o).ende; ++i)
                    if (m_d.elemente.at(i).lokal == name)
                        if (QString t = m_d.text(i); !t.isEmpty())
                            return t;
                return std::nullopt;
            }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<qsizetype> ersterBoQBody() const
    {
        for (qsizetype i = 0; i < m_d.elemente.size(); ++i)
            if (m_d.elemente.at(i).lokal == u"BoQBody"_s)
                return i;
        return std::nullopt;
    }

    void body(qsizetype b, const QString &praefix, QList<LvGliederung> &aus)
    {
        const Element &el = m_d.elemente.at(b);
        for (const qsizetype k : el.kinder) {
            const Element &kind = m_d.elemente.at(k);
            if (kind.lokal != u"BoQCtgy"_s)
                continue;
            const QString oz = ordnungszahl(praefix, nummer(k));
            QString label = erstesText(k, u"LblTx"_s).value_or(QString());
            if (label.isEmpty())
                label = ohneEinzug(gesammelt(k, u"LblTx"_s));
            neuerKnoten(aus,
                        lvgliederung::neu(label,
                                          oz,
                                          oz.contains(u'.') ? LvGliederungsTyp::untertitel
                                                            : LvGliederungsTyp::titel));
            for (const qsizetype u : kind.kinder)
                if (m_d.elemente.at(u).lokal == u"BoQBody"_s)
                    body(u, oz, aus);
        }
        for (const qsizetype k : el.kinder) {
            if (m_d.elemente.at(k).lokal != u"Itemlist"_s)
                continue;
            for (const qsizetype i : m_d.elemente.at(k).kinder)
                if (m_d.elemente.at(i).lokal == u"Item"_s)
                    item(i, praefix, aus);
        }
    }

private:
    [[nodiscard]] std::optional<QString> erstesText(qsizetype e, const QString &name) const
    {
        for (const qsizetype k : m_d.elemente.at(e).kinder)
            if (m_d.elemente.at(k).lokal == name)
                if (QString t = m_d.text(k); !t.isEmpty())
                    return t;
        return std::nullopt;
    }

    // every element of `name` below `e`, its text untrimmed and a line break after each
    [[nodiscard]] QString gesammelt(qsizetype e, const QString &name) const
    {
        QString t;
        const Element &el = m_d.elemente.at(e);
        for (qsizetype i = e + 1; i < el.ende; ++i)
            if (m_d.elemente.at(i).lokal == name) {
                t += m_d.roherText(i);
                t += u'\n';
            }
        return t;
    }

    // the standard writes the number part as an attribute; older writers as a child element
    [[nodiscard]] QString nummer(qsizetype e) const
    {
        if (const auto &a = m_d.elemente.at(e).rnoPart; a && !a->isEmpty())
            return *a;
        return erstesText(e, u"RNoPart"_s).value_or(QString());
    }

    static QString ordnungszahl(const QString &praefix, const QString &teil)
    {
        return praefix.isEmpty() ? teil : praefix + u'.' + teil;
    }

    void neuerKnoten(QList<LvGliederung> &aus, LvGliederung n)
    {
        if (aus.size() >= m_g.knoten)
            throw Fehler(u"Das Leistungsverzeichnis hat mehr als %1 Abschnitte und Positionen — "
                         "Import abgebrochen"_s.arg(m_g.knoten));
        aus.append(std::move(n));
    }

    void item(qsizetype i, const QString &praefix, QList<LvGliederung> &aus)
    {
        const QString oz = ordnungszahl(praefix, nummer(i));
        const auto mengeText = erstesText(i, u"Qty"_s);
        const auto einheit = erstesText(i, u"QU"_s);
        std::optional<double> menge;
        // a quantity is written with a decimal point only
        if (mengeText && !mengeText->contains(u','))
            if (const auto m = zahl::lese(*mengeText); m && std::abs(*m) <= zahl::hoechsteMenge)
                menge = m;
        std::optional<double> preis;
        // a decimal comma is taken here, as older writers put one
        if (const auto upText = erstesText(i, u"UP"_s)) {
            if (const auto p = zahl::lese(*upText);
                p && std::abs(*p) * 100 <= static_cast<double>(geld::hoechsterBetragCent))
                preis = p;
        }
        QString kurz = erstesText(i, u"OutlineSpec"_s)
                           .value_or(erstesText(i, u"OutlineShortText"_s).value_or(QString()));
        if (kurz.isEmpty())
            kurz = gesammelt(i, u"OutlineSpec"_s).trimmed();
        // where the format itself keeps the short text
        if (kurz.isEmpty())
            kurz = gesammelt(i, u"TextOutlTxt"_s).trimmed();
        if (kurz.isEmpty())
            kurz = gesammelt(i, u"OutlineText"_s).trimmed();
        if (kurz.isEmpty())
            kurz = u"(ohne Beschreibung)"_s;
        const QString lang = ohneEinzug(gesammelt(i, u"CompleteText"_s));
        const QString bedarf = erstesText(i, u"BiddersInfo"_s)
                                   .value_or(erstesText(i, u"DemandPos"_s).value_or(QString()));
        const bool istBedarf = bedarf.toLower() == u"true"_s || bedarf == u"1"_s;
        // "quantity to be determined": the item stands in the tender and is priced by unit
        const bool mengeOffen = !mengeText && erstesText(i, u"QtyTBD"_s) == u"Yes"_s;
        // a bid of phase 84 carries no units: they are its tender's
        if ((!mengeText && !mengeOffen) || (!einheit && !angebot)) {
            m_warnungen.append(u"Position "_s + oz
                               + u": Menge oder Einheit fehlt — Position ignoriert"_s);
            return;
        }
        neuerKnoten(
            aus,
            lvgliederung::neu(
                kurz, oz, LvGliederungsTyp::position, lang, menge, einheit, preis, istBedarf));
    }

public:
    bool angebot = false;

private:
    const Dokument &m_d;
    const LeseGrenzen &m_g;
    QStringList &m_warnungen;
};

} // namespace

ImportErgebnis lies(const QString &dateiName,
                    const QString &projektId,
                    const QByteArray &xml,
                    const QDateTime &jetzt,
                    const LeseGrenzen &grenzen)
{
    if (xml.size() > grenzen.dateiBytes)
        throw Fehler(u"Die Datei ist größer als %1 MB — kein Leistungsverzeichnis"_s.arg(
            grenzen.dateiBytes / (1024 * 1024)));
    {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(xml);
        if (utf8.hasError())
            throw Fehler(u"Die Datei ist kein UTF-8-Text"_s);
    }
    const Dokument d = baue(xml, grenzen);
    if (d.elemente.first().lokal != u"GAEB"_s)
        throw Fehler(u"Kein GAEB-Dokument (Root-Element != <GAEB>)"_s);

    ImportErgebnis e;
    Leser leser(d, grenzen, e.warnungen);
    GaebLeistungsverzeichnis &lv = e.lv;
    lv.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    lv.projektId = projektId;
    if (const auto dp = leser.ersterImDokument(u"DP"_s))
        lv.phase = gaeblv::phaseAusCode(*dp);
    else
        e.warnungen.append(u"Datenphase-Code (DP) nicht gefunden — angenommen: DA81"_s);
    const auto erster = [&](const QString &a, const QString &b) {
        if (auto t = leser.ersterImDokument(a))
            return *t;
        return b.isEmpty() ? QString() : leser.ersterImDokument(b).value_or(QString());
    };
    lv.massnahme = erster(u"NamePrj"_s, u"LblPrj"_s);
    lv.auftraggeber = erster(u"Name1Cstr"_s, u"Cstr"_s);
    // the owner's address as the 3.x schema writes it
    if (lv.auftraggeber.isEmpty())
        lv.auftraggeber = leser.ersterUnter(u"OWN"_s, u"Name1"_s).value_or(QString());
    lv.vergabeNummer = erster(u"AwardNo"_s, {});
    lv.waehrung = leser.ersterImDokument(u"Cur"_s).value_or(u"EUR"_s);
    // some writers put the sign where the ISO code belongs; the bid goes back with the code
    if (lv.waehrung == u"€"_s)
        lv.waehrung = u"EUR"_s;
    lv.kostengruppe = erster(u"CostGrp"_s, u"CostUnit"_s);
    leser.angebot = lv.phase == GaebPhase::da84;
    if (const auto body = leser.ersterBoQBody())
        leser.body(*body, {}, lv.gliederung);
    else
        e.warnungen.append(u"Kein <BoQBody> gefunden — LV ist leer"_s);
    lv.importDateiName = dateiName;
    lv.importiertAm = jetzt;
    lv.erstelltAm = jetzt;
    lv.geaendertAm = jetzt;
    return e;
}

} // namespace gaeb
