// Another process on the same cloud home: signs in and writes one document, or deletes it, then
// ends. Arguments: cloud home folder, e-mail, password, document path, and the document's data
// as a JSON object, or "-" to delete it. Prints "fertig" and ends with 0; a failure prints the
// error and ends with 1.
#include "kern/json/Json.h"
#include "plattform/SystemUhr.h"
#include "plattform/Warten.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/heim/CloudHeim.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>

#include <cstdio>

namespace {

template <typename T> T warte(QFuture<T> zukunft)
{
    while (!warten::bis([&] { return zukunft.isFinished(); }, 60'000)) {}
    QCoreApplication::processEvents();
    if constexpr (std::is_void_v<T>)
        zukunft.waitForFinished();
    else
        return zukunft.result();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication anwendung(argc, argv);
    if (argc != 6)
        return 2;
    const QStringList a = anwendung.arguments();
    SystemUhr uhr;
    try {
        CloudHeim heim(CloudHeimOptionen {a[1], 1000, 500}, uhr, nullptr);
        warte(heim.starte());
        warte(heim.anmeldung().anmelden(a[2], a[3]));
        if (a[5] == QStringLiteral("-"))
            warte(heim.dokumente().loesche(a[4]));
        else
            warte(heim.dokumente().setze(
                a[4], cloud::mapAusJson(json::lies(a[5].toUtf8())), Schreibart::ersetzen));
        heim.beenden();
    } catch (const std::exception &e) {
        std::printf("%s\n", e.what());
        return 1;
    }
    std::puts("fertig");
    return 0;
}
