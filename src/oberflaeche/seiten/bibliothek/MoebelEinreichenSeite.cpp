#include "oberflaeche/seiten/bibliothek/MoebelEinreichenSeite.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/InfoKarte.h"
#include "oberflaeche/seiten/bibliothek/EinreichenFormular.h"
#include "oberflaeche/seiten/bibliothek/MoebelEinreichenFormular.h"

#include <QVBoxLayout>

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
    m_formular = new MoebelEinreichenFormular(MoebelEinreichenFormular::Gastgeber::blatt,
                                              einreichungsDienste(dienste),
                                              *dienste.dateiWahl);
    baueEinreichenBlatt(this, u"Möbel einreichen"_s, m_formular);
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
