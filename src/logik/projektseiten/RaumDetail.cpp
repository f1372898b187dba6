#include "logik/projektseiten/RaumDetail.h"

#include "logik/normen/DinNormenDaten.h"
#include "logik/projektseiten/RaumErgebnis.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/normen/NormBereich.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace projektseiten {

namespace {

constexpr qint64 emOhneAngabe = 300;
constexpr double uoOhneAufgabe = 0.6;
constexpr double ugrOhneGrenze = 19;

} // namespace

qint64 emSoll(const QString &normBereich)
{
    // the table first, so that the page and the room's row judge by the same target
    if (const auto soll = normSollwerte(normBereich); soll && soll->emSoll > 0)
        return soll->emSoll;
    static const QRegularExpression inKlammern(u"\\((\\d+)\\s*lx\\)"_s);
    const QRegularExpressionMatch treffer = inKlammern.match(normBereich);
    if (!treffer.hasMatch())
        return emOhneAngabe;
    bool ok = false;
    const qint64 wert = treffer.captured(1).toLongLong(&ok);
    return ok ? wert : emOhneAngabe;
}

std::optional<qint64> ugrGrenze(const QString &normBereich)
{
    const auto soll = normSollwerte(normBereich);
    if (!soll || soll->ugrMax < 1)
        return std::nullopt;
    return soll->ugrMax;
}

bool ugrEingehalten(double ugr, std::optional<qint64> grenze)
{
    return ugr <= (grenze ? static_cast<double>(*grenze) : ugrOhneGrenze);
}

double uoMindestens(const QString &normBereich)
{
    const auto soll = normSollwerte(normBereich);
    return soll ? soll->uoMin : uoOhneAufgabe;
}

EmFortschritt emFortschritt(double ist, double soll)
{
    EmFortschritt f;
    const double r = soll > 0 ? std::clamp(ist / soll, 0.0, 1.5) : 0.0;
    f.anteil = std::min(r, 1.0);
    f.wertung = r >= 1.0 ? Wertung::erfuellt : r >= 0.8 ? Wertung::knapp : Wertung::unterschritten;
    f.text = QString::number(ist, 'f', 0) + u" / "_s + QString::number(soll, 'f', 0) + u" lx"_s;
    return f;
}

QList<LeuchtenKartenZeile> leuchtenZeilen(const RaumModel &raum,
                                          const QHash<QString, LeuchteModel> &katalog)
{
    QList<LeuchtenKartenZeile> zeilen;
    zeilen.reserve(raum.leuchten.size());
    for (const LeuchtenInstanz &l : raum.leuchten) {
        const auto it = katalog.constFind(l.leuchtenId);
        if (it == katalog.constEnd())
            zeilen.append({u"Unbekannte Leuchte"_s, u"—"_s, false});
        else
            zeilen.append(
                {it->modellName, QString::number(it->lichtstromLm, 'f', 0) + u" lm"_s, true});
    }
    return zeilen;
}

QString
raumPfad(const QString &projekt, const QString &gebaeude, const QString &etage, const QString &raum)
{
    QStringList teile {projekt};
    if (!gebaeude.isEmpty())
        teile << gebaeude;
    teile << etage << raum;
    return teile.join(u"  ›  "_s);
}

QString berechnungsMeldung(double emMittel, double uniformitaet, std::optional<double> ugr)
{
    QString text = u"Em = "_s + QString::number(emMittel, 'f', 0) + u" lx  ·  U₀ = "_s
        + QString::number(uniformitaet, 'f', 2);
    if (ugr)
        text += u"  ·  UGR = "_s + QString::number(*ugr, 'f', 1);
    return text;
}

const QList<WartungsNormAufgabe> &wartungsNormen()
{
    static const QList<WartungsNormAufgabe> normen = [] {
        QList<WartungsNormAufgabe> liste;
        for (const NormEintrag &e : DinNormenDaten::alleAufgaben())
            liste.append({e.bereich.id,
                          e.bereich.bezeichnung,
                          e.aufgabe.bezeichnung,
                          static_cast<int>(e.aufgabe.emSoll)});
        return liste;
    }();
    return normen;
}

} // namespace projektseiten
