#include "oberflaeche/seiten/wartung/WartungsvertraegeSeite.h"

#include "logik/belege/WartungsAnzeige.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/wartung/VertragAnlegenDialog.h"
#include "oberflaeche/seiten/wartung/VertragsKachel.h"
#include "oberflaeche/seiten/wartung/VertragsListenModell.h"
#include "plattform/Fortsetzung.h"
#include "provider/firma/RechteStore.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int vertragsSeiteBreite = 1500;
constexpr int vertragsAktionsSymbol = 22;
const QString vertragsSeitenTag = u"WartungsvertraegeSeite"_s;

void zeigeVertragsFehler(const QWidget *seite, const QString &fehler)
{
    Hinweisleiste::zeigeIn(seite, u"Fehler: "_s + fehler, Hinweisleiste::Art::fehler);
}

} // namespace

WartungsvertraegeSeite::WartungsvertraegeSeite(const WartungsSeitenDienste &dienste,
                                               Router *router,
                                               QWidget *parent)
    : SeitenRahmen({u"Wartungsverträge"_s,
                    vertragsSeiteBreite,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_modell(new VertragsListenModell(dienste.vertraege, dienste.uhr, this))
{
    setObjectName(u"wartungsvertraegeSeite"_s);
    setzeSymbol(u"repeat"_s, Ton::primaer);

    m_generieren = new QToolButton(this);
    m_generieren->setObjectName(u"vertraegeGenerieren"_s);
    m_generieren->setToolTip(u"Fällige Rechnungen jetzt generieren"_s);
    m_generieren->setAccessibleName(m_generieren->toolTip());
    m_generieren->setAutoRaise(true);
    m_generieren->setIcon(symbol::icon(u"refresh"_s, QColor(farbe::textAufDunkel)));
    m_generieren->setIconSize(QSize(vertragsAktionsSymbol, vertragsAktionsSymbol));
    connect(m_generieren, &QToolButton::clicked, this, &WartungsvertraegeSeite::generiere);
    fuegeAktionHinzu(m_generieren);

    m_untertitel = design::text(QString(), TextStil::hinweis, this);
    m_untertitel->setObjectName(u"vertraegeUntertitel"_s);
    inhalt()->addWidget(m_untertitel);
    m_ansicht = baueListe();
    inhalt()->addWidget(m_ansicht, 1);

    m_neu = design::primaerKnopf(u"Neuer Vertrag"_s, this, u"add"_s);
    m_neu->setObjectName(u"neuerVertrag"_s);
    connect(m_neu, &QPushButton::clicked, this, &WartungsvertraegeSeite::neuerVertrag);
    inhalt()->addWidget(m_neu, 0, Qt::AlignRight);

    connect(&m_dienste.vertraege, &WartungsvertragNotifier::geaendert, this, [this] {
        aktualisiere();
    });
    connect(&m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

ListenAnsicht *WartungsvertraegeSeite::baueListe()
{
    auto *ansicht = new ListenAnsicht(
        {u"vertraege"_s,
         {u"repeat"_s,
          u"Noch keine Wartungsverträge."_s,
          u"Wartungsverträge erzeugen automatisch wiederkehrende Rechnungen — z.B. monatlich oder "
          "jährlich. Beim ersten Anlegen bekommt der Vertrag eine Pauschal-Position; die Vorlage "
          "kann später erweitert werden."_s},
         u"Verträge werden geladen …"_s,
         {},
         {}},
        m_modell,
        new VertragsKachel(this),
        this);
    m_liste = ansicht->liste();
    m_liste->setObjectName(u"vertragsListe"_s);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const auto *v = m_modell->vertrag(zeile); v && m_router)
            m_router->push(u"/wartungsvertrag/"_s + v->id);
    });
    connect(
        m_liste, &QListView::customContextMenuRequested, this, &WartungsvertraegeSeite::zeigeMenue);
    return ansicht;
}

void WartungsvertraegeSeite::aktualisiere()
{
    const auto &vertraege = m_dienste.vertraege.liste();
    m_neu->setVisible(m_dienste.rechte.darf(Modul::wartungsvertraege, Recht::anlegen));
    m_untertitel->setText(wartungsanzeige::untertitel(vertraege));
    m_ansicht->setzeZustand(m_dienste.vertraege.laedt(), m_dienste.vertraege.ladeFehler());
}

void WartungsvertraegeSeite::generiere()
{
    m_generieren->setEnabled(false);
    fortsetzung::frage(
        this,
        vertragsSeitenTag,
        [this] { return m_dienste.vertraege.vertraegePruefenUndGenerieren(); },
        [this](const WartungsLauf &lauf) {
            m_generieren->setEnabled(true);
            Hinweisleiste::zeigeIn(this,
                                   wartungsanzeige::generierungsHinweis(
                                       lauf.faellig, lauf.erzeugt, lauf.fehlgeschlagen),
                                   lauf.fehlgeschlagen > 0 ? Hinweisleiste::Art::fehler
                                                           : Hinweisleiste::Art::erfolg);
        },
        [this](const QString &fehler) {
            m_generieren->setEnabled(true);
            zeigeVertragsFehler(this, fehler);
        });
}

void WartungsvertraegeSeite::neuerVertrag()
{
    auto *dialog = new VertragAnlegenDialog(m_dienste.uhr.jetzt(), this);
    connect(dialog, &VertragAnlegenDialog::angelegt, this, [this](const WartungsvertragModel &v) {
        fortsetzung::frage(
            this,
            vertragsSeitenTag,
            [this, v] { return m_dienste.vertraege.vertragSpeichern(v); },
            [this](const WartungsvertragModel &gespeichert) {
                Hinweisleiste::zeigeIn(this,
                                       gespeichert.nummer.isEmpty()
                                           ? u"Vertrag angelegt; die Nummer wird beim nächsten "
                                             "Speichern vergeben."_s
                                           : u"Vertrag "_s + gespeichert.nummer + u" angelegt"_s,
                                       Hinweisleiste::Art::erfolg);
            },
            [this](const QString &fehler) { zeigeVertragsFehler(this, fehler); });
    });
    dialog->open();
}

void WartungsvertraegeSeite::zeigeMenue(const QPoint &wo)
{
    const auto *zeiger = m_modell->vertrag(m_liste->indexAt(wo).row());
    if (!zeiger)
        return;
    const WartungsvertragModel vertrag = *zeiger;
    auto *menue = new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addAction(u"Öffnen"_s, this, [this, id = vertrag.id] {
        if (m_router)
            m_router->push(u"/wartungsvertrag/"_s + id);
    });
    if (m_dienste.rechte.darf(Modul::wartungsvertraege, Recht::bearbeiten)) {
        if (vertrag.status == VertragsStatus::aktiv)
            menue->addAction(u"Pausieren"_s, this, [this, vertrag] {
                setzeStatus(vertrag, VertragsStatus::pausiert);
            });
        else
            menue->addAction(u"Aktivieren"_s, this, [this, vertrag] {
                setzeStatus(vertrag, VertragsStatus::aktiv);
            });
    }
    if (m_dienste.rechte.darf(Modul::wartungsvertraege, Recht::loeschen))
        menue->addAction(u"Löschen …"_s, this, [this, vertrag] { loesche(vertrag); });
    menue->popup(m_liste->viewport()->mapToGlobal(wo));
}

void WartungsvertraegeSeite::setzeStatus(WartungsvertragModel vertrag, VertragsStatus status)
{
    vertrag.status = status;
    fortsetzung::frage(
        this,
        vertragsSeitenTag,
        [this, vertrag] { return m_dienste.vertraege.vertragSpeichern(vertrag); },
        [](const WartungsvertragModel &) {},
        [this](const QString &fehler) { zeigeVertragsFehler(this, fehler); });
}

void WartungsvertraegeSeite::loesche(const WartungsvertragModel &vertrag)
{
    auto *frage = new QMessageBox(this);
    frage->setObjectName(u"vertragLoeschenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(u"Vertrag löschen?"_s);
    frage->setText((vertrag.bezeichnung.isEmpty() ? vertrag.nummer : vertrag.bezeichnung)
                   + u" wird endgültig gelöscht."_s);
    QPushButton *ja = frage->addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    connect(ja, &QPushButton::clicked, this, [this, id = vertrag.id] {
        fortsetzung::frage(
            this,
            vertragsSeitenTag,
            [this, id] {
                return m_dienste.vertraege.vertragLoeschen(id).then([] { return true; });
            },
            [](bool) {},
            [this](const QString &fehler) { zeigeVertragsFehler(this, fehler); });
    });
    frage->open();
}
