#include "oberflaeche/seiten/wartung/WartungsvertraegeSeite.h"

#include "logik/belege/WartungsAnzeige.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/wartung/VertragAnlegenDialog.h"
#include "oberflaeche/seiten/wartung/VertragsKachel.h"
#include "oberflaeche/seiten/wartung/VertragsListenModell.h"
#include "plattform/Fortsetzung.h"
#include "provider/firma/RechteStore.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int vertragsSeiteBreite = 1500;
constexpr int vertragsAktionsSymbol = 22;
constexpr int vertragsLeerSymbol = 64;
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
    inhalt()->addWidget(baueListe(), 1);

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

QWidget *WartungsvertraegeSeite::baueListe()
{
    m_inhalt = new QStackedWidget(this);
    m_liste = new QListView(m_inhalt);
    m_liste->setObjectName(u"vertragsListe"_s);
    m_liste->setModel(m_modell);
    m_liste->setItemDelegate(new VertragsKachel(m_liste));
    m_liste->setUniformItemSizes(true);
    m_liste->setMouseTracking(true);
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    m_liste->viewport()->setAutoFillBackground(false);
    connect(m_liste, &QListView::activated, this, [this](const QModelIndex &i) {
        if (const auto *v = m_modell->vertrag(i.row()); v && m_router)
            m_router->push(u"/wartungsvertrag/"_s + v->id);
    });
    connect(m_liste, &QListView::clicked, m_liste, &QListView::activated);
    connect(
        m_liste, &QListView::customContextMenuRequested, this, &WartungsvertraegeSeite::zeigeMenue);
    m_inhalt->addWidget(m_liste);
    m_inhalt->addWidget(baueLeer());
    m_status = design::text(QString(), TextStil::koerper, m_inhalt);
    m_status->setObjectName(u"vertraegeStatus"_s);
    m_status->setAlignment(Qt::AlignCenter);
    m_inhalt->addWidget(m_status);
    return m_inhalt;
}

QWidget *WartungsvertraegeSeite::baueLeer()
{
    m_leer = new QWidget(m_inhalt);
    m_leer->setObjectName(u"vertraegeLeer"_s);
    auto *spalte = new QVBoxLayout(m_leer);
    spalte->addStretch();
    auto *bild = design::symbolBild(u"repeat"_s, Ton::neutral, vertragsLeerSymbol, m_leer);
    spalte->addWidget(bild, 0, Qt::AlignHCenter);
    auto *titel = design::text(u"Noch keine Wartungsverträge."_s, TextStil::abschnitt, m_leer);
    titel->setAlignment(Qt::AlignCenter);
    spalte->addWidget(titel);
    auto *text = design::text(
        u"Wartungsverträge erzeugen automatisch wiederkehrende Rechnungen — z.B. monatlich oder "
        "jährlich. Beim ersten Anlegen bekommt der Vertrag eine Pauschal-Position; die Vorlage "
        "kann später erweitert werden."_s,
        TextStil::hinweis,
        m_leer);
    text->setAlignment(Qt::AlignCenter);
    spalte->addWidget(text);
    spalte->addStretch();
    return m_leer;
}

void WartungsvertraegeSeite::aktualisiere()
{
    const auto &vertraege = m_dienste.vertraege.liste();
    m_neu->setVisible(m_dienste.rechte.darf(Modul::wartungsvertraege, Recht::anlegen));
    m_untertitel->setText(wartungsanzeige::untertitel(vertraege));
    const QString &fehler = m_dienste.vertraege.ladeFehler();
    if (!fehler.isEmpty()) {
        m_status->setText(u"Fehler: "_s + fehler);
        design::setzeTon(m_status, Ton::fehler);
        m_inhalt->setCurrentWidget(m_status);
    } else if (vertraege.isEmpty() && m_dienste.vertraege.laedt()) {
        m_status->setText(u"Verträge werden geladen …"_s);
        design::setzeTon(m_status, Ton::neutral);
        m_inhalt->setCurrentWidget(m_status);
    } else if (vertraege.isEmpty()) {
        m_inhalt->setCurrentWidget(m_leer);
    } else {
        m_inhalt->setCurrentWidget(m_liste);
    }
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
