// Takes a project list over from the preferences and then saves edits of it, one after another,
// until it is killed; the test then checks that no project was lost or written in part.
#include "kern/json/Schema.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Einstellungen.h"
#include "plattform/SystemUhr.h"
#include "plattform/Warten.h"
#include "provider/projekte/ProjektListeSpeicher.h"

#include <QCoreApplication>
#include <QFuture>
#include <QString>

#include <cstdio>

namespace {

template <typename T> void warteAuf(const QFuture<T> &f)
{
    while (!warten::bis([&] { return f.isFinished(); }, 60'000)) {}
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication anwendung(argc, argv);
    if (argc < 2)
        return 2;
    Einstellungen einstellungen(QString::fromLocal8Bit(argv[1]));
    SystemUhr uhr;
    ProjektListeSpeicher speicher(einstellungen, uhr);
    speicher.nutzerSetzen(QStringLiteral("u1"));
    std::puts("laedt");
    std::fflush(stdout);
    QFuture<QList<ProjektModel>> geladen = speicher.laden();
    warteAuf(geladen);
    QList<ProjektModel> liste = geladen.result();
    std::puts("geladen");
    std::fflush(stdout);
    for (qint64 runde = 1;; ++runde) {
        ProjektModel &p = liste[runde % liste.size()];
        p.name = QStringLiteral("Runde %1").arg(runde);
        p.notizen = QString(int(runde % 7) * 100'000, QLatin1Char('n'));
        aenderungStempeln(p, p.geaendertAm.plusMikrosekunden(1));
        // Every other save is a new order of the list.
        if (runde % 2 == 0)
            liste.move(0, liste.size() - 1);
        warteAuf(speicher.sofortSpeichern(liste));
        std::puts("gespeichert");
        std::fflush(stdout);
    }
}
