#pragma once

#include "models/belege/EingangsRechnungModel.h"
#include "models/belege/RechnungModel.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct NutzerprofilModel;

// Booking batches for the tax accountant in the DATEV format (EXTF, header version 700,
// category 21 "Buchungsstapel", format version 13): the header record, the column headings and
// one booking per line, Windows-1252, ";" between fields, CR LF after every line. The revenue
// and purchase accounts are the chart's automatic accounts, which work out the VAT themselves,
// so a booking carries its gross amount and no tax key; a key there would be refused by the
// import.
namespace datev {

struct Konten
{
    qint64 forderungen = 1400;
    qint64 erloes19 = 8400;
    qint64 erloes7 = 8300;
    qint64 steuerfrei = 8200;
    qint64 reverseCharge = 8336;
    qint64 mahngebuehr = 2710;
    // the collective payables account for suppliers without a creditor account of their own
    qint64 verbindlichkeiten = 1600;
    qint64 wareneingang19 = 3400;
    qint64 wareneingang7 = 3300;
    qint64 wareneingangSteuerfrei = 3000;
    // discounts taken on purchases, by the rate of what was bought
    qint64 skontoErhalten19 = 3736;
    qint64 skontoErhalten7 = 3731;
    qint64 skontoErhaltenSteuerfrei = 3730;
};

// What the header record names: whose books, which fiscal year and period, when made.
struct Stapel
{
    // 0 when not set; the accountant's import then asks for them
    qint64 beraternummer = 0;
    qint64 mandantennummer = 0;
    int sachkontenlaenge = 4;
    QDateTime erzeugtAm;
    // up to 30 characters
    QString bezeichnung;
};

// The profile's accounts and numbers; the SKR03 defaults without a profile.
[[nodiscard]] Konten kontenAus(const NutzerprofilModel *profil);
[[nodiscard]] Stapel stapelAus(const NutzerprofilModel *profil, const QDateTime &jetzt);

// Issued invoices (numbered, not drafts) created from the start of `von` to the end of `bis`,
// earliest first, each followed by its dunning fees; a taxed invoice books one line per rate.
[[nodiscard]] QByteArray ausgangsJournal(const QList<RechnungModel> &rechnungen,
                                         const QDate &von,
                                         const QDate &bis,
                                         const Konten &konten,
                                         const Stapel &stapel);

// Incoming invoices (not drafts, with our or the supplier's number) received in the period,
// earliest first; a cancelled one books back on the credit side. A cash discount taken is a
// booking of its own that takes it off what the supplier is owed: the format's Skonto field
// belongs to payment bookings that settle an open item, and this journal holds none.
[[nodiscard]] QByteArray eingangsJournal(const QList<EingangsRechnungModel> &rechnungen,
                                         const QDate &von,
                                         const QDate &bis,
                                         const Konten &konten,
                                         const Stapel &stapel);

// A batch covers one fiscal year (the calendar year here): its document dates carry no year,
// so a period across the turn of the year would book January in the old year. The German
// message, or none when the period fits.
[[nodiscard]] std::optional<QString> zeitraumProblem(const QDate &von, const QDate &bis);

// "EXTF_Buchungsstapel_Ausgang_20250101_20250331.csv"
[[nodiscard]] QString dateiname(const QDate &von, const QDate &bis);
[[nodiscard]] QString eingangsDateiname(const QDate &von, const QDate &bis);

// A text field in quotes, its quotes doubled.
[[nodiscard]] QString textFeld(const QString &text);

// Windows-1252: what it cannot hold becomes "?".
[[nodiscard]] QByteArray windows1252(const QString &text);

} // namespace datev
