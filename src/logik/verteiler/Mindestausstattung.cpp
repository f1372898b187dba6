#include "logik/verteiler/Mindestausstattung.h"

#include "logik/elektro/AfddPflicht.h"
#include "logik/elektro/Belastbarkeit.h"
#include "logik/elektro/HakRechner.h"
#include "logik/verteiler/ElementTypen.h"
#include "logik/verteiler/Stichworte.h"
#include "models/elemente/WandauslassFeldTyp.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace verteiler {

namespace {

QString raumText(const RaumModel &r)
{
    return r.bezeichnung.toLower() + u' ' + r.normBereich.toLower();
}

struct Kreis
{
    int absicherungA = 16;
    bool afddPflicht = false;
    bool drehstrom = false;
    int gruppe = 0;
    QString hinweis;
    // an RCBO of its own, not a breaker behind the group's RCD
    bool eigenerFiLs = false;
    bool wallbox = false;
};

SchaltschrankElement element(Typ typ, json::Json parameter = json::Json::object())
{
    return SchaltschrankElement::neu(typ, true, std::move(parameter));
}

SchaltschrankElement anPlatz(SchaltschrankElement e, int reihe, int slot)
{
    e.reiheIndex = reihe;
    e.slotIndex = slot;
    return e;
}

int svStrom(WandauslassFeldTyp f)
{
    using W = WandauslassFeldTyp;
    if (f == W::svHerdMitBackofen || f == W::svWarmwasserspeicher)
        return 25;
    if (f == W::svDurchlauferhitzer || f == W::svWallbox)
        return 32;
    return 16;
}

} // namespace

bool istFeuchtraum(const RaumModel &raum)
{
    return enthaeltEines(raumText(raum),
                         {u"bad",
                          u"wc",
                          u"dusch",
                          u"sauna",
                          u"waschküche",
                          u"waschkueche",
                          u"hauswirtschaft",
                          u"hwr",
                          u"sanitaer",
                          u"sanitär",
                          u"wellness",
                          u"pool"});
}

Besteckung mindestmengeRaumKreise(const QList<RaumModel> &raeume, const AfddPruefung &afdd)
{
    using W = WandauslassFeldTyp;
    QList<Kreis> kreise;
    for (const RaumModel &r : raeume) {
        const QString text = raumText(r);
        const bool kueche = enthaeltEines(text, {u"küche", u"kueche"});
        const bool nass = istFeuchtraum(r);
        const bool technik = enthaeltEines(
            text, {u"wasch", u"hwr", u"hauswirtschaft", u"keller", u"garage", u"carport"});
        const int gruppe = nass || kueche ? 1 : (technik ? 2 : 0);
        const bool pflicht = afdd && afdd(r);
        if (nass) {
            kreise.append({elektro::steckdosenkreisSchutzA,
                           pflicht,
                           false,
                           gruppe,
                           r.bezeichnung + u" Licht+Steckd."_s});
        } else {
            const auto gruppen = std::max<qsizetype>(r.schaltgruppen.size(), 1);
            for (qsizetype i = 0; i < gruppen; ++i)
                kreise.append({elektro::lichtkreisSchutzA,
                               pflicht,
                               false,
                               gruppe,
                               r.bezeichnung + u" Licht"_s});
            const bool steckdose = r.wandauslaesse.isEmpty()
                || std::ranges::any_of(r.wandauslaesse, [](const WandauslassInstanz &w) {
                                       return std::ranges::any_of(w.felderUnten, [](W f) {
                                           return f == W::steckdose230V || f == W::steckdoseMitUsb;
                                       });
                                   });
            if (steckdose)
                kreise.append({elektro::steckdosenkreisSchutzA,
                               pflicht,
                               false,
                               gruppe,
                               r.bezeichnung + u" Steckdosen"_s});
        }
        for (const WandauslassInstanz &w : r.wandauslaesse)
            for (const auto *felder : {&w.felderOben, &w.felderUnten})
                for (W f : *felder) {
                    if (!istSonderverbraucherFeld(f))
                        continue;
                    Kreis k;
                    k.absicherungA = svStrom(f);
                    k.drehstrom = svIstDrehstrom(f);
                    k.afddPflicht = pflicht && !k.drehstrom && k.absicherungA <= 16;
                    k.gruppe = kueche ? 1 : (technik || nass ? 2 : gruppe);
                    k.hinweis = wandauslassBezeichnung(f);
                    // every charging point has an RCD of its own (IEC 60364-7-722:2018
                    // 722.531.2.101), type B or type A beside the charger's DC detection
                    k.wallbox = elektro::verbraucherTypVon(f) == SonderverbraucherTyp::wallbox;
                    k.eigenerFiLs = k.wallbox;
                    kreise.append(k);
                }
    }

    static const QString gruppenName[] = {u"Allgemein"_s, u"Küche/Feucht"_s, u"Waschraum"_s};
    Besteckung ergebnis;
    for (int g = 0; g < 3; ++g) {
        QList<const Kreis *> inGruppe;
        for (const Kreis &k : kreise)
            if (k.gruppe == g && !k.eigenerFiLs)
                inGruppe.append(&k);
        if (inGruppe.isEmpty())
            continue;
        const auto fis = (inGruppe.size() + 7) / 8;
        for (qsizetype i = 0; i < fis; ++i) {
            QString name = gruppenName[g];
            if (fis > 1)
                name += u' ' + QString::number(i + 1);
            ergebnis.append(element(
                Typ::fi4pol,
                {{"nennstrom", 40}, {"ma", 30}, {"polig", 4}, {"hinweis", name.toStdString()}}));
        }
        for (const Kreis *k : inGruppe) {
            json::Json p {{"nennstrom", k->absicherungA}};
            QString hinweis = k->hinweis;
            if (k->afddPflicht) {
                hinweis += u" (AFDD-Pflicht)"_s;
                p["norm"] = elektro::afddNorm.toStdString();
            }
            p["hinweis"] = hinweis.toStdString();
            const Typ typ = k->afddPflicht ? Typ::afddLsB16 : lssFuerNennstrom(k->absicherungA);
            for (int n = 0; n < (k->drehstrom ? 3 : 1); ++n)
                ergebnis.append(element(typ, p));
        }
    }
    // A charging point is not put behind a group's type-A RCD; a three-phase one is switched
    // on all poles by one device.
    for (const Kreis &k : kreise) {
        if (!k.eigenerFiLs)
            continue;
        json::Json fi {{"nennstrom", k.absicherungA},
                       {"ma", 30},
                       {"polig", k.drehstrom ? 4 : 2},
                       {"hinweis", k.hinweis.toStdString()}};
        if (k.wallbox)
            fi["hinweis"] = (k.hinweis + u" – Typ B/F erforderlich (VDE 0100-722)"_s).toStdString();
        ergebnis.append(element(k.drehstrom ? Typ::fiLs4pol : Typ::fiLs2pol, fi));
    }
    return ergebnis;
}

Besteckung mindestmengeUv(const UvEingaben &e)
{
    Besteckung b;
    if (!e.raeume.isEmpty()) {
        b = mindestmengeRaumKreise(e.raeume, e.afdd);
    } else {
        for (int i = 0; i < e.anzahlSchaltgruppen; ++i)
            b.append(element(lssFuerNennstrom(elektro::lichtkreisSchutzA),
                             {{"nennstrom", elektro::lichtkreisSchutzA}}));
        for (const SonderverbraucherInstanz &s : e.sonderverbraucher) {
            json::Json fi {
                {"nennstrom", s.absicherungA}, {"ma", 30}, {"polig", s.drehstrom ? 4 : 2}};
            if (s.typ == SonderverbraucherTyp::wallbox)
                fi["hinweis"] = "Typ B/F erforderlich (VDE 0100-722)";
            if (s.rcdPflicht)
                b.append(element(s.drehstrom ? Typ::fiLs4pol : Typ::fiLs2pol, fi));
            else
                for (int n = 0; n < (s.drehstrom ? 3 : 1); ++n)
                    b.append(
                        element(lssFuerNennstrom(s.absicherungA), {{"nennstrom", s.absicherungA}}));
        }
    }
    if (e.hatDali && !e.gatewayHatDaliPsu)
        b.append(element(Typ::daliPsu, {{"mA", 250}}));
    if (e.hatKnx)
        b.append(element(Typ::knxPsu, {{"mA", e.knxPsuMa < 1 ? 640 : e.knxPsuMa}}));
    if (e.hatDaliKnxGateway)
        b.append(element(Typ::daliKnxGateway));
    if (e.anzahlKnxSchaltKanaele > 0) {
        const int c = e.schaltaktorKanaele < 1 ? 4 : e.schaltaktorKanaele;
        for (int i = 0; i < (e.anzahlKnxSchaltKanaele + c - 1) / c; ++i)
            b.append(element(Typ::knxSchaltaktor, {{"kanaele", c}}));
    }
    if (e.jalousieKanaele > 0) {
        const int c = e.jalousieAktorKanaele < 1 ? 4 : e.jalousieAktorKanaele;
        const Typ aktor = c > 4 ? Typ::knxJalousieAktor8fach : Typ::knxJalousieAktor4fach;
        for (int i = 1; i <= (e.jalousieKanaele + c - 1) / c; ++i) {
            b.append(
                element(Typ::lssB10,
                        {{"bezeichnung", (u"Jalousie "_s + QString::number(i)).toStdString()}}));
            b.append(
                element(aktor, {{"kanaele", begrenzt(e.jalousieKanaele - c * (i - 1), 1, c)}}));
        }
    }
    for (int n = e.heizKanaele; n > 0;) {
        if (n > 6) {
            b.append(element(Typ::knxHeizungsaktor12fach, {{"kanaele", std::min(n, 12)}}));
            n -= 12;
        } else {
            b.append(element(Typ::knxHeizungsaktor6fach, {{"kanaele", n}}));
            n = 0;
        }
    }
    return b;
}

Besteckung mindestmengeZaehlerkasten(const ZaehlerkastenEingaben &e)
{
    Besteckung b;
    const int a = e.hakNennstromA;
    const Typ sls = a <= 35 ? Typ::sls35
        : a <= 50           ? Typ::sls50
        : a <= 63           ? Typ::sls63
        : a <= 80           ? Typ::sls80
                            : Typ::sls100;
    b.append(anPlatz(element(sls, {{"A", a}}), reiheNar, 0));
    const SpdTyp spd = e.pvVorhanden ? SpdTyp::typ1und2 : e.minSpdTyp.value_or(SpdTyp::typ2);
    const Typ spdElement = spd == SpdTyp::typ1 ? Typ::ussTyp1
        : spd == SpdTyp::typ2                  ? Typ::spd3pol
                                               : Typ::ussTyp1und2;
    b.append(anPlatz(element(spdElement), reiheNar, 0));
    // a stored count below zero must not invert the clamp's bounds
    const int plaetze = std::max(e.anzahlZaehlerPlaetze, 0);
    const int zweirichtung = e.pvVorhanden ? begrenzt(e.pvEinspeiseZaehlerAnzahl, 0, plaetze) : 0;
    for (int i = 0; i < plaetze; ++i)
        b.append(anPlatz(element(i < zweirichtung ? Typ::zweirichtungsZaehler : Typ::zaehlerPlatz),
                         reiheZaehler,
                         i));
    if (e.pvVorhanden && e.pvLeistungKWp >= 30)
        b.append(element(Typ::naSchutz, {{"hinweis", "NA-Schutz VDE-AR-N 4105"}}));
    b.append(anPlatz(element(Typ::apzFeld), reiheApz, 0));
    for (int i = 0; i < e.anzahlUvs; ++i)
        b.append(element(Typ::fiLs4pol, {{"nennstrom", 40}, {"ma", 30}, {"polig", 4}}));
    return b;
}

Besteckung mindestmengeKombiniert(const ZaehlerkastenEingaben &kasten,
                                  const std::optional<UvEingaben> &kombiniert)
{
    ZaehlerkastenEingaben k = kasten;
    if (kombiniert)
        k.anzahlUvs = 0;
    Besteckung b = mindestmengeZaehlerkasten(k);
    if (kombiniert) {
        Besteckung uv = mindestmengeUv(*kombiniert);
        if (k.pvVorhanden)
            for (SchaltschrankElement &e : uv)
                if (istFehlerstromSchutz(e.typ)) {
                    e.parameter["fiTyp"] = "B";
                    e.parameter["hinweis"] = "Typ B (VDE 0100-712 / PV)";
                }
        b.append(uv);
    }
    std::ranges::stable_sort(b, {}, [](const SchaltschrankElement &e) {
        return e.reiheIndex < reiheUnplatziert ? 0 : static_cast<int>(info(e.typ).sortPrio);
    });
    return b;
}

QList<Erfuellung> erfuellung(const Besteckung &ist, const Besteckung &soll)
{
    QList<Erfuellung> liste;
    const auto eintrag = [&liste](Typ t) -> Erfuellung * {
        for (Erfuellung &e : liste)
            if (e.typ == t)
                return &e;
        return nullptr;
    };
    for (const SchaltschrankElement &e : soll) {
        if (Erfuellung *x = eintrag(e.typ))
            ++x->benoetigt;
        else
            liste.append({e.typ, 1, 0});
    }
    const auto ersteAus = [&liste](bool (*familie)(Typ)) -> Erfuellung * {
        for (Erfuellung &e : liste)
            if (familie(e.typ))
                return &e;
        return nullptr;
    };
    for (const SchaltschrankElement &e : ist) {
        Erfuellung *x = nullptr;
        if (istSls(e.typ) || istUss(e.typ)) {
            if (e.reiheIndex == reiheNar)
                x = ersteAus(istSls(e.typ) ? &istSls : &istUss);
        } else if (e.reiheIndex != reiheUnplatziert) {
            x = eintrag(e.typ);
        }
        if (x)
            ++x->platziert;
    }
    return liste;
}

bool ganzErfuellt(const QList<Erfuellung> &e)
{
    return !e.isEmpty() && std::ranges::all_of(e, &Erfuellung::erfuellt);
}

} // namespace verteiler
