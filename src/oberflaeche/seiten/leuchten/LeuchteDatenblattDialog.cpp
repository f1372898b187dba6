#include "oberflaeche/seiten/leuchten/LeuchteDatenblattDialog.h"

#include "logik/leuchten/LeuchtenDatenblatt.h"
#include "models/leuchte/LeuchteModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/InfoKarte.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/seiten/leuchten/LvkPolarBild.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int datenblattBreite = 560;
// Share of the window's height the sheet opens with.
constexpr double datenblattHoehenAnteil = 0.85;

QString datenblattSymbol(const QString &titel)
{
    if (titel == u"Elektrotechnik"_s)
        return u"bolt"_s;
    if (titel == u"Lichttechnik"_s)
        return u"lightbulb"_s;
    if (titel == u"Geometrie"_s)
        return u"straighten"_s;
    if (titel == u"UGR-Bewertung"_s)
        return u"visibility"_s;
    return u"sell"_s;
}

QWidget *datenblattUgrKarte(QWidget *eltern)
{
    auto *karte = new Karte({{}, {}, Ton::primaer, Karte::Grund::getoent}, eltern);
    karte->setObjectName(u"datenblattUgrInfo"_s);
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(
        design::symbolBild(u"info_outline"_s, Ton::akzent, 20, karte), 0, Qt::AlignTop);
    zeile->addWidget(
        design::text(QString::fromUtf16(datenblatt::ugrErklaerung), TextStil::klein, karte), 1);
    karte->spalte()->addLayout(zeile);
    return karte;
}

QWidget *datenblattWarnungen(const QStringList &texte, QWidget *eltern)
{
    auto *karte = new Karte(
        {u"Parser-Warnungen"_s, u"warning_amber"_s, Ton::warnung, Karte::Grund::getoent}, eltern);
    karte->setObjectName(u"datenblattWarnungen"_s);
    for (const QString &text : texte) {
        auto *zeile = new QHBoxLayout;
        zeile->addWidget(
            design::symbolBild(u"warning_amber"_s, Ton::warnung, 16, karte), 0, Qt::AlignTop);
        zeile->addWidget(design::text(text, TextStil::klein, karte), 1);
        karte->spalte()->addLayout(zeile);
    }
    return karte;
}

} // namespace

LeuchteDatenblattDialog::LeuchteDatenblattDialog(const LeuchteModel &leuchte, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"leuchteDatenblatt"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    const datenblatt::Datenblatt blatt = datenblatt::aus(leuchte);
    setWindowTitle(blatt.titel);
    setMinimumWidth(datenblattBreite);
    if (parent && parent->window())
        resize(datenblattBreite,
               static_cast<int>(parent->window()->height() * datenblattHoehenAnteil));

    auto *aussen = new QVBoxLayout(this);
    auto *flaeche = new QScrollArea(this);
    flaeche->setWidgetResizable(true);
    flaeche->setFrameShape(QFrame::NoFrame);
    auto *koerper = new QWidget(flaeche);
    koerper->setObjectName(u"datenblattKoerper"_s);
    auto *spalte = new QVBoxLayout(koerper);
    spalte->setSpacing(abstaende::weit);

    spalte->addWidget(new LvkPolarBild(leuchte, false, koerper));
    auto *titel = design::text(blatt.titel, TextStil::titel, koerper);
    titel->setObjectName(u"datenblattTitel"_s);
    spalte->addWidget(titel);
    spalte->addWidget(design::text(blatt.hersteller, TextStil::hinweis, koerper));
    if (!blatt.artikelZeile.isEmpty()) {
        auto *artikel = design::text(blatt.artikelZeile, TextStil::klein, koerper);
        artikel->setObjectName(u"datenblattArtikel"_s);
        spalte->addWidget(artikel);
    }
    for (const datenblatt::Sektion &s : blatt.sektionen) {
        auto *karte = new InfoKarte(s.titel, datenblattSymbol(s.titel), Ton::akzent, koerper);
        karte->setObjectName(u"datenblatt_"_s + s.titel);
        for (const datenblatt::Zeile &z : s.zeilen)
            karte->fuegeInfoZeileHinzu(z.label, z.wert);
        spalte->addWidget(karte);
        if (s.titel == u"UGR-Bewertung"_s)
            spalte->addWidget(datenblattUgrKarte(koerper));
    }
    if (!blatt.warnungen.isEmpty())
        spalte->addWidget(datenblattWarnungen(blatt.warnungen, koerper));
    spalte->addStretch();
    flaeche->setWidget(koerper);
    aussen->addWidget(flaeche, 1);

    auto *knoepfe = new QDialogButtonBox(this);
    auto *schliessen = design::konturKnopf(u"Schließen"_s, this);
    schliessen->setObjectName(u"datenblattSchliessen"_s);
    knoepfe->addButton(schliessen, QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    aussen->addWidget(knoepfe);
}
