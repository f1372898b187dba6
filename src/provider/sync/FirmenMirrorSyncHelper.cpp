#include "provider/sync/FirmenMirrorSyncHelper.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Sammlungen.h"

#include <QObject>
#include <QPointer>
#include <QPromise>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// How the run reads in either form: documents with their data, or as text, whose own
// documents of another company's key are left to the reader (`AngeboteText::eigene`).
template <typename D> struct Form;
template <> struct Form<Dokument>
{
    using Ergebnis = QList<Dokument>;
    static QFuture<QList<Dokument>> frage(Dokumente &d, const Abfrage &a) { return d.abfragen(a); }
    static void nimmEigene(Ergebnis &ziel, const QList<Dokument> &eigene, const QString &schluessel)
    {
        for (const Dokument &d : eigene) {
            const QString s = d.daten.value(u"lizenzSchluessel"_s).textOder();
            if (s.isEmpty() || s == schluessel)
                ziel.append(d);
        }
    }
    static void nimm(Ergebnis &ziel, const QList<Dokument> &d) { ziel.append(d); }
};
template <> struct Form<DokumentText>
{
    using Ergebnis = FirmenMirrorSyncHelper::AngeboteText;
    static QFuture<QList<DokumentText>> frage(Dokumente &d, const Abfrage &a)
    {
        return d.abfragenText(a);
    }
    static void nimmEigene(Ergebnis &ziel, const QList<DokumentText> &eigene, const QString &)
    {
        ziel.eigene.append(eigene);
    }
    static void nimm(Ergebnis &ziel, const QList<DokumentText> &d) { ziel.weitere.append(d); }
};

template <typename D> struct Lauf
{
    Dokumente &dokumente;
    QString uid;
    FirmenMirrorSyncHelper::Quelle quelle;
    QPointer<QObject> kontext;
    typename Form<D>::Ergebnis angebote;
    QList<QList<D>> eigeneGeteilteVolle;
    QPromise<typename Form<D>::Ergebnis> versprechen;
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

template <typename D> void schritt(const std::shared_ptr<Lauf<D>> &lauf, int nr);

// Runs one read and goes on with the next step whatever happens.
template <typename D>
void lese(const std::shared_ptr<Lauf<D>> &lauf,
          const Abfrage &abfrage,
          int nr,
          std::function<void(const QList<D> &)> gelesen,
          std::function<void(const QString &)> fehler)
{
    if (!lauf->kontext) {
        lauf->versprechen.addResult(lauf->angebote);
        lauf->versprechen.finish();
        return;
    }
    fortsetzung::wennFertig(
        Form<D>::frage(lauf->dokumente, abfrage),
        lauf->kontext.data(),
        [lauf, nr, gelesen = std::move(gelesen), fehler = std::move(fehler)](QFuture<QList<D>> f) {
            std::exception_ptr problem;
            QList<D> dokumente;
            try {
                dokumente = f.takeResult();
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

template <typename D> void schritt(const std::shared_ptr<Lauf<D>> &lauf, int nr)
{
    const auto &q = lauf->quelle;
    const Abfrage basis = Abfrage::auf(q.sammlung);
    // the company's records of the kinds the member may read only
    const auto nurLesbare = [&q](Abfrage a) {
        if (q.firmenFeld.isEmpty())
            return a;
        CloudListe werte;
        for (const QString &w : q.firmenWerte)
            werte.append(CloudWert(w));
        return a.wo(q.firmenFeld, Vergleich::in, werte);
    };
    const auto eigeneFehler = [lauf](const QString &fehler) {
        logbuch::eintrag(lauf->quelle.tag, u"Pull eigene/geteilt/voll Fehler: "_s + fehler);
        lauf->eigeneGeteilteVolle.clear();
    };
    const auto sammle = [lauf](const QList<D> &d) { lauf->eigeneGeteilteVolle.append(d); };
    switch (nr) {
    case 0:
        lese<D>(lauf,
                basis.wo(u"eigentuemerId"_s, Vergleich::gleich, lauf->uid),
                nr,
                sammle,
                eigeneFehler);
        return;
    case 1:
    case 2:
        // After a failure the other two of the first three are not needed any more.
        if (lauf->eigeneGeteilteVolle.size() != nr) {
            schritt<D>(lauf, 3);
            return;
        }
        lese<D>(lauf,
                basis.wo(nr == 1 ? u"freigegebeneUids"_s : u"vollzugriffUids"_s,
                         Vergleich::enthaelt,
                         lauf->uid),
                nr,
                sammle,
                eigeneFehler);
        return;
    case 3:
        if (lauf->eigeneGeteilteVolle.size() == 3) {
            Form<D>::nimmEigene(lauf->angebote, lauf->eigeneGeteilteVolle[0], q.lizenzSchluessel);
            Form<D>::nimm(lauf->angebote, lauf->eigeneGeteilteVolle[1]);
            Form<D>::nimm(lauf->angebote, lauf->eigeneGeteilteVolle[2]);
        }
        lauf->eigeneGeteilteVolle.clear();
        if (q.lizenzSchluessel.isEmpty() || !q.firmaLesbar) {
            schritt<D>(lauf, 4);
            return;
        }
        lese<D>(
            lauf,
            nurLesbare(basis.wo(u"lizenzSchluessel"_s, Vergleich::gleich, q.lizenzSchluessel)),
            nr,
            [lauf](const QList<D> &d) { Form<D>::nimm(lauf->angebote, d); },
            [lauf](const QString &fehler) {
                logbuch::eintrag(lauf->quelle.tag, u"Pull lizenz Fehler: "_s + fehler);
            });
        return;
    case 4:
        if (q.firmaId.isEmpty() || !q.firmaLesbar) {
            schritt<D>(lauf, 5);
            return;
        }
        lese<D>(
            lauf,
            nurLesbare(
                Abfrage::auf(sammlungen::firmen + u'/' + q.firmaId + u'/' + q.firmenSammlung)),
            nr,
            [lauf](const QList<D> &d) { Form<D>::nimm(lauf->angebote, d); },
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

template <typename D>
QFuture<typename Form<D>::Ergebnis> starte(Dokumente &dokumente,
                                           const QString &uid,
                                           const FirmenMirrorSyncHelper::Quelle &quelle,
                                           QObject *kontext)
{
    auto lauf = std::make_shared<Lauf<D>>(Lauf<D> {dokumente, uid, quelle, kontext, {}, {}, {}});
    lauf->versprechen.start();
    auto zukunft = lauf->versprechen.future();
    if (uid.isEmpty()) {
        lauf->versprechen.addResult(typename Form<D>::Ergebnis {});
        lauf->versprechen.finish();
        return zukunft;
    }
    schritt<D>(lauf, 0);
    return zukunft;
}

} // namespace

QFuture<QList<Dokument>> FirmenMirrorSyncHelper::ladeAngebote(Dokumente &dokumente,
                                                              const QString &uid,
                                                              const Quelle &quelle,
                                                              QObject *kontext)
{
    return starte<Dokument>(dokumente, uid, quelle, kontext);
}

QFuture<FirmenMirrorSyncHelper::AngeboteText> FirmenMirrorSyncHelper::ladeAngeboteText(
    Dokumente &dokumente, const QString &uid, const Quelle &quelle, QObject *kontext)
{
    return starte<DokumentText>(dokumente, uid, quelle, kontext);
}

void FirmenMirrorSyncHelper::parseFehler(const QString &tag,
                                         const QString &docId,
                                         const std::exception &fehler)
{
    logbuch::eintrag(tag, u"Parse-Fehler doc "_s + docId + u": "_s + fehlerText(fehler));
}
