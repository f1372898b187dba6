#include "oberflaeche/seiten/personal/NotfallkontakteSeite.h"

#include "kern/Fehler.h"
#include "models/arbeitszeit/Notfallkontakt.h"
#include "models/firma/MitgliedsEintrag.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/personal/AkteTeile.h"
#include "plattform/UrlOeffner.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/NotfallkontaktStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace notfallseite {

QProgressBar *warten(QWidget *eltern, const QString &name)
{
    auto *balken = new QProgressBar(eltern);
    balken->setObjectName(name);
    balken->setRange(0, 0);
    balken->setTextVisible(false);
    balken->setMaximumWidth(240);
    return balken;
}

// A new contact, or the change of one: "Speichern" stays off while the name is blank, and a
// refusal of the store stays in the dialog over the input.
class KontaktEditor final : public DialogRahmen
{
public:
    KontaktEditor(NotfallkontaktStore &store,
                  int slotNr,
                  std::optional<MitgliedsEintrag> mitglied,
                  std::optional<Notfallkontakt> kontakt,
                  QWidget *parent)
        : DialogRahmen({kontakt ? u"Kontakt bearbeiten"_s : u"Neuer Kontakt"_s}, parent)
        , m_store(store)
        , m_slotNr(slotNr)
        , m_mitglied(std::move(mitglied))
        , m_kontakt(std::move(kontakt))
    {
        setObjectName(u"notfallEditor"_s);
        m_name = personalseiten::eingabe(*this, u"Name *"_s, u"notfallName"_s);
        m_beziehung = personalseiten::auswahl(
            *this,
            u"Beziehung"_s,
            u"notfallBeziehung"_s,
            notfall::beziehungen(),
            notfall::label,
            std::optional(m_kontakt ? m_kontakt->beziehung : NotfallBeziehung::sonstiges));
        m_telefon = personalseiten::eingabe(*this, u"Telefon"_s, u"notfallTelefon"_s);
        m_telefon->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        m_email = personalseiten::eingabe(*this, u"E-Mail (optional)"_s, u"notfallEmail"_s);
        m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
        if (m_kontakt) {
            m_name->setText(m_kontakt->name);
            m_telefon->setText(m_kontakt->telefon);
            m_email->setText(m_kontakt->email);
        }
        const auto namePruefen = [this] {
            primaerKnopf()->setEnabled(!m_name->text().trimmed().isEmpty());
        };
        connect(m_name, &QLineEdit::textChanged, this, namePruefen);
        namePruefen();
        m_name->setFocus();
    }

protected:
    std::optional<QString> pruefen() override
    {
        const QString name = m_name->text().trimmed();
        if (name.isEmpty())
            return QString();
        const auto beziehung = personalseiten::gewaehlt<NotfallBeziehung>(m_beziehung);
        if (!m_kontakt && !m_mitglied)
            return u"Der Mitarbeiter ist nicht mehr in der Firma."_s;
        return personalseiten::versuche([&] {
            if (m_kontakt) {
                Notfallkontakt k = *m_kontakt;
                k.name = name;
                k.beziehung = beziehung;
                k.telefon = m_telefon->text().trimmed();
                k.email = m_email->text().trimmed();
                m_store.aktualisieren(k);
            } else {
                m_store.hinzufuegen(
                    m_slotNr,
                    {beziehung, m_email->text().trimmed(), name, m_telefon->text().trimmed()},
                    m_mitglied->email);
            }
        });
    }

private:
    NotfallkontaktStore &m_store;
    int m_slotNr;
    std::optional<MitgliedsEintrag> m_mitglied;
    std::optional<Notfallkontakt> m_kontakt;
    QLineEdit *m_name;
    QComboBox *m_beziehung;
    QLineEdit *m_telefon;
    QLineEdit *m_email;
};

} // namespace notfallseite

NotfallkontakteSeite::NotfallkontakteSeite(NotfallkontaktStore &store,
                                           Mitarbeiterkreis &kreis,
                                           UrlOeffner *oeffner,
                                           int slotNr,
                                           Router *router,
                                           QWidget *parent)
    : PersonalSatzSeite({u"Notfallkontakte"_s,
                         u"contact_phone"_s,
                         u"notfallkontakteSeite"_s,
                         u"notfallFehler"_s,
                         u"Keine Notfallkontakte hinterlegt.\n\nFAB unten: Ehepartner / Eltern / "
                         u"sonstige Ansprechpartner anlegen."_s,
                         u"notfallLeer"_s,
                         {u"Neuer Kontakt"_s, u"notfallNeu"_s, u"add"_s, Ton::primaer, false}},
                        quelle(store, slotNr),
                        router,
                        parent)
    , m_store(store)
    , m_oeffner(oeffner)
    , m_slotNr(slotNr)
{
    (void)kreis;
    neuZeichnen();
}

bool NotfallkontakteSeite::zeichneSaetze(QVBoxLayout *spalte, QWidget *koerper)
{
    const QList<Notfallkontakt> liste = m_store.liste(m_slotNr);
    for (const Notfallkontakt &k : liste) {
        auto *karte = new Karte(koerper);
        karte->setObjectName(u"notfallKarte"_s);
        auto *zeile = new QWidget(karte);
        auto *reihe = design::reihe(zeile, {}, abstaende::normal);
        auto *rang = design::text(QString::number(k.prioritaet), TextStil::abschnitt, zeile);
        rang->setObjectName(u"notfallPrioritaet"_s);
        rang->setAlignment(Qt::AlignCenter);
        rang->setFixedSize(36, 36);
        rang->setStyleSheet(u"border-radius: 18px; background: palette(highlight); "
                            u"color: palette(highlighted-text);"_s);
        reihe->addWidget(rang, 0, Qt::AlignTop);
        auto *text = new QWidget(zeile);
        auto *zeilen = design::spalte(text, {}, abstaende::haar);
        auto *titel =
            design::text(k.name.isEmpty() ? u"(ohne Namen)"_s : k.name, TextStil::abschnitt, text);
        titel->setObjectName(u"notfallKartenName"_s);
        zeilen->addWidget(titel);
        auto *art = design::text(notfall::label(k.beziehung), TextStil::klein, text);
        art->setObjectName(u"notfallKartenBeziehung"_s);
        zeilen->addWidget(art);
        if (!k.telefon.isEmpty())
            zeilen->addWidget(design::text(u"📞 "_s + k.telefon, TextStil::klein, text));
        if (!k.email.isEmpty())
            zeilen->addWidget(design::text(u"✉ "_s + k.email, TextStil::klein, text));
        reihe->addWidget(text, 1);
        if (!k.telefon.isEmpty() && m_oeffner) {
            auto *anrufen =
                personalseiten::symbolKnopf(u"call"_s, u"Anrufen"_s, u"notfallAnrufen"_s, zeile);
            connect(anrufen, &QToolButton::clicked, this, [this, telefon = k.telefon] {
                QUrl adresse;
                adresse.setScheme(u"tel"_s);
                adresse.setPath(telefon);
                (void)m_oeffner->oeffne(adresse);
            });
            reihe->addWidget(anrufen, 0, Qt::AlignTop);
        }
        auto *bearbeiten =
            personalseiten::symbolKnopf(u"edit"_s, u"Bearbeiten"_s, u"notfallBearbeiten"_s, zeile);
        connect(bearbeiten, &QToolButton::clicked, this, [this, id = k.id] { zeigeEditor(id); });
        reihe->addWidget(bearbeiten, 0, Qt::AlignTop);
        auto *loeschen =
            personalseiten::symbolKnopf(u"delete"_s, u"Entfernen"_s, u"notfallEntfernen"_s, zeile);
        connect(loeschen, &QToolButton::clicked, this, [this, id = k.id] {
            try {
                m_store.entfernen(id);
            } catch (const std::exception &e) {
                QMessageBox::warning(this, u"Notfallkontakte"_s, fehlerText(e));
            }
        });
        reihe->addWidget(loeschen, 0, Qt::AlignTop);
        karte->fuegeHinzu(zeile);
        spalte->addWidget(karte);
    }
    return !liste.isEmpty();
}

void NotfallkontakteSeite::zeigeEditor(const QString &id)
{
    std::optional<Notfallkontakt> kontakt;
    if (!id.isEmpty()) {
        for (const Notfallkontakt &k : m_store.liste(m_slotNr))
            if (k.id == id)
                kontakt = k;
        if (!kontakt)
            return;
    }
    auto *editor = new notfallseite::KontaktEditor(
        m_store, m_slotNr, m_store.mitglied(m_slotNr), kontakt, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}

MeineNotfallkontakteSeite::MeineNotfallkontakteSeite(NotfallkontaktStore &store,
                                                     Mitarbeiterkreis &kreis,
                                                     UrlOeffner *oeffner,
                                                     Router *router,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_kreis(kreis)
    , m_oeffner(oeffner)
    , m_router(router)
{
    setObjectName(u"meineNotfallkontakteSeite"_s);
    design::spalte(this, {});
    connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, &MeineNotfallkontakteSeite::neuZeichnen);
    neuZeichnen();
}

void MeineNotfallkontakteSeite::neuZeichnen()
{
    const std::optional<MitgliedsEintrag> ich = m_store.eigenesMitglied();
    const bool ohneZuordnung =
        m_kreis.email().trimmed().isEmpty() || m_kreis.lizenzSchluessel().isEmpty();
    const int slot = ohneZuordnung ? -2 : ich ? ich->slotNr : -1;
    if (m_inhalt && slot == m_slot)
        return;
    m_slot = slot;
    if (m_inhalt) {
        layout()->removeWidget(m_inhalt);
        m_inhalt->hide();
        m_inhalt->deleteLater();
    }
    if (ich && !ohneZuordnung) {
        m_inhalt = new NotfallkontakteSeite(m_store, m_kreis, m_oeffner, slot, m_router, this);
    } else {
        auto *rahmen =
            new SeitenRahmen({u"Notfallkontakte"_s, 1500, zurueckPer(m_router), true}, this);
        if (ohneZuordnung)
            rahmen->inhalt()->addWidget(akteteile::mittig(
                u"Deinem Konto ist kein Mitarbeitereintrag einer Firma zugeordnet. Bitte wende "
                u"dich an den Inhaber deiner Firma."_s,
                rahmen,
                u"notfallOhneEintrag"_s));
        else
            rahmen->inhalt()->addWidget(
                notfallseite::warten(rahmen, u"notfallLaden"_s), 0, Qt::AlignHCenter);
        m_inhalt = rahmen;
    }
    layout()->addWidget(m_inhalt);
}
