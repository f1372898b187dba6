#include "oberflaeche/elemente/MoebelPickerSheet.h"

#include "logik/material/MoebelAuswahl.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/ZeilenModell.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// One preset's tile: name, size, type.
struct MoebelKachel
{
    QString name;
    QString groesse;
    QString typ;
    MoebelPickerErgebnis ergebnis;
};

// The presets of the shown tab as tiles.
class MoebelKachelModell final : public ZeilenModell<MoebelKachel>
{
public:
    explicit MoebelKachelModell(QObject *eltern)
        : ZeilenModell(text([](const MoebelKachel &k) {
                           return k.name + u", "_s + k.groesse + u", "_s + k.typ;
                       }),
                       eltern)
    {}
};

namespace {

constexpr int moebelKachelAbstand = 8;

// Two columns of tiles 2.2 times as wide as high, whatever the sheet's width.
QSize moebelKachelGroesse(const QWidget *ansicht)
{
    const auto *liste = qobject_cast<const QListView *>(ansicht);
    const int breite = liste ? std::max(120, (liste->viewport()->width() - 1) / 2) : 240;
    return {breite, static_cast<int>((breite - moebelKachelAbstand) / 2.2) + moebelKachelAbstand};
}

class MoebelKachelMaler final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return moebelKachelGroesse(option.widget);
    }

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *modell = static_cast<const MoebelKachelModell *>(index.model());
        const MoebelKachel *k = modell->zeile(index.row());
        if (!k)
            return;
        const bool dunkel = AppDesign::istDunkel(option.widget ? option.widget->window() : nullptr);
        QStyleOptionViewItem o(option);
        o.rect = option.rect.adjusted(0, 0, -moebelKachelAbstand, 0);
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing);
        const QRectF karte =
            design::maleKachel(*maler, o, {10, moebelKachelAbstand, std::nullopt, 1.0, false});
        const QRectF innen = karte.adjusted(12, 8, -12, -8);
        const qreal zeile = innen.height() / 3.0;
        const QFontMetrics fm(AppDesign::schrift(TextStil::abschnitt, option.font));
        maler->setFont(AppDesign::schrift(TextStil::abschnitt, option.font));
        maler->setPen(AppDesign::textFarbe(TextStil::abschnitt, dunkel));
        maler->drawText(QRectF(innen.left(), innen.top(), innen.width(), zeile),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        fm.elidedText(k->name, Qt::ElideRight, static_cast<int>(innen.width())));
        maler->setFont(AppDesign::schrift(TextStil::klein, option.font));
        maler->setPen(AppDesign::textFarbe(TextStil::hinweis, dunkel));
        const QFontMetrics fk(maler->font());
        maler->drawText(QRectF(innen.left(), innen.top() + zeile, innen.width(), zeile),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        k->groesse);
        maler->drawText(QRectF(innen.left(), innen.top() + 2 * zeile, innen.width(), zeile),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        fk.elidedText(k->typ, Qt::ElideRight, static_cast<int>(innen.width())));
        maler->restore();
    }
};

} // namespace

MoebelPickerSheet::MoebelPickerSheet(MoebelKatalog &moebel,
                                     SanitaerKatalog &sanitaer,
                                     QWidget *parent)
    : DialogRahmen({u"Möbel- & Sanitär-Bibliothek"_s, u"Auswählen"_s, 600}, parent)
    , m_moebel(&moebel)
    , m_sanitaer(&sanitaer)
{
    setObjectName(u"moebelPicker"_s);
    resize(600, 700);

    m_suchFeld = design::suchFeld(this, u"moebelPickerSuche"_s, u"Suchen…"_s);
    connect(m_suchFeld, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_suche = moebelauswahl::suchText(text);
        aktualisiere();
    });
    koerper()->addWidget(m_suchFeld);

    m_reiter = new QTabBar(this);
    m_reiter->setObjectName(u"moebelPickerReiter"_s);
    m_reiter->setUsesScrollButtons(true);
    m_reiter->setExpanding(false);
    m_reiter->setDrawBase(false);
    for (const moebelauswahl::Reiter &r : moebelauswahl::reiter())
        m_reiter->addTab(symbol::icon(r.symbol, AppDesign::textSekundaer(this)), r.text);
    connect(m_reiter, &QTabBar::currentChanged, this, [this] { aktualisiere(); });
    koerper()->addWidget(m_reiter);

    m_ohneCloud = design::text(u"Geteilter Katalog nicht erreichbar – gezeigt werden die "
                               u"eingebauten und die eigenen Vorlagen."_s,
                               TextStil::hinweis,
                               this);
    m_ohneCloud->setObjectName(u"moebelPickerOhneCloud"_s);
    m_ohneCloud->setWordWrap(true);
    m_ohneCloud->hide();
    koerper()->addWidget(m_ohneCloud);

    m_modell = new MoebelKachelModell(this);
    m_stapel = new QStackedWidget(this);
    m_raster = new QListView(m_stapel);
    m_raster->setObjectName(u"moebelPickerRaster"_s);
    m_raster->setModel(m_modell);
    m_raster->setItemDelegate(new MoebelKachelMaler(m_raster));
    m_raster->setViewMode(QListView::ListMode);
    m_raster->setFlow(QListView::LeftToRight);
    m_raster->setWrapping(true);
    m_raster->setResizeMode(QListView::Adjust);
    m_raster->setFrameShape(QFrame::NoFrame);
    m_raster->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_raster->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_raster->viewport()->installEventFilter(this);
    connect(m_raster, &QListView::clicked, this, [this](const QModelIndex &i) { waehle(i.row()); });
    connect(
        m_raster, &QListView::activated, this, [this](const QModelIndex &i) { waehle(i.row()); });
    m_leer = design::text(u"Keine Treffer."_s, TextStil::hinweis, m_stapel);
    m_leer->setObjectName(u"moebelPickerLeer"_s);
    m_leer->setAlignment(Qt::AlignCenter);
    m_stapel->addWidget(m_raster);
    m_stapel->addWidget(m_leer);
    koerper()->addWidget(m_stapel, 1);

    connect(&moebel, &VorlagenKatalogSignale::geaendert, this, &MoebelPickerSheet::aktualisiere);
    connect(&sanitaer, &VorlagenKatalogSignale::geaendert, this, &MoebelPickerSheet::aktualisiere);
    moebel.starten();
    sanitaer.starten();
    aktualisiere();
}

bool MoebelPickerSheet::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // the tiles follow the width: lay them out anew
    if (m_raster && objekt == m_raster->viewport() && ereignis->type() == QEvent::Resize)
        m_raster->doItemsLayout();
    return DialogRahmen::eventFilter(objekt, ereignis);
}

qsizetype MoebelPickerSheet::trefferAnzahl() const
{
    return m_modell->rowCount();
}

void MoebelPickerSheet::aktualisiere()
{
    if (!m_modell || !m_reiter || !m_moebel || !m_sanitaer)
        return;
    m_ohneCloud->setVisible(m_moebel->geteiltFehlt() || m_sanitaer->geteiltFehlt());
    const int r = std::max(0, m_reiter->currentIndex());
    const auto &reiter = moebelauswahl::reiter()[static_cast<std::size_t>(r)];
    QList<MoebelKachel> kacheln;
    if (!reiter.kategorie) {
        const QList<SanitaerPreset> &liste = m_sanitaer->liste();
        for (const int i : moebelauswahl::sanitaerIn(liste, m_suche)) {
            const SanitaerPreset &p = liste[i];
            kacheln.append({p.bezeichnung,
                            moebelauswahl::groesseText(p.breiteM, p.tiefeM),
                            elemente::anzeige(p.typ),
                            {std::nullopt, p}});
        }
    } else {
        const QList<MoebelPreset> &liste = m_moebel->liste();
        for (const int i : moebelauswahl::moebelIn(liste, *reiter.kategorie, m_suche)) {
            const MoebelPreset &p = liste[i];
            kacheln.append({p.bezeichnung,
                            moebelauswahl::groesseText(p.breiteM, p.tiefeM),
                            elemente::anzeige(p.typ),
                            {p, std::nullopt}});
        }
    }
    m_modell->setze(std::move(kacheln));
    m_stapel->setCurrentWidget(m_modell->rowCount() > 0 ? static_cast<QWidget *>(m_raster)
                                                        : m_leer);
}

void MoebelPickerSheet::waehle(int zeile)
{
    if (const MoebelKachel *k = m_modell->zeile(zeile)) {
        const MoebelPickerErgebnis ergebnis = k->ergebnis;
        emit gewaehlt(ergebnis);
        accept();
    }
}

std::optional<QString> MoebelPickerSheet::pruefen()
{
    const MoebelKachel *k = m_modell->zeile(m_raster->currentIndex().row());
    if (!k)
        return u"Bitte ein Objekt wählen."_s;
    emit gewaehlt(k->ergebnis);
    return std::nullopt;
}

void zeigeMoebelPicker(QWidget *eltern,
                       MoebelKatalog &moebel,
                       SanitaerKatalog &sanitaer,
                       std::function<void(const MoebelPickerErgebnis &)> weiter)
{
    auto *sheet = new MoebelPickerSheet(moebel, sanitaer, eltern);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &MoebelPickerSheet::gewaehlt, sheet, std::move(weiter));
    sheet->open();
}
