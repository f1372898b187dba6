#include "plattform/cloud/heim/HeimFunktionen.h"

#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Funktionsaufruf.h"
#include "plattform/cloud/heim/HeimAnmeldung.h"
#include "plattform/cloud/heim/HeimArbeiter.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

#include <QPromise>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Aufruf
{
    QPromise<json::Json> versprechen;
    std::unique_ptr<Wecker> zeitlimit;
    bool erledigt = false;

    void fertig(std::exception_ptr fehler, const json::Json &ergebnis)
    {
        if (erledigt)
            return;
        erledigt = true;
        zeitlimit.reset();
        if (fehler)
            versprechen.setException(fehler);
        else
            versprechen.addResult(ergebnis);
        versprechen.finish();
    }
};

} // namespace

HeimFunktionen::HeimFunktionen(HeimArbeiter &arbeiter,
                               const HeimAnmeldung &anmeldung,
                               std::function<void()> geschrieben)
    : m_arbeiter(arbeiter)
    , m_anmeldung(anmeldung)
    , m_geschrieben(std::move(geschrieben))
{}

QFuture<json::Json> HeimFunktionen::aufrufen(const QString &name, const json::Json &argumente)
{
    auto aufruf = std::make_shared<Aufruf>();
    aufruf->versprechen.start();
    QFuture<json::Json> zukunft = aufruf->versprechen.future();
    aufruf->zeitlimit = m_arbeiter.uhr().einmal(funktionZeitlimitMs, [aufruf] {
        aufruf->fertig(std::make_exception_ptr(CloudFehler(
                           u"unavailable"_s, cloud::nichtErreichbar(u"Zeitüberschreitung"_s))),
                       {});
    });
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    // The request goes through the same JSON form a hosted function receives.
    const QByteArray anfrage = cloud::funktionsAnfrage(argumente);
    fortsetzung::wennFertig(
        m_arbeiter.imHeim([name, anfrage, wer, jetzt](HeimArbeitsplatz &p) {
            const json::Json daten = json::lies(anfrage).at("data");
            return p.funktionen.rufe(name, daten, wer, jetzt);
        }),
        this,
        [this, aufruf](QFuture<HeimFunktionsdienste::Antwort> f) {
            // the page that called sees what the function wrote, as after a document write
            if (m_geschrieben)
                m_geschrieben();
            try {
                const auto antwort = f.result();
                aufruf->fertig(nullptr, cloud::funktionsAntwort(antwort.status, antwort.koerper));
            } catch (const CloudFehler &) {
                aufruf->fertig(std::current_exception(), {});
            } catch (const std::exception &e) {
                aufruf->fertig(
                    std::make_exception_ptr(CloudFehler(
                        u"unavailable"_s, cloud::nichtErreichbar(QString::fromUtf8(e.what())))),
                    {});
            }
        });
    return zukunft;
}
