#include "oberflaeche/seiten/belege/PositionsTabelle.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/belege/PositionsModell.h"

#include <QEvent>
#include <QHeaderView>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace {
// a line of one text row with room to tap it
constexpr int positionsZeileMin = 36;
} // namespace

PositionsTabelle::PositionsTabelle(QWidget *parent)
    : QTableView(parent)
    , m_modell(new PositionsModell(this))
{
    setObjectName(u"positionsTabelle"_s);
    setModel(m_modell);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setWordWrap(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setMinimumSectionSize(positionsZeileMin);
    auto *kopf = horizontalHeader();
    kopf->setHighlightSections(false);
    kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
    kopf->setSectionResizeMode(PositionsModell::text, QHeaderView::Stretch);
    kopf->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (!m_bearbeitbar || !i.isValid())
            return;
        if (i.column() == PositionsModell::loeschen)
            emit loeschen(i.row());
        else
            emit bearbeiten(i.row());
    });
    m_modell->setzeLoeschSymbol(
        symbol::icon(u"delete"_s, AppDesign::tonFarbe(Ton::fehler, AppDesign::istDunkel(this))));
}

void PositionsTabelle::setzePositionen(const QList<RechnungPosition> &positionen)
{
    m_modell->setzePositionen(positionen);
    passeHoeheAn();
}

void PositionsTabelle::setzeBearbeitbar(bool bearbeitbar)
{
    m_bearbeitbar = bearbeitbar;
    setColumnHidden(PositionsModell::loeschen, !bearbeitbar);
}

void PositionsTabelle::changeEvent(QEvent *ereignis)
{
    QTableView::changeEvent(ereignis);
    if (ereignis->type() == QEvent::PaletteChange || ereignis->type() == QEvent::StyleChange)
        m_modell->setzeLoeschSymbol(symbol::icon(
            u"delete"_s, AppDesign::tonFarbe(Ton::fehler, AppDesign::istDunkel(this))));
}

void PositionsTabelle::resizeEvent(QResizeEvent *ereignis)
{
    QTableView::resizeEvent(ereignis);
    // Wrapped texts take other heights at another width.
    passeHoeheAn();
}

// The table grows with its lines inside the page's scrolling body instead of scrolling itself.
void PositionsTabelle::passeHoeheAn()
{
    resizeRowsToContents();
    int hoehe = horizontalHeader()->height() + 2 * frameWidth();
    for (int z = 0; z < m_modell->rowCount(); ++z)
        hoehe += rowHeight(z);
    if (hoehe != height())
        setFixedHeight(hoehe);
}
