#include "plattform/cloud/heim/HeimDateien.h"

#include "plattform/cloud/heim/HeimAnmeldung.h"
#include "plattform/cloud/heim/HeimArbeiter.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

HeimDateien::HeimDateien(HeimArbeiter &arbeiter, const HeimAnmeldung &anmeldung)
    : m_arbeiter(arbeiter)
    , m_anmeldung(anmeldung)
{}

QFuture<QString>
HeimDateien::hochladen(const QByteArray &bytes, const QString &inhaltstyp, const QString &pfad)
{
    const auto wer = m_anmeldung.aufrufer();
    return m_arbeiter.imHeim([wer, bytes, inhaltstyp, pfad](HeimArbeitsplatz &p) {
        return p.dateien.hochladen(wer, bytes, inhaltstyp, pfad);
    });
}

QFuture<QByteArray> HeimDateien::herunterladen(const QString &pfad)
{
    const auto wer = m_anmeldung.aufrufer();
    return m_arbeiter.imHeim(
        [wer, pfad](HeimArbeitsplatz &p) { return p.dateien.herunterladen(wer, pfad); });
}

QFuture<QByteArray> HeimDateien::herunterladenViaAdresse(const QString &adresse)
{
    return m_arbeiter.imHeim(
        [adresse](HeimArbeitsplatz &p) { return p.dateien.herunterladenViaAdresse(adresse); });
}

QFuture<void> HeimDateien::loeschen(const QString &pfad)
{
    const auto wer = m_anmeldung.aufrufer();
    return m_arbeiter.imHeim([wer, pfad](HeimArbeitsplatz &p) { p.dateien.loeschen(wer, pfad); });
}
