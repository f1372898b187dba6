#include "oberflaeche/seiten/rechnungen/BuchhaltungSeite.h"

#include "kern/Geld.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/start/HubRegeln.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

BuchhaltungSeite::BuchhaltungSeite(const RechnungListeNotifier &rechnungen,
                                   const RechteStore *rechte,
                                   Uhr &uhr,
                                   Router *router,
                                   QWidget *parent)
    : HubGeruest(
        u"Buchhaltung"_s,
        [r = QPointer<Router>(router)] { konto::zurueckOder(r, u"/"_s); },
        [r = QPointer<Router>(router)](const QString &ziel) {
            if (r)
                r->push(ziel);
        },
        parent)
    , m_rechnungen(rechnungen)
    , m_rechte(rechte)
    , m_uhr(uhr)
    , m_router(router)
{
    setObjectName(u"buchhaltungSeite"_s);
    setzeSymbol(u"account_balance"_s, Ton::primaer);
    // Incoming invoices are not kept in this version: the overview names only what customers
    // owe, never payables it cannot know.
    auto *karte = new Karte;
    karte->setObjectName(u"buchhaltungUebersicht"_s);
    auto *zeile = new QWidget(karte);
    auto *reihe = new QHBoxLayout(zeile);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addWidget(
        design::symbolBild(u"account_balance_wallet"_s, Ton::fehler, 28, zeile), 0, Qt::AlignTop);
    auto *spalte = new QVBoxLayout;
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::text(u"Offene Forderungen"_s, TextStil::hinweis, zeile), 1);
    m_forderungen = design::text({}, TextStil::abschnitt, zeile);
    m_forderungen->setObjectName(u"buchhaltungForderungen"_s);
    m_forderungen->setWordWrap(false);
    design::setzeTon(m_forderungen, Ton::erfolg);
    kopf->addWidget(m_forderungen);
    spalte->addLayout(kopf);
    m_ueberfaellig = design::text({}, TextStil::klein, zeile);
    m_ueberfaellig->setObjectName(u"buchhaltungUeberfaellig"_s);
    // one line beside the amount; wrapped, the row would give it less height than it needs
    m_ueberfaellig->setWordWrap(false);
    design::setzeTon(m_ueberfaellig, Ton::fehler);
    spalte->addWidget(m_ueberfaellig, 0, Qt::AlignRight);
    reihe->addLayout(spalte, 1);
    karte->fuegeHinzu(zeile);
    setzeKopf(karte);
    connect(&rechnungen, &RechnungListeNotifier::geaendert, this, &BuchhaltungSeite::zeige);
    if (rechte)
        connect(rechte, &RechteStore::geaendert, this, &BuchhaltungSeite::zeige);
    zeige();
}

void BuchhaltungSeite::zeige()
{
    const hub::BuchhaltungsZahlen z = hub::buchhaltungsZahlen(
        m_rechte && !m_rechte->modulSichtbar(Modul::rechnungen) ? QList<RechnungModel> {}
                                                                : m_rechnungen.liste(),
        m_uhr.jetzt());
    m_forderungen->setText(geld::formatiere(z.forderungenInCent));
    m_ueberfaellig->setText(u"Davon überfällig: "_s + geld::formatiere(z.ueberfaelligInCent));
    m_ueberfaellig->setVisible(z.ueberfaelligInCent > 0);
    const auto sichtbar = [this](Modul m) { return !m_rechte || m_rechte->modulSichtbar(m); };
    hub::HubInhalt inhalt = hub::buchhaltung(z, sichtbar, !m_rechte || m_rechte->vollzugriff());
    setzeUntertitel(inhalt.untertitel);
    QList<Kachel> gebaut;
    for (const Kachel &k : std::as_const(inhalt.kacheln))
        if (m_router && m_router->fuehrtZuSeite(k.ziel))
            gebaut << k;
    setzeKacheln(gebaut);
}
