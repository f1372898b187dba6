#include "logik/planblatt/PlanZeichnen.h"

#include "kern/EnumText.h"
#include "logik/plan/Piktogramme.h"
#include "logik/planblatt/BlattText.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStringView>
#include <QSvgRenderer>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace planblatt {

namespace {

constexpr double zeilenHoehePt = 16;

// The artwork of one sign, parsed once per thread: plot sets are painted on workers, and a
// renderer belongs to the thread that made it.
QSvgRenderer *zeichenBild(QStringView pfad)
{
    thread_local QHash<QString, std::shared_ptr<QSvgRenderer>> bilder;
    const QString schluessel = pfad.toString();
    auto it = bilder.find(schluessel);
    if (it == bilder.end()) {
        std::shared_ptr<QSvgRenderer> bild;
        QFile datei(u":/"_s + schluessel);
        if (datei.open(QIODevice::ReadOnly)) {
            auto neu = std::make_shared<QSvgRenderer>(datei.readAll());
            if (neu->isValid())
                bild = std::move(neu);
        }
        it = bilder.insert(schluessel, bild);
    }
    return it->get();
}

} // namespace

void zeichneSicherheitszeichen(QPainter &m, BrandschutzSymbol art, QPointF mitte, double seite)
{
    const plan::PiktogrammDarstellung &d = plan::darstellungFuer(art);
    QSvgRenderer *bild = d.assetPfad.isEmpty() ? nullptr : zeichenBild(d.assetPfad);
    m.save();
    if (bild) {
        QSizeF g = bild->viewBoxF().size();
        if (!(g.width() > 0 && g.height() > 0))
            g = QSizeF(1, 1);
        const QSizeF gross = g.scaled(seite, seite, Qt::KeepAspectRatio);
        bild->render(&m, QRectF(mitte - QPointF(gross.width(), gross.height()) / 2, gross));
    } else {
        m.translate(mitte);
        plan::zeichnePiktogramm(m, d, seite, nullptr);
    }
    m.restore();
}

void kasten(
    QPainter &m, const QRectF &r, const QColor &fuellung, const QColor &rand, double staerke)
{
    m.setPen(staerke > 0 ? QPen(rand, staerke) : QPen(Qt::NoPen));
    m.setBrush(fuellung);
    m.drawRect(r);
    m.setBrush(Qt::NoBrush);
}

void schreibe(QPainter &m,
              const QRectF &r,
              const QString &text,
              double pt,
              bool fett,
              const QColor &farbe,
              Qt::Alignment ausrichtung)
{
    const QFont f = blattSchrift(pt, fett);
    m.setFont(f);
    m.setPen(farbe);
    const QString gekuerzt = QFontMetricsF(f).elidedText(text, Qt::ElideRight, r.width());
    m.drawText(r, ausrichtung | Qt::AlignVCenter | Qt::TextSingleLine, gekuerzt);
}

void zeichneSensorSymbol(QPainter &m, SensorTyp typ, QPointF c, double r)
{
    m.save();
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(c, r, r);
    switch (typ) {
    case SensorTyp::bewegungsmelder: {
        const double innen = r + 1, aussen = r + 1 + 0.5 * r;
        m.drawLine(QPointF(c.x(), c.y() - innen), QPointF(c.x(), c.y() - aussen));
        m.drawLine(QPointF(c.x() + innen, c.y()), QPointF(c.x() + aussen, c.y()));
        m.drawLine(QPointF(c.x(), c.y() + innen), QPointF(c.x(), c.y() + aussen));
        m.drawLine(QPointF(c.x() - innen, c.y()), QPointF(c.x() - aussen, c.y()));
        break;
    }
    case SensorTyp::praesenzmelder: {
        // from -72° to +72° about the centre, opening to the right
        const double b = 1.5 * r;
        m.drawArc(QRectF(c.x() - b, c.y() - b, 2 * b, 2 * b), -72 * 16, 144 * 16);
        break;
    }
    case SensorTyp::multisensor:
        m.drawLine(QPointF(c.x() - 0.5 * r, c.y()), QPointF(c.x() + 0.5 * r, c.y()));
        m.drawLine(QPointF(c.x(), c.y() - 0.5 * r), QPointF(c.x(), c.y() + 0.5 * r));
        break;
    }
    m.restore();
}

QString sensorKuerzel(SensorTyp typ)
{
    static constexpr std::array<QStringView, 3> kuerzel {u"BM", u"PM", u"MS"};
    return enumText<SensorTyp::multisensor>(kuerzel, typ);
}

void zeichneLegendenSymbol(QPainter &m, const LegendenEintrag &e, QPointF mitte)
{
    m.save();
    m.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), 0.4));
    m.setBrush(e.farbe);
    if (e.zeichen) {
        // the square in the sign's colour, its artwork on it
        constexpr double seite = 14;
        if (e.marke == LegendenEintrag::Marke::quadrat) {
            m.setPen(Qt::NoPen);
            m.drawRect(QRectF(mitte - QPointF(seite, seite) / 2, QSizeF(seite, seite)));
        }
        zeichneSicherheitszeichen(m, *e.zeichen, mitte, seite);
    } else if (e.sensor) {
        m.setPen(QPen(e.farbe, 1.2));
        zeichneSensorSymbol(m, *e.sensor, mitte, 4);
    } else {
        switch (e.marke) {
        case LegendenEintrag::Marke::punkt:
            m.drawEllipse(mitte, 5, 5);
            break;
        case LegendenEintrag::Marke::linie:
            m.drawRect(QRectF(mitte.x() - 7, mitte.y() - 2, 14, 4));
            break;
        case LegendenEintrag::Marke::quadrat:
            m.drawRect(QRectF(mitte.x() - 6, mitte.y() - 6, 12, 12));
            break;
        case LegendenEintrag::Marke::kreis:
            m.setPen(QPen(e.farbe, 1, Qt::DashLine));
            m.setBrush(Qt::NoBrush);
            m.drawEllipse(mitte, 6, 6);
            break;
        }
    }
    m.restore();
}

void legende(QPainter &m, const QRectF &r, const QList<LegendenEintrag> &eintraege)
{
    kasten(m, r, QColor(0xF5, 0xF7, 0xFA), QColor(0x1A, 0x1A, 0x1A), 0.6);
    const QRectF innen = r.adjusted(8, 8, -8, -8);
    schreibe(m, QRectF(innen.left(), innen.top(), innen.width(), 18), u"Legende"_s, 13, true);
    double y = innen.top() + 22;
    // an empty box would read as a fault of the sheet
    if (eintraege.isEmpty())
        schreibe(m,
                 QRectF(innen.left(), y, innen.width(), zeilenHoehePt),
                 u"Auf dieser Etage nichts eingetragen."_s,
                 9,
                 false,
                 QColor(0x54, 0x6E, 0x7A));
    const int platz = std::max(0, int((innen.bottom() - y) / zeilenHoehePt));
    const bool zuViele = eintraege.size() > platz;
    const qsizetype zeigen = zuViele ? std::max(0, platz - 1) : eintraege.size();
    for (qsizetype i = 0; i < zeigen; ++i) {
        const LegendenEintrag &e = eintraege[i];
        const QRectF zeile(innen.left(), y, innen.width(), zeilenHoehePt);
        zeichneLegendenSymbol(m, e, QPointF(zeile.left() + 9, zeile.center().y()));
        m.setBrush(Qt::NoBrush);
        schreibe(m, zeile.adjusted(24, 0, -40, 0), e.text, 9);
        if (!e.code.isEmpty())
            schreibe(m, zeile, e.code, 8, true, QColor(0x54, 0x6E, 0x7A), Qt::AlignRight);
        y += zeilenHoehePt;
    }
    if (zuViele)
        schreibe(m,
                 QRectF(innen.left(), y, innen.width(), zeilenHoehePt),
                 u"… und %1 weitere"_s.arg(eintraege.size() - zeigen),
                 9,
                 false,
                 QColor(0x54, 0x6E, 0x7A));
}

} // namespace planblatt
