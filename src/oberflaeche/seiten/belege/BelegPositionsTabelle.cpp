#include "oberflaeche/seiten/belege/BelegPositionsTabelle.h"

#include <QEvent>
#include <QHeaderView>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <numeric>

BelegPositionsTabelle::BelegPositionsTabelle(const QStringList &kopf,
                                             int textSpalte,
                                             QWidget *parent)
    : QTableWidget(0, int(kopf.size()), parent)
    , m_textSpalte(textSpalte)
{
    setHorizontalHeaderLabels(kopf);
    // The header's own resize modes measure the headers' bold, padded labels along with the
    // cells and leave the rows at the heights of the old widths; the widths are set here.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    setWordWrap(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setVisible(false);
}

void BelegPositionsTabelle::verteileSpalten()
{
    QHeaderView *kopf = horizontalHeader();
    QList<int> inhalt(columnCount(), 0);
    QList<int> mitKopf(columnCount(), 0);
    for (int s = 0; s < columnCount(); ++s) {
        if (s == m_textSpalte)
            continue;
        // the header holds no section narrower than its minimum
        inhalt[s] = std::max(rowCount() > 0 ? sizeHintForColumn(s) : 0, kopf->minimumSectionSize());
        mitKopf[s] = std::max(inhalt[s], kopf->sectionSizeHint(s));
    }
    const int platz = viewport()->width();
    const auto rest = [&](const QList<int> &breiten) {
        return platz - std::accumulate(breiten.cbegin(), breiten.cend(), 0);
    };
    const auto breiteste = [](const QList<int> &breiten) {
        return *std::max_element(breiten.cbegin(), breiten.cend());
    };
    // Whole headers only while the description stays the widest column.
    const QList<int> &breiten = rest(mitKopf) >= breiteste(mitKopf) ? mitKopf : inhalt;
    for (int s = 0; s < columnCount(); ++s)
        if (s != m_textSpalte)
            kopf->resizeSection(s, breiten[s]);
    kopf->resizeSection(m_textSpalte, std::max(rest(breiten), kopf->minimumSectionSize()));
    resizeRowsToContents();
}

void BelegPositionsTabelle::changeEvent(QEvent *ereignis)
{
    QTableWidget::changeEvent(ereignis);
    // another theme brings other fonts and paddings
    if (ereignis->type() == QEvent::StyleChange || ereignis->type() == QEvent::FontChange)
        verteileSpalten();
}

// The viewport, not the table: a scroll bar that comes or goes changes the room as well.
bool BelegPositionsTabelle::viewportEvent(QEvent *ereignis)
{
    const bool erledigt = QTableWidget::viewportEvent(ereignis);
    if (ereignis->type() == QEvent::Resize)
        verteileSpalten();
    return erledigt;
}
