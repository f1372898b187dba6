#include "logik/projektseiten/RaumDetail.h"

#include "kern/Zahl.h"
#include "logik/normen/DinNormenDaten.h"
#include "logik/projektseiten/RaumErgebnis.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/normen/NormBereich.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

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
    f.text = zahl::anzeige(ist, 0) + u" / "_s + zahl::anzeige(soll, 0) + u" lx"_s;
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
            zeilen.append({it->modellName, zahl::anzeige(it->lichtstromLm, 0) + u" lm"_s, true});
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

QString berechnungsMeldung(double emMittel, double uniformitaet, std::optional<raumurteil::Ugr> ugr)
{
    QString text = u"Em = "_s + zahl::anzeige(emMittel, 0) + u" lx  ·  U₀ = "_s
        + zahl::anzeige(uniformitaet, 2);
    if (ugr)
        text += u"  ·  "_s + raumurteil::ugrLabel(ugr->verfahren) + u" = "_s
            + zahl::anzeige(ugr->wert, 1);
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

QList<CheckPunkt> uebergabeCheckliste(const RaumModel &r)
{
    const qint64 ziel = emSoll(r.normBereich);
    const std::optional<NormSoll> aufgabe = normSollwerte(r.normBereich);
    QList<CheckPunkt> punkte {
        // a drawn room has its outline instead of length and width
        {u"Raumgeometrie (L × B)"_s,
         (r.laengeM > 0 && r.breiteM > 0) || zeichnen::flaecheQm(r.polygon) > 0,
         u"Länge und Breite im Bearbeiten-Dialog eintragen"_s},
        {u"Deckenhöhe"_s, r.deckenhoehe > 0, u"Deckenhöhe im Bearbeiten-Dialog eintragen"_s},
        {u"DIN/EN-Norm gewählt"_s,
         !r.normBereich.isEmpty(),
         u"Normbereich im Bearbeiten-Dialog wählen"_s},
        {u"Reflexionsgrade"_s,
         r.reflexionsgradDecke > 0 && r.reflexionsgradWand > 0 && r.reflexionsgradBoden > 0,
         u"Reflexionsgrade im Bearbeiten-Dialog setzen"_s},
        {u"Wartungsfaktor"_s,
         r.wartungsfaktor >= 0.5 && r.wartungsfaktor <= 1.0,
         u"Wartungsfaktor im Bearbeiten-Dialog prüfen"_s},
        {u"Leuchten platziert"_s, !r.leuchten.isEmpty(), u"Leuchten im Canvas-Editor setzen"_s},
        {u"Berechnung vorhanden"_s,
         r.emMittelwert.has_value(),
         u"Berechnen-Button in der Leuchten-Karte drücken"_s},
    };
    // without a task the default target is a guess: no tick, and nothing failed either
    const bool ohneAufgabe = r.normBereich.trimmed().isEmpty();
    const bool emErreicht = !ohneAufgabe && r.emMittelwert && *r.emMittelwert >= double(ziel);
    punkte.append({u"Norm erfüllt (Em)"_s,
                   emErreicht,
                   ohneAufgabe ? ohneSehaufgabe() + u" – Normbereich im Bearbeiten-Dialog wählen"_s
                       : ziel > 0 ? u"Ziel: "_s + QString::number(ziel)
                           + u" lx – mehr/hellere Leuchten nötig"_s
                                  : u"Norm wählen um Zielwert zu erhalten"_s,
                   !ohneAufgabe && r.emMittelwert && !emErreicht});
    if (r.raIst) {
        const bool verfehlt = aufgabe && *r.raIst < aufgabe->raMin;
        punkte.append({u"Farbwiedergabe (Ra)"_s,
                       !verfehlt,
                       aufgabe ? u"Ist: Ra "_s + QString::number(*r.raIst) + u" · Soll: Ra ≥ "_s
                               + QString::number(aufgabe->raMin)
                               : QString(),
                       verfehlt});
    }
    // a surface the norm's table row gives no target for is no point of the checklist
    const auto flaeche =
        [&](const QString &titel, std::optional<double> ist, std::optional<qint64> soll) {
            if (!ist || !aufgabe || !soll)
                return;
            const bool erreicht = *ist >= double(*soll);
            punkte.append({titel,
                           erreicht,
                           u"Ist: "_s + QString::number(std::llround(*ist)) + u" lx · Soll ≥ "_s
                               + QString::number(*soll) + u" lx"_s,
                           !erreicht});
        };
    if (aufgabe) {
        flaeche(u"Wand-Beleuchtung (DIN 2021)"_s, r.wandEmMittel, aufgabe->emWand);
        flaeche(u"Decken-Beleuchtung (DIN 2021)"_s, r.deckenEmMittel, aufgabe->emDecke);
        flaeche(u"Zylindrisch Ēz (DIN 2021)"_s, r.zylindrischEm, aufgabe->emZylindrisch);
    }
    return punkte;
}

} // namespace projektseiten
