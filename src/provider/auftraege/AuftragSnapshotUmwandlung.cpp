#include "provider/auftraege/AuftragSnapshotUmwandlung.h"

#include "kern/Log.h"
#include "logik/belege/AuftragAusSnapshot.h"
#include "plattform/Fortsetzung.h"
#include "provider/auftraege/AuftragListeNotifier.h"

#include <QPromise>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct AsuLauf
{
    QPromise<int> versprechen;
    QList<QString> offen;
    int gemacht = 0;
};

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
    if (m_laeuft) {
        m_nochmal = true;
        return m_lauf;
    }
    AuftragListeNotifier &auftraege = m_dienste.auftraege;
    if (!m_dienste.projekteGeladen() || auftraege.laedt() || !auftraege.ladeFehler().isEmpty())
        return QtFuture::makeReadyFuture(0);
    const auto offene = [this] {
        QList<QString> ids;
        for (const ProjektModel &p : m_dienste.projekte())
            if (p.legacyAuftragSnapshotJson && !m_gescheitert.contains(p.id))
                ids << p.id;
        return ids;
    };
    // most changes of the project list carry no snapshot: nothing is started for them
    if (offene().isEmpty())
        return QtFuture::makeReadyFuture(0);
    m_laeuft = true;
    auto lauf = std::make_shared<AsuLauf>();
    lauf->versprechen.start();
    m_lauf = lauf->versprechen.future();
    // the list as it stands after the pull, in list order
    const auto los = [this, lauf, offene] {
        lauf->offen = offene();
        weiter(Schritt {lauf});
    };
    const QString uid = auftraege.nutzerUid();
    if (uid.isEmpty() || m_abgeglichenFuer == uid) {
        los();
    } else {
        m_abgeglichenFuer = uid;
        (void)fortsetzung::wennFertig(
            auftraege.synchronisiere(), this, [los](QFuture<void>) { los(); });
    }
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
        ende(schritt);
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
                                          scheitere(id, std::current_exception(), schritt);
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
        m_dienste.projektAktualisieren(*p), this, [this, id, schritt](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (...) {
                scheitere(id, std::current_exception(), schritt);
                return;
            }
            weiter(schritt);
        });
}

void AuftragSnapshotUmwandlung::scheitere(const QString &projektId,
                                          std::exception_ptr fehler,
                                          const Schritt &schritt)
{
    logbuch::eintrag(u"AuftragMigration"_s, u"Fehler: "_s + fortsetzung::fehlerTextVon(fehler));
    m_gescheitert.insert(projektId);
    ende(schritt);
}

void AuftragSnapshotUmwandlung::ende(const Schritt &schritt)
{
    schritt.lauf->versprechen.addResult(schritt.lauf->gemacht);
    schritt.lauf->versprechen.finish();
    m_laeuft = false;
    if (std::exchange(m_nochmal, false))
        (void)versuche();
}
