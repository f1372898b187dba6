#include "provider/auftraege/AuftragSnapshotUmwandlung.h"

#include "kern/Log.h"
#include "logik/belege/AuftragAusSnapshot.h"
#include "plattform/Fortsetzung.h"
#include "provider/auftraege/AuftragListeNotifier.h"

#include <QPromise>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct AsuLauf
{
    QPromise<int> versprechen;
    QList<QString> offen;
    int gemacht = 0;
};

void asuEnde(const std::shared_ptr<AsuLauf> &lauf)
{
    lauf->versprechen.addResult(lauf->gemacht);
    lauf->versprechen.finish();
}

} // namespace

struct AuftragSnapshotUmwandlung::Schritt
{
    std::shared_ptr<AsuLauf> lauf;
};

AuftragSnapshotUmwandlung::AuftragSnapshotUmwandlung(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{}

QFuture<int> AuftragSnapshotUmwandlung::versuche()
{
    if (m_gestartet)
        return m_lauf;
    AuftragListeNotifier &auftraege = m_dienste.auftraege;
    if (!m_dienste.projekteGeladen() || auftraege.laedt() || !auftraege.ladeFehler().isEmpty())
        return QtFuture::makeReadyFuture(0);
    m_gestartet = true;
    auto lauf = std::make_shared<AsuLauf>();
    lauf->versprechen.start();
    m_lauf = lauf->versprechen.future();
    const auto los = [this, lauf] {
        // the list as it stands after the pull, in list order
        for (const ProjektModel &p : m_dienste.projekte())
            if (p.legacyAuftragSnapshotJson)
                lauf->offen << p.id;
        weiter(Schritt {lauf});
    };
    if (auftraege.nutzerUid().isEmpty())
        los();
    else
        (void)fortsetzung::wennFertig(
            auftraege.synchronisiere(), this, [los](QFuture<void>) { los(); });
    return m_lauf;
}

std::optional<ProjektModel> AuftragSnapshotUmwandlung::projekt(const QString &id) const
{
    for (const ProjektModel &p : m_dienste.projekte())
        if (p.id == id)
            return p;
    return std::nullopt;
}

void AuftragSnapshotUmwandlung::weiter(const Schritt &schritt)
{
    const std::shared_ptr<AsuLauf> &lauf = schritt.lauf;
    if (lauf->offen.isEmpty()) {
        asuEnde(lauf);
        return;
    }
    const QString id = lauf->offen.takeFirst();
    const auto p = projekt(id);
    if (!p || !p->legacyAuftragSnapshotJson) {
        weiter(schritt);
        return;
    }
    if (!m_dienste.auftraege.fuerProjekt(id).isEmpty()) {
        snapshotLoeschen(id, schritt);
        return;
    }
    const AuftragModel auftrag = altauftrag::ausSnapshotJson(
        *p->legacyAuftragSnapshotJson, p->kundenname, id, m_dienste.jetzt());
    (void)fortsetzung::wennFertig(m_dienste.auftraege.auftragSpeichern(auftrag),
                                  this,
                                  [this, id, schritt](QFuture<AuftragModel> f) {
                                      try {
                                          f.waitForFinished();
                                      } catch (...) {
                                          scheitere(std::current_exception(), schritt);
                                          return;
                                      }
                                      ++schritt.lauf->gemacht;
                                      snapshotLoeschen(id, schritt);
                                  });
}

void AuftragSnapshotUmwandlung::snapshotLoeschen(const QString &id, const Schritt &schritt)
{
    // the project as held now, so an edit made while the order was stored stays
    auto p = projekt(id);
    if (!p) {
        weiter(schritt);
        return;
    }
    p->legacyAuftragSnapshotJson.reset();
    (void)fortsetzung::wennFertig(
        m_dienste.projektAktualisieren(*p), this, [this, schritt](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (...) {
                scheitere(std::current_exception(), schritt);
                return;
            }
            weiter(schritt);
        });
}

void AuftragSnapshotUmwandlung::scheitere(std::exception_ptr fehler, const Schritt &schritt)
{
    logbuch::eintrag(u"AuftragMigration"_s, u"Fehler: "_s + fortsetzung::fehlerTextVon(fehler));
    asuEnde(schritt.lauf);
}
