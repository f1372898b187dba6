#include "logik/scan/PdfAnalyse.h"

#include "kern/EnumText.h"
#include "kern/Zahl.h"
#include "logik/austausch/QtPdfModul.h"

#include <QFileInfo>
#include <QList>
#include <QPromise>
#include <QRegularExpression>
#include <QStringList>
#include <QStringView>
#include <QtConcurrent>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace scan {

namespace {

constexpr auto ohneGross = QRegularExpression::NoPatternOption;
constexpr auto gross = QRegularExpression::CaseInsensitiveOption;

// Line breaks of every kind become "\n" and every other space character a blank, so "." and
// "\s" behave as the patterns expect; a text extractor gives "\r\n" and no-break spaces.
QString normalisiert(const QString &text)
{
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            t.append(u'\n');
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85)) {
            t.append(u'\n');
        } else if (c != u'\n' && c.isSpace()) {
            t.append(c == u'\t' || c == u'\v' || c == u'\f' ? c : QChar(u' '));
        } else {
            t.append(c);
        }
    }
    return t;
}

const QList<QRegularExpression> &kundennummerPatterns()
{
    static const QList<QRegularExpression> p {
        QRegularExpression(uR"(\bK-\d{4}-\d{3,6}\b)"_s, gross),
        QRegularExpression(uR"(\bK[Dd][-.]?\s*(?:Nr\.?\s*)?\d{3,8}\b)"_s, gross),
        QRegularExpression(uR"([Kk]unden[-.]?(?:nr\.?|nummer\.?|no\.?)\s*[:\-]?\s*(\S+))"_s,
                           ohneGross),
        QRegularExpression(uR"([Kk]d\.?[-.]?[Nn]r\.?\s*[:\-]?\s*(\S+))"_s, ohneGross),
    };
    return p;
}

QString kundennummer(const QString &text)
{
    static const QRegularExpression ende(uR"([,;]$)"_s);
    const auto &p = kundennummerPatterns();
    for (int i = 0; i < p.size(); ++i) {
        const auto t = p.at(i).match(text);
        if (!t.hasMatch())
            continue;
        QString wert = i < 2 ? t.captured(0) : t.captured(1);
        wert.remove(ende);
        wert = wert.trimmed();
        if (!wert.isEmpty())
            return wert;
    }
    return {};
}

QString firma(const QString &text)
{
    static const QRegularExpression label(
        uR"((?:Auftraggeber|Rechnungsempfänger|Kunde|Empfänger|An)\s*[:\-]\s*\n?\s*(.+))"_s, gross);
    if (const auto t = label.match(text); t.hasMatch()) {
        const QString wert = t.captured(1).trimmed();
        if (!wert.isEmpty() && wert.size() < 80)
            return wert;
    }
    static const QRegularExpression rechtsform(
        uR"(^(.{3,60}(?:GmbH|AG|GbR|KG|e\.V\.|OHG|UG|Co\.|Ltd\.).*?)$)"_s,
        gross | QRegularExpression::MultilineOption);
    if (const auto t = rechtsform.match(text); t.hasMatch())
        return t.captured(1).trimmed();
    return {};
}

QString ansprechpartner(const QString &text)
{
    static const QRegularExpression p(
        uR"((?:z\.?\s*Hd\.?|Ansprechpartner|Herr|Frau)\s*[:\-]?\s*([A-Z][a-zäöüß]+ [A-Z][a-zäöüß]+))"_s,
        gross);
    const auto t = p.match(text);
    return t.hasMatch() ? t.captured(1).trimmed() : QString();
}

std::optional<double> wert(const QString &text)
{
    static const QRegularExpression label(
        uR"((?:Gesamt(?:betrag|summe|preis)?|Angebots(?:summe|wert|betrag)|Rechnungsbetrag|Nettobetrag|Brutto)\s*[:\-]?\s*([\d.,]+)\s*€)"_s,
        gross);
    // a labelled amount decides, also when it cannot be read
    if (const auto t = label.match(text); t.hasMatch())
        return parseEuroBetrag(t.captured(1));
    static const QRegularExpression rueckfall(uR"(€\s*([\d.]+,\d{2})\b|([\d.]+,\d{2})\s*€)"_s,
                                              gross);
    std::optional<double> bester;
    for (auto it = rueckfall.globalMatch(text); it.hasNext();) {
        const auto t = it.next();
        const QString betrag = t.capturedStart(1) >= 0 ? t.captured(1) : t.captured(2);
        if (const auto w = parseEuroBetrag(betrag); w && (!bester || *w > *bester))
            bester = w;
    }
    return bester;
}

std::optional<QDate> datum(const QString &text)
{
    static const QRegularExpression label(
        uR"((?:Angebots-?datum|Datum|Ausgestellt\s+am|Rechnungsdatum)\s*[:\-]?\s*(\d{1,2}[.\-/]\d{1,2}[.\-/]\d{2,4}))"_s,
        gross);
    // a labelled date decides, also when it cannot be read
    if (const auto t = label.match(text); t.hasMatch())
        return parseDatum(t.captured(1));
    static const QRegularExpression rueckfall(uR"(\b(\d{1,2})[.\-/](\d{1,2})[.\-/](\d{2,4})\b)"_s);
    if (const auto t = rueckfall.match(text); t.hasMatch())
        return parseDatum(t.captured(0));
    return std::nullopt;
}

QString projekttitel(const QString &text)
{
    static const QRegularExpression p(
        uR"((?:Betreff|Betr\.|Projekt|Objekt|Leistung)\s*[:\-]?\s*(.+))"_s, gross);
    const auto t = p.match(text);
    if (!t.hasMatch())
        return {};
    const QString wert = t.captured(1).trimmed();
    return wert.size() <= 120 ? wert : QString();
}

QString ladeFehlerText(qtpdf::Ladefehler fehler)
{
    static constexpr std::array<QStringView, 5> texte {
        u"Die Datei ist kein lesbares PDF.",
        u"Die Datei wurde nicht gefunden.",
        u"Die Datei ist kein lesbares PDF.",
        u"Das PDF ist passwortgeschützt.",
        u"Die Datei ist kein lesbares PDF.",
    };
    return enumText<qtpdf::Ladefehler::unbekannt>(texte, fehler);
}

} // namespace

PdfAnalyseErgebnis parseText(const QString &roh)
{
    const QString text = normalisiert(roh);
    PdfAnalyseErgebnis e;
    e.kundennummer = kundennummer(text);
    e.firma = firma(text);
    e.ansprechpartner = ansprechpartner(text);
    e.wert = wert(text);
    e.datum = datum(text);
    e.projekttitel = projekttitel(text);
    return e;
}

std::optional<double> parseEuroBetrag(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // every point is a thousands point here, every comma a decimal comma
    t.remove(u'.');
    return zahl::lese(t);
}

std::optional<QDate> parseDatum(const QString &text)
{
    static const QRegularExpression trenner(uR"([.\-/])"_s);
    const QStringList teile = text.split(trenner);
    if (teile.size() < 3)
        return std::nullopt;
    bool okT = false, okM = false, okJ = false;
    const int tag = teile.at(0).trimmed().toInt(&okT);
    const int monat = teile.at(1).trimmed().toInt(&okM);
    int jahr = teile.at(2).trimmed().toInt(&okJ);
    if (!okT || !okM || !okJ || tag < 1 || tag > 31 || monat < 1 || monat > 12)
        return std::nullopt;
    if (jahr <= 99)
        jahr += 2000;
    // 31 April is 1 May, as the quote's writer most likely meant a day near the month's end
    const QDate erster(jahr, monat, 1);
    if (!erster.isValid())
        return std::nullopt;
    return erster.addDays(tag - 1);
}

std::variant<PdfAnalyseErgebnis, QString> analysiere(const QString &pfad,
                                                     const Fortschritt &fortschritt)
{
    const QFileInfo info(pfad);
    if (!info.exists() || !info.isFile())
        return u"Die Datei wurde nicht gefunden."_s;
    if (info.size() > hoechsteDateiBytes)
        return u"Die Datei ist zu groß (höchstens %1 MB)."_s.arg(hoechsteDateiBytes
                                                                 / (1024 * 1024));
    qtpdf::Ladefehler fehler = qtpdf::Ladefehler::keiner;
    const auto dokument = qtpdf::oeffne(pfad, fehler);
    if (!dokument && !qtpdf::modul())
        return u"PDF-Dateien können nicht gelesen werden: "_s + qtpdf::fehltText();
    if (!dokument)
        return ladeFehlerText(fehler);
    const int seiten = dokument->seiten();
    if (seiten < 0)
        return ladeFehlerText(qtpdf::Ladefehler::ungueltig);
    if (seiten > hoechsteSeiten)
        return u"Das PDF hat %1 Seiten; gelesen werden höchstens %2."_s.arg(seiten).arg(
            hoechsteSeiten);
    QString text;
    for (int seite = 0; seite < seiten; ++seite) {
        text += dokument->text(seite);
        text += u'\n';
        if (text.size() > hoechsteTextZeichen)
            return u"Das PDF enthält mehr Text, als ein Angebot haben kann."_s;
        if (fortschritt && !fortschritt(seite + 1, seiten))
            return abgebrochenText;
    }
    return parseText(text);
}

QFuture<std::variant<PdfAnalyseErgebnis, QString>> analysiereImHintergrund(const QString &pfad)
{
    using Antwort = std::variant<PdfAnalyseErgebnis, QString>;
    return QtConcurrent::run([pfad](QPromise<Antwort> &versprechen) {
        // nothing may leave the worker: the continuation would be skipped without a word
        try {
            versprechen.addResult(analysiere(pfad, [&versprechen](int gelesen, int seiten) {
                versprechen.setProgressRange(0, seiten);
                versprechen.setProgressValue(gelesen);
                return !versprechen.isCanceled();
            }));
        } catch (const std::exception &e) {
            versprechen.addResult(Antwort(QString::fromUtf8(e.what())));
        } catch (...) {
            versprechen.addResult(Antwort(u"Unbekannter Fehler beim Lesen des PDF."_s));
        }
    });
}

} // namespace scan
