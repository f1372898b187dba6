#include "oberflaeche/seiten/partner/PartnerPickerDialog.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/FormularTextfeld.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int pickerBreite = 520;
constexpr int pickerHoehe = 600;
} // namespace

PartnerPickerDialog::PartnerPickerDialog(const Art &art, QWidget *parent)
    : QDialog(parent)
    , m_art(art)
{
    setObjectName(m_art.objektName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_art.titel);
    resize(pickerBreite, pickerHoehe);
    auto *spalte = new QVBoxLayout(this);
    m_seiten = new QStackedWidget(this);
    m_seiten->addWidget(baueSuche());
    m_seiten->addWidget(baueManuell());
    spalte->addWidget(m_seiten);
}

QWidget *PartnerPickerDialog::baueSuche()
{
    auto *seite = new QWidget(this);
    auto *spalte = new QVBoxLayout(seite);
    spalte->addWidget(design::text(m_art.titel, TextStil::titel, seite));
    m_suche = new QLineEdit(seite);
    m_suche->setObjectName(m_art.suchPraefix + u"Suche"_s);
    m_suche->setPlaceholderText(m_art.suchHinweis);
    m_suche->setClearButtonEnabled(true);
    connect(m_suche, &QLineEdit::textChanged, this, &PartnerPickerDialog::filtere);
    spalte->addWidget(m_suche);
    auto *manuell = design::konturKnopf(m_art.manuellKnopf, seite, u"edit"_s);
    manuell->setObjectName(m_art.suchPraefix + u"Manuell"_s);
    connect(manuell, &QPushButton::clicked, this, [this] { m_seiten->setCurrentIndex(1); });
    spalte->addWidget(manuell);
    m_liste = new QListWidget(seite);
    m_liste->setObjectName(m_art.suchPraefix + u"Liste"_s);
    connect(m_liste, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const qsizetype i = item->data(Qt::UserRole).toLongLong();
        // -1 is the empty list's text, which is no choice
        if (i != -1) {
            nimmEintrag(i);
            accept();
        }
    });
    connect(m_liste, &QListWidget::itemClicked, m_liste, &QListWidget::itemActivated);
    spalte->addWidget(m_liste, 1);
    return seite;
}

QWidget *PartnerPickerDialog::baueManuell()
{
    auto *seite = new QWidget(this);
    auto *spalte = new QVBoxLayout(seite);
    spalte->addWidget(design::text(m_art.manuellTitel, TextStil::titel, seite));
    const QString &p = m_art.manuellPraefix;
    auto *fehler = new FehlerBox(seite);
    fehler->setObjectName(p + u"Fehler"_s);
    spalte->addWidget(fehler);
    const auto feld = [seite](const QString &label, const QString &name) {
        return FormularTextfeld::benannt(seite, name, label);
    };
    auto *name = feld(u"Firma / Name *"_s, p + u"Name"_s);
    auto *adresse = new QPlainTextEdit(seite);
    adresse->setObjectName(p + u"Adresse"_s);
    adresse->setPlaceholderText(u"Straße\nPLZ Ort"_s);
    FormularTextfeld *kontakt =
        m_art.mitAnsprechpartner ? feld(u"Ansprechpartner"_s, p + u"Kontakt"_s) : nullptr;
    auto *email = feld(u"E-Mail"_s, p + u"Email"_s);
    auto *telefon = feld(u"Telefon"_s, p + u"Telefon"_s);
    spalte->addWidget(name);
    spalte->addWidget(design::text(u"Adresse"_s, TextStil::hinweis, seite));
    spalte->addWidget(adresse);
    if (kontakt)
        spalte->addWidget(kontakt);
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(email);
    zeile->addWidget(telefon);
    spalte->addLayout(zeile);
    spalte->addStretch();
    auto *knoepfe = new QDialogButtonBox(seite);
    QPushButton *zurueck = knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    QPushButton *ok = design::primaerKnopf(u"Übernehmen"_s, seite, u"check"_s);
    ok->setObjectName(p + u"Uebernehmen"_s);
    knoepfe->addButton(ok, QDialogButtonBox::AcceptRole);
    spalte->addWidget(knoepfe);
    // Cancelling the form returns to the search with its text.
    connect(zurueck, &QPushButton::clicked, this, [this] { m_seiten->setCurrentIndex(0); });
    connect(ok, &QPushButton::clicked, this, [=, this] {
        if (name->text().trimmed().isEmpty()) {
            fehler->zeige(u"Firma/Name ist Pflicht."_s);
            return;
        }
        PartnerEingabe e;
        e.name = name->text().trimmed();
        e.adresse = adresse->toPlainText().trimmed();
        if (kontakt)
            e.ansprechpartner = kontakt->text().trimmed();
        e.email = email->text().trimmed();
        e.telefon = telefon->text().trimmed();
        nimmEingabe(e);
        accept();
    });
    return seite;
}

void PartnerPickerDialog::filtere()
{
    m_liste->clear();
    bool eintraege = false;
    const QList<Zeile> treffer = zeilen(m_suche->text());
    for (const Zeile &z : treffer) {
        eintraege = eintraege || z.index >= 0;
        auto *item = new QListWidgetItem(
            z.unter.isEmpty() ? z.titel : z.titel + u'\n' + z.unter.join(u" · "_s), m_liste);
        item->setData(Qt::UserRole, static_cast<qlonglong>(z.index));
    }
    if (!eintraege) {
        auto *item = new QListWidgetItem(m_art.leerText, m_liste);
        item->setFlags(Qt::NoItemFlags);
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::UserRole, qlonglong {-1});
    }
}
