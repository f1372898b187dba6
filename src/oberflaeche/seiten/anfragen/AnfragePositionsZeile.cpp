#include "oberflaeche/seiten/anfragen/AnfragePositionsZeile.h"

#include "kern/Geld.h"
#include "logik/anfragen/AnfrageRegeln.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/belege/DatanormSuche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace anfragezeile {

QString mengeText(double menge)
{
    return menge == std::floor(menge) ? QString::number(menge, 'f', 0)
                                      : QString::number(menge, 'g', 12);
}

QString geldText(qint64 cent)
{
    return cent == 0 ? QString() : anfragen::punktBetrag(cent).chopped(2);
}

qint64 cent(const QString &text)
{
    return geld::liesSkaliert(text.trimmed(), 2).value_or(0);
}

} // namespace anfragezeile

namespace {

// the menu's entries: Material (hand-made or from the bill), service, heading, subtotal
const AnfragePositionsTyp zeilenTypen[] = {AnfragePositionsTyp::manuell,
                                           AnfragePositionsTyp::dienstleistung,
                                           AnfragePositionsTyp::ueberschrift,
                                           AnfragePositionsTyp::zwischensumme};

int zeilenTypIndex(AnfragePositionsTyp t)
{
    switch (t) {
    case AnfragePositionsTyp::dienstleistung:
        return 1;
    case AnfragePositionsTyp::ueberschrift:
        return 2;
    case AnfragePositionsTyp::zwischensumme:
        return 3;
    default:
        return 0;
    }
}

QLineEdit *zeilenFeld(const QString &text, const QString &hinweis, QWidget *eltern, int breite)
{
    auto *f = new QLineEdit(text, eltern);
    f->setPlaceholderText(hinweis);
    f->setAccessibleName(hinweis);
    if (breite > 0)
        f->setMaximumWidth(breite);
    return f;
}

} // namespace

AnfragePositionsZeile::AnfragePositionsZeile(Angaben angaben, QWidget *parent)
    : QWidget(parent)
    , m_a(std::move(angaben))
    , m_gebautFuer(m_a.position.typ)
{
    const AnfragePosition &p = m_a.position;
    setObjectName(u"anfragePosition_"_s + p.id);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto *oben = new QHBoxLayout;
    spalte->addLayout(oben);
    if (p.positionsNummer > 0)
        oben->addWidget(
            design::text(u"#"_s + QString::number(p.positionsNummer), TextStil::klein, this));
    auto *typ = new QComboBox(this);
    typ->setObjectName(u"typ"_s);
    typ->setToolTip(u"Positionstyp ändern"_s);
    typ->addItems({u"Material"_s, u"Dienstleistung"_s, u"Zwischenzeile"_s, u"Zwischensumme"_s});
    typ->setCurrentIndex(zeilenTypIndex(p.typ));
    oben->addWidget(typ);
    connect(typ, &QComboBox::activated, this, [this](int i) {
        const AnfragePosition neu = anfragen::mitTyp(m_a.position, zeilenTypen[i]);
        if (neu == m_a.position)
            return;
        m_a.position = neu;
        melde();
    });

    if (p.typ == AnfragePositionsTyp::zwischensumme) {
        m_summe = design::text(QString(), TextStil::koerper, this);
        m_summe->setObjectName(u"zwischensumme"_s);
        oben->addWidget(m_summe, 1);
        setzeZwischensumme(m_a.zwischensumme);
    } else {
        auto *bez = zeilenFeld(p.bezeichnung,
                               p.typ == AnfragePositionsTyp::ueberschrift ? u"Freitext eingeben …"_s
                                                                          : u"Bezeichnung"_s,
                               this,
                               0);
        bez->setObjectName(u"bezeichnung"_s);
        oben->addWidget(bez, 1);
        m_bezeichnung = bez;
        if (p.typ != AnfragePositionsTyp::ueberschrift) {
            auto *katalog = new QToolButton(this);
            katalog->setObjectName(u"datanorm"_s);
            katalog->setText(u"Katalog"_s);
            katalog->setToolTip(u"Artikel aus dem DATANORM-Katalog übernehmen"_s);
            katalog->setAccessibleName(katalog->toolTip());
            oben->addWidget(katalog);
            connect(katalog, &QToolButton::clicked, this, [this] { ausKatalog(); });
        }
        connect(bez, &QLineEdit::textEdited, this, [this](const QString &t) {
            m_a.position.bezeichnung = t;
            melde();
        });
    }
    auto *weg = new QToolButton(this);
    weg->setObjectName(u"entfernen"_s);
    weg->setText(u"✕"_s);
    weg->setToolTip(u"Position entfernen"_s);
    weg->setAccessibleName(weg->toolTip());
    oben->addWidget(weg);
    connect(weg, &QToolButton::clicked, this, [this] {
        if (m_a.entfernen)
            m_a.entfernen();
    });

    if (p.istStruktur()) {
        if (p.typ == AnfragePositionsTyp::ueberschrift)
            spalte->addWidget(
                design::text(u"Zwischenzeile — keine Kalkulation"_s, TextStil::hinweis, this));
        return;
    }
    auto *unten = new QHBoxLayout;
    spalte->addLayout(unten);
    auto *menge = zeilenFeld(anfragezeile::mengeText(p.menge), u"Menge"_s, this, 90);
    menge->setObjectName(u"menge"_s);
    auto *einheit = zeilenFeld(p.einheit, u"Einheit"_s, this, 70);
    einheit->setObjectName(u"einheit"_s);
    auto *ek = zeilenFeld(anfragezeile::geldText(p.ekProEinheitInCent), u"EK €"_s, this, 110);
    ek->setObjectName(u"ek"_s);
    m_ek = ek;
    auto *ziel =
        zeilenFeld(anfragezeile::geldText(p.wunschZielpreisInCent), u"Ziel €"_s, this, 110);
    ziel->setObjectName(u"ziel"_s);
    for (QWidget *w : {static_cast<QWidget *>(menge),
                       static_cast<QWidget *>(einheit),
                       static_cast<QWidget *>(ek),
                       static_cast<QWidget *>(ziel)})
        unten->addWidget(w);
    auto *angefragt = new QCheckBox(u"angefragt"_s, this);
    angefragt->setObjectName(u"angefragt"_s);
    angefragt->setChecked(p.wirdAngefragt);
    angefragt->setEnabled(m_a.anfrageSchaltbar);
    unten->addWidget(angefragt);
    unten->addStretch();
    connect(menge, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (const auto m = geld::liesSkaliert(t.trimmed(), 6)) {
            m_a.position.menge = static_cast<double>(*m) / 1e6;
            melde();
        }
    });
    connect(einheit, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_a.position.einheit = t;
        melde();
    });
    connect(ek, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_a.position.ekProEinheitInCent = anfragezeile::cent(t);
        melde();
    });
    connect(ziel, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_a.position.wunschZielpreisInCent = anfragezeile::cent(t);
        melde();
    });
    connect(angefragt, &QCheckBox::toggled, this, [this](bool an) {
        m_a.position.wirdAngefragt = an;
        melde();
    });
}

void AnfragePositionsZeile::setzeZwischensumme(qint64 cent)
{
    m_a.zwischensumme = cent;
    if (m_summe)
        m_summe->setText(u"Zwischensumme "_s + anfragen::punktBetrag(cent));
}

// The article's texts and price go into the line and into the fields showing them; what the
// catalogue does not have stays as the line had it.
void AnfragePositionsZeile::ausKatalog()
{
    if (!m_a.datanorm) {
        Hinweisleiste::zeigeIn(this, datanorm::nichtVerfuegbar, Hinweisleiste::Art::warnung);
        return;
    }
    auto *suche = new DatanormSuche(*m_a.datanorm, m_a.position.bezeichnung, this);
    suche->setAttribute(Qt::WA_DeleteOnClose);
    connect(suche, &QDialog::accepted, this, [this, suche] {
        const auto artikel = suche->gewaehlt();
        if (!artikel)
            return;
        m_a.position = anfragen::mitKatalogArtikel(m_a.position,
                                                   {artikel->bezeichnungVoll(),
                                                    artikel->ean,
                                                    artikel->artikelNummer,
                                                    artikel->mengenEinheit,
                                                    artikel->effektiverPreisProStueckInCent()});
        if (m_bezeichnung)
            m_bezeichnung->setText(m_a.position.bezeichnung);
        if (m_ek && artikel->effektiverPreisProStueckInCent() >= 1)
            m_ek->setText(anfragezeile::geldText(m_a.position.ekProEinheitInCent));
        if (auto *einheit = findChild<QLineEdit *>(u"einheit"_s))
            einheit->setText(m_a.position.einheit);
        melde();
    });
    suche->open();
}

void AnfragePositionsZeile::melde()
{
    if (m_a.geaendert)
        m_a.geaendert(m_a.position);
}
