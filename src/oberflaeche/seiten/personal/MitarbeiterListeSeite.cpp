#include "oberflaeche/seiten/personal/MitarbeiterListeSeite.h"

#include "logik/arbeitszeit/Stammdaten.h"
#include "models/firma/MitgliedsEintrag.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/OeffnendeKarte.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/personal/AkteTeile.h"
#include "oberflaeche/seiten/personal/HrGesperrt.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QWidget *marke(const QString &text, Ton ton, const QString &name, QWidget *eltern)
{
    auto *chip = new Karte({QString {}, QString {}, ton, Karte::Grund::getoent}, eltern);
    chip->setObjectName(name);
    chip->spalte()->setContentsMargins(
        abstaende::normal, abstaende::haar, abstaende::normal, abstaende::haar);
    auto *zeile = design::text(text, TextStil::klein, chip);
    design::setzeTon(zeile, ton);
    chip->fuegeHinzu(zeile);
    return chip;
}

QString zusammenfassung(const MitgliedsEintrag &m)
{
    QStringList teile;
    if (!m.personalnummer.trimmed().isEmpty())
        teile << u"Pers-Nr "_s + m.personalnummer.trimmed();
    if (m.eintrittsDatum)
        teile << u"seit "_s + m.eintrittsDatum->toString(u"dd.MM.yyyy"_s);
    teile << stammdaten::beschaeftigungsLabel(m.beschaeftigungsart);
    return teile.join(u" · "_s);
}

} // namespace

MitarbeiterListeSeite::MitarbeiterListeSeite(Mitarbeiterkreis &kreis,
                                             FirmenSlots &mitglieder,
                                             Router *router,
                                             QWidget *parent)
    : SeitenRahmen({u"Mitarbeiter"_s, 1500, zurueckPer(router), true}, parent)
    , m_kreis(kreis)
    , m_mitglieder(mitglieder)
    , m_router(router)
{
    setObjectName(u"mitarbeiterListeSeite"_s);
    setzeSymbol(u"people"_s, Ton::primaer);
    connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, &MitarbeiterListeSeite::neuZeichnen);
    neuZeichnen();
}

void MitarbeiterListeSeite::neuZeichnen()
{
    auto *spalte = neuerKoerper(m_koerper, abstaende::normal);
    if (!m_kreis.hrFreigabe()) {
        setzeUntertitel({});
        spalte->addWidget(personalseiten::hrGesperrt(m_koerper));
        return;
    }
    const QString schluessel = m_kreis.lizenzSchluessel();
    if (schluessel.isEmpty()) {
        setzeUntertitel({});
        spalte->addWidget(
            akteteile::mittig(u"Die Personalverwaltung steht nur Mitgliedern einer aktiven "
                              u"Firma zur Verfügung."_s,
                              m_koerper,
                              u"mitarbeiterOhneFirma"_s));
        return;
    }
    setzeUntertitel(u"Stammdaten · Beschäftigung · Akte"_s);
    FirmenSlotsStore &plaetze = m_mitglieder.fuer(schluessel);
    connect(&plaetze,
            &FirmenSlotsStore::geaendert,
            this,
            &MitarbeiterListeSeite::neuZeichnen,
            Qt::UniqueConnection);
    if (plaetze.fehler() && !plaetze.geladen()) {
        spalte->addWidget(akteteile::mittig(
            u"Fehler: "_s + *plaetze.fehler(), m_koerper, u"mitarbeiterFehler"_s));
        return;
    }
    if (!plaetze.geladen()) {
        auto *warten = new QProgressBar(m_koerper);
        warten->setObjectName(u"mitarbeiterLaden"_s);
        warten->setRange(0, 0);
        warten->setTextVisible(false);
        warten->setMaximumWidth(240);
        spalte->addWidget(warten, 0, Qt::AlignHCenter);
        return;
    }
    QList<MitgliedsEintrag> liste;
    for (const MitgliedsEintrag &m : plaetze.liste())
        if (!m.email.trimmed().isEmpty())
            liste.append(m);
    std::stable_sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) {
        return a.slotNr < b.slotNr;
    });
    if (liste.isEmpty()) {
        spalte->addWidget(
            akteteile::mittig(u"Noch keine Mitarbeiter eingeladen.\n\nMitarbeiter legst du "
                              u"in der Firmenverwaltung an."_s,
                              m_koerper,
                              u"mitarbeiterLeer"_s));
        return;
    }
    for (const MitgliedsEintrag &m : liste) {
        const QString ziel = u"/personal/mitarbeiter/"_s + QString::number(m.slotNr);
        auto *karte = new OeffnendeKarte(
            [r = QPointer<Router>(m_router), ziel] {
                if (r)
                    r->push(ziel);
            },
            m_koerper);
        karte->setObjectName(u"mitarbeiter_"_s + QString::number(m.slotNr));
        auto *zeile = new QWidget(karte);
        auto *reihe = design::reihe(zeile, {}, abstaende::normal);
        auto *kuerzel = design::text(stammdaten::initialen(m), TextStil::abschnitt, zeile);
        kuerzel->setObjectName(u"mitarbeiterInitialen"_s);
        kuerzel->setAlignment(Qt::AlignCenter);
        kuerzel->setFixedSize(40, 40);
        kuerzel->setStyleSheet(u"border-radius: 20px; background: palette(highlight); "
                               u"color: palette(highlighted-text);"_s);
        reihe->addWidget(kuerzel, 0, Qt::AlignTop);
        auto *text = new QWidget(zeile);
        auto *zeilen = design::spalte(text, {}, abstaende::haar);
        const QString name = m.anzeigeName().isEmpty() ? m.email : m.anzeigeName();
        auto *titel = design::text(name, TextStil::abschnitt, text);
        titel->setObjectName(u"mitarbeiterName"_s);
        zeilen->addWidget(titel);
        zeilen->addWidget(design::text(m.email, TextStil::klein, text));
        auto *summe = design::text(zusammenfassung(m), TextStil::klein, text);
        summe->setObjectName(u"mitarbeiterZusammenfassung"_s);
        zeilen->addWidget(summe);
        if (!m.stammdatenAenderungsAntrag.isEmpty())
            zeilen->addWidget(
                marke(u"⏳ Änderungsantrag offen"_s, Ton::erfolg, u"mitarbeiterAntrag"_s, text),
                0,
                Qt::AlignLeft);
        const QStringList fehlt = stammdaten::luecken(m);
        if (!fehlt.isEmpty()) {
            auto *marken = new QWidget(text);
            marken->setObjectName(u"mitarbeiterLuecken"_s);
            auto *umbruch = new design::UmbruchReihe(abstaende::eng, marken);
            umbruch->setContentsMargins(0, abstaende::haar, 0, 0);
            for (const QString &luecke : fehlt)
                umbruch->addWidget(marke(luecke, Ton::warnung, u"mitarbeiterLuecke"_s, marken));
            zeilen->addWidget(marken);
        }
        reihe->addWidget(text, 1);
        reihe->addWidget(design::symbolBild(u"chevron_right"_s, Ton::neutral, 24, zeile));
        karte->fuegeHinzu(zeile);
        spalte->addWidget(karte);
    }
    spalte->addStretch(1);
}
