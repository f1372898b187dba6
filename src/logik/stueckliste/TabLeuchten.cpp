#include "kern/EnumText.h"
#include "kern/Zahl.h"
#include "logik/projektseiten/Stueckliste.h"
#include "logik/stueckliste/Tabs.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/StripeGruppeModel.h"

#include <QHash>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace stueckliste {

namespace {

struct LtTyp
{
    QString id;
    int anzahl = 0;
    int anzahlNot = 0;
    const LeuchteModel *leuchte = nullptr;
};

struct LtBand
{
    QString leuchtenId;
    QList<QPointF> positionen;
};

struct LtBandSystem
{
    int anzahl = 0;
    const LeuchteModel *leuchte = nullptr;
    int leuchten = 0;
    int segmente = 0;
    QList<QPair<double, int>> schienen;
    int verbinder = 0;
};

struct LtStripeSystem
{
    int anzahl = 0;
    const StripeGruppeModel *stripe = nullptr;
    const LeuchteModel *variante = nullptr;
};

QString ltDimmName(DimmTyp t)
{
    static constexpr std::array<QStringView, 5> namen {
        u"dali", u"einsZehnV", u"phasenanschnitt", u"phasenabschnitt", u"nein"};
    return enumText<DimmTyp::nein>(namen, t);
}

QString ltLaengeText(double m)
{
    if (std::abs(m - std::round(m)) < 1e-9)
        return QString::number(std::lround(m));
    return QString::number(m);
}

QString ltName(const LeuchteModel *m)
{
    return m ? m->hersteller + u' ' + m->modellName : QString();
}

} // namespace

QString etagenPfad(const GrundstueckModel &g, const GebaeudeModel &b, const EtageModel &e)
{
    if (b.etagen.size() > 1 || g.gebaeude.size() > 1)
        return b.bezeichnung + u" · "_s + e.bezeichnung;
    return e.bezeichnung;
}

Zeilen leuchtenTab(const ProjektModel &projekt,
                   const QList<LeuchteModel> &katalog,
                   const std::optional<QString> &raumId)
{
    QHash<QString, const LeuchteModel *> nachId;
    for (const LeuchteModel &m : katalog)
        nachId.insert(m.id, &m);
    QList<LtTyp> typen;
    QHash<QString, qsizetype> typIndex;
    int allg[2] = {0, 0}, notl[2] = {0, 0}, rzl[2] = {0, 0};
    QSet<QString> halterBaender;
    int decke = 0, ketten = 0, seile = 0;
    double kettenM = 0, seileM = 0;
    QList<LtBand> baender;
    QHash<QString, qsizetype> bandIndex;
    QList<LtStripeSystem> stripes;
    QHash<QString, qsizetype> stripeIndex;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume) {
                    if (raumId && r.id != *raumId)
                        continue;
                    for (const LeuchtenInstanz &l : r.leuchten) {
                        const bool einbau = l.montageArtInstanz == MontageArt::einbau;
                        int *paar = l.kontext == LeuchtenKontext::notbeleuchtung ? notl
                            : l.kontext == LeuchtenKontext::rettungszeichen      ? rzl
                                                                                 : allg;
                        ++paar[einbau ? 1 : 0];
                        if (l.lichtbandGruppenId) {
                            const QString &bid = *l.lichtbandGruppenId;
                            if (!halterBaender.contains(bid)) {
                                halterBaender.insert(bid);
                                const auto art =
                                    l.lichtbandMontageArt.value_or(LichtbandMontageArt::decke);
                                const double laenge =
                                    std::clamp(r.deckenhoehe - l.montagehoeheM, 0.1, 20.0);
                                if (art == LichtbandMontageArt::decke) {
                                    ++decke;
                                } else if (art == LichtbandMontageArt::kettenabhaengung) {
                                    ++ketten;
                                    kettenM += laenge;
                                } else {
                                    ++seile;
                                    seileM += laenge;
                                }
                            }
                            if (!l.istStripeStuetzstelle) {
                                const auto it = bandIndex.constFind(bid);
                                if (it != bandIndex.cend()) {
                                    baender[*it].positionen << l.position;
                                } else {
                                    bandIndex.insert(bid, baender.size());
                                    baender.append({l.leuchtenId, {l.position}});
                                }
                            }
                            continue;
                        }
                        if (l.istStripeStuetzstelle)
                            continue;
                        auto it = typIndex.constFind(l.leuchtenId);
                        if (it == typIndex.cend()) {
                            it = typIndex.insert(l.leuchtenId, typen.size());
                            typen.append({l.leuchtenId, 0, 0, nachId.value(l.leuchtenId)});
                        }
                        LtTyp &t = typen[*it];
                        (l.kontext == LeuchtenKontext::allgemein ? t.anzahl : t.anzahlNot) += 1;
                    }
                    for (const StripeGruppeModel &s : r.stripeGruppen) {
                        const double laenge = s.gesamtlaengeM();
                        if (!(laenge >= 0.01))
                            continue;
                        const QString art = s.tunableWhite ? u"tw"_s
                            : s.rgbw                       ? u"rgbw"_s
                                                           : u"einf"_s;
                        const QString schluessel = s.varianteLeuchtenId + u'_'
                            + QString::number(s.cctK) + u'_' + art + u'_'
                            + (s.mitAbdeckung ? u"a"_s : u"o"_s) + u'_'
                            + QString::number(std::lround(laenge * 100));
                        if (const auto st = stripeIndex.constFind(schluessel);
                            st != stripeIndex.cend()) {
                            ++stripes[*st].anzahl;
                            continue;
                        }
                        stripeIndex.insert(schluessel, stripes.size());
                        stripes.append({1, &s, nachId.value(s.varianteLeuchtenId)});
                    }
                }
    Zeilen z;
    if (typen.isEmpty()) {
        z << leerHinweis(u"Keine Leuchten im Projekt"_s);
        return z;
    }
    std::ranges::stable_sort(typen, [](const LtTyp &a, const LtTyp &b) {
        return (a.leuchte ? a.leuchte->modellName : a.id)
            < (b.leuchte ? b.leuchte->modellName : b.id);
    });
    z << abschnittKopf(u"Leuchten"_s, static_cast<int>(typen.size()), farbe::orange);
    int gesamt = 0;
    for (const LtTyp &t : std::as_const(typen)) {
        QString detail;
        if (t.leuchte) {
            if (!t.leuchte->artikelNummer.isEmpty())
                detail = u"Art. "_s + t.leuchte->artikelNummer + u" · "_s;
            detail += QString::number(std::lround(t.leuchte->leistungW)) + u" W · "_s
                + QString::number(std::lround(t.leuchte->lichtstromLm)) + u" lm · "_s
                + ltDimmName(t.leuchte->dimmTyp);
        }
        const QString titel =
            t.leuchte ? ltName(t.leuchte) : u"Leuchte (ID: "_s + t.id.left(8) + u"…)"_s;
        const QString menge =
            t.anzahlNot >= 1 ? u"%1× Normal + %2× Not"_s.arg(t.anzahl).arg(t.anzahlNot) : QString();
        z << zeile(titel, detail, t.anzahl + t.anzahlNot, farbe::orange, menge);
        gesamt += t.anzahl + t.anzahlNot;
    }
    z << summeFuss(u"Gesamt Leuchten"_s, QString::number(gesamt) + u" Stk."_s);
    if (!halterBaender.isEmpty()) {
        z << abschnittKopf(
            u"Montagehalterungen"_s, (decke > 0) + (ketten > 0) + (seile > 0), farbe::orange);
        if (decke > 0)
            z << zeile(
                u"Montageklammer Deckenmontage"_s, u"Direktanbau an Decke"_s, decke, farbe::orange);
        if (ketten > 0)
            z << zeile(u"Montageklammer Kettenabhängung"_s,
                       u"Kette gesamt ≈ %1 m (%2× Zug)"_s.arg(QString::number(kettenM, 'f', 1))
                           .arg(ketten),
                       ketten,
                       farbe::orange);
        if (seile > 0)
            z << zeile(u"Montageklammer Seilabhängung"_s,
                       u"Stahlseil gesamt ≈ %1 m (%2× Zug)"_s.arg(QString::number(seileM, 'f', 1))
                           .arg(seile),
                       seile,
                       farbe::orange);
    }
    const auto montage = [&z](const QString &kopf,
                              const int paar[2],
                              const QString &anbau,
                              const QString &anbauDetail,
                              const QString &einbau,
                              QRgb f) {
        if (paar[0] + paar[1] <= 0)
            return;
        z << abschnittKopf(kopf, paar[0] + paar[1], f);
        if (paar[0] >= 1)
            z << zeile(anbau, anbauDetail, paar[0], f);
        if (paar[1] > 0)
            z << zeile(einbau, u"Unterputz / Einbau"_s, paar[1], f);
    };
    montage(u"Allgemeine Leuchten (Montage-Art)"_s,
            allg,
            u"Anbau-Leuchte"_s,
            u"Aufputz / Anbau an Decke oder Wand"_s,
            u"Einbau-Leuchte"_s,
            farbe::orange);
    montage(u"Notleuchten (Montage-Art)"_s,
            notl,
            u"Anbau-Notleuchte"_s,
            u"Aufputz / Anbau an Decke oder Wand"_s,
            u"Einbau-Notleuchte"_s,
            farbe::gruen);
    montage(u"Rettungszeichenleuchten"_s,
            rzl,
            u"Anbau-Rettungszeichenleuchte"_s,
            u"Anbau an Wand/Decke"_s,
            u"Einbau-Rettungszeichenleuchte"_s,
            farbe::rot);

    QList<LtBandSystem> systeme;
    QHash<QString, qsizetype> systemIndex;
    for (const LtBand &band : std::as_const(baender)) {
        const LeuchteModel *m = nachId.value(band.leuchtenId);
        const double modul = m && m->laengeM > 0 ? m->laengeM : 1.5;
        const int segmente = projektseiten::lichtbandSegmente(band.positionen, modul);
        const int n = static_cast<int>(band.positionen.size());
        const QString schluessel =
            band.leuchtenId + u'_' + QString::number(segmente) + u'_' + QString::number(n);
        if (const auto it = systemIndex.constFind(schluessel); it != systemIndex.cend()) {
            ++systeme[*it].anzahl;
            continue;
        }
        LtBandSystem s {
            1,
            m,
            n,
            segmente,
            projektseiten::lichtbandSchienen(segmente, m ? m->schienensystem : std::nullopt, modul),
            0};
        int stuecke = 0;
        for (const auto &[l, k] : std::as_const(s.schienen))
            stuecke += k;
        s.verbinder = std::max(0, stuecke - 1);
        systemIndex.insert(schluessel, systeme.size());
        systeme << s;
    }
    if (!systeme.isEmpty()) {
        int summe = 0;
        for (const LtBandSystem &s : std::as_const(systeme))
            summe += s.anzahl;
        z << abschnittKopf(u"Lichtbänder"_s, summe, farbe::orange);
        for (const LtBandSystem &s : std::as_const(systeme)) {
            z << Zeile {Zeile::Art::teil,
                        u"%1× Lichtband – %2"_s.arg(s.anzahl).arg(s.leuchte ? ltName(s.leuchte)
                                                                            : u"Lichtband"_s),
                        u"je Lichtband:"_s,
                        {},
                        farbe::orange,
                        {}};
            z << zeile(s.leuchte ? ltName(s.leuchte) : u"Leuchte"_s,
                       s.leuchte && !s.leuchte->artikelNummer.isEmpty()
                           ? u"Art. "_s + s.leuchte->artikelNummer
                           : QString(),
                       s.leuchten,
                       farbe::orange);
            if (s.segmente > s.leuchten)
                z << zeile(
                    u"Blindabdeckung"_s, u"Leermodul"_s, s.segmente - s.leuchten, farbe::orange);
            for (const auto &[l, k] : std::as_const(s.schienen))
                z << zeile(
                    u"Schiene "_s + ltLaengeText(l) + u" m"_s, u"Geräteträger"_s, k, farbe::orange);
            z << zeile(
                u"Verbinder"_s, u"je Stoß zwischen Schienenteilen"_s, s.verbinder, farbe::orange);
            z << zeile(u"Einspeisung"_s, u"je Zug (Stromanschluss)"_s, 1, farbe::orange);
            z << zeile(u"Endkappen"_s, u"2× je Zugende"_s, 2, farbe::orange);
        }
    }
    if (!stripes.isEmpty()) {
        int summe = 0;
        for (const LtStripeSystem &s : std::as_const(stripes))
            summe += s.anzahl;
        z << abschnittKopf(u"LED-Stripes"_s, summe, farbe::cyan);
        for (const LtStripeSystem &s : std::as_const(stripes)) {
            const QString art = s.stripe->tunableWhite ? u"Tunable White"_s
                : s.stripe->rgbw                       ? u"RGB-W"_s
                                                       : u"Einfarbig"_s;
            z << Zeile {Zeile::Art::teil,
                        u"%1× LED-Stripe – %2"_s.arg(s.anzahl).arg(s.variante ? ltName(s.variante)
                                                                              : u"LED-Stripe"_s),
                        QString::number(s.stripe->cctK) + u" K · "_s + art + u" · je Stripe:"_s,
                        {},
                        farbe::cyan,
                        {}};
            const QString laenge = zahl::mitEinheit(s.stripe->gesamtlaengeM(), 2, u"m"_s);
            z << zeile(u"LED-Stripe"_s,
                       s.variante && !s.variante->artikelNummer.isEmpty()
                           ? u"Art. "_s + s.variante->artikelNummer + u" · Meterware"_s
                           : u"Meterware"_s,
                       1,
                       farbe::cyan,
                       laenge);
            z << zeile(
                u"U-Profil"_s, u"Aluminium · Alt. Profil auswählen"_s, 1, farbe::cyan, laenge);
            if (s.stripe->mitAbdeckung)
                z << zeile(u"Abdeckung"_s, u"klar oder milchig"_s, 1, farbe::cyan, laenge);
            z << zeile(u"Endkappen"_s, u"2× je Stripe-Ende"_s, 2, farbe::cyan);
        }
    }
    return z;
}

} // namespace stueckliste
