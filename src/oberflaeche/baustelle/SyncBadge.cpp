#include "oberflaeche/baustelle/SyncBadge.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Symbol.h"
#include "provider/baustelle/MaterialNachtragStore.h"
#include "provider/baustelle/ProjektStempel.h"

using namespace Qt::StringLiterals;

namespace {

// the colours of the done and the waiting state, on the bar that is dark in both themes
const QColor synchron {0x2E, 0xCC, 0x71};
const QColor wartend {0xF3, 0x9C, 0x12};

} // namespace

SyncBadge::SyncBadge(BaustellenDienste dienste, QWidget *parent)
    : QPushButton(parent)
    , m_d(std::move(dienste))
{
    setObjectName(u"syncBadge"_s);
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Jetzt synchronisieren"_s);
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_d.syncJetzt)
            m_d.syncJetzt();
    });
    connect(&m_d.material, &MaterialNachtragStore::geaendert, this, &SyncBadge::zeige);
    connect(&m_d.stempel, &ProjektStempel::geaendert, this, &SyncBadge::zeige);
    zeige();
}

int SyncBadge::offen() const
{
    return m_d.material.offeneAnzahl() + m_d.stempel.offeneAnzahl();
}

void SyncBadge::zeige()
{
    const int n = offen();
    setIcon(symbol::icon(
        n == 0 ? u"cloud_done"_s : u"cloud_upload"_s, n == 0 ? synchron : wartend, 18));
    setText(n == 0 ? u"sync"_s : QString::number(n) + u" offen"_s);
}
