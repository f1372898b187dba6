#include "oberflaeche/seiten/auftraege/LieferantenChip.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/lieferanten/LieferantenPickerDialog.h"
#include "provider/lieferanten/LieferantenRegeln.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace {
// wider names would push the line's total off a narrow card
constexpr int lieferantenChipNameBreite = 110;
constexpr int lieferantenChipSymbol = 16;
} // namespace

LieferantenChip::LieferantenChip(const LieferantenStore &lieferanten,
                                 Wahl gewaehlt,
                                 QWidget *parent)
    : QToolButton(parent)
    , m_lieferanten(&lieferanten)
    , m_gewaehlt(std::move(gewaehlt))
{
    setObjectName(u"lieferantChip"_s);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Lieferant der Position"_s);
    connect(this, &QToolButton::clicked, this, &LieferantenChip::waehle);
    zeige({});
}

void LieferantenChip::zeige(const QString &lieferantId)
{
    m_id = lieferantId;
    const bool laedt = m_lieferanten && m_lieferanten->laedt();
    const QList<LieferantModel> keine;
    const QString name = lieferanten::anzeigeName(
        lieferantId, laedt, m_lieferanten ? m_lieferanten->liste() : keine);
    setText(fontMetrics().elidedText(name, Qt::ElideRight, lieferantenChipNameBreite));
    const bool gesetzt = !lieferantId.isEmpty();
    const QColor farbe =
        gesetzt ? QColor::fromRgba(farbe::primaer) : AppDesign::textSekundaer(this);
    setIcon(
        symbol::icon(gesetzt ? u"warehouse"_s : u"local_shipping"_s, farbe, lieferantenChipSymbol));
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, farbe);
    setPalette(p);
    setProperty("gesetzt", gesetzt);
}

void LieferantenChip::waehle()
{
    if (!m_lieferanten)
        return;
    auto *picker = new LieferantenPickerDialog(m_lieferanten->aktive(), window());
    picker->bieteKeinenLieferanten();
    connect(picker,
            &LieferantenPickerDialog::gewaehlt,
            this,
            [this](const LieferantenAuswahlErgebnis &e) {
                // a supplier typed by hand has no master record a line could name
                if (e.lieferantId && m_gewaehlt)
                    m_gewaehlt(*e.lieferantId);
            });
    picker->open();
}
