#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/Ausgabe.h"
#include "logik/pdf/BelegKopf.h"
#include "logik/pdf/BelegKopfDaten.h"
#include "logik/pdf/Block.h"
#include "logik/pdf/PdfAngaben.h"
#include "logik/pdf/Seiten.h"
#include "models/belege/BelegKopf.h"
#include "models/belege/KopfUebernahme.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace pdf {

// The second date beside the document's: "Gültig bis: 04.04.2025".
struct ZusatzDatum
{
    QString label;
    // as printed
    QString text;
};

// A business document's paper in one place. The frame prints letterhead, recipient, title,
// order data, introduction, terms, closing and footer from the document's head and the
// kind's look; the kind names which parts of its head its paper prints and
// supplies only its own blocks: the lines table, the sums and what stands beside them.
template <typename R> struct BelegPapier
{
    // title, colour and standard texts (`belegAussehen` for the house's kinds)
    PapierAussehen aussehen;
    // the head's parts the paper prints; the others stay empty on it
    belegkopf::Teile teile;
    QString R::*nummer = nullptr;
    std::function<QDate(const R &)> datum;
    // when the document last changed, for the PDF's metadata
    QDateTime R::*geaendertAm = nullptr;

    // The counterparty where the kind keeps it beside the head (a supplier's fields on an
    // inquiry or purchase order); empty: the head's own partner block.
    std::function<belegkopf::BelegPartner(const R &)> partner;
    // the number the recipient keeps us under, where the kind stores one
    QString R::*unsereKundennummer = nullptr;
    std::function<std::optional<ZusatzDatum>(const R &)> zusatzDatum;
    // the recipient box's title where it depends on the document; empty: the kind's
    std::function<QString(const R &)> empfaenger;
    // the closing where the document has none of its own and it depends on the document;
    // empty: the kind's standard closing
    std::function<QString(const R &)> schluss;

    // the kind's own blocks; the sender for what the recipient pays to whom
    std::function<BelegInhalt(const R &, const Absender &)> inhalt;
};

// The supplier an inquiry or purchase order is addressed to; its fields stand beside the head,
// which keeps the customer the goods are for.
template <typename R> [[nodiscard]] belegkopf::BelegPartner lieferantVon(const R &r)
{
    return {belegkopf::Gegenseite::lieferant,
            r.lieferantenname,
            r.lieferantenAdresse,
            r.lieferantenAnsprechpartner,
            r.lieferantenEmail,
            {}};
}

namespace papier {

// Every part of the head the letterhead blocks print.
inline constexpr belegkopf::Teile alleTeile = belegkopf::Teil::partner | belegkopf::Teil::texte
    | belegkopf::Teil::bestellung | belegkopf::Teil::referenzen | belegkopf::Teil::termine
    | belegkopf::Teil::zahlung | belegkopf::Teil::versand | belegkopf::rollen;

// The paper of a kind whose record keeps its number in `nummer` and its last change in
// `geaendertAm`: the frame reads both from there, the kind names its look, the parts of its
// head the paper prints and the date it bears.
template <typename R>
[[nodiscard]] BelegPapier<R>
papierVon(PapierAussehen aussehen, belegkopf::Teile teile, std::function<QDate(const R &)> datum)
{
    BelegPapier<R> p;
    p.aussehen = std::move(aussehen);
    p.teile = teile;
    p.nummer = &R::nummer;
    p.datum = std::move(datum);
    p.geaendertAm = &R::geaendertAm;
    return p;
}

// Such a paper addressed to the supplier the record names beside its head (`lieferantVon`),
// with the customer number he keeps us under.
template <typename R>
[[nodiscard]] BelegPapier<R>
lieferantenPapier(BelegTyp typ, belegkopf::Teile teile, std::function<QDate(const R &)> datum)
{
    BelegPapier<R> p = papierVon<R>(belegAussehen(typ), teile, std::move(datum));
    p.partner = &lieferantVon<R>;
    p.unsereKundennummer = &R::lieferantenKundennummer;
    return p;
}

// What the paper's head prints of `r`: the parts `papier.teile` names as the kind stores them,
// copied by the head's own field table, and what only the paper says.
template <typename R> [[nodiscard]] BelegKopfDaten kopf(const BelegPapier<R> &papier, const R &r)
{
    BelegKopfDaten k;
    k.aussehen = papier.aussehen;
    k.nummer = r.*papier.nummer;
    k.datum = papier.datum(r);
    belegkopf::uebernimm(static_cast<BelegKopf &>(k),
                         r,
                         papier.teile,
                         belegkopf::Uebernahme::alles,
                         belegkopf::gespeicherteFelder<R>());
    if (papier.partner)
        belegkopf::uebernimm(static_cast<BelegKopf &>(k),
                             belegkopf::nurPartner(papier.partner(r)),
                             belegkopf::Teil::partner,
                             belegkopf::Uebernahme::alles,
                             belegkopf::Auswahl().set());
    if (papier.unsereKundennummer)
        k.unsereKundennummer = r.*papier.unsereKundennummer;
    if (papier.zusatzDatum)
        if (const std::optional<ZusatzDatum> z = papier.zusatzDatum(r)) {
            k.zusatzDatumLabel = z->label;
            k.zusatzDatumText = z->text;
        }
    if (papier.empfaenger)
        k.empfaengerBeschriftung = papier.empfaenger(r);
    if (papier.schluss && k.schlussText.isEmpty())
        k.schlussText = papier.schluss(r);
    return k;
}

// The paper's blocks: the frame's around the kind's.
template <typename R>
[[nodiscard]] Dokument dokument(const BelegPapier<R> &papier, const R &r, const Absender &absender)
{
    return belegDokument(kopf(papier, r), absender, papier.inhalt(r, absender));
}

// The paper as PDF bytes, fonts embedded; its metadata title is the printed one.
template <typename R>
[[nodiscard]] Ergebnis<QByteArray>
alsPdf(const BelegPapier<R> &papier, const R &r, const Absender &absender)
{
    PdfAngaben angaben;
    angaben.titel = papier.aussehen.titel + u' ' + r.*papier.nummer;
    angaben.autor = absender.firma;
    if (papier.geaendertAm)
        angaben.erstelltAm = r.*papier.geaendertAm;
    return pdf::alsPdf(setze(dokument(papier, r, absender)), angaben);
}

} // namespace papier

} // namespace pdf
