#include "provider/wartung/WartungsvertragAusProjekt.h"

#include "logik/belege/ProjektZuAngebot.h"
#include "logik/belege/WartungsplanZuVertrag.h"
#include "models/kunden/KundeModel.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/wartung/WartungsvertragNotifier.h"

WartungsvertragAusProjekt::WartungsvertragAusProjekt(Dienste dienste)
    : m_dienste(std::move(dienste))
{}

WartungsvertragModel WartungsvertragAusProjekt::entwurf(const ProjektModel &projekt) const
{
    // The address is the project's, as the quote from the project takes it: a customer record
    // often holds none, and the site's customer is the one the project names.
    wartungsplanzuvertrag::Kunde kunde {
        {}, projekt.kundenname, projektzuangebot::adresse(projekt), projekt.kundenEmail};
    const QString nummer = projekt.kundennummer.trimmed();
    if (m_dienste.kunden && !nummer.isEmpty())
        if (const auto k = m_dienste.kunden->findeNachKundennummer(nummer))
            kunde.kundeId = k->id;
    const QHash<QString, LeuchteModel> katalog =
        m_dienste.katalog ? m_dienste.katalog() : QHash<QString, LeuchteModel> {};
    // Without a norms library the plan takes each usage area's default operating hours.
    return wartungsplanzuvertrag::entwurf(projekt, katalog, {}, kunde, m_dienste.uhr.jetzt());
}

QFuture<WartungsvertragModel> WartungsvertragAusProjekt::erstelle(const ProjektModel &projekt) const
{
    const QString nummer = projekt.kundennummer.trimmed();
    if (!m_dienste.kunden || nummer.isEmpty() || m_dienste.kunden->findeNachKundennummer(nummer))
        return m_dienste.vertraege.vertragSpeichern(entwurf(projekt));
    // The contract store is this object's sibling: once it is gone, so is this.
    return fortsetzung::wennFertig(m_dienste.kunden->synchronisiere(),
                                   &m_dienste.vertraege,
                                   [this, projekt](QFuture<void> geholt) {
                                       // offline: the contract names no stored customer
                                       try {
                                           geholt.waitForFinished();
                                       } catch (...) {}
                                       return m_dienste.vertraege.vertragSpeichern(
                                           entwurf(projekt));
                                   })
        .unwrap();
}
