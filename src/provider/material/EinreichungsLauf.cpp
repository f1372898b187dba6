#include "provider/material/EinreichungsLauf.h"

#include "kern/Id.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/SchreibStapel.h"

#include <QObject>
#include <QPointer>
#include <QPromise>

#include <memory>

using namespace Qt::StringLiterals;

namespace einreichung {

namespace {

struct Zug
{
    QString id;
    CloudNutzer nutzer;
    Lauf lauf;
    QStringList pfade;
    LaufDienste dienste;
    std::function<void(const QString &)> status;
    QPromise<std::optional<QString>> ende;
    QPointer<QObject> kontext;

    void enden(std::optional<QString> fehler)
    {
        ende.addResult(std::move(fehler));
        ende.finish();
    }

    void schreibeDokument(const std::shared_ptr<Zug> &selbst)
    {
        CloudMap dokument = lauf.felder(pfade);
        // the owner field is what the cloud's rules check: only the submitter changes or
        // withdraws a submission, and only under his own id
        dokument.insert(u"eigentuemerId"_s, nutzer.uid);
        dokument.insert(u"eingereichtVon"_s, nutzer.uid);
        dokument.insert(u"eingereichtVonEmail"_s,
                        nutzer.email ? CloudWert(*nutzer.email) : CloudWert(nullptr));
        dokument.insert(u"eingereichtAm"_s, CloudWert::serverZeit());
        dokument.insert(u"verifiziert"_s, false);
        dokument.insert(u"abgelehnt"_s, false);
        status(u"Schreibe Eintrag …"_s);
        fortsetzung::wennFertig(
            dienste.dokumente.setze(lauf.sammlung + u'/' + id, dokument, Schreibart::ersetzen),
            kontext.data(),
            [selbst](QFuture<void> w) {
                try {
                    w.waitForFinished();
                } catch (...) {
                    selbst->enden(u"Einreichung fehlgeschlagen: "_s
                                  + fortsetzung::fehlerTextVon(std::current_exception()));
                    return;
                }
                selbst->enden(std::nullopt);
            });
    }

    void ladeHoch(const std::shared_ptr<Zug> &selbst, int i)
    {
        if (i >= lauf.dateien.size()) {
            schreibeDokument(selbst);
            return;
        }
        const LaufDatei &datei = lauf.dateien[i];
        const QString pfad = lauf.sammlung + u'/' + id + u'/' + datei.name;
        status(lauf.status(i + 1, int(lauf.dateien.size()), datei.name));
        fortsetzung::wennFertig(dienste.dateien.hochladen(datei.daten, datei.inhaltstyp, pfad),
                                kontext.data(),
                                [selbst, i, pfad](QFuture<QString> f) {
                                    QString adresse;
                                    try {
                                        adresse = f.result();
                                    } catch (...) {}
                                    if (adresse.isEmpty()) {
                                        selbst->enden(u"Einreichung fehlgeschlagen: Exception: "
                                                      "Upload fehlgeschlagen: "_s
                                                      + selbst->lauf.dateien[i].name);
                                        return;
                                    }
                                    selbst->pfade.append(pfad);
                                    selbst->ladeHoch(selbst, i + 1);
                                });
    }
};

} // namespace

QFuture<std::optional<QString>> laufen(QObject *kontext,
                                       LaufDienste dienste,
                                       const CloudNutzer &nutzer,
                                       Lauf lauf,
                                       std::function<void(const QString &)> status)
{
    auto zug = std::make_shared<Zug>(
        Zug {ids::uuid(), nutzer, std::move(lauf), {}, dienste, std::move(status), {}, kontext});
    zug->ende.start();
    QFuture<std::optional<QString>> ergebnis = zug->ende.future();
    zug->ladeHoch(zug, 0);
    return ergebnis;
}

} // namespace einreichung
