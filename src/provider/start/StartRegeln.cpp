#include "provider/start/StartRegeln.h"

#include "kern/Zahl.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/ProjektModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace start {

namespace {

// Whole days are counted by truncating the time between two midnights, as a milestone at
// 10:00 four days back still counts as three days back.
constexpr qint64 startMsProTag = 86'400'000;
constexpr int termineZurueckTage = 3;
constexpr int termineVorausTage = 30;
constexpr int geburtstageVorausTage = 30;
constexpr int vorschauAnzahl = 3;
// The side panel takes this share of the body, within its bounds.
constexpr double seitenPanelAnteil = 0.38;
constexpr int seitenPanelMin = 300;
constexpr int seitenPanelMax = 440;

int ganzeTage(const QDateTime &von, const QDateTime &bis)
{
    return static_cast<int>(von.msecsTo(bis) / startMsProTag);
}

// Year, month and day with an overflowing day carried into the next month, so 29 February
// falls on 1 March in a common year.
QDateTime tagImJahr(int jahr, int monat, int tag)
{
    return QDate(jahr, monat, 1).addDays(tag - 1).startOfDay();
}

QString mitZahl(int zahl, const QString &text)
{
    return QString::number(zahl) + text;
}

} // namespace

Spalten spaltenRegel(int breite)
{
    if (breite < 600)
        return {2, 1.1};
    if (breite < 900)
        return {3, 1.4};
    if (breite < 1400)
        return {4, 1.4};
    if (breite < 1800)
        return {5, 1.4};
    return {6, 1.4};
}

int seitenPanelBreite(int breite)
{
    return std::clamp(static_cast<int>(seitenPanelAnteil * breite), seitenPanelMin, seitenPanelMax);
}

int rasterBreite(int breite)
{
    return breite - seitenPanelBreite(breite) - 1;
}

StartZahlen zaehle(const QList<ProjektModel> &projekte,
                   const QList<KundeModel> &kunden,
                   const QList<StartAufgabe> &aufgaben,
                   const BereichsZahlen &bereiche,
                   const QDateTime &jetzt)
{
    StartZahlen z;
    z.bereiche = bereiche;
    z.aktiveProjekte =
        static_cast<int>(std::count_if(projekte.begin(), projekte.end(), [](const ProjektModel &p) {
            return p.status == ProjektStatus::inBearbeitung;
        }));
    z.kunden = static_cast<int>(std::count_if(
        kunden.begin(), kunden.end(), [](const KundeModel &k) { return !k.archiviert; }));
    for (const StartAufgabe &a : aufgaben) {
        if (a.erledigt)
            continue;
        ++z.offeneAufgaben;
        if (a.istUeberfaellig(jetzt))
            ++z.ueberfaelligeAufgaben;
    }
    return z;
}

QList<Kachel> startKacheln(const StartZahlen &z)
{
    using namespace akzentFarbe;
    const BereichsZahlen &b = z.bereiche;
    const bool ueberfaellig = z.ueberfaelligeAufgaben > 0;
    QString vertrieb;
    if (b.angebote == 0 && b.auftraege.gesamt == 0)
        vertrieb = u"Angebote · Aufträge · Rechnungen"_s;
    else if (b.auftraege.offen == 0)
        vertrieb = zahl::anzahl(b.angebote, u"Angebot"_s, u"Angebote"_s) + u" · "_s
            + zahl::anzahl(b.auftraege.gesamt, u"Auftrag"_s, u"Aufträge"_s);
    else
        vertrieb = zahl::anzahl(b.angebote, u"Angebot"_s, u"Angebote"_s) + u" · "_s
            + mitZahl(b.auftraege.offen, u" offen"_s);
    const QString einkauf = b.offeneBestellungen == 0
        ? u"Lieferanten · Bestellungen"_s
        : zahl::anzahl(b.offeneBestellungen, u"offene Bestellung"_s, u"offene Bestellungen"_s);
    const bool unterMindest = b.unterMindestbestand > 0;
    return {
        {u"folder_open"_s,
         u"Projektliste"_s,
         teal,
         u"/projekt-liste"_s,
         zahl::anzahl(z.aktiveProjekte, u"aktives Projekt"_s, u"aktive Projekte"_s),
         u"tile_projekte"_s},
        {u"checklist"_s,
         u"Aufgaben"_s,
         ueberfaellig ? rot : teal,
         u"/todo"_s,
         ueberfaellig ? mitZahl(z.ueberfaelligeAufgaben, u" überfällig"_s)
                      : mitZahl(z.offeneAufgaben, u" offen"_s),
         u"tile_aufgaben"_s},
        {u"people"_s,
         u"Kunden"_s,
         teal,
         u"/kunden"_s,
         zahl::anzahl(z.kunden, u"Kunde"_s, u"Kunden"_s),
         u"tile_kunden"_s},
        {u"point_of_sale"_s,
         u"Vertrieb"_s,
         orange,
         u"/hub-vertrieb"_s,
         vertrieb,
         u"tile_hub_vertrieb"_s},
        {u"shopping_cart"_s, u"Einkauf"_s, teal, u"/hub-einkauf"_s, einkauf, u"tile_hub_einkauf"_s},
        {u"warehouse"_s,
         u"Lager"_s,
         unterMindest ? rot : teal,
         u"/hub-lager"_s,
         unterMindest ? mitZahl(b.unterMindestbestand, u" unter Mindest"_s)
                      : u"Bestand · Artikelkatalog"_s,
         u"tile_hub_lager"_s},
        {u"account_balance"_s,
         u"Buchhaltung"_s,
         teal,
         u"/buchhaltung"_s,
         u"Rechnungen · Mahnwesen · DATEV"_s,
         u"tile_buchhaltung"_s},
        {u"badge"_s,
         u"Personal"_s,
         indigo,
         u"/personal"_s,
         u"Stempeluhr · Urlaub · Reisen"_s,
         u"tile_personal"_s},
        {u"collections_bookmark"_s,
         u"Meine Bibliothek"_s,
         orange,
         u"/bibliothek"_s,
         u"Leuchten · Möbel · Texturen"_s,
         u"tile_meine_bibliothek"_s},
    };
}

QList<TerminEintrag> termine(const QList<ProjektModel> &projekte, const QDateTime &jetzt)
{
    const QDateTime heute = jetzt.date().startOfDay();
    QList<TerminEintrag> liste;
    for (const ProjektModel &p : projekte) {
        if (p.status != ProjektStatus::inBearbeitung)
            continue;
        const std::pair<const std::optional<QDateTime> *, QString> daten[] = {
            {&p.planungsAbschluss, u"Planungsabschluss"_s},
            {&p.angebotsAbgabe, u"Angebotsabgabe"_s},
            {&p.vergabeDatum, u"Vergabe"_s},
        };
        for (const auto &[datum, typ] : daten) {
            if (!*datum)
                continue;
            const int tage = ganzeTage(heute, **datum);
            if (tage >= -termineZurueckTage && tage <= termineVorausTage)
                liste.append({**datum, p.id, p.name, tage, typ});
        }
    }
    std::stable_sort(
        liste.begin(), liste.end(), [](const TerminEintrag &a, const TerminEintrag &b) {
            return a.datum < b.datum;
        });
    return liste;
}

QString tagesText(int tage)
{
    if (tage < 0)
        return u"vor %1 T."_s.arg(-tage);
    if (tage == 0)
        return u"heute"_s;
    if (tage == 1)
        return u"morgen"_s;
    return u"in %1 T."_s.arg(tage);
}

QList<GeburtstagEintrag> geburtstage(const QList<KundeModel> &kunden, const QDateTime &jetzt)
{
    const QDateTime heute = jetzt.date().startOfDay();
    QList<GeburtstagEintrag> liste;
    for (const KundeModel &k : kunden) {
        if (k.archiviert)
            continue;
        for (const AnsprechpartnerModel &a : k.ansprechpartner) {
            if (!a.geburtstag)
                continue;
            const QDate geboren = a.geburtstag->date();
            QDateTime naechster = tagImJahr(heute.date().year(), geboren.month(), geboren.day());
            if (naechster < heute)
                naechster = tagImJahr(heute.date().year() + 1, geboren.month(), geboren.day());
            const int tage = ganzeTage(heute, naechster);
            if (tage <= geburtstageVorausTage)
                liste.append({k.firma, *a.geburtstag, k.id, a.name, tage});
        }
    }
    std::stable_sort(
        liste.begin(), liste.end(), [](const GeburtstagEintrag &a, const GeburtstagEintrag &b) {
            return a.tage < b.tage;
        });
    return liste;
}

QList<StartAufgabe> offeneAufgabenSortiert(const QList<StartAufgabe> &aufgaben,
                                           const QDateTime &jetzt)
{
    QList<StartAufgabe> offen;
    for (const StartAufgabe &a : aufgaben)
        if (!a.erledigt)
            offen.append(a);
    std::stable_sort(
        offen.begin(), offen.end(), [&jetzt](const StartAufgabe &a, const StartAufgabe &b) {
            const bool ua = a.istUeberfaellig(jetzt);
            const bool ub = b.istUeberfaellig(jetzt);
            if (ua != ub)
                return ua;
            if (a.faelligkeitDatum && b.faelligkeitDatum)
                return *a.faelligkeitDatum < *b.faelligkeitDatum;
            if (a.faelligkeitDatum.has_value() != b.faelligkeitDatum.has_value())
                return a.faelligkeitDatum.has_value();
            return a.prioritaet > b.prioritaet;
        });
    return offen;
}

QList<StartAufgabe> aufgabenVorschau(const QList<StartAufgabe> &aufgaben)
{
    QList<StartAufgabe> vorschau;
    for (const StartAufgabe &a : aufgaben) {
        if (vorschau.size() == vorschauAnzahl)
            break;
        if (!a.erledigt)
            vorschau.append(a);
    }
    return vorschau;
}

QString einladungsText(int anzahl)
{
    return anzahl == 1 ? u"1 offene Einladung"_s : u"%1 offene Einladungen"_s.arg(anzahl);
}

} // namespace start
