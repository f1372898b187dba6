#include "oberflaeche/seiten/bestellungen/BestellListeSeite.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/router/Router.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/BestellungListeNotifier.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// The orders the search and the filter leave, newest first.
class BestellListenModell final : public QAbstractListModel
{
public:
    BestellListenModell(BestellungListeNotifier &bestellungen, QObject *parent)
        : QAbstractListModel(parent)
        , m_bestellungen(bestellungen)
    {}

    void setzeSuche(const QString &text)
    {
        m_suche = text.trimmed().toLower();
        neu();
    }
    void setzeNurOffene(bool an)
    {
        m_nurOffene = an;
        neu();
    }
    void neu()
    {
        beginResetModel();
        m_zeilen.clear();
        for (const BestellungModel &b : m_bestellungen.liste()) {
            if (m_nurOffene && !bestellung::istOffen(b.status))
                continue;
            if (m_suche.isEmpty() || b.nummer.toLower().contains(m_suche)
                || b.lieferantenname.toLower().contains(m_suche)
                || b.kommission.toLower().contains(m_suche)
                || b.auftragNummer.toLower().contains(m_suche))
                m_zeilen << b;
        }
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [](const auto &x, const auto &y) {
            return x.erstelltAm > y.erstelltAm;
        });
        endResetModel();
    }
    int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : int(m_zeilen.size());
    }
    QVariant data(const QModelIndex &index, int rolle) const override
    {
        const BestellungModel *b = bestellung(index.row());
        if (!b || rolle != Qt::AccessibleTextRole)
            return {};
        return (b->nummer.isEmpty() ? u"ohne Nummer"_s : b->nummer) + u", "_s + b->lieferantenname
            + u", "_s + bezeichnung(b->status);
    }
    const BestellungModel *bestellung(int zeile) const
    {
        return zeile >= 0 && zeile < m_zeilen.size() ? &m_zeilen[zeile] : nullptr;
    }

private:
    BestellungListeNotifier &m_bestellungen;
    QString m_suche;
    bool m_nurOffene = false;
    QList<BestellungModel> m_zeilen;
};

namespace {

constexpr int blKachelHoehe = 64;
constexpr int blKachelAbstand = 8;
constexpr int blRand = 14;
constexpr int blZeile = 22;
constexpr int blRechts = 110;

QColor blStatusFarbe(BestellungStatus s, bool dunkel)
{
    switch (s) {
    case BestellungStatus::bestellt:
        return QColor(0xF3, 0x9C, 0x12);
    case BestellungStatus::bestaetigt:
        return QColor(0x00, 0xAC, 0xC1);
    case BestellungStatus::teilgeliefert:
        return QColor(0x8E, 0x44, 0xAD);
    case BestellungStatus::geliefert:
        return QColor(0x2E, 0xCC, 0x71);
    case BestellungStatus::storniert:
    case BestellungStatus::archiviert:
        return AppDesign::tonFarbe(Ton::neutral, dunkel).darker(130);
    case BestellungStatus::entwurf:
        break;
    }
    return AppDesign::tonFarbe(Ton::neutral, dunkel);
}

// "1190.00 €": the tiles write amounts with a decimal point
QString blBetrag(qint64 cent)
{
    return QString::number(geld::inEuro(cent), 'f', 2) + u" €"_s;
}

class BestellKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), blKachelHoehe + blKachelAbstand};
    }

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *modell = dynamic_cast<const BestellListenModell *>(index.model());
        const BestellungModel *b = modell ? modell->bestellung(index.row()) : nullptr;
        if (!b)
            return;
        const bool dunkel = AppDesign::istDunkel(option.widget ? option.widget->window() : nullptr);
        const QColor farbe = blStatusFarbe(b->status, dunkel);
        QColor rand = farbe;
        rand.setAlphaF(0.25F);
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing);
        const QRectF karte =
            design::maleKachel(*maler, option, {12, blKachelAbstand, rand, 1.5, false});
        qreal links = karte.left() + blRand;
        const qreal rechts = karte.right() - blRand;
        const QRectF marke = design::maleStatusMarke(*maler,
                                                     option,
                                                     {links, karte.center().y() - blZeile / 2.0},
                                                     blZeile - 2,
                                                     bezeichnung(b->status),
                                                     farbe);
        links = marke.right() + 12;
        const qreal breite = std::max<qreal>(0, rechts - blRechts - links);
        const QColor primaer = AppDesign::textFarbe(TextStil::abschnitt, dunkel);
        const QColor sekundaer = AppDesign::textFarbe(TextStil::hinweis, dunkel);
        qreal y = karte.top() + 8;
        QFont fett = AppDesign::schrift(TextStil::koerper, option.font);
        fett.setBold(true);
        maler->setFont(fett);
        maler->setPen(primaer);
        maler->drawText(QRectF(links, y, breite, blZeile),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        maler->fontMetrics().elidedText(b->lieferantenname.isEmpty()
                                                            ? u"— ohne Lieferant —"_s
                                                            : b->lieferantenname,
                                                        Qt::ElideRight,
                                                        int(breite)));
        y += blZeile;
        QStringList unter {b->nummer.isEmpty() ? u"ohne Nummer"_s : b->nummer,
                           datum::anzeige(b->datum.date()),
                           zahl::anzahl(b->anzahlPositionen(), u"Pos."_s, u"Pos."_s)};
        if (!b->auftragNummer.isEmpty())
            unter << u"Auftrag "_s + b->auftragNummer;
        if (!b->kommission.isEmpty())
            unter << b->kommission;
        maler->setFont(AppDesign::schrift(TextStil::klein, option.font));
        maler->setPen(sekundaer);
        maler->drawText(
            QRectF(links, y, breite, blZeile),
            Qt::AlignLeft | Qt::AlignVCenter,
            maler->fontMetrics().elidedText(unter.join(u" · "_s), Qt::ElideRight, int(breite)));
        maler->setFont(AppDesign::schrift(TextStil::koerper, option.font));
        maler->setPen(primaer);
        maler->drawText(QRectF(rechts - blRechts, karte.top(), blRechts, karte.height()),
                        Qt::AlignRight | Qt::AlignVCenter,
                        blBetrag(b->nettoSummeInCent()));
        maler->restore();
    }
};

} // namespace

BestellListeSeite::BestellListeSeite(const BestellungSeitenDienste &dienste,
                                     Router *router,
                                     QWidget *parent)
    : SeitenRahmen({u"Bestellungen"_s,
                    1500,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_modell(new BestellListenModell(dienste.bestellungen, this))
{
    setObjectName(u"bestellListeSeite"_s);
    setzeSymbol(u"shopping_cart"_s, Ton::primaer);
    m_nurOffene = design::segmentKnopf(u"Nur offene"_s, this);
    m_nurOffene->setObjectName(u"bestellungenNurOffene"_s);
    m_nurOffene->setCheckable(true);
    connect(m_nurOffene, &QPushButton::toggled, this, [this](bool an) {
        design::setzeGewaehlt(m_nurOffene, an);
        m_modell->setzeNurOffene(an);
        aktualisiere();
    });
    fuegeAktionHinzu(m_nurOffene);
    m_untertitel = design::text(QString(), TextStil::hinweis, this);
    m_untertitel->setObjectName(u"bestellungenUntertitel"_s);
    inhalt()->addWidget(m_untertitel);
    m_ansicht = new ListenAnsicht({u"bestellung"_s,
                                   {u"shopping_cart"_s,
                                    u"Noch keine Bestellungen."_s,
                                    u"Bestellungen entstehen aus Aufträgen und Anfragen."_s},
                                   u"Bestellungen werden geladen …"_s,
                                   u"Nummer, Lieferant, Kommission, Auftrag suchen …"_s,
                                   {}},
                                  m_modell,
                                  new BestellKachel(this),
                                  this);
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const BestellungModel *b = m_modell->bestellung(zeile); b && m_router)
            m_router->push(u"/bestellung/"_s + b->id);
    });
    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this](const QString &text) {
        m_modell->setzeSuche(text);
        aktualisiere();
    });
    inhalt()->addWidget(m_ansicht, 1);
    connect(&m_dienste.bestellungen, &BestellungListeNotifier::geaendert, this, [this] {
        m_modell->neu();
        aktualisiere();
    });
    m_modell->neu();
    aktualisiere();
}

void BestellListeSeite::aktualisiere()
{
    const auto &alle = m_dienste.bestellungen.liste();
    qsizetype offen = 0;
    for (const BestellungModel &b : alle)
        if (bestellung::istOffen(b.status))
            ++offen;
    m_untertitel->setText(zahl::anzahl(alle.size(), u"Bestellung"_s, u"Bestellungen"_s)
                          + u", davon "_s + QString::number(offen) + u" offen"_s);
    m_ansicht->setzeZustand(m_dienste.bestellungen.laedt() && alle.isEmpty(),
                            alle.isEmpty() ? m_dienste.bestellungen.ladeFehler() : QString());
}
