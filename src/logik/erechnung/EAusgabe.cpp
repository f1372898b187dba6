/*
 * Produces the XRechnung file of an invoice in three steps: the gaps are listed, an invoice
 * without gaps is written, and the bytes are parsed again and compared with it. xrechnungDatei
 * reads no customer record itself, so the two customer helpers have to be applied before it and
 * their results passed in.
 */
#include "logik/erechnung/EAusgabe.h"

#include "logik/belege/Rechnungsbetraege.h"
#include "logik/erechnung/RechnungsXmlLeser.h"
#include "models/belege/RechnungModel.h"
#include "models/kunden/KundeModel.h"
#include "models/profil/NutzerprofilModel.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace erechnung {

RechnungModel mitKunde(const RechnungModel &rechnung, const std::optional<KundeModel> &kunde)
{
    RechnungModel r = rechnung;
    // An identifier of blanks counts as none; one on the invoice wins over the customer's.
    if (kunde && r.kundenLeitwegId.trimmed().isEmpty())
        r.kundenLeitwegId = kunde->leitwegId.trimmed();
    return r;
}

Kaeufer kaeuferAus(const std::optional<KundeModel> &kunde)
{
    Kaeufer k;
    if (kunde)
        k.umsatzsteuerId = kunde->umsatzsteuerId.trimmed();
    return k;
}

QString pruefeRueckweg(const QByteArray &xml, const RechnungModel &r)
{
    const ImportErgebnis e = ausXml(xml);
    if (!e.fehler.isEmpty())
        return u"Die erzeugte Datei ist nicht lesbar: "_s + e.fehler;
    // The reader trims the number it finds, so the invoice's is trimmed as well.
    if (e.format != u"CII"_s || e.rechnungsnummer != r.nummer.trimmed())
        return u"Die erzeugte Datei nennt nicht die Rechnungsnummer "_s + r.nummer;
    // a cancellation is written with reversed signs, so the amounts are compared as such
    const qint64 netto = std::llabs(rechnungsbetrag::netto(r));
    const qint64 mwst = std::llabs(rechnungsbetrag::mwst(r));
    // The gross is compared with its sign: -11900 must equal -10000 plus -1900.
    if (std::llabs(e.nettoInCent) != netto || std::llabs(e.mwstInCent) != mwst
        || e.bruttoInCent != e.nettoInCent + e.mwstInCent)
        return u"Die Beträge der erzeugten Datei weichen von der Rechnung ab"_s;
    return {};
}

XRechnungDatei xrechnungDatei(const std::optional<NutzerprofilModel> &profil,
                              const RechnungModel &rechnung,
                              const Kaeufer &kaeufer)
{
    XRechnungDatei d;
    d.dateiname = xrechnungDateiname(rechnung);
    d.luecken = xrechnungLuecken(profil, rechnung, kaeufer);
    if (!d.luecken.isEmpty())
        return d;
    d.xml = xrechnungXml(profil, rechnung, kaeufer);
    d.fehler = pruefeRueckweg(d.xml, rechnung);
    // A document that failed the read-back is dropped, so `xml` holds bytes only when fertig() is
    // true.
    if (!d.fehler.isEmpty())
        d.xml.clear();
    return d;
}

} // namespace erechnung
