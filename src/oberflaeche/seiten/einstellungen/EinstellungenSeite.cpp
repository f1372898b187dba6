#include "oberflaeche/seiten/einstellungen/EinstellungenSeite.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/einstellungen/EinstellungenTabs.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/einstellungen/AnfahrtStore.h"
#include "provider/einstellungen/EinstellungenStore.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EinstellungenSeite::EinstellungenSeite(const EinstellungenDienste &dienste,
                                       Router *router,
                                       QWidget *parent)
    : SeitenRahmen({u"Einstellungen"_s, 1100, [this] { pruefeAbbrechen(); }, false}, parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_store(new EinstellungenStore(dienste.konto.nutzerprofil(), this))
    , m_anfahrt(new AnfahrtStore(dienste.konto.nutzerprofil(), dienste.uhr, this))
{
    setObjectName(u"einstellungenSeite"_s);
    setzeSymbol(u"settings"_s, Ton::primaer);
    m_speichern = new QToolButton(appBar());
    m_speichern->setObjectName(u"einstellungenSpeichern"_s);
    m_speichern->setIcon(symbol::icon(u"check"_s, QColor::fromRgba(farbe::textAufDunkel), 24));
    m_speichern->setToolTip(u"Stammdaten speichern"_s);
    m_speichern->setAutoRaise(true);
    connect(m_speichern, &QToolButton::clicked, this, &EinstellungenSeite::speichern);
    fuegeAktionHinzu(m_speichern);
    if (m_store->bereit())
        baue();
    else {
        inhalt()->addWidget(design::text(u"Wird geladen …"_s, TextStil::hinweis, this));
        connect(m_store, &EinstellungenStore::geaendert, this, [this] {
            if (!m_tabs && m_store->bereit())
                baue();
        });
    }
}

EinstellungenSeite::~EinstellungenSeite() = default;

void EinstellungenSeite::baue()
{
    while (QLayoutItem *alt = inhalt()->takeAt(0)) {
        if (QWidget *w = alt->widget())
            w->deleteLater();
        delete alt;
    }
    m_tabs = new QTabWidget(inhaltsWidget());
    m_tabs->setObjectName(u"einstellungenTabs"_s);
    m_tabs->setDocumentMode(true);
    const einstellungstabs::Kontext k {m_dienste, *m_store, *m_anfahrt, m_router};
    m_tabs->addTab(einstellungstabs::meinProfil(k, m_tabs), u"Mein Profil"_s);
    m_tabs->addTab(einstellungstabs::firma(k, m_tabs), u"Firma"_s);
    m_tabs->addTab(einstellungstabs::geschaeft(k, m_tabs), u"Geschäft"_s);
    m_tabs->addTab(einstellungstabs::buchhaltungUndHandel(k, m_tabs), u"Buchhaltung & Handel"_s);
    inhalt()->addWidget(m_tabs, 1);
}

void EinstellungenSeite::zeigeTab(int tab)
{
    if (m_tabs)
        m_tabs->setCurrentIndex(tab);
}

void EinstellungenSeite::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Escape) {
        pruefeAbbrechen();
        return;
    }
    SeitenRahmen::keyPressEvent(ereignis);
}

void EinstellungenSeite::pruefeAbbrechen()
{
    if (!m_store->hatAenderungen()) {
        if (m_router)
            m_router->pop();
        return;
    }
    auto *frage = new QMessageBox(QMessageBox::Question,
                                  u"Änderungen verwerfen?"_s,
                                  u"Nicht gespeicherte Änderungen gehen verloren."_s,
                                  QMessageBox::NoButton,
                                  this);
    frage->setObjectName(u"verwerfenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->addButton(u"Weiter bearbeiten"_s, QMessageBox::RejectRole);
    auto *verwerfen = frage->addButton(u"Verwerfen"_s, QMessageBox::DestructiveRole);
    verwerfen->setObjectName(u"verwerfenJa"_s);
    design::setzeTon(verwerfen, Ton::fehler);
    QPointer<EinstellungenSeite> selbst(this);
    connect(frage, &QMessageBox::buttonClicked, this, [selbst, verwerfen](QAbstractButton *k) {
        if (selbst && k == verwerfen && selbst->m_router)
            selbst->m_router->pop();
    });
    frage->open();
}

void EinstellungenSeite::speichern()
{
    if (!m_tabs || !FormularTextfeld::pruefeAlle(m_tabs))
        return;
    m_speichern->setEnabled(false);
    try {
        m_store->speichern();
        Hinweisleiste::zeigeIn(this, u"Stammdaten gespeichert"_s, Hinweisleiste::Art::info);
        m_speichern->setEnabled(true);
        if (m_router)
            m_router->pop();
    } catch (const std::exception &e) {
        m_speichern->setEnabled(true);
        Hinweisleiste::zeigeIn(
            this, u"Fehler beim Speichern: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
    }
}
