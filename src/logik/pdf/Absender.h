#pragma once

#include <QImage>
#include <QString>

struct NutzerprofilModel;

namespace pdf {

// The sender of a business document: company, signer, legal and bank data and the logos. A
// default value prints what a document without profile prints: logo block, empty signer line
// and the page counter alone in the footer.
struct Absender
{
    QString firma;
    QString name;
    QString titel;
    QString strasse;
    QString plz;
    QString ort;
    QString telefon;
    QString email;
    QString umsatzsteuerId;
    QString steuernummer;
    QString hrbNummer;
    QString hrbAmtsgericht;
    QString geschaeftsfuehrer;
    QString bankName;
    QString iban;
    QString bic;
    // the company's logo; null when it has none or its file cannot be read
    QImage firmenLogo;
    // the application's logo, shown with a credit line when the company has none; null when
    // the asset is missing
    QImage appLogo;

    bool operator==(const Absender &) const = default;
};

// The application logo from the assets, read once per process.
[[nodiscard]] QImage appLogo();

// The sender as the profile describes it, with its logo file read and the application logo.
[[nodiscard]] Absender absenderAus(const NutzerprofilModel &profil);

} // namespace pdf
