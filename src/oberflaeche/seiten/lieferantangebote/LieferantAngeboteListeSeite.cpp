#include "oberflaeche/seiten/lieferantangebote/LieferantAngeboteListeSeite.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Uhr.h"
#include "provider/anfragen/LieferantAngebotListeNotifier.h"
#include "provider/firma/RechteStore.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// The quotes the search leaves, and the moment their validity is judged at.
class LaListenModell final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setze(QList<LieferantAngebotModel> treffer, QDateTime jetzt)
    {
        beginResetModel();
        m_treffer = std::move(treffer);
        m_jetzt = std::move(jetzt);
        endResetModel();
    }
    int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : int(m_treffer.size());
    }
    QVariant data(const QModelIndex &index, int rolle) const override
    {
        const LieferantAngebotModel *a = angebot(index.row());
        if (!a || (rolle != Qt::AccessibleTextRole && rolle != Qt::DisplayRole))
            return {};
        return a->nummer + u", "_s + a->lieferantenname + u", "_s + bezeichnung(a->status);
    }
    const LieferantAngebotModel *angebot(int zeile) const
    {
        return zeile >= 0 && zeile < m_treffer.size() ? &m_treffer[zeile] : nullptr;
    }
    [[nodiscard]] const QDateTime &jetzt() const { return m_jetzt; }

private:
    QList<LieferantAngebotModel> m_treffer;
    QDateTime m_jetzt;
};

namespace {

constexpr int llAbstand = 8;
constexpr int llRand = 14;
constexpr int llZeile = 22;
constexpr int llRechts = 140;

QString llDatum(const QDateTime &d)
{
    return d.date().toString(u"dd.MM.yyyy"_s);
}

class LaKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *modell = dynamic_cast<const LaListenModell *>(index.model());
        const LieferantAngebotModel *a = modell ? modell->angebot(index.row()) : nullptr;
        const int zeilen = a && a->gueltigBis ? 3 : 2;
        return {option.rect.width(), 16 + zeilen * llZeile + llAbstand};
    }

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *modell = dynamic_cast<const LaListenModell *>(index.model());
        const LieferantAngebotModel *a = modell ? modell->angebot(index.row()) : nullptr;
        if (!a)
            return;
        const bool dunkel = AppDesign::istDunkel(option.widget ? option.widget->window() : nullptr);
        QColor farbe = QColor::fromRgba(lieferantangebot::farbe(a->status));
        if (!dunkel && farbe.red() == 0xFF && farbe.green() == 0xFF && farbe.blue() == 0xFF)
            farbe.setRgb(0, 0, 0, farbe.alpha());
        QColor rand = farbe;
        rand.setAlphaF(std::min<float>(0.4F, rand.alphaF()));
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing);
        const QRectF karte = design::maleKachel(*maler, option, {12, llAbstand, rand, 1.5, false});
        const qreal links = karte.left() + llRand;
        const qreal rechts = karte.right() - llRand;
        const QColor primaer = AppDesign::textFarbe(TextStil::abschnitt, dunkel);
        const QColor sekundaer = AppDesign::textFarbe(TextStil::hinweis, dunkel);
        qreal y = karte.top() + 8;
        const QRectF marke = design::maleStatusMarke(
            *maler, option, {links, y + 1}, llZeile - 2, bezeichnung(a->status), farbe);
        QFont fett = AppDesign::schrift(TextStil::koerper, option.font);
        fett.setBold(true);
        maler->setFont(fett);
        maler->setPen(primaer);
        maler->drawText(QRectF(rechts - llRechts, y, llRechts, llZeile),
                        Qt::AlignRight | Qt::AlignVCenter,
                        geld::mitPunkt(a->bruttoSummeInCent) + u" €"_s);
        const qreal nameLinks = marke.right() + 10;
        const qreal nameBreite = std::max<qreal>(0, rechts - llRechts - nameLinks - 8);
        maler->drawText(QRectF(nameLinks, y, nameBreite, llZeile),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        maler->fontMetrics().elidedText(a->lieferantenname.isEmpty()
                                                            ? u"— ohne Lieferant —"_s
                                                            : a->lieferantenname,
                                                        Qt::ElideRight,
                                                        int(nameBreite)));
        y += llZeile;
        maler->setFont(AppDesign::schrift(TextStil::klein, option.font));
        maler->setPen(sekundaer);
        QStringList teile {a->nummer};
        if (!a->lieferantenAngebotsnummer.isEmpty())
            teile << u"Lief.-Nr "_s + a->lieferantenAngebotsnummer;
        if (!a->anfrageNummer.isEmpty())
            teile << u"auf "_s + a->anfrageNummer;
        teile << llDatum(a->angebotsdatum);
        maler->drawText(QRectF(links, y, rechts - links, llZeile),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        maler->fontMetrics().elidedText(
                            teile.join(u" · "_s), Qt::ElideRight, int(rechts - links)));
        y += llZeile;
        if (a->gueltigBis) {
            const bool gueltig = lieferantangebot::istNochGueltig(*a, modell->jetzt());
            maler->setPen(gueltig ? QColor(0x2E, 0xCC, 0x71) : QColor(0xE7, 0x4C, 0x3C));
            maler->drawText(QRectF(links, y, rechts - links, llZeile),
                            Qt::AlignLeft | Qt::AlignVCenter,
                            (gueltig ? u"› gültig bis "_s : u"› abgelaufen seit "_s)
                                + llDatum(*a->gueltigBis));
        }
        maler->restore();
    }
};

} // namespace

LieferantAngeboteListeSeite::LieferantAngeboteListeSeite(
    const LieferantAngebotSeitenDienste &dienste, Router *router, QWidget *parent)
    : SeitenRahmen({u"Lieferant-Angebote"_s,
                    1500,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
{
    setObjectName(u"lieferantAngeboteListeSeite"_s);
    setzeSymbol(u"local_shipping"_s, Ton::primaer);
    auto *neu = design::primaerKnopf(u"Angebot erfassen"_s, this, u"add"_s);
    neu->setObjectName(u"laNeu"_s);
    neu->setVisible(!m_dienste.rechte || m_dienste.rechte->darf(Modul::anfragen, Recht::anlegen));
    fuegeAktionHinzu(neu);
    m_modell = new LaListenModell(this);
    ListenAnsicht::Optionen o;
    o.name = u"la"_s;
    o.leer = {u"local_shipping"_s, u"Noch keine Lieferant-Angebote."_s, {}};
    o.suchHinweis = u"Nummer, Lieferant, Anfrage suchen …"_s;
    m_ansicht = new ListenAnsicht(o, m_modell, new LaKachel(this), this);
    inhalt()->addWidget(m_ansicht, 1);
    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this](const QString &t) {
        m_suche = t;
        aktualisiere();
    });
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const LieferantAngebotModel *a = m_modell->angebot(zeile); a && m_router)
            m_router->push(u"/lieferant-angebot/"_s + a->id);
    });
    connect(neu, &QPushButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/lieferant-angebot/neu"_s);
    });
    connect(&m_dienste.angebote, &LieferantAngebotListeNotifier::geaendert, this, [this] {
        aktualisiere();
    });
    aktualisiere();
}

void LieferantAngeboteListeSeite::aktualisiere()
{
    const QList<LieferantAngebotModel> &alle = m_dienste.angebote.liste();
    const QString q = m_suche.trimmed().toLower();
    QList<LieferantAngebotModel> treffer;
    for (const LieferantAngebotModel &a : alle)
        if (q.isEmpty() || a.nummer.toLower().contains(q)
            || a.lieferantenAngebotsnummer.toLower().contains(q)
            || a.lieferantenname.toLower().contains(q) || a.anfrageNummer.toLower().contains(q))
            treffer << a;
    std::stable_sort(treffer.begin(), treffer.end(), [](const auto &x, const auto &y) {
        return x.eingangsdatum > y.eingangsdatum;
    });
    // all of the store's quotes, whatever the search keeps
    setzeUntertitel(zahl::anzahl(alle.size(), u"Angebot"_s, u"Angebote"_s));
    m_modell->setze(std::move(treffer), m_dienste.uhr.jetzt());
    m_ansicht->setzeZustand(m_dienste.angebote.laedt() && alle.isEmpty(),
                            alle.isEmpty() ? m_dienste.angebote.ladeFehler() : QString());
}
