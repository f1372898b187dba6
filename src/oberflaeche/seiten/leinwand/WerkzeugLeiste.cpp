#include "oberflaeche/seiten/leinwand/WerkzeugLeiste.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

WerkzeugLeiste::WerkzeugLeiste(ZeichenZustandNotifier &notifier,
                               std::function<QList<LeuchteModel>()> leuchtenTypen,
                               QWidget *parent)
    : QWidget(parent)
    , m_n(&notifier)
    , m_typen(std::move(leuchtenTypen))
{
    setObjectName(u"werkzeugLeiste"_s);
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(4);
    const auto knopf = [&](const QString &name, const QString &text) {
        auto *k = design::textKnopf(text, this);
        k->setObjectName(name);
        zeile->addWidget(k);
        return k;
    };
    m_auswaehlen = knopf(u"werkzeugAuswaehlen"_s, u"Auswählen"_s);
    m_raum = knopf(u"werkzeugRaum"_s, u"Raum zeichnen"_s);
    m_leuchte = knopf(u"werkzeugLeuchte"_s, u"Leuchte setzen"_s);
    m_loeschen = knopf(u"werkzeugLoeschen"_s, u"Löschen"_s);
    m_undo = knopf(u"werkzeugRueckgaengig"_s, u"Rückgängig"_s);
    connect(m_auswaehlen, &QPushButton::clicked, this, [this] {
        if (m_n)
            m_n->werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    });
    connect(m_raum, &QPushButton::clicked, this, [this] {
        if (!m_n)
            return;
        m_n->werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::polygonZeichnen);
        m_n->werkzeuge().ebeneWechseln(ZeichenEbene::raum);
    });
    connect(m_leuchte, &QPushButton::clicked, this, &WerkzeugLeiste::leuchteWaehlen);
    connect(m_loeschen, &QPushButton::clicked, this, [this] {
        if (m_n)
            m_n->werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::loeschen);
    });
    connect(m_undo, &QPushButton::clicked, this, [this] {
        if (m_n)
            m_n->undo();
    });
    connect(&notifier, &ZeichenZustandNotifier::geaendert, this, &WerkzeugLeiste::aktualisieren);
    aktualisieren();
}

QPushButton *WerkzeugLeiste::knopf(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void WerkzeugLeiste::leuchteWaehlen()
{
    if (!m_n)
        return;
    const QList<LeuchteModel> typen = m_typen ? m_typen() : QList<LeuchteModel>();
    if (typen.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this, u"Die Leuchtenbibliothek ist leer."_s, Hinweisleiste::Art::info);
        return;
    }
    auto *menue = new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    for (const LeuchteModel &t : typen) {
        const QString name =
            t.hersteller.isEmpty() ? t.modellName : t.hersteller + u" "_s + t.modellName;
        menue->addAction(name, this, [this, id = t.id] {
            if (!m_n)
                return;
            m_n->werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
            m_n->leuchten().leuchteVorbereitenFuerPlatzierung(id);
        });
    }
    menue->popup(m_leuchte->mapToGlobal(QPoint(0, m_leuchte->height())));
}

void WerkzeugLeiste::aktualisieren()
{
    if (!m_n)
        return;
    const ZeichenZustand &z = m_n->zustand();
    const ZeichenWerkzeug w = z.aktivesWerkzeug;
    const bool raum = w == ZeichenWerkzeug::polygonZeichnen && z.aktiveEbene == ZeichenEbene::raum;
    design::setzeTon(m_auswaehlen, w == ZeichenWerkzeug::auswaehlen ? Ton::akzent : Ton::neutral);
    design::setzeTon(m_raum, raum ? Ton::akzent : Ton::neutral);
    design::setzeTon(m_leuchte, w == ZeichenWerkzeug::leuchteSetzen ? Ton::akzent : Ton::neutral);
    design::setzeTon(m_loeschen, w == ZeichenWerkzeug::loeschen ? Ton::akzent : Ton::neutral);
    // undo is an action, not a tool: it never reads as the one in force
    design::setzeTon(m_undo, Ton::neutral);
    m_undo->setEnabled(m_n->kannUndo() || !z.aktivePunkte.isEmpty());
}
