#include "provider/projektseiten/ProjektStatusAktionen.h"

#include "kern/Fehler.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

QFuture<void> statusFehler(std::exception_ptr fehler)
{
    QPromise<void> p;
    p.start();
    p.setException(fehler);
    p.finish();
    return p.future();
}

} // namespace

ProjektStatusAktionen::ProjektStatusAktionen(ProjektListeNotifier &liste,
                                             ProjektOperationen &operationen,
                                             Uhr &uhr,
                                             RechtVerlangen verlange,
                                             QObject *parent)
    : QObject(parent)
    , m_liste(liste)
    , m_operationen(operationen)
    , m_uhr(uhr)
    , m_verlange(std::move(verlange))
{}

QFuture<void> ProjektStatusAktionen::archivieren(const QString &projektId)
{
    try {
        m_verlange(Modul::projekte, Recht::bearbeiten);
    } catch (...) {
        return statusFehler(std::current_exception());
    }
    return m_liste.projektArchivieren(projektId);
}

QFuture<void> ProjektStatusAktionen::reaktivieren(const QString &projektId)
{
    try {
        m_verlange(Modul::projekte, Recht::bearbeiten);
    } catch (...) {
        return statusFehler(std::current_exception());
    }
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    art.hochladenVormerken = true;
    return fortsetzung::wennFertig(
        m_operationen.aendereProjekt(
            projektId, art, [](ProjektModel &p) { p.status = ProjektStatus::inBearbeitung; }),
        this,
        [](const Aenderung &a) {
            if (a.ausgang != Ausgang::angewendet)
                throw Fehler(a.fehler.isEmpty() ? u"Das Projekt wurde nicht gespeichert."_s
                                                : a.fehler);
        });
}

QFuture<void> ProjektStatusAktionen::einStatus(const QString &projektId, ProjektStatus status)
{
    const ProjektModel *p = projekte::findeProjekt(m_liste.liste(), projektId);
    if (!p || p->status == status)
        return QtFuture::makeReadyFuture();
    if (p->status == ProjektStatus::archiviert && status == ProjektStatus::inBearbeitung)
        return reaktivieren(projektId);
    ProjektModel kopie = *p;
    kopie.status = status;
    aenderungStempeln(kopie, m_uhr.jetzt());
    return m_liste.projektAktualisieren(kopie);
}

QFuture<void> ProjektStatusAktionen::statusAendern(const QStringList &projektIds,
                                                   ProjektStatus status)
{
    try {
        m_verlange(Modul::projekte, Recht::bearbeiten);
    } catch (...) {
        return statusFehler(std::current_exception());
    }
    QFuture<void> kette = QtFuture::makeReadyFuture();
    for (const QString &id : projektIds)
        kette = fortsetzung::wennFertig(kette, this, [this, id, status] {
                    return einStatus(id, status);
                }).unwrap();
    return kette;
}
