#include "plattform/cloud/heim/HeimDateien.h"

#include "plattform/cloud/heim/CloudHeim.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

HeimDateien::HeimDateien(CloudHeim &heim)
    : m_heim(heim)
{}

QFuture<QString>
HeimDateien::hochladen(const QByteArray &bytes, const QString &inhaltstyp, const QString &pfad)
{
    const auto wer = m_heim.aufrufer();
    return m_heim.imHeim([wer, bytes, inhaltstyp, pfad](HeimArbeitsplatz &p) {
        return p.dateien.hochladen(wer, bytes, inhaltstyp, pfad);
    });
}

QFuture<QByteArray> HeimDateien::herunterladen(const QString &pfad)
{
    const auto wer = m_heim.aufrufer();
    return m_heim.imHeim(
        [wer, pfad](HeimArbeitsplatz &p) { return p.dateien.herunterladen(wer, pfad); });
}

QFuture<QByteArray> HeimDateien::herunterladenViaAdresse(const QString &adresse)
{
    return m_heim.imHeim(
        [adresse](HeimArbeitsplatz &p) { return p.dateien.herunterladenViaAdresse(adresse); });
}

QFuture<void> HeimDateien::loeschen(const QString &pfad)
{
    const auto wer = m_heim.aufrufer();
    return m_heim.imHeim([wer, pfad](HeimArbeitsplatz &p) { p.dateien.loeschen(wer, pfad); });
}
