#include "provider/projekte/RaumBerechnung.h"

#include "kern/Fehler.h"
#include "provider/projekte/BeleuchtungsEingaben.h"
#include "provider/projekte/ProjektBerechnung.h"

#include <QtConcurrent/QtConcurrentRun>

#include <exception>

using namespace Qt::StringLiterals;

namespace projekte {

QFuture<RaumBerechnungsAusgang> raumBerechnen(const EtageModel &etage,
                                              const RaumModel &raum,
                                              const beleuchtung::Katalog &katalog,
                                              const RaumBerechnungsOptionen &optionen)
{
    if (raum.leuchten.isEmpty())
        return QtFuture::makeReadyFuture(RaumBerechnungsAusgang {});
    return QtConcurrent::run([eingabe = raumRechenEingabe(etage, raum), katalog, optionen] {
        RaumBerechnungsAusgang ausgang;
        try {
            beleuchtung::RechenOptionen rechnen;
            rechnen.methode = optionen.methode.value_or(beleuchtung::BerechnungsMethode::radiosity);
            rechnen.debugPatchExport = optionen.debugPatches;
            rechnen.debugSchattenwurf = optionen.debugSchatten;
            const beleuchtung::BerechnungsErgebnis e =
                beleuchtung::BeleuchtungsEngine::berechneRaum(
                    katalog, eingabe.raum, rechnen, eingabe.etage);
            if (e.emMittelwert > 0)
                ausgang.werte = ergebnisWerte(e);
            ausgang.ausgelassen =
                beleuchtung::BeleuchtungsEngine::hinweisAusgelassen(e.ausgelasseneLeuchten);
        } catch (const std::exception &e) {
            ausgang.fehler = fehlerText(e);
        } catch (...) {
            ausgang.fehler = u"Unbekannter Fehler in der Raumberechnung"_s;
        }
        return ausgang;
    });
}

} // namespace projekte
