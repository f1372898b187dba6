#include "provider/anfragen/LieferantAngebotListeNotifier.h"

#include "kern/Datum.h"
#include "provider/anfragen/LieferantAngebotDefinition.h"
#include "provider/belege/BelegListe.h"

using namespace Qt::StringLiterals;

namespace lieferantangebotliste {

QString ablehnenVerboten(const LieferantAngebotModel &a)
{
    return u"Lieferanten-Angebot "_s + a.nummer + u" kann im Status \""_s + bezeichnung(a.status)
        + u"\" nicht abgelehnt werden."_s;
}

QString mitAblehnung(const QString &notiz, const QDate &tag, const QString &grund)
{
    const QString zeile = u"ABGELEHNT am "_s + datum::anzeige(tag) + u": "_s + grund;
    return notiz.isEmpty() ? zeile : notiz + u'\n' + zeile;
}

} // namespace lieferantangebotliste

LieferantAngebotListeNotifier::LieferantAngebotListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , BelegNotifierKern(
          lieferantangebot::definition(), Modul::anfragen, u"Das Lieferanten-Angebot"_s, dienste)
{
    connect(
        &store(), &BereichsStoreBasis::geaendert, this, &LieferantAngebotListeNotifier::geaendert);
}

LieferantAngebotListeNotifier::~LieferantAngebotListeNotifier() = default;

QFuture<LieferantAngebotModel>
LieferantAngebotListeNotifier::angebotAnlegen(LieferantAngebotModel a)
{
    return speichereEingang(std::move(a),
                            &LieferantAngebotModel::status,
                            LieferantAngebotStatus::abgelehnt,
                            LieferantAngebotStatus::empfangen);
}

QFuture<LieferantAngebotModel>
LieferantAngebotListeNotifier::angebotAktualisieren(LieferantAngebotModel a)
{
    return speichereAenderung(std::move(a));
}

QFuture<void> LieferantAngebotListeNotifier::angebotAblehnen(const QString &id,
                                                             const QString &grund)
{
    // a quote never saved has nothing to reject: saying so beats a success notice
    return beendeMitGrund(
        id,
        grund,
        {lieferantangebotliste::ablehnGrundPflicht,
         u"Das Lieferanten-Angebot ist nicht gespeichert — bitte zuerst speichern."_s,
         [](const LieferantAngebotModel &x) {
             return lieferantangebot::darfAbgelehntWerden(x.status);
         },
         &lieferantangebotliste::ablehnenVerboten,
         [](LieferantAngebotModel &x, const QDate &heute, const QString &g) {
             x.status = LieferantAngebotStatus::abgelehnt;
             x.interneNotiz = lieferantangebotliste::mitAblehnung(x.interneNotiz, heute, g);
         }});
}

QFuture<QString> LieferantAngebotListeNotifier::angebotAnlegen(const LieferantAngebotEntwurf &e)
{
    LieferantAngebotModel a = LieferantAngebotModel::entwurf(e.lieferantId, jetzt());
    a.lieferantenname = e.lieferantenname;
    a.lieferantenAdresse = e.lieferantenAdresse;
    a.lieferantenKundennummer = e.lieferantenKundennummer;
    a.lieferantenAnsprechpartner = e.lieferantenAnsprechpartner;
    a.lieferantenEmail = e.lieferantenEmail;
    a.anfrageId = e.anfrageId;
    a.anfrageNummer = e.anfrageNummer;
    a.projektId = e.projektId;
    a.skontoProzent = e.skontoProzent;
    a.skontoFristTage = e.skontoFristTage;
    a.positionen = e.positionen;
    return angebotAnlegen(std::move(a)).then([](const LieferantAngebotModel &g) { return g.id; });
}
