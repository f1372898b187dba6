// Placing several luminaires at once: a row between two taps (ordinary, emergency and exit-sign
// luminaires) laid out by its dialog, and the clipboard pasted around a tap. Each is one undo
// step, and its notice waits until the room was written.

#include "kern/Id.h"
#include "logik/plan/Ansicht.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/leuchte/LeuchtenReihe.h"
#include "plattform/Fortsetzung.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>
#include <QList>
#include <QSet>

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace zeichnen {

QList<QPointF> reihenPunkte(QPointF start, QPointF ende, int anzahl)
{
    const double laenge = QLineF(start, ende).length();
    if (!(laenge >= 1) || anzahl < 1)
        return {};
    const QPointF richtung = (ende - start) / laenge;
    QList<QPointF> punkte;
    punkte.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const double t = anzahl < 2 ? 0.5 : static_cast<double>(i) / (anzahl - 1);
        punkte.append(start + richtung * (laenge * t));
    }
    return punkte;
}

QString reihenMassText(double meter)
{
    if (meter >= 1)
        return QString::number(meter, 'f', 2) + u" m"_s;
    return QString::number(std::lround(meter * 100)) + u" cm"_s;
}

double reihenAbstandM(QPointF start, QPointF ende, int anzahl)
{
    const double laengeM = QLineF(start, ende).length() / plan::einheitenProMeter;
    return anzahl >= 2 ? laengeM / (anzahl - 1) : laengeM;
}

} // namespace zeichnen

namespace {

// The row's luminaires in their room and the record the plan keeps of the row, placed and taken
// back together: a row record without its luminaires would be offered for planning again.
struct ReihenDaten
{
    QString raumId;
    QList<LeuchtenInstanz> leuchten;
    std::variant<LeuchtenReihe, SicherheitsReihe> reihe;
    bool rettungszeichen = false;
};

void reiheSetzen(ZeichenZustandNotifier &n, const ReihenDaten &d)
{
    n.leuchten().leuchtenEinfuegenIntern(d.raumId, d.leuchten);
    n.aendere([&](ZeichenZustand &z) {
        if (const auto *r = std::get_if<LeuchtenReihe>(&d.reihe)) {
            z.leuchtenReihen.removeIf([&](const LeuchtenReihe &x) { return x.id == r->id; });
            z.leuchtenReihen.append(*r);
        } else {
            const auto &s = std::get<SicherheitsReihe>(d.reihe);
            auto &liste = d.rettungszeichen ? z.rzlReihen : z.notleuchteReihen;
            liste.removeIf([&](const SicherheitsReihe &x) { return x.id == s.id; });
            liste.append(s);
        }
    });
}

void reiheWegnehmen(ZeichenZustandNotifier &n, const ReihenDaten &d)
{
    QSet<QString> ids;
    for (const LeuchtenInstanz &l : d.leuchten)
        ids.insert(l.id);
    n.leuchten().leuchtenEntfernenIntern(d.raumId, ids);
    n.aendere([&](ZeichenZustand &z) {
        if (const auto *r = std::get_if<LeuchtenReihe>(&d.reihe)) {
            z.leuchtenReihen.removeIf([&](const LeuchtenReihe &x) { return x.id == r->id; });
        } else {
            const auto &s = std::get<SicherheitsReihe>(d.reihe);
            auto &liste = d.rettungszeichen ? z.rzlReihen : z.notleuchteReihen;
            liste.removeIf([&](const SicherheitsReihe &x) { return x.id == s.id; });
        }
    });
}

QString reihenName(LeuchtenKontext k)
{
    switch (k) {
    case LeuchtenKontext::notbeleuchtung:
        return u"Notleuchten"_s;
    case LeuchtenKontext::rettungszeichen:
        return u"Rettungszeichen"_s;
    case LeuchtenKontext::allgemein:
        break;
    }
    return u"Leuchten"_s;
}

} // namespace

void PlanBedienung::meldenWennGespeichert(QFuture<Aenderung> schreiben, const QString &text)
{
    const auto melden = [this, text](const QFuture<Aenderung> &f) {
        Aenderung a {Ausgang::fehlgeschlagen, {}};
        try {
            if (f.resultCount() > 0)
                a = f.result();
        } catch (const std::exception &e) {
            a.fehler = QString::fromUtf8(e.what());
        }
        if (a.ausgang == Ausgang::angewendet)
            m_d.melden(text, HinweisArt::info, {});
        else
            m_d.melden(a.fehler.isEmpty() ? u"Die Änderung wurde nicht gespeichert."_s : a.fehler,
                       HinweisArt::fehler,
                       {});
    };
    // a write answered at once is told at once, in the tap's own turn
    if (schreiben.isFinished()) {
        melden(schreiben);
        return;
    }
    const std::weak_ptr<int> lebt = m_leben;
    (void)fortsetzung::wennFertig(
        std::move(schreiben), &m_n, [lebt, melden](const QFuture<Aenderung> &f) {
            if (!lebt.expired())
                melden(f);
        });
}

void PlanBedienung::einfuegenTap(QPointF punkt)
{
    const auto raumId = zeichnen::raumUnterPunkt(m_n.zustand(), punkt);
    if (!raumId)
        return;
    const qsizetype anzahl = m_n.zustand().zwischenablage.size();
    meldenWennGespeichert(
        m_n.leuchten().leuchtenEinfuegen(*raumId, punkt / plan::einheitenProMeter),
        u"%1 %2 eingefügt"_s.arg(anzahl).arg(anzahl == 1 ? u"Leuchte"_s : u"Leuchten"_s));
}

void PlanBedienung::reiheTap(LeuchtenKontext kontext, QPointF punkt)
{
    const ZeichenZustand &z = m_n.zustand();
    if (!z.pendingLeuchtenId)
        return;
    if (!z.linearStartpunkt) {
        m_n.aendere([&](ZeichenZustand &neu) { neu.linearStartpunkt = punkt; });
        m_d.melden(u"Startpunkt gesetzt – jetzt Endpunkt antippen"_s, HinweisArt::info, {});
        return;
    }
    if (!m_d.reiheFragen)
        return;
    const QPointF start = *z.linearStartpunkt;
    const QList<CadPolygon> kandidaten = zeichnen::reihenRaeume(z, start, punkt);
    std::optional<QString> raumId;
    if (kandidaten.size() == 1)
        raumId = kandidaten.first().id;
    else if (kandidaten.isEmpty() && z.raumPolygone.size() == 1)
        raumId = z.raumPolygone.first().id;
    else if (!m_d.raumWaehlen && !kandidaten.isEmpty())
        raumId = zeichnen::raumUnterPunkt(z, start).value_or(kandidaten.first().id);
    if (raumId) {
        reiheInRaum(kontext, start, punkt, *raumId);
        return;
    }
    const QList<CadPolygon> auswahl = kandidaten.isEmpty() ? z.raumPolygone : kandidaten;
    if (!m_d.raumWaehlen || auswahl.isEmpty()) {
        // a row outside every room would be kept nowhere; the start stays for another end
        m_d.melden(
            u"Bitte die Reihe in einem Raum beginnen oder beenden."_s, HinweisArt::fehler, {});
        return;
    }
    // cancelled, the start and the mode stay: the next tap is again taken as the end
    const std::weak_ptr<int> lebt = m_leben;
    m_d.raumWaehlen(auswahl, [this, lebt, kontext, start, punkt](std::optional<QString> gewaehlt) {
        if (lebt.expired() || !gewaehlt || m_n.zustand().linearStartpunkt != start)
            return;
        reiheInRaum(kontext, start, punkt, *gewaehlt);
    });
}

void PlanBedienung::reiheInRaum(LeuchtenKontext kontext,
                                QPointF start,
                                QPointF punkt,
                                const QString &raumId)
{
    const ZeichenZustand &z = m_n.zustand();
    if (!z.pendingLeuchtenId)
        return;
    const QString leuchtenId = *z.pendingLeuchtenId;
    const double hoeheM = kontext == LeuchtenKontext::rettungszeichen
        ? zeichnen::rzlMittelpunktHoeheM(deckenhoeheAmPunkt(start), z.pendingErkennungsweiteM)
        : deckenhoeheAmPunkt(kontext == LeuchtenKontext::notbeleuchtung ? punkt : start);
    const double erkennungsweiteM =
        kontext == LeuchtenKontext::rettungszeichen ? z.pendingErkennungsweiteM : 20.0;
    const auto piktogramm = z.pendingPiktogramm;
    const auto betriebsdauer = z.pendingBetriebsdauer;
    const std::optional<QString> weg = kontext == LeuchtenKontext::notbeleuchtung
        ? zeichnen::naechsterRettungsweg(z, start)
        : std::nullopt;
    // the row is ended either way: the next tap starts afresh
    m_n.aendere([kontext](ZeichenZustand &neu) {
        neu.linearStartpunkt.reset();
        switch (kontext) {
        case LeuchtenKontext::allgemein:
            neu.leuchtenLinearModus = false;
            break;
        case LeuchtenKontext::notbeleuchtung:
            neu.notleuchteLinearModus = false;
            break;
        case LeuchtenKontext::rettungszeichen:
            neu.rzlLinearModus = false;
            break;
        }
    });
    const std::weak_ptr<int> lebt = m_leben;
    m_d.reiheFragen(
        {kontext, leuchtenId, start, punkt},
        [=, this, raum = raumId](std::optional<ReihenAntwort> antwort) {
            if (lebt.expired() || !antwort)
                return;
            const QList<QPointF> punkte = zeichnen::reihenPunkte(start, punkt, antwort->anzahl);
            if (punkte.isEmpty())
                return;
            const QString gruppe = ids::uuid();
            ReihenDaten d;
            d.raumId = raum;
            d.rettungszeichen = kontext == LeuchtenKontext::rettungszeichen;
            for (const QPointF &p : punkte) {
                LeuchtenInstanz l;
                l.id = ids::uuid();
                l.leuchtenId = leuchtenId;
                l.position = p / plan::einheitenProMeter;
                l.montagehoeheM = hoeheM;
                l.querAusgerichtet = kontext == LeuchtenKontext::allgemein && antwort->quer;
                l.gruppenId = gruppe;
                l.kontext = kontext;
                l.erkennungsweiteM = erkennungsweiteM;
                if (kontext == LeuchtenKontext::rettungszeichen) {
                    l.piktogramm = piktogramm;
                    l.betriebsdauer = betriebsdauer;
                }
                d.leuchten.append(l);
            }
            if (kontext == LeuchtenKontext::allgemein)
                d.reihe = LeuchtenReihe {ids::uuid(), start, punkt, gruppe};
            else
                d.reihe =
                    SicherheitsReihe {ids::uuid(), start, punkt, weg.value_or(QString()), gruppe};
            const int anzahl = antwort->anzahl;
            const QString text =
                u"%1 %2 linear gesetzt · %3 m Abstand"_s.arg(anzahl)
                    .arg(reihenName(kontext))
                    .arg(QString::number(zeichnen::reihenAbstandM(start, punkt, anzahl), 'f', 2));
            meldenWennGespeichert(
                m_n.commandAusfuehren(paarCommand<ReihenDaten>(
                    u"LeuchtenReiheSetzenCommand"_s, std::move(d), reiheSetzen, reiheWegnehmen)),
                text);
        });
}
