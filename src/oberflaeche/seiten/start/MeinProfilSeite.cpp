#include "oberflaeche/seiten/start/MeinProfilSeite.h"

#include "kern/json/Json.h"
#include "oberflaeche/design/Abschnitt.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Fortsetzung.h"
#include "provider/meinprofil/MeinProfilStore.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MeinProfilSeite::MeinProfilSeite(MeinProfilStore &store, Router *router, QWidget *parent)
    : SeitenRahmen({u"Mein Profil"_s,
                    1100,
                    [r = QPointer<Router>(router)] { konto::zurueckOder(r, u"/personal"_s); },
                    true},
                   parent)
    , m_store(store)
    , m_router(router)
{
    setObjectName(u"meinProfilSeite"_s);
    setzeSymbol(u"badge"_s, Ton::primaer);
    auto *untertitel = design::text(u"Anschrift · Bank · Telefon"_s, TextStil::hinweis, this);
    inhalt()->addWidget(untertitel);
    m_laedt = design::text(u"Mitgliedsdaten werden geladen …"_s, TextStil::hinweis, this);
    inhalt()->addWidget(m_laedt);
    m_ohneEintrag = design::text(
        u"Deinem Konto ist kein Mitgliedseintrag einer Firma zugeordnet. Als Firmeninhaber "
        u"pflegst du deine eigenen Daten in der Firmenverwaltung."_s,
        TextStil::hinweis,
        this);
    m_ohneEintrag->setObjectName(u"meinProfilOhneEintrag"_s);
    m_ohneEintrag->setAlignment(Qt::AlignCenter);
    inhalt()->addWidget(m_ohneEintrag);
    m_formular = baueFormular();
    inhalt()->addWidget(m_formular);
    inhalt()->addStretch();
    connect(&m_store, &MeinProfilStore::geaendert, this, &MeinProfilSeite::zeige);
    m_store.laden();
    zeige();
}

QWidget *MeinProfilSeite::baueFormular()
{
    auto *formular = new QWidget(this);
    auto *spalte = design::spalte(formular, {}, abstaende::weit);
    m_offenerAntrag = design::text(
        u"Du hast einen offenen Änderungsantrag — wartet auf Freigabe durch HR-Admin."_s,
        TextStil::koerper,
        formular);
    m_offenerAntrag->setObjectName(u"meinProfilOffenerAntrag"_s);
    design::setzeTon(m_offenerAntrag, Ton::warnung);
    spalte->addWidget(m_offenerAntrag);
    const auto feld = [this, formular](const QString &name,
                                       const QString &label,
                                       FormularTextfeld::Tastatur tastatur) {
        auto *f = new FormularTextfeld({label, {}, false, tastatur, {}, {}, {}}, formular);
        f->setObjectName(u"feld_"_s + name);
        m_felder.insert(name, f);
        return f;
    };
    auto *anschrift = new Abschnitt(u"Anschrift"_s, formular);
    anschrift->fuegeHinzu(feld(u"strasse"_s, u"Straße + Nr."_s, FormularTextfeld::Tastatur::text));
    auto *ortZeile = new QWidget(anschrift);
    auto *oz = design::reihe(ortZeile, {});
    oz->addWidget(feld(u"plz"_s, u"PLZ"_s, FormularTextfeld::Tastatur::zahl), 2);
    oz->addWidget(feld(u"ort"_s, u"Ort"_s, FormularTextfeld::Tastatur::text), 5);
    anschrift->fuegeHinzu(ortZeile);
    spalte->addWidget(anschrift);
    auto *kontakt = new Abschnitt(u"Kontakt"_s, formular);
    kontakt->fuegeHinzu(
        feld(u"telefonPrivat"_s, u"Telefon privat"_s, FormularTextfeld::Tastatur::telefon));
    spalte->addWidget(kontakt);
    auto *bank = new Abschnitt(u"Bank"_s, formular);
    bank->fuegeHinzu(feld(u"iban"_s, u"IBAN"_s, FormularTextfeld::Tastatur::text));
    bank->fuegeHinzu(feld(u"bic"_s, u"BIC"_s, FormularTextfeld::Tastatur::text));
    bank->fuegeHinzu(feld(u"kontoinhaber"_s, u"Kontoinhaber"_s, FormularTextfeld::Tastatur::text));
    spalte->addWidget(bank);
    m_senden = design::primaerKnopf(u"Änderung beantragen"_s, formular, u"send"_s, Ton::erfolg);
    m_senden->setObjectName(u"meinProfilSenden"_s);
    connect(m_senden, &QPushButton::clicked, this, &MeinProfilSeite::antragStellen);
    spalte->addWidget(m_senden);
    auto *notfall = new ListenZeile({u"contact_phone"_s,
                                     u"Notfallkontakte"_s,
                                     u"Im Notfall zu informierende Personen — direkt pflegen"_s,
                                     Ton::fehler},
                                    formular);
    notfall->setObjectName(u"meinProfilNotfall"_s);
    notfall->setProperty("ziel", u"/personal/mein-profil/notfall"_s);
    connect(notfall, &ListenZeile::geklickt, this, [this] {
        if (m_router)
            m_router->push(u"/personal/mein-profil/notfall"_s);
    });
    spalte->addWidget(notfall);
    spalte->addWidget(design::text(
        u"Weitere Stammdaten (Steuer-ID, SV-Nr, Beschäftigungsart, etc.) kann nur HR-Admin "
        u"ändern. Bitte ggf. ans Personalbüro wenden."_s,
        TextStil::klein,
        formular));
    return formular;
}

void MeinProfilSeite::zeige()
{
    const auto &eintrag = m_store.eintrag();
    m_laedt->setVisible(m_store.laedt() && !eintrag);
    m_ohneEintrag->setVisible(!m_store.laedt() && !eintrag);
    m_formular->setVisible(eintrag.has_value());
    if (!eintrag)
        return;
    m_offenerAntrag->setVisible(!eintrag->stammdatenAenderungsAntrag.isEmpty());
    // Filled once: what the user typed stays when the record changes.
    if (m_gefuellt)
        return;
    m_gefuellt = true;
    for (const QString &name : MeinProfilStore::antragsFelder())
        m_felder.value(name)->setzeText(MeinProfilStore::feldWert(*eintrag, name));
}

void MeinProfilSeite::antragStellen()
{
    const auto &eintrag = m_store.eintrag();
    if (!eintrag)
        return;
    QMap<QString, QString> eingaben;
    for (auto it = m_felder.cbegin(); it != m_felder.cend(); ++it)
        eingaben.insert(it.key(), it.value()->text());
    const QMap<QString, QString> antrag = MeinProfilStore::antragAus(*eintrag, eingaben);
    if (antrag.isEmpty()) {
        Hinweisleiste::zeigeIn(this, u"Keine Änderungen erkannt."_s, Hinweisleiste::Art::info);
        return;
    }
    m_senden->setEnabled(false);
    fortsetzung::wennFertig(m_store.antragStellen(antrag), this, [this](QFuture<void> beendet) {
        m_senden->setEnabled(true);
        try {
            beendet.waitForFinished();
        } catch (const std::exception &e) {
            Hinweisleiste::zeigeIn(this,
                                   u"Änderungsantrag nicht gestellt: "_s
                                       + QString::fromUtf8(e.what()),
                                   Hinweisleiste::Art::fehler);
            return;
        }
        Hinweisleiste::zeigeIn(this,
                               u"Änderungsantrag gestellt — wartet auf Freigabe durch HR."_s,
                               Hinweisleiste::Art::erfolg);
    });
}
