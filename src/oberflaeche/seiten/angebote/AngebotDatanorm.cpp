#include "oberflaeche/seiten/angebote/AngebotDatanorm.h"

#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/belege/DatanormSuche.h"
#include "plattform/Fortsetzung.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace angebotdatanorm {

void waehle(QWidget *seite,
            DatanormQuelle *quelle,
            const std::function<void(const AppArtikel &eigen)> &uebernimm)
{
    if (!quelle || !quelle->verfuegbar()) {
        Hinweisleiste::zeigeIn(seite, datanorm::nichtVerfuegbar, Hinweisleiste::Art::info);
        return;
    }
    auto *wahl = new DatanormSuche(*quelle, QString(), seite);
    wahl->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(wahl, &QDialog::accepted, seite, [seite, quelle, wahl, uebernimm] {
        const auto handel = wahl->gewaehlt();
        if (!handel)
            return;
        fortsetzung::wennFertig(
            quelle->eigenerArtikel(*handel),
            seite,
            [seite, uebernimm](const QFuture<AppArtikel> &f) {
                try {
                    uebernimm(f.result());
                } catch (...) {
                    Hinweisleiste::zeigeIn(
                        seite,
                        u"DATANORM-Übernahme fehlgeschlagen: "_s
                            + fortsetzung::fehlerTextVon(std::current_exception()),
                        Hinweisleiste::Art::fehler);
                }
            });
    });
    wahl->open();
}

} // namespace angebotdatanorm
