#include "provider/rechnungen/WartungsRechnungen.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/belege/BelegStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

using namespace Qt::StringLiterals;

WartungsRechnungen::WartungsRechnungen(RechnungListeNotifier &rechnungen, Uhr &uhr)
    : m_rechnungen(rechnungen)
    , m_uhr(uhr)
{}

RechnungModel WartungsRechnungen::entwurf(const WartungsvertragModel &v,
                                          const QDate &periode,
                                          const QDateTime &jetzt)
{
    RechnungModel::Entwurf e;
    e.projektId = v.projektId;
    e.kundenname = v.kundenname;
    e.kundenAdresse = v.kundenAdresse;
    e.kundenEmail = v.kundenEmail;
    e.kundenTelefon = v.kundenTelefon;
    e.mehrwertsteuerProzent = v.mehrwertsteuerProzent;
    e.kleinunternehmer = v.kleinunternehmer;
    e.reverseCharge = v.reverseCharge;
    e.zahlungszielTage = int(v.zahlungszielTage);
    for (const RechnungPosition &vorlage : v.vorlagePositionen) {
        RechnungPosition p = vorlage;
        p.id = ids::uuid();
        p.quellPositionId = vorlage.id;
        e.positionen << p;
    }
    RechnungModel r = RechnungModel::entwurf(e, jetzt);
    r.wartungsvertragId = v.id;
    r.wartungsPeriode = periode;
    r.einleitungsText = v.bezeichnung.isEmpty()
        ? u"Wiederkehrende Rechnung aus Vertrag "_s + v.nummer + u"."_s
        : u"Rechnung aus Wartungsvertrag „"_s + v.bezeichnung + u"\" ("_s + v.nummer + u", "_s
            + bezeichnung(v.intervall) + u")."_s;
    return r;
}

QFuture<std::optional<QString>> WartungsRechnungen::vorhandene(const WartungsPeriode &periode)
{
    for (const RechnungModel &r : m_rechnungen.liste())
        if (r.wartungsvertragId == periode.vertragId && r.wartungsPeriode == periode.faelligAm
            && r.status != RechnungStatus::storniert)
            return QtFuture::makeReadyFuture(std::optional<QString>(r.id));
    return QtFuture::makeReadyFuture(std::optional<QString>());
}

QFuture<QString> WartungsRechnungen::stelleAus(const WartungsPeriode &periode)
{
    const auto vertrag = m_vertraege ? m_vertraege(periode.vertragId) : std::nullopt;
    if (!vertrag)
        return QtFuture::makeExceptionalFuture<QString>(
            std::make_exception_ptr(Fehler(u"Wartungsvertrag nicht gefunden."_s)));
    RechnungModel r = entwurf(*vertrag, periode.faelligAm, m_uhr.jetzt());
    // Issued at once where a number can be drawn; offline it stays a draft without one.
    r.status = RechnungStatus::erstellt;
    r.eigentuemerId = vertrag->eigentuemerId;
    r.lizenzSchluessel = vertrag->lizenzSchluessel;
    return fortsetzung::wennFertig(
        m_rechnungen.speichern(r),
        &m_rechnungen,
        [](const QFuture<BelegGespeichert<RechnungModel>> &f) { return f.result().beleg.id; });
}
