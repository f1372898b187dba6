#include "oberflaeche/seiten/belege/BelegListenSeite.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/belege/BelegKachelZeile.h"
#include "provider/firma/RechteStore.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QModelIndexList>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

// The rows of the last read; the tiles are asked for as they are painted.
class BelegListenSeite::Modell final : public BelegListenModell
{
public:
    using BelegListenModell::BelegListenModell;

    void setze(Zeilen zeilen)
    {
        beginResetModel();
        m_zeilen = std::move(zeilen);
        endResetModel();
    }
    [[nodiscard]] const Zeilen &zeilen() const { return m_zeilen; }
    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : int(m_zeilen.anzahl);
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override
    {
        if (!index.isValid() || index.row() >= m_zeilen.anzahl
            || (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole))
            return {};
        return m_zeilen.text(index.row());
    }
    [[nodiscard]] Kachel kachel(int zeile) const override { return m_zeilen.kachel(zeile); }
    [[nodiscard]] int zusatzZeilen(int zeile) const override
    {
        return m_zeilen.zusatzZeilen ? m_zeilen.zusatzZeilen(zeile)
                                     : BelegListenModell::zusatzZeilen(zeile);
    }

private:
    Zeilen m_zeilen;
};

namespace belegliste {

std::function<bool()> darf(const RechteStore *rechte, Modul modul, Recht recht)
{
    return [rechte, modul, recht] { return !rechte || rechte->darf(modul, recht); };
}

void waehleZeitraum(QWidget *seite,
                    const QString &name,
                    const QDate &heute,
                    const QDate &vorschlagVon,
                    std::optional<QDate> &von,
                    std::optional<QDate> &bis)
{
    QDialog d(seite);
    d.setObjectName(name);
    d.setWindowTitle(u"Zeitraum wählen"_s);
    auto *l = new QVBoxLayout(&d);
    auto *reihe = new QHBoxLayout;
    auto *vonKalender = new QCalendarWidget(&d);
    auto *bisKalender = new QCalendarWidget(&d);
    vonKalender->setObjectName(u"zeitraumVon"_s);
    bisKalender->setObjectName(u"zeitraumBis"_s);
    for (QCalendarWidget *c : {vonKalender, bisKalender})
        c->setDateRange(QDate(heute.year() - 5, 1, 1), QDate(heute.year() + 1, 1, 1));
    vonKalender->setSelectedDate(von.value_or(vorschlagVon));
    bisKalender->setSelectedDate(bis.value_or(heute));
    reihe->addWidget(vonKalender);
    reihe->addWidget(bisKalender);
    l->addLayout(reihe);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    l->addWidget(knoepfe);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted)
        return;
    QDate a = vonKalender->selectedDate();
    QDate b = bisKalender->selectedDate();
    if (b < a)
        std::swap(a, b);
    von = a;
    bis = b;
}

std::function<void(BelegListenSeite &)> oeffne(QString route)
{
    return [route = std::move(route)](BelegListenSeite &s) {
        if (s.router())
            s.router()->push(route);
    };
}

bool passt(const QString &suche, std::initializer_list<QString> felder)
{
    const QString q = suche.trimmed();
    if (q.isEmpty())
        return true;
    for (const QString &f : felder)
        if (f.contains(q, Qt::CaseInsensitive))
            return true;
    return false;
}

QWidget *keinZugriff(const QString &titel,
                     const QString &seitenName,
                     const QString &symbol,
                     const QString &bereich,
                     Router *router,
                     QWidget *eltern)
{
    QPointer<Router> r = router;
    auto *seite = new SeitenRahmen({titel, 1500, zurueckPer(r), false}, eltern);
    seite->setObjectName(seitenName);
    seite->setzeSymbol(symbol, Ton::primaer);
    seite->inhalt()->addStretch();
    auto *text = design::text(u"Kein Zugriff auf "_s + bereich
                                  + u".\n\nWende dich an deinen Firmen-Admin, um die Rechte "
                                    u"freizuschalten."_s,
                              TextStil::hinweis,
                              seite);
    text->setObjectName(u"keinZugriff"_s);
    text->setAlignment(Qt::AlignCenter);
    seite->inhalt()->addWidget(text);
    seite->inhalt()->addStretch();
    return seite;
}

} // namespace belegliste

BelegListenSeite::BelegListenSeite(Optionen optionen,
                                   Quelle quelle,
                                   Router *router,
                                   QWidget *parent)
    : SeitenRahmen({optionen.titel, optionen.breite, zurueckPer(router), false}, parent)
    , m_optionen(std::move(optionen))
    , m_quelle(std::move(quelle))
    , m_router(router)
    , m_modell(new Modell(this))
{
    const Optionen &o = m_optionen;
    setObjectName(o.name);
    setzeSymbol(o.symbol, o.ton);
    for (QWidget *w : o.leiste)
        fuegeAktionHinzu(w);
    if (!o.neu.text.isEmpty()) {
        m_neu = design::primaerKnopf(o.neu.text, this, o.neu.symbol);
        m_neu->setObjectName(o.neu.name);
        connect(m_neu, &QPushButton::clicked, this, [this] {
            if (m_optionen.neu.aktion)
                m_optionen.neu.aktion(*this);
        });
        if (o.neu.inLeiste && !o.neu.inReihe)
            fuegeAktionHinzu(m_neu);
    }
    if (o.zaehler && !o.zaehlerName.isEmpty()) {
        m_zaehler = design::text(QString(), TextStil::hinweis, this);
        m_zaehler->setObjectName(o.zaehlerName);
        inhalt()->addWidget(m_zaehler);
    }
    if (!o.reihe.isEmpty() || (m_neu && o.neu.inReihe)) {
        auto *reihe = new design::UmbruchReihe(abstaende::normal);
        for (QWidget *w : o.reihe)
            reihe->addWidget(w);
        if (m_neu && o.neu.inReihe)
            reihe->addWidget(m_neu);
        inhalt()->addLayout(reihe);
    }
    ListenAnsicht::Optionen lo;
    lo.name = o.liste;
    lo.leer = o.leer;
    lo.ladeText = o.ladeText;
    lo.suchHinweis = o.suchHinweis;
    lo.filter = o.filter;
    lo.nebenSuche = o.nebenSuche;
    // a tile with a warning, hints or symbol lines is taller than the others
    lo.gleicheHoehe = false;
    if (o.ueberListe)
        inhalt()->addWidget(o.ueberListe);
    m_ansicht = new ListenAnsicht(lo, m_modell, belegkachel::delegat(this), this);
    inhalt()->addWidget(m_ansicht, 1);
    if (m_neu && !o.neu.inLeiste && !o.neu.inReihe)
        inhalt()->addWidget(m_neu, 0, Qt::AlignRight);

    connect(m_ansicht, &ListenAnsicht::leerAktion, this, [this] {
        if (m_optionen.leerAktion)
            m_optionen.leerAktion(*this);
    });
    connect(m_ansicht, &ListenAnsicht::filterGeaendert, this, [this] { aktualisiere(); });
    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this](const QString &t) {
        m_suche = t;
        aktualisiere();
    });
    QListView *liste = m_ansicht->liste();
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste, &QListView::customContextMenuRequested, this, [this, liste](const QPoint &wo) {
        const Zeilen &z = m_modell->zeilen();
        const int zeile = liste->indexAt(wo).row();
        if (z.menue && zeile >= 0 && zeile < z.anzahl)
            z.menue(zeile, liste->viewport()->mapToGlobal(wo));
    });
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        const Zeilen &z = m_modell->zeilen();
        if (m_router && zeile >= 0 && zeile < z.anzahl && z.route)
            if (const QString ziel = z.route(zeile); !ziel.isEmpty())
                m_router->push(ziel);
    });
    // the row shown chosen, not the current one: a list taking the focus from a button that
    // went disabled makes its first row current unmarked, and an action must not hit a row
    // the user cannot see chosen
    connect(liste->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, liste] {
        const Zeilen &z = m_modell->zeilen();
        const QModelIndexList gewaehlt = liste->selectionModel()->selectedRows();
        if (z.gewaehlt)
            z.gewaehlt(gewaehlt.size() == 1 ? gewaehlt.front().row() : -1);
    });
    aktualisiere();
}

QString BelegListenSeite::filter() const
{
    return m_ansicht->filter();
}

void BelegListenSeite::aktualisiere()
{
    const Optionen &o = m_optionen;
    m_modell->setze(m_quelle(filter(), m_suche));
    const Zeilen &z = m_modell->zeilen();
    if (o.zaehler) {
        if (m_zaehler) {
            m_zaehler->setText(o.zaehler(z.alle));
            m_zaehler->setVisible(!m_zaehler->text().isEmpty());
        } else
            setzeUntertitel(o.zaehler(z.alle));
    }
    if (m_neu)
        m_neu->setVisible(!o.neu.darf || o.neu.darf());
    if (!o.leerMitFilter.isEmpty())
        m_ansicht->setzeLeer(
            z.alle == 0 ? o.leer : ListenAnsicht::Leer {o.leer.symbol, o.leerMitFilter, {}});
    m_ansicht->setzeZustand(z.laedt, z.fehler);
    if (z.gewaehlt)
        z.gewaehlt(-1);
    if (o.nachLesen)
        o.nachLesen();
}
