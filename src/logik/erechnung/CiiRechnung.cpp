#include "logik/erechnung/CiiRechnung.h"

#include "kern/EnumText.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/erechnung/XmlZeilen.h"
#include "models/belege/RechnungModel.h"
#include "models/belege/RechnungPosition.h"
#include "models/profil/NutzerprofilModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace erechnung {

namespace {

QString datum(const QDateTime &zeit)
{
    const QDate d = zeit.date();
    return u"%1%2%3"_s.arg(d.year(), 4, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.day(), 2, 10, QChar(u'0'));
}

void datumsElement(XmlZeilen &x, const QString &name, const QDateTime &zeit)
{
    x.oeffne(name);
    x.code(u"udt:DateTimeString"_s, datum(zeit), {{u"format"_s, u"102"_s}});
    x.schliesse();
}

bool leer(const QString &s)
{
    return s.trimmed().isEmpty();
}

// The tax of one category and rate, as the breakdown and every line of it carry it.
struct Steuerart
{
    QString kategorie;
    double satz = 0.0;
    [[nodiscard]] QString satzText() const { return QString::number(satz, 'f', 2); }
};

Steuerart steuerart(const RechnungModel &r, double satz)
{
    if (r.kleinunternehmer)
        return {u"E"_s, 0.0};
    if (r.reverseCharge)
        return {u"AE"_s, 0.0};
    // A line at 0 % on a taxed invoice is zero-rated: E would ask for an exemption reason the
    // invoice does not know.
    if (satz == 0.0)
        return {u"Z"_s, 0.0};
    return {u"S"_s, satz};
}

// A heading carries no amount and is no line of the e-invoice.
bool istZeile(const RechnungPosition &p)
{
    return p.typ != RechnungPositionsTyp::ueberschrift;
}

// The sign the document's amounts are written with: a credit note states what is credited
// as positive amounts, its type saying the direction; a cancellation reverses its invoice, so
// its amounts are negative even where an older copy stored them positive.
int vorzeichen(const RechnungModel &r)
{
    const qint64 n = rechnungsbetrag::netto(r);
    if (r.belegArt == RechnungBelegart::gutschrift)
        return n < 0 ? -1 : 1;
    if (r.belegArt == RechnungBelegart::storno)
        return n > 0 ? -1 : 1;
    return 1;
}

struct Aufteilung
{
    Steuerart art;
    qint64 basis = 0;
    qint64 steuer = 0;
};

QList<Aufteilung> aufteilung(const RechnungModel &r, int f)
{
    QList<Aufteilung> teile;
    RechnungModel nurZeilen = r;
    nurZeilen.positionen.removeIf([](const RechnungPosition &p) { return !istZeile(p); });
    for (const rechnungsbetrag::SteuerTeil &t : rechnungsbetrag::steuerJeSatz(nurZeilen)) {
        const Steuerart art = steuerart(r, t.satz);
        teile.append({art, f * t.netto, art.satz > 0.0 ? f * t.steuer : 0});
    }
    return teile;
}

struct Anschrift
{
    QString plz;
    QString ort;
    QStringList zeilen;
};

// A free address as typed on the invoice: the last line that starts with a postcode gives
// postcode and city, the lines before it the street.
Anschrift anschrift(const QString &text)
{
    static const QRegularExpression plzZeile(u"^(?:D\\s*-\\s*)?(\\d{4,5})\\s+(.+)$"_s);
    QStringList zeilen;
    for (const QString &z : text.split(u'\n'))
        if (!leer(z))
            zeilen.append(z.trimmed());
    Anschrift a;
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i) {
        const auto treffer = plzZeile.match(zeilen[i]);
        if (treffer.hasMatch()) {
            a.plz = treffer.captured(1);
            a.ort = treffer.captured(2).trimmed();
            zeilen.removeAt(i);
            break;
        }
    }
    a.zeilen = zeilen;
    return a;
}

QString kaeuferReferenz(const RechnungModel &r)
{
    const QString leitweg = r.kundenLeitwegId.trimmed();
    return leitweg.isEmpty() ? r.referenzAuftragsnummer.trimmed() : leitweg;
}

QString verkaeuferName(const std::optional<NutzerprofilModel> &profil, const RechnungModel &r)
{
    if (!profil)
        return r.bearbeiterFirma;
    return leer(profil->firma) ? profil->name : profil->firma;
}

QString iban(const std::optional<NutzerprofilModel> &profil)
{
    if (!profil)
        return {};
    QString i = profil->iban;
    i.remove(QRegularExpression(u"\\s"_s));
    return i;
}

void zeile(XmlZeilen &x, const RechnungModel &r, const RechnungPosition &p, int nummer, int f)
{
    qint64 preis = f * p.einzelpreisInCent;
    double anzahl = p.menge;
    // The net price may not be negative: a reversing line states its sign in the quantity.
    if (preis < 0) {
        preis = -preis;
        anzahl = -anzahl;
    }
    const Steuerart art = steuerart(r, rechnungsbetrag::satz(r, p));
    x.oeffne(u"ram:IncludedSupplyChainTradeLineItem"_s);
    x.oeffne(u"ram:AssociatedDocumentLineDocument"_s);
    x.code(u"ram:LineID"_s, QString::number(nummer));
    if (!leer(p.beschreibung)) {
        x.oeffne(u"ram:IncludedNote"_s);
        x.element(u"ram:Content"_s, p.beschreibung.trimmed());
        x.schliesse();
    }
    x.schliesse();
    x.oeffne(u"ram:SpecifiedTradeProduct"_s);
    x.element(u"ram:Name"_s, p.bezeichnung);
    x.schliesse();
    x.oeffne(u"ram:SpecifiedLineTradeAgreement"_s);
    x.oeffne(u"ram:NetPriceProductTradePrice"_s);
    x.code(u"ram:ChargeAmount"_s, euro(preis));
    x.schliesse();
    x.schliesse();
    x.oeffne(u"ram:SpecifiedLineTradeDelivery"_s);
    x.code(u"ram:BilledQuantity"_s, menge(anzahl), {{u"unitCode"_s, einheitCode(p.einheit)}});
    x.schliesse();
    x.oeffne(u"ram:SpecifiedLineTradeSettlement"_s);
    x.oeffne(u"ram:ApplicableTradeTax"_s);
    x.code(u"ram:TypeCode"_s, u"VAT"_s);
    x.code(u"ram:CategoryCode"_s, art.kategorie);
    x.code(u"ram:RateApplicablePercent"_s, art.satzText());
    x.schliesse();
    x.oeffne(u"ram:SpecifiedTradeSettlementLineMonetarySummation"_s);
    x.code(u"ram:LineTotalAmount"_s, euro(f * p.gesamtInCent));
    x.schliesse();
    x.schliesse();
    x.schliesse();
}

void verkaeufer(XmlZeilen &x,
                const std::optional<NutzerprofilModel> &profil,
                const RechnungModel &r)
{
    x.oeffne(u"ram:SellerTradeParty"_s);
    x.element(u"ram:Name"_s, verkaeuferName(profil, r));
    if (profil) {
        const NutzerprofilModel &p = *profil;
        if (!leer(p.name) || !leer(p.telefon) || !leer(p.email)) {
            x.oeffne(u"ram:DefinedTradeContact"_s);
            x.element(u"ram:PersonName"_s, leer(p.name) ? p.firma : p.name);
            if (!leer(p.telefon)) {
                x.oeffne(u"ram:TelephoneUniversalCommunication"_s);
                x.element(u"ram:CompleteNumber"_s, p.telefon.trimmed());
                x.schliesse();
            }
            if (!leer(p.email)) {
                x.oeffne(u"ram:EmailURIUniversalCommunication"_s);
                x.element(u"ram:URIID"_s, p.email.trimmed());
                x.schliesse();
            }
            x.schliesse();
        }
        x.oeffne(u"ram:PostalTradeAddress"_s);
        x.element(u"ram:PostcodeCode"_s, p.plz);
        x.element(u"ram:LineOne"_s, p.strasse);
        x.element(u"ram:CityName"_s, p.ort);
        x.code(u"ram:CountryID"_s, u"DE"_s);
        x.schliesse();
        if (!leer(p.umsatzsteuerId)) {
            x.oeffne(u"ram:SpecifiedTaxRegistration"_s);
            x.element(u"ram:ID"_s, p.umsatzsteuerId, {{u"schemeID"_s, u"VA"_s}});
            x.schliesse();
        }
        if (!leer(p.steuernummer)) {
            x.oeffne(u"ram:SpecifiedTaxRegistration"_s);
            x.element(u"ram:ID"_s, p.steuernummer, {{u"schemeID"_s, u"FC"_s}});
            x.schliesse();
        }
    }
    x.schliesse();
}

void kaeuferPartei(XmlZeilen &x, const RechnungModel &r, const Kaeufer &k)
{
    x.oeffne(u"ram:BuyerTradeParty"_s);
    x.element(u"ram:Name"_s, r.kundenname);
    if (!leer(r.kundenAdresse)) {
        const Anschrift a = anschrift(r.kundenAdresse);
        x.oeffne(u"ram:PostalTradeAddress"_s);
        if (!a.plz.isEmpty())
            x.element(u"ram:PostcodeCode"_s, a.plz);
        if (!a.zeilen.isEmpty())
            x.element(u"ram:LineOne"_s, a.zeilen.value(0));
        if (a.zeilen.size() > 1)
            x.element(u"ram:LineTwo"_s, a.zeilen.mid(1).join(u", "_s));
        if (!a.ort.isEmpty())
            x.element(u"ram:CityName"_s, a.ort);
        x.code(u"ram:CountryID"_s, u"DE"_s);
        x.schliesse();
    }
    if (!leer(k.umsatzsteuerId)) {
        x.oeffne(u"ram:SpecifiedTaxRegistration"_s);
        x.element(u"ram:ID"_s, k.umsatzsteuerId.trimmed(), {{u"schemeID"_s, u"VA"_s}});
        x.schliesse();
    }
    x.schliesse();
}

void abrechnung(XmlZeilen &x,
                const std::optional<NutzerprofilModel> &profil,
                const RechnungModel &r,
                int f)
{
    const QList<Aufteilung> teile = aufteilung(r, f);
    qint64 netto = 0;
    qint64 steuer = 0;
    for (const Aufteilung &t : teile) {
        netto += t.basis;
        steuer += t.steuer;
    }
    const qint64 bezahlt = f * r.bezahlterBetragInCent;
    const qint64 faellig = netto + steuer - bezahlt;

    x.oeffne(u"ram:ApplicableHeaderTradeSettlement"_s);
    x.code(u"ram:InvoiceCurrencyCode"_s, u"EUR"_s);
    const QString konto = iban(profil);
    x.oeffne(u"ram:SpecifiedTradeSettlementPaymentMeans"_s);
    // 58 (SEPA credit transfer) promises an account; without one the means stay open (1).
    x.code(u"ram:TypeCode"_s, konto.isEmpty() ? u"1"_s : u"58"_s);
    if (!konto.isEmpty()) {
        x.oeffne(u"ram:PayeePartyCreditorFinancialAccount"_s);
        x.element(u"ram:IBANID"_s, konto);
        x.schliesse();
    }
    x.schliesse();
    // Without lines the document still states its (empty) breakdown.
    const QList<Aufteilung> geschrieben =
        teile.isEmpty() ? QList<Aufteilung> {{steuerart(r, r.mehrwertsteuerProzent), 0, 0}} : teile;
    for (const Aufteilung &t : geschrieben) {
        x.oeffne(u"ram:ApplicableTradeTax"_s);
        x.code(u"ram:CalculatedAmount"_s, euro(t.steuer));
        x.code(u"ram:TypeCode"_s, u"VAT"_s);
        if (r.reverseCharge)
            x.element(u"ram:ExemptionReason"_s, u"Reverse Charge — §13b UStG"_s);
        else if (r.kleinunternehmer)
            x.element(u"ram:ExemptionReason"_s,
                      u"Kein USt-Ausweis nach §19 UStG (Kleinunternehmer)"_s);
        x.code(u"ram:BasisAmount"_s, euro(t.basis));
        x.code(u"ram:CategoryCode"_s, t.art.kategorie);
        x.code(u"ram:RateApplicablePercent"_s, t.art.satzText());
        x.schliesse();
    }
    // An amount still to pay needs its terms, also when no due date was set.
    if (r.faelligAm || faellig > 0) {
        x.oeffne(u"ram:SpecifiedTradePaymentTerms"_s);
        x.element(u"ram:Description"_s, zahlungsBeschreibung(r));
        if (r.faelligAm)
            datumsElement(x, u"ram:DueDateDateTime"_s, *r.faelligAm);
        x.schliesse();
    }
    x.oeffne(u"ram:SpecifiedTradeSettlementHeaderMonetarySummation"_s);
    x.code(u"ram:LineTotalAmount"_s, euro(netto));
    x.code(u"ram:TaxBasisTotalAmount"_s, euro(netto));
    x.code(u"ram:TaxTotalAmount"_s, euro(steuer), {{u"currencyID"_s, u"EUR"_s}});
    x.code(u"ram:GrandTotalAmount"_s, euro(netto + steuer));
    x.code(u"ram:TotalPrepaidAmount"_s, euro(bezahlt));
    x.code(u"ram:DuePayableAmount"_s, euro(faellig));
    x.schliesse();
    if (!leer(r.originalRechnungsnummer)
        && (r.belegArt == RechnungBelegart::storno || r.belegArt == RechnungBelegart::gutschrift)) {
        x.oeffne(u"ram:InvoiceReferencedDocument"_s);
        x.element(u"ram:IssuerAssignedID"_s, r.originalRechnungsnummer.trimmed());
        x.schliesse();
    }
    x.schliesse();
}

} // namespace

const NamensTabelle<ZugferdProfil> &namensTabelle(ZugferdProfil)
{
    using P = ZugferdProfil;
    static const NamensTabelle<P> t {{P::minimum, u"minimum"_s},
                                     {P::basic, u"basic"_s},
                                     {P::en16931, u"en16931"_s},
                                     {P::extended, u"extended"_s},
                                     {P::xrechnung, u"xrechnung"_s}};
    return t;
}

QString text(ZugferdProfil profil)
{
    return u"ZugferdProfil."_s + namensTabelle(profil).name(profil);
}

QString guideline(ZugferdProfil profil)
{
    static constexpr std::array<QStringView, 5> kennungen {
        u"urn:factur-x.eu:1p0:minimum",
        u"urn:factur-x.eu:1p0:basic",
        u"urn:cen.eu:en16931:2017",
        u"urn:cen.eu:en16931:2017#conformant#urn:factur-x.eu:1p0:extended",
        // XRechnung 3.0 names itself under xeinkauf.de; the xoev-de form of the 2.x releases is
        // no identifier of 3.0, and a validator picks its rules by this text
        u"urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0",
    };
    return enumText<ZugferdProfil::xrechnung>(kennungen, profil, {});
}

QString typCode(const RechnungModel &r, ZugferdProfil art)
{
    const bool xr = art == ZugferdProfil::xrechnung;
    switch (r.belegArt) {
    case RechnungBelegart::rechnung:
        return u"380"_s;
    case RechnungBelegart::storno:
        return u"384"_s;
    case RechnungBelegart::gutschrift:
        return u"381"_s;
    case RechnungBelegart::anzahlung:
        return !xr ? u"386"_s : r.istBauleistung ? u"875"_s : u"326"_s;
    case RechnungBelegart::schlussrechnung:
        return !xr ? u"388"_s : r.istBauleistung ? u"877"_s : u"380"_s;
    }
    return u"380"_s;
}

QString einheitCode(const QString &einheit)
{
    const QString e = einheit.trimmed().toLower();
    static const QList<std::pair<QStringList, QString>> tabelle {
        {{u"h"_s, u"std"_s, u"stunde"_s, u"stunden"_s}, u"HUR"_s},
        {{u"tag"_s, u"tage"_s, u"d"_s}, u"DAY"_s},
        {{u"m"_s, u"meter"_s}, u"MTR"_s},
        {{u"m²"_s, u"m2"_s, u"qm"_s}, u"MTK"_s},
        {{u"m³"_s, u"m3"_s}, u"MTQ"_s},
        {{u"kg"_s}, u"KGM"_s},
        {{u"l"_s, u"liter"_s}, u"LTR"_s},
    };
    for (const auto &[texte, code] : tabelle)
        if (texte.contains(e))
            return code;
    return u"C62"_s;
}

QString zahlungsBeschreibung(const RechnungModel &r)
{
    QStringList teile;
    if (r.faelligAm)
        teile.append(u"Zahlung innerhalb %1 Tagen netto"_s.arg(
            r.erstelltAm.date().daysTo(r.faelligAm->date())));
    const bool skonto = r.skontoProzent > 0.0 && r.skontoTage > 0;
    if (skonto)
        teile.append(u"bei Zahlung innerhalb %1 Tagen %2% Skonto"_s.arg(r.skontoTage)
                         .arg(QString::number(r.skontoProzent, 'f', 1)));
    QString text = teile.isEmpty() ? u"Zahlbar sofort netto"_s : teile.join(u", "_s);
    // the cash discount as receivers read it (XRechnung, BR-DE-18): a line of its own in
    // capitals, the percent with a point and two decimals, closed by a line break
    if (skonto)
        text += u"\n#SKONTO#TAGE=%1#PROZENT=%2#\n"_s.arg(r.skontoTage)
                    .arg(QString::number(r.skontoProzent, 'f', 2));
    return text;
}

QString euro(qint64 cent)
{
    const qint64 betrag = cent < 0 ? -cent : cent;
    return u"%1%2.%3"_s.arg(cent < 0 ? u"-"_s : QString())
        .arg(betrag / 100)
        .arg(betrag % 100, 2, 10, QChar(u'0'));
}

QString menge(double wert)
{
    if (!std::isfinite(wert))
        return u"0.00"_s;
    // glibc prints a double's exact binary value to any number of digits, so the rounding
    // below sees what is stored, not a nearer decimal.
    char puffer[512];
    std::snprintf(puffer, sizeof puffer, "%.60f", std::fabs(wert));
    const QString exakt = QString::fromLatin1(puffer);
    const qsizetype punkt = exakt.indexOf(u'.');
    QString ganz = exakt.left(punkt);
    QString stellen = exakt.mid(punkt + 1, 2);
    qint64 hundertstel = ganz.toLongLong() * 100 + stellen.toLongLong();
    if (exakt.at(punkt + 3) >= u'5')
        ++hundertstel;
    const bool negativ = wert < 0 && hundertstel != 0;
    return u"%1%2.%3"_s.arg(negativ ? u"-"_s : QString())
        .arg(hundertstel / 100)
        .arg(hundertstel % 100, 2, 10, QChar(u'0'));
}

QString erstelleXml(const std::optional<NutzerprofilModel> &profil,
                    ZugferdProfil art,
                    const RechnungModel &r,
                    const Kaeufer &kaeufer)
{
    const int f = vorzeichen(r);
    XmlZeilen x;
    x.oeffne(
        u"rsm:CrossIndustryInvoice"_s,
        {{u"xmlns:rsm"_s, u"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100"_s},
         {u"xmlns:ram"_s,
          u"urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100"_s},
         {u"xmlns:udt"_s, u"urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100"_s},
         {u"xmlns:qdt"_s, u"urn:un:unece:uncefact:data:standard:QualifiedDataType:100"_s}});
    x.oeffne(u"rsm:ExchangedDocumentContext"_s);
    x.oeffne(u"ram:GuidelineSpecifiedDocumentContextParameter"_s);
    x.code(u"ram:ID"_s, guideline(art));
    x.schliesse();
    x.schliesse();

    x.oeffne(u"rsm:ExchangedDocument"_s);
    x.element(u"ram:ID"_s, r.nummer);
    x.code(u"ram:TypeCode"_s, typCode(r, art));
    datumsElement(x, u"ram:IssueDateTime"_s, r.erstelltAm);
    if (!leer(r.einleitungsText)) {
        x.oeffne(u"ram:IncludedNote"_s);
        x.element(u"ram:Content"_s, r.einleitungsText.trimmed());
        x.schliesse();
    }
    if (r.belegArt == RechnungBelegart::storno && !leer(r.stornoGrund)) {
        x.oeffne(u"ram:IncludedNote"_s);
        x.element(u"ram:Content"_s, u"Stornogrund: "_s + r.stornoGrund.trimmed());
        x.schliesse();
    }
    x.schliesse();

    x.oeffne(u"rsm:SupplyChainTradeTransaction"_s);
    int nummer = 0;
    for (const RechnungPosition &p : r.positionen)
        if (istZeile(p))
            zeile(x, r, p, ++nummer, f);
    x.oeffne(u"ram:ApplicableHeaderTradeAgreement"_s);
    if (const QString ref = kaeuferReferenz(r); !ref.isEmpty())
        x.element(u"ram:BuyerReference"_s, ref);
    verkaeufer(x, profil, r);
    kaeuferPartei(x, r, kaeufer);
    x.schliesse();
    x.oeffne(u"ram:ApplicableHeaderTradeDelivery"_s);
    x.oeffne(u"ram:ActualDeliverySupplyChainEvent"_s);
    datumsElement(x, u"ram:OccurrenceDateTime"_s, r.erstelltAm);
    x.schliesse();
    x.schliesse();
    abrechnung(x, profil, r, f);
    x.schliesse();
    x.schliesse();
    return x.text();
}

QStringList xrechnungLuecken(const std::optional<NutzerprofilModel> &profil,
                             const RechnungModel &r,
                             const Kaeufer &kaeufer)
{
    QStringList fehlt;
    if (kaeuferReferenz(r).isEmpty())
        fehlt << u"Leitweg-ID oder Bestellnummer des Kunden (Käuferreferenz)"_s;
    const Anschrift a = anschrift(r.kundenAdresse);
    if (a.plz.isEmpty() || a.ort.isEmpty())
        fehlt << u"Postleitzahl und Ort in der Kundenadresse"_s;
    if (!profil) {
        fehlt << u"Firmenprofil mit Anschrift, Kontakt, Steuernummer und IBAN"_s;
        return fehlt;
    }
    const NutzerprofilModel &p = *profil;
    if (leer(p.plz) || leer(p.ort))
        fehlt << u"Postleitzahl und Ort der Firma im Profil"_s;
    if (leer(p.name) && leer(p.firma))
        fehlt << u"Ansprechpartner im Profil"_s;
    if (leer(p.telefon))
        fehlt << u"Telefonnummer im Profil"_s;
    if (leer(p.email))
        fehlt << u"E-Mail-Adresse im Profil"_s;
    if (r.reverseCharge && !r.kleinunternehmer) {
        if (leer(p.umsatzsteuerId))
            fehlt << u"USt-IdNr. der Firma im Profil (Reverse Charge)"_s;
        if (leer(kaeufer.umsatzsteuerId))
            fehlt << u"USt-IdNr. des Kunden (Reverse Charge)"_s;
    } else if (leer(p.umsatzsteuerId) && leer(p.steuernummer)) {
        fehlt << u"USt-IdNr. oder Steuernummer im Profil"_s;
    }
    if (iban(profil).isEmpty())
        fehlt << u"IBAN im Profil"_s;
    return fehlt;
}

QByteArray xrechnungXml(const std::optional<NutzerprofilModel> &profil,
                        const RechnungModel &r,
                        const Kaeufer &kaeufer)
{
    return erstelleXml(profil, ZugferdProfil::xrechnung, r, kaeufer).toUtf8();
}

QString xrechnungDateiname(const RechnungModel &r)
{
    const QString quelle = r.nummer.isEmpty() ? r.id : r.nummer;
    QString name;
    for (const char32_t u : quelle.toUcs4()) {
        const bool erlaubt = (u >= U'A' && u <= U'Z') || (u >= U'a' && u <= U'z')
            || (u >= U'0' && u <= U'9') || u == U'_' || u == U'-';
        name += erlaubt ? QChar(static_cast<char16_t>(u)) : QChar(u'_');
    }
    return u"xrechnung_"_s + name + u".xml"_s;
}

} // namespace erechnung
