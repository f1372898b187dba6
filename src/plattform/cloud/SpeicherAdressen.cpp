#include "plattform/cloud/SpeicherAdressen.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace cloud {

namespace {

QString basis(const QString &host, const QString &bucket)
{
    return u"https://"_s + host + u"/v0/b/"_s + bucket + u"/o"_s;
}

} // namespace

QString kodiereSpeicherPfad(const QString &pfad)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(pfad));
}

QString hochladeAdresse(const QString &host, const QString &bucket, const QString &pfad)
{
    return basis(host, bucket) + u"?uploadType=media&name="_s + kodiereSpeicherPfad(pfad);
}

QString objektAdresse(const QString &host, const QString &bucket, const QString &pfad)
{
    return basis(host, bucket) + u'/' + kodiereSpeicherPfad(pfad);
}

QString ladeAdresse(const QString &host, const QString &bucket, const QString &pfad)
{
    return objektAdresse(host, bucket, pfad) + u"?alt=media"_s;
}

QString downloadAdresse(const QString &host,
                        const QString &bucket,
                        const QString &pfad,
                        const QString &token)
{
    return ladeAdresse(host, bucket, pfad) + u"&token="_s + token;
}

QString speicherAutorisierung(const QString &idToken)
{
    return u"Firebase "_s + idToken;
}

std::optional<QString> ersterDownloadToken(const json::Json &antwort)
{
    const QString tokens = json::textOder(antwort, "downloadTokens");
    if (tokens.isEmpty())
        return std::nullopt;
    const QString erster = tokens.section(u',', 0, 0);
    if (erster.isEmpty())
        return std::nullopt;
    return erster;
}

std::optional<ZerlegteDownloadAdresse>
zerlegeDownloadAdresse(const QString &adresse, const QString &host, const QString &bucket)
{
    const QString praefix = basis(host, bucket) + u'/';
    if (!adresse.startsWith(praefix))
        return std::nullopt;
    const QString rest = adresse.mid(praefix.size());
    const qsizetype frage = rest.indexOf(u'?');
    if (frage <= 0)
        return std::nullopt;
    const QString kodiert = rest.left(frage);
    const QUrlQuery query(rest.mid(frage + 1));
    if (query.queryItemValue(u"alt"_s) != u"media"_s)
        return std::nullopt;
    const QString token = query.queryItemValue(u"token"_s, QUrl::FullyDecoded);
    if (token.isEmpty())
        return std::nullopt;
    return ZerlegteDownloadAdresse {QUrl::fromPercentEncoding(kodiert.toLatin1()), token};
}

} // namespace cloud
