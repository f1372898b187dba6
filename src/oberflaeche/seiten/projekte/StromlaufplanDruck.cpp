#include "oberflaeche/seiten/projekte/StromlaufplanDruck.h"

#include "kern/Ergebnis.h"
#include "logik/elektro/HakRechner.h"
#include "logik/verteiler/Stromlaufplan.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"
#include "plattform/Drucken.h"
#include "plattform/Fortsetzung.h"

#include <QFuture>
#include <QPointer>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

Ergebnis<QByteArray> sldSetze(const ProjektModel &p)
{
    // the feed of each board after the house-connection rules, as on the house-connection page
    const verteiler::StromlaufplanDaten daten = verteiler::stromlaufplan(
        p, [](const QList<RaumModel> &raeume, const UnterverteilungInstanz &uv) {
            return elektro::berechneUvHlakAmpere(raeume, uv.id);
        });
    return verteiler::stromlaufplanPdf(daten);
}

} // namespace

QPushButton *stromlaufplanKnopf(const ProjektModel &projekt,
                                const ProjektSeitenDienste &dienste,
                                QWidget *parent)
{
    if (!dienste.drucken)
        return nullptr;
    auto *knopf =
        design::primaerKnopf(u"Als PDF exportieren"_s, parent, u"picture_as_pdf"_s, Ton::warnung);
    knopf->setObjectName(u"stromlaufplanDrucken"_s);
    Drucken *drucken = dienste.drucken;
    // the page builds its columns anew on every change of the project: the PDF's end is
    // reported on the page, which outlives this button
    QObject::connect(knopf, &QPushButton::clicked, knopf, [knopf, parent, drucken, p = projekt] {
        knopf->setEnabled(false);
        fortsetzung::wennFertig(QtConcurrent::run([p] { return sldSetze(p); }),
                                parent,
                                [knopf = QPointer(knopf), parent, drucken, name = p.name](
                                    const Ergebnis<QByteArray> &pdf) {
                                    if (knopf)
                                        knopf->setEnabled(true);
                                    if (!pdf.ok() || !pdf.wert) {
                                        Hinweisleiste::zeigeIn(parent,
                                                               u"PDF-Export fehlgeschlagen: "_s
                                                                   + pdf.fehler,
                                                               Hinweisleiste::Art::fehler);
                                        return;
                                    }
                                    drucken->drucke(u"Schaltplan_"_s + name + u".pdf"_s, *pdf.wert);
                                });
    });
    return knopf;
}
