#include "oberflaeche/seiten/einstellungen/StundensatzDialog.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/Formular.h"
#include "provider/stundensaetze/StundensatzRegeln.h"
#include "provider/stundensaetze/StundensatzStore.h"

#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int stundensatzDialogBreite = 420;

const QList<Qualifikation> &stundensatzQualifikationen()
{
    static const QList<Qualifikation> q {Qualifikation::meister,
                                         Qualifikation::techniker,
                                         Qualifikation::geselle,
                                         Qualifikation::lehrling,
                                         Qualifikation::helfer,
                                         Qualifikation::sonstige};
    return q;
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
    QStringList qualifikationen;
    for (const Qualifikation q : stundensatzQualifikationen())
        qualifikationen << stundensaetze::qualifikationsLabel(q);
    m_formular = new Formular(
        {
            {u"Qualifikation"_s,
             u"stundensatzQualifikation"_s,
             FeldArt::auswahl,
             stundensaetze::qualifikationsLabel(satz ? satz->qualifikation
                                                     : Qualifikation::geselle),
             {},
             qualifikationen},
            {u"Bezeichnung"_s,
             u"stundensatzBezeichnung"_s,
             FeldArt::text,
             satz ? satz->bezeichnung : QString(),
             {},
             {},
             true,
             u"z.B. Meister Elektrotechnik"_s},
            {u"Artikelnummer"_s,
             u"stundensatzArtikel"_s,
             FeldArt::text,
             satz ? satz->artikelNummer : QString(),
             {},
             {},
             true,
             u"STD-MEI"_s},
            // read by the rate's own rules, which also take "42.00"
            {u"EK €/h (intern)"_s,
             u"stundensatzEk"_s,
             FeldArt::text,
             satz ? stundensaetze::eingabeText(satz->einkaufspreisInCent) : QString(),
             {},
             {},
             false,
             u"42.00"_s},
            {u"VK €/h (Kunde)"_s,
             u"stundensatzVk"_s,
             FeldArt::text,
             satz ? stundensaetze::eingabeText(satz->verkaufspreisInCent) : QString(),
             {},
             {},
             false,
             u"95.00"_s},
        },
        this);
    koerper()->addWidget(m_formular);

    // A new rate takes the qualification's article number while none is typed.
    if (!satz)
        connect(qobject_cast<QComboBox *>(m_formular->feld(u"stundensatzQualifikation"_s)),
                &QComboBox::activated,
                this,
                [this] {
                    const QHash<QString, QVariant> w = m_formular->werte();
                    if (w.value(u"stundensatzArtikel"_s).toString().isEmpty())
                        m_formular->setzeWert(
                            u"stundensatzArtikel"_s,
                            stundensaetze::standardArtikelNummer(
                                qualifikation(w.value(u"stundensatzQualifikation"_s).toString())));
                });
}

Qualifikation StundensatzDialog::qualifikation(const QString &label)
{
    for (const Qualifikation q : stundensatzQualifikationen())
        if (stundensaetze::qualifikationsLabel(q) == label)
            return q;
    return Qualifikation::sonstige;
}

std::optional<QString> StundensatzDialog::pruefen()
{
    const QHash<QString, QVariant> w = m_formular->werte();
    const QString bezeichnung = w.value(u"stundensatzBezeichnung"_s).toString();
    const QString artikel = w.value(u"stundensatzArtikel"_s).toString();
    const QString ek = w.value(u"stundensatzEk"_s).toString();
    const QString vk = w.value(u"stundensatzVk"_s).toString();
    const auto p = stundensaetze::pruefe(bezeichnung, artikel, vk);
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
    const Qualifikation q = qualifikation(w.value(u"stundensatzQualifikation"_s).toString());
    const qint64 ekCent = stundensaetze::centAusEingabe(ek);
    const qint64 vkCent = stundensaetze::centAusEingabe(vk);
    try {
        if (m_satz) {
            StundensatzModel neu = *m_satz;
            neu.qualifikation = q;
            neu.bezeichnung = bezeichnung;
            neu.artikelNummer = artikel;
            neu.einkaufspreisInCent = ekCent;
            neu.verkaufspreisInCent = vkCent;
            m_store.aktualisieren(neu);
        } else {
            m_store.hinzufuegen(
                StundensatzModel::neu(artikel, bezeichnung, schluessel, q, ekCent, vkCent));
        }
    } catch (const std::exception &e) {
        return u"Fehler: "_s + fehlerText(e);
    }
    return std::nullopt;
}
