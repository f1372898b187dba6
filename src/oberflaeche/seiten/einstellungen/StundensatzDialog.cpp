#include "oberflaeche/seiten/einstellungen/StundensatzDialog.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "provider/stundensaetze/StundensatzRegeln.h"
#include "provider/stundensaetze/StundensatzStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int stundensatzDialogBreite = 420;

QLineEdit *
stundensatzFeld(const QString &name, const QString &text, const QString &hinweis, QWidget *eltern)
{
    auto *feld = new QLineEdit(text, eltern);
    feld->setObjectName(name);
    feld->setPlaceholderText(hinweis);
    return feld;
}

} // namespace

StundensatzDialog::StundensatzDialog(StundensatzStore &store,
                                     const std::optional<StundensatzModel> &satz,
                                     std::function<QString()> firmenSchluessel,
                                     QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"stundensatzDialog"_s);
    const QString titel = satz ? u"Stundensatz bearbeiten"_s : u"Stundensatz anlegen"_s;
    setWindowTitle(titel);
    setModal(true);
    setMinimumWidth(stundensatzDialogBreite);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 20, 24, 20);
    spalte->setSpacing(8);
    spalte->addWidget(design::text(titel, TextStil::untertitel, this));

    spalte->addWidget(design::text(u"Qualifikation"_s, TextStil::hinweis, this));
    auto *quali = new QComboBox(this);
    quali->setObjectName(u"stundensatzQualifikation"_s);
    for (Qualifikation q : {Qualifikation::meister,
                            Qualifikation::techniker,
                            Qualifikation::geselle,
                            Qualifikation::lehrling,
                            Qualifikation::helfer,
                            Qualifikation::sonstige})
        quali->addItem(stundensaetze::qualifikationsLabel(q), int(q));
    quali->setCurrentIndex(
        quali->findData(int(satz ? satz->qualifikation : Qualifikation::geselle)));
    spalte->addWidget(quali);

    spalte->addWidget(design::text(u"Bezeichnung *"_s, TextStil::hinweis, this));
    auto *bezeichnung = stundensatzFeld(u"stundensatzBezeichnung"_s,
                                        satz ? satz->bezeichnung : QString(),
                                        u"z.B. Meister Elektrotechnik"_s,
                                        this);
    spalte->addWidget(bezeichnung);
    spalte->addWidget(design::text(u"Artikelnummer *"_s, TextStil::hinweis, this));
    auto *artikel = stundensatzFeld(
        u"stundensatzArtikel"_s, satz ? satz->artikelNummer : QString(), u"STD-MEI"_s, this);
    spalte->addWidget(artikel);
    auto *preise = new QHBoxLayout;
    auto *ekSpalte = new QVBoxLayout;
    ekSpalte->addWidget(design::text(u"EK €/h (intern)"_s, TextStil::hinweis, this));
    auto *ek =
        stundensatzFeld(u"stundensatzEk"_s,
                        satz ? stundensaetze::eingabeText(satz->einkaufspreisInCent) : QString(),
                        u"42.00"_s,
                        this);
    ekSpalte->addWidget(ek);
    auto *vkSpalte = new QVBoxLayout;
    vkSpalte->addWidget(design::text(u"VK €/h (Kunde)"_s, TextStil::hinweis, this));
    auto *vk =
        stundensatzFeld(u"stundensatzVk"_s,
                        satz ? stundensaetze::eingabeText(satz->verkaufspreisInCent) : QString(),
                        u"95.00"_s,
                        this);
    vkSpalte->addWidget(vk);
    preise->addLayout(ekSpalte);
    preise->addLayout(vkSpalte);
    spalte->addLayout(preise);
    auto *fehler = new FehlerBox(this);
    fehler->setObjectName(u"stundensatzFehler"_s);
    spalte->addWidget(fehler);

    // A new rate takes the qualification's article number while none is typed.
    const bool neu = !satz;
    connect(quali, &QComboBox::activated, this, [neu, quali, artikel](int) {
        if (neu && artikel->text().trimmed().isEmpty())
            artikel->setText(
                stundensaetze::standardArtikelNummer(Qualifikation(quali->currentData().toInt())));
    });

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *abbrechen = design::textKnopf(u"Abbrechen"_s, this);
    auto *ok = design::primaerKnopf(satz ? u"Speichern"_s : u"Anlegen"_s, this, u"check"_s);
    ok->setObjectName(u"stundensatzSpeichern"_s);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok);
    spalte->addLayout(knoepfe);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    StundensatzStore *s = &store;
    connect(ok,
            &QPushButton::clicked,
            this,
            [this, s, satz, firmenSchluessel, quali, bezeichnung, artikel, ek, vk, fehler] {
                const auto p =
                    stundensaetze::pruefe(bezeichnung->text(), artikel->text(), vk->text());
                if (!p.ok()) {
                    QStringList meldungen;
                    if (!p.bezeichnung.isEmpty())
                        meldungen << u"Bezeichnung: "_s + p.bezeichnung;
                    if (!p.artikelNummer.isEmpty())
                        meldungen << u"Artikelnummer: "_s + p.artikelNummer;
                    if (!p.verkaufspreis.isEmpty())
                        meldungen << u"VK €/h (Kunde): "_s + p.verkaufspreis;
                    fehler->zeige(meldungen.join(u'\n'));
                    return;
                }
                const QString schluessel = firmenSchluessel();
                if (schluessel.isEmpty())
                    return;
                const auto q = Qualifikation(quali->currentData().toInt());
                const qint64 ekCent = stundensaetze::centAusEingabe(ek->text());
                const qint64 vkCent = stundensaetze::centAusEingabe(vk->text());
                try {
                    if (satz) {
                        StundensatzModel neu = *satz;
                        neu.qualifikation = q;
                        neu.bezeichnung = bezeichnung->text().trimmed();
                        neu.artikelNummer = artikel->text().trimmed();
                        neu.einkaufspreisInCent = ekCent;
                        neu.verkaufspreisInCent = vkCent;
                        s->aktualisieren(neu);
                    } else {
                        s->hinzufuegen(StundensatzModel::neu(artikel->text().trimmed(),
                                                             bezeichnung->text().trimmed(),
                                                             schluessel,
                                                             q,
                                                             ekCent,
                                                             vkCent));
                    }
                } catch (const std::exception &e) {
                    fehler->zeige(u"Fehler: "_s + fehlerText(e));
                    return;
                }
                accept();
            });
}
