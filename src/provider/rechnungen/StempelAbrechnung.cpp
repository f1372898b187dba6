#include "provider/rechnungen/StempelAbrechnung.h"

#include "kern/Log.h"
#include "models/belege/RechnungModel.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SchreibStapel.h"

#include <QObject>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace stempelabrechnung {

namespace {

const QString logTag = u"Abrechnung"_s;

QString pfad(const QString &schluessel, const QString &sammlung, const QString &id)
{
    return sammlungen::firmenLizenzen + u'/' + schluessel + u'/' + sammlung + u'/' + id;
}

Abfrage markiert(const QString &schluessel, const QString &sammlung, const QString &rechnungId)
{
    return Abfrage::auf(sammlungen::firmenLizenzen + u'/' + schluessel + u'/' + sammlung)
        .wo(sammlungen::abgerechnetInRechnungId, Vergleich::gleich, CloudWert(rechnungId));
}

// Logs the failure under the operation's name and fails the returned future with it.
QFuture<void> mitLog(QFuture<void> f, const QString &operation, QObject *kontext)
{
    return fortsetzung::wennFertig(f, kontext, [operation](const QFuture<void> &fertig) {
        try {
            QFuture<void>(fertig).waitForFinished();
        } catch (...) {
            logbuch::eintrag(logTag,
                             u"StempelAbrechnungService."_s + operation + u": "_s
                                 + fortsetzung::fehlerTextVon(std::current_exception()));
            throw;
        }
    });
}

} // namespace

Quellen quellenVon(const RechnungModel &r)
{
    Quellen q;
    for (const RechnungPosition &p : r.positionen) {
        if (p.typ == RechnungPositionsTyp::regieStunden)
            q.stempelIds += p.quellIds;
        else if (p.typ == RechnungPositionsTyp::regieMaterial)
            q.materialIds += p.quellIds;
    }
    q.stempelIds.removeDuplicates();
    q.materialIds.removeDuplicates();
    return q;
}

QFuture<void> markiereAlsAbgerechnet(Dokumente &cloud,
                                     const QString &schluessel,
                                     const QString &rechnungId,
                                     const Quellen &quellen,
                                     QObject *kontext)
{
    if (schluessel.isEmpty() || rechnungId.isEmpty() || quellen.leer())
        return QtFuture::makeReadyFuture();
    SchreibStapel stapel;
    const CloudMap marke {{sammlungen::abgerechnetInRechnungId, CloudWert(rechnungId)}};
    for (const QString &id : quellen.stempelIds)
        stapel.aktualisiere(pfad(schluessel, sammlungen::stempelzeiten, id), marke);
    for (const QString &id : quellen.materialIds)
        stapel.aktualisiere(pfad(schluessel, sammlungen::materialNachtraege, id), marke);
    return mitLog(cloud.schreibe(stapel), u"markiereAlsAbgerechnet"_s, kontext);
}

QFuture<void> entferneMarkierungenFuerRechnung(Dokumente &cloud,
                                               const QString &schluessel,
                                               const QString &rechnungId,
                                               QObject *kontext)
{
    if (schluessel.isEmpty() || rechnungId.isEmpty())
        return QtFuture::makeReadyFuture();
    Dokumente *c = &cloud;
    const auto stempel = std::make_shared<QList<Dokument>>();
    const QFuture<QList<Dokument>> material =
        fortsetzung::wennFertig(
            cloud.abfragen(markiert(schluessel, sammlungen::stempelzeiten, rechnungId)),
            kontext,
            [c, schluessel, rechnungId, stempel](const QList<Dokument> &gefunden) {
                *stempel = gefunden;
                return c->abfragen(
                    markiert(schluessel, sammlungen::materialNachtraege, rechnungId));
            })
            .unwrap();
    const QFuture<void> ablauf =
        fortsetzung::wennFertig(material,
                                kontext,
                                [c, stempel](const QList<Dokument> &materialGefunden) {
                                    if (stempel->isEmpty() && materialGefunden.isEmpty())
                                        return QtFuture::makeReadyFuture();
                                    SchreibStapel stapel;
                                    const CloudMap weg {{sammlungen::abgerechnetInRechnungId,
                                                         CloudWert::feldLoeschen()}};
                                    for (const Dokument &d : *stempel)
                                        stapel.aktualisiere(d.pfad, weg);
                                    for (const Dokument &d : materialGefunden)
                                        stapel.aktualisiere(d.pfad, weg);
                                    return c->schreibe(stapel);
                                })
            .unwrap();
    return mitLog(ablauf, u"entferneMarkierungenFuerRechnung"_s, kontext);
}

} // namespace stempelabrechnung
