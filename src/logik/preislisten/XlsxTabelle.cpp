#include "kern/Fehler.h"
#include "logik/preislisten/Preislisten.h"
#include "plattform/archiv/ZipArchiv.h"
#include "plattform/archiv/ZipPaket.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The reading of a workbook's first sheet: only the parts a price list needs, the shared
// strings, the workbook's sheet order and the cells' values; styles and formulas stay unread
// (a formula cell carries its last value).
namespace preislisten {

namespace {

[[noreturn]] void kaputt(const QString &warum)
{
    throw Fehler(u"Die Datei ist keine lesbare Excel-Arbeitsmappe (%1)."_s.arg(warum));
}

void pruefeXml(const QXmlStreamReader &xml, const QString &teil)
{
    if (xml.hasError())
        kaputt(teil + u": "_s + xml.errorString());
}

// The text of an element with its runs (<si><r><t>…</t></r>…</si>), the reader standing on it.
QString textVon(QXmlStreamReader &xml)
{
    const QString ende = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"t"_s)
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isEndElement() && xml.name() == ende)
            break;
    }
    return text;
}

QStringList geteilteTexte(const QByteArray &daten)
{
    QStringList texte;
    QXmlStreamReader xml(daten);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si"_s)
            texte << textVon(xml);
    }
    pruefeXml(xml, u"sharedStrings.xml"_s);
    return texte;
}

// The file name of the workbook's first sheet, as the packed entries are named.
QString ersteTabelle(const QHash<QString, QByteArray> &teile)
{
    QString rid;
    QXmlStreamReader mappe(teile.value(u"workbook.xml"_s));
    while (!mappe.atEnd() && rid.isEmpty()) {
        mappe.readNext();
        if (mappe.isStartElement() && mappe.name() == u"sheet"_s)
            for (const QXmlStreamAttribute &a : mappe.attributes())
                if (a.name() == u"id"_s)
                    rid = a.value().toString();
    }
    pruefeXml(mappe, u"workbook.xml"_s);
    QXmlStreamReader bezuege(teile.value(u"workbook.xml.rels"_s));
    while (!bezuege.atEnd() && !rid.isEmpty()) {
        bezuege.readNext();
        if (bezuege.isStartElement() && bezuege.name() == u"Relationship"_s
            && bezuege.attributes().value(u"Id"_s) == rid)
            return bezuege.attributes().value(u"Target"_s).toString().section(u'/', -1);
    }
    // a workbook written without relations names its first sheet by convention
    return u"sheet1.xml"_s;
}

// the last column a workbook has ("XFD")
constexpr int letzteSpalte = 16384;

// "C7" → 2; a column beyond the workbook's last is no workbook's
int spalteVon(QStringView bezug)
{
    int spalte = 0;
    for (const QChar c : bezug) {
        if (c < u'A' || c > u'Z')
            break;
        spalte = spalte * 26 + (c.unicode() - u'A' + 1);
        if (spalte > letzteSpalte)
            kaputt(u"Zellbezug außerhalb des Tabellenblatts"_s);
    }
    return spalte - 1;
}

// A number as Excel keeps it ("1.5E-2") in plain decimal notation ("0.015").
QString zahlText(const QString &v)
{
    if (!v.contains(u'E', Qt::CaseInsensitive))
        return v;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return v;
    QString t = QString::number(d, 'f', 12);
    while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
        t.chop(1);
    return t;
}

QList<QStringList> zeilenVon(const QByteArray &blatt, const QStringList &texte)
{
    QList<QStringList> zeilen;
    QXmlStreamReader xml(blatt);
    QStringList zeile;
    int spalte = 0;
    qsizetype zellen = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"row"_s) {
            zeile.clear();
            spalte = 0;
        } else if (xml.isEndElement() && xml.name() == u"row"_s) {
            zeilen << zeile;
        } else if (xml.isStartElement() && xml.name() == u"c"_s) {
            const auto attr = xml.attributes();
            const QString typ = attr.value(u"t"_s).toString();
            if (attr.hasAttribute(u"r"_s))
                spalte = std::max(0, spalteVon(attr.value(u"r"_s)));
            QString wert;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == u"c"_s)
                    break;
                if (xml.isStartElement() && xml.name() == u"v"_s)
                    wert = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == u"is"_s)
                    wert = textVon(xml);
            }
            if (typ == u"s"_s) {
                bool ok = false;
                const qsizetype i = wert.toLongLong(&ok);
                if (!ok || i < 0 || i >= texte.size())
                    kaputt(u"Verweis auf einen fehlenden Text"_s);
                wert = texte.at(i);
            } else if (typ.isEmpty() || typ == u"n"_s) {
                wert = zahlText(wert);
            }
            // a far cell reference fills the row up to it: counted, so that a few bytes do
            // not become millions of cells
            zellen += std::max<qsizetype>(0, spalte - zeile.size()) + 1;
            if (zellen > groessteZellenzahl)
                zuGross();
            while (zeile.size() < spalte)
                zeile << QString();
            zeile << wert.trimmed();
            ++spalte;
        }
    }
    pruefeXml(xml, u"Tabellenblatt"_s);
    return zeilen;
}

} // namespace

Tabelle ausXlsx(const QByteArray &bytes)
{
    static const QStringList gebraucht = {
        u"workbook.xml"_s, u"workbook.xml.rels"_s, u"sharedStrings.xml"_s};
    QHash<QString, QByteArray> teile;
    try {
        for (archiv::PaketEintrag &e : archiv::entpackePaket(bytes, [](const QString &name) {
                 return gebraucht.contains(name) || name.startsWith(u"sheet"_s);
             }))
            teile.insert(e.name, std::move(e.daten));
    } catch (const archiv::ArchivFehler &f) {
        kaputt(f.meldung());
    }
    if (!teile.contains(u"workbook.xml"_s))
        kaputt(u"keine Arbeitsmappe im Archiv"_s);
    const QString blatt = ersteTabelle(teile);
    if (!teile.contains(blatt))
        return {};
    const QList<QStringList> zeilen =
        zeilenVon(teile.value(blatt), geteilteTexte(teile.value(u"sharedStrings.xml"_s)));
    if (zeilen.isEmpty())
        return {};
    Tabelle t;
    t.kopfzeile = zeilen.first();
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        if (std::any_of(zeilen.at(i).cbegin(), zeilen.at(i).cend(), [](const QString &z) {
                return !z.isEmpty();
            }))
            t.zeilen << zeilen.at(i);
    return t;
}

} // namespace preislisten
