#include "logik/verteiler/Stromlaufplan.h"

#include "logik/elektro/AfddPflicht.h"
#include "logik/elektro/Belastbarkeit.h"
#include "logik/elektro/HakRechner.h"
#include "logik/pdf/Ausgabe.h"
#include "logik/pdf/Block.h"
#include "logik/pdf/Satz.h"
#include "logik/pdf/Seiten.h"
#include "logik/verteiler/ElementTypen.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/WandauslassInstanz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace verteiler {

namespace {

// The sizes the plan always gave, kept as a floor for the voltage drop of long feeds; the
// current-carrying capacity decides above them (100 A on 35 mm² in B2 is over).
double zuleitungsQuerschnitt(int a)
{
    return a <= 25 ? 4 : a <= 35 ? 10 : a <= 50 ? 16 : a <= 63 ? 25 : 35;
}

bool istDali(SteuerungsArt s)
{
    return s == SteuerungsArt::daliKanal || s == SteuerungsArt::daliTwKanal;
}

bool hatSteckdose(const RaumModel &r)
{
    return std::ranges::any_of(r.wandauslaesse, [](const WandauslassInstanz &w) {
        return std::ranges::any_of(w.felderUnten,
                                   [](WandauslassFeldTyp f) {
                                       return f == WandauslassFeldTyp::steckdose230V
                                           || f == WandauslassFeldTyp::steckdoseMitUsb;
                                   })
            || std::ranges::any_of(w.felderOben, [](WandauslassFeldTyp f) {
                   return f == WandauslassFeldTyp::steckdose230V
                       || f == WandauslassFeldTyp::steckdoseMitUsb;
               });
    });
}

// Every room's final circuits: its switch groups once a wizard made them, else one lighting
// circuit for its luminaires, and its socket circuit; a diagram without them hides loads. In a
// dwelling every final circuit up to 32 A is behind a 30 mA RCD, lighting too, as the board
// fits it (FI/LS per lighting circuit).
QList<StromlaufAbgang> raumKreise(const RaumModel &r, bool afdd)
{
    QList<StromlaufAbgang> k;
    const bool gruppen = std::ranges::any_of(r.schaltgruppen, [](const SchaltgruppeModel &g) {
        return !g.leuchtenInstanzIds.isEmpty();
    });
    const bool leuchten = std::ranges::any_of(r.leuchten, [](const LeuchtenInstanz &l) {
        return l.kontext == LeuchtenKontext::allgemein && !l.istStripeStuetzstelle;
    });
    const QString lichtKabel = elektro::kabelFuerSchutz(
        elektro::lichtkreisSchutzA, false, elektro::lichtkreisQuerschnittMm2);
    if (!gruppen && leuchten)
        k.append({r.bezeichnung + u" – Licht"_s,
                  elektro::lichtkreisSchutzA,
                  true,
                  false,
                  u"leuchten"_s,
                  lichtKabel,
                  afdd});
    // a DALI group switches over the bus, but its luminaires are fed by a mains circuit
    for (const SchaltgruppeModel &g : r.schaltgruppen) {
        if (g.leuchtenInstanzIds.isEmpty())
            continue;
        const bool knx = g.steuerungsArt == SteuerungsArt::knxSchaltkanal
            || g.steuerungsArt == SteuerungsArt::knxDimmkanal
            || g.steuerungsArt == SteuerungsArt::knxTwKanal;
        k.append({r.bezeichnung + u" – "_s + g.bezeichnung,
                  elektro::lichtkreisSchutzA,
                  true,
                  false,
                  knx ? u"knx"_s : u"leuchten"_s,
                  lichtKabel,
                  afdd});
    }
    if (hatSteckdose(r))
        k.append({r.bezeichnung + u" – Steckdosen"_s,
                  elektro::steckdosenkreisSchutzA,
                  true,
                  false,
                  u"steckdosen"_s,
                  elektro::kabelFuerSchutz(elektro::steckdosenkreisSchutzA,
                                           false,
                                           elektro::steckdosenkreisQuerschnittMm2),
                  afdd});
    return k;
}

// The consumers entered in the room and those its wall outlets connect; the duty covers
// single-phase final circuits up to 16 A, as the board fits them.
QList<StromlaufAbgang> sonderKreise(const RaumModel &r, bool afdd)
{
    QList<StromlaufAbgang> k;
    for (const SonderverbraucherInstanz &s : elektro::verbraucherDesRaums(r))
        k.append({r.bezeichnung + u" – "_s + s.bezeichnung,
                  static_cast<double>(s.absicherungA),
                  s.rcdPflicht,
                  s.drehstrom,
                  u"sonder"_s,
                  elektro::verbraucherKabel(s.absicherungA, s.drehstrom),
                  afdd && !s.drehstrom && s.absicherungA <= 16});
    return k;
}

bool afddPflicht(const ProjektModel &p, const RaumModel &r)
{
    return elektro::bewerteRaum(p, r).pflicht == elektro::AfddPflicht::pflicht;
}

} // namespace

QString positionsCode(int reihe, int slot)
{
    return u"R"_s + QString::number(reihe + 1) + u"/S"_s + QString::number(slot + 1);
}

StromlaufplanDaten stromlaufplan(const ProjektModel &p, const ZuleitungsStrom &strom)
{
    StromlaufplanDaten d;
    d.projektName = p.name;
    for (const GrundstueckModel &g : p.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                if (e.unterverteilungen.isEmpty()) {
                    QList<StromlaufAbgang> k;
                    for (const RaumModel &r : e.raeume) {
                        const bool afdd = afddPflicht(p, r);
                        k << raumKreise(r, afdd) << sonderKreise(r, afdd);
                    }
                    if (!k.isEmpty())
                        d.verteiler.append(
                            {e.bezeichnung + u" – Verteilung"_s, e.bezeichnung, k, {}});
                    continue;
                }
                const QString erste = e.unterverteilungen.first().id;
                for (const UnterverteilungInstanz &uv : e.unterverteilungen) {
                    const int n = static_cast<int>(d.verteiler.size()) + 1;
                    const QString name = uv.bezeichnung && !uv.bezeichnung->isEmpty()
                        ? *uv.bezeichnung
                        : u"UV "_s + QString::number(n);
                    // pointers: a room is a large record, and a plan walks thousands
                    QList<const RaumModel *> raeume;
                    for (const RaumModel &r : e.raeume)
                        if (r.zustaendigeUvId.value_or(erste) == uv.id)
                            raeume.append(&r);
                    int a = 35;
                    if (strom) {
                        QList<RaumModel> kopie;
                        // a room without a board of its own is this one's, here and there
                        for (const RaumModel *r : raeume) {
                            kopie.append(*r);
                            kopie.last().zustaendigeUvId = uv.id;
                        }
                        a = strom(kopie, uv);
                    } else if (uv.konfiguration && uv.konfiguration->hlakGroesse)
                        a = *uv.konfiguration->hlakGroesse;
                    QList<StromlaufAbgang> k {
                        {u"Zuleitung "_s
                             + (name.startsWith(u"UV"_s, Qt::CaseInsensitive) ? name
                                                                              : u"UV "_s + name),
                         static_cast<double>(a),
                         false,
                         true,
                         u"uv"_s,
                         elektro::kabelFuerSchutz(a, true, zuleitungsQuerschnitt(a)),
                         false}};
                    for (const RaumModel *r : raeume)
                        k << raumKreise(*r, afddPflicht(p, *r));
                    const bool dali =
                        p.daliTopologie && std::ranges::any_of(raeume, [](const RaumModel *r) {
                            return std::ranges::any_of(r->schaltgruppen,
                                                       [](const SchaltgruppeModel &s) {
                                                           return istDali(s.steuerungsArt);
                                                       });
                        });
                    if (dali)
                        k.append({u"DALI-Stromversorgung"_s,
                                  10,
                                  false,
                                  false,
                                  u"dali"_s,
                                  u"NYM-J 3×1,5"_s,
                                  false});
                    for (const RaumModel *r : raeume)
                        k << sonderKreise(*r, afddPflicht(p, *r));
                    d.verteiler.append({name, e.bezeichnung, k, uv.besteckung});
                }
            }
    return d;
}

namespace plandruck {

const QColor teal = QColor::fromRgba(0xFF00838F);
const QColor grau = QColor::fromRgba(0xFF546E7A);
const QColor dunkel = QColor::fromRgba(0xFF1A1F2E);
const QColor orange = QColor::fromRgba(0xFFF39C12);
const QColor rot = QColor::fromRgba(0xFFE74C3C);
const QColor cyan = QColor::fromRgba(0xFF00ACC1);
const QColor hell = QColor::fromRgba(0xFFF5F7FA);
const QColor zebra = QColor::fromRgba(0xFFECF0F1);
const QColor linie = QColor::fromRgba(0xFFCFD8DC);
const QColor fuss = QColor::fromRgba(0xFF90A4AE);

pdf::Block text(const QString &t,
                qreal pt,
                const QColor &c,
                bool fett = false,
                pdf::Ausrichtung a = pdf::Ausrichtung::links)
{
    return pdf::Block {pdf::Text {{pdf::TextLauf {t, pdf::TextStil {pt, fett, false, c, 0}}}, a}};
}

pdf::Block kapitelKopf(const QString &titel)
{
    pdf::Box b;
    b.inhalt = {text(titel, 16, Qt::white, true)};
    b.innenPt = {10, 8, 10, 8};
    b.fuellung = teal;
    return pdf::Block {b};
}

pdf::TabellenZeile zeile(QList<pdf::Block> zellen, std::optional<QColor> fuellung = std::nullopt)
{
    pdf::TabellenZeile z;
    for (pdf::Block &b : zellen)
        z.zellen.append({std::move(b)});
    z.fuellung = fuellung;
    return z;
}

// A column at least as wide as its head, so no head word breaks inside.
pdf::Breite kopfBreite(const pdf::Block &kopf, qreal mindestPt, const pdf::Tabelle &t)
{
    const qreal innen = t.zellenInnenPt.left() + t.zellenInnenPt.right();
    return pdf::Breite::festPt(
        std::max(mindestPt, std::ceil(pdf::natuerlicheBreite(kopf, 400) + innen)));
}

pdf::Block abgangsTabelle(const StromlaufUv &uv)
{
    pdf::Tabelle t;
    struct KopfSpalte
    {
        QString kopf;
        std::optional<qreal> festPt;
        qreal anteil;
    };
    const std::array<KopfSpalte, 6> spalten {{{u"Nr."_s, 30, 0},
                                              {u"Bezeichnung"_s, std::nullopt, 4},
                                              {u"Sicherung"_s, 55, 0},
                                              {u"Kabel"_s, std::nullopt, 3},
                                              {u"Schutz"_s, 55, 0},
                                              {u"Verbraucher"_s, 55, 0}}};
    QList<pdf::Block> kopf;
    for (const KopfSpalte &s : spalten) {
        kopf.append(text(s.kopf, 8.5, Qt::white, true));
        t.spalten.append(
            {s.festPt ? kopfBreite(kopf.last(), *s.festPt, t) : pdf::Breite::anteilig(s.anteil),
             pdf::Ausrichtung::links});
    }
    t.kopf = zeile(kopf, teal);
    t.zeilenLinie = {0.3, linie};
    for (qsizetype i = 0; i < uv.abgaenge.size(); ++i) {
        const StromlaufAbgang &a = uv.abgaenge[i];
        const QString schutz = (a.afdd ? u"AFDD+"_s : QString())
            + (!a.rcdPflicht     ? u"LS"_s
                   : a.drehstrom ? u"FI/LS 3P"_s
                                 : u"FI/LS"_s);
        const QString kat = a.kategorie == u"leuchten"_s ? u"Licht"_s
            : a.kategorie == u"dali"_s                   ? u"DALI"_s
            : a.kategorie == u"knx"_s                    ? u"KNX"_s
            : a.kategorie == u"sonder"_s                 ? u"Sonder"_s
            : a.kategorie == u"steckdosen"_s             ? u"Steckdose"_s
                                                         : a.kategorie;
        const QColor katFarbe = a.kategorie == u"dali"_s || a.kategorie == u"knx"_s ? cyan
            : a.kategorie == u"sonder"_s                                            ? rot
                                                                                    : dunkel;
        t.zeilen.append(zeile({text(QString::number(i + 1), 8.5, grau),
                               text(a.bezeichnung, 8.5, dunkel),
                               text(QString::number(std::llround(a.absicherungA)) + u" A"_s
                                        + (a.drehstrom ? u" 3P"_s : QString()),
                                    8.5,
                                    dunkel),
                               text(a.kabel, 8.5, grau),
                               text(schutz, 8.5, a.rcdPflicht || a.afdd ? orange : grau),
                               text(kat, 8.5, katFarbe)},
                              i % 2 == 1 ? std::optional<QColor>(zebra) : std::nullopt));
    }
    return pdf::Block {t};
}

QColor gruppenFarbe(const QString &gruppe)
{
    if (gruppe == u"LSS"_s || gruppe == u"SLS"_s)
        return teal;
    if (gruppe == u"FI/LS"_s)
        return orange;
    if (gruppe == u"FI"_s)
        return rot;
    if (gruppe == u"DALI"_s || gruppe == u"KNX"_s)
        return cyan;
    return grau;
}

QList<pdf::Block> besteckungsTabelle(const StromlaufUv &uv)
{
    QList<SchaltschrankElement> platziert;
    for (const SchaltschrankElement &e : uv.besteckung)
        if (e.reiheIndex >= 0)
            platziert.append(e);
    if (platziert.isEmpty())
        return {};
    std::ranges::stable_sort(platziert, {}, [](const SchaltschrankElement &e) {
        return std::pair(e.reiheIndex, e.slotIndex);
    });
    int te = 0;
    for (const SchaltschrankElement &e : platziert)
        te += e.teGroesse;
    // the bar runs across the whole width above the columns, so its title has room
    pdf::Zeile leiste;
    leiste.zellen = {
        {pdf::Breite::anteilig(), {text(u"Schaltschrank-Bestückung"_s, 8.5, Qt::white, true)}},
        {pdf::Breite::nachInhalt(),
         {text(QString::number(te) + u" TE belegt"_s,
               8.5,
               Qt::white,
               true,
               pdf::Ausrichtung::rechts)}}};
    pdf::Box balken;
    balken.inhalt = {pdf::Block {leiste}};
    balken.innenPt = {4, 3, 4, 3};
    balken.fuellung = orange;

    pdf::Tabelle t;
    QList<pdf::Block> kopf;
    for (const QString &k : {u"Bezeichnung"_s, u"TE"_s, u"Reihe/Slot"_s, u"Typ"_s})
        kopf.append(text(k, 8.5, grau, true));
    t.spalten = {{pdf::Breite::anteilig(5), pdf::Ausrichtung::links},
                 {kopfBreite(kopf[1], 35, t), pdf::Ausrichtung::links},
                 {kopfBreite(kopf[2], 70, t), pdf::Ausrichtung::links},
                 {kopfBreite(kopf[3], 50, t), pdf::Ausrichtung::links}};
    t.kopf = zeile(kopf, hell);
    t.zeilenLinie = {0.3, linie};
    for (qsizetype i = 0; i < platziert.size(); ++i) {
        const SchaltschrankElement &e = platziert[i];
        const QString gruppe = QString::fromUtf8(info(e.typ).planGruppe);
        t.zeilen.append(zeile({text(SchaltschrankElement::bezeichnungFuerTyp(e.typ), 8.5, dunkel),
                               text(QString::number(e.teGroesse), 8.5, dunkel),
                               text(positionsCode(e.reiheIndex, e.slotIndex), 8.5, grau),
                               text(gruppe, 8.5, gruppenFarbe(gruppe))},
                              i % 2 == 1 ? std::optional<QColor>(zebra) : std::nullopt));
    }
    return QList<pdf::Block> {pdf::Block {balken}, pdf::Block {t}};
}

} // namespace plandruck

Ergebnis<QByteArray> stromlaufplanPdf(const StromlaufplanDaten &daten, int ersteSeite)
{
    using namespace plandruck;
    pdf::Dokument dok;
    dok.format.raenderPt = {20, 15, 20, 15};
    dok.inhalt.append(kapitelKopf(u"Stromlaufplan – "_s + daten.projektName));
    if (daten.isEmpty()) {
        dok.inhalt.append(pdf::Block {pdf::Abstand {8}});
        dok.inhalt.append(text(u"Keine Unterverteilungen oder Schaltgruppen erfasst."_s, 10, grau));
    } else {
        for (const StromlaufUv &uv : daten.verteiler) {
            pdf::Box titel;
            pdf::Zeile z;
            z.zellen = {{pdf::Breite::nachInhalt(), {text(uv.bezeichnung, 13, teal, true)}},
                        {pdf::Breite::anteilig(), {text(uv.etage, 8.5, grau)}}};
            z.lueckePt = 8;
            titel.inhalt = {pdf::Block {z}};
            titel.innenPt = {8, 6, 8, 6};
            titel.fuellung = hell;
            titel.rahmen = pdf::Rahmen::ringsum(0.8, teal);
            dok.inhalt.append(pdf::Block {pdf::Abstand {10}});
            dok.inhalt.append(pdf::Block {titel});
            dok.inhalt.append(abgangsTabelle(uv));
            if (const QList<pdf::Block> b = besteckungsTabelle(uv); !b.isEmpty()) {
                dok.inhalt.append(pdf::Block {pdf::Abstand {6}});
                dok.inhalt.append(b);
            }
        }
        const QString projekt = daten.projektName;
        dok.fusszeile = [ersteSeite](const pdf::SeitenAngabe &s) {
            pdf::Zeile z;
            z.zellen = {{pdf::Breite::anteilig(), {text(u"Stromlaufplan"_s, 8, fuss)}},
                        {pdf::Breite::anteilig(),
                         {text(u"Seite "_s + QString::number(ersteSeite - 1 + s.nummer),
                               8,
                               fuss,
                               false,
                               pdf::Ausrichtung::rechts)}}};
            pdf::Box b;
            b.inhalt = {pdf::Block {z}};
            b.innenPt = {0, 3, 0, 0};
            b.rahmen.oben = {0.5, linie};
            return pdf::Block {b};
        };
    }
    pdf::PdfAngaben angaben;
    angaben.titel = u"Stromlaufplan – "_s + daten.projektName;
    return pdf::alsPdf(pdf::setze(dok), angaben);
}

} // namespace verteiler
