#include "oberflaeche/seiten/einstellungen/StundensatzDialog.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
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
    : DialogRahmen({satz ? u"Stundensatz bearbeiten"_s : u"Stundensatz anlegen"_s,
                    satz ? u"Speichern"_s : u"Anlegen"_s,
                    stundensatzDialogBreite},
                   parent)
    , m_store(store)
    , m_satz(satz)
    , m_firmenSchluessel(std::move(firmenSchluessel))
{
    setObjectName(u"stundensatzDialog"_s);
    primaerKnopf()->setObjectName(u"stundensatzSpeichern"_s);
    QVBoxLayout *spalte = koerper();

    spalte->addWidget(design::text(u"Qualifikation"_s, TextStil::hinweis, this));
    m_quali = new QComboBox(this);
    m_quali->setObjectName(u"stundensatzQualifikation"_s);
    for (Qualifikation q : {Qualifikation::meister,
                            Qualifikation::techniker,
                            Qualifikation::geselle,
                            Qualifikation::lehrling,
                            Qualifikation::helfer,
                            Qualifikation::sonstige})
        m_quali->addItem(stundensaetze::qualifikationsLabel(q), int(q));
    m_quali->setCurrentIndex(
        m_quali->findData(int(satz ? satz->qualifikation : Qualifikation::geselle)));
    spalte->addWidget(m_quali);

    spalte->addWidget(design::text(u"Bezeichnung *"_s, TextStil::hinweis, this));
    m_bezeichnung = stundensatzFeld(u"stundensatzBezeichnung"_s,
                                    satz ? satz->bezeichnung : QString(),
                                    u"z.B. Meister Elektrotechnik"_s,
                                    this);
    spalte->addWidget(m_bezeichnung);
    spalte->addWidget(design::text(u"Artikelnummer *"_s, TextStil::hinweis, this));
    m_artikel = stundensatzFeld(
        u"stundensatzArtikel"_s, satz ? satz->artikelNummer : QString(), u"STD-MEI"_s, this);
    spalte->addWidget(m_artikel);
    auto *preise = new QHBoxLayout;
    preise->setSpacing(abstaende::normal);
    auto *ekSpalte = new QVBoxLayout;
    ekSpalte->setSpacing(abstaende::normal);
    ekSpalte->addWidget(design::text(u"EK €/h (intern)"_s, TextStil::hinweis, this));
    m_ek = stundensatzFeld(u"stundensatzEk"_s,
                           satz ? stundensaetze::eingabeText(satz->einkaufspreisInCent) : QString(),
                           u"42.00"_s,
                           this);
    ekSpalte->addWidget(m_ek);
    auto *vkSpalte = new QVBoxLayout;
    vkSpalte->setSpacing(abstaende::normal);
    vkSpalte->addWidget(design::text(u"VK €/h (Kunde)"_s, TextStil::hinweis, this));
    m_vk = stundensatzFeld(u"stundensatzVk"_s,
                           satz ? stundensaetze::eingabeText(satz->verkaufspreisInCent) : QString(),
                           u"95.00"_s,
                           this);
    vkSpalte->addWidget(m_vk);
    preise->addLayout(ekSpalte);
    preise->addLayout(vkSpalte);
    spalte->addLayout(preise);

    // A new rate takes the qualification's article number while none is typed.
    const bool neu = !satz;
    connect(m_quali, &QComboBox::activated, this, [this, neu](int) {
        if (neu && m_artikel->text().trimmed().isEmpty())
            m_artikel->setText(stundensaetze::standardArtikelNummer(
                Qualifikation(m_quali->currentData().toInt())));
    });
}

std::optional<QString> StundensatzDialog::pruefen()
{
    const auto p = stundensaetze::pruefe(m_bezeichnung->text(), m_artikel->text(), m_vk->text());
    if (!p.ok()) {
        QStringList meldungen;
        if (!p.bezeichnung.isEmpty())
            meldungen << u"Bezeichnung: "_s + p.bezeichnung;
        if (!p.artikelNummer.isEmpty())
            meldungen << u"Artikelnummer: "_s + p.artikelNummer;
        if (!p.verkaufspreis.isEmpty())
            meldungen << u"VK €/h (Kunde): "_s + p.verkaufspreis;
        return meldungen.join(u'\n');
    }
    const QString schluessel = m_firmenSchluessel();
    // Without a company there is nowhere to keep the rate; the dialog stays as it is.
    if (schluessel.isEmpty())
        return QString();
    const auto q = Qualifikation(m_quali->currentData().toInt());
    const qint64 ekCent = stundensaetze::centAusEingabe(m_ek->text());
    const qint64 vkCent = stundensaetze::centAusEingabe(m_vk->text());
    try {
        if (m_satz) {
            StundensatzModel neu = *m_satz;
            neu.qualifikation = q;
            neu.bezeichnung = m_bezeichnung->text().trimmed();
            neu.artikelNummer = m_artikel->text().trimmed();
            neu.einkaufspreisInCent = ekCent;
            neu.verkaufspreisInCent = vkCent;
            m_store.aktualisieren(neu);
        } else {
            m_store.hinzufuegen(StundensatzModel::neu(m_artikel->text().trimmed(),
                                                      m_bezeichnung->text().trimmed(),
                                                      schluessel,
                                                      q,
                                                      ekCent,
                                                      vkCent));
        }
    } catch (const std::exception &e) {
        return u"Fehler: "_s + fehlerText(e);
    }
    return std::nullopt;
}
