#include "oberflaeche/seiten/leinwand/GrundrissImport.h"

#include "kern/Fehler.h"
#include "logik/austausch/DxfImport.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/projekt/EtageModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/leinwand/DxfImportDialog.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace grundrissimport {

namespace {

dxf::ImportErgebnis leseDatei(const QString &pfad)
{
    QFile f(pfad);
    if (f.size() > dxf::groessteDatei) {
        dxf::ImportErgebnis e;
        e.fehler = u"DXF-Datei zu groß"_s;
        return e;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        dxf::ImportErgebnis e;
        e.fehler = u"Fehler beim Lesen: "_s + f.errorString();
        return e;
    }
    return dxf::lies(f.readAll());
}

void schreibe(QPointer<QWidget> seite,
              ProjektOperationen &operationen,
              const projekte::KnotenPfad &etage,
              const DxfImportDialog::Entscheidung &e,
              const Uhr &uhr)
{
    const QList<CanvasPolygon> neu = huellenPolygone(e.polygone, uhr.jetzt().toMSecsSinceEpoch());
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    art.hochladenVormerken = true;
    const bool ersetzen = e.bestehendeErsetzen;
    (void)fortsetzung::wennFertig(
        operationen.aendereEtage(etage,
                                 art,
                                 [neu, ersetzen](EtageModel &etage) {
                                     etage.aussenHuelle = ersetzen ? neu : etage.aussenHuelle + neu;
                                 }),
        seite.data(),
        [seite, anzahl = neu.size()](const QFuture<Aenderung> &f) {
            if (!seite)
                return;
            try {
                if (f.result().ausgang != Ausgang::angewendet) {
                    Hinweisleiste::zeigeIn(seite,
                                           u"Außenhülle konnte nicht gespeichert werden."_s,
                                           Hinweisleiste::Art::fehler);
                    return;
                }
                Hinweisleiste::zeigeIn(seite,
                                       QString::number(anzahl)
                                           + u" Polygon(e) als Außenhülle übernommen."_s,
                                       Hinweisleiste::Art::erfolg);
            } catch (const std::exception &ex) {
                Hinweisleiste::zeigeIn(seite, fehlerText(ex), Hinweisleiste::Art::fehler);
            }
        });
}

} // namespace

QList<CanvasPolygon> huellenPolygone(const QList<QList<QPointF>> &polygone, qint64 ms)
{
    QList<CanvasPolygon> p;
    for (qsizetype i = 0; i < polygone.size(); ++i) {
        CanvasPolygon c;
        c.id = u"dxf_"_s + QString::number(ms) + u'_' + QString::number(i);
        c.punkte = polygone[i];
        c.bezeichnung = u"DXF Außenhülle"_s;
        p << c;
    }
    return p;
}

void dxfImportieren(QWidget *seite,
                    DateiWahl &dateiWahl,
                    ProjektOperationen &operationen,
                    const projekte::KnotenPfad &etage,
                    double pixelProMeter,
                    bool hatAussenhuelle,
                    const Uhr &uhr)
{
    QPointer<QWidget> s(seite);
    ProjektOperationen *ops = &operationen;
    const Uhr *u = &uhr;
    dateiWahl.oeffnen(
        seite,
        u"Grundriss wählen (DXF)"_s,
        u"DXF (*.dxf *.DXF)"_s,
        [s, ops, etage, pixelProMeter, hatAussenhuelle, u](const std::optional<QString> &pfad) {
            if (!s || !pfad)
                return;
            Hinweisleiste::zeigeIn(s, u"DXF wird geparst …"_s, Hinweisleiste::Art::info);
            const QString name = QFileInfo(*pfad).fileName();
            (void)fortsetzung::wennFertig(
                QtConcurrent::run([p = *pfad] { return leseDatei(p); }),
                s.data(),
                [s, ops, etage, pixelProMeter, hatAussenhuelle, u, name](
                    const dxf::ImportErgebnis &ergebnis) {
                    if (!s)
                        return;
                    auto *d = new DxfImportDialog(
                        name, ergebnis, hatAussenhuelle, pixelProMeter, s->window());
                    d->setAttribute(Qt::WA_DeleteOnClose);
                    QObject::connect(d, &QDialog::accepted, s, [s, d, ops, etage, u] {
                        const DxfImportDialog::Entscheidung e = d->entscheidung();
                        if (!s || e.polygone.isEmpty())
                            return;
                        schreibe(s, *ops, etage, e, *u);
                    });
                    d->open();
                });
        });
}

} // namespace grundrissimport
