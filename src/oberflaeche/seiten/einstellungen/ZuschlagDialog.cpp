#include "oberflaeche/seiten/einstellungen/ZuschlagDialog.h"

#include "oberflaeche/design/Bausteine.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int zuschlagDialogBreite = 420;
constexpr double neuerProzentsatz = 25;
} // namespace

ZuschlagDialog::ZuschlagDialog(NutzerprofilNotifier &profil,
                               const std::optional<zuschlaege::Zuschlag> &zuschlag,
                               QWidget *parent)
    : DialogRahmen({zuschlag ? u"Zuschlag bearbeiten"_s : u"Zuschlag anlegen"_s,
                    zuschlag ? u"Speichern"_s : u"Anlegen"_s,
                    zuschlagDialogBreite},
                   parent)
    , m_profil(profil)
    , m_zuschlag(zuschlag)
{
    setObjectName(u"zuschlagDialog"_s);
    primaerKnopf()->setObjectName(u"zuschlagSpeichern"_s);
    QVBoxLayout *spalte = koerper();
    spalte->addWidget(design::text(u"Bezeichnung"_s, TextStil::hinweis, this));
    m_bezeichnung = new QLineEdit(zuschlag ? zuschlag->bezeichnung : QString(), this);
    m_bezeichnung->setObjectName(u"zuschlagBezeichnung"_s);
    m_bezeichnung->setPlaceholderText(u"z.B. Samstag-Zuschlag"_s);
    spalte->addWidget(m_bezeichnung);
    spalte->addWidget(
        design::text(u"Prozentsatz (% — z.B. 25 für +25%)"_s, TextStil::hinweis, this));
    m_prozent = new QLineEdit(
        zuschlaege::prozentText(zuschlag ? zuschlag->prozentsatz : neuerProzentsatz), this);
    m_prozent->setObjectName(u"zuschlagProzent"_s);
    m_prozent->setPlaceholderText(u"25"_s);
    spalte->addWidget(m_prozent);
    spalte->addWidget(design::text(u"Bezugsbasis"_s, TextStil::hinweis, this));
    m_basis = new QComboBox(this);
    for (auto b : {zuschlaege::Basis::alleStunden,
                   zuschlaege::Basis::alleMaterial,
                   zuschlaege::Basis::gesamtsumme})
        m_basis->addItem(zuschlaege::basisLabel(b), int(b));
    m_basis->setCurrentIndex(
        m_basis->findData(int(zuschlag ? zuschlag->basis : zuschlaege::Basis::alleStunden)));
    spalte->addWidget(m_basis);
}

std::optional<QString> ZuschlagDialog::pruefen()
{
    if (m_bezeichnung->text().trimmed().isEmpty())
        return u"Bezeichnung: Pflichtfeld"_s;
    QString text = m_prozent->text().trimmed();
    text.replace(u',', u'.');
    bool zahl = false;
    const double wert = QLocale::c().toDouble(text, &zahl);
    if (!zahl)
        return u"Prozentsatz: Zahl eingeben"_s;
    zuschlaege::Zuschlag z = m_zuschlag.value_or(zuschlaege::Zuschlag {});
    z.bezeichnung = m_bezeichnung->text().trimmed();
    z.prozentsatz = wert;
    z.basis = zuschlaege::Basis(m_basis->currentData().toInt());
    zuschlaege::sichern(m_profil, z);
    return std::nullopt;
}
