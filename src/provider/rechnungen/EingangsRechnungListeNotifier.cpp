#include "provider/rechnungen/EingangsRechnungListeNotifier.h"

#include "logik/belege/EingangsBetraege.h"
#include "provider/belege/BelegListe.h"
#include "provider/rechnungen/EingangsRechnungDefinition.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace eingangsrechnungliste {

QString stornoVerboten(const EingangsRechnungModel &r)
{
    return u"Eingangsrechnung "_s + r.nummer + u" kann im Status \""_s + bezeichnung(r.status)
        + u"\" nicht storniert werden."_s;
}

bool darfStorniertWerden(EingangsRechnungStatus s)
{
    return s != EingangsRechnungStatus::storniert && s != EingangsRechnungStatus::bezahlt
        && s != EingangsRechnungStatus::mitSkonto;
}

} // namespace eingangsrechnungliste

EingangsRechnungListeNotifier::EingangsRechnungListeNotifier(Dienste dienste, QObject *parent)
    : EingangsRechnungQuelle(parent)
    , BelegNotifierKern(
          eingangsrechnung::definition(), Modul::rechnungen, u"Die Eingangsrechnung"_s, dienste)
{
    connect(
        &store(), &BereichsStoreBasis::geaendert, this, &EingangsRechnungListeNotifier::geaendert);
}

EingangsRechnungListeNotifier::~EingangsRechnungListeNotifier() = default;

QList<EingangsRechnungModel> EingangsRechnungListeNotifier::liste() const
{
    return rechnungen();
}

const QList<EingangsRechnungModel> &EingangsRechnungListeNotifier::rechnungen() const
{
    return BelegNotifierKern::liste();
}

QList<EingangsRechnungModel>
EingangsRechnungListeNotifier::imSkontoFenster(const QDateTime &jetzt) const
{
    QList<EingangsRechnungModel> l;
    for (const EingangsRechnungModel &r : rechnungen())
        if (eingangsbetrag::imSkontoFenster(r, jetzt))
            l << r;
    std::stable_sort(l.begin(), l.end(), [](const auto &a, const auto &b) {
        return *a.skontoFristAm < *b.skontoFristAm;
    });
    return l;
}

QList<EingangsRechnungModel>
EingangsRechnungListeNotifier::ueberfaellig(const QDateTime &jetzt) const
{
    QList<EingangsRechnungModel> l;
    for (const EingangsRechnungModel &r : rechnungen())
        if (eingangsbetrag::ueberfaellig(r, jetzt))
            l << r;
    return l;
}

QFuture<EingangsRechnungModel>
EingangsRechnungListeNotifier::rechnungAnlegen(EingangsRechnungModel r)
{
    // cancelled only with a reason, through the store
    return speichereEingang(std::move(r),
                            &EingangsRechnungModel::status,
                            EingangsRechnungStatus::storniert,
                            EingangsRechnungStatus::entwurf);
}

QFuture<EingangsRechnungModel>
EingangsRechnungListeNotifier::rechnungAktualisieren(EingangsRechnungModel r)
{
    // the day a status marks the invoice paid, taken by the store only on that step
    if (r.status == EingangsRechnungStatus::bezahlt
        || r.status == EingangsRechnungStatus::mitSkonto)
        r.bezahltAm = jetzt();
    return speichereAenderung(std::move(r));
}

QFuture<void> EingangsRechnungListeNotifier::rechnungStornieren(const QString &id,
                                                                const QString &grund)
{
    return beendeMitGrund(
        id,
        grund,
        {eingangsrechnungliste::stornoGrundPflicht,
         u"Die Eingangsrechnung ist nicht (mehr) gespeichert — nicht storniert."_s,
         [](const EingangsRechnungModel &x) {
             return eingangsrechnungliste::darfStorniertWerden(x.status);
         },
         &eingangsrechnungliste::stornoVerboten,
         [](EingangsRechnungModel &x, const QDate &heute, const QString &g) {
             x.status = EingangsRechnungStatus::storniert;
             x.interneNotiz = beleg::mitStorno(x.interneNotiz, heute, g);
         }});
}
