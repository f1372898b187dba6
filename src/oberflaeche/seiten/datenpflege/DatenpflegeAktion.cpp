#include "oberflaeche/seiten/datenpflege/DatenpflegeAktion.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/datenpflege/BegruendungDialog.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"
#include "provider/datenpflege/DatenpflegeBereich.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace datenpflegeseiten {

void fuehreAus(QWidget *seite, DatenpflegeBereich &bereich, Aktion aktion)
{
    QPointer<QWidget> ziel(seite);
    auto *dialog = new BegruendungDialog(
        aktion.titel,
        aktion.erklaerung,
        [ziel, b = &bereich, aktion](const QString &begruendung) {
            if (!ziel)
                return;
            if (aktion.beginnt)
                aktion.beginnt();
            json::Json argumente = aktion.argumente;
            argumente["begruendung"] = json::utf8(begruendung);
            const auto ende = [ziel, aktion](const std::optional<QString> &fehler,
                                             const json::Json &ergebnis) {
                if (!ziel)
                    return;
                if (fehler)
                    Hinweisleiste::zeigeIn(
                        ziel, u"Fehler: "_s + *fehler, Hinweisleiste::Art::fehler);
                else
                    Hinweisleiste::zeigeIn(
                        ziel, aktion.erfolgsText(ergebnis), Hinweisleiste::Art::erfolg);
                if (aktion.endet)
                    aktion.endet(!fehler);
            };
            fortsetzung::beiFehler(
                fortsetzung::wennFertig(b->rufe(aktion.funktion, argumente),
                                        b,
                                        [ende](const json::Json &e) { ende(std::nullopt, e); }),
                b,
                [ende](const std::exception &e) {
                    // The server's own message, without the code in front.
                    const auto *cloud = dynamic_cast<const CloudFehler *>(&e);
                    ende(cloud ? cloud->meldung().value_or(cloud->code()) : fehlerText(e), {});
                });
        },
        seite);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace datenpflegeseiten
