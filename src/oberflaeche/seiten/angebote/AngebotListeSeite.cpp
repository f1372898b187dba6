#include "oberflaeche/seiten/angebote/AngebotListeSeite.h"

#include "kern/Fehler.h"
#include "models/belege/KopfUebernahme.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/angebote/AngebotListenModell.h"
#include "oberflaeche/seiten/belege/BelegKachelZeile.h"
#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int angebotSeiteBreite = 1100;
} // namespace

AngebotListeSeite::AngebotListeSeite(const AngebotSeitenDienste &dienste,
                                     Router *router,
                                     QWidget *parent)
    : SeitenRahmen({u"Angebote"_s,
                    angebotSeiteBreite,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_modell(new AngebotListenModell(dienste.angebote, this))
{
    setObjectName(u"angebotListeSeite"_s);
    setzeSymbol(u"description"_s, Ton::primaer);
    m_ansicht = new ListenAnsicht(
        {u"angebote"_s,
         {u"description"_s,
          u"Noch keine Angebote."_s,
          u"Ein Angebot beginnt mit dem Kunden; Positionen, Preise und Texte folgen auf der "
          "Angebotsseite."_s},
         u"Angebote werden geladen …"_s,
         u"Suche nach Nummer, Kunde oder Kommission"_s,
         {{u"alle"_s, u"Alle"_s},
          {u"offen"_s, u"Offen"_s},
          {u"angenommen"_s, u"Angenommen"_s},
          {u"abgelehnt"_s, u"Abgelehnt"_s},
          {u"storniert"_s, u"Storniert"_s}}},
        m_modell,
        new BelegKachelZeile(this),
        this);
    inhalt()->addWidget(m_ansicht, 1);
    connect(m_ansicht, &ListenAnsicht::suchtextGeaendert, this, [this](const QString &t) {
        m_modell->setzeSuche(t);
        aktualisiere();
    });
    connect(m_ansicht, &ListenAnsicht::filterGeaendert, this, [this](const QString &f) {
        m_modell->setzeFilter(f);
        aktualisiere();
    });
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const AngebotModel *a = m_modell->angebot(zeile); a && m_router)
            m_router->push(u"/angebot/"_s + a->id);
    });

    m_neu = design::primaerKnopf(u"Neues Angebot"_s, this, u"add"_s);
    m_neu->setObjectName(u"neuesAngebot"_s);
    connect(m_neu, &QPushButton::clicked, this, &AngebotListeSeite::neuesAngebot);
    inhalt()->addWidget(m_neu, 0, Qt::AlignRight);

    connect(&m_dienste.angebote, &AngebotListeNotifier::geaendert, this, [this] {
        m_modell->aktualisiere();
        aktualisiere();
    });
    connect(&m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void AngebotListeSeite::aktualisiere()
{
    m_neu->setVisible(m_dienste.rechte.darf(Modul::angebote, Recht::anlegen));
    m_ansicht->setzeZustand(m_dienste.angebote.laedt(), m_dienste.angebote.ladeFehler());
}

void AngebotListeSeite::neuesAngebot()
{
    AngebotModel a = AngebotModel::entwurf(false, false, m_dienste.uhr.jetzt());
    a.positionen << AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    auto *picker = new KundenPickerDialog(
        m_dienste.kunden ? m_dienste.kunden->liste() : QList<KundeModel> {}, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker,
            &KundenPickerDialog::gewaehlt,
            this,
            [this, a](const KundenAuswahlErgebnis &k) mutable {
                a.kundeId = k.kundeId;
                belegkopf::setzePartner(a, k.partner());
                legeAn(a);
            });
    picker->open();
}

void AngebotListeSeite::legeAn(AngebotModel angebot)
{
    (void)fortsetzung::wennFertig(
        m_dienste.angebote.angebotSpeichern(std::move(angebot)),
        this,
        [this](const QFuture<AngebotModel> &f) {
            try {
                const AngebotModel a = f.result();
                if (a.nummer.isEmpty())
                    Hinweisleiste::zeigeIn(this,
                                           u"Keine Belegnummer verfügbar: Das Angebot wurde als "
                                           "Entwurf ohne Nummer gespeichert."_s,
                                           Hinweisleiste::Art::info);
                if (m_router)
                    m_router->push(u"/angebot/"_s + a.id);
            } catch (const Fehler &e) {
                Hinweisleiste::zeigeIn(
                    this, u"Fehler: "_s + e.meldung(), Hinweisleiste::Art::fehler);
            } catch (const std::exception &e) {
                Hinweisleiste::zeigeIn(
                    this, u"Fehler: "_s + QString::fromUtf8(e.what()), Hinweisleiste::Art::fehler);
            }
        });
}
