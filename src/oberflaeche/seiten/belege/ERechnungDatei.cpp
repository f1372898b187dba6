#include "oberflaeche/seiten/belege/ERechnungDatei.h"

#include "logik/erechnung/ZugferdPdf.h"
#include "oberflaeche/design/Hinweise.h"

#include <QByteArray>
#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace erechnungdatei {

bool lies(
    QWidget *seite,
    const QString &pfad,
    const QString &xmlQuelle,
    const QString &xmlDatei,
    const std::function<void(const erechnung::ImportErgebnis &, const QString &quelle)> &uebernimm)
{
    const QString klein = pfad.toLower();
    const bool xml = klein.endsWith(u".xml"_s);
    if (!xml && !klein.endsWith(u".pdf"_s))
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (xml)
            Hinweisleiste::zeigeIn(seite,
                                   xmlDatei + u" konnte nicht gelesen werden: "_s
                                       + datei.errorString(),
                                   Hinweisleiste::Art::fehler);
        return false;
    }
    const QByteArray inhalt = datei.readAll();
    // an ordinary PDF is only the document's archive copy
    const std::optional<QByteArray> rechnung = xml ? std::optional(inhalt)
        : erechnung::koenntZugferdSein(inhalt)     ? erechnung::extrahiere(inhalt)
                                                   : std::nullopt;
    if (!rechnung)
        return false;
    const QString quelle = xml ? xmlQuelle : u"ZUGFeRD-PDF"_s;
    const erechnung::ImportErgebnis ergebnis = erechnung::ausXml(*rechnung);
    if (!ergebnis.fehler.isEmpty()) {
        Hinweisleiste::zeigeIn(seite,
                               u"Keine gültige "_s + quelle + u": "_s + ergebnis.fehler,
                               Hinweisleiste::Art::fehler);
        return false;
    }
    uebernimm(ergebnis, quelle);
    return true;
}

} // namespace erechnungdatei
