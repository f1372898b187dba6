#include "oberflaeche/seiten/verteiler/MindestbedarfPanel.h"

#include "logik/verteiler/Mindestausstattung.h"
#include "provider/verteiler/SchaltschrankSitzung.h"

#include <QColor>
#include <QFont>

using namespace Qt::StringLiterals;
using namespace verteiler;

namespace {

constexpr int mbIndexRolle = Qt::UserRole + 7;
constexpr QRgb mbGruen = 0xFF2ECC71;
constexpr QRgb mbOrange = 0xFFF39C12;
constexpr QRgb mbGrau = 0xFF95A5B5;
constexpr QRgb mbTuerkisHintergrund = 0x1F00838F;

} // namespace

MindestbedarfPanel::MindestbedarfPanel(SchaltschrankSitzung &sitzung,
                                       QStringList ids,
                                       std::function<void(int)> zeige,
                                       QWidget *parent)
    : QListWidget(parent)
    , m_sitzung(sitzung)
    , m_ids(std::move(ids))
    , m_zeige(std::move(zeige))
{
    setObjectName(u"mindestPanel"_s);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QVariant i = item->data(mbIndexRolle);
        if (i.isValid() && m_zeige)
            m_zeige(i.toInt());
    });
    // every board of the list is watched, so a move onto another board shows at once
    for (const QString &id : std::as_const(m_ids))
        connect(&m_sitzung.notifier(BoardRef::aus(id)),
                &SchaltschrankNotifier::geaendert,
                this,
                [this] { aktualisieren(m_aufSchirm); });
}

void MindestbedarfPanel::bedarfVergessen()
{
    m_soll.clear();
    m_gefuellt = false;
    aktualisieren(m_aufSchirm);
}

void MindestbedarfPanel::aktualisieren(const BoardRef &aufSchirm)
{
    // a drag's preview moves on every pointer move without changing a fitting: nothing to do
    bool gleich = m_gefuellt && aufSchirm == m_aufSchirm;
    for (const QString &id : std::as_const(m_ids)) {
        const quint64 r = m_sitzung.notifier(BoardRef::aus(id)).revision();
        if (m_stand.value(id, ~quint64 {0}) != r)
            gleich = false;
        m_stand.insert(id, r);
    }
    m_aufSchirm = aufSchirm;
    if (gleich)
        return;
    m_gefuellt = true;
    fuellen();
}

void MindestbedarfPanel::fuellen()
{
    clear();
    auto *kopf = new QListWidgetItem(u"☑ Mindestbedarf"_s, this);
    kopf->setForeground(QColor::fromRgba(mbOrange));
    QFont fett = font();
    fett.setBold(true);
    kopf->setFont(fett);
    // the first meter cabinet of the list stands for all of them
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        const BoardRef b = BoardRef::aus(m_ids[i]);
        if (b.istZaehlerkasten()) {
            abschnitt(u"Zählerkasten"_s, b, static_cast<int>(i), m_aufSchirm.istZaehlerkasten());
            break;
        }
    }
    int nummer = 0;
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        const BoardRef b = BoardRef::aus(m_ids[i]);
        if (!b.istZaehlerkasten())
            abschnitt(
                u"UV "_s + QString::number(++nummer), b, static_cast<int>(i), m_aufSchirm == b);
    }
}

void MindestbedarfPanel::abschnitt(const QString &titel,
                                   const BoardRef &board,
                                   int index,
                                   bool aufSchirm)
{
    SchaltschrankNotifier &n = m_sitzung.notifier(board);
    const QString schluessel = board.text();
    if (!m_soll.contains(schluessel))
        m_soll.insert(schluessel, n.mindestausstattung());
    const QList<Erfuellung> liste = erfuellung(n.state().besteckung, m_soll.value(schluessel));
    const bool erfuellt = ganzErfuellt(liste);

    auto *kopf = new QListWidgetItem(
        (erfuellt ? u"✓ "_s : u"⚠ "_s) + titel + (aufSchirm ? QString() : u"  ›"_s), this);
    kopf->setData(Qt::UserRole, schluessel);
    // the board on screen is tinted; the others can be tapped to be shown
    if (aufSchirm) {
        kopf->setBackground(QColor::fromRgba(mbTuerkisHintergrund));
        QFont f = font();
        f.setWeight(QFont::DemiBold);
        // the theme's own text colour stays readable on the tint in both themes
        kopf->setFont(f);
    } else {
        kopf->setData(mbIndexRolle, index);
        kopf->setForeground(QColor::fromRgba(mbGrau));
    }
    kopf->setToolTip(erfuellt ? u"Mindestbedarf erfüllt"_s : u"Mindestbedarf nicht erfüllt"_s);
    for (const Erfuellung &e : liste) {
        auto *zeile = new QListWidgetItem(
            (e.erfuellt() ? u"  ● "_s : u"  ○ "_s) + SchaltschrankElement::bezeichnungLang(e.typ)
                + u"   "_s + QString::number(e.platziert) + u"/"_s + QString::number(e.benoetigt),
            this);
        zeile->setForeground(QColor::fromRgba(e.erfuellt() ? mbGruen : mbGrau));
        zeile->setToolTip(SchaltschrankElement::bezeichnungLang(e.typ));
        if (!aufSchirm)
            zeile->setData(mbIndexRolle, index);
        if (aufSchirm)
            zeile->setBackground(QColor::fromRgba(mbTuerkisHintergrund));
    }
}
