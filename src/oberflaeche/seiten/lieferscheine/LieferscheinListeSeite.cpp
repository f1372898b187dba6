#include "oberflaeche/seiten/lieferscheine/LieferscheinListeSeite.h"

#include "kern/Datum.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegKachelZeile.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"
#include "plattform/Fortsetzung.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/LieferscheinListeNotifier.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

// The notes the search leaves, newest delivery first.
class LieferscheinListenModell final : public BelegListenModell
{
public:
    LieferscheinListenModell(LieferscheinListeNotifier &notes, QObject *parent)
        : BelegListenModell(parent)
        , m_notes(notes)
    {}

    void setzeSuche(const QString &text)
    {
        m_suche = text.trimmed().toLower();
        neu();
    }
    void neu()
    {
        beginResetModel();
        m_zeilen.clear();
        for (const AusgangsLieferscheinModel &n : m_notes.liste())
            if (m_suche.isEmpty() || n.nummer.toLower().contains(m_suche)
                || n.kundenname.toLower().contains(m_suche)
                || n.versandTrackingNummer.toLower().contains(m_suche))
                m_zeilen << n;
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [](const auto &x, const auto &y) {
            return x.lieferdatum > y.lieferdatum;
        });
        endResetModel();
    }
    int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : int(m_zeilen.size());
    }
    QVariant data(const QModelIndex &index, int rolle) const override
    {
        const AusgangsLieferscheinModel *n = note(index.row());
        if (!n || rolle != Qt::AccessibleTextRole)
            return {};
        return (n->nummer.isEmpty() ? u"ohne Nummer"_s : n->nummer) + u", "_s + n->kundenname;
    }
    const AusgangsLieferscheinModel *note(int zeile) const
    {
        return zeile >= 0 && zeile < m_zeilen.size() ? &m_zeilen[zeile] : nullptr;
    }
    Kachel kachel(int zeile) const override
    {
        const AusgangsLieferscheinModel &n = m_zeilen[zeile];
        Kachel k;
        k.nummer = n.nummer.isEmpty() ? u"ohne Nummer"_s : n.nummer;
        k.status = bezeichnung(n.status);
        k.ton = lieferscheinseiten::ton(n.status);
        k.partner = n.kundenname.isEmpty() ? u"— ohne Kunde —"_s : n.kundenname;
        k.betrag = QString::number(n.anzahlPositionen()) + u" Pos."_s;
        k.datum = datum::anzeige(n.lieferdatum.date());
        k.angaben << bezeichnung(n.versandart);
        if (!n.versandTrackingNummer.isEmpty())
            k.angaben << u"Tracking "_s + n.versandTrackingNummer;
        k.randImTon = n.status != AusgangsLieferscheinStatus::entwurf;
        return k;
    }

private:
    LieferscheinListeNotifier &m_notes;
    QString m_suche;
    QList<AusgangsLieferscheinModel> m_zeilen;
};

LieferscheinListeSeite::LieferscheinListeSeite(const LieferscheinSeitenDienste &dienste,
                                               Router *router,
                                               QWidget *parent)
    : SeitenRahmen({u"Ausgangslieferscheine"_s,
                    1500,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_modell(new LieferscheinListenModell(dienste.lieferscheine, this))
{
    setObjectName(u"lieferscheinListeSeite"_s);
    setzeSymbol(u"local_shipping"_s, Ton::primaer);
    m_neu = design::primaerKnopf(u"Neuer Lieferschein"_s, this, u"add"_s);
    m_neu->setObjectName(u"lieferscheinNeu"_s);
    connect(m_neu, &QPushButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/ausgangslieferschein/neu"_s);
    });
    fuegeAktionHinzu(m_neu);
    m_untertitel = design::text(QString(), TextStil::hinweis, this);
    m_untertitel->setObjectName(u"lieferscheinUntertitel"_s);
    inhalt()->addWidget(m_untertitel);
    m_ansicht = new ListenAnsicht({u"lieferschein"_s,
                                   {u"local_shipping"_s,
                                    u"Noch keine Ausgangslieferscheine."_s,
                                    u"Lieferscheine entstehen aus Aufträgen."_s},
                                   u"Lieferscheine werden geladen …"_s,
                                   u"Nummer, Kunde, Tracking-Nr suchen …"_s,
                                   {}},
                                  m_modell,
                                  new BelegKachelZeile(this),
                                  this);
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const AusgangsLieferscheinModel *n = m_modell->note(zeile); n && m_router)
            m_router->push(u"/ausgangslieferschein/"_s + n->id);
    });
    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this](const QString &text) {
        m_modell->setzeSuche(text);
        aktualisiere();
    });
    inhalt()->addWidget(m_ansicht, 1);
    connect(&m_dienste.lieferscheine, &LieferscheinListeNotifier::geaendert, this, [this] {
        m_modell->neu();
        aktualisiere();
    });
    connect(
        &m_dienste.auftraege, &AuftragListeNotifier::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    m_modell->neu();
    aktualisiere();
}

void LieferscheinListeSeite::aktualisiere()
{
    const auto &alle = m_dienste.lieferscheine.liste();
    m_untertitel->setText(zahl::anzahl(alle.size(), u"Lieferschein"_s, u"Lieferscheine"_s));
    m_neu->setVisible(!m_dienste.rechte
                      || m_dienste.rechte->darf(Modul::auftraege, Recht::anlegen));
    m_ansicht->setzeZustand(m_dienste.lieferscheine.laedt() && alle.isEmpty(),
                            alle.isEmpty() ? m_dienste.lieferscheine.ladeFehler() : QString());
    autoEntwuerfe();
}

void LieferscheinListeSeite::autoEntwuerfe()
{
    // Only once both lists are known: a list still loading would make drafts twice.
    if (m_autoGestartet || m_dienste.lieferscheine.laedt() || m_dienste.auftraege.laedt())
        return;
    m_autoGestartet = true;
    const QList<AuftragModel> auftraege = m_dienste.auftraege.liste();
    QTimer::singleShot(0, this, [this, auftraege] {
        fortsetzung::wennFertig(
            m_dienste.lieferscheine.autoEntwuerfe(auftraege), this, [this](QFuture<int> f) {
                int anzahl = 0;
                try {
                    anzahl = f.result();
                } catch (...) {
                    return;
                }
                if (anzahl == 1)
                    Hinweisleiste::zeigeIn(
                        this,
                        u"1 Lieferschein-Entwurf automatisch erstellt (Liefertermin erreicht)."_s,
                        Hinweisleiste::Art::info);
                else if (anzahl > 1)
                    Hinweisleiste::zeigeIn(this,
                                           QString::number(anzahl)
                                               + u" Lieferschein-Entwürfe automatisch erstellt "
                                                 u"(Liefertermin erreicht)."_s,
                                           Hinweisleiste::Art::info);
            });
    });
}
