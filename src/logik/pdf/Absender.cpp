#include "logik/pdf/Absender.h"

#include "models/profil/NutzerprofilModel.h"

#include <QFileInfo>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

QImage leseBild(const QString &pfad)
{
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    return leser.read();
}

} // namespace

QImage appLogo()
{
    static const QImage logo = leseBild(u":/assets/logo.png"_s);
    return logo;
}

Absender absenderAus(const NutzerprofilModel &profil)
{
    Absender a;
    a.firma = profil.firma;
    a.name = profil.name;
    a.titel = profil.titel;
    a.strasse = profil.strasse;
    a.plz = profil.plz;
    a.ort = profil.ort;
    a.telefon = profil.telefon;
    a.email = profil.email;
    a.umsatzsteuerId = profil.umsatzsteuerId;
    a.steuernummer = profil.steuernummer;
    a.hrbNummer = profil.hrbNummer;
    a.hrbAmtsgericht = profil.hrbAmtsgericht;
    a.geschaeftsfuehrer = profil.geschaeftsfuehrer;
    a.bankName = profil.bankName;
    a.iban = profil.iban;
    a.bic = profil.bic;
    const QString pfad = profil.logoPfad.value_or(QString());
    if (!pfad.isEmpty() && QFileInfo(pfad).isFile())
        a.firmenLogo = leseBild(pfad);
    a.appLogo = appLogo();
    return a;
}

} // namespace pdf
