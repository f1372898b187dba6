#include "provider/wartung/WartungsAbrechnung.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudAntwort.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

const QString abrechnungsTag = u"WartungsAbrechnung"_s;
const QString statusReserviert = u"reserviert"_s;
const QString statusAbgerechnet = u"abgerechnet"_s;

} // namespace

WartungsAbrechnung::WartungsAbrechnung(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{}

QString WartungsAbrechnung::reservierungsPfad(const BereichsNutzer &nutzer,
                                              const WartungsPeriode &periode)
{
    const QString name =
        u"wartung_%1_%2"_s.arg(periode.vertragId, datum::isoText(periode.faelligAm));
    if (!nutzer.firmaId.isEmpty())
        return sammlungen::firmen + u'/' + nutzer.firmaId + u"/wartungsReservierungen/"_s + name;
    return sammlungen::nutzer + u'/' + nutzer.uid + u'/' + sammlungen::nutzerDaten + u'/' + name;
}

QFuture<std::optional<QString>> WartungsAbrechnung::rechneAb(const WartungsPeriode &periode)
{
    auto versprechen = std::make_shared<QPromise<std::optional<QString>>>();
    versprechen->start();
    QFuture<std::optional<QString>> zukunft = versprechen->future();
    const BereichsNutzer n = m_dienste.nutzer();
    if (n.uid.isEmpty() || periode.vertragId.isEmpty() || periode.vertragId.contains(u'/')) {
        versprechen->addResult(std::nullopt);
        versprechen->finish();
        return zukunft;
    }
    const QString pfad = reservierungsPfad(n, periode);
    CloudMap reservierung;
    reservierung.insert(u"vertragId"_s, CloudWert(periode.vertragId));
    reservierung.insert(u"faelligAm"_s, CloudWert(datum::isoText(periode.faelligAm)));
    reservierung.insert(u"status"_s, CloudWert(statusReserviert));
    reservierung.insert(u"uid"_s, CloudWert(n.uid));
    reservierung.insert(u"am"_s, CloudWert(datum::isoText(m_dienste.uhr.jetzt())));
    firma::frage(
        this,
        abrechnungsTag,
        [this, pfad, reservierung] {
            return m_dienste.dokumente.transaktion<bool>([pfad, reservierung](Transaktion &t) {
                const Dokument d = t.lies(pfad);
                const QString status =
                    d.existiert ? d.daten.value(u"status"_s).textOder() : QString();
                if (status == statusReserviert || status == statusAbgerechnet)
                    return false;
                t.setze(pfad, reservierung, Schreibart::ersetzen);
                return true;
            });
        },
        [this, periode, pfad, versprechen](bool reserviert) {
            if (!reserviert) {
                logbuch::eintrag(abrechnungsTag, u"Periode bereits vergeben: "_s + pfad);
                versprechen->addResult(std::nullopt);
                versprechen->finish();
                return;
            }
            stelleAus(periode, pfad, versprechen);
        },
        [pfad, versprechen](const QString &fehler) {
            // Without a reservation no invoice: the next check tries again.
            logbuch::eintrag(abrechnungsTag,
                             u"Reservierung nicht möglich ("_s + pfad + u"): "_s + fehler);
            versprechen->addResult(std::nullopt);
            versprechen->finish();
        });
    return zukunft;
}

void WartungsAbrechnung::stelleAus(
    const WartungsPeriode &periode,
    const QString &pfad,
    const std::shared_ptr<QPromise<std::optional<QString>>> &versprechen)
{
    firma::frage(
        this,
        abrechnungsTag,
        [this, periode] { return m_dienste.aussteller.stelleAus(periode); },
        [this, pfad, versprechen](const QString &rechnungId) {
            CloudMap felder;
            felder.insert(u"status"_s, CloudWert(statusAbgerechnet));
            felder.insert(u"rechnungId"_s, CloudWert(rechnungId));
            m_dienste.dokumente.aktualisiere(pfad, felder)
                .onFailed([pfad](const std::exception &e) {
                    logbuch::eintrag(abrechnungsTag,
                                     u"Abrechnung nicht vermerkt ("_s + pfad + u"): "_s
                                         + fehlerText(e));
                });
            versprechen->addResult(rechnungId);
            versprechen->finish();
        },
        [this, pfad, versprechen](const QString &fehler) {
            // The period goes back, so that it is not lost for good.
            logbuch::eintrag(abrechnungsTag,
                             u"Rechnung fehlgeschlagen, Periode freigegeben ("_s + pfad + u"): "_s
                                 + fehler);
            m_dienste.dokumente.loesche(pfad).onFailed([pfad](const std::exception &e) {
                logbuch::eintrag(abrechnungsTag,
                                 u"Freigabe fehlgeschlagen ("_s + pfad + u"): "_s + fehlerText(e));
            });
            versprechen->addResult(std::nullopt);
            versprechen->finish();
        });
}
