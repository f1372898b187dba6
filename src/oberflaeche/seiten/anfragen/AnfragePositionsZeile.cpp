#include "oberflaeche/seiten/anfragen/AnfragePositionsZeile.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/anfragen/AnfrageRegeln.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/belege/DatanormSuche.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace anfragezeile {

QString mengeText(double menge)
{
    return zahl::anzeigeKurz(menge, 12);
}

QString geldText(qint64 cent)
{
    return cent == 0 ? QString() : anfragen::eingabeBetrag(cent);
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

QComboBox *zeilenTypMenue(AnfragePositionsTyp typ, QWidget *eltern)
{
    auto *menue = new QComboBox(eltern);
    menue->setObjectName(u"typ"_s);
    menue->setToolTip(u"Positionstyp ändern"_s);
    menue->setAccessibleName(menue->toolTip());
    menue->addItems({u"Material"_s, u"Dienstleistung"_s, u"Zwischenzeile"_s, u"Zwischensumme"_s});
    menue->setCurrentIndex(zeilenTypIndex(typ));
    return menue;
}

// The whole box takes the tap, not only the drawn square, so a finger hits it.
class AnfrageZeilenHaken final : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

QString angefragtTipp(bool angefragt, bool schaltbar)
{
    if (schaltbar)
        return angefragt ? u"Wird an Lieferant angefragt — anklicken zum Abwählen"_s
                         : u"Nicht anfragen — anklicken zum Anfragen"_s;
    return angefragt ? u"Angefragt"_s : u"Nicht angefragt"_s;
}

} // namespace

AnfragePositionsZeile::AnfragePositionsZeile(Angaben angaben, QWidget *parent)
    : QWidget(parent)
    , m_a(std::move(angaben))
    , m_gebautFuer(m_a.position.typ)
    , m_mengeText(anfragezeile::mengeText(m_a.position.menge))
    , m_ekText(anfragezeile::geldText(m_a.position.ekProEinheitInCent))
    , m_zielText(anfragezeile::geldText(m_a.position.wunschZielpreisInCent))
{
    setObjectName(u"anfragePosition_"_s + m_a.position.id);
    design::spalte(this, {});
    if (m_a.position.istStruktur())
        baueAnzeige();
    else
        baueKarte();
}

void AnfragePositionsZeile::baueKarte()
{
    const AnfragePosition &p = m_a.position;
    m_karte = new PositionEditorCard(m_a.artikel, this);
    layout()->addWidget(m_karte);

    m_kopf = new QWidget;
    auto *kopf = design::reihe(m_kopf, {}, abstaende::eng);
    m_angefragt = new AnfrageZeilenHaken(m_kopf);
    m_angefragt->setObjectName(u"angefragt"_s);
    m_angefragt->setMinimumSize(48, 48);
    m_angefragt->setChecked(p.wirdAngefragt);
    // a sent inquiry keeps what was asked; the box shows it dimmed
    m_angefragt->setEnabled(m_a.anfrageSchaltbar);
    kopf->addWidget(m_angefragt);
    connect(m_angefragt, &QCheckBox::toggled, this, [this](bool an) {
        m_a.position.wirdAngefragt = an;
        zeigeAngefragt();
        melde();
    });
    baueNummerUndTyp(kopf, m_kopf);
    auto *katalog = design::textWerkzeug(
        u"Katalog"_s, u"Artikel aus dem DATANORM-Katalog übernehmen"_s, u"datanorm"_s, m_kopf);
    kopf->addWidget(katalog);
    connect(katalog, &QToolButton::clicked, this, [this] { ausKatalog(); });

    m_ean = zeilenFeld(p.ean, u"EAN"_s, nullptr, 0);
    m_ean->setObjectName(u"ean"_s);
    connect(m_ean, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_a.position.ean = t;
        melde();
    });
    m_liefArtNr = zeilenFeld(p.lieferantenArtikelnummer, u"Lief.-ArtNr"_s, nullptr, 0);
    m_liefArtNr->setObjectName(u"liefArtNr"_s);
    connect(m_liefArtNr, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_a.position.lieferantenArtikelnummer = t;
        melde();
    });

    auto *notizen =
        new NotizenEditor(u"Notizen / Belegtexte"_s, BelegNotizTags {BelegNotizZielgruppe::intern});
    notizen->setzeNotizen(p.notizen);
    connect(notizen, &NotizenEditor::geaendert, this, [this](const QList<BelegNotiz> &liste) {
        m_a.position.notizen = liste;
        melde();
    });
    m_notizen = notizen;
    zeigeAngefragt();
    zeigeKarte();
}

// The card is described anew after every edit, so its total, hints and notes count follow the
// line; the fields keep the texts as typed.
void AnfragePositionsZeile::baueNummerUndTyp(QHBoxLayout *reihe, QWidget *eltern)
{
    const AnfragePosition &p = m_a.position;
    if (p.positionsNummer > 0)
        reihe->addWidget(
            design::text(u"#"_s + QString::number(p.positionsNummer), TextStil::klein, eltern));
    auto *typ = zeilenTypMenue(p.typ, eltern);
    reihe->addWidget(typ);
    connect(typ, &QComboBox::activated, this, [this](int i) {
        const AnfragePosition neu = anfragen::mitTyp(m_a.position, zeilenTypen[i]);
        if (neu == m_a.position)
            return;
        m_a.position = neu;
        melde();
    });
}

void AnfragePositionsZeile::zeigeKarte()
{
    const AnfragePosition &p = m_a.position;
    PositionEditorCard::Angaben g;
    if (p.appArtikelId && !p.appArtikelId->isEmpty())
        g.appArtikelId = p.appArtikelId;
    g.bezeichnung = p.bezeichnung;
    g.onBezeichnung = [this](const QString &t) {
        m_a.position.bezeichnung = t;
        melde();
    };
    g.zusatzFelder = {m_ean, m_liefArtNr};
    g.menge = {m_mengeText, [this](const QString &t) {
                   m_mengeText = t;
                   const auto m = zahl::menge(t);
                   if (!std::holds_alternative<double>(m))
                       return;
                   m_a.position.menge = std::get<double>(m);
                   melde();
               }};
    g.bestellEinheit = p.bestellEinheit;
    g.verpackungsmenge = p.verpackungsmenge;
    g.einheit = p.einheit.isEmpty() ? std::nullopt : std::optional<QString>(p.einheit);
    g.onBestellEinheit = [this](BestellEinheit e) {
        m_a.position.bestellEinheit = e;
        m_a.position.einheit = bestelleinheit::kurz(e);
        melde();
    };
    g.ek = PositionEditorCard::Feld {m_ekText, [this](const QString &t) {
                                         m_ekText = t;
                                         // a price that does not read keeps the last one;
                                         // the card says why
                                         if (const auto c = positioneditor::cent(t)) {
                                             m_a.position.ekProEinheitInCent = *c;
                                             melde();
                                         }
                                     }};
    g.ziel = PositionEditorCard::Feld {m_zielText, [this](const QString &t) {
                                           m_zielText = t;
                                           if (const auto c = positioneditor::cent(t)) {
                                               m_a.position.wunschZielpreisInCent = *c;
                                               melde();
                                           }
                                       }};
    g.notizenEditor = m_notizen;
    g.notizenAnzahl = static_cast<int>(p.notizen.size());
    g.summeInCent = std::llround(static_cast<double>(p.ekProEinheitInCent) * p.menge);
    g.kopf = m_kopf;
    g.onEntfernen = [this] {
        if (m_a.entfernen)
            m_a.entfernen();
    };
    m_karte->setze(std::move(g));
}

// A line not asked of the supplier is drawn faint and stays fully usable.
void AnfragePositionsZeile::zeigeAngefragt()
{
    const bool an = m_a.position.wirdAngefragt;
    m_angefragt->setToolTip(angefragtTipp(an, m_a.anfrageSchaltbar));
    m_angefragt->setAccessibleName(m_angefragt->toolTip());
    if (an) {
        m_karte->setGraphicsEffect(nullptr);
        return;
    }
    auto *blass = new QGraphicsOpacityEffect(m_karte);
    blass->setOpacity(0.5);
    m_karte->setGraphicsEffect(blass);
}

void AnfragePositionsZeile::baueAnzeige()
{
    const AnfragePosition &p = m_a.position;
    auto *rahmen = new QFrame(this);
    rahmen->setObjectName(u"anfrageStrukturZeile"_s);
    rahmen->setProperty("karte", true);
    layout()->addWidget(rahmen);
    auto *spalte = design::spalte(
        rahmen, {abstaende::weit, abstaende::normal, abstaende::weit, abstaende::normal});
    auto *oben = new QHBoxLayout;
    spalte->addLayout(oben);
    baueNummerUndTyp(oben, rahmen);
    if (p.typ == AnfragePositionsTyp::ueberschrift) {
        auto *bez = zeilenFeld(p.bezeichnung, u"Freitext eingeben …"_s, rahmen, 0);
        bez->setObjectName(u"bezeichnung"_s);
        bez->setFrame(false);
        oben->addWidget(bez, 1);
        m_bezeichnung = bez;
        connect(bez, &QLineEdit::textEdited, this, [this](const QString &t) {
            m_a.position.bezeichnung = t;
            melde();
        });
    } else {
        oben->addStretch(1);
    }
    auto *weg = design::textWerkzeug(u"✕"_s, u"Position entfernen"_s, u"entfernen"_s, rahmen);
    oben->addWidget(weg);
    connect(weg, &QToolButton::clicked, this, [this] {
        if (m_a.entfernen)
            m_a.entfernen();
    });
    if (p.typ == AnfragePositionsTyp::zwischensumme) {
        m_summe = design::text(QString(), TextStil::koerper, rahmen);
        m_summe->setObjectName(u"zwischensumme"_s);
        spalte->addWidget(m_summe);
        setzeZwischensumme(m_a.zwischensumme);
    } else {
        spalte->addWidget(
            design::text(u"Zwischenzeile — keine Kalkulation"_s, TextStil::hinweis, rahmen));
    }
}

void AnfragePositionsZeile::setzeZwischensumme(qint64 cent)
{
    m_a.zwischensumme = cent;
    if (m_summe)
        m_summe->setText(u"Zwischensumme "_s + anfragen::betragText(cent));
}

// The article's texts and price go into the line and into the fields showing them; what the
// catalogue does not have stays as the line had it.
void AnfragePositionsZeile::ausKatalog()
{
    if (!m_a.datanorm || !m_a.datanorm->verfuegbar()) {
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
        const QString ean = artikel->ean.trimmed();
        const QString nummer = artikel->artikelNummer.trimmed();
        if (!ean.isEmpty())
            m_ean->setText(ean);
        if (!nummer.isEmpty())
            m_liefArtNr->setText(nummer);
        if (artikel->effektiverPreisProStueckInCent() >= 1)
            m_ekText = anfragezeile::geldText(m_a.position.ekProEinheitInCent);
        zeigeKarte();
        melde();
    });
    suche->open();
}

void AnfragePositionsZeile::melde()
{
    if (m_karte)
        zeigeKarte();
    if (m_a.geaendert)
        m_a.geaendert(m_a.position);
}
