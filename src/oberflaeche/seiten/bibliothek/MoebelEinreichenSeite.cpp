#include "oberflaeche/seiten/bibliothek/MoebelEinreichenSeite.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/InfoKarte.h"
#include "oberflaeche/seiten/bibliothek/MoebelEinreichenFormular.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

MoebelEinreichung::Dienste einreichungsDienste(const MoebelEinreichenDienste &d)
{
    return {*d.anmeldung, *d.dokumente, *d.dateien};
}

} // namespace

MoebelEinreichenSheet::MoebelEinreichenSheet(const MoebelEinreichenDienste &dienste,
                                             QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"moebelEinreichenSheet"_s);
    setWindowTitle(u"Möbel einreichen"_s);
    setModal(true);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(16, 12, 16, 16);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::text(u"Möbel einreichen"_s, TextStil::titel, this), 1);
    auto *schliessen = new QToolButton(this);
    schliessen->setObjectName(u"schliessen"_s);
    schliessen->setText(u"✕"_s);
    schliessen->setToolTip(u"Schließen"_s);
    schliessen->setAutoRaise(true);
    connect(schliessen, &QToolButton::clicked, this, &QDialog::reject);
    kopf->addWidget(schliessen);
    spalte->addLayout(kopf);

    auto *rollen = new QScrollArea(this);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    m_formular = new MoebelEinreichenFormular(MoebelEinreichenFormular::Gastgeber::blatt,
                                              einreichungsDienste(dienste),
                                              *dienste.dateiWahl);
    rollen->setWidget(m_formular);
    spalte->addWidget(rollen, 1);
    QPointer<MoebelEinreichenSheet> selbst(this);
    m_formular->beiErfolg([selbst] {
        if (selbst)
            selbst->accept();
    });
    // its notices at its own foot while it is open
    new Hinweisleiste(this);
    const QWidget *fenster = parent ? parent->window() : nullptr;
    const int hoehe = fenster ? int(fenster->height() * 0.85) : 640;
    resize(560, std::max(480, hoehe));
}

MoebelEinreichenSeite::MoebelEinreichenSeite(const MoebelEinreichenDienste &dienste,
                                             std::function<void()> zurueck,
                                             QWidget *parent)
    : SeitenRahmen({u"Möbel-Bibliothek erweitern"_s, 1100, zurueck, true}, parent)
{
    setObjectName(u"moebelEinreichenSeite"_s);
    auto *hinweis = new InfoKarte(u"So funktioniert es"_s, u"lightbulb"_s, Ton::akzent, this);
    hinweis->fuegeTextHinzu(
        u"Lade ein 3D-Modell hoch (GLB/GLTF/OBJ/FBX/3DS/DAE) — entweder als ZIP-Bundle mit "
        "Texturen oder als Einzeldateien (OBJ+MTL+Texturen). Nach Prüfung wird das Möbelstück in "
        "die globale Bibliothek aufgenommen und steht allen Nutzern zur Verfügung."_s);
    inhalt()->addWidget(hinweis);
    m_formular = new MoebelEinreichenFormular(MoebelEinreichenFormular::Gastgeber::seite,
                                              einreichungsDienste(dienste),
                                              *dienste.dateiWahl,
                                              this);
    inhalt()->addWidget(m_formular);
    inhalt()->addStretch(1);
    m_formular->beiErfolg([zurueck] {
        if (zurueck)
            zurueck();
    });
}
