#include "provider/datanorm/DatanormArtikelAustausch.h"

#include "kern/Fehler.h"
#include "logik/datanorm/DatanormWriter.h"
#include "logik/datanorm/DatanormZeichen.h"
#include "models/lieferanten/LieferantModel.h"
#include "provider/artikel/AppArtikel.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

DatanormArtikelAustausch::DatanormArtikelAustausch(AppArtikelService &eigene)
    : m_eigene(eigene)
{}

std::variant<ArtikelAustausch::Export, QString>
DatanormArtikelAustausch::exportiereDatanorm(const LieferantModel &lieferant, const QString &ordner)
{
    QList<DatanormExportArtikel> liste;
    try {
        QFuture<QList<AppArtikel>> alle = m_eigene.alle();
        for (const AppArtikel &a : alle.result()) {
            if (a.standardLieferantId != lieferant.id)
                continue;
            DatanormExportArtikel e;
            e.artikelnummer = a.artikelnummer;
            e.hbnNummer = a.herstellerArtNr;
            e.ean = a.ean;
            e.bezeichnung = a.bezeichnung;
            e.beschreibung = a.beschreibung;
            e.einheit = a.mengenEinheit;
            e.verpackungseinheit = a.verpackungsmenge > 0 ? a.verpackungsmenge : 1;
            e.einkaufspreisEur = double(a.aktuellerEkInCent()) / 100.0;
            e.rabattGruppe = a.rabattGruppe;
            liste << e;
        }
    } catch (const std::exception &f) {
        return u"Artikel nicht lesbar: "_s + fehlerText(f);
    }
    if (liste.isEmpty())
        return u"Für diesen Lieferanten sind keine eigenen Artikel hinterlegt."_s;
    const DatanormExportErgebnis e = datanorm::exportieren(
        liste, lieferant.ilnNummer, lieferant.name, QDateTime::currentDateTime());
    // the name is made of letters, digits, "_" and "-" only, so it stays in the folder
    const QString pfad = QDir(ordner).filePath(e.dateiname);
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(datanormzeichen::alsCp850(e.inhalt)) < 0
        || !f.commit())
        return u"DATANORM-Datei nicht geschrieben: "_s + f.errorString();
    return Export {pfad, e.anzahl};
}
