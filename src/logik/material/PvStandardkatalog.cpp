#include "logik/material/PvStandardkatalog.h"

#include "kern/Zahl.h"

using namespace Qt::StringLiterals;

namespace {

PvModul modul(const QString &hersteller,
              const QString &modell,
              int wp,
              int breiteMm,
              int hoeheMm,
              double wirkungsgrad,
              PvModulTyp typ)
{
    PvModul m;
    m.hersteller = hersteller;
    m.modellbezeichnung = modell;
    m.pNennWp = wp;
    m.breiteMm = breiteMm;
    m.hoeheMm = hoeheMm;
    m.wirkungsgrad = wirkungsgrad;
    m.typ = typ;
    return m;
}

PvWechselrichter wechselrichter(const QString &hersteller,
                                const QString &modell,
                                WechselrichterTyp typ,
                                int nennW,
                                int mppt,
                                double eu,
                                double max)
{
    PvWechselrichter w;
    w.hersteller = hersteller;
    w.modellbezeichnung = modell;
    w.typ = typ;
    w.pNennW = nennW;
    w.anzahlMppt = mppt;
    w.euWirkungsgrad = eu;
    w.maxWirkungsgrad = max;
    return w;
}

PvSpeicher speicher(const QString &hersteller,
                    const QString &modell,
                    double bruttoKwh,
                    int pMaxW,
                    double roundTrip,
                    int zyklen)
{
    PvSpeicher s;
    s.hersteller = hersteller;
    s.modellbezeichnung = modell;
    s.kapazitaetBruttoKwh = bruttoKwh;
    s.kapazitaetNutzKwh = PvSpeicher::standardNutzKwh(bruttoKwh);
    s.pMaxW = pMaxW;
    s.roundTripWirkungsgrad = roundTrip;
    s.zyklenGarantie = zyklen;
    return s;
}

Wallbox wallbox(const QString &hersteller, const QString &modell, double pMaxKw, bool ueberschuss)
{
    Wallbox w;
    w.hersteller = hersteller;
    w.modellbezeichnung = modell;
    w.pMaxKw = pMaxKw;
    w.anzahlPhasen = 3;
    w.pvUeberschussLaden = ueberschuss;
    w.steckerTyp = u"Typ 2"_s;
    return w;
}

QString pvZahl(double wert, int stellen)
{
    return zahl::anzeige(wert, stellen);
}

} // namespace

QList<PvModul> PvStandardkatalog::moduleStandard()
{
    using T = PvModulTyp;
    QList<PvModul> liste {
        modul(u"Meyer Burger"_s, u"Black 400"_s, 400, 1041, 1722, 0.223, T::halbzellen),
        modul(u"JinkoSolar"_s, u"Tiger Neo 60 N-type"_s, 440, 1134, 1722, 0.226, T::halbzellen),
        modul(u"Q.CELLS"_s, u"Q.PEAK DUO M-G11+ 410"_s, 410, 1134, 1722, 0.21, T::halbzellen),
        modul(u"LONGi"_s, u"Hi-MO 6 Explorer 425"_s, 425, 1134, 1722, 0.218, T::monokristallin),
        modul(
            u"Trina Solar"_s, u"Vertex S+ TSM-435NEG9R.28"_s, 435, 1134, 1722, 0.223, T::bifazial),
        modul(u"SunPower"_s, u"Maxeon 6 AC 440"_s, 440, 1046, 1812, 0.232, T::monokristallin),
        modul(u"Aiko"_s, u"Neostar 2P 460"_s, 460, 1134, 1762, 0.231, T::halbzellen),
        modul(u"REC Solar"_s, u"Alpha Pure-R 430"_s, 430, 1118, 1730, 0.222, T::halbzellen),
        modul(u"Astroenergy"_s, u"Astro N7 420"_s, 420, 1134, 1722, 0.215, T::halbzellen),
        modul(u"Solarwatt"_s, u"Vision AM 4.5 pure"_s, 425, 1140, 1722, 0.217, T::monokristallin),
    };
    liste[0].temperaturKoeffizientProzentProK = -0.3;
    return liste;
}

QList<PvWechselrichter> PvStandardkatalog::wechselrichterStandard()
{
    using T = WechselrichterTyp;
    return {
        wechselrichter(u"SMA"_s, u"Sunny Tripower 8.0 SE"_s, T::stringWr, 8000, 2, 0.974, 0.984),
        wechselrichter(
            u"Fronius"_s, u"Symo GEN24 10.0 Plus"_s, T::hybridWr, 10000, 2, 0.971, 0.982),
        wechselrichter(
            u"SolarEdge"_s, u"SE10000H HD-Wave"_s, T::leistungsoptimierer, 10000, 1, 0.985, 0.99),
        wechselrichter(u"GoodWe"_s, u"GW10K-ET Hybrid"_s, T::hybridWr, 10000, 2, 0.97, 0.981),
        wechselrichter(u"Huawei"_s, u"SUN2000-10KTL-M1"_s, T::stringWr, 10000, 2, 0.974, 0.984),
    };
}

QList<PvSpeicher> PvStandardkatalog::speicherStandard()
{
    return {
        speicher(u"BYD"_s, u"Battery-Box Premium HVS 7.7"_s, 7.68, 5100, 0.94, 6000),
        speicher(u"Sonnen"_s, u"sonnenBatterie 10 (10 kWh)"_s, 10, 4400, 0.92, 10000),
        speicher(u"Tesla"_s, u"Powerwall 3 (13.5 kWh)"_s, 13.5, 5000, 0.9, 5000),
    };
}

QList<Wallbox> PvStandardkatalog::wallboxenStandard()
{
    return {
        wallbox(u"KEBA"_s, u"KeContact P30 x-Series"_s, 22, true),
        wallbox(u"go-e"_s, u"Charger Gemini 22 kW"_s, 22, true),
        wallbox(u"Wallbe"_s, u"Eco 2.0s 11 kW"_s, 11, false),
    };
}

namespace pvauswahl {

Zeile zeile(const PvModul &m)
{
    const double flaecheM2 = double(m.breiteMm) * double(m.hoeheMm) / 1'000'000.0;
    return {m.anzeige(),
            elemente::anzeige(m.typ) + u" · η "_s + pvZahl(m.wirkungsgrad * 100, 1) + u"% · "_s
                + pvZahl(flaecheM2, 2) + u" m²"_s};
}

Zeile zeile(const PvWechselrichter &w)
{
    return {w.anzeige(),
            elemente::anzeige(w.typ) + u" · "_s + QString::number(w.anzahlMppt) + u" MPPT · EU-η "_s
                + pvZahl(w.euWirkungsgrad * 100, 1) + u'%'};
}

Zeile zeile(const PvSpeicher &s)
{
    return {s.anzeige(),
            u"Nutz "_s + pvZahl(s.kapazitaetNutzKwh, 1) + u" kWh · η "_s
                + pvZahl(s.roundTripWirkungsgrad * 100, 0) + u"% · "_s
                + QString::number(s.zyklenGarantie) + u" Zyklen"_s};
}

Zeile zeile(const Wallbox &w)
{
    QString unter = QString::number(w.anzahlPhasen) + u"-phasig · "_s + w.steckerTyp;
    if (w.pvUeberschussLaden)
        unter += u" · PV-Überschuss-Laden"_s;
    return {w.anzeige(), unter};
}

QString suchText(const QString &eingabe)
{
    return eingabe.trimmed().toLower();
}

QList<int> treffer(const QList<Zeile> &zeilen, const QString &suche)
{
    QList<int> ergebnis;
    for (int i = 0; i < zeilen.size(); ++i)
        if (suche.isEmpty() || zeilen[i].titel.toLower().contains(suche))
            ergebnis.append(i);
    return ergebnis;
}

} // namespace pvauswahl
