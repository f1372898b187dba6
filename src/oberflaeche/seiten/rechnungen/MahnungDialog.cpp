#include "oberflaeche/seiten/rechnungen/MahnungDialog.h"

#include "kern/Geld.h"
#include "logik/pdf/RechnungPdf.h"
#include "oberflaeche/design/Bausteine.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A deadline further out than a year is no reminder any more.
constexpr int mahnFristHoechstensTage = 365;

} // namespace

MahnungDialog::MahnungDialog(const Angaben &angaben, QWidget *parent)
    : DialogRahmen({pdf::mahnstufenName(angaben.stufe) + u" anlegen"_s, u"Mahnung anlegen"_s, 420},
                   parent)
{
    setObjectName(u"mahnungDialog"_s);
    auto *bezug = design::text(u"Bezug: "_s + angaben.rechnungsnummer + u"\nOffen: "_s
                                   + geld::formatiere(angaben.offenInCent),
                               TextStil::hinweis,
                               this);
    bezug->setObjectName(u"mahnungBezug"_s);
    koerper()->addWidget(bezug);
    koerper()->addWidget(design::text(u"Mahngebühr (€)"_s, TextStil::klein, this));
    m_gebuehr = new QLineEdit(geld::formatiereOhneZeichen(angaben.gebuehrInCent), this);
    m_gebuehr->setObjectName(u"mahnungGebuehr"_s);
    koerper()->addWidget(m_gebuehr);
    koerper()->addWidget(design::text(u"Neue Frist"_s, TextStil::klein, this));
    m_frist = new QDateEdit(angaben.frist, this);
    m_frist->setObjectName(u"mahnungFrist"_s);
    m_frist->setCalendarPopup(true);
    m_frist->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_frist->setDateRange(angaben.heute, angaben.heute.addDays(mahnFristHoechstensTage));
    koerper()->addWidget(m_frist, 0, Qt::AlignLeft);
    primaerKnopf()->setObjectName(u"mahnungAnlegen"_s);
}

MahnungDialog::Wahl MahnungDialog::wahl() const
{
    return {m_frist->date(), geld::lies(m_gebuehr->text()).value_or(0)};
}

std::optional<QString> MahnungDialog::pruefen()
{
    const QString text = m_gebuehr->text().trimmed();
    const auto cent = text.isEmpty() ? std::optional<qint64>(0) : geld::lies(text);
    if (!cent || *cent < 0)
        return u"Bitte eine gültige Mahngebühr eingeben, z. B. 5,00."_s;
    return std::nullopt;
}
