#include "oberflaeche/seiten/leuchten/LvkPolarBild.h"

#include "logik/leuchten/LvkPolarMaler.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Symbol.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int polarBildHoehe = 220;
constexpr int polarBildKompakt = 56;
constexpr int platzhalterGross = 48;
constexpr int platzhalterKlein = 24;
constexpr double platzhalterDeckkraft = 0.3;

} // namespace

namespace lvkbild {

void male(QPainter &maler, const LeuchteModel &leuchte, bool kompakt, const QRectF &rechteck)
{
    maler.save();
    if (hatPhotometrie(leuchte)) {
        maler.translate(rechteck.topLeft());
        lvk::LvkPolarMaler().paint(maler, {&leuchte, kompakt}, rechteck.size());
    } else {
        const int groesse = kompakt ? platzhalterKlein : platzhalterGross;
        maler.setOpacity(platzhalterDeckkraft);
        maler.drawPixmap(rechteck.center() - QPointF(groesse / 2.0, groesse / 2.0),
                         symbol::bild(u"insert_chart_outlined"_s,
                                      QColor(farbe::textSekundaerAufDunkel),
                                      groesse));
    }
    maler.restore();
}

} // namespace lvkbild

LvkPolarBild::LvkPolarBild(LeuchteModel leuchte, bool kompakt, QWidget *parent)
    : QWidget(parent)
    , m_leuchte(std::move(leuchte))
    , m_kompakt(kompakt)
{
    setObjectName(u"lvkPolarBild"_s);
    const int hoehe = kompakt ? polarBildKompakt : polarBildHoehe;
    setMinimumHeight(hoehe);
    if (kompakt)
        setFixedSize(polarBildKompakt, polarBildKompakt);
    setSizePolicy(kompakt ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize LvkPolarBild::sizeHint() const
{
    return m_kompakt ? QSize(polarBildKompakt, polarBildKompakt)
                     : QSize(polarBildHoehe, polarBildHoehe);
}

void LvkPolarBild::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    lvkbild::male(maler, m_leuchte, m_kompakt, QRectF(rect()));
}
