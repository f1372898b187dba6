#include "oberflaeche/seiten/leinwand/DreiDAnsicht.h"

#include "kern/geo3d/Vec2.h"
#include "logik/raster/HitTest3D.h"
#include "oberflaeche/design/Symbol.h"
#include "plattform/Hintergrund.h"

#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// degrees of orbit per pixel of drag
constexpr double orbitGradProPixel = 0.4;
// a press that moved less than this is a click
constexpr double klickSchwellePx = 4;
constexpr int walkIntervallMs = 16;
const geo3d::Vec3 dreidRaumMitteOffset {0, 0, 0};

// the orbit / pan switch above the picture, beside the canvas's left tool bar
constexpr QPointF umschalterEcke {148, 12};
constexpr double knopfInnenX = 10;
constexpr double knopfInnenY = 6;
constexpr int knopfSymbolPx = 14;
constexpr double knopfLuecke = 4;
constexpr double knopfSchriftPt = 11;
constexpr QRgb knopfAktiv = 0xFF00ACC1;
constexpr QRgb knopfInaktiv = 0xFF95A5B5;
constexpr QRgb umschalterGrund = 0xB3000000;
constexpr QRgb umschalterTrenner = 0x1FFFFFFF;
constexpr double umschalterRadius = 8;
constexpr double trennerHoehe = 24;

QFont knopfSchrift(bool aktiv)
{
    QFont f;
    f.setPointSizeF(knopfSchriftPt);
    f.setWeight(aktiv ? QFont::DemiBold : QFont::Normal);
    return f;
}

double umschalterKnopfBreite(const QString &text, bool aktiv)
{
    return 2 * knopfInnenX + knopfSymbolPx + knopfLuecke
        + QFontMetricsF(knopfSchrift(aktiv)).horizontalAdvance(text);
}

double knopfHoehe()
{
    return std::max(
        trennerHoehe,
        2 * knopfInnenY
            + std::max<double>(knopfSymbolPx, QFontMetricsF(knopfSchrift(true)).height()));
}

const QString schwenkenText = u"Schwenken"_s;
const QString verschiebenText = u"Verschieben"_s;
// The floor is shown opened like a doll's house: ceilings seen from above and walls between the
// camera and the floor's middle are cut away, as in the view of a single room, so the rooms and
// their luminaires stay visible and can be picked.
constexpr bool aufgeschnitten = true;

int renderBaender()
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
}
} // namespace

DreiDAnsicht::DreiDAnsicht(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_d(std::move(dienste))
{
    m_schleife =
        std::make_unique<dreid::RenderSchleife<QImage>>(dreid::RenderSchleife<QImage>::Dienste {
            this,
            [this] { return m_d.aktiv(); },
            [this] { return rendere(); },
            [this](QImage bild) {
                m_bild = std::move(bild);
                if (m_d.flaeche)
                    m_d.flaeche->update();
            },
            {},
        });
    using Bau = dreid::SzenenBau<dreid::EtagenSzene, dreid::EtagenSzenenAuftrag>;
    m_bau = std::make_unique<Bau>(Bau::Dienste {
        this,
        [](const dreid::EtagenSzenenAuftrag &auftrag) {
            return hintergrund::lauf([auftrag] { return dreid::etagenSzene(auftrag); });
        },
        [this] { neuZeichnen(); },
    });
    m_walkTimer.setInterval(walkIntervallMs);
    connect(&m_walkTimer, &QTimer::timeout, this, [this] { gehen(); });
}

DreiDAnsicht::~DreiDAnsicht() = default;

const dreid::EtagenSzene *DreiDAnsicht::szene()
{
    const std::optional<dreid::EtagenSzenenAuftrag> e = m_d.auftrag();
    if (!e)
        return nullptr;
    m_bau->verlange(*e);
    const dreid::EtagenSzene *s = m_bau->szene();
    if (m_bau->bauten() != m_gebaut) {
        m_gebaut = m_bau->bauten();
        ++m_version;
    }
    return s;
}

std::optional<geo3d::Vec3> DreiDAnsicht::ausschnittZentrum(const dreid::EtagenSzene &s) const
{
    // a building or site is seen from outside, whole
    if (s.umfang != dreid::SzenenUmfang::etage)
        return std::nullopt;
    return m_kamera.ziel + dreidRaumMitteOffset;
}

std::optional<QFuture<QImage>> DreiDAnsicht::rendere()
{
    const dreid::EtagenSzene *s = szene();
    if (!s || !m_d.flaeche)
        return std::nullopt;
    // a building or site seen after its floor (or the other way) wants the camera on it anew
    if (!m_eingepasst || s->umfang != m_eingepasstFuer) {
        m_kamera.autoFit(s->ecken, m_d.flaeche->size());
        m_eingepasst = true;
        m_eingepasstFuer = s->umfang;
    }
    if (!m_worker)
        m_worker = std::make_unique<raster::RenderWorker>();
    const QSize groesse =
        dreid::bildGroesse(m_d.flaeche->size(), m_d.flaeche->devicePixelRatioF(), m_geste);
    raster::RenderAuftrag auftrag;
    auftrag.kamera.viewProjektion =
        m_kamera.viewProjektion(double(groesse.width()) / std::max(groesse.height(), 1));
    auftrag.kamera.kameraPosition = m_kamera.kameraPosition();
    auftrag.kamera.breite = groesse.width();
    auftrag.kamera.hoehe = groesse.height();
    auftrag.kamera.raumZentrum = ausschnittZentrum(*s);
    auftrag.kamera.einzelraum = aufgeschnitten;
    auftrag.baender = renderBaender();
    raster::LichtParameter licht;
    licht.punktLichter = s->punktLichter;
    return m_worker->rendere(m_version, s->szene, licht, auftrag, vorschau());
}

void DreiDAnsicht::neuZeichnen()
{
    m_schleife->anfordern();
}

void DreiDAnsicht::einpassen()
{
    if (const dreid::EtagenSzene *s = szene(); s && m_d.flaeche) {
        m_kamera.autoFit(s->ecken, m_d.flaeche->size());
        m_eingepasst = true;
        m_eingepasstFuer = s->umfang;
    }
    neuZeichnen();
}

std::optional<geo3d::Vec3> DreiDAnsicht::auswahlZentrum()
{
    const std::optional<QString> id = m_d.auswahlId ? m_d.auswahlId() : std::nullopt;
    const dreid::EtagenSzene *s = id ? szene() : nullptr;
    if (!s)
        return std::nullopt;
    for (const Flaeche3D &f : s->szene.flaechen) {
        if (f.typ != Flaechentyp::leuchte || f.id != id || f.punkte.isEmpty())
            continue;
        geo3d::Vec3 m;
        for (const geo3d::Vec3 &p : f.punkte)
            m += p;
        return m / double(f.punkte.size());
    }
    return std::nullopt;
}

std::optional<geo3d::Vec3> DreiDAnsicht::gezogenesZentrum(const geo3d::Vec3 &zentrum) const
{
    if (!m_griff || !m_druck || !m_zuletzt)
        return std::nullopt;
    const raster::GizmoLage lage = raster::gizmoBewegen(*m_griff,
                                                        {{zentrum.x, zentrum.y}, zentrum.z},
                                                        {m_druck->x(), m_druck->y()},
                                                        {m_zuletzt->x(), m_zuletzt->y()});
    return geo3d::Vec3 {lage.positionM.x, lage.positionM.y, lage.hoeheM};
}

std::optional<raster::Vorschau> DreiDAnsicht::vorschau()
{
    // the exit sign's handles move the sign in the plan itself while they are dragged
    if (!m_griff || m_gizmoStart || !m_geste)
        return std::nullopt;
    const std::optional<QString> id = m_d.auswahlId ? m_d.auswahlId() : std::nullopt;
    const std::optional<geo3d::Vec3> zentrum = auswahlZentrum();
    if (!id || !zentrum)
        return std::nullopt;
    const std::optional<geo3d::Vec3> neu = gezogenesZentrum(*zentrum);
    if (!neu)
        return std::nullopt;
    return raster::Vorschau {*id, *neu - *zentrum};
}

std::optional<geo3d::Vec3> DreiDAnsicht::gizmoZentrum() const
{
    const std::optional<raster::GizmoLage> lage = m_d.gizmoZiel ? m_d.gizmoZiel() : std::nullopt;
    if (!lage)
        return std::nullopt;
    return geo3d::Vec3 {lage->positionM.x, lage->positionM.y, lage->hoeheM};
}

void DreiDAnsicht::setzeOrbitModus(bool orbit)
{
    m_orbitModus = orbit;
    if (m_d.flaeche)
        m_d.flaeche->update();
}

QRectF DreiDAnsicht::schwenkenKnopf() const
{
    return {umschalterEcke,
            QSizeF(umschalterKnopfBreite(schwenkenText, m_orbitModus), knopfHoehe())};
}

QRectF DreiDAnsicht::verschiebenKnopf() const
{
    const QRectF links = schwenkenKnopf();
    return {QPointF(links.right() + 1, links.top()),
            QSizeF(umschalterKnopfBreite(verschiebenText, !m_orbitModus), knopfHoehe())};
}

void DreiDAnsicht::zeichneUmschalter(QPainter &maler) const
{
    const QRectF links = schwenkenKnopf();
    const QRectF rechts = verschiebenKnopf();
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor::fromRgba(umschalterGrund));
    maler.drawRoundedRect(links.united(rechts), umschalterRadius, umschalterRadius);
    maler.fillRect(QRectF(links.right(), links.center().y() - trennerHoehe / 2, 1, trennerHoehe),
                   QColor::fromRgba(umschalterTrenner));
    auto knopf =
        [&maler](const QRectF &r, const QString &symbolName, const QString &text, bool an) {
            const QColor farbe = QColor::fromRgba(an ? knopfAktiv : knopfInaktiv);
            const QPixmap bild = symbol::bild(symbolName, farbe, knopfSymbolPx);
            const double y = r.center().y();
            maler.drawPixmap(QPointF(r.left() + knopfInnenX, y - knopfSymbolPx / 2.0), bild);
            maler.setFont(knopfSchrift(an));
            maler.setPen(farbe);
            maler.drawText(QRectF(r.left() + knopfInnenX + knopfSymbolPx + knopfLuecke,
                                  r.top(),
                                  r.width(),
                                  r.height()),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           text);
        };
    knopf(links, u"3d_rotation"_s, schwenkenText, m_orbitModus);
    knopf(rechts, u"open_with"_s, verschiebenText, !m_orbitModus);
    maler.restore();
}

void DreiDAnsicht::paint(QPainter &maler)
{
    if (!m_bild.isNull()) {
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(QRectF(QPointF(0, 0), m_d.flaeche->size()), m_bild);
    }
    std::optional<geo3d::Vec3> zentrum;
    std::optional<int> achse;
    if (m_gizmoStart || gizmoZentrum()) {
        // the selected exit sign's handles, moved with it while dragged
        zentrum = gizmoZentrum();
        achse = gizmoAchse();
    } else {
        zentrum = auswahlZentrum();
        // while a luminaire's handle is dragged the handles follow the pointer along their axis
        if (zentrum)
            if (const auto gezogen = gezogenesZentrum(*zentrum))
                zentrum = gezogen;
        achse = m_griff ? std::optional(m_griff->achse) : std::nullopt;
    }
    raster::Gizmo3DPainter(zentrum, m_kamera, achse).paint(maler, m_d.flaeche->size());
    zeichneUmschalter(maler);
    if (m_bild.isNull() || !m_d.flaeche)
        neuZeichnen();
}

void DreiDAnsicht::mausDruck(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        if (schwenkenKnopf().contains(e->position())) {
            setzeOrbitModus(true);
            return;
        }
        if (verschiebenKnopf().contains(e->position())) {
            setzeOrbitModus(false);
            return;
        }
    }
    m_druck = e->position();
    m_zuletzt = e->position();
    m_knopf = e->button();
    m_griff.reset();
    m_gizmoStart.reset();
    if (e->button() != Qt::LeftButton || !m_d.flaeche)
        return;
    const geo3d::Vec2 punkt {e->position().x(), e->position().y()};
    // a press on an axis handle of the selected exit sign drags the sign instead of the camera
    if (const std::optional<raster::GizmoLage> start =
            m_d.gizmoZiel ? m_d.gizmoZiel() : std::nullopt) {
        const geo3d::Vec3 zentrum {start->positionM.x, start->positionM.y, start->hoeheM};
        m_griff = raster::gizmoGreifen(m_kamera, m_d.flaeche->size(), zentrum, punkt);
        if (m_griff) {
            m_gizmoStart = start;
            m_d.flaeche->update();
        }
        return;
    }
    // the selected luminaire's handles
    if (m_d.gizmoGezogen)
        if (const auto zentrum = auswahlZentrum())
            m_griff = raster::gizmoGreifen(m_kamera, m_d.flaeche->size(), *zentrum, punkt);
}

void DreiDAnsicht::mausBewegung(QMouseEvent *e)
{
    if (!m_zuletzt)
        return;
    const QPointF d = e->position() - *m_zuletzt;
    m_zuletzt = e->position();
    if (!m_geste && m_druck && QLineF(*m_druck, e->position()).length() < klickSchwellePx)
        return;
    m_geste = true;
    if (m_griff) {
        if (m_gizmoStart && m_druck && m_d.gizmoSetzen)
            m_d.gizmoSetzen(raster::gizmoBewegen(*m_griff,
                                                 *m_gizmoStart,
                                                 {m_druck->x(), m_druck->y()},
                                                 {e->position().x(), e->position().y()}));
        else
            // the luminaire drawn where the drag has taken it, before the plan changes
            neuZeichnen();
        m_d.flaeche->update();
        return;
    }
    const bool schwenken = m_knopf == Qt::RightButton || m_knopf == Qt::MiddleButton
        || (e->modifiers() & Qt::ShiftModifier) || !m_orbitModus;
    if (schwenken)
        m_kamera.pan(m_d.flaeche->size(), d.x(), d.y());
    else
        m_kamera.orbit(d.x() * orbitGradProPixel, -d.y() * orbitGradProPixel);
    neuZeichnen();
}

void DreiDAnsicht::mausLos(QMouseEvent *e)
{
    const bool klick = !m_geste && m_knopf == Qt::LeftButton && !m_gizmoStart;
    if (!m_gizmoStart) {
        if (const auto griff = std::exchange(m_griff, std::nullopt); griff && m_geste && m_druck) {
            const QPointF druck = *m_druck;
            m_druck.reset();
            m_zuletzt.reset();
            m_knopf = Qt::NoButton;
            m_geste = false;
            m_d.gizmoGezogen(
                *griff, {druck.x(), druck.y()}, {e->position().x(), e->position().y()});
            m_d.flaeche->update();
            return;
        }
    }
    m_druck.reset();
    m_zuletzt.reset();
    m_knopf = Qt::NoButton;
    if (m_griff) {
        const raster::GizmoLage start = *m_gizmoStart;
        m_griff.reset();
        m_gizmoStart.reset();
        m_geste = false;
        if (m_d.gizmoFertig)
            m_d.gizmoFertig(start);
        neuZeichnen();
        return;
    }
    if (m_geste) {
        m_geste = false;
        // the full-size frame after the gesture's smaller ones
        neuZeichnen();
        return;
    }
    if (!klick)
        return;
    const dreid::EtagenSzene *s = szene();
    if (!s)
        return;
    raster::Ausschnitt ausschnitt;
    ausschnitt.raumZentrum = ausschnittZentrum(*s);
    ausschnitt.einzelraum = aufgeschnitten;
    if (m_d.malWerkzeug && m_d.malen && m_d.malWerkzeug()) {
        m_d.malen(raster::hittest::malZielTreffer(s->szene,
                                                  m_kamera,
                                                  {e->position().x(), e->position().y()},
                                                  m_d.flaeche->size(),
                                                  ausschnitt));
        return;
    }
    if (!m_d.gewaehlt)
        return;
    m_d.gewaehlt(raster::hittest::treffer(s->szene,
                                          m_kamera,
                                          {e->position().x(), e->position().y()},
                                          m_d.flaeche->size(),
                                          ausschnitt));
    m_d.flaeche->update();
}

void DreiDAnsicht::rad(QWheelEvent *e)
{
    m_kamera.dolly(e->angleDelta().y() >= 0 ? 0.9 : 1.1);
    neuZeichnen();
}

bool DreiDAnsicht::taste(QKeyEvent *e, bool gedrueckt)
{
    dreid::WalkTasten &t = m_walk.tasten();
    m_shift = e->modifiers() & Qt::ShiftModifier;
    switch (e->key()) {
    case Qt::Key_W:
        t.w = gedrueckt;
        break;
    case Qt::Key_A:
        t.a = gedrueckt;
        break;
    case Qt::Key_S:
        t.s = gedrueckt;
        break;
    case Qt::Key_D:
        t.d = gedrueckt;
        break;
    default:
        return false;
    }
    if (e->isAutoRepeat())
        return true;
    if (m_walk.brauchtTakt() && !m_walkTimer.isActive()) {
        m_walkUhr.start();
        m_walkTimer.start();
        gehen();
    } else if (!m_walk.brauchtTakt()) {
        m_walkTimer.stop();
    }
    return true;
}

void DreiDAnsicht::fokusVerloren()
{
    m_walk.alleLoslassen();
    m_walkTimer.stop();
    // a drag cut off by the focus going elsewhere still ends as one step
    if (m_griff && m_gizmoStart && m_d.gizmoFertig)
        m_d.gizmoFertig(*m_gizmoStart);
    m_griff.reset();
    m_gizmoStart.reset();
}

void DreiDAnsicht::gehen()
{
    const std::optional<dreid::WalkSchritt> schritt =
        m_walk.tick(m_walkUhr.elapsed() / 1000.0, m_d.aktiv(), m_shift, m_kamera.distanz);
    if (!m_walk.brauchtTakt())
        m_walkTimer.stop();
    if (!schritt)
        return;
    m_kamera.bewegeBlickrichtung3D(schritt->vor, schritt->seit);
    neuZeichnen();
}
