#include "logik/projektseiten/Notbeleuchtung.h"

#include "kern/Zahl.h"
#include "logik/leuchten/LeuchtenAuswahl.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace projektseiten {

namespace {

constexpr double wegSollLx = 1.0;
constexpr double antipanikSollLx = 0.5;

void werteTexte(NotGruppe &g, double sollLx)
{
    g.emText = ergebnisstatus::mindestens(g.em, sollLx, 1, u"lx"_s).wert;
    g.eminText = ergebnisstatus::mindestens(g.emin, sollLx, 1, u"lx"_s).wert;
}

} // namespace

NotbeleuchtungAbschnitt notbeleuchtung(const RaumModel &raum,
                                       const QList<RettungswegModel> &wege,
                                       const AntipanikWerte &antipanikWerte,
                                       const QList<LeuchteModel> &katalog)
{
    NotbeleuchtungAbschnitt a;
    const bool antipanik = raum.hatAntipanikBereich;
    QList<std::pair<QString, QList<LeuchtenInstanz>>> gruppen;
    QList<LeuchtenInstanz> antipanikLeuchten;
    QList<std::pair<std::pair<std::optional<RettungszeichenPiktogramm>, QString>, qsizetype>>
        zeichenIndex;
    for (const LeuchtenInstanz &l : raum.leuchten) {
        if (l.kontext == LeuchtenKontext::notbeleuchtung) {
            if (!l.rettungswegId && antipanik) {
                antipanikLeuchten.append(l);
                continue;
            }
            const QString schluessel = l.rettungswegId.value_or(u"_ohne"_s);
            auto it = std::find_if(gruppen.begin(), gruppen.end(), [&](const auto &g) {
                return g.first == schluessel;
            });
            if (it == gruppen.end())
                gruppen.append({schluessel, {l}});
            else
                it->second.append(l);
        } else if (l.kontext == LeuchtenKontext::rettungszeichen) {
            ++a.rettungszeichenAnzahl;
            const std::pair schluessel {l.piktogramm, l.leuchtenId};
            auto it = std::find_if(zeichenIndex.begin(), zeichenIndex.end(), [&](const auto &z) {
                return z.first == schluessel;
            });
            if (it == zeichenIndex.end()) {
                zeichenIndex.append({schluessel, a.rettungszeichen.size()});
                a.rettungszeichen.append(RettungszeichenGruppe {});
                it = zeichenIndex.end() - 1;
            }
            RettungszeichenGruppe &g = a.rettungszeichen[it->second];
            ++g.anzahl;
            if (l.betriebsdauer)
                g.betriebsdauer = l.betriebsdauer;
            g.erkennungsweiteM = l.erkennungsweiteM;
            for (const LeuchteModel &t : katalog)
                if (t.id == l.leuchtenId) {
                    g.leuchte = t;
                    break;
                }
            if (l.piktogramm)
                g.piktogramm = l.piktogramm;
        }
    }
    for (const auto &[schluessel, leuchten] : std::as_const(gruppen)) {
        NotGruppe g;
        g.titel = u"Rettungsweg"_s;
        for (const RettungswegModel &w : wege)
            if (w.id == schluessel) {
                if (!w.bezeichnung.isEmpty())
                    g.titel = w.bezeichnung;
                g.em = w.emMittelwert;
                g.emin = w.emMinimum;
                g.emax = w.emMaximum;
                break;
            }
        g.leuchten = leuchten;
        g.soll = u"≥ 1 lx"_s;
        werteTexte(g, wegSollLx);
        g.urteil = ergebnisstatus::urteileNotlicht({g.em, g.emin, g.emax, wegSollLx});
        g.erfuellt = g.urteil.gesamt == ergebnisstatus::Status::erfuellt;
        a.gruppen.append(g);
    }
    if (antipanik) {
        NotGruppe g;
        g.titel = u"Antipanik-Bereich"_s;
        g.antipanik = true;
        g.leuchten = antipanikLeuchten;
        g.em = antipanikWerte.em;
        g.emin = antipanikWerte.emin;
        g.emax = antipanikWerte.emax;
        g.soll = u"≥ "_s + zahl::anzeige(antipanikSollLx, 1) + u" lx"_s;
        werteTexte(g, antipanikSollLx);
        g.urteil = ergebnisstatus::urteileNotlicht({g.em, g.emin, g.emax, antipanikSollLx});
        g.erfuellt = g.urteil.gesamt == ergebnisstatus::Status::erfuellt;
        a.gruppen.append(g);
    }
    return a;
}

QString betriebsdauerKurz(std::optional<RzlBetriebsdauer> dauer)
{
    if (!dauer)
        return {};
    if (*dauer == RzlBetriebsdauer::zentralbatterie)
        return u"ZB"_s;
    return leuchtenauswahl::dauerText(*dauer);
}

} // namespace projektseiten
