#include "oberflaeche/seiten/wartung/PositionDialog.h"

#include "logik/belege/WartungsAnzeige.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/FormularTextfeld.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int positionDialogBreite = 420;
constexpr int positionBeschreibungZeilen = 2;

} // namespace

PositionDialog::PositionDialog(std::optional<RechnungPosition> position, QWidget *parent)
    : QDialog(parent)
    , m_position(std::move(position))
{
    using T = FormularTextfeld::Tastatur;
    setObjectName(u"positionDialog"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    const QString titel = m_position ? u"Position bearbeiten"_s : u"Neue Position"_s;
    setWindowTitle(titel);
    setMinimumWidth(positionDialogBreite);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(design::text(titel, TextStil::titel, this));
    m_fehler = new FehlerBox(this);
    m_fehler->setObjectName(u"positionFehler"_s);
    spalte->addWidget(m_fehler);

    const RechnungPosition p = m_position.value_or(RechnungPosition {});
    m_bezeichnung = FormularTextfeld::benannt(this, u"positionBezeichnung"_s, u"Bezeichnung *"_s);
    m_bezeichnung->setzeText(p.bezeichnung);
    spalte->addWidget(m_bezeichnung);
    spalte->addWidget(design::text(u"Beschreibung (optional)"_s, TextStil::klein, this));
    m_beschreibung = new QPlainTextEdit(p.beschreibung, this);
    m_beschreibung->setObjectName(u"positionBeschreibung"_s);
    // The style's padding comes on top of the lines.
    m_beschreibung->setFixedHeight(
        m_beschreibung->fontMetrics().lineSpacing() * positionBeschreibungZeilen + 44);
    spalte->addWidget(m_beschreibung);
    auto *zeile = new QHBoxLayout;
    m_menge = FormularTextfeld::benannt(this, u"positionMenge"_s, u"Menge"_s, {}, T::zahl);
    m_menge->setzeText(m_position ? wartungsanzeige::mengeEingabe(p.menge) : u"1"_s);
    m_einheit = FormularTextfeld::benannt(this, u"positionEinheit"_s, u"Einheit"_s);
    m_einheit->setzeText(m_position ? p.einheit : u"Stk"_s);
    zeile->addWidget(m_menge, 1);
    zeile->addWidget(m_einheit, 1);
    spalte->addLayout(zeile);
    m_preis =
        FormularTextfeld::benannt(this, u"positionPreis"_s, u"Einzelpreis (€) *"_s, {}, T::zahl);
    m_preis->setzeText(m_position ? wartungsanzeige::betrag(p.einzelpreisInCent).chopped(2)
                                  : QString());
    spalte->addWidget(m_preis);

    auto *ok =
        design::dialogSchluss(this, spalte, u"Übernehmen"_s, u"check"_s, u"positionUebernehmen"_s);
    connect(ok, &QPushButton::clicked, this, &PositionDialog::uebernimm);
    m_bezeichnung->eingabe()->setFocus();
}

void PositionDialog::uebernimm()
{
    RechnungPosition basis;
    if (m_position) {
        basis = *m_position;
    } else {
        basis = RechnungPosition::neu(m_bezeichnung->text().trimmed());
    }
    const auto ergebnis = wartungsanzeige::position({m_bezeichnung->text(),
                                                     m_beschreibung->toPlainText(),
                                                     m_menge->text(),
                                                     m_einheit->text(),
                                                     m_preis->text()},
                                                    basis);
    if (const auto *fehler = std::get_if<QString>(&ergebnis)) {
        m_fehler->zeige(*fehler);
        return;
    }
    emit uebernommen(std::get<RechnungPosition>(ergebnis));
    accept();
}
