#include "kern/EnumText.h"
#include "logik/plan/NotMaler.h"
#include "logik/plan/Piktogramme.h"
#include "logik/planblatt/PlanRenderer.h"
#include "logik/planblatt/PlanZeichnen.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

// Symbols keep a readable size whatever the scale: a fifth of a metre, 3 to 14 px.
double symbolRadius(const Abbildung &a)
{
    return std::clamp(a.proMeter() * 0.2, 3.0, 14.0);
}

void scheibe(QPainter &m, QPointF p, double r, const QColor &farbe, const QString &text = {})
{
    m.setPen(QPen(farbe.darker(130), 1));
    m.setBrush(farbe);
    m.drawEllipse(p, r, r);
    if (text.isEmpty())
        return;
    QFont f(u"Roboto"_s);
    f.setPixelSize(std::max(6, int(r * 1.4)));
    f.setBold(true);
    m.setFont(f);
    m.setPen(Qt::white);
    m.drawText(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r), Qt::AlignCenter, text);
}

void schild(QPainter &m, QPointF p, double r, const QColor &farbe)
{
    m.setPen(QPen(farbe.darker(130), 1));
    m.setBrush(farbe);
    m.drawRect(QRectF(p.x() - r, p.y() - r * 0.6, 2 * r, 1.2 * r));
}

// The sign's code from its label "Feuerlöscher (F001)".
QString codeVon(BrandschutzSymbol art)
{
    static const QRegularExpression muster(u"\\(([EFMPW]\\d+)\\)\\s*$"_s);
    const auto t = muster.match(elemente::anzeige(art));
    return t.hasMatch() ? t.captured(1) : QString();
}

// "Präsenzmelder (PM)": the kind and the letters beside its symbol on the plan
QString sensorTypText(SensorTyp typ)
{
    static constexpr std::array<QStringView, 3> texte {
        u"Bewegungsmelder (BM)", u"Präsenzmelder (PM)", u"Multisensor (MS)"};
    return enumText<SensorTyp::multisensor>(texte, typ);
}

QColor symbolFarbe(BrandschutzSymbol art)
{
    if (art == BrandschutzSymbol::unbekannt)
        return QColor::fromRgba(plan::unbekanntGrau);
    return elemente::istRettungszeichen(art) ? gruen : rot;
}

// Whether a plan that shows only fire equipment leaves the sign out. A kind this build does not
// know is on every plan, as its neutral mark, since nobody can tell which plan it belongs on.
bool ohneRettungszeichen(const BrandschutzSymbolInstanz &s, bool nurBrand)
{
    return nurBrand && elemente::istRettungszeichen(s.symbol);
}

// One row per kind on the floor, in order of first appearance: kinds that print the same code
// keep a row each, and every unknown kind one under its stored name, after the known ones.
QList<LegendenEintrag> symbolLegende(const EtageModel &e, bool nurRettung, bool nurBrand)
{
    QList<const BrandschutzSymbolInstanz *> arten;
    for (const BrandschutzSymbolInstanz &s : e.brandschutzSymbole) {
        const bool unbekannt = s.symbol == BrandschutzSymbol::unbekannt;
        const bool rettung = elemente::istRettungszeichen(s.symbol);
        if (!unbekannt && ((nurRettung && !rettung) || (nurBrand && rettung)))
            continue;
        if (std::none_of(arten.cbegin(), arten.cend(), [&s](const BrandschutzSymbolInstanz *a) {
                return a->symbol == s.symbol && a->unbekannteArt == s.unbekannteArt;
            }))
            arten.append(&s);
    }
    std::stable_sort(arten.begin(), arten.end(), [](const auto *x, const auto *y) {
        const bool xu = x->symbol == BrandschutzSymbol::unbekannt;
        const bool yu = y->symbol == BrandschutzSymbol::unbekannt;
        return xu != yu ? yu : codeVon(x->symbol) < codeVon(y->symbol);
    });
    QList<LegendenEintrag> zeilen;
    static const QRegularExpression codeAmEnde(u"\\s*\\([EF]\\d+\\)\\s*$"_s);
    for (const BrandschutzSymbolInstanz *s : arten)
        zeilen.append({elemente::anzeige(*s).remove(codeAmEnde),
                       symbolFarbe(s->symbol),
                       LegendenEintrag::Marke::quadrat,
                       codeVon(s->symbol),
                       s->symbol,
                       {}});
    return zeilen;
}

// Each sign as its pictogram, at its placed size but never below what reads on paper.
void zeichneSymbole(QPainter &m, const Abbildung &a, const EtageModel &e, bool nurBrand)
{
    const double mindestens = 2.4 * symbolRadius(a);
    for (const BrandschutzSymbolInstanz &s : e.brandschutzSymbole)
        if (!ohneRettungszeichen(s, nurBrand))
            zeichneSicherheitszeichen(m,
                                      s.symbol,
                                      a.ausMetern(s.positionM),
                                      std::max(mindestens, s.groesseM * a.proMeter()));
}

QList<QPointF> symbolPunkte(const EtageModel &e, bool nurBrand)
{
    QList<QPointF> punkte;
    for (const BrandschutzSymbolInstanz &s : e.brandschutzSymbole)
        if (!ohneRettungszeichen(s, nurBrand))
            punkte.append(s.positionM);
    return punkte;
}

// How far a name keeps from a sign's centre: half the largest sign as zeichneSymbole draws it,
// with a point to spare, so the name clears the whole pictogram.
double symbolAbstand(const Abbildung &a, const EtageModel &e)
{
    double groesste = 2.4 * symbolRadius(a);
    for (const BrandschutzSymbolInstanz &s : e.brandschutzSymbole)
        groesste = std::max(groesste, s.groesseM * a.proMeter());
    return groesste / 2 + 1;
}

// The escape direction along every branch: a head about every three metres of each leg and
// one at its end, where the branch reaches its exit; wide enough to stand out of the line.
void zeichneRichtung(QPainter &m, const Abbildung &a, const RettungswegModel &w, double breite)
{
    const double kopf = std::max(7.0, breite * 2.5);
    const double abstand = std::max(3 * a.proMeter(), 4 * kopf);
    for (const RettungswegAst &ast : w.aeste)
        for (qsizetype i = 1; i < ast.punkte.size(); ++i) {
            const QPointF p0 = a(ast.punkte[i - 1]);
            const QPointF p1 = a(ast.punkte[i]);
            const QPointF d = p1 - p0;
            const double l = std::hypot(d.x(), d.y());
            if (l < 2 * kopf)
                continue;
            const QPointF u = d / l;
            const QPointF n(-u.y(), u.x());
            const auto pfeil = [&](QPointF spitze) {
                QPolygonF f {
                    spitze, spitze - u * kopf + n * kopf * 0.6, spitze - u * kopf - n * kopf * 0.6};
                m.setPen(Qt::NoPen);
                m.setBrush(gruen);
                m.drawPolygon(f);
            };
            const int anzahl = std::max(1, int(l / abstand));
            for (int k = 0; k < anzahl; ++k)
                pfeil(p0 + d * ((k + 0.5) / anzahl) + u * kopf / 2);
            if (i == ast.punkte.size() - 1)
                pfeil(p1);
        }
}

void zeichneBrandwaende(QPainter &m, const Abbildung &a, const EtageModel &e)
{
    m.setPen(QPen(rot, std::max(2.0, a.proMeter() * 0.2), Qt::SolidLine, Qt::FlatCap));
    for (const Brandwand &w : e.brandwaende) {
        QPolygonF linie;
        for (const QPointF &p : w.punkteM)
            linie.append(a.ausMetern(p));
        m.drawPolyline(linie);
    }
}

template <typename F> void fuerLeuchten(const EtageModel &e, F &&f)
{
    for (const RaumModel &r : e.raeume)
        for (const LeuchtenInstanz &l : r.leuchten)
            if (!l.istStripeStuetzstelle)
                f(l);
}

class Beleuchtungsplan final : public PlanRenderer
{
public:
    PlanArt art() const override { return PlanArt::beleuchtung; }
    QList<LegendenEintrag> legende(const EtageModel &e) const override
    {
        bool allgemein = false, notlicht = false, zeichen = false;
        fuerLeuchten(e, [&](const LeuchtenInstanz &l) {
            allgemein = allgemein || l.kontext == LeuchtenKontext::allgemein;
            notlicht = notlicht || l.kontext == LeuchtenKontext::notbeleuchtung;
            zeichen = zeichen || l.kontext == LeuchtenKontext::rettungszeichen;
        });
        QList<LegendenEintrag> zeilen;
        if (allgemein)
            zeilen.append(
                {u"Allgemeinbeleuchtung"_s, orange, LegendenEintrag::Marke::punkt, {}, {}, {}});
        if (notlicht)
            zeilen.append({u"Notbeleuchtung"_s, gruen, LegendenEintrag::Marke::punkt, {}, {}, {}});
        if (zeichen)
            zeilen.append(
                {u"Rettungszeichen"_s, gruen, LegendenEintrag::Marke::quadrat, {}, {}, {}});
        return zeilen;
    }

protected:
    bool mitRaumWerten() const override { return true; }
    // the luminaire discs stay in sight beside the names and results
    QList<QPointF> namenFrei(const EtageModel &e) const override
    {
        QList<QPointF> punkte;
        fuerLeuchten(e, [&](const LeuchtenInstanz &l) { punkte.append(l.position); });
        return punkte;
    }
    double namenAbstand(const Abbildung &a, const EtageModel &) const override
    {
        return symbolRadius(a) + 1;
    }
    void zeichneInhalt(QPainter &m, const Abbildung &a, const EtageModel &e) const override
    {
        const double r = symbolRadius(a);
        fuerLeuchten(e, [&](const LeuchtenInstanz &l) {
            const QPointF p = a.ausMetern(l.position);
            if (l.kontext == LeuchtenKontext::rettungszeichen)
                schild(m, p, r, gruen);
            else if (l.kontext == LeuchtenKontext::notbeleuchtung)
                scheibe(m, p, r, gruen, u"N"_s);
            else
                scheibe(m, p, r, orange);
        });
    }
};

class Elektroplan final : public PlanRenderer
{
public:
    PlanArt art() const override { return PlanArt::elektro; }
    QList<LegendenEintrag> legende(const EtageModel &e) const override
    {
        bool auslass = false, leuchte = false;
        for (const RaumModel &r : e.raeume)
            auslass = auslass || !r.wandauslaesse.isEmpty();
        fuerLeuchten(e, [&](const LeuchtenInstanz &) { leuchte = true; });
        QList<LegendenEintrag> zeilen;
        if (auslass)
            zeilen.append({u"Wandauslass"_s, blau, LegendenEintrag::Marke::quadrat, {}, {}, {}});
        if (!e.unterverteilungen.isEmpty())
            zeilen.append({u"Unterverteilung"_s,
                           QColor(0x1A, 0x1F, 0x2E),
                           LegendenEintrag::Marke::quadrat,
                           {},
                           {},
                           {}});
        if (leuchte)
            zeilen.append({u"Leuchte"_s, orange, LegendenEintrag::Marke::punkt, {}, {}, {}});
        return zeilen;
    }

    QList<QPointF> namenFrei(const EtageModel &e) const override
    {
        QList<QPointF> punkte;
        fuerLeuchten(e, [&](const LeuchtenInstanz &l) { punkte.append(l.position); });
        for (const RaumModel &raum : e.raeume)
            for (const WandauslassInstanz &w : raum.wandauslaesse)
                punkte.append(w.position);
        for (const UnterverteilungInstanz &uv : e.unterverteilungen)
            punkte.append(uv.position);
        return punkte;
    }
    // the largest mark, a distribution board, with a point to spare
    double namenAbstand(const Abbildung &a, const EtageModel &) const override
    {
        return symbolRadius(a) * 1.2 + 1;
    }

protected:
    void zeichneInhalt(QPainter &m, const Abbildung &a, const EtageModel &e) const override
    {
        const double r = symbolRadius(a);
        fuerLeuchten(e, [&](const LeuchtenInstanz &l) {
            scheibe(m, a.ausMetern(l.position), r * 0.6, orange);
        });
        QFont f(u"Roboto"_s);
        f.setPixelSize(std::max(7, int(r)));
        int nummer = 0;
        for (const RaumModel &raum : e.raeume)
            for (const WandauslassInstanz &w : raum.wandauslaesse) {
                const QPointF p = a.ausMetern(w.position);
                schild(m, p, r * 0.7, blau);
                m.setFont(f);
                m.setPen(Qt::black);
                m.drawText(p + QPointF(r, -r), u"WA-%1"_s.arg(++nummer));
            }
        for (const UnterverteilungInstanz &uv : e.unterverteilungen)
            schild(m, a.ausMetern(uv.position), r * 1.2, QColor(0x1A, 0x1F, 0x2E));
    }
};

class Sensorplan final : public PlanRenderer
{
public:
    PlanArt art() const override { return PlanArt::sensor; }
    // the kinds in the order of their first sensor, then the range mark
    QList<LegendenEintrag> legende(const EtageModel &e) const override
    {
        QList<SensorTyp> typen;
        bool bereich = false;
        for (const RaumModel &r : e.raeume)
            for (const SensorInstanz &s : r.sensoren) {
                if (!typen.contains(s.typ))
                    typen.append(s.typ);
                bereich = bereich || s.reichweiteM > 0;
            }
        QList<LegendenEintrag> zeilen;
        for (const SensorTyp t : typen) {
            LegendenEintrag z {sensorTypText(t), rot, LegendenEintrag::Marke::punkt, {}, {}, {}};
            z.sensor = t;
            zeilen.append(z);
        }
        if (bereich)
            zeilen.append(
                {u"Erfassungsreichweite"_s, rot, LegendenEintrag::Marke::kreis, {}, {}, {}});
        return zeilen;
    }

protected:
    QList<QPointF> namenFrei(const EtageModel &e) const override
    {
        QList<QPointF> punkte;
        for (const RaumModel &r : e.raeume)
            for (const SensorInstanz &s : r.sensoren)
                punkte.append(s.position);
        return punkte;
    }

    void zeichneInhalt(QPainter &m, const Abbildung &a, const EtageModel &e) const override
    {
        const double r = symbolRadius(a);
        QFont f(u"Roboto"_s);
        f.setBold(true);
        for (const RaumModel &raum : e.raeume)
            for (const SensorInstanz &s : raum.sensoren) {
                const QPointF p = a.ausMetern(s.position);
                // The stored range is a diameter, as the drawing canvas shows it; one beyond
                // any building is drawn at the plan's size, not looped over.
                const double radius = std::min(s.reichweiteM, 1000.0) / 2 * a.proMeter();
                if (radius > r) {
                    QColor fuellung = rot;
                    fuellung.setAlphaF(0.05);
                    QColor linie = rot;
                    linie.setAlphaF(0.4);
                    m.setPen(QPen(linie, 1, Qt::DashLine));
                    m.setBrush(fuellung);
                    m.drawEllipse(p, radius, radius);
                    const QString text =
                        u"Ø "_s + QString::number(std::lround(s.reichweiteM)) + u" m"_s;
                    f.setPixelSize(std::max(6, int(std::lround(r * 1.1))));
                    m.setFont(f);
                    const QFontMetricsF fm(f);
                    const QPointF q = p + QPointF(0.7, -0.7) * radius;
                    const QRectF kasten(q.x() - fm.horizontalAdvance(text) / 2 - 2,
                                        q.y() - fm.height() / 2 - 1,
                                        fm.horizontalAdvance(text) + 4,
                                        fm.height() + 2);
                    m.setPen(Qt::NoPen);
                    m.setBrush(QColor(255, 255, 255, 0xE6));
                    m.drawRect(kasten);
                    QColor schrift = rot;
                    schrift.setAlphaF(0.8);
                    m.setPen(schrift);
                    m.drawText(kasten, Qt::AlignCenter, text);
                }
                m.setPen(QPen(rot, 1.5));
                zeichneSensorSymbol(m, s.typ, p, r);
                f.setPixelSize(std::max(6, int(std::lround(r * 1.2))));
                m.setFont(f);
                const QFontMetricsF fm(f);
                m.setPen(rot);
                // behind the ticks of a motion detector, so letters and symbol stay apart
                m.drawText(
                    QRectF(
                        p.x() + 1.6 * r + 3, p.y() - fm.height() / 2, fm.height() * 3, fm.height()),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    sensorKuerzel(s.typ));
            }
    }
};

class Rettungsplan final : public PlanRenderer
{
public:
    PlanArt art() const override { return PlanArt::fluchtRettung; }
    QList<LegendenEintrag> legende(const EtageModel &e) const override
    {
        QList<LegendenEintrag> zeilen;
        if (!e.rettungswege.isEmpty())
            zeilen.append(
                {u"Flucht-/Rettungsweg"_s, gruen, LegendenEintrag::Marke::linie, {}, {}, {}});
        if (!e.brandwaende.isEmpty())
            zeilen.append({u"Brandwand"_s, rot, LegendenEintrag::Marke::linie, {}, {}, {}});
        if (e.standortM)
            zeilen.append({u"Standort"_s,
                           QColor::fromRgba(plan::standortBlau),
                           LegendenEintrag::Marke::punkt,
                           {},
                           {},
                           {}});
        return zeilen + symbolLegende(e, false, false);
    }
    QList<QPointF> namenFrei(const EtageModel &e) const override
    {
        QList<QPointF> punkte = symbolPunkte(e, false);
        if (e.standortM)
            punkte.append(*e.standortM);
        return punkte;
    }
    double namenAbstand(const Abbildung &a, const EtageModel &e) const override
    {
        return symbolAbstand(a, e);
    }

protected:
    void zeichneInhalt(QPainter &m, const Abbildung &a, const EtageModel &e) const override
    {
        zeichneBrandwaende(m, a, e);
        const double breite = std::max(2.0, a.proMeter() * 0.15);
        for (const RettungswegModel &w : e.rettungswege) {
            m.setPen(QPen(gruen, breite, Qt::SolidLine, Qt::RoundCap));
            m.setBrush(Qt::NoBrush);
            for (const RettungswegAst &ast : w.aeste) {
                QPolygonF linie;
                for (const QPointF &p : ast.punkte)
                    linie.append(a(p));
                m.drawPolyline(linie);
            }
            zeichneRichtung(m, a, w, breite);
        }
        zeichneSymbole(m, a, e, false);
        // on top of everything: the one mark a reader looks for first
        if (e.standortM)
            plan::zeichneStandortMarke(
                m,
                a.ausMetern(*e.standortM),
                std::clamp(0.8 * a.proMeter(), standortMindestens, 2.5 * standortMindestens));
    }
};

class Brandschutzplan final : public PlanRenderer
{
public:
    PlanArt art() const override { return PlanArt::brandschutz; }
    QList<LegendenEintrag> legende(const EtageModel &e) const override
    {
        QList<LegendenEintrag> zeilen;
        if (!e.brandwaende.isEmpty())
            zeilen.append({u"Brandwand"_s, rot, LegendenEintrag::Marke::linie, {}, {}, {}});
        return zeilen + symbolLegende(e, false, true);
    }
    QList<QPointF> namenFrei(const EtageModel &e) const override { return symbolPunkte(e, true); }
    double namenAbstand(const Abbildung &a, const EtageModel &e) const override
    {
        return symbolAbstand(a, e);
    }

protected:
    void zeichneInhalt(QPainter &m, const Abbildung &a, const EtageModel &e) const override
    {
        zeichneBrandwaende(m, a, e);
        zeichneSymbole(m, a, e, true);
    }
};

class Notleuchtenplan final : public PlanRenderer
{
public:
    PlanArt art() const override { return PlanArt::notleuchten; }
    QList<LegendenEintrag> legende(const EtageModel &e) const override
    {
        bool notlicht = false, zeichen = false, antipanik = false;
        fuerLeuchten(e, [&](const LeuchtenInstanz &l) {
            notlicht = notlicht || l.kontext == LeuchtenKontext::notbeleuchtung;
            zeichen = zeichen || l.kontext == LeuchtenKontext::rettungszeichen;
        });
        for (const RaumModel &r : e.raeume)
            antipanik = antipanik || (r.hatAntipanikBereich && r.polygon.size() >= 3);
        QList<LegendenEintrag> zeilen;
        if (notlicht)
            zeilen.append(
                {u"Sicherheitsleuchte"_s, gruen, LegendenEintrag::Marke::punkt, {}, {}, {}});
        if (zeichen)
            zeilen.append(
                {u"Rettungszeichenleuchte"_s, gruen, LegendenEintrag::Marke::quadrat, {}, {}, {}});
        if (antipanik)
            zeilen.append({u"Antipanik-Bereich"_s,
                           QColor(0xA9, 0xDF, 0xBF),
                           LegendenEintrag::Marke::quadrat,
                           {},
                           {},
                           {}});
        return zeilen;
    }
    QList<QPointF> namenFrei(const EtageModel &e) const override
    {
        QList<QPointF> punkte;
        fuerLeuchten(e, [&](const LeuchtenInstanz &l) {
            if (l.kontext == LeuchtenKontext::notbeleuchtung
                || l.kontext == LeuchtenKontext::rettungszeichen)
                punkte.append(l.position);
        });
        return punkte;
    }
    double namenAbstand(const Abbildung &a, const EtageModel &) const override
    {
        return symbolRadius(a) + 1;
    }

protected:
    void zeichneInhalt(QPainter &m, const Abbildung &a, const EtageModel &e) const override
    {
        for (const RaumModel &r : e.raeume)
            if (r.hatAntipanikBereich && r.polygon.size() >= 3) {
                QPolygonF p;
                for (const QPointF &punkt : r.polygon)
                    p.append(a(punkt));
                m.setPen(Qt::NoPen);
                m.setBrush(QColor(0xA9, 0xDF, 0xBF, 160));
                m.drawPolygon(p);
            }
        const double radius = symbolRadius(a);
        fuerLeuchten(e, [&](const LeuchtenInstanz &l) {
            if (l.kontext == LeuchtenKontext::notbeleuchtung)
                scheibe(m, a.ausMetern(l.position), radius, gruen, u"N"_s);
            else if (l.kontext == LeuchtenKontext::rettungszeichen)
                schild(m, a.ausMetern(l.position), radius, gruen);
        });
    }
};

} // namespace

std::unique_ptr<PlanRenderer> rendererFuer(PlanArt art)
{
    switch (art) {
    case PlanArt::beleuchtung:
        return std::make_unique<Beleuchtungsplan>();
    case PlanArt::elektro:
        return std::make_unique<Elektroplan>();
    case PlanArt::sensor:
        return std::make_unique<Sensorplan>();
    case PlanArt::fluchtRettung:
        return std::make_unique<Rettungsplan>();
    case PlanArt::brandschutz:
        return std::make_unique<Brandschutzplan>();
    case PlanArt::notleuchten:
        return std::make_unique<Notleuchtenplan>();
    }
    return nullptr;
}

} // namespace planblatt
