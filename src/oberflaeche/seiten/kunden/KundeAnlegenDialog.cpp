#include "oberflaeche/seiten/kunden/KundeAnlegenDialog.h"

#include "kern/Fehler.h"
#include "logik/projektseiten/StrassenSuche.h"
#include "models/kunden/KundeModel.h"
#include "models/kunden/KundenNummer.h"
#include "oberflaeche/design/Abschnitt.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/datenpflege/DsgvoHinweisWidget.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int anlegenDialogBreite = 460;
}

KundeAnlegenDialog::KundeAnlegenDialog(const KundenSeitenDienste &dienste, QWidget *parent)
    : QDialog(parent)
    , m_dienste(dienste)
    , m_adresse(new StrassenSuche(dienste.geo, dienste.uhr, this))
{
    setObjectName(u"kundeAnlegenDialog"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Neuen Kunden anlegen"_s);
    setMinimumWidth(anlegenDialogBreite);
    auto *spalte = new QVBoxLayout(this);
    m_spalte = spalte;
    spalte->addWidget(design::text(u"Neuen Kunden anlegen"_s, TextStil::titel, this));
    dsgvoStreifen(std::nullopt);

    m_fehler = new FehlerBox(this);
    m_fehler->setObjectName(u"anlegenFehler"_s);
    spalte->addWidget(m_fehler);

    spalte->addWidget(new Abschnitt(u"Stammdaten"_s, this));
    m_nummer = feld(u"Kundennummer *"_s, u"K-2024-001"_s, u"kundennummer"_s);
    m_firma = feld(u"Firmenname *"_s, u"Lichtbau Müller GmbH"_s, u"firmenname"_s);
    m_strasse = feld(u"Straße + Hausnummer *"_s, u"Musterstraße 42"_s, u"strasse"_s);
    for (auto *f : {m_nummer, m_firma, m_strasse})
        spalte->addWidget(f);
    auto *ortZeile = new QHBoxLayout;
    m_plz = feld(u"PLZ"_s, u"12345"_s, u"plz"_s);
    m_ort = feld(u"Ort"_s, u"Berlin"_s, u"ort"_s);
    ortZeile->addWidget(m_plz, 1);
    ortZeile->addWidget(m_ort, 3);
    spalte->addLayout(ortZeile);

    spalte->addWidget(new Abschnitt(u"Ansprechpartner (optional)"_s, this));
    m_apName = feld(u"Name"_s, u"Anna Berg"_s, u"apName"_s);
    m_apTelefon = feld(u"Telefon / Mobil"_s, u"+49 30 123456"_s, u"apTelefon"_s);
    m_apEmail = feld(u"E-Mail"_s, u"anna.berg@beispiel.de"_s, u"apEmail"_s);
    for (auto *f : {m_apName, m_apTelefon, m_apEmail})
        spalte->addWidget(f);

    m_anlegen = design::dialogSchluss(this, spalte, u"Anlegen"_s, u"check"_s, u"anlegen"_s);
    connect(m_anlegen, &QPushButton::clicked, this, &KundeAnlegenDialog::anlegen);

    for (auto *f : {m_nummer, m_firma, m_strasse})
        connect(f->eingabe(), &QLineEdit::textChanged, this, &KundeAnlegenDialog::pruefeAktiv);
    connect(m_strasse->eingabe(), &QLineEdit::textChanged, m_adresse, [this](const QString &t) {
        m_adresse->strasseGeaendert(t);
    });
    // An edit by the user ends the right of the look-up to overwrite the field.
    for (auto *f : {m_plz, m_ort})
        connect(f->eingabe(), &QLineEdit::textEdited, this, [this] { m_automatisch = false; });
    connect(m_adresse, &StrassenSuche::gefunden, this, &KundeAnlegenDialog::uebernimm);
    // the next free number of the year is offered, chosen whole so that typing replaces it
    m_nummer->setzeText(
        kunden::nummerVorschlag(m_dienste.kunden.liste(), m_dienste.uhr.jetzt().date().year()));
    pruefeAktiv();
    m_nummer->eingabe()->setFocus();
    m_nummer->eingabe()->selectAll();
}

FormularTextfeld *
KundeAnlegenDialog::feld(const QString &label, const QString &hinweis, const QString &name)
{
    return FormularTextfeld::benannt(this, name, label, hinweis);
}

void KundeAnlegenDialog::pruefeAktiv()
{
    m_anlegen->setEnabled(!m_nummer->text().trimmed().isEmpty()
                          && !m_firma->text().trimmed().isEmpty()
                          && !m_strasse->text().trimmed().isEmpty());
}

void KundeAnlegenDialog::uebernimm(const AdressTreffer &treffer)
{
    if (!treffer.plz.isEmpty() && (m_plz->text().isEmpty() || m_automatisch)) {
        m_plz->setzeText(treffer.plz);
        m_automatisch = true;
    }
    if (!treffer.ort.isEmpty() && (m_ort->text().isEmpty() || m_automatisch)) {
        m_ort->setzeText(treffer.ort);
        m_automatisch = true;
    }
}

void KundeAnlegenDialog::anlegen()
{
    const QString nummer = m_nummer->text().trimmed();
    for (const KundeModel &k : m_dienste.kunden.liste()) {
        if (k.kundennummer.compare(nummer, Qt::CaseInsensitive) == 0) {
            m_fehler->zeige(u"Kundennummer bereits vergeben."_s);
            return;
        }
    }
    KundeModel k = KundeModel::neu(nummer, m_firma->text().trimmed(), m_dienste.uhr.jetzt());
    k.strasse = m_strasse->text().trimmed();
    k.plz = m_plz->text().trimmed();
    k.ort = m_ort->text().trimmed();
    if (!m_apName->text().trimmed().isEmpty())
        k.ansprechpartner = {AnsprechpartnerModel::neu(m_apName->text().trimmed(),
                                                       m_apEmail->text().trimmed(),
                                                       m_apTelefon->text().trimmed())};
    m_anlegen->setEnabled(false);
    const QString id = k.id;
    fortsetzung::beiFehler(
        fortsetzung::wennFertig(m_dienste.kunden.kundeHinzufuegen(std::move(k)),
                                this,
                                [this, id] {
                                    if (m_dsgvoAn)
                                        (void)m_dienste.kunden.kundeDsgvoHinweisVermerken(
                                            id, *m_dsgvoAn);
                                    emit angelegt(id);
                                    accept();
                                }),
        this,
        [this](const Fehler &f) {
            m_fehler->zeige(u"Fehler: "_s + f.meldung());
            pruefeAktiv();
        });
}

void KundeAnlegenDialog::dsgvoStreifen(const std::optional<QDateTime> &versendetAm)
{
    const NutzerprofilNotifier *profil = m_dienste.profil;
    auto *neu = new DsgvoHinweisWidget(
        {[this] { return m_apEmail ? m_apEmail->text().trimmed() : QString(); },
         versendetAm,
         [this](const QString &email) {
             m_dsgvoAn = email;
             dsgvoStreifen(m_dienste.uhr.jetzt());
         },
         [profil] { return profil ? profil->profil() : std::nullopt; }},
        m_dienste.urlOeffner,
        this);
    if (m_dsgvo) {
        m_spalte->replaceWidget(m_dsgvo, neu);
        m_dsgvo->hide();
        m_dsgvo->deleteLater();
    } else {
        m_spalte->addWidget(neu);
    }
    m_dsgvo = neu;
}
