#include "plattform/cloud/Funktionsaufruf.h"

#include "plattform/cloud/CloudFehler.h"

using namespace Qt::StringLiterals;

namespace cloud {

namespace {

json::Json alsObjekt(const QByteArray &koerper)
{
    if (koerper.trimmed().isEmpty())
        return json::Json::object();
    try {
        json::Json j = json::lies(koerper);
        return j.is_object() ? j : json::Json::object();
    } catch (const std::exception &) {
        return json::Json::object();
    }
}

// The text form of a JSON value: a text as it stands, anything else as JSON.
std::optional<QString> textForm(const json::Json &objekt, const char *schluessel)
{
    const auto it = objekt.find(schluessel);
    if (it == objekt.end() || it->is_null())
        return std::nullopt;
    if (it->is_string())
        return json::text(it->get<std::string>());
    return json::text(it->dump());
}

} // namespace

QString funktionsAdresse(const QString &region,
                         const QString &projektId,
                         const QString &domain,
                         const QString &name)
{
    return u"https://"_s + region + u'-' + projektId + u'.' + domain + u'/' + name;
}

QByteArray funktionsAnfrage(const json::Json &argumente)
{
    json::Json anfrage = json::Json::object();
    anfrage["data"] = argumente.is_null() ? json::Json::object() : argumente;
    return json::schreibe(anfrage);
}

json::Json funktionsAntwort(int status, const QByteArray &koerper)
{
    const json::Json antwort = alsObjekt(koerper);
    if (status == 200) {
        const auto it = antwort.find("result");
        if (it != antwort.end() && it->is_object())
            return *it;
        return json::Json::object();
    }
    const auto it = antwort.find("error");
    const json::Json fehler = it != antwort.end() && it->is_object() ? *it : json::Json::object();
    const QString code =
        textForm(fehler, "status").value_or(u"internal"_s).toLower().replace(u'_', u'-');
    const QString meldung =
        textForm(fehler, "message")
            .value_or(u"Serverfehler (HTTP "_s + QString::number(status) + u')');
    throw CloudFehler(code, meldung);
}

QString nichtErreichbar(const QString &fehler)
{
    return u"Server nicht erreichbar: "_s + fehler;
}

} // namespace cloud
