#include "oberflaeche/seiten/projekte/ProjektImport.h"

#include "kern/Ergebnis.h"
#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Zeitpunkt.h"
#include "logik/austausch/ProjektDateiLeser.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QFile>
#include <QPointer>
#include <QWidget>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace projektimport {

namespace {

Ergebnis<ProjektModel> lies(const QString &pfad)
{
    QFile datei(pfad);
    if (datei.size() > austausch::groessteProjektDatei)
        return Ergebnis<ProjektModel>::fehlgeschlagen(
            u"Die Datei ist zu groß für eine Projektdatei."_s);
    if (!datei.open(QIODevice::ReadOnly))
        return Ergebnis<ProjektModel>::fehlgeschlagen(u"Datei kann nicht geöffnet werden: "_s
                                                      + datei.errorString());
    return austausch::liesProjektDatei(datei.readAll());
}

} // namespace

void importiere(QWidget *eltern,
                DateiWahl &dateiWahl,
                ProjektListeNotifier &liste,
                const Uhr &uhr,
                std::function<void(const QString &text, bool fehler)> fertig)
{
    QPointer<QWidget> e(eltern);
    QPointer<ProjektListeNotifier> l(&liste);
    const Uhr *u = &uhr;
    dateiWahl.oeffnen(
        eltern,
        u"Projektdatei wählen"_s,
        u"Projektdatei (*.qvz)"_s,
        [e, l, u, fertig](const std::optional<QString> &pfad) {
            if (!e || !pfad)
                return;
            (void)fortsetzung::wennFertig(
                QtConcurrent::run([p = *pfad] { return lies(p); }),
                e.data(),
                [e, l, u, fertig](const Ergebnis<ProjektModel> &gelesen) {
                    if (!e || !l)
                        return;
                    if (!gelesen.ok()) {
                        fertig(u"Import fehlgeschlagen: "_s + gelesen.fehler, true);
                        return;
                    }
                    const ProjektModel neu =
                        austausch::alsNeuesProjekt(*gelesen.wert, ids::uuid(), u->jetzt());
                    // the store outlives the page, so it carries the answer; the page may be gone
                    fortsetzung::wennFertig(l->projektHinzufuegen(neu),
                                            l.data(),
                                            [e, fertig, name = neu.name] {
                                                if (e)
                                                    fertig(u"Projekt importiert: "_s + name, false);
                                            })
                        .onFailed(l.data(), [e, fertig](const std::exception &f) {
                            if (e)
                                fertig(u"Import fehlgeschlagen: "_s + fehlerText(f), true);
                        });
                });
        });
}

} // namespace projektimport
