#include "provider/sync/FirmenMirrorSyncHelper.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"

#include <QObject>
#include <QPointer>
#include <QPromise>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Lauf
{
    Dokumente &dokumente;
    QString uid;
    FirmenMirrorSyncHelper::Quelle quelle;
    QPointer<QObject> kontext;
    QList<Dokument> angebote;
    QList<QList<Dokument>> eigeneGeteilteVolle;
    QPromise<QList<Dokument>> versprechen;
};

QString fehlerTextVon(std::exception_ptr fehler)
{
    try {
        std::rethrow_exception(fehler);
    } catch (const CloudFehler &f) {
        return f.text();
    } catch (const std::exception &e) {
        return fehlerText(e);
    } catch (...) {
        return u"Unbekannter Fehler"_s;
    }
}

void schritt(const std::shared_ptr<Lauf> &lauf, int nr);

// Runs one read and goes on with the next step whatever happens.
void lese(const std::shared_ptr<Lauf> &lauf,
          const Abfrage &abfrage,
          int nr,
          std::function<void(const QList<Dokument> &)> gelesen,
          std::function<void(const QString &)> fehler)
{
    if (!lauf->kontext) {
        lauf->versprechen.addResult(lauf->angebote);
        lauf->versprechen.finish();
        return;
    }
    fortsetzung::wennFertig(lauf->dokumente.abfragen(abfrage),
                            lauf->kontext.data(),
                            [lauf, nr, gelesen = std::move(gelesen), fehler = std::move(fehler)](
                                QFuture<QList<Dokument>> f) {
                                std::exception_ptr problem;
                                QList<Dokument> dokumente;
                                try {
                                    dokumente = f.result();
                                } catch (...) {
                                    problem = std::current_exception();
                                }
                                if (problem)
                                    fehler(fehlerTextVon(problem));
                                else
                                    gelesen(dokumente);
                                schritt(lauf, nr + 1);
                            });
}

void schritt(const std::shared_ptr<Lauf> &lauf, int nr)
{
    const auto &q = lauf->quelle;
    const Abfrage basis = Abfrage::auf(q.sammlung);
    const auto eigeneFehler = [lauf](const QString &fehler) {
        logbuch::eintrag(lauf->quelle.tag, u"Pull eigene/geteilt/voll Fehler: "_s + fehler);
        lauf->eigeneGeteilteVolle.clear();
    };
    const auto sammle = [lauf](const QList<Dokument> &d) { lauf->eigeneGeteilteVolle.append(d); };
    switch (nr) {
    case 0:
        lese(lauf,
             basis.wo(u"eigentuemerId"_s, Vergleich::gleich, lauf->uid),
             nr,
             sammle,
             eigeneFehler);
        return;
    case 1:
    case 2:
        // After a failure the other two of the first three are not needed any more.
        if (lauf->eigeneGeteilteVolle.size() != nr) {
            schritt(lauf, 3);
            return;
        }
        lese(lauf,
             basis.wo(nr == 1 ? u"freigegebeneUids"_s : u"vollzugriffUids"_s,
                      Vergleich::enthaelt,
                      lauf->uid),
             nr,
             sammle,
             eigeneFehler);
        return;
    case 3:
        if (lauf->eigeneGeteilteVolle.size() == 3) {
            for (const Dokument &d : lauf->eigeneGeteilteVolle[0]) {
                const QString schluessel = d.daten.value(u"lizenzSchluessel"_s).textOder();
                if (schluessel.isEmpty() || schluessel == q.lizenzSchluessel)
                    lauf->angebote.append(d);
            }
            lauf->angebote.append(lauf->eigeneGeteilteVolle[1]);
            lauf->angebote.append(lauf->eigeneGeteilteVolle[2]);
        }
        lauf->eigeneGeteilteVolle.clear();
        if (q.lizenzSchluessel.isEmpty()) {
            schritt(lauf, 4);
            return;
        }
        lese(
            lauf,
            basis.wo(u"lizenzSchluessel"_s, Vergleich::gleich, q.lizenzSchluessel),
            nr,
            [lauf](const QList<Dokument> &d) { lauf->angebote.append(d); },
            [lauf](const QString &fehler) {
                logbuch::eintrag(lauf->quelle.tag, u"Pull lizenz Fehler: "_s + fehler);
            });
        return;
    case 4:
        if (q.firmaId.isEmpty()) {
            schritt(lauf, 5);
            return;
        }
        lese(
            lauf,
            Abfrage::auf(sammlungen::firmen + u'/' + q.firmaId + u'/' + q.firmenSammlung),
            nr,
            [lauf](const QList<Dokument> &d) { lauf->angebote.append(d); },
            [lauf](const QString &fehler) {
                logbuch::eintrag(lauf->quelle.tag, u"Pull firma-Mirror Fehler: "_s + fehler);
            });
        return;
    default:
        // Handed on, not copied: whoever takes the result frees the documents.
        lauf->versprechen.addResult(std::exchange(lauf->angebote, {}));
        lauf->versprechen.finish();
    }
}

} // namespace

QFuture<QList<Dokument>> FirmenMirrorSyncHelper::ladeAngebote(Dokumente &dokumente,
                                                              const QString &uid,
                                                              const Quelle &quelle,
                                                              QObject *kontext)
{
    auto lauf = std::make_shared<Lauf>(Lauf {dokumente, uid, quelle, kontext, {}, {}, {}});
    lauf->versprechen.start();
    QFuture<QList<Dokument>> zukunft = lauf->versprechen.future();
    if (uid.isEmpty()) {
        lauf->versprechen.addResult(QList<Dokument> {});
        lauf->versprechen.finish();
        return zukunft;
    }
    schritt(lauf, 0);
    return zukunft;
}

void FirmenMirrorSyncHelper::parseFehler(const QString &tag,
                                         const QString &docId,
                                         const std::exception &fehler)
{
    logbuch::eintrag(tag, u"Parse-Fehler doc "_s + docId + u": "_s + fehlerText(fehler));
}
