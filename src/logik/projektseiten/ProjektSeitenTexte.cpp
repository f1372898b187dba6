#include "logik/projektseiten/ProjektSeitenTexte.h"

#include "models/projekt/ProjektModel.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr int zoomEinProjekt = 15;
constexpr int zoomMehrereProjekte = 11;

} // namespace

namespace projektseiten {

QString ohneHausnummer(const QString &strasse)
{
    static const QRegularExpression hausnummer(u"\\s+\\d+[\\w\\-/]*\\s*$"_s,
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString s = strasse;
    s.remove(hausnummer);
    return s.trimmed();
}

QString kartenAdresse(const ProjektModel &projekt)
{
    QStringList ort;
    if (!projekt.plz.isEmpty())
        ort << projekt.plz;
    if (!projekt.ort.isEmpty())
        ort << projekt.ort;
    QStringList teile;
    if (!projekt.strasse.isEmpty())
        teile << projekt.strasse;
    if (!ort.isEmpty())
        teile << ort.join(u' ');
    return teile.join(u", "_s);
}

QString koordinatenText(double breitengrad, double laengengrad, int stellen)
{
    return QString::number(breitengrad, 'f', stellen) + u", "_s
        + QString::number(laengengrad, 'f', stellen);
}

QString projektZaehler(qsizetype anzahl)
{
    return QString::number(anzahl) + (anzahl == 1 ? u" Projekt"_s : u" Projekte"_s);
}

QList<qsizetype> mitKoordinaten(const QList<ProjektModel> &liste)
{
    QList<qsizetype> stellen;
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste[i].breitengrad && liste[i].laengengrad)
            stellen.append(i);
    return stellen;
}

std::optional<KartenStart> kartenStart(const QList<GeoPosition> &punkte)
{
    if (punkte.isEmpty())
        return std::nullopt;
    if (punkte.size() == 1)
        return KartenStart {punkte.first(), zoomEinProjekt};
    GeoPosition summe;
    for (const GeoPosition &p : punkte) {
        summe.breitengrad += p.breitengrad;
        summe.laengengrad += p.laengengrad;
    }
    const auto n = static_cast<double>(punkte.size());
    return KartenStart {{summe.breitengrad / n, summe.laengengrad / n}, zoomMehrereProjekte};
}

QString formatDauer(qint64 millisekunden)
{
    const qint64 sekunden = millisekunden / 1000;
    return u"%1:%2"_s.arg(sekunden / 60, 2, 10, QLatin1Char('0'))
        .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

QString bestelllistenDateiname(const QString &projektName)
{
    QString teil;
    for (const QChar c : projektName) {
        const bool ascii = c.unicode() < 128;
        if ((ascii && (c.isLetterOrNumber() || c == u'_' || c == u'-')) || c.isSpace())
            teil += c.isSpace() ? u'_' : c;
    }
    return u"Bestellliste_"_s + teil + u".csv"_s;
}

} // namespace projektseiten
