#include "oberflaeche/seiten/rechnungen/MahnwesenSeite.h"

#include "kern/Geld.h"
#include "logik/belege/Mahnuebersicht.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/design/ZeilenModell.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/EingangsRechnungQuelle.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// One card of either list, worked out when the lists are; painting only reads it.
struct MahnKarte
{
    qint64 stufe = 0;
    QString name;
    QString zeile;
    qint64 offenInCent = 0;
    // where a tap leads
    QString ziel;
};

class MahnKartenModell final : public ZeilenModell<MahnKarte>
{
public:
    explicit MahnKartenModell(QObject *eltern)
        : ZeilenModell(
            [](const MahnKarte &k, int rolle) {
                return rolle == Qt::AccessibleTextRole ? QVariant(
                           mahnuebersicht::marke(k.stufe) + u", "_s + k.name + u", "_s + k.zeile)
                                                       : QVariant();
            },
            eltern)
    {}
};

namespace {

constexpr int mwSeitenBreite = 1500;
constexpr int mwKachelHoehe = 72;
constexpr int mwZeile = 22;
constexpr int mwBetragBreite = 160;
constexpr qreal mwRandDeckkraft = 0.4;
constexpr qreal mwMarkenTon = 0.15;

class MahnKartenZeile final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // no width of its own: the list stretches each card to its viewport, while the width
        // it painted at last would keep the list that wide once the window narrows
        return {0, mwKachelHoehe + abstaende::normal};
    }

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *modell = dynamic_cast<const MahnKartenModell *>(index.model());
        const MahnKarte *k = modell ? modell->zeile(index.row()) : nullptr;
        if (!k)
            return;
        const bool dunkel = AppDesign::istDunkel(option.widget ? option.widget->window() : nullptr);
        const QColor rot = AppDesign::tonFarbe(Ton::fehler, dunkel);
        QColor rand = rot;
        rand.setAlphaF(mwRandDeckkraft);
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing);
        const QRectF karte =
            design::maleKachel(*maler, option, {12, abstaende::normal, rand, 1.0, false});
        const qreal links = karte.left() + abstaende::abschnitt;
        const qreal rechts = karte.right() - abstaende::abschnitt;

        // the badge first, so the name starts after it
        maler->setFont(AppDesign::schrift(TextStil::klein, option.font));
        const QString marke = mahnuebersicht::marke(k->stufe);
        // as wide as the widest badge, so the names line up
        const QRectF markenRect(links,
                                karte.center().y() - mwZeile / 2.0,
                                maler->fontMetrics().horizontalAdvance(u"überfällig"_s) + 16,
                                mwZeile);
        QPainterPath pfad;
        pfad.addRoundedRect(markenRect, 8, 8);
        QColor tint = rot;
        tint.setAlphaF(mwMarkenTon);
        maler->fillPath(pfad, tint);
        maler->setPen(rot);
        maler->drawText(markenRect, Qt::AlignCenter, marke);

        const qreal textLinks = markenRect.right() + abstaende::weit;
        const qreal breite = rechts - mwBetragBreite - abstaende::weit - textLinks;
        qreal y = karte.center().y() - mwZeile;
        QFont name = AppDesign::schrift(TextStil::abschnitt, option.font);
        name.setWeight(QFont::DemiBold);
        maler->setFont(name);
        maler->setPen(AppDesign::textFarbe(TextStil::abschnitt, dunkel));
        maler->drawText(
            QRectF(textLinks, y, breite, mwZeile),
            Qt::AlignLeft | Qt::AlignVCenter,
            maler->fontMetrics().elidedText(
                k->name.isEmpty() ? u"— ohne Namen —"_s : k->name, Qt::ElideRight, int(breite)));
        y += mwZeile;
        maler->setFont(AppDesign::schrift(TextStil::klein, option.font));
        maler->setPen(AppDesign::textFarbe(TextStil::hinweis, dunkel));
        maler->drawText(QRectF(textLinks, y, breite, mwZeile),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        maler->fontMetrics().elidedText(k->zeile, Qt::ElideRight, int(breite)));

        QFont betrag = AppDesign::schrift(TextStil::abschnitt, option.font);
        betrag.setBold(true);
        maler->setFont(betrag);
        maler->setPen(rot);
        maler->drawText(
            QRectF(rechts - mwBetragBreite, karte.top(), mwBetragBreite, karte.height()),
            Qt::AlignRight | Qt::AlignVCenter,
            geld::formatiere(k->offenInCent));
        maler->restore();
    }
};

QList<MahnKarte> ausgangsKarten(const QList<RechnungModel> &rechnungen)
{
    QList<MahnKarte> karten;
    for (const RechnungModel &r : rechnungen)
        karten << MahnKarte {r.mahnstufe,
                             r.kundenname,
                             mahnuebersicht::zeile(r),
                             mahnuebersicht::offen(r),
                             u"/rechnung/"_s + r.id};
    return karten;
}

QList<MahnKarte> eingangsKarten(const QList<EingangsRechnungModel> &rechnungen)
{
    QList<MahnKarte> karten;
    for (const EingangsRechnungModel &r : rechnungen)
        karten << MahnKarte {r.mahnstufeLieferant,
                             r.lieferantenname,
                             mahnuebersicht::zeile(r),
                             mahnuebersicht::offen(r),
                             u"/eingangsrechnung/"_s + r.id};
    return karten;
}

} // namespace

MahnwesenSeite::MahnwesenSeite(const RechnungsSeitenDienste &dienste,
                               Router *router,
                               QWidget *parent)
    : SeitenRahmen({u"Mahnwesen"_s, mwSeitenBreite, zurueckPer(router), false}, parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_zugriff(new QStackedWidget(this))
{
    setObjectName(u"mahnwesenSeite"_s);
    setzeSymbol(u"gavel"_s, Ton::fehler);

    auto *ohne = new QWidget(m_zugriff);
    auto *ohneSpalte = new QVBoxLayout(ohne);
    ohneSpalte->addStretch();
    auto *text = design::text(u"Kein Zugriff auf Rechnungen / Mahnwesen.\n\n"
                              "Wende dich an deinen Firmen-Admin, um die Rechte freizuschalten."_s,
                              TextStil::hinweis,
                              ohne);
    text->setObjectName(u"keinZugriff"_s);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    ohneSpalte->addWidget(text);
    ohneSpalte->addStretch();
    m_zugriff->addWidget(ohne);
    m_zugriff->addWidget(baueInhalt());
    inhalt()->addWidget(m_zugriff, 1);

    connect(
        &m_dienste.rechnungen, &RechnungListeNotifier::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.eingang)
        connect(m_dienste.eingang, &EingangsRechnungQuelle::geaendert, this, [this] {
            aktualisiere();
        });
    aktualisiere();
}

QWidget *MahnwesenSeite::baueInhalt()
{
    auto *w = new QWidget(m_zugriff);
    auto *spalte = design::spalte(w, {}, abstaende::weit);

    m_untertitel = design::text(QString(), TextStil::hinweis, w);
    m_untertitel->setObjectName(u"mahnwesenUntertitel"_s);
    spalte->addWidget(m_untertitel);

    m_tabs = new QTabBar(w);
    m_tabs->setObjectName(u"mahnwesenTabs"_s);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->addTab(QString());
    m_tabs->addTab(QString());
    const QString rot = QColor::fromRgba(farbe::fehler).name();
    m_tabs->setStyleSheet(
        u"QTabBar::tab { background: transparent; border: none; padding: 10px 18px;"
        " border-bottom: 2px solid transparent; font-weight: 600; }"
        " QTabBar::tab:selected { color: %1; border-bottom: 2px solid %1; }"_s.arg(rot));
    spalte->addWidget(m_tabs);

    auto *chipReihe = new QHBoxLayout;
    chipReihe->setSpacing(abstaende::eng);
    m_chips = new QButtonGroup(w);
    m_chips->setExclusive(true);
    const QStringList labels {u"alle"_s, u"Stufe 1"_s, u"Stufe 2"_s, u"Stufe 3"_s};
    for (int stufe = 0; stufe < labels.size(); ++stufe) {
        auto *chip = design::konturKnopf(labels[stufe], w);
        chip->setObjectName(u"mahnStufe_"_s + QString::number(stufe));
        chip->setCheckable(true);
        chip->setChecked(stufe == 0);
        chip->setProperty("chip", true);
        m_chips->addButton(chip, stufe);
        chipReihe->addWidget(chip);
    }
    chipReihe->addStretch();
    spalte->addLayout(chipReihe);
    connect(m_chips, &QButtonGroup::idToggled, this, [this](int stufe, bool an) {
        if (!an || stufe == m_stufe)
            return;
        m_stufe = stufe;
        aktualisiere();
    });

    m_seiten = new QStackedWidget(w);
    m_ausgang = new MahnKartenModell(this);
    m_eingang = new MahnKartenModell(this);
    m_ausgangAnsicht = new ListenAnsicht({u"mahnAusgang"_s,
                                          {u"task_alt"_s, u"Keine offenen Mahnungen."_s, {}},
                                          u"Rechnungen werden geladen …"_s,
                                          {},
                                          {}},
                                         m_ausgang,
                                         new MahnKartenZeile(this),
                                         m_seiten);
    m_eingangAnsicht =
        new ListenAnsicht({u"mahnEingang"_s,
                           {u"task_alt"_s, u"Keine offenen Mahnungen vom Lieferant."_s, {}},
                           u"Eingangsrechnungen werden geladen …"_s,
                           {},
                           {}},
                          m_eingang,
                          new MahnKartenZeile(this),
                          m_seiten);
    m_seiten->addWidget(m_ausgangAnsicht);
    m_seiten->addWidget(m_eingangAnsicht);
    spalte->addWidget(m_seiten, 1);
    connect(m_tabs, &QTabBar::currentChanged, m_seiten, &QStackedWidget::setCurrentIndex);

    for (auto [ansicht, modell] :
         {std::pair {m_ausgangAnsicht, m_ausgang}, std::pair {m_eingangAnsicht, m_eingang}})
        connect(ansicht, &ListenAnsicht::aktiviert, this, [this, modell](int zeile) {
            if (const MahnKarte *k = modell->zeile(zeile); k && m_router)
                m_router->push(k->ziel);
        });
    return w;
}

void MahnwesenSeite::aktualisiere()
{
    const bool sichtbar = m_dienste.rechte && m_dienste.rechte->modulSichtbar(Modul::rechnungen);
    m_zugriff->setCurrentIndex(sichtbar ? 1 : 0);
    if (!sichtbar) {
        // nothing of the invoices stays in the page's models without the right
        m_ausgang->setze({});
        m_eingang->setze({});
        return;
    }
    // "now" once, so both lists agree on what is overdue
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    m_ausgang->setze(
        ausgangsKarten(mahnuebersicht::ausgehend(m_dienste.rechnungen.liste(), m_stufe, jetzt)));
    m_eingang->setze(eingangsKarten(mahnuebersicht::eingehend(
        m_dienste.eingang ? m_dienste.eingang->liste() : QList<EingangsRechnungModel> {},
        m_stufe,
        jetzt)));
    const int ausgehend = m_ausgang->rowCount();
    const int eingehend = m_eingang->rowCount();
    m_untertitel->setText(u"%1 ausgehend · %2 eingehend"_s.arg(ausgehend).arg(eingehend));
    m_tabs->setTabText(0, u"Wir mahnen (%1)"_s.arg(ausgehend));
    m_tabs->setTabText(1, u"Lieferant mahnt uns (%1)"_s.arg(eingehend));
    m_ausgangAnsicht->setzeZustand(m_dienste.rechnungen.laedt(), {});
    m_eingangAnsicht->setzeZustand(false, {});
}
