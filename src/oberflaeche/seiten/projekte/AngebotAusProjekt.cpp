#include "oberflaeche/seiten/projekte/AngebotAusProjekt.h"

#include "kern/Fehler.h"
#include "logik/belege/ProjektZuAngebot.h"
#include "logik/stueckliste/AngebotPositionen.h"
#include "models/belege/AngebotModel.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/angebote/AngebotDatanorm.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/artikel/StuecklistenArtikel.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projektseiten/ProjektKunde.h"
#include "provider/projektseiten/ProjektUmfeld.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace angebotausprojekt {

namespace {

struct AapAuftrag
{
    QPointer<QWidget> fenster;
    QPointer<Router> router;
    AngebotListeNotifier *angebote;
    ProjektModel projekt;
    QList<LeuchteModel> katalog;
    std::optional<NutzerprofilModel> profil;
    QDateTime jetzt;
    std::optional<QString> kundeId;
    DatanormQuelle *datanorm = nullptr;
};

void aapAnlegen(const std::shared_ptr<AapAuftrag> &a, QList<AngebotPosition> positionen);

// The bill's lines, linked to the own articles that match them, then looked up in the
// wholesalers' catalogue where they carry a source article number.
void aapSpeichern(const std::shared_ptr<AapAuftrag> &a, const QList<AppArtikel> &artikel)
{
    QList<AngebotPosition> positionen = stueckliste::stuecklisteZuAngebotPositionen(
        appartikel::fuerStueckliste(artikel), a->katalog, a->profil, a->projekt);
    if (!a->fenster) {
        aapAnlegen(a, positionen);
        return;
    }
    angebotdatanorm::verknuepfe(a->fenster,
                                a->datanorm,
                                positionen,
                                [a](const QList<AngebotPosition> &neu) { aapAnlegen(a, neu); });
}

void aapAnlegen(const std::shared_ptr<AapAuftrag> &a, QList<AngebotPosition> positionen)
{
    const auto &p = a->profil;
    AngebotModel angebot =
        AngebotModel::entwurf(p && p->kleinunternehmer, p && p->reverseChargeStandard, a->jetzt);
    angebot.projektId = a->projekt.id;
    angebot.kundeId = a->kundeId;
    angebot.kundenname = a->projekt.kundenname;
    angebot.kundenAdresse = projektzuangebot::adresse(a->projekt);
    angebot.kundenAnsprechpartner = a->projekt.kundenAnsprechpartner;
    angebot.kundenEmail = a->projekt.kundenEmail;
    angebot.positionen = std::move(positionen);
    qint64 nummer = 0;
    int verknuepft = 0;
    int mitVk = 0;
    for (AngebotPosition &pos : angebot.positionen) {
        pos.positionsNummer = (nummer += 10);
        verknuepft += pos.appArtikelId && !pos.appArtikelId->isEmpty();
        mitVk += pos.appArtikelId && pos.vkProEinheitInCentOverride.has_value();
    }
    const int anzahl = projektzuangebot::anzahlPositionen(angebot.positionen);
    QObject *kontext = a->router ? static_cast<QObject *>(a->router.data())
                                 : static_cast<QObject *>(a->fenster.data());
    if (!kontext)
        return;
    (void)fortsetzung::wennFertig(
        a->angebote->angebotSpeichern(std::move(angebot)),
        kontext,
        [a, anzahl, verknuepft, mitVk](const QFuture<AngebotModel> &f) {
            try {
                const AngebotModel gespeichert = f.result();
                QString text = u"✓ Angebot erstellt — %1 Positionen aus „%2\" übernommen, %3 mit "
                               u"eigenen Artikeln verknüpft."_s.arg(anzahl)
                                   .arg(a->projekt.name)
                                   .arg(verknuepft);
                if (mitVk > 0)
                    text += u" %1 davon mit dem Verkaufspreis des eigenen Artikels statt "
                            u"EK + Aufschlag."_s.arg(mitVk);
                if (!a->kundeId)
                    text += u" Kein gespeicherter Kunde zum Projekt — bitte im Angebot "
                            u"zuordnen."_s;
                if (a->fenster)
                    Hinweisleiste::zeigeIn(a->fenster, text, Hinweisleiste::Art::erfolg);
                if (a->router)
                    a->router->push(u"/angebot/"_s + gespeichert.id);
            } catch (const std::exception &e) {
                if (a->fenster)
                    Hinweisleiste::zeigeIn(
                        a->fenster, u"Fehler: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
            }
        });
}

void artikelHolen(const std::shared_ptr<AapAuftrag> &a,
                  AppArtikelService *artikel,
                  QObject *kontext)
{
    if (!artikel) {
        aapSpeichern(a, {});
        return;
    }
    (void)fortsetzung::wennFertig(
        artikel->alle(), kontext, [a](const QFuture<QList<AppArtikel>> &f) {
            QList<AppArtikel> liste;
            try {
                liste = f.result();
            } catch (const std::exception &e) {
                // the quote is still worth having; its lines only stay unlinked
                if (a->fenster)
                    Hinweisleiste::zeigeIn(a->fenster,
                                           u"Eigene Artikel nicht lesbar, Positionen bleiben "
                                           u"unverknüpft: "_s
                                               + fehlerText(e),
                                           Hinweisleiste::Art::fehler);
            }
            aapSpeichern(a, liste);
        });
}

} // namespace

void erstellen(QWidget *seite,
               Router *router,
               AngebotListeNotifier &angebote,
               AppArtikelService *artikel,
               const ProjektModel &projekt,
               const QList<LeuchteModel> &katalog,
               const NutzerprofilNotifier &profil,
               const Uhr &uhr,
               KundenDienst *kunden,
               DatanormQuelle *datanorm)
{
    // The notice area and the router are the window's: they answer even if the page closed.
    auto a = std::make_shared<AapAuftrag>(AapAuftrag {seite->window(),
                                                      router,
                                                      &angebote,
                                                      projekt,
                                                      katalog,
                                                      profil.profil(),
                                                      uhr.jetzt(),
                                                      std::nullopt,
                                                      datanorm});
    QObject *kontext = router ? static_cast<QObject *>(router) : static_cast<QObject *>(seite);
    // the customer first: he may have to be fetched from the cloud
    (void)fortsetzung::wennFertig(projektkunde::kundeIdSuchen(projekt, kunden, kontext),
                                  kontext,
                                  [a, artikel, kontext](const std::optional<QString> &kundeId) {
                                      a->kundeId = kundeId;
                                      artikelHolen(a, artikel, kontext);
                                  });
}

} // namespace angebotausprojekt
