#include "oberflaeche/seiten/personal/MeineTermineSeite.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/elemente/TerminEditor.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/personal/TerminWoche.h"
#include "provider/arbeitszeit/EinsatzTermineStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MeineTermineSeite::MeineTermineSeite(EinsatzTermineStore &store,
                                     Mitarbeiterkreis &kreis,
                                     ProjektListeNotifier *projekte,
                                     Router *router,
                                     QWidget *parent)
    : SeitenRahmen({u"Meine Termine"_s, 1500, zurueckPer(router), true}, parent)
    , m_store(store)
    , m_kreis(kreis)
    , m_projekte(projekte)
    , m_montag(terminwoche::montagDerWoche(store.jetzt().date()))
{
    setObjectName(u"meineTermineSeite"_s);
    setzeSymbol(u"event_available"_s, Ton::primaer);
    setzeUntertitel(u"Diese Woche · meine Einsätze"_s);
    connect(&m_store, &EinsatzTermineStore::geaendert, this, &MeineTermineSeite::neuZeichnen);
    neuZeichnen();
}

void MeineTermineSeite::neuZeichnen()
{
    auto *spalte = neuerKoerper(m_koerper, abstaende::normal);
    const QDate heute = m_store.jetzt().date();
    spalte->addWidget(terminwoche::navigator(
        m_montag,
        heute,
        [this](QDate montag) {
            m_montag = montag;
            neuZeichnen();
        },
        m_koerper));
    const QTimeZone zone = m_store.zone();
    const std::optional<int> slot = m_store.eigenerSlot();
    QList<EinsatzTermin> meine;
    for (const EinsatzTermin &t : m_store.imZeitraum(terminwoche::zeitraum(m_montag, zone)))
        if (!slot || t.betrifftSlot(*slot))
            meine.append(t);
    if (meine.isEmpty()) {
        auto *leer =
            design::text(u"Diese Woche keine Termine für dich"_s, TextStil::abschnitt, m_koerper);
        leer->setObjectName(u"meineTermineLeer"_s);
        leer->setAlignment(Qt::AlignCenter);
        spalte->addWidget(leer);
    }
    for (int i = 0; i < 7; ++i) {
        const QDate tag = m_montag.addDays(i);
        const QList<EinsatzTermin> termine = terminwoche::amTag(meine, tag, zone);
        if (termine.isEmpty())
            continue;
        auto *karte = new Karte(m_koerper);
        karte->setObjectName(u"tagKarte_"_s + tag.toString(Qt::ISODate));
        karte->fuegeHinzu(
            terminwoche::tagesKopf(tag, tag == heute, termine.size(), nullptr, karte));
        karte->fuegeHinzu(design::trenner(karte));
        for (const EinsatzTermin &t : termine) {
            QStringList zusatz;
            if (!t.projektName.isEmpty())
                zusatz << u"📁 "_s + t.projektName;
            if (!t.aufgabenText.isEmpty())
                zusatz << t.aufgabenText;
            karte->fuegeHinzu(terminwoche::terminKarte(
                t,
                zone,
                zusatz,
                [this, t] {
                    zeigeTerminEditor(
                        this, m_store, m_kreis, m_projekte, {t, std::nullopt, std::nullopt});
                },
                karte));
            if (t.status == TerminStatus::geplant) {
                auto *ja = design::konturKnopf(u"Bestätigen"_s, karte, u"check_circle"_s);
                ja->setObjectName(u"terminBestaetigen_"_s + t.id);
                design::setzeTon(ja, Ton::erfolg);
                const QString id = t.id;
                connect(ja, &QPushButton::clicked, this, [this, id] {
                    try {
                        m_store.bestaetigen(id);
                    } catch (const std::exception &e) {
                        Hinweisleiste::zeigeIn(
                            this, u"Fehler: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
                    }
                });
                karte->fuegeHinzu(ja);
            }
        }
        spalte->addWidget(karte);
    }
    if (m_store.darfPlanen()) {
        auto *neu = design::primaerKnopf(u"Termin anlegen"_s, m_koerper, u"add"_s, Ton::erfolg);
        neu->setObjectName(u"meineTermineNeu"_s);
        connect(neu, &QPushButton::clicked, this, [this, slot] {
            zeigeTerminEditor(
                this, m_store, m_kreis, m_projekte, {std::nullopt, std::nullopt, slot});
        });
        spalte->addWidget(neu, 0, Qt::AlignRight);
    }
    spalte->addStretch(1);
}
