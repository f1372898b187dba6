#include "logik/belege/ProjektZuAngebot.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace projektzuangebot {

int anzahlPositionen(const QList<AngebotPosition> &positionen)
{
    int n = 0;
    for (const AngebotPosition &p : positionen)
        n += p.traegtBetrag() && !p.istLeerSkelett();
    return n;
}

QString adresse(const ProjektModel &p)
{
    QStringList zeilen {p.strasse.trimmed(), (p.plz + u' ' + p.ort).trimmed()};
    zeilen.removeAll(QString());
    return zeilen.join(u'\n');
}

} // namespace projektzuangebot
