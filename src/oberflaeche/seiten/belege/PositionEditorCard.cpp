#include "oberflaeche/seiten/belege/PositionEditorCard.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/seiten/belege/ArtikelSuche.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSizePolicy>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <functional>
#include <iterator>
#include <utility>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr int schmal = 70;
constexpr int breit = 80;

QString farbStil(Ton ton, bool dunkel, bool fett)
{
    return u"QLineEdit { color: %1; font-weight: %2; }"_s.arg(
        AppDesign::tonFarbe(ton, dunkel).name(), fett ? u"bold"_s : u"normal"_s);
}

// A number field with its label above it, as the card's number row shows it.
QWidget *mitLabel(QWidget *feld, const QString &label, QWidget *eltern)
{
    auto *kasten = new QWidget(eltern);
    // as wide as the field, so the row keeps its fields together
    kasten->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *spalte = new QVBoxLayout(kasten);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    auto *beschriftung = design::text(label, TextStil::hinweis, kasten);
    beschriftung->setWordWrap(false);
    spalte->addWidget(beschriftung);
    spalte->addWidget(feld);
    return kasten;
}

void ersetze(QWidget *&alt, QWidget *neu, QBoxLayout *layout, int bei)
{
    if (alt == neu)
        return;
    if (alt)
        alt->deleteLater();
    alt = neu;
    if (neu)
        layout->insertWidget(bei, neu);
}

} // namespace

namespace positioneditor {

std::optional<qint64> cent(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0;
    const auto c = geld::betrag(text);
    if (const qint64 *wert = std::get_if<qint64>(&c))
        return *wert;
    return std::nullopt;
}

double zahl(const QString &text)
{
    return ::zahl::lese(text).value_or(0.0);
}

std::optional<QString> deckungsbeitrag(const QString &ek, const QString &vk)
{
    const double e = zahl(ek);
    const double v = zahl(vk);
    if (!(e > 0) || !(v > 0))
        return std::nullopt;
    return zahl::anzeige((v - e) / v * 100.0, 1) + u" %"_s;
}

QString packHinweis(BestellEinheit einheit,
                    double verpackungsmenge,
                    const std::optional<QString> &basis,
                    const QString &menge)
{
    QString hinweis =
        bestelleinheit::verpackungsHinweis(einheit, verpackungsmenge, basis.value_or(QString()));
    if (hinweis.isEmpty())
        return {};
    const double m = zahl(menge);
    if (m > 0)
        hinweis += u"  →  "_s + QString::number(bestelleinheit::bestellMenge(m, verpackungsmenge))
            + u"× "_s + bestelleinheit::lang(einheit) + u" bestellen"_s;
    return hinweis;
}

QString summe(qint64 cent)
{
    if (cent <= 0)
        return {};
    return u"Σ "_s + geld::formatiere(cent);
}

} // namespace positioneditor

PositionEditorCard::PositionEditorCard(const AppArtikelService *artikel, QWidget *parent)
    : PositionEditorCard(artikel, parent, Zuschnitt {})
{}

PositionEditorCard::PositionEditorCard(const AppArtikelService *artikel,
                                       QWidget *parent,
                                       Zuschnitt zuschnitt)
    : QFrame(parent)
    , m_zuschnitt(std::move(zuschnitt))
{
    setObjectName(u"positionEditorCard"_s);
    setProperty("karte", true);
    auto *spalte =
        design::spalte(this,
                       {abstaende::weit, abstaende::normal, abstaende::weit, abstaende::normal},
                       abstaende::normal);

    m_kopfZeile = new QHBoxLayout;
    m_kopfZeile->setSpacing(abstaende::normal);
    m_suche = new ArtikelSuchZeile(artikel, this);
    m_kopfZeile->addWidget(m_suche, 1);
    m_suche->setVisible(m_zuschnitt.suchZeile);
    m_entfernen = new QToolButton(this);
    m_entfernen->setObjectName(u"positionEntfernen"_s);
    m_entfernen->setAutoRaise(true);
    m_entfernen->setToolTip(u"Position entfernen"_s);
    m_kopfZeile->addWidget(m_entfernen);
    spalte->addLayout(m_kopfZeile);

    m_zusatzZeile = new QWidget(this);
    m_zusatzLayout = design::reihe(m_zusatzZeile, {}, abstaende::normal);
    spalte->addWidget(m_zusatzZeile);

    m_zahlen = new QWidget(this);
    // the fields wrap onto a second line where the window is narrow
    auto *zahlen = new design::UmbruchReihe(abstaende::normal, m_zahlen);
    zahlen->setContentsMargins(0, 0, 0, 0);
    m_menge = neuesFeld(u"positionMenge"_s, u"Menge"_s, schmal);
    zahlen->addWidget(m_menge->parentWidget());
    m_vpe = new QComboBox(this);
    m_vpe->setObjectName(u"positionVpe"_s);
    for (const auto &e : bestelleinheit::eintraege)
        m_vpe->addItem(QString::fromUtf16(e.lang));
    zahlen->addWidget(mitLabel(m_vpe, u"VPE"_s, this));
    m_ek = neuesFeld(u"positionEk"_s, u"EK €"_s, breit);
    zahlen->addWidget(m_ek->parentWidget());
    m_aufschlag = neuesFeld(u"positionAufschlag"_s, u"Aufschl. %"_s, schmal);
    zahlen->addWidget(m_aufschlag->parentWidget());
    m_vkSperre = new QToolButton(this);
    m_vkSperre->setObjectName(u"positionVkSperre"_s);
    m_vkSperre->setAutoRaise(true);
    m_vkSperre->setVisible(false);
    zahlen->addWidget(m_vkSperre);
    m_vk = neuesFeld(u"positionVk"_s, u"VK €"_s, breit);
    zahlen->addWidget(m_vk->parentWidget());
    m_db = new QWidget(this);
    m_db->setObjectName(u"positionDb"_s);
    m_db->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *db = new QVBoxLayout(m_db);
    db->setContentsMargins(0, 0, 0, 0);
    db->setSpacing(0);
    db->addWidget(design::text(u"DB"_s, TextStil::hinweis, m_db));
    m_dbWert = design::text(QString(), TextStil::koerper, m_db);
    m_dbWert->setObjectName(u"positionDbWert"_s);
    db->addWidget(m_dbWert);
    zahlen->addWidget(m_db);
    m_ziel = neuesFeld(u"positionZiel"_s, u"Ziel €"_s, breit);
    zahlen->addWidget(m_ziel->parentWidget());
    m_porto = neuesFeld(u"positionPorto"_s, m_zuschnitt.portoLabel, breit);
    zahlen->addWidget(m_porto->parentWidget());
    spalte->addWidget(m_zahlen);
    m_ohneZahlen = design::text(QString(), TextStil::hinweis, this);
    m_ohneZahlen->setObjectName(u"positionOhneZahlen"_s);
    m_ohneZahlen->setProperty("kasten", AppDesign::name(Ton::neutral));
    // one short line in its box: wrapped, the box would be laid out a line too low
    m_ohneZahlen->setWordWrap(false);
    m_ohneZahlen->setVisible(false);
    spalte->addWidget(m_ohneZahlen, 0, Qt::AlignLeft);

    m_packHinweis = design::text(QString(), TextStil::hinweis, this);
    m_packHinweis->setObjectName(u"positionPackHinweis"_s);
    spalte->addWidget(m_packHinweis);
    m_eingabeFehler = design::text(QString(), TextStil::klein, this);
    m_eingabeFehler->setObjectName(u"positionEingabeFehler"_s);
    m_eingabeFehler->setWordWrap(true);
    design::setzeTon(m_eingabeFehler, Ton::fehler);
    m_eingabeFehler->setVisible(false);
    spalte->addWidget(m_eingabeFehler);

    m_fussZeile = new QHBoxLayout;
    m_fussZeile->setSpacing(abstaende::normal);
    m_notizenKnopf = new QToolButton(this);
    m_notizenKnopf->setObjectName(u"positionNotizen"_s);
    m_notizenKnopf->setAutoRaise(true);
    m_notizenKnopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_fussZeile->addWidget(m_notizenKnopf);
    m_fussZeile->addStretch();
    m_summe = design::text(QString(), TextStil::abschnitt, this);
    m_summe->setObjectName(u"positionSumme"_s);
    design::setzeTon(m_summe, Ton::akzent);
    m_fussZeile->addWidget(m_summe);
    spalte->addLayout(m_fussZeile);

    auto *notizen = new QWidget(this);
    m_notizenPlatz = design::spalte(notizen, {});
    spalte->addWidget(notizen);

    // Callbacks are called through a copy: the page usually describes the card anew from
    // inside one, which replaces the callback that is running.
    connect(m_entfernen, &QToolButton::clicked, this, [this] {
        if (const auto rueckruf = m_angaben.onEntfernen)
            rueckruf();
    });
    connect(m_suche->suche(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (const auto rueckruf = m_angaben.onBezeichnung)
            rueckruf(text);
    });
    connect(m_suche, &ArtikelSuchZeile::artikelGewaehlt, this, [this](const AppArtikel &a) {
        if (const auto rueckruf = m_angaben.onArtikel)
            rueckruf(a);
    });
    connect(m_vpe, &QComboBox::activated, this, [this](int i) {
        const auto rueckruf = m_angaben.onBestellEinheit;
        if (rueckruf && i >= 0 && i < int(std::size(bestelleinheit::eintraege)))
            rueckruf(bestelleinheit::eintraege[i].einheit);
    });
    connect(m_vkSperre, &QToolButton::clicked, this, [this] {
        if (const auto rueckruf = m_angaben.onVkSperre)
            rueckruf();
    });
    connect(m_notizenKnopf, &QToolButton::clicked, this, [this] {
        m_notizenAuf = !m_notizenAuf;
        zeigeNotizen();
    });
    const auto melde = [this](QLineEdit *feld, std::optional<Feld> Angaben::*angabe) {
        connect(feld, &QLineEdit::textEdited, this, [this, angabe](const QString &text) {
            const auto &f = m_angaben.*angabe;
            zeigeHinweise();
            if (const auto rueckruf = f ? f->geaendert : TextRueckruf())
                rueckruf(text);
        });
    };
    connect(m_menge, &QLineEdit::textEdited, this, [this](const QString &text) {
        zeigeHinweise();
        if (const auto rueckruf = m_angaben.menge.geaendert)
            rueckruf(text);
    });
    melde(m_ek, &Angaben::ek);
    melde(m_aufschlag, &Angaben::aufschlag);
    melde(m_vk, &Angaben::vk);
    melde(m_ziel, &Angaben::ziel);
    melde(m_porto, &Angaben::porto);
    // what was typed is taken once the user leaves the field; a field only passed through
    // keeps the line's value, however the field rounds it for showing
    const auto fertig = [this](QLineEdit *feld, std::function<const Feld *()> angabe) {
        connect(feld, &QLineEdit::editingFinished, this, [feld, angabe] {
            if (!feld->isModified())
                return;
            feld->setModified(false);
            const Feld *f = angabe();
            if (const auto rueckruf = f ? f->fertig : TextRueckruf())
                rueckruf(feld->text());
        });
    };
    fertig(m_menge, [this] { return &m_angaben.menge; });
    for (const auto &[feld, angabe] : {std::pair {m_ek, &Angaben::ek},
                                       std::pair {m_aufschlag, &Angaben::aufschlag},
                                       std::pair {m_vk, &Angaben::vk},
                                       std::pair {m_ziel, &Angaben::ziel},
                                       std::pair {m_porto, &Angaben::porto}})
        fertig(feld, [this, angabe] {
            const auto &f = m_angaben.*angabe;
            return f ? &*f : nullptr;
        });
}

QLineEdit *PositionEditorCard::neuesFeld(const QString &name, const QString &label, int breite)
{
    auto *feld = new QLineEdit(this);
    feld->setObjectName(name);
    feld->setFixedWidth(breite);
    feld->setAlignment(Qt::AlignRight);
    feld->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // No filter on the keys: one that drops what it does not take turns "1e300" into 1300 and
    // "-5" into 5 without a word. The field says instead why its text does not read.
    mitLabel(feld, label, this);
    return feld;
}

void PositionEditorCard::zeigeFeld(QLineEdit *feld, const std::optional<Feld> &angabe)
{
    const bool zeigen = angabe && angabe->geaendert;
    feld->parentWidget()->setVisible(zeigen);
    if (zeigen && feld->text() != angabe->text) {
        feld->setText(angabe->text);
        feld->setModified(false);
    }
}

void PositionEditorCard::setze(Angaben angaben)
{
    const bool ersteMal = !m_gesetzt;
    const int vorher = m_angaben.notizenAnzahl;
    const bool neuerArtikel = ersteMal || angaben.appArtikelId != m_angaben.appArtikelId;
    const bool neueZusatzFelder = angaben.zusatzFelder != m_angaben.zusatzFelder;
    m_angaben = std::move(angaben);
    m_gesetzt = true;
    const bool dunkel = AppDesign::istDunkel(this);

    ersetze(m_kopf, m_angaben.kopf, m_kopfZeile, 0);
    ersetze(m_kopfEnde, m_angaben.kopfEnde, m_kopfZeile, m_kopfZeile->indexOf(m_entfernen));
    m_suche->setVisible(m_zuschnitt.suchZeile && m_angaben.mitSuche);
    if (neuerArtikel)
        m_suche->setzeAppArtikelId(m_angaben.appArtikelId);
    if (m_suche->suche()->text() != m_angaben.bezeichnung)
        m_suche->suche()->setText(m_angaben.bezeichnung);
    m_entfernen->setVisible(bool(m_angaben.onEntfernen));
    m_entfernen->setIcon(
        symbol::icon(u"delete_outline"_s, AppDesign::tonFarbe(Ton::fehler, dunkel), 20));

    if (neueZusatzFelder) {
        while (QLayoutItem *alt = m_zusatzLayout->takeAt(0)) {
            if (alt->widget() && !m_angaben.zusatzFelder.contains(alt->widget()))
                alt->widget()->deleteLater();
            delete alt;
        }
        for (QWidget *w : m_angaben.zusatzFelder)
            m_zusatzLayout->addWidget(w, 1);
    }
    m_zusatzZeile->setVisible(!m_angaben.zusatzFelder.isEmpty());

    if (m_menge->text() != m_angaben.menge.text) {
        m_menge->setText(m_angaben.menge.text);
        m_menge->setModified(false);
    }
    const bool ohneZahlen = !m_angaben.ohneZahlen.isEmpty();
    m_zahlen->setVisible(!ohneZahlen);
    m_ohneZahlen->setText(m_angaben.ohneZahlen);
    m_ohneZahlen->setVisible(ohneZahlen);
    m_vpe->setCurrentIndex(static_cast<int>(m_angaben.bestellEinheit));
    zeigeFeld(m_ek, m_angaben.ek);
    zeigeFeld(m_aufschlag, m_angaben.aufschlag);
    zeigeFeld(m_vk, m_angaben.vk);
    zeigeFeld(m_ziel, m_angaben.ziel);
    m_ziel->setStyleSheet(farbStil(Ton::warnung, dunkel, false));
    zeigeFeld(m_porto, m_angaben.porto);
    zeigeSperre(dunkel);
    if (m_zuschnitt.rotOhneArtikel) {
        const bool ohne = !m_angaben.appArtikelId || m_angaben.appArtikelId->isEmpty();
        if (property("ohneArtikel").toBool() != ohne) {
            setProperty("ohneArtikel", ohne);
            style()->unpolish(this);
            style()->polish(this);
        }
    }
    if (m_kopf)
        m_kopfZeile->setStretchFactor(m_kopf, m_suche->isVisibleTo(this) ? 0 : 1);

    ersetze(m_zusatzAktion, m_angaben.zusatzAktion, m_fussZeile, 1);
    m_summe->setText(positioneditor::summe(m_angaben.summeInCent));
    m_summe->setVisible(m_angaben.summeInCent > 0);
    m_notizenKnopf->setVisible(m_angaben.mitNotizen);

    if (m_notizenEditor != m_angaben.notizenEditor) {
        if (m_notizenEditor)
            m_notizenEditor->deleteLater();
        m_notizenEditor = m_angaben.notizenEditor;
        if (m_notizenEditor)
            m_notizenPlatz->addWidget(m_notizenEditor);
    }
    // the first note just added opens the notes; no other change of the count moves them
    if (!m_angaben.mitNotizen)
        m_notizenAuf = false;
    else if (ersteMal)
        m_notizenAuf = m_zuschnitt.notizenOffen && m_angaben.notizenAnzahl > 0;
    else if (m_zuschnitt.notizenOffen && vorher == 0 && m_angaben.notizenAnzahl > 0)
        m_notizenAuf = true;
    zeigeHinweise();
    zeigeNotizen();
}

void PositionEditorCard::zeigeHinweise()
{
    const bool dunkel = AppDesign::istDunkel(this);
    const bool ekPositiv = positioneditor::zahl(m_ek->text()) > 0;
    m_ek->setStyleSheet(farbStil(ekPositiv ? Ton::erfolg : Ton::neutral, dunkel, ekPositiv));
    const auto db =
        m_angaben.ek && m_angaben.ek->geaendert && m_angaben.vk && m_angaben.vk->geaendert
        ? positioneditor::deckungsbeitrag(m_ek->text(), m_vk->text())
        : std::nullopt;
    m_db->setVisible(db.has_value());
    if (db) {
        m_dbWert->setText(*db);
        design::setzeTon(m_dbWert,
                         positioneditor::zahl(m_vk->text()) > positioneditor::zahl(m_ek->text())
                             ? Ton::erfolg
                             : Ton::neutral);
    }
    const QString hinweis = !m_angaben.ohneZahlen.isEmpty()
        ? QString()
        : positioneditor::packHinweis(m_angaben.bestellEinheit,
                                      m_angaben.verpackungsmenge,
                                      m_angaben.einheit,
                                      m_menge->text());
    m_packHinweis->setText(hinweis);
    m_packHinweis->setVisible(!hinweis.isEmpty());
    // What the line keeps is the last quantity and price that read; the field says why the
    // newest text does not, instead of letting it pass as another number.
    QStringList fehler;
    if (!m_menge->text().trimmed().isEmpty())
        if (const auto m = zahl::menge(m_menge->text());
            const QString *t = std::get_if<QString>(&m))
            fehler << u"Menge: "_s + *t;
    for (const auto &[feld, name] : {std::pair {m_ek, u"EK"_s}, std::pair {m_vk, u"VK"_s}})
        if (feld->parentWidget()->isVisibleTo(this) && !feld->text().trimmed().isEmpty())
            if (const auto c = geld::betrag(feld->text());
                const QString *t = std::get_if<QString>(&c))
                fehler << name + u": "_s + *t;
    m_eingabeFehler->setText(fehler.join(u'\n'));
    m_eingabeFehler->setVisible(!fehler.isEmpty());
}

void PositionEditorCard::zeigeNotizen()
{
    const bool dunkel = AppDesign::istDunkel(this);
    const int n = m_angaben.notizenAnzahl;
    const QColor farbe = n > 0 ? AppDesign::tonFarbe(Ton::primaer, dunkel)
                               : AppDesign::textFarbe(TextStil::hinweis, dunkel);
    m_notizenKnopf->setText((n < 1 ? m_zuschnitt.ohneNotizen : u"Notizen (%1)"_s.arg(n))
                            + (m_notizenAuf ? u"  ▴"_s : u"  ▾"_s));
    m_notizenKnopf->setIcon(symbol::icon(u"sticky_note_2"_s, farbe, 18));
    m_notizenKnopf->setStyleSheet(u"QToolButton { color: %1; }"_s.arg(farbe.name()));
    if (m_notizenEditor)
        m_notizenEditor->setVisible(m_notizenAuf);
}

// The sale price is fixed by hand while the lock is closed; only then does its field take typing.
void PositionEditorCard::zeigeSperre(bool dunkel)
{
    const bool sperre = m_zuschnitt.vkSperre && m_angaben.vk && m_angaben.vk->geaendert;
    m_vkSperre->setVisible(sperre);
    if (!sperre) {
        m_vk->setReadOnly(false);
        return;
    }
    const bool fest = m_angaben.vkFest;
    m_vk->setReadOnly(!fest);
    m_vkSperre->setToolTip(fest ? u"VK manuell überschrieben (tippen zum Lösen)"_s
                                : u"VK manuell setzen (Override aktivieren)"_s);
    m_vkSperre->setAccessibleName(m_vkSperre->toolTip());
    const QColor farbe = fest ? AppDesign::tonFarbe(Ton::primaer, dunkel)
                              : AppDesign::textFarbe(TextStil::hinweis, dunkel);
    m_vkSperre->setIcon(symbol::icon(fest ? u"lock"_s : u"lock_open"_s, farbe, 20));
    m_vk->setStyleSheet(fest ? u"QLineEdit { color: %1; border: 1px solid %1; }"_s.arg(farbe.name())
                             : QString());
}
