#include "plattform/cloud/CloudFehler.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Stapel.h"

#include <QHash>

using namespace Qt::StringLiterals;

CloudFehler::CloudFehler(QString code, std::optional<QString> meldung)
    : m_code(std::move(code))
    , m_meldung(std::move(meldung))
    , m_rahmen(aktuelleRahmen(1))
    , m_utf8(text().toStdString())
{}

QString stapelVon(const std::exception &fehler)
{
    if (const auto *cloud = dynamic_cast<const CloudFehler *>(&fehler))
        return cloud->stapel();
    if (const auto *eigener = dynamic_cast<const Fehler *>(&fehler))
        return eigener->stapel();
    return {};
}

std::optional<int> speicherStatus(const CloudFehler &fehler)
{
    static const QHash<QString, int> status = {
        {u"invalid-argument"_s, 400},
        {u"unauthenticated"_s, 401},
        {u"permission-denied"_s, 403},
        {u"not-found"_s, 404},
        {u"already-exists"_s, 409},
        {u"internal"_s, 500},
    };
    const auto it = status.constFind(fehler.code());
    return it == status.cend() ? std::nullopt : std::optional(it.value());
}

QString CloudFehler::text() const
{
    return u"["_s + m_code + u"] "_s + m_meldung.value_or(QString());
}

void firestoreFehlerLoggen(const std::exception &fehler,
                           const QString &operation,
                           const QString &pfad,
                           const QString &tag)
{
    const auto *cloud = dynamic_cast<const CloudFehler *>(&fehler);
    if (cloud && cloud->code() == u"permission-denied"_s) {
        const QString meldung = cloud->meldung().value_or(u"permission-denied"_s);
        logbuch::zeile(logbuch::regelBlockiert(tag, operation, pfad, meldung));
        return;
    }
    logbuch::zeile(
        logbuch::fehlschlag(tag, operation, pfad, cloud ? cloud->text() : fehlerText(fehler)));
}

void firestoreFehlerLoggen(std::exception_ptr fehler,
                           const QString &operation,
                           const QString &pfad,
                           const QString &tag)
{
    try {
        if (fehler)
            std::rethrow_exception(fehler);
    } catch (const std::exception &e) {
        firestoreFehlerLoggen(e, operation, pfad, tag);
    } catch (...) {
        logbuch::zeile(logbuch::fehlschlag(tag, operation, pfad, u"Unbekannter Fehler"_s));
    }
}

namespace cloud {

bool istNeuereFassungVorhanden(const std::exception &fehler)
{
    const auto *f = dynamic_cast<const CloudFehler *>(&fehler);
    return f && f->code() == u"permission-denied"_s
        && f->meldung().value_or(QString()) == neuereFassungVorhanden;
}

} // namespace cloud
