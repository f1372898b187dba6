#include "logik/bericht/AnlagenKapitel.h"

#include "kern/EnumText.h"
#include "kern/Zahl.h"
#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/BerichtText.h"
#include "logik/bericht/HakUebersicht.h"
#include "logik/bericht/ProjektGang.h"
#include "logik/bericht/StuecklisteElektroKapitel.h"
#include "logik/elektro/AfddPflicht.h"
#include "logik/elektro/Belastbarkeit.h"
#include "logik/knx/DaliBemessung.h"
#include "logik/knx/KnxBemessung.h"
#include "logik/verteiler/SchrankBild.h"
#include "logik/verteiler/Stromlaufplan.h"
#include "models/projekt/ProjektModel.h"

#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringView>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

Kapitel anlagenKapitel(const QString &titel, const QString &fuss)
{
    Kapitel k;
    k.titel = titel;
    k.fussTitel = fuss;
    k.inhalt.append(kapitelKopf(titel));
    return k;
}

// The floor above its bus table: bold and teal like a section, without the section's rule, as
// a floor is no entry of the contents.
pdf::Block etagenKopf(const QString &titel)
{
    pdf::TextStil s;
    s.groessePt = abschnittPt;
    s.fett = true;
    s.farbe = kopfPetrol;
    return pdf::Spalte {{pdf::text(bereinigt(titel), s), pdf::abstand(4)}};
}

QString busTopologieText(DaliTopologie t)
{
    switch (t) {
    case DaliTopologie::zentral:
        break;
    case DaliTopologie::unterputzEinzelraum:
        return u"Unterputz Einzelraum (je Raum ein Segment)"_s;
    case DaliTopologie::daliMitKnxGateway:
        return u"DALI mit KNX-Gateway"_s;
    }
    return u"Zentral (eine Linie je Etage)"_s;
}

const QString anlagenFehltText =
    u"Keine Daten vorhanden: die Elektroplanung liefert diese Angaben in "
    u"dieser Version noch nicht."_s;

} // namespace

std::optional<double> mindestQuerschnittMm2(int absicherungA, bool dreiphasig)
{
    return elektro::mindestQuerschnitt(absicherungA, dreiphasig);
}

std::optional<double> querschnittAus(const QString &kabel)
{
    static const QRegularExpression muster(u"\\d+\\s*[×xX*]\\s*(\\d+(?:[.,]\\d+)?)"_s);
    const auto treffer = muster.match(kabel);
    if (!treffer.hasMatch())
        return std::nullopt;
    return zahl::lese(treffer.captured(1));
}

QString absicherungText(const Stromkreis &kreis)
{
    if (!kreis.geraet.isEmpty())
        return kreis.geraet;
    return (kreis.dreiphasig ? u"3~ "_s : QString()) + u"B%1"_s.arg(kreis.absicherungA);
}

QString kabelUrteil(const Stromkreis &kreis, bool *zuKlein)
{
    if (zuKlein)
        *zuKlein = false;
    const auto ist = querschnittAus(kreis.kabel);
    if (kreis.absicherungA <= 0 || !ist)
        return kreis.kabel;
    const auto mindest = mindestQuerschnittMm2(kreis.absicherungA, kreis.dreiphasig);
    if (mindest && *ist + 1e-9 >= *mindest)
        return kreis.kabel;
    if (zuKlein)
        *zuKlein = true;
    const QString mindestText = mindest
        ? zahlText(*mindest, *mindest == std::floor(*mindest) ? 0 : 1) + u" mm²"_s
        : u"Bemessung im Einzelfall"_s;
    return kreis.kabel
        + u" – zu klein für %1 A, mind. %2"_s.arg(kreis.absicherungA).arg(mindestText);
}

Kapitel busversorgungKapitel(const BerichtKontext &k)
{
    Kapitel kap = anlagenKapitel(u"DALI / KNX Busversorgung"_s, u"DALI/KNX Topologie"_s);
    const DaliTopologie topologie = k.projekt.daliTopologie.value_or(DaliTopologie::zentral);
    const QList<BusEtage> etagen = busEtagen(k.projekt);
    const bool dali =
        std::ranges::any_of(etagen, [](const BusEtage &e) { return e.dali.has_value(); });
    const bool knxBus =
        std::ranges::any_of(etagen, [](const BusEtage &e) { return e.knx.has_value(); });
    if (!dali && !knxBus) {
        kap.inhalt << pdf::abstand(12) << fliesstext(u"Kein DALI/KNX-System im Projekt geplant."_s);
        return kap;
    }
    if (dali) {
        kap.inhalt << pdf::abstand(10) << abschnittKopf(u"DALI-Bus"_s)
                   << infoZeile(u"Topologie"_s, busTopologieText(topologie)) << pdf::abstand(8);
        for (const BusEtage &e : etagen) {
            if (!e.dali)
                continue;
            QList<QList<BerichtZelle>> zeilen;
            for (const knx::DaliSegment &s : e.dali->segmente)
                zeilen.append({s.segmentName,
                               QString::number(s.adressen) + u"/64"_s,
                               zahlText(s.busStromMa, 0),
                               QString::number(s.evg),
                               QString::number(s.sensoren),
                               QString::number(s.taster),
                               s.upDaliGeraete < 1 ? u"-"_s : QString::number(s.upDaliGeraete)});
            kap.inhalt << etagenKopf(e.titel)
                       << tabelle({{u"Segment"_s, {}, pdf::Ausrichtung::links},
                                   {u"Adressen"_s, 55, pdf::Ausrichtung::rechts},
                                   {u"Strom [mA]"_s, 60, pdf::Ausrichtung::rechts},
                                   {u"EVG"_s, 40, pdf::Ausrichtung::rechts},
                                   {u"Sensoren"_s, 50, pdf::Ausrichtung::rechts},
                                   {u"Taster"_s, 40, pdf::Ausrichtung::rechts},
                                   {u"UP-DALI"_s, 45, pdf::Ausrichtung::rechts}},
                                  zeilen)
                       << pdf::abstand(3)
                       << infoZeile(u"Netzteile benötigt"_s,
                                    QString::number(e.dali->anzahlNetzteile()));
            if (e.dali->topologie == DaliTopologie::daliMitKnxGateway)
                kap.inhalt << infoZeile(u"DALI-KNX-Gateways"_s,
                                        QString::number(e.dali->anzahlGateways()));
            if (e.dali->hatUeberschreitung())
                kap.inhalt << warnung(u"Segment-Limit überschritten! Bitte Segmente aufteilen."_s);
            kap.inhalt << pdf::abstand(10);
        }
    }
    if (dali && knxBus)
        kap.inhalt << trennlinie();
    if (knxBus) {
        kap.inhalt << abschnittKopf(u"KNX-Bus"_s);
        for (const BusEtage &e : etagen) {
            if (!e.knx)
                continue;
            QList<QList<BerichtZelle>> zeilen;
            for (const knx::KnxLinie &l : e.knx->linien)
                zeilen.append({u"Linie %1"_s.arg(l.nummer),
                               QString::number(l.aktoren),
                               QString::number(l.sensoren),
                               QString::number(l.aktoren + l.sensoren),
                               QString::number(l.bedarfMa()),
                               QString::number(l.empfohlenesNetzteilMa())});
            kap.inhalt << etagenKopf(e.titel)
                       << tabelle({{u"Linie"_s, 45, pdf::Ausrichtung::links},
                                   {u"Aktoren"_s, 50, pdf::Ausrichtung::rechts},
                                   {u"Sensoren"_s, 55, pdf::Ausrichtung::rechts},
                                   {u"TN"_s, 40, pdf::Ausrichtung::rechts},
                                   {u"Strom [mA]"_s, 60, pdf::Ausrichtung::rechts},
                                   {u"Netzteil [mA]"_s, {}, pdf::Ausrichtung::rechts}},
                                  zeilen)
                       << pdf::abstand(3)
                       << infoZeile(u"Linienkoppler"_s,
                                    QString::number(e.knx->anzahlLinienkoppler()))
                       << infoZeile(u"Netzteile gesamt"_s,
                                    u"%1× · %2 mA"_s.arg(e.knx->linien.size())
                                        .arg(zahlText(e.knx->gesamtNetzteilstromMa(), 0)));
            if (e.knx->hatUeberschreitung())
                kap.inhalt << warnung(
                    u"Teilnehmer-Limit überschritten! Bitte weitere Linie einplanen."_s);
            kap.inhalt << pdf::abstand(10);
        }
    }
    return kap;
}

Kapitel hakKapitel(const BerichtKontext &k)
{
    Kapitel kap;
    kap.titel = u"HAK & Zählerplatz-Übersicht"_s;
    kap.fussTitel = u"HAK / Zählerplatz"_s;
    kap.inhalt.append(kapitelKopf(kap.titel, tabellenKopfOrange));
    const QList<HakAngabe> angaben = k.quellen.anlagen->hak(k.projekt);
    const QHash<QString, QImage> bilder = verteiler::zaehlerschrankBilder(k.projekt);
    const QList<pdf::Block> uebersicht = hakUebersicht(k.projekt);
    kap.inhalt.append(uebersicht);
    if (uebersicht.isEmpty() && angaben.isEmpty())
        kap.inhalt.append(hinweis(u"Keine HAK-Konfiguration hinterlegt."_s));
    for (const HakAngabe &a : angaben)
        kap.inhalt.append(infoZeile(a.bezeichnung, a.wert));
    // The body of a page between head and foot line, less the picture page's head and note.
    const QSizeF platz = k.optionen.querformat ? QSizeF(750, 380) : QSizeF(510, 630);
    // one page per fitted meter cabinet, in the project's order of buildings
    for (const GrundstueckModel &g : k.projekt.grundstuecke)
        for (const GebaeudeModel &geb : g.gebaeude) {
            const auto bild = bilder.constFind(geb.id);
            if (bild == bilder.cend())
                continue;
            const QString titel = u"Zählerschrank – "_s + gebaeudeTitel(g, geb);
            kap.inhalt << pdf::Seitenumbruch {} << kapitelKopf(titel, tabellenKopfOrange)
                       << hinweis(u"Bestückung gemäß Schaltschrank-Editor — Hauptverteiler / "
                                  u"Zählerplatz / Verteilerfeld."_s)
                       << pdf::abstand(8);
            kap.unterEintraege.append(titel);
            // the wide cabinet drawing takes the length of a portrait page, turned with its top
            // to the left
            const QImage gedreht =
                k.optionen.querformat ? *bild : bild->transformed(QTransform().rotate(-90));
            kap.inhalt.append(pdf::Bild {gedreht, platz.width(), platz.height()});
        }
    return kap;
}

Kapitel stromkreisKapitel(const BerichtKontext &k)
{
    Kapitel kap = anlagenKapitel(u"Stromkreise"_s, u"Stromkreise"_s);
    const QList<Stromkreis> kreise = k.quellen.anlagen->stromkreise(k.projekt);
    if (kreise.isEmpty()) {
        kap.inhalt.append(fehlendeDaten(anlagenFehltText));
        return kap;
    }
    QList<QList<BerichtZelle>> zeilen;
    for (const Stromkreis &s : kreise) {
        bool zuKlein = false;
        const QString kabel = kabelUrteil(s, &zuKlein);
        zeilen.append({s.verteiler,
                       s.bezeichnung,
                       s.raum,
                       absicherungText(s),
                       zuKlein ? BerichtZelle(kabel, schlechtRot) : BerichtZelle(kabel)});
    }
    kap.inhalt.append(tabelle({{u"Verteiler"_s, 60, pdf::Ausrichtung::links},
                               {u"Stromkreis"_s, 60, pdf::Ausrichtung::links},
                               {u"Raum"_s, {}, pdf::Ausrichtung::links},
                               // a fitted combination ("AFDD+LS+FI B16") on one line
                               {u"Absicherung"_s, 90, pdf::Ausrichtung::links},
                               {u"Leitung"_s, 170, pdf::Ausrichtung::links}},
                              zeilen));
    return kap;
}

Kapitel stromlaufplanKapitel(const BerichtKontext &k)
{
    Kapitel kap;
    kap.titel = u"Stromlaufplan"_s;
    kap.kopf = u"Stromlaufplan – "_s + k.projekt.name;
    kap.fussTitel = kap.titel;
    kap.inhalt.append(kapitelKopf(kap.kopf));
    kap.inhalt.append(verteiler::stromlaufplanInhalt(verteiler::stromlaufplan(k.projekt)));
    return kap;
}

QString sonderverbraucherTypText(SonderverbraucherTyp typ)
{
    static constexpr std::array<QStringView, 13> texte {
        u"Waschmaschine",
        u"Trockner",
        u"Geschirrspüler",
        u"Kochfeld (Drehstrom)",
        u"Herd mit Backofen (Drehstrom)",
        u"Backofen (einzeln)",
        u"Durchlauferhitzer",
        u"Warmwasserspeicher",
        u"Wallbox / E-Ladestation",
        u"Klimaanlage",
        u"Sauna",
        u"Wärmepumpe",
        u"Benutzerdefiniert",
    };
    return enumText<SonderverbraucherTyp::benutzerdefiniert>(texte, typ);
}

QString sonderverbraucherLeistungText(const SonderverbraucherInstanz &v)
{
    const double kw =
        v.drehstrom ? v.absicherungA * 400 * 1.732 / 1000 : v.absicherungA * 230 / 1000.0;
    return QString::number(kw, 'f', 1);
}

std::optional<Kapitel> sonderverbraucherKapitel(const BerichtKontext &k)
{
    QList<QList<BerichtZelle>> zeilen;
    fuerJedeEtage(k.projekt, [&](const GebaeudeModel &, const EtageModel &e) {
        for (const RaumModel &r : e.raeume)
            for (const SonderverbraucherInstanz &v : r.sonderverbraucher)
                zeilen.append({r.bezeichnung,
                               sonderverbraucherTypText(v.typ),
                               sonderverbraucherLeistungText(v),
                               QString::number(v.absicherungA) + u" A"_s,
                               v.drehstrom ? u"Ja"_s : u"Nein"_s,
                               v.rcdPflicht ? u"Ja (VDE)"_s : u"Nein"_s});
    });
    if (zeilen.isEmpty())
        return std::nullopt;
    Kapitel kap =
        anlagenKapitel(u"Dokumentation geplante Sonderverbraucher"_s, u"Sonderverbraucher"_s);
    kap.inhalt.append(hinweis(u"Die folgenden Sonderverbraucher wurden bei der Planung erfasst "
                              u"und dienen als Planungsgrundlage für die Elektroinstallation."_s));
    kap.inhalt.append(pdf::abstand(6));
    kap.inhalt.append(tabelle({{u"Raum"_s, {}, pdf::Ausrichtung::links},
                               {u"Typ"_s, {}, pdf::Ausrichtung::links},
                               {u"Leistung [kW]"_s, {}, pdf::Ausrichtung::links},
                               {u"Absicherung"_s, {}, pdf::Ausrichtung::links},
                               {u"Drehstrom"_s, {}, pdf::Ausrichtung::links},
                               {u"RCD"_s, {}, pdf::Ausrichtung::links}},
                              zeilen));
    return kap;
}

Kapitel afddKapitel(const BerichtKontext &k)
{
    Kapitel kap;
    kap.titel = u"Brandschutzschalter-Nachweis (AFDD)"_s;
    kap.fussTitel = u"Brandschutzschalter"_s;
    kap.inhalt.append(kapitelKopf(kap.titel, tabellenKopfOrange));
    const QList<AfddPflicht> pflichten = k.quellen.anlagen->afdd(k.projekt);
    if (pflichten.isEmpty()) {
        kap.inhalt.append(fehlendeDaten(anlagenFehltText));
        return kap;
    }
    kap.inhalt.append(hinweis(bereinigt(u"Nachweis der Brandschutzschalter-Pflicht gemäß "_s
                                        + elektro::afddNormAbschnitt + u"."_s)));
    const auto pflicht = std::ranges::count(pflichten, true, &AfddPflicht::erforderlich);
    // the longer label needs more than the usual label column
    constexpr qreal afddSpaltePt = 150;
    kap.inhalt << pdf::abstand(4)
               << infoZeile(u"Räume mit AFDD-Pflicht"_s, QString::number(pflicht), afddSpaltePt)
               << infoZeile(u"Räume mit AFDD-Empfehlung"_s,
                            QString::number(pflichten.size() - pflicht),
                            afddSpaltePt)
               << pdf::abstand(6);
    QList<QList<BerichtZelle>> zeilen;
    for (const AfddPflicht &p : pflichten)
        zeilen.append({bereinigt(p.gebaeude),
                       bereinigt(p.etage),
                       bereinigt(p.raum),
                       p.erforderlich ? BerichtZelle(u"Pflicht"_s, schlechtRot)
                                      : BerichtZelle(u"Empfohlen"_s),
                       bereinigt(p.begruendung)});
    kap.inhalt.append(tabelle({{u"Gebäude"_s, {}, pdf::Ausrichtung::links},
                               {u"Etage"_s, 55, pdf::Ausrichtung::links},
                               {u"Raum"_s, 70, pdf::Ausrichtung::links},
                               {u"Status"_s, 55, pdf::Ausrichtung::links},
                               {u"Begründung"_s, {}, pdf::Ausrichtung::links}},
                              zeilen));
    kap.inhalt.append(trennlinie());
    kap.inhalt.append(hinweis(bereinigt(u"Norm: "_s + elektro::afddNormAbschnitt)));
    kap.inhalt.append(hinweis(
        bereinigt(u"Brandschutzschalter (AFDD — Arc Fault Detection Device) sind in "
                  u"Endstromkreisen ≤16 A "
                  u"für die oben als Pflicht aufgeführten Räume vorgeschrieben, für die übrigen "
                  u"empfohlen. Sie erkennen serielle und "
                  u"parallele Fehlerlichtbögen in der festen Installation sowie in beweglichen "
                  u"Leitungen — "
                  u"die häufigste Ursache für Elektrobrände in Wohn- und Aufenthaltsräumen."_s),
        pdf::Ausrichtung::blocksatz));
    kap.inhalt.append(
        hinweis(bereinigt(u"Die automatische Bestückungslogik plant für AFDD-pflichtige "
                          u"Stromkreise eine AFDD/LS-Kombi "
                          u"(2 TE) hinter dem Gruppen-Fehlerstrom-Schutzschalter ein."_s),
                pdf::Ausrichtung::blocksatz));
    return kap;
}

} // namespace bericht
