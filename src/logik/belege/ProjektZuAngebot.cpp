#include "logik/belege/ProjektZuAngebot.h"

#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace projektzuangebot {

namespace {

void gruppe(QList<AngebotPosition> &liste,
            const QString &titel,
            AngebotKategorie kategorie,
            const QList<projektseiten::StuecklistenZeile> &zeilen)
{
    if (zeilen.isEmpty())
        return;
    liste << AngebotPosition::ueberschrift(titel);
    for (const auto &z : zeilen) {
        AngebotPosition p = AngebotPosition::neu(z.titel, kategorie, z.anzahl);
        p.beschreibung = z.detail;
        liste << p;
    }
}

} // namespace

QList<AngebotPosition> positionen(const projektseiten::Stueckliste &s)
{
    QList<AngebotPosition> liste;
    gruppe(liste, u"Leuchten"_s, AngebotKategorie::leuchten, s.leuchten);
    if (!s.lichtbaender.isEmpty()) {
        liste << AngebotPosition::ueberschrift(u"Lichtbänder"_s);
        const QLocale de(QLocale::German);
        for (const auto &b : s.lichtbaender) {
            const QString name = b.leuchte
                ? (b.leuchte->hersteller + u' ' + b.leuchte->modellName).trimmed()
                : u"Lichtband"_s;
            AngebotPosition p = AngebotPosition::neu(u"Lichtband "_s + name + u", "_s
                                                         + de.toString(b.laengeM, 'f', 1) + u" m"_s,
                                                     AngebotKategorie::leuchten,
                                                     b.anzahlBaender);
            p.beschreibung = QString::number(b.leuchtenJeBand) + u" Leuchten, "_s
                + QString::number(b.segmenteJeBand) + u" Segmente je Band"_s;
            if (b.leuchte)
                p.quellArtikelnummer = b.leuchte->artikelNummer;
            liste << p;
        }
    }
    gruppe(liste, u"Notbeleuchtung"_s, AngebotKategorie::notbeleuchtung, s.notleuchten);
    gruppe(liste, u"Rettungszeichen"_s, AngebotKategorie::notbeleuchtung, s.rettungszeichen);
    gruppe(liste, u"Sonderverbraucher"_s, AngebotKategorie::sonderverbraucher, s.sonderverbraucher);
    gruppe(liste, u"Wandauslässe"_s, AngebotKategorie::wandauslaesse, s.wandauslaesse);
    if (s.sensoren > 0)
        gruppe(liste,
               u"Sensoren"_s,
               AngebotKategorie::sensoren,
               {{u"Deckensensor"_s, QString(), s.sensoren}});
    qint64 nummer = 0;
    for (AngebotPosition &p : liste)
        p.positionsNummer = (nummer += 10);
    return liste;
}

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
