#include "logik/knx/KnxAdressplan.h"

#include "logik/knx/SteuerungsAnalyse.h"
#include "models/elemente/KnxZusatzBedarf.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace knx {

namespace {

const QString schalten = u"1.001 switch"_s;
const QString prozent = u"5.001 percentage"_s;
const QString temperatur = u"9.001 temperature"_s;
const QString farbtemperatur = u"7.600 colour temperature"_s;

// One building's sub-group counters and where its addresses go.
// The addresses by main group. Within one main group they come out already in order:
// buildings one after the other (middle group rising), and per building the sub group counted
// up. Read one bucket after the other they are the plan's order, without comparing records, and
// each record is moved once.
using Eimer = std::array<QList<KnxGruppenadresse>, hauptgruppeMax + 1>;

struct Zaehler
{
    int gebaeude = 0;
    Eimer *eimer = nullptr;
    // the next sub group per main group; -1 before its first address
    std::array<int, hauptgruppeMax + 1> naechste = leer();

    static std::array<int, hauptgruppeMax + 1> leer()
    {
        std::array<int, hauptgruppeMax + 1> a {};
        a.fill(-1);
        return a;
    }

    void neu(int haupt,
             const QString &raum,
             const QString &etage,
             const QString &objekt,
             const QString &datentyp)
    {
        const auto h = std::size_t(std::clamp(haupt, 0, hauptgruppeMax));
        int &n = naechste[h];
        if (n < 0)
            n = haupt == 0 && gebaeude == 0 ? 1 : 0;
        const int unter = n++;
        (*eimer)[h].emplaceBack(
            haupt, gebaeude, unter, raum, etage, hauptgruppenText(haupt), objekt, datentyp);
    }
};

int zusatzHauptgruppe(KnxZusatzFunktion f)
{
    switch (f) {
    case KnxZusatzFunktion::heizungAktor:
        return 1;
    case KnxZusatzFunktion::jalousieAktor:
        return 2;
    case KnxZusatzFunktion::steckdoseSchaltbar:
        return 3;
    case KnxZusatzFunktion::tuerOeffner:
        return 10;
    case KnxZusatzFunktion::szenenbaustein:
        return 4;
    case KnxZusatzFunktion::klimaAktor:
        return 5;
    case KnxZusatzFunktion::audioSteuerung:
        return 6;
    case KnxZusatzFunktion::alarmEingang:
        return 7;
    case KnxZusatzFunktion::energiezaehler:
        return 8;
    case KnxZusatzFunktion::wetterstation:
        return 9;
    }
    return 1;
}

bool daliKanaele(const RaumModel &raum)
{
    return std::ranges::any_of(raum.schaltgruppen, [](const SchaltgruppeModel &g) {
        return g.steuerungsArt == SteuerungsArt::daliKanal
            || g.steuerungsArt == SteuerungsArt::daliTwKanal;
    });
}

// Effective kind from the stored one, the channel kinds of the groups and the push-buttons. DALI
// channels alone make no KNX room: without a KNX push-button they run stand-alone, no gateway
// carries them, and the wizard counts no gateway for them either.
bool knxRaum(const RaumModel &raum)
{
    if (raum.steuerungsTyp)
        return *raum.steuerungsTyp == SteuerungsTyp::knx
            || *raum.steuerungsTyp == SteuerungsTyp::daliMitKnxGateway;
    for (const auto &wa : raum.wandauslaesse) {
        if (istKnxTasterpunkt(wa))
            return true;
    }
    return std::any_of(raum.schaltgruppen.cbegin(), raum.schaltgruppen.cend(), [](const auto &g) {
        return g.steuerungsArt == SteuerungsArt::knxSchaltkanal
            || g.steuerungsArt == SteuerungsArt::knxDimmkanal
            || g.steuerungsArt == SteuerungsArt::knxTwKanal;
    });
}

QString begruendungOhneKnx(const RaumModel &raum)
{
    if (daliKanaele(raum) || raum.steuerungsTyp == SteuerungsTyp::dali)
        return u"DALI eigenständig (ohne KNX-Gateway)"_s;
    if (raum.leuchten.isEmpty())
        return u"Keine KNX-Anbindung"_s;
    if (raum.wandauslaesse.isEmpty())
        return u"Keine Schaltstelle – Sicherungs-/Dauerschaltung"_s;
    return u"Konventionelle Schaltung (Wippschalter, kein KNX)"_s;
}

void gruppe(Zaehler &z,
            const QString &raum,
            const QString &etage,
            const QString &praefix,
            const SchaltgruppeModel &g)
{
    const QString name =
        g.bezeichnung.isEmpty() ? u"Gruppe "_s + QString::number(g.gruppenNummer) : g.bezeichnung;
    const QString p = praefix + u" – "_s + name;
    const auto licht = [&](const QString &endung, const QString &dpt) {
        z.neu(0, raum, etage, p + endung, dpt);
    };
    switch (g.steuerungsArt) {
    case SteuerungsArt::knxSchaltkanal:
        licht(u" – Ein/Aus"_s, schalten);
        licht(u" – Status"_s, schalten);
        return;
    case SteuerungsArt::schaltausgang:
        return;
    case SteuerungsArt::daliKanal:
    case SteuerungsArt::knxDimmkanal:
    case SteuerungsArt::daliTwKanal:
    case SteuerungsArt::knxTwKanal:
        break;
    }
    licht(u" – Ein/Aus"_s, schalten);
    licht(u" – Dimmen relativ"_s, u"3.007 dimming control"_s);
    licht(u" – Helligkeit %"_s, prozent);
    licht(u" – Status"_s, schalten);
    if (g.steuerungsArt != SteuerungsArt::daliTwKanal
        && g.steuerungsArt != SteuerungsArt::knxTwKanal)
        return;
    z.neu(12, raum, etage, p + u" – Farbtemperatur K"_s, farbtemperatur);
    z.neu(12, raum, etage, p + u" – Farbtemperatur % (WW→KW)"_s, prozent);
    z.neu(12, raum, etage, p + u" – CCT Status K"_s, farbtemperatur);
    if (!g.hclAktiv)
        return;
    z.neu(13, raum, etage, p + u" – HCL Aktiv"_s, schalten);
    z.neu(13, raum, etage, p + u" – HCL CCT-Sollwert K"_s, farbtemperatur);
    z.neu(13, raum, etage, p + u" – HCL Helligkeit-Sollwert %"_s, prozent);
}

void etage(const EtageModel &e, Zaehler &z, QList<RaumAusserhalbAdressplan> &ausserhalb)
{
    const bool verteiler = !e.heizkreisverteiler.isEmpty();
    for (const auto &raum : e.raeume) {
        int jalousien = 0;
        for (const auto &o : raum.oeffnungen)
            jalousien += o.hatElektrischeJalousie && o.jalousieMitKnx ? 1 : 0;
        const bool heizung = verteiler && raum.anzahlHeizkreise > 0;
        const bool nimmtTeil = knxRaum(raum) || jalousien > 0 || heizung
            || std::any_of(raum.schaltgruppen.cbegin(),
                           raum.schaltgruppen.cend(),
                           [](const auto &g) {
                               return g.steuerungsArt != SteuerungsArt::schaltausgang
                                   && g.steuerungsArt != SteuerungsArt::daliKanal
                                   && g.steuerungsArt != SteuerungsArt::daliTwKanal;
                           });
        if (!nimmtTeil) {
            if (!raum.leuchten.isEmpty() || !raum.schaltgruppen.isEmpty())
                ausserhalb.append({raum.bezeichnung, e.bezeichnung, begruendungOhneKnx(raum)});
            continue;
        }
        const QString &rn = raum.bezeichnung;
        const QString &en = e.bezeichnung;
        const QString p = rn + u" ("_s + en + u')';
        for (const auto &g : raum.schaltgruppen)
            gruppe(z, rn, en, p, g);
        for (int n = 1; n <= jalousien; ++n) {
            const QString j = p + u" – Jalousie "_s + QString::number(n);
            z.neu(2, rn, en, j + u" – Auf/Ab"_s, u"1.008 up/down"_s);
            z.neu(2, rn, en, j + u" – Stop/Schritt"_s, u"1.007 step"_s);
            z.neu(2, rn, en, j + u" – Position"_s, prozent);
            z.neu(2, rn, en, j + u" – Position Rückmeldung"_s, prozent);
        }
        if (heizung) {
            for (int k = 1; k <= raum.anzahlHeizkreise; ++k) {
                const QString kreis =
                    raum.anzahlHeizkreise < 2 ? QString() : u" Kreis "_s + QString::number(k);
                const QString h = p + u" –"_s + kreis;
                z.neu(1, rn, en, h + u" Ist-Temperatur"_s, temperatur);
                z.neu(1, rn, en, h + u" Soll-Temperatur"_s, temperatur);
                z.neu(1, rn, en, h + u" Ventil-Stellwert %"_s, prozent);
            }
        }
        for (const auto &bedarf : raum.knxZusatz) {
            const int haupt = zusatzHauptgruppe(bedarf.funktion);
            const QString l = hauptgruppenText(haupt);
            const auto objekte = elemente::knxZusatzGaObjekte(bedarf.funktion);
            // the same objects for every device of the need
            QList<QString> datentypen;
            datentypen.reserve(objekte.size());
            for (const auto &o : objekte)
                datentypen.append(datentypFuerObjekt(o));
            for (int i = 1; i <= bedarf.anzahl; ++i) {
                const QString nr = bedarf.anzahl < 2 ? QString() : u' ' + QString::number(i);
                for (qsizetype k = 0; k < objekte.size(); ++k)
                    z.neu(haupt,
                          rn,
                          en,
                          p + u" – "_s + l + nr + u" – "_s + objekte[k],
                          datentypen[k]);
            }
        }
    }
}

void wetter(const GebaeudeModel &g, Zaehler &z)
{
    static const std::array<std::pair<const char16_t *, const char16_t *>, 8> werte {{
        {u"Windgeschwindigkeit", u"9.005 m/s"},
        {u"Helligkeit Ost", u"9.004 lux"},
        {u"Helligkeit Süd", u"9.004 lux"},
        {u"Helligkeit West", u"9.004 lux"},
        {u"Außentemperatur", u"9.001 temperature"},
        {u"Regen", u"1.001 switch"},
        {u"Dämmerung", u"1.001 switch"},
        {u"Sonne (Grenzwert überschritten)", u"1.001 switch"},
    }};
    for (const auto &[objekt, dpt] : werte)
        z.neu(9, u"Außen"_s, g.bezeichnung, QString::fromUtf16(objekt), QString::fromUtf16(dpt));
}

void gebaeudePlan(const GebaeudeModel &g, int index, Eimer &eimer, KnxAdressplan &plan)
{
    Zaehler z {index, &eimer};
    for (const auto &e : g.etagen)
        etage(e, z, plan.raeumeAusserhalb);
    if (g.knxWetterstation)
        wetter(g, z);
}

// The first bucket becomes the plan's list and the others are appended to it: the largest bucket
// (light) is never copied, and the list grows by moving its block, so in a fresh process the plan
// touches no second block of its size. Reserving the whole plan first made a new block and
// copied every record into it, 2.5 of 19 ms at 30,000 addresses.
void sammle(Eimer &eimer, KnxAdressplan &plan)
{
    auto e = eimer.begin();
    while (e != eimer.end() && e->isEmpty())
        ++e;
    if (e == eimer.end())
        return;
    plan.adressen = std::move(*e);
    for (++e; e != eimer.end(); ++e)
        plan.adressen.append(std::move(*e));
}

QString feld(const QString &text)
{
    QString t = text;
    t.replace(u'"', u"\"\""_s);
    return u'"' + t + u'"';
}

// Units (" w", " v", " a") count only as a word of their own.
bool enthaeltEinheit(const QString &name, QStringView einheit)
{
    qsizetype ab = 0;
    while ((ab = name.indexOf(einheit, ab)) >= 0) {
        const qsizetype ende = ab + einheit.size();
        if (ende >= name.size() || !name.at(ende).isLetter())
            return true;
        ab = ende;
    }
    return false;
}

} // namespace

QString KnxGruppenadresse::adresse() const
{
    return QString::number(haupt) + u'/' + QString::number(mitte) + u'/' + QString::number(unter);
}

bool KnxGruppenadresse::imBereich() const
{
    return haupt >= 0 && haupt <= hauptgruppeMax && mitte >= 0 && mitte <= mittelgruppeMax
        && unter >= 0 && unter <= untergruppeMax;
}

QString KnxGruppenadresse::etsCsvZeile() const
{
    return feld(adresse()) + u';' + feld(raumName + u" – "_s + objekt) + u';'
        + feld(funktion + u" · "_s + etageName) + u';' + feld(datentyp);
}

QMap<int, int> KnxAdressplan::belegungJeHauptgruppe() const
{
    QMap<int, int> belegung;
    for (const auto &a : adressen)
        ++belegung[a.haupt];
    return belegung;
}

QList<KnxGruppenadresse> KnxAdressplan::ausserhalbDesBereichs() const
{
    QList<KnxGruppenadresse> raus;
    for (const auto &a : adressen) {
        if (!a.imBereich())
            raus.append(a);
    }
    return raus;
}

QString KnxAdressplan::etsCsv() const
{
    QString text = u"\"Gruppenadresse\";\"Name\";\"Beschreibung\";\"Datentyp\"\n"_s;
    for (const auto &a : adressen) {
        if (a.imBereich())
            text += a.etsCsvZeile() + u'\n';
    }
    return text;
}

QString hauptgruppenText(int haupt)
{
    // built once: every address carries one of them, and a plan has tens of thousands
    static const std::array<QString, 14> texte {u"Licht"_s,
                                                u"Heizung"_s,
                                                u"Jalousie"_s,
                                                u"Steckdose"_s,
                                                u"Szene"_s,
                                                u"Klima"_s,
                                                u"Audio"_s,
                                                u"Alarm"_s,
                                                u"Energie"_s,
                                                u"Wetter"_s,
                                                u"Tür"_s,
                                                QString(),
                                                u"Tunable White"_s,
                                                u"HCL"_s};
    if (haupt < 0 || haupt >= int(texte.size()))
        return {};
    return texte[size_t(haupt)];
}

QString datentypFuerObjekt(const QString &objekt)
{
    struct Regel
    {
        std::initializer_list<QStringView> woerter;
        std::initializer_list<QStringView> einheiten;
        const char16_t *dpt;
    };
    static const std::array<Regel, 11> regeln {{
        {{u"ein/aus", u"öffnen", u"auf/ab", u"regen", u"dämmerung", u"alarm", u"quittierung"},
         {},
         u"1.001 switch"},
        {{u"%", u"stellwert", u"lüfterstufe", u"position", u"winkel"}, {}, u"5.001 percentage"},
        {{u"temperatur", u"temp"}, {}, u"9.001 temperature"},
        {{u"helligkeit", u"lx"}, {}, u"9.004 lux"},
        {{u"wind"}, {}, u"9.005 m/s"},
        {{u"leistung"}, {u" w"}, u"14.056 power"},
        {{u"energie", u"kwh"}, {}, u"13.010 energy"},
        {{u"spannung"}, {u" v"}, u"9.020 voltage"},
        {{u"strom"}, {u" a"}, u"9.021 current"},
        {{u"modus", u"betrieb", u"quelle"}, {}, u"5.010 counter"},
        {{u"szene"}, {}, u"18.001 scene control"},
    }};
    const QString name = objekt.toLower();
    for (const auto &r : regeln) {
        for (const auto w : r.woerter) {
            if (name.contains(w))
                return QString::fromUtf16(r.dpt);
        }
        for (const auto e : r.einheiten) {
            if (enthaeltEinheit(name, e))
                return QString::fromUtf16(r.dpt);
        }
    }
    return schalten;
}

KnxAdressplan adressplan(const ProjektModel &projekt)
{
    KnxAdressplan plan;
    Eimer eimer;
    int index = 0;
    for (const auto &gs : projekt.grundstuecke) {
        for (const auto &g : gs.gebaeude)
            gebaeudePlan(g, index++, eimer, plan);
    }
    sammle(eimer, plan);
    return plan;
}

KnxAdressplan adressplanFuerGebaeude(const ProjektModel &projekt,
                                     const QString &grundstueckId,
                                     const QString &gebaeudeId)
{
    KnxAdressplan plan;
    int index = 0;
    for (const auto &gs : projekt.grundstuecke) {
        for (const auto &g : gs.gebaeude) {
            if (gs.id == grundstueckId && g.id == gebaeudeId) {
                Eimer eimer;
                gebaeudePlan(g, index, eimer, plan);
                sammle(eimer, plan);
                return plan;
            }
            ++index;
        }
    }
    return plan;
}

} // namespace knx
