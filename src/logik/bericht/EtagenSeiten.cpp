#include "logik/bericht/EtagenSeiten.h"

#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/BerichtText.h"
#include "logik/bericht/ProjektGang.h"
#include "logik/bericht/RaumSeitenKapitel.h"
#include "logik/planblatt/PlanRenderer.h"
#include "logik/planung/RaumUrteil.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

const QColor etagenKastenFuellung(0xF5, 0xF7, 0xFA);
const QColor etagenKastenRand(0xCF, 0xD8, 0xDC);
const QColor etagenBeschriftungGrau(0x54, 0x6E, 0x7A);

// What a page of the report leaves below its margins, its footer and a chapter head.
constexpr qreal etagenRaenderPt = 2 * 42.52;
constexpr qreal etagenFussUndKopfPt = 95;
// a room row of the floor table, a head row included once
constexpr qreal etagenTabellenZeilePt = 15;
constexpr qreal grundrissMindestensPt = 160;

qreal etagenFreieHoehePt(const BerichtKontext &k)
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return (k.optionen.querformat ? a4.width() : a4.height()) - etagenRaenderPt
        - etagenFussUndKopfPt;
}

qreal etagenSeitenBreitePt(const BerichtKontext &k)
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return (k.optionen.querformat ? a4.height() : a4.width()) - etagenRaenderPt;
}

pdf::TextStil etagenStil(qreal groessePt, bool fett, const QColor &farbe)
{
    pdf::TextStil s;
    s.groessePt = groessePt;
    s.fett = fett;
    s.farbe = farbe;
    return s;
}

pdf::Block etagenInfoKasten(const QString &bezeichnung, const QString &wert)
{
    pdf::Box box;
    box.inhalt = {pdf::text(bezeichnung, etagenStil(tabellenPt, false, hinweisGrau)),
                  pdf::abstand(2),
                  pdf::text(wert, etagenStil(textPt, true, kopfPetrol))};
    box.innenPt = QMarginsF(8, 6, 8, 6);
    box.fuellung = etagenKastenFuellung;
    box.rahmen = pdf::Rahmen::ringsum(0.5, etagenKastenRand);
    return box;
}

pdf::Block etagenGerahmt(pdf::Bild bild)
{
    // a picture narrower than the page stands in the middle of its frame
    pdf::Zeile mitte;
    mitte.ausrichtung = pdf::Ausrichtung::mitte;
    mitte.zellen = {pdf::Zelle {pdf::Breite::nachInhalt(), {std::move(bild)}}};
    pdf::Box box;
    box.inhalt = {mitte};
    box.innenPt = QMarginsF(4, 4, 4, 4);
    box.rahmen = pdf::Rahmen::ringsum(1, etagenKastenRand);
    return box;
}

double etagenRaumFlaeche(const RaumModel &r)
{
    return r.flaeche > 0 ? r.flaeche : r.laengeM * r.breiteM;
}

// The short verdict of the rooms tables: the same judgement as the room page, in a cell of
// 40 pt.
BerichtZelle etagenAmpel(const RaumModel &r, const raumurteil::Urteil &u)
{
    if (!r.emMittelwert)
        return {u"--"_s, hinweisGrau};
    if (const auto ok = u.ok())
        return *ok ? BerichtZelle(u"OK"_s, gutGruen) : BerichtZelle(u"✗"_s, schlechtRot);
    return {u"--"_s, hinweisGrau};
}

QList<BerichtZelle> etagenRaumZeile(const RaumModel &r)
{
    const raumurteil::Urteil u = raumurteil::beurteile(r);
    // the target stands whether or not the room was calculated
    std::optional<double> soll;
    if (const auto a = raumurteil::aufgabeFuer(r.normBereich))
        soll = double(a->emSoll);
    else if (const auto lux = raumurteil::zielLuxImText(r.normBereich))
        soll = double(*lux);
    int leuchten = 0;
    for (const LeuchtenInstanz &l : r.leuchten)
        leuchten += l.istStripeStuetzstelle ? 0 : 1;
    return {r.bezeichnung,
            zahlText(etagenRaumFlaeche(r), 1) + u" m2"_s,
            r.emMittelwert ? QString::number(std::lround(*r.emMittelwert)) : u"-"_s,
            soll && *soll > 0 ? BerichtZelle(QString::number(std::lround(*soll)), hinweisGrau)
                              : BerichtZelle(u"-"_s),
            etagenAmpel(r, u),
            QString::number(leuchten)};
}

pdf::Block etagenRaumTabelle(const QList<QList<BerichtZelle>> &zeilen)
{
    return tabelle({{u"Raum"_s, {}, pdf::Ausrichtung::links},
                    {u"Fläche"_s, 60, pdf::Ausrichtung::rechts},
                    {u"Em [lx]"_s, 50, pdf::Ausrichtung::rechts},
                    {u"Soll [lx]"_s, 50, pdf::Ausrichtung::rechts},
                    {u"Norm"_s, 40, pdf::Ausrichtung::mitte},
                    {u"Leuchten"_s, 50, pdf::Ausrichtung::rechts}},
                   zeilen);
}

pdf::Bild etagenEingepasst(pdf::Bild bild, qreal breitePt, qreal hoehePt)
{
    bild.maxBreitePt = breitePt;
    bild.maxHoehePt = hoehePt;
    return bild;
}

Kapitel trennseite(const BerichtKontext &k,
                   const GrundstueckModel &g,
                   const GebaeudeModel &b,
                   const EtageModel &e,
                   const EtagenPlanBilder &bilder)
{
    Kapitel kap;
    kap.titel = trennseitenTitel(b, e);
    kap.fussTitel = kap.titel;
    kap.inhalt.append(kapitelKopf(kap.titel));
    pdf::Zeile fakten;
    fakten.lueckePt = 8;
    for (auto &&[bezeichnung, wert] :
         {std::pair {u"Etage"_s, QString::number(e.etageNummer)},
          std::pair {u"Deckenhöhe"_s, zahlText(e.deckenhoehe, 1) + u" m"_s},
          std::pair {u"Räume"_s, QString::number(e.raeume.size())},
          std::pair {u"Grundstück"_s,
                     g.bezeichnung.trimmed().isEmpty() ? u"–"_s : g.bezeichnung.trimmed()}})
        fakten.zellen.append(
            pdf::Zelle {pdf::Breite::anteilig(), {etagenInfoKasten(bezeichnung, wert)}});
    kap.inhalt << pdf::abstand(8) << fakten << pdf::abstand(12);

    QList<QList<BerichtZelle>> zeilen;
    for (const RaumModel &r : e.raeume)
        if (!r.schnellErfasst)
            zeilen.append(etagenRaumZeile(r));
    // the plan takes what the facts and the rooms table leave, never less than a readable part
    const qreal frei =
        etagenFreieHoehePt(k) - 60 - 40 - etagenTabellenZeilePt * qreal(zeilen.size() + 1);
    const qreal hoehe = std::max(frei, grundrissMindestensPt);
    if (const auto bild = bilder.constFind(planBeleuchtung); bild != bilder.cend()) {
        kap.inhalt << abschnittKopf(u"Grundriss"_s)
                   << etagenGerahmt(
                          etagenEingepasst(*bild, etagenSeitenBreitePt(k) - 8, hoehe - 30));
    } else {
        pdf::Block leer = pdf::text(u"Kein Grundriss verfügbar"_s,
                                    etagenStil(textPt, false, hinweisGrau),
                                    pdf::Ausrichtung::mitte);
        kap.inhalt << pdf::abstand(std::max(0.0, hoehe / 2 - 10)) << leer
                   << pdf::abstand(std::max(0.0, hoehe / 2 - 10));
    }
    kap.inhalt << pdf::abstand(8) << abschnittKopf(u"Räume in dieser Etage"_s)
               << etagenRaumTabelle(zeilen);
    // the room pages follow on a page of their own
    kap.inhalt.append(pdf::Seitenumbruch {});
    const auto katalog = raumKatalog(k);
    for (const RaumModel &r : e.raeume)
        if (!r.schnellErfasst)
            kap.inhalt.append(raumSeite(r, katalog, e.pixelProMeter, false));
    return kap;
}

bool etageHatSensoren(const EtageModel &e)
{
    return std::ranges::any_of(e.raeume, [](const RaumModel &r) { return !r.sensoren.isEmpty(); });
}

std::optional<QByteArray> planAlsPng(const QImage &bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG", schnellesPng)
        || daten.isEmpty())
        return std::nullopt;
    return daten;
}

// A head without a name would be blank or a lone hyphen, and neither the contents nor the
// footers could find it.
QString gebaeudeName(const GebaeudeModel &b)
{
    const QString name = b.bezeichnung.trimmed();
    return name.isEmpty() ? u"Gebäude"_s : name;
}

QString etagenName(const EtageModel &e)
{
    const QString name = e.bezeichnung.trimmed();
    return name.isEmpty() ? u"Etage "_s + QString::number(e.etageNummer) : name;
}

} // namespace

QString trennseitenTitel(const GebaeudeModel &gebaeude, const EtageModel &etage)
{
    return gebaeudeName(gebaeude) + u" -"_s + etagenName(etage);
}

bool hatGezeichneteRaeume(const EtageModel &etage)
{
    return std::ranges::any_of(etage.raeume, [](const RaumModel &r) { return !r.schnellErfasst; });
}

bool hatSchnellerfassteRaeume(const ProjektModel &projekt)
{
    bool gefunden = false;
    fuerJedenRaum(projekt, [&](const GebaeudeModel &, const EtageModel &, const RaumModel &r) {
        gefunden = gefunden || r.schnellErfasst;
    });
    return gefunden;
}

EtagenPlanBilder zeichnePlanBilder(const EtageModel &etage)
{
    EtagenPlanBilder bilder;
    QList<std::pair<QString, planblatt::PlanArt>> arten {
        {planBeleuchtung, planblatt::PlanArt::beleuchtung},
        {planElektro, planblatt::PlanArt::elektro}};
    // a sensor plan no page shows is not drawn
    if (etageHatSensoren(etage))
        arten.append({planSensor, planblatt::PlanArt::sensor});
    for (const auto &[schluessel, art] : arten) {
        const QImage bild = planblatt::rendererFuer(art)->alsBild(etage);
        if (bild.isNull())
            return {};
        std::optional<QByteArray> png = planAlsPng(bild);
        if (!png)
            continue;
        pdf::Bild b;
        b.kodiert = *std::move(png);
        b.pixel = bild.size();
        bilder.insert(schluessel, std::move(b));
    }
    return bilder;
}

QList<Kapitel> etagenKapitel(const BerichtKontext &k,
                             const GrundstueckModel &grundstueck,
                             const GebaeudeModel &gebaeude,
                             const EtageModel &etage,
                             const EtagenPlanBilder &bilder)
{
    QList<Kapitel> kapitel {trennseite(k, grundstueck, gebaeude, etage, bilder)};
    QList<std::pair<QString, QString>> plaene {{planElektro, u"Elektroinstallationsplan"_s}};
    if (etageHatSensoren(etage))
        plaene.append({planSensor, u"Sensorplan"_s});
    for (const auto &[schluessel, titel] : plaene) {
        const auto bild = bilder.constFind(schluessel);
        if (bild == bilder.cend())
            continue;
        Kapitel plan;
        plan.titel = titel + u": "_s + gebaeudeName(gebaeude) + u" - "_s + etagenName(etage);
        plan.fussTitel = titel;
        plan.inhalt << kapitelKopf(plan.titel)
                    << etagenGerahmt(etagenEingepasst(
                           *bild, etagenSeitenBreitePt(k) - 8, etagenFreieHoehePt(k) - 10));
        kapitel.append(std::move(plan));
    }
    return kapitel;
}

std::optional<Kapitel> schnellerfasstKapitel(const BerichtKontext &k)
{
    struct Eintrag
    {
        const EtageModel *etage;
        const RaumModel *raum;
    };
    QList<Eintrag> eintraege;
    fuerJedenRaum(k.projekt, [&](const GebaeudeModel &, const EtageModel &e, const RaumModel &r) {
        if (r.schnellErfasst)
            eintraege.append({&e, &r});
    });
    if (eintraege.isEmpty())
        return std::nullopt;
    Kapitel kap;
    kap.titel = u"Schnellerfasste Räume"_s;
    kap.fussTitel = kap.titel;
    pdf::Box einleitung;
    // the chapter head in the section's orange, found by the contents like any other
    pdf::TextStil kopf = etagenStil(kapitelPt, true, tabellenKopfOrange);
    einleitung.inhalt = {
        pdf::text(bereinigt(kap.titel), kopf),
        pdf::abstand(6),
        pdf::text(bereinigt(u"Diese Räume wurden über die Schnell-Raumplanung erfasst (ohne "
                            u"CAD-Zeichnung). Sie gehören zum Projekt, sind aber keiner festen "
                            u"Gebäudeebene zugeordnet."_s),
                  etagenStil(textPt, false, etagenBeschriftungGrau))};
    einleitung.innenPt = QMarginsF(16, 16, 16, 16);
    einleitung.fuellung = etagenKastenFuellung;
    einleitung.rahmen = pdf::Rahmen::ringsum(1, tabellenKopfOrange);
    kap.inhalt << einleitung << pdf::abstand(12) << abschnittKopf(u"Übersicht"_s);
    QList<QList<BerichtZelle>> zeilen;
    for (const Eintrag &e : std::as_const(eintraege))
        zeilen.append(etagenRaumZeile(*e.raum));
    kap.inhalt << etagenRaumTabelle(zeilen) << pdf::Seitenumbruch {};
    const auto katalog = raumKatalog(k);
    for (const Eintrag &e : std::as_const(eintraege))
        kap.inhalt.append(raumSeite(*e.raum, katalog, e.etage->pixelProMeter, true));
    return kap;
}

} // namespace bericht
