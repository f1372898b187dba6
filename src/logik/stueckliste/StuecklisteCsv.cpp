#include "logik/stueckliste/StuecklisteCsv.h"

#include "kern/CsvFeld.h"
#include "kern/EnumText.h"
#include "kern/NamensTabelle.h"
#include "kern/ReihenTabelle.h"
#include "logik/beleuchtung/RzlBezeichnung.h"
#include "logik/bericht/ProjektGang.h"
#include "logik/kabel/ProjektKabelmengen.h"
#include "models/elemente/HakKonfiguration.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/leuchte/LeuchteEnums.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace stueckliste {

namespace {

struct CsvLeuchte
{
    int anzahl = 0;
    int anzahlNot = 0;
    const LeuchteModel *leuchte = nullptr;
};

struct CsvSonder
{
    QString name;
    int absicherungA = 0;
    int anzahl = 0;
    bool drehstrom = false;
    bool rcd = false;
    int teBedarf = 0;
};

QString csvJaNein(bool b)
{
    return b ? u"ja"_s : u"nein"_s;
}

QString csvGanz(double wert)
{
    // halves away from zero, as std::round does
    return QString::number(static_cast<qint64>(std::round(wert)));
}

int csvTeJeStueck(const SonderverbraucherInstanz &s)
{
    return (s.drehstrom ? 3 : 1) + (s.rcdPflicht ? 1 : 0);
}

QString csvSensorTyp(SensorTyp t)
{
    static constexpr std::array<QStringView, 3> texte {
        u"Bewegungsmelder", u"Präsenzmelder", u"Multisensor"};
    return enumText<SensorTyp::multisensor>(texte, t, {});
}

QString csvSensorMontage(SensorMontageArt m)
{
    return m == SensorMontageArt::einbau ? u"Einbau (Decke)"_s : u"Anbau (Aufputz)"_s;
}

QString csvSensorProtokoll(SensorProtokoll p)
{
    static constexpr std::array<QStringView, 3> texte {u"Schaltausgang", u"DALI", u"KNX"};
    return enumText<SensorProtokoll::knx>(texte, p, {});
}

// Each field of the outlets, top row then bottom, that is not empty, by type in first-seen order.
void csvFelderZaehlen(const WandauslassInstanz &w,
                      QList<std::pair<WandauslassFeldTyp, int>> &felder)
{
    for (const QList<WandauslassFeldTyp> *reihe : {&w.felderOben, &w.felderUnten})
        for (WandauslassFeldTyp f : *reihe) {
            if (f == WandauslassFeldTyp::leer)
                continue;
            auto it = std::find_if(
                felder.begin(), felder.end(), [f](const auto &p) { return p.first == f; });
            if (it == felder.end())
                felder.append({f, 1});
            else
                ++it->second;
        }
}

const LeuchteModel *csvImKatalog(const QList<LeuchteModel> &katalog, const QString &id)
{
    for (const LeuchteModel &l : katalog)
        if (l.id == id)
            return &l;
    return nullptr;
}

} // namespace

QString erstelleStuecklisteCsv(const ProjektModel &projekt, const QList<LeuchteModel> &katalog)
{
    QStringList z;
    z << u"sep=;"_s << u"Stückliste;"_s + csv::textFeld(projekt.name) << QString();

    ReihenTabelle<CsvLeuchte> leuchten;
    // per context: surface, built-in
    int montage[3][2] = {{0, 0}, {0, 0}, {0, 0}};
    ReihenTabelle<CsvSonder> sonder;
    QList<std::pair<WandauslassFeldTyp, int>> felder;
    ReihenTabelle<int> sensoren;
    const auto sonderZaehlen = [&sonder](const SonderverbraucherInstanz &s) {
        const QString schluessel = s.bezeichnung + u'|' + QString::number(s.absicherungA) + u'|'
            + (s.drehstrom ? u"true"_s : u"false"_s) + u'|'
            + (s.rcdPflicht ? u"true"_s : u"false"_s);
        CsvSonder &t = sonder[schluessel];
        t.name = schluessel.section(u'|', 0, 0);
        t.absicherungA = s.absicherungA;
        t.drehstrom = s.drehstrom;
        t.rcd = s.rcdPflicht;
        t.teBedarf = csvTeJeStueck(s);
        t.anzahl += s.anzahl;
    };

    bericht::fuerJedeEtage(projekt, [&](const GebaeudeModel &, const EtageModel &e) {
        for (const RaumModel &r : e.raeume) {
            for (const LeuchtenInstanz &l : r.leuchten) {
                // Every member of a group is a luminaire to order, as the tab and the
                // quote count it; a strip's support points are its metres, not
                // luminaires.
                if (l.istStripeStuetzstelle)
                    continue;
                CsvLeuchte &t = leuchten[l.leuchtenId];
                if (!t.leuchte)
                    t.leuchte = csvImKatalog(katalog, l.leuchtenId);
                const bool not_ = l.kontext != LeuchtenKontext::allgemein;
                ++(not_ ? t.anzahlNot : t.anzahl);
                const bool einbau = l.montageArtInstanz == MontageArt::einbau;
                ++montage[static_cast<int>(l.kontext)][einbau ? 1 : 0];
            }
            for (const WandauslassInstanz &w : r.wandauslaesse)
                csvFelderZaehlen(w, felder);
            for (const SensorInstanz &s : r.sensoren)
                ++sensoren[csvSensorTyp(s.typ) + u';' + csvSensorMontage(s.montageArt) + u';'
                           + csvSensorProtokoll(s.protokoll)];
        }
        bericht::fuerJedenSonderverbraucher(e, sonderZaehlen);
    });

    z << u"LEUCHTEN"_s
      << u"Hersteller;Modell;Leistung W;Lichtstrom lm;Dimm-Typ;Anzahl Normal;Anzahl Not"_s;
    for (const auto &[id, t] : leuchten.eintraege()) {
        const QString zahlen = QString::number(t.anzahl) + u';' + QString::number(t.anzahlNot);
        if (t.leuchte)
            z << QStringList {csv::textFeld(t.leuchte->hersteller),
                              csv::textFeld(t.leuchte->modellName),
                              csvGanz(t.leuchte->leistungW),
                              csvGanz(t.leuchte->lichtstromLm),
                              namensTabelle(DimmTyp {}).name(t.leuchte->dimmTyp),
                              zahlen}
                     .join(u';');
        else
            z << u";"_s + csv::textFeld(id) + u";;;;"_s + zahlen;
    }

    z << QString() << u"LEUCHTEN NACH MONTAGE-ART"_s << u"Typ;Montage;Anzahl"_s;
    const LeuchtenKontext kontexte[] = {LeuchtenKontext::allgemein,
                                        LeuchtenKontext::notbeleuchtung,
                                        LeuchtenKontext::rettungszeichen};
    for (LeuchtenKontext k : kontexte)
        for (int einbau = 0; einbau < 2; ++einbau) {
            const int n = montage[static_cast<int>(k)][einbau];
            if (n <= 0)
                continue;
            const MontageArt art = einbau ? MontageArt::einbau : MontageArt::anbau;
            const QString typ = k == LeuchtenKontext::rettungszeichen
                ? beleuchtung::rzlTypBezeichnung(art)
                : beleuchtung::leuchtenTypBezeichnung(k, art);
            z << typ + (einbau ? u";Einbau;"_s : u";Anbau;"_s) + QString::number(n);
        }

    z << QString() << u"SONDERVERBRAUCHER"_s
      << u"Bezeichnung;Absicherung A;Drehstrom;RCD;TE-Bedarf je Stk.;Anzahl"_s;
    for (const auto &[schluessel, t] : sonder.eintraege())
        z << QStringList {csv::textFeld(t.name),
                          QString::number(t.absicherungA),
                          csvJaNein(t.drehstrom),
                          csvJaNein(t.rcd),
                          QString::number(t.teBedarf),
                          QString::number(t.anzahl)}
                 .join(u';');

    z << QString() << u"WANDAUSLÄSSE"_s << u"Typ;Anzahl"_s;
    int pillen = 0;
    for (const auto &[typ, n] : std::as_const(felder)) {
        z << wandauslassBezeichnung(typ) + u';' + QString::number(n);
        if (typ == WandauslassFeldTyp::daliTasterMitPille)
            pillen = n;
    }

    z << QString() << u"SENSOREN"_s << u"Typ;Montageort;Protokoll;Anzahl"_s;
    for (const auto &[schluessel, n] : sensoren.eintraege())
        z << schluessel + u';' + QString::number(n);
    if (pillen > 0)
        z << u"DALI-Pille (UP-Versorgungseinheit);Wand;-;"_s + QString::number(pillen);

    z << QString() << u"KABEL"_s << u"Etage;Kabeltyp;Länge m"_s;
    // the project's one take-off: drawn strands where there are any, else the estimate
    for (const kabel::EtagenKabelmengen &e : kabel::projektKabelmengen(projekt).etagen)
        for (const auto &[typ, m] : e.mengen.gesamt.eintraege)
            z << csv::textFeld(e.gebaeudeName + u" · "_s + e.etageName) + u';' + csv::textFeld(typ)
                    + u';' + QString::number(m, 'f', 1);

    z << QString() << u"HAK / ANSCHLUSS"_s
      << u"Grundstück;Nennstrom A;Dreiphasig;Zähleranzahl;Zählertyp;SPD;APZ;Verdrahtungssatz;"
         u"Netzbetreiber-ID"_s;
    for (const GrundstueckModel &g : projekt.grundstuecke) {
        if (!g.hakKonfiguration)
            continue;
        const HakKonfiguration &k = *g.hakKonfiguration;
        z << QStringList {csv::textFeld(g.bezeichnung),
                          QString::number(elemente::hakNennstromWert(k.nennstrom)),
                          csvJaNein(k.dreiPhasig),
                          QString::number(k.zaehlerAnzahl),
                          elemente::zaehlerTypBezeichnung(k.zaehlerTyp),
                          elemente::spdTypBezeichnung(k.spdTyp),
                          csvJaNein(k.apzFeld),
                          csvJaNein(k.verdrahtungssatz),
                          csv::textFeld(k.netzbetreiberId.value_or(QString()))}
                 .join(u';');
    }

    z << QString() << u"UNTERVERTEILUNGEN"_s
      << u"Etage;Bezeichnung;Typ;Montage;TE-Netto;TE-Reserve;TE-Gehäuse"_s;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const UnterverteilungInstanz &uv : e.unterverteilungen) {
                    int netto = uv.konfiguration ? uv.konfiguration->anzahlFiSchutzschalter * 4
                            + uv.konfiguration->anzahlLsSchalter
                                                 : 0;
                    for (const SonderverbraucherInstanz &s : uv.sonderverbraucher)
                        netto += csvTeJeStueck(s) * s.anzahl;
                    // a fifth in reserve, whole modules; housings come in 24-module steps
                    const int reserve = (netto * 20 + 99) / 100;
                    const int gehaeuse = (netto + reserve + 23) / 24 * 24;
                    z << QStringList {csv::textFeld(b.bezeichnung + u" · "_s + e.bezeichnung),
                                      csv::textFeld(uv.bezeichnung.value_or(u"UV"_s)),
                                      u"Unterverteilung"_s,
                                      uv.montageArt == UvMontageArt::unterputz ? u"Unterputz (UP)"_s
                                                                               : u"Aufputz (AP)"_s,
                                      QString::number(netto),
                                      QString::number(reserve),
                                      QString::number(gehaeuse)}
                             .join(u';');
                }
    return z.join(u'\n') + u'\n';
}

QString erstelleGrosshandelCsv(const ProjektModel &projekt, const QList<LeuchteModel> &katalog)
{
    QStringList z;
    z << u"sep=;"_s << u"Bestellliste Leuchten;"_s + projekt.name << QString();

    z << u"LEUCHTEN (nach Raum)"_s
      << u"Gebäude;Etage;Raum;Hersteller;Artikelnummer;Bezeichnung;Menge;Einheit"_s;
    // emergency and exit-sign luminaires: surface, built-in
    int not_[2] = {0, 0};
    int rzl[2] = {0, 0};
    QList<std::pair<WandauslassFeldTyp, int>> felder;
    int verteilungen = 0;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                verteilungen += int(e.unterverteilungen.size());
                for (const RaumModel &r : e.raeume) {
                    // counted as the bill of materials counts them: every member of a group,
                    // no strip support point
                    ReihenTabelle<CsvLeuchte> leuchten;
                    for (const LeuchtenInstanz &l : r.leuchten) {
                        if (l.istStripeStuetzstelle)
                            continue;
                        const int einbau = l.montageArtInstanz == MontageArt::einbau ? 1 : 0;
                        if (l.kontext == LeuchtenKontext::notbeleuchtung) {
                            ++not_[einbau];
                            continue;
                        }
                        if (l.kontext == LeuchtenKontext::rettungszeichen) {
                            ++rzl[einbau];
                            continue;
                        }
                        CsvLeuchte &t = leuchten[l.leuchtenId];
                        if (!t.leuchte)
                            t.leuchte = csvImKatalog(katalog, l.leuchtenId);
                        ++t.anzahl;
                    }
                    // the wholesaler orders by article number: a luminaire not in the
                    // catalogue has none and is left out
                    for (const auto &[id, t] : leuchten.eintraege())
                        if (t.leuchte)
                            z << QStringList {b.bezeichnung,
                                              e.bezeichnung,
                                              r.bezeichnung,
                                              t.leuchte->hersteller,
                                              t.leuchte->artikelNummer,
                                              t.leuchte->modellName,
                                              QString::number(t.anzahl),
                                              u"Stk"_s}
                                     .join(u';');
                    for (const WandauslassInstanz &w : r.wandauslaesse)
                        csvFelderZaehlen(w, felder);
                }
            }

    z << QString() << u"NOTBELEUCHTUNG (herstellerneutral)"_s << u"Typ;Menge;Einheit"_s;
    for (int einbau = 0; einbau < 2; ++einbau)
        if (not_[einbau] > 0)
            z << beleuchtung::leuchtenTypBezeichnung(LeuchtenKontext::notbeleuchtung,
                                                     einbau ? MontageArt::einbau
                                                            : MontageArt::anbau)
                    + u';' + QString::number(not_[einbau]) + u";Stk"_s;
    for (int einbau = 0; einbau < 2; ++einbau)
        if (rzl[einbau] > 0)
            z << beleuchtung::rzlTypBezeichnung(einbau ? MontageArt::einbau : MontageArt::anbau)
                    + u';' + QString::number(rzl[einbau]) + u";Stk"_s;

    z << QString() << u"KABEL (herstellerneutral)"_s << u"Kabeltyp;Länge m (inkl. 15% Aufmaß)"_s;
    kabel::Kabelmengen kabel;
    for (const kabel::EtagenKabelmengen &e : kabel::projektKabelmengen(projekt).etagen)
        for (const auto &[typ, m] : e.mengen.gesamt.eintraege)
            kabel.add(typ, m);
    for (const auto &[typ, m] : kabel.eintraege)
        z << typ + u';' + QString::number(m, 'f', 1);

    z << QString() << u"WANDAUSLÄSSE / SCHALTER (herstellerneutral)"_s << u"Typ;Anzahl"_s;
    for (const auto &[typ, n] : std::as_const(felder))
        z << wandauslassBezeichnung(typ) + u';' + QString::number(n);

    z << QString() << u"UNTERVERTEILUNGEN (herstellerneutral)"_s << u"Typ;Anzahl"_s;
    if (verteilungen > 0)
        z << u"Unterverteilung (Gehäuse + Bestückung nach Plan);"_s + QString::number(verteilungen)
                + u";Stk"_s;

    z << QString() << u"--- Erstellt mit Quorvane ---"_s;
    return z.join(u'\n') + u'\n';
}

} // namespace stueckliste
