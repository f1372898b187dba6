#include "oberflaeche/seiten/wartung/VertragAnlegenDialog.h"

#include "logik/belege/WartungsAnzeige.h"
#include "oberflaeche/design/Abschnitt.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/FormularTextfeld.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int vertragDialogBreite = 420;
constexpr int vertragStartJahreZurueck = 1;
constexpr int vertragStartJahreVor = 5;

FormularTextfeld *vertragsFeld(const QString &label,
                               const QString &hinweis,
                               const QString &name,
                               FormularTextfeld::Tastatur tastatur,
                               QWidget *eltern)
{
    return FormularTextfeld::benannt(eltern, name, label, hinweis, tastatur);
}

} // namespace

VertragAnlegenDialog::VertragAnlegenDialog(const QDateTime &jetzt, QWidget *parent)
    : QDialog(parent)
    , m_start(jetzt)
{
    using T = FormularTextfeld::Tastatur;
    setObjectName(u"vertragAnlegenDialog"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Neuer Wartungsvertrag"_s);
    setMinimumWidth(vertragDialogBreite);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(design::text(u"Neuer Wartungsvertrag"_s, TextStil::titel, this));
    m_fehler = new FehlerBox(this);
    m_fehler->setObjectName(u"vertragAnlegenFehler"_s);
    spalte->addWidget(m_fehler);

    m_bezeichnung = vertragsFeld(u"Bezeichnung *"_s,
                                 u"z.B. Wartung Notbeleuchtung"_s,
                                 u"vertragBezeichnung"_s,
                                 T::text,
                                 this);
    m_kunde = vertragsFeld(u"Kunde *"_s, {}, u"vertragKunde"_s, T::text, this);
    m_email = vertragsFeld(u"Kunden-E-Mail"_s, {}, u"vertragEmail"_s, T::email, this);
    for (auto *f : {m_bezeichnung, m_kunde, m_email})
        spalte->addWidget(f);

    spalte->addWidget(design::text(u"Intervall"_s, TextStil::klein, this));
    m_intervall = new QComboBox(this);
    m_intervall->setObjectName(u"vertragIntervall"_s);
    for (const auto i : wartungsvertrag::alleIntervalle())
        m_intervall->addItem(bezeichnung(i), static_cast<int>(i));
    m_intervall->setCurrentIndex(
        static_cast<int>(wartungsvertrag::alleIntervalle().indexOf(VertragsIntervall::jaehrlich)));
    spalte->addWidget(m_intervall);

    spalte->addWidget(design::text(u"Start (= erste Fälligkeit)"_s, TextStil::klein, this));
    m_startDatum = new QDateEdit(jetzt.date(), this);
    m_startDatum->setObjectName(u"vertragStart"_s);
    m_startDatum->setCalendarPopup(true);
    m_startDatum->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_startDatum->setDateRange(QDate(jetzt.date().year() - vertragStartJahreZurueck, 1, 1),
                               QDate(jetzt.date().year() + vertragStartJahreVor, 1, 1));
    // A picked day starts at midnight; the preset keeps the moment the dialog opened.
    connect(m_startDatum, &QDateEdit::dateChanged, this, [this](const QDate &tag) {
        m_start = QDateTime(tag, QTime(0, 0));
    });
    spalte->addWidget(m_startDatum);

    spalte->addWidget(design::trenner(this));
    spalte->addWidget(new Abschnitt(u"Vorlage-Position (Pauschale)"_s, this));
    m_position = vertragsFeld(u"Bezeichnung"_s, {}, u"vertragPosition"_s, T::text, this);
    m_position->setzeText(u"Wartungspauschale"_s);
    m_betrag =
        vertragsFeld(u"Betrag pro Periode (€) *"_s, u"49,90"_s, u"vertragBetrag"_s, T::zahl, this);
    spalte->addWidget(m_position);
    spalte->addWidget(m_betrag);

    auto *anlegen =
        design::dialogSchluss(this, spalte, u"Vertrag anlegen"_s, u"check"_s, u"vertragAnlegen"_s);
    connect(anlegen, &QPushButton::clicked, this, &VertragAnlegenDialog::anlegen);
    m_bezeichnung->eingabe()->setFocus();
}

void VertragAnlegenDialog::anlegen()
{
    const auto ergebnis = wartungsanzeige::neuerVertrag({
        m_bezeichnung->text(),
        m_kunde->text(),
        m_email->text(),
        static_cast<VertragsIntervall>(m_intervall->currentData().toInt()),
        m_start,
        m_position->text(),
        m_betrag->text(),
    });
    if (const auto *fehler = std::get_if<QString>(&ergebnis)) {
        m_fehler->zeige(*fehler);
        return;
    }
    emit angelegt(std::get<WartungsvertragModel>(ergebnis));
    accept();
}
