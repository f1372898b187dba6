#include "oberflaeche/seiten/einstellungen/ZuschlagDialog.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QComboBox>
#include <QHBoxLayout>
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
    : QDialog(parent)
{
    setObjectName(u"zuschlagDialog"_s);
    const QString titel = zuschlag ? u"Zuschlag bearbeiten"_s : u"Zuschlag anlegen"_s;
    setWindowTitle(titel);
    setModal(true);
    setMinimumWidth(zuschlagDialogBreite);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 20, 24, 20);
    spalte->setSpacing(8);
    spalte->addWidget(design::text(titel, TextStil::untertitel, this));
    spalte->addWidget(design::text(u"Bezeichnung"_s, TextStil::hinweis, this));
    auto *bezeichnung = new QLineEdit(zuschlag ? zuschlag->bezeichnung : QString(), this);
    bezeichnung->setObjectName(u"zuschlagBezeichnung"_s);
    bezeichnung->setPlaceholderText(u"z.B. Samstag-Zuschlag"_s);
    spalte->addWidget(bezeichnung);
    spalte->addWidget(
        design::text(u"Prozentsatz (% — z.B. 25 für +25%)"_s, TextStil::hinweis, this));
    auto *prozent = new QLineEdit(
        zuschlaege::prozentText(zuschlag ? zuschlag->prozentsatz : neuerProzentsatz), this);
    prozent->setObjectName(u"zuschlagProzent"_s);
    prozent->setPlaceholderText(u"25"_s);
    spalte->addWidget(prozent);
    spalte->addWidget(design::text(u"Bezugsbasis"_s, TextStil::hinweis, this));
    auto *basis = new QComboBox(this);
    for (auto b : {zuschlaege::Basis::alleStunden,
                   zuschlaege::Basis::alleMaterial,
                   zuschlaege::Basis::gesamtsumme})
        basis->addItem(zuschlaege::basisLabel(b), int(b));
    basis->setCurrentIndex(
        basis->findData(int(zuschlag ? zuschlag->basis : zuschlaege::Basis::alleStunden)));
    spalte->addWidget(basis);
    auto *fehler = new FehlerBox(this);
    spalte->addWidget(fehler);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *abbrechen = design::textKnopf(u"Abbrechen"_s, this);
    auto *ok = design::primaerKnopf(zuschlag ? u"Speichern"_s : u"Anlegen"_s, this, u"check"_s);
    ok->setObjectName(u"zuschlagSpeichern"_s);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok);
    spalte->addLayout(knoepfe);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok,
            &QPushButton::clicked,
            this,
            [this, &profil, zuschlag, bezeichnung, prozent, basis, fehler] {
                if (bezeichnung->text().trimmed().isEmpty()) {
                    fehler->zeige(u"Bezeichnung: Pflichtfeld"_s);
                    return;
                }
                QString text = prozent->text().trimmed();
                text.replace(u',', u'.');
                bool zahl = false;
                const double wert = QLocale::c().toDouble(text, &zahl);
                if (!zahl) {
                    fehler->zeige(u"Prozentsatz: Zahl eingeben"_s);
                    return;
                }
                zuschlaege::Zuschlag z = zuschlag.value_or(zuschlaege::Zuschlag {});
                z.bezeichnung = bezeichnung->text().trimmed();
                z.prozentsatz = wert;
                z.basis = zuschlaege::Basis(basis->currentData().toInt());
                zuschlaege::sichern(profil, z);
                accept();
            });
}
