#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"

#include "logik/plan/Beschriftung.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/leinwand/InstallationsBanner.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/sperren/EtagenSperrPlakette.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct SichtKnopf
{
    LeinwandSicht sicht;
    QString name;
    QString text;
};

// The page is as wide as the window: the plan needs every pixel.
constexpr int leinwandMaxBreite = 100000;

std::optional<projekte::KnotenPfad>
etagenPfad(const QList<ProjektModel> &liste, const QString &projektId, const QString &etageId)
{
    const ProjektModel *p = projekte::findeProjekt(liste, projektId);
    if (!p)
        return std::nullopt;
    for (const auto &g : p->grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen)
                if (e.id == etageId)
                    return projekte::KnotenPfad {projektId, g.id, b.id, e.id};
    return std::nullopt;
}

QString etagenTitel(const QList<ProjektModel> &liste, const projekte::KnotenPfad &pfad)
{
    const GebaeudeModel *b = projekte::findeGebaeude(liste, pfad);
    const EtageModel *e = projekte::findeEtage(liste, pfad);
    if (!b || !e)
        return u"Plan"_s;
    return b->bezeichnung + u" · "_s + e->bezeichnung;
}

} // namespace

LeinwandSeite::LeinwandSeite(const ProjektListeNotifier &projekte,
                             ZeichenZustandRegister &zeichnungen,
                             const QString &projektId,
                             const QString &etageId,
                             Router *router,
                             const Dienste &dienste,
                             QWidget *parent)
    : QWidget(parent)
    , m_router(router)
{
    setObjectName(u"LeinwandSeite"_s);
    const QList<ProjektModel> &liste = projekte.liste();
    const auto pfad = etagenPfad(liste, projektId, etageId);
    auto *rahmen = new SeitenRahmen({pfad ? etagenTitel(liste, *pfad) : u"Plan"_s,
                                     leinwandMaxBreite,
                                     [this] {
                                         if (m_router && m_router->kannZurueck())
                                             m_router->pop();
                                     },
                                     false},
                                    this);
    rahmen->setzeSymbol(u"architecture"_s, Ton::primaer);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rahmen);

    if (!pfad) {
        auto *fehler = new FehlerBox(rahmen);
        fehler->zeige(u"Diese Etage gibt es im Projekt nicht mehr."_s);
        rahmen->inhalt()->addWidget(fehler);
        rahmen->inhalt()->addStretch();
        return;
    }
    ZeichenZustandNotifier &notifier = zeichnungen.etageOeffnen(*pfad);
    // the switch between plan and sections sits in the body, where its tones read
    auto *leiste = new QHBoxLayout;
    leiste->setContentsMargins(0, 0, 0, 0);
    rahmen->inhalt()->addLayout(leiste);
    rahmen->inhalt()->addWidget(
        new InstallationsBanner(notifier, projekte, *pfad, router, dienste.einstellungen, rahmen));
    m_leinwand = new ZeichenLeinwand(notifier, rahmen);
    rahmen->inhalt()->addWidget(m_leinwand, 1);
    if (const LeuchtenStore *leuchten = dienste.leuchten) {
        // the catalogue types the plan draws footprints and the info strip from
        m_leinwand->setzeLeuchtenTypen(leuchten->liste());
        connect(leuchten, &LeuchtenStore::geaendert, m_leinwand, [l = m_leinwand, leuchten] {
            l->setzeLeuchtenTypen(leuchten->liste());
        });
    }
    connect(m_leinwand, &ZeichenLeinwand::hinweis, this, [this](const QString &text, bool fehler) {
        Hinweisleiste::zeigeIn(
            this, text, fehler ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::erfolg);
    });
    // edits written to the store alone (furniture, signs, texts) must show without a state change
    connect(&projekte,
            &ProjektListeNotifier::geaendert,
            m_leinwand,
            &ZeichenLeinwand::projektGeaendert);
    // a change of floor tells how many undo steps it dropped, once per drop
    connect(
        &notifier,
        &ZeichenZustandNotifier::geaendert,
        this,
        [this, n = &notifier, gesehen = notifier.zustand().commandStackVerwurfSequenz]() mutable {
            const ZeichenZustand &z = n->zustand();
            if (z.commandStackVerwurfSequenz == gesehen)
                return;
            gesehen = z.commandStackVerwurfSequenz;
            if (const auto text = plan::verwurfHinweis(z.commandStackVerwurfAnzahl))
                Hinweisleiste::zeigeIn(this, *text, Hinweisleiste::Art::info);
        });
    connect(&notifier, &ZeichenZustandNotifier::hinweis, this, [this](const QString &text) {
        Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::info);
    });

    const SichtKnopf knoepfe[] = {
        {LeinwandSicht::draufsicht, u"sichtDraufsicht"_s, u"Grundriss"_s},
        {LeinwandSicht::nordSchnitt, u"sichtNord"_s, u"Nord"_s},
        {LeinwandSicht::suedSchnitt, u"sichtSued"_s, u"Süd"_s},
        {LeinwandSicht::ostSchnitt, u"sichtOst"_s, u"Ost"_s},
        {LeinwandSicht::westSchnitt, u"sichtWest"_s, u"West"_s},
    };
    QList<QPushButton *> sichtKnoepfe;
    for (const SichtKnopf &k : knoepfe) {
        auto *knopf = design::textKnopf(k.text, rahmen);
        knopf->setObjectName(k.name);
        sichtKnoepfe.append(knopf);
        leiste->addWidget(knopf);
    }
    // the view shown reads in the accent colour, the others stay quiet
    const auto markiere = [sichtKnoepfe](qsizetype aktiv) {
        for (qsizetype i = 0; i < sichtKnoepfe.size(); ++i)
            design::setzeTon(sichtKnoepfe[i], i == aktiv ? Ton::akzent : Ton::neutral);
    };
    for (qsizetype i = 0; i < sichtKnoepfe.size(); ++i)
        connect(sichtKnoepfe[i],
                &QPushButton::clicked,
                m_leinwand,
                [l = m_leinwand, s = knoepfe[i].sicht, markiere, i] {
                    l->setzeSicht(s);
                    markiere(i);
                });
    markiere(0);
    leiste->addStretch();
    if (KollaborationsBereich *kollaboration = dienste.kollaboration) {
        // it only shows the lock and takes or frees it; whether an edit may go ahead is asked of
        // the lock where the edit happens
        m_sperrPlakette = new EtagenSperrPlakette(*kollaboration, projektId, etageId, rahmen);
        leiste->addWidget(m_sperrPlakette);
    }
    auto *einpassen = design::konturKnopf(u"Einpassen"_s, rahmen, u"fit_screen"_s);
    einpassen->setObjectName(u"leinwandEinpassen"_s);
    connect(einpassen, &QPushButton::clicked, m_leinwand, &ZeichenLeinwand::einpassen);
    leiste->addWidget(einpassen);
    m_leinwand->setFocus();
}
