#include "oberflaeche/seiten/bestellungen/BestellListeSeite.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/firma/Modul.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/BestellungListeNotifier.h"

#include <QAbstractListModel>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// The orders the filters leave: a shared copy of the store's list and the kept positions, so a
// keystroke copies no order.
class BestellListenModell final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setze(QList<BestellungModel> alle, QList<qsizetype> treffer)
    {
        beginResetModel();
        m_alle = std::move(alle);
        m_treffer = std::move(treffer);
        endResetModel();
    }
    int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : int(m_treffer.size());
    }
    QVariant data(const QModelIndex &index, int rolle) const override
    {
        const BestellungModel *b = bestellung(index.row());
        if (!b || (rolle != Qt::AccessibleTextRole && rolle != Qt::DisplayRole))
            return {};
        return (b->nummer.isEmpty() ? u"ohne Nummer"_s : b->nummer) + u", "_s + b->lieferantenname
            + u", "_s + bezeichnung(b->status);
    }
    const BestellungModel *bestellung(int zeile) const
    {
        return zeile >= 0 && zeile < m_treffer.size() ? &m_alle[m_treffer[zeile]] : nullptr;
    }

private:
    QList<BestellungModel> m_alle;
    QList<qsizetype> m_treffer;
};

namespace {

constexpr int blKachelAbstand = 8;
constexpr int blRand = 14;
constexpr int blZeile = 22;
constexpr int blRechts = 130;
constexpr int blSymbol = 16;

QColor blStatusFarbe(BestellungStatus s, bool dunkel)
{
    switch (s) {
    case BestellungStatus::entwurf:
        return QColor(0x95, 0xA5, 0xB5);
    case BestellungStatus::bestellt:
        return QColor(0xF3, 0x9C, 0x12);
    case BestellungStatus::bestaetigt:
        return QColor(0x00, 0x83, 0x8F);
    case BestellungStatus::teilgeliefert:
        return QColor(0x00, 0xAC, 0xC1);
    case BestellungStatus::geliefert:
        return QColor(0x2E, 0xCC, 0x71);
    case BestellungStatus::storniert:
        return QColor(0xE7, 0x4C, 0x3C);
    case BestellungStatus::archiviert:
        break;
    }
    // white at 38 % reads on the dark scheme only; the light one takes black at that strength
    QColor c = dunkel ? QColor(Qt::white) : QColor(Qt::black);
    c.setAlphaF(0.38F);
    return c;
}

// "1190.00 €": the tiles write amounts with a decimal point
QString blBetrag(qint64 cent)
{
    return geld::formatiere(cent);
}

class BestellKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *modell = dynamic_cast<const BestellListenModell *>(index.model());
        const BestellungModel *b = modell ? modell->bestellung(index.row()) : nullptr;
        const int zeilen = b && !b->auftragNummer.isEmpty() ? 4 : 3;
        return {option.rect.width(), 16 + zeilen * blZeile + blKachelAbstand};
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
        rand.setAlphaF(std::min<float>(0.5F, rand.alphaF()));
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing);
        const QRectF karte =
            design::maleKachel(*maler, option, {12, blKachelAbstand, rand, 1.5, false});
        const qreal links = karte.left() + blRand;
        const qreal rechts = karte.right() - blRand;
        const QColor primaer = AppDesign::textFarbe(TextStil::abschnitt, dunkel);
        const QColor sekundaer = AppDesign::textFarbe(TextStil::hinweis, dunkel);
        qreal y = karte.top() + 8;

        QFont fett = AppDesign::schrift(TextStil::koerper, option.font);
        fett.setBold(true);
        maler->setFont(fett);
        maler->setPen(primaer);
        const QString nummer = b->nummer.isEmpty() ? u"— ohne Nr —"_s : b->nummer;
        const qreal nummerBreite = maler->fontMetrics().horizontalAdvance(nummer);
        maler->drawText(
            QRectF(links, y, nummerBreite + 2, blZeile), Qt::AlignLeft | Qt::AlignVCenter, nummer);
        design::maleStatusMarke(*maler,
                                option,
                                {links + nummerBreite + 10, y + 1},
                                blZeile - 2,
                                bezeichnung(b->status),
                                farbe);
        maler->setFont(fett);
        maler->setPen(primaer);
        maler->drawText(QRectF(rechts - blRechts, y, blRechts, blZeile),
                        Qt::AlignRight | Qt::AlignVCenter,
                        blBetrag(b->nettoSummeInCent()));
        y += blZeile;

        const qreal breite = std::max<qreal>(0, rechts - links - blSymbol - 6);
        const auto zeileMitSymbol = [&](const QString &symbolName, const QString &text) {
            maler->drawPixmap(QPointF(links, y + (blZeile - blSymbol) / 2.0),
                              symbol::bild(symbolName, sekundaer, blSymbol));
            maler->drawText(QRectF(links + blSymbol + 6, y, breite, blZeile),
                            Qt::AlignLeft | Qt::AlignVCenter,
                            maler->fontMetrics().elidedText(text, Qt::ElideRight, int(breite)));
            y += blZeile;
        };
        maler->setFont(AppDesign::schrift(TextStil::koerper, option.font));
        maler->setPen(primaer);
        zeileMitSymbol(u"warehouse"_s,
                       b->lieferantenname.isEmpty() ? u"— Lieferant unbekannt —"_s
                                                    : b->lieferantenname);
        maler->setFont(AppDesign::schrift(TextStil::klein, option.font));
        maler->setPen(sekundaer);
        if (!b->auftragNummer.isEmpty())
            zeileMitSymbol(u"link"_s, u"aus Auftrag "_s + b->auftragNummer);
        maler->drawText(QRectF(links, y, rechts - links, blZeile),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        zahl::anzahl(b->positionen.size(), u"Position"_s, u"Positionen"_s)
                            + u" · "_s + b->datum.date().toString(u"dd.MM.yyyy"_s));
        maler->restore();
    }
};

ListenAnsicht::Leer blLeer(bool gar)
{
    if (!gar)
        return {u"warehouse"_s, u"Keine Treffer mit aktuellem Filter."_s, {}};
    return {
        u"warehouse"_s,
        u"Noch keine Bestellungen."_s,
        u"Bestellungen entstehen aus einem Auftrag heraus — öffnen Sie einen Auftrag und nutzen "
        "Sie „Bestellungen erzeugen\"."_s,
        u"Zu den Aufträgen"_s};
}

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
{
    setObjectName(u"bestellListeSeite"_s);
    setzeSymbol(u"shopping_cart"_s, Ton::primaer);
    if (m_dienste.rechte && !m_dienste.rechte->modulSichtbar(Modul::bestellungen)) {
        inhalt()->addStretch();
        auto *text =
            design::text(u"Kein Zugriff auf Bestellungen.\n\n"
                         "Wenden Sie sich an Ihren Firmen-Admin, um die Rechte freizuschalten."_s,
                         TextStil::hinweis,
                         this);
        text->setObjectName(u"keinZugriff"_s);
        text->setAlignment(Qt::AlignCenter);
        inhalt()->addWidget(text);
        inhalt()->addStretch();
        return;
    }
    m_modell = new BestellListenModell(this);
    m_untertitel = design::text(QString(), TextStil::hinweis, this);
    m_untertitel->setObjectName(u"bestellungenUntertitel"_s);
    inhalt()->addWidget(m_untertitel);

    ListenAnsicht::Optionen o;
    o.name = u"bestellung"_s;
    o.leer = blLeer(true);
    o.ladeText = u"Bestellungen werden geladen …"_s;
    o.suchHinweis = u"Nummer, Lieferant oder AB-Nr …"_s;
    o.filter << ListenAnsicht::Filter {u"alle"_s, u"Alle"_s};
    for (BestellungStatus s : bestellung::alleStatus())
        o.filter << ListenAnsicht::Filter {namensTabelle(s).name(s), bezeichnung(s)};
    auto *reihe = new QHBoxLayout;
    m_nurMeine = design::konturKnopf(u"Nur meine"_s, this, u"person"_s);
    m_nurMeine->setObjectName(u"bestellungenNurMeine"_s);
    // a chosen outline button is drawn by its checked state: the primary tone would paint the
    // label in the colour of its own background
    m_nurMeine->setCheckable(true);
    m_datum = design::konturKnopf(u"Datum"_s, this, u"calendar_today"_s);
    m_datum->setObjectName(u"bestellungenDatum"_s);
    m_datum->setCheckable(true);
    for (const auto &[knopf, name] :
         {std::pair {m_nurMeine, u"person"_s}, std::pair {m_datum, u"calendar_today"_s}}) {
        QIcon bild = knopf->icon();
        bild.addPixmap(symbol::bild(name, Qt::white, 18), QIcon::Normal, QIcon::On);
        knopf->setIcon(bild);
    }
    m_datumWeg = design::textKnopf(u"✕"_s, this);
    m_datumWeg->setObjectName(u"bestellungenDatumWeg"_s);
    m_datumWeg->setToolTip(u"Zeitraum entfernen"_s);
    m_datumWeg->setAccessibleName(u"Zeitraum entfernen"_s);
    reihe->addWidget(m_nurMeine);
    reihe->addWidget(m_datum);
    reihe->addWidget(m_datumWeg);
    reihe->addStretch();
    inhalt()->addLayout(reihe);
    m_ansicht = new ListenAnsicht(o, m_modell, new BestellKachel(this), this);
    inhalt()->addWidget(m_ansicht, 1);

    connect(m_ansicht, &ListenAnsicht::filterGeaendert, this, [this](const QString &name) {
        m_filter.status =
            name == u"alle"_s ? std::nullopt : namensTabelle(BestellungStatus::entwurf).finde(name);
        aktualisiere();
    });
    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this](const QString &text) {
        m_filter.suche = text;
        aktualisiere();
    });
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const BestellungModel *b = m_modell->bestellung(zeile); b && m_router)
            m_router->push(u"/bestellung/"_s + b->id);
    });
    connect(m_ansicht, &ListenAnsicht::leerAktion, this, [this] {
        if (m_router)
            m_router->push(u"/auftraege"_s);
    });
    connect(m_nurMeine, &QPushButton::clicked, this, [this] {
        m_filter.nurMeine = !m_filter.nurMeine;
        aktualisiere();
    });
    connect(m_datum, &QPushButton::clicked, this, [this] { waehleZeitraum(); });
    connect(m_datumWeg, &QPushButton::clicked, this, [this] {
        m_filter.von.reset();
        m_filter.bis.reset();
        aktualisiere();
    });
    connect(&m_dienste.bestellungen, &BestellungListeNotifier::geaendert, this, [this] {
        aktualisiere();
    });
    aktualisiere();
}

QString BestellListeSeite::nutzerId() const
{
    return m_dienste.nutzerId ? m_dienste.nutzerId() : QString();
}

void BestellListeSeite::aktualisiere()
{
    const QList<BestellungModel> &alle = m_dienste.bestellungen.liste();
    const QString uid = nutzerId();
    m_untertitel->setText(QString::number(alle.size()) + u" insgesamt"_s);
    m_modell->setze(alle, bestellung::filtere(alle, m_filter, uid));
    m_nurMeine->setVisible(!uid.isEmpty());
    m_nurMeine->setChecked(m_filter.nurMeine && !uid.isEmpty());
    m_datum->setText(bestellung::zeitraumText(m_filter.von, m_filter.bis));
    m_datum->setChecked(m_filter.von.has_value());
    m_datumWeg->setVisible(m_filter.von.has_value());
    m_ansicht->setzeLeer(blLeer(alle.isEmpty()));
    m_ansicht->setzeZustand(m_dienste.bestellungen.laedt() && alle.isEmpty(),
                            alle.isEmpty() ? m_dienste.bestellungen.ladeFehler() : QString());
}

void BestellListeSeite::waehleZeitraum()
{
    const QDate heute = m_dienste.uhr.jetzt().date();
    QDialog d(this);
    d.setObjectName(u"bestellungenZeitraum"_s);
    d.setWindowTitle(u"Zeitraum wählen"_s);
    auto *l = new QVBoxLayout(&d);
    auto *reihe = new QHBoxLayout;
    auto *von = new QCalendarWidget(&d);
    auto *bis = new QCalendarWidget(&d);
    von->setObjectName(u"zeitraumVon"_s);
    bis->setObjectName(u"zeitraumBis"_s);
    for (QCalendarWidget *c : {von, bis})
        c->setDateRange(QDate(heute.year() - 5, 1, 1), QDate(heute.year() + 1, 1, 1));
    von->setSelectedDate(m_filter.von.value_or(bestellung::zeitraumVorschlagVon(heute)));
    bis->setSelectedDate(m_filter.bis.value_or(heute));
    reihe->addWidget(von);
    reihe->addWidget(bis);
    l->addLayout(reihe);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    l->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted)
        return;
    QDate a = von->selectedDate();
    QDate b = bis->selectedDate();
    if (b < a)
        std::swap(a, b);
    m_filter.von = a;
    m_filter.bis = b;
    aktualisiere();
}
