#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotKachel.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace lieferantangebotkachel {

QString mengeText(double menge)
{
    return zahl::fest(menge, std::trunc(menge) == menge ? 0 : 2);
}

QString preisText(qint64 centProEinheit)
{
    if (centProEinheit == 0)
        return {};
    return geld::mitPunkt(centProEinheit) + u" €"_s;
}

namespace {

QFrame *rahmen(QWidget *eltern)
{
    auto *f = new QFrame(eltern);
    f->setProperty("kasten", AppDesign::name(Ton::neutral));
    return f;
}

} // namespace

QWidget *kachel(const LieferantAngebotPosition &p, QWidget *eltern)
{
    QFrame *f = rahmen(eltern);
    f->setObjectName(u"laPosition"_s);
    auto *zeile = new QHBoxLayout(f);
    zeile->setContentsMargins(
        abstaende::weit, abstaende::normal, abstaende::weit, abstaende::normal);
    zeile->setSpacing(abstaende::weit);
    auto *nummer = design::text(QString::number(p.positionsNummer), TextStil::hinweis, f);
    nummer->setObjectName(u"laPosNummer"_s);
    zeile->addWidget(nummer, 0, Qt::AlignTop);

    auto *mitte = new QVBoxLayout;
    mitte->setSpacing(abstaende::haar);
    auto *name = design::text(p.bezeichnung, TextStil::abschnitt, f);
    name->setObjectName(u"laPosBezeichnung"_s);
    name->setWordWrap(true);
    mitte->addWidget(name);
    if (!p.beschreibung.isEmpty()) {
        auto *beschreibung = design::text(p.beschreibung, TextStil::klein, f);
        beschreibung->setWordWrap(true);
        mitte->addWidget(beschreibung);
    }
    QStringList nummern;
    if (!p.lieferantenArtikelnummer.isEmpty())
        nummern << u"Lief.-ArtNr "_s + p.lieferantenArtikelnummer;
    if (!p.ean.isEmpty())
        nummern << u"EAN "_s + p.ean;
    if (!nummern.isEmpty()) {
        auto *kennung = design::text(nummern.join(u" · "_s), TextStil::hinweis, f);
        kennung->setObjectName(u"laPosKennung"_s);
        kennung->setWordWrap(true);
        mitte->addWidget(kennung);
    }
    zeile->addLayout(mitte, 1);

    auto *menge = design::text(mengeText(p.menge) + u' ' + p.einheit, TextStil::koerper, f);
    menge->setObjectName(u"laPosMenge"_s);
    menge->setAlignment(Qt::AlignRight | Qt::AlignTop);
    zeile->addWidget(menge, 0, Qt::AlignTop);
    const QString preis = preisText(p.ekProEinheitInCent);
    auto *ek = design::text(preis.isEmpty() ? u"—"_s : preis, TextStil::abschnitt, f);
    ek->setObjectName(u"laPosPreis"_s);
    ek->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // a line the supplier left unpriced is the gap to ask about
    if (preis.isEmpty()) {
        design::setzeTon(ek, Ton::fehler);
        ek->setToolTip(u"Kein Preis angeboten"_s);
    }
    zeile->addWidget(ek, 0, Qt::AlignTop);
    return f;
}

QWidget *leer(QWidget *eltern)
{
    QFrame *f = rahmen(eltern);
    f->setObjectName(u"laPositionenLeer"_s);
    auto *l = new QVBoxLayout(f);
    l->setContentsMargins(abstaende::weit, abstaende::weit, abstaende::weit, abstaende::weit);
    auto *t = design::text(u"Keine Positionen — durch Verknüpfung mit einer Anfrage werden die "
                           u"Positionen automatisch übernommen."_s,
                           TextStil::hinweis,
                           f);
    t->setObjectName(u"laPositionenHinweis"_s);
    t->setWordWrap(true);
    l->addWidget(t);
    return f;
}

} // namespace lieferantangebotkachel
