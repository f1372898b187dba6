#pragma once

#include "models/belege/RechnungModel.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

struct NutzerprofilModel;

// The booking journal of the outgoing invoices and their dunning fees for the tax accountant:
// UTF-8 with byte-order mark, ";" between fields, LF after every line, one header line.
namespace datev {

struct Konten
{
    qint64 forderungen = 1400;
    qint64 erloes19 = 8400;
    qint64 steuerfrei = 8200;
    qint64 reverseCharge = 8336;
    qint64 mahngebuehr = 2710;
};

// The profile's five accounts; the defaults without a profile.
[[nodiscard]] Konten kontenAus(const NutzerprofilModel *profil);

// Issued invoices (numbered, not drafts) created from the start of `von` to the end of `bis`,
// earliest first, each followed by its dunning fees. A taxed invoice is booked gross with the
// tax key of each rate, one line per rate, so the accountant's import splits the VAT out.
[[nodiscard]] QByteArray ausgangsJournal(const QList<RechnungModel> &rechnungen,
                                         const QDate &von,
                                         const QDate &bis,
                                         const Konten &konten);

// "datev_20250101_20250331.csv"
[[nodiscard]] QString dateiname(const QDate &von, const QDate &bis);

// A text field: quoted, with its quotes doubled, only when it holds ";", a quote or a line break.
[[nodiscard]] QString csvFeld(const QString &text);

} // namespace datev
