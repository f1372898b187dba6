#include "logik/kunden/KundenCsv.h"

#include "models/kunden/KundeModel.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString csvKopf = u"Kundennummer;Firma;Adresse;Webseite;USt-ID;Steuernummer;Branche;"
                        "Bewertung;Tags;AP_Name;AP_Rolle;AP_Telefon;AP_Mobil;AP_Email"_s;

// A field never holds the separator or a line break; nothing else is changed.
QString csvFeld(QString wert)
{
    wert.replace(u';', u',');
    wert.replace(u'\n', u' ');
    wert.remove(u'\r');
    return wert;
}

} // namespace

namespace kundencsv {

QByteArray text(const QList<KundeModel> &kunden)
{
    QString aus;
    aus.reserve(64 + kunden.size() * 160);
    aus += csvKopf + u'\n';
    const AnsprechpartnerModel keiner;
    for (const KundeModel &k : kunden) {
        const AnsprechpartnerModel &ap =
            k.ansprechpartner.isEmpty() ? keiner : k.ansprechpartner.first();
        const QStringList felder {
            csvFeld(k.kundennummer),
            csvFeld(k.firma),
            csvFeld(k.adresseFormatiert()),
            csvFeld(k.webseite),
            csvFeld(k.umsatzsteuerId),
            csvFeld(k.steuernummer),
            csvFeld(k.branche ? bezeichnung(*k.branche) : QString()),
            QString::number(k.bewertung),
            csvFeld(QStringList(k.tags).join(u", "_s)),
            csvFeld(ap.name),
            csvFeld(ap.rolle),
            csvFeld(ap.telefon),
            csvFeld(ap.mobil),
            csvFeld(ap.email),
        };
        aus += felder.join(u';');
        aus += u'\n';
    }
    return aus.toUtf8();
}

QString dateiName(const QDate &tag)
{
    return u"kunden_export_"_s + tag.toString(u"yyyy-MM-dd"_s) + u".csv"_s;
}

std::pair<QString, QString>
schreibe(const QList<KundeModel> &kunden, const QString &ordner, const QDate &tag)
{
    const QString pfad = QDir(ordner).filePath(dateiName(tag));
    // Written beside and renamed: a failed export never leaves half a file.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return {QString(), datei.errorString()};
    datei.write(text(kunden));
    if (!datei.commit())
        return {QString(), datei.errorString()};
    return {pfad, QString()};
}

} // namespace kundencsv
