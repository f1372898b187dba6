/*
 * Reads an electronic invoice in CII or UBL syntax into an ImportErgebnis. ausXml turns the bytes
 * into a flat tree, picks the syntax from the root's local name and lets cii or ubl fill the
 * result through lookups by local name, whatever the namespace prefix. A missing element travels
 * through the lookups as index -1 and ends as empty text, zero or no date. Errors therefore come
 * only from the size limits, XML that cannot be parsed, a DTD, an unknown root or an amount that
 * is not finite.
 */
#include "logik/erechnung/RechnungsXmlLeser.h"

#include "kern/Geld.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace erechnung {

namespace {

constexpr int hoechsteTiefe = 256;
// Nodes are addressed by int, so this limit also keeps each index in range.
constexpr qsizetype hoechsteKnoten = 4'000'000;

// A small read-only tree of the document: local names and character data only, which is all
// the lookups by local name need.
struct Baum
{
    // A node is known by its index in `knoten`. Parents are stored before their children, and
    // `kinder` is in ascending order.
    struct Knoten
    {
        QString name;
        // The name with its prefix, used only to name an unknown root in the error text.
        QString qname;
        // Only the node's own character data; wert() adds that of the descendants.
        QString text;
        // the `schemeID` attribute, which tells a VAT identifier from a tax number
        QString schema;
        std::vector<int> kinder;
    };
    std::vector<Knoten> knoten;
    // Parallel to `knoten`: the parent's index, -1 for the root. Both vectors must grow together.
    std::vector<int> elternVon;

    // The first descendant of `e` in document order whose local name is `name`; -1 when
    // there is none or `e` is -1.
    [[nodiscard]] int erstes(int e, QStringView name) const
    {
        if (e < 0)
            return -1;
        // the tree is stored in document order, so a node's descendants follow it directly
        const int ende = nachLetztem(e);
        for (int i = e + 1; i < ende; ++i)
            if (knoten[i].name == name)
                return i;
        return -1;
    }
    // Each step takes the first matching descendant, not only a child, and does not go back: if
    // the first match lacks the next name, the result is -1 even when a later match has it. A -1
    // passes through the remaining steps.
    [[nodiscard]] int pfad(int e, std::initializer_list<QStringView> namen) const
    {
        for (const QStringView n : namen)
            e = erstes(e, n);
        return e;
    }
    // The next sibling of `e` after it with the local name `name`, or -1.
    [[nodiscard]] int naechstesGeschwister(int e, QStringView name) const
    {
        // `e` must be a real node, since it is used as an index unchecked. The loops over siblings
        // test for -1 before they step on.
        const int eltern = elternVon[static_cast<size_t>(e)];
        if (eltern < 0)
            return -1;
        const auto &k = knoten[static_cast<size_t>(eltern)].kinder;
        auto it = std::find(k.begin(), k.end(), e);
        for (++it; it != k.end(); ++it)
            if (knoten[static_cast<size_t>(*it)].name == name)
                return *it;
        return -1;
    }
    // One past the last node of the subtree, found by following the last child down. With 1 and 3
    // under root 0 and 2 under 1, node 1 ends at 3 and the root at 4.
    [[nodiscard]] int nachLetztem(int e) const
    {
        int i = e;
        while (!knoten[i].kinder.empty())
            i = knoten[i].kinder.back();
        return i + 1;
    }
    // The text of the whole subtree, trimmed at both ends; empty for -1, so callers need not test
    // a lookup first.
    [[nodiscard]] QString wert(int e) const
    {
        if (e < 0)
            return {};
        QString t;
        const int ende = nachLetztem(e);
        for (int i = e; i < ende; ++i)
            t += knoten[i].text;
        return t.trimmed();
    }
};

struct Lesefehler
{
    QString text;
};

// The returned value is the failure; nullopt means that `b` is complete and has at least a root.
// After a failure `b` may be partly filled.
std::optional<Lesefehler> baue(const QByteArray &xml, Baum &b)
{
    QXmlStreamReader x(xml);
    std::vector<int> stapel;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        // The DTD comes before the root element, so entities declared in a document never get as
        // far as the tree.
        case QXmlStreamReader::DTD:
            return Lesefehler {u"Dokumenttyp-Deklaration (DTD) nicht erlaubt"_s};
        case QXmlStreamReader::StartElement: {
            if (stapel.size() >= hoechsteTiefe)
                return Lesefehler {u"zu tief verschachtelt"_s};
            if (static_cast<qsizetype>(b.knoten.size()) >= hoechsteKnoten)
                return Lesefehler {u"zu viele Elemente"_s};
            // The index is taken before the node is appended, and `stapel` holds the open elements
            // with the innermost last, which gives the parent.
            const int i = static_cast<int>(b.knoten.size());
            b.knoten.push_back({x.name().toString(),
                                x.qualifiedName().toString(),
                                {},
                                x.attributes().value(u"schemeID"_s).toString(),
                                {}});
            b.elternVon.push_back(stapel.empty() ? -1 : stapel.back());
            if (!stapel.empty())
                b.knoten[stapel.back()].kinder.push_back(i);
            stapel.push_back(i);
            break;
        }
        case QXmlStreamReader::EndElement:
            // The reader reports an end only for an element it has opened, an empty-element tag
            // included, so the stack is not empty here.
            stapel.pop_back();
            break;
        // Text can arrive in several pieces, for example around a comment, so it is appended. Text
        // outside the root belongs to no node and is dropped.
        case QXmlStreamReader::Characters:
            if (!stapel.empty())
                b.knoten[stapel.back()].text += x.text();
            break;
        default:
            break;
        }
    }
    // atEnd() is also true after an error, so only this check tells a broken or truncated document
    // from a finished one.
    if (x.hasError())
        return Lesefehler {x.errorString() + u" (Zeile %1)"_s.arg(x.lineNumber())};
    if (b.knoten.empty())
        return Lesefehler {u"kein Element"_s};
    return std::nullopt;
}

// An amount that is no number counts as 0; one that is not finite ends the read.
struct Betrag
{
    qint64 cent = 0;
    bool unendlich = false;
};

// "abc" or an empty text gives 0 without the flag; "NaN" or "-inf" gives 0 with it.
Betrag betrag(const QString &text)
{
    if (const auto c = centAusText(text))
        return {*c, false};
    static const QRegularExpression nichtEndlich(u"^[+-]?(nan|inf|infinity)$"_s,
                                                 QRegularExpression::CaseInsensitiveOption);
    return {0, nichtEndlich.match(text.trimmed()).hasMatch()};
}

double satz(const QString &text)
{
    bool ok = false;
    const double s = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(s) ? s : 0.0;
}

// Text that is no valid date gives nullopt, not an error.
std::optional<QDateTime> datum(QString text, bool cii)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // CII writes dates without separators: "20250131" becomes "2025-01-31" and then takes the path
    // for ten characters.
    if (cii && text.size() == 8)
        text = text.left(4) + u'-' + text.mid(4, 2) + u'-' + text.mid(6, 2);
    if (text.size() == 10) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        // A date without a time becomes midnight local time.
        return d.isValid() ? std::optional<QDateTime>(QDateTime(d, QTime(0, 0))) : std::nullopt;
    }
    const QDateTime z = QDateTime::fromString(text, Qt::ISODateWithMs);
    return z.isValid() ? std::optional<QDateTime>(z) : std::nullopt;
}

// Empty parts leave no stray separator: street, "10115", "Berlin" and "DE" give "street, 10115
// Berlin, DE", and without a street "10115 Berlin, DE".
QString adresse(const QString &strasse, const QString &plz, const QString &ort, const QString &land)
{
    QStringList stadt;
    for (const QString &t : {plz, ort})
        if (!t.isEmpty())
            stadt << t;
    QStringList teile;
    for (const QString &t : {strasse, stadt.join(u' '), land})
        if (!t.isEmpty())
            teile << t;
    return teile.join(u", "_s);
}

// Reads amounts from the tree and remembers whether one was not finite, so that the mapping can
// run through and ausXml checks once at the end. It holds a reference, so the tree must outlive
// it.
struct Leser
{
    const Baum &b;
    bool unendlich = false;

    qint64 cent(int e)
    {
        const Betrag w = betrag(b.wert(e));
        unendlich = unendlich || w.unendlich;
        return w.cent;
    }

    // Adds one tax entry to the sums of its rate, in cents. Two entries at 19 percent with bases
    // 10000 and 5000 give one with 15000.
    void steuer(ImportErgebnis &r, int basisKnoten, int steuerKnoten, int satzKnoten)
    {
        const qint64 basis = cent(basisKnoten);
        const qint64 mwst = cent(steuerKnoten);
        // A zero-rated entry with a positive basis stays. Both amounts have been read by now, so a
        // non-finite one is noticed even in a skipped entry.
        if (basis <= 0 && mwst <= 0)
            return;
        // The lookup creates an empty list for a new rate, which must get its two places, basis
        // and tax, before anything is added.
        QList<qint64> &summe = r.steuerAufteilung[satz(b.wert(satzKnoten))];
        if (summe.isEmpty())
            summe = {0, 0};
        summe[0] += basis;
        summe[1] += mwst;
    }
};

// Needs the breakdown and the totals to be filled already. A single rate is taken as it is;
// without a breakdown the rate is worked out in whole percent, so 1900 on 10000 gives 19. With
// several rates mwstSatz is left untouched, as no one rate fits.
void satzAusAufteilung(ImportErgebnis &r)
{
    if (r.steuerAufteilung.size() == 1)
        r.mwstSatz = r.steuerAufteilung.firstKey();
    else if (r.steuerAufteilung.isEmpty() && r.nettoInCent > 0)
        r.mwstSatz = std::round(100.0 * static_cast<double>(r.mwstInCent)
                                / static_cast<double>(r.nettoInCent));
}

// Each value is looked up below its own section rather than from the root, because names such as
// ID, Name and DateTimeString occur in several sections.
ImportErgebnis cii(const Baum &b, Leser &l)
{
    ImportErgebnis r;
    r.format = u"CII"_s;
    const int wurzel = 0;
    const int d = b.erstes(wurzel, u"ExchangedDocument");
    const int t = b.erstes(wurzel, u"SupplyChainTradeTransaction");
    const int a = b.erstes(t, u"ApplicableHeaderTradeAgreement");
    const int lief = b.erstes(t, u"ApplicableHeaderTradeDelivery");
    const int s = b.erstes(t, u"ApplicableHeaderTradeSettlement");
    const int m = b.erstes(s, u"SpecifiedTradeSettlementHeaderMonetarySummation");
    const int p = b.erstes(a, u"SellerTradeParty");
    const int p1 = b.erstes(p, u"PostalTradeAddress");
    r.rechnungsnummer = b.wert(b.erstes(d, u"ID"));
    r.rechnungsdatum = datum(b.wert(b.pfad(d, {u"IssueDateTime", u"DateTimeString"})), true);
    r.leistungsdatum = datum(
        b.wert(b.pfad(
            lief, {u"ActualDeliverySupplyChainEvent", u"OccurrenceDateTime", u"DateTimeString"})),
        true);
    r.faelligAm = datum(
        b.wert(b.pfad(s, {u"SpecifiedTradePaymentTerms", u"DueDateDateTime", u"DateTimeString"})),
        true);
    r.bruttoInCent = l.cent(b.erstes(m, u"GrandTotalAmount"));
    r.nettoInCent = l.cent(b.erstes(m, u"TaxBasisTotalAmount"));
    // a second TaxTotalAmount may state the tax in the accounting currency; the first is the
    // invoice's
    r.mwstInCent = l.cent(b.erstes(m, u"TaxTotalAmount"));
    // The children are reached by direct indexing, so a missing settlement has to be ruled out
    // first. Only direct children count as tax entries, not elements of that name nested deeper.
    if (s >= 0)
        for (const int k : b.knoten[s].kinder)
            if (b.knoten[k].name == u"ApplicableTradeTax")
                l.steuer(r,
                         b.erstes(k, u"BasisAmount"),
                         b.erstes(k, u"CalculatedAmount"),
                         b.erstes(k, u"RateApplicablePercent"));
    r.lieferantName = b.wert(b.erstes(p, u"Name"));
    r.lieferantAdresse = adresse(b.wert(b.erstes(p1, u"LineOne")),
                                 b.wert(b.erstes(p1, u"PostcodeCode")),
                                 b.wert(b.erstes(p1, u"CityName")),
                                 b.wert(b.erstes(p1, u"CountryID")));
    // The VAT identifier, not the first registration: a tax number (FC) is none.
    for (int k = b.erstes(p, u"SpecifiedTaxRegistration"); k >= 0;
         k = b.naechstesGeschwister(k, u"SpecifiedTaxRegistration")) {
        const int id = b.erstes(k, u"ID");
        if (id >= 0 && b.knoten[id].schema == u"VA") {
            r.lieferantUstId = b.wert(id);
            break;
        }
    }
    satzAusAufteilung(r);
    return r;
}

ImportErgebnis ubl(const Baum &b, Leser &l)
{
    ImportErgebnis r;
    r.format = u"UBL"_s;
    const int wurzel = 0;
    const int q = b.pfad(wurzel, {u"AccountingSupplierParty", u"Party"});
    const int n = b.erstes(q, u"PartyName");
    const int e = b.erstes(q, u"PartyLegalEntity");
    const int ad = b.erstes(q, u"PostalAddress");
    const int lm = b.erstes(wurzel, u"LegalMonetaryTotal");
    const int tt = b.erstes(wurzel, u"TaxTotal");
    // UBL puts the invoice's own ID ahead of those of the parties and lines, so the first match
    // from the root is the invoice number.
    r.rechnungsnummer = b.wert(b.erstes(wurzel, u"ID"));
    r.rechnungsdatum = datum(b.wert(b.erstes(wurzel, u"IssueDate")), false);
    r.leistungsdatum = datum(b.wert(b.erstes(wurzel, u"TaxPointDate")), false);
    r.faelligAm = datum(b.wert(b.erstes(wurzel, u"DueDate")), false);
    // The gross is the total including tax; the amount still payable after prepayments is
    // less and would be booked short.
    const int inklusive = b.erstes(lm, u"TaxInclusiveAmount");
    r.bruttoInCent = l.cent(inklusive >= 0 ? inklusive : b.erstes(lm, u"PayableAmount"));
    r.nettoInCent = l.cent(b.erstes(lm, u"TaxExclusiveAmount"));
    // The total's own TaxAmount stands before those of the subtotals, so the first match is the
    // sum.
    r.mwstInCent = l.cent(b.erstes(tt, u"TaxAmount"));
    // Only the subtotals of the first TaxTotal are visited, the one the tax amount was taken from.
    for (int k = b.erstes(tt, u"TaxSubtotal"); k >= 0;
         k = b.naechstesGeschwister(k, u"TaxSubtotal"))
        l.steuer(r,
                 b.erstes(k, u"TaxableAmount"),
                 b.erstes(k, u"TaxAmount"),
                 b.pfad(k, {u"TaxCategory", u"Percent"}));
    const QString registriert = b.wert(b.erstes(e, u"RegistrationName"));
    // The registered name is preferred; the party's trading name serves when it is missing or
    // blank.
    r.lieferantName = registriert.isEmpty() ? b.wert(b.erstes(n, u"Name")) : registriert;
    r.lieferantAdresse = adresse(b.wert(b.erstes(ad, u"StreetName")),
                                 b.wert(b.erstes(ad, u"PostalZone")),
                                 b.wert(b.erstes(ad, u"CityName")),
                                 b.wert(b.pfad(ad, {u"Country", u"IdentificationCode"})));
    // The VAT registration, not the first: a tax scheme other than VAT holds a tax number.
    for (int k = b.erstes(q, u"PartyTaxScheme"); k >= 0;
         k = b.naechstesGeschwister(k, u"PartyTaxScheme")) {
        if (b.wert(b.pfad(k, {u"TaxScheme", u"ID"})) == u"VAT") {
            r.lieferantUstId = b.wert(b.erstes(k, u"CompanyID"));
            break;
        }
    }
    satzAusAufteilung(r);
    return r;
}

// Starts from a fresh result, so no half-read values accompany an error.
ImportErgebnis fehlschlag(const QString &text)
{
    ImportErgebnis r;
    r.fehler = text;
    return r;
}

} // namespace

std::optional<qint64> centAusText(const QString &text)
{
    const QString t = text.trimmed();
    // Accepts "12", "12.", ".5" and "1.5e2", but neither a comma nor a thousands separator, nor
    // "nan" or "inf".
    static const QRegularExpression zahl(u"^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"_s);
    if (!zahl.match(t).hasMatch())
        return std::nullopt;
    // Plain decimals are tried without a detour through double. Exponents, and what liesSkaliert
    // does not take, go on to the floating-point path, where "1.5e2" gives 15000.
    if (!t.contains(u'e') && !t.contains(u'E'))
        if (const auto c = geld::liesSkaliert(t, 2))
            return c;
    bool ok = false;
    const double w = t.toDouble(&ok);
    // The bound lies just below the largest qint64, about 9.22e18, so llround cannot overflow.
    if (!ok || !std::isfinite(w) || std::fabs(w) * 100.0 > 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(std::llround(w * 100.0));
}

ImportErgebnis ausXml(const QByteArray &xml)
{
    // Checked before parsing, so an oversized file costs no tree. The shift by 20 turns bytes into
    // MB for the message.
    if (xml.size() > hoechsteXmlGroesse)
        return fehlschlag(u"Parse-Fehler: Datei größer als %1 MB"_s.arg(hoechsteXmlGroesse >> 20));
    Baum b;
    if (const auto f = baue(xml, b))
        return fehlschlag(u"Parse-Fehler: "_s + f->text);
    // baue has succeeded, so node 0 exists and is the root. The comparison ignores case, and the
    // prefix test accepts any root that begins with "crossindustry".
    const QString wurzel = b.knoten[0].name.toLower();
    Leser l {b};
    ImportErgebnis r;
    if (wurzel == u"invoice")
        r = ubl(b, l);
    else if (wurzel.startsWith(u"crossindustry"))
        r = cii(b, l);
    else
        return fehlschlag(u"Unbekanntes XML-Format: "_s + b.knoten[0].qname);
    // One non-finite amount discards the whole result, so that it is not booked as 0.
    if (l.unendlich)
        return fehlschlag(u"Parse-Fehler: Betrag ist keine endliche Zahl"_s);
    return r;
}

} // namespace erechnung
