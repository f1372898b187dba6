#include "logik/grosshandel/Verbindungstest.h"

#include <QPointer>
#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;

namespace verbindungstest {

std::variant<QUrl, Ergebnis> adresse(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return fehlschlag(u"Ungültige URL: "_s + text);
    return url;
}

Ergebnis bewerte(const QString &host, const HttpPruefer::Antwort &antwort)
{
    using F = HttpPruefer::Antwort::Fehler;
    switch (antwort.fehler) {
    case F::zeitueberschreitung:
        return fehlschlag(u"Timeout — "_s + host + u" antwortet nicht (>6s)."_s);
    case F::netzwerk:
        return fehlschlag(u"Netzwerkfehler: "_s + antwort.fehlerText);
    case F::sonstiger:
        return fehlschlag(u"Fehler: "_s + antwort.fehlerText);
    case F::keiner:
        break;
    }
    const QString status = QString::number(antwort.status);
    if (antwort.status >= 500)
        return fehlschlag(u"Server-Fehler "_s + status + u" ("_s + host + u")."_s);
    QString text = u"Erreichbar: "_s + host + u" (HTTP "_s + status + u")"_s;
    if (antwort.status == 401 || antwort.status == 403)
        text += u" — Login erforderlich, das ist normal."_s;
    return {true, text, false};
}

void erreichbar(HttpPruefer &http, const QString &text, QObject *kontext, Fertig fertig)
{
    const auto a = adresse(text);
    QPointer<QObject> ziel(kontext);
    if (const auto *e = std::get_if<Ergebnis>(&a)) {
        QMetaObject::invokeMethod(
            kontext, [fertig, e = *e] { fertig(e); }, Qt::QueuedConnection);
        return;
    }
    const QUrl url = std::get<QUrl>(a);
    const QString host = url.host();
    http.frage(url,
               HttpPruefer::Methode::head,
               kontext,
               [&http, url, host, ziel, fertig](const HttpPruefer::Antwort &kopf) {
                   if (kopf.fehler == HttpPruefer::Antwort::Fehler::keiner && kopf.status < 400) {
                       fertig(bewerte(host, kopf));
                       return;
                   }
                   // many shops refuse, drop or mishandle HEAD; GET shows what the server
                   // answers a browser
                   if (ziel)
                       http.frage(url,
                                  HttpPruefer::Methode::get,
                                  ziel,
                                  [host, fertig](const HttpPruefer::Antwort &voll) {
                                      fertig(bewerte(host, voll));
                                  });
               });
}

std::optional<Ergebnis>
uglVorpruefung(const QString &email, const QString &uploadUrl, const QString &version)
{
    static const QRegularExpression emailMuster(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    static const QRegularExpression versionMuster(u"^\\d+(\\.\\d+)?$"_s);
    if (email.isEmpty() && uploadUrl.isEmpty())
        return fehlschlag(u"Weder Empfänger-E-Mail noch Upload-URL hinterlegt."_s);
    if (!email.isEmpty() && !emailMuster.match(email).hasMatch())
        return fehlschlag(u"Empfänger-E-Mail ist kein gültiges Format."_s);
    if (!versionMuster.match(version).hasMatch())
        return Ergebnis {false,
                         u"UGL-Version \""_s + version
                             + u"\" sieht ungewöhnlich aus (üblich sind 4.0 oder 5.0)."_s,
                         true};
    return std::nullopt;
}

Ergebnis uglErfolg(const QString &email, const QString &uploadUrl)
{
    QString text = u"UGL-Konfiguration plausibel."_s;
    if (!email.isEmpty())
        text += u"\nEmpfänger: "_s + email;
    if (!uploadUrl.isEmpty())
        text += u"\nUpload-URL erreichbar."_s;
    return {true, text, false};
}

QString ociTestAdresse(const QString &vorlage, const QString &customer, const QString &username)
{
    QString url = vorlage;
    url.replace(u"{customer}"_s, customer);
    url.replace(u"{username}"_s, username);
    url.replace(u"{password}"_s, QString());
    url.replace(u"{hook_url}"_s, u"http://localhost/oci-test"_s);
    return url;
}

QString kanalChip(bool ugl, bool oci, bool ids, BestellKanal bevorzugt)
{
    const int aktiv = int(ugl) + int(oci) + int(ids);
    if (aktiv == 0)
        return u"keiner"_s;
    QString kurz = u"PDF"_s;
    switch (bevorzugt) {
    case BestellKanal::ugl:
        kurz = u"UGL"_s;
        break;
    case BestellKanal::oci:
        kurz = u"OCI"_s;
        break;
    case BestellKanal::ids:
        kurz = u"IDS"_s;
        break;
    case BestellKanal::manuell:
        break;
    }
    return QString::number(aktiv) + u" aktiv · "_s + kurz;
}

} // namespace verbindungstest
