#include "oberflaeche/seiten/projekte/StromlaufplanDruck.h"

#include "kern/DateiName.h"
#include "logik/elektro/HakRechner.h"
#include "logik/verteiler/Stromlaufplan.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"
#include "plattform/BelegAblage.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"

#include <QFuture>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

belegablage::Abgelegt drucke(const ProjektModel &p, const QString &ordner, const QString &name)
{
    // the feed of each board after the house-connection rules, as on the house-connection page
    const verteiler::StromlaufplanDaten daten = verteiler::stromlaufplan(
        p, [](const QList<RaumModel> &raeume, const UnterverteilungInstanz &uv) {
            return elektro::berechneUvHlakAmpere(raeume, uv.id);
        });
    const Ergebnis<QByteArray> pdf = verteiler::stromlaufplanPdf(daten);
    if (!pdf.ok() || !pdf.wert)
        return {{}, pdf.fehler};
    return belegablage::lege(ordner, name, *pdf.wert);
}

} // namespace

QPushButton *stromlaufplanKnopf(const ProjektModel &projekt,
                                const ProjektSeitenDienste &dienste,
                                QWidget *parent)
{
    auto *knopf = design::konturKnopf(u"Stromlaufplan drucken"_s, parent, u"picture_as_pdf"_s);
    knopf->setObjectName(u"stromlaufplanDrucken"_s);
    const ProjektSeitenDienste *d = &dienste;
    // the page builds its columns anew on every change of the project: the file's end is
    // reported on the page, which outlives this button
    QObject::connect(knopf, &QPushButton::clicked, knopf, [knopf, parent, d, p = projekt] {
        if (d->dokumentenOrdner.isEmpty()) {
            Hinweisleiste::zeigeIn(
                knopf,
                u"Kein Dokumentenordner: der Stromlaufplan wurde nicht gespeichert."_s,
                Hinweisleiste::Art::fehler);
            return;
        }
        knopf->setEnabled(false);
        const QString ordner = belegablage::ordner(d->dokumentenOrdner);
        const QString name =
            dateiname::fuerExport(u"Stromlaufplan_"_s + p.name, d->uhr.jetzt().date(), u".pdf"_s);
        fortsetzung::wennFertig(
            QtConcurrent::run([p, ordner, name] { return drucke(p, ordner, name); }),
            parent,
            [knopf = QPointer(knopf), parent, d](const belegablage::Abgelegt &abgelegt) {
                if (knopf)
                    knopf->setEnabled(true);
                if (abgelegt.pfad.isEmpty()) {
                    Hinweisleiste::zeigeIn(parent,
                                           u"Stromlaufplan konnte nicht gespeichert werden: "_s
                                               + abgelegt.fehler,
                                           Hinweisleiste::Art::fehler);
                    return;
                }
                if (!d->urlOeffner || !d->urlOeffner->oeffne(QUrl::fromLocalFile(abgelegt.pfad)))
                    Hinweisleiste::zeigeIn(parent,
                                           u"Stromlaufplan gespeichert: "_s + abgelegt.pfad,
                                           Hinweisleiste::Art::info);
            });
    });
    return knopf;
}
