#include "FakeAnmeldung.h"

#include "plattform/cloud/CloudFehler.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

template <typename T> QFuture<T> nichtVorgesehen()
{
    QPromise<T> p;
    p.start();
    p.setException(std::make_exception_ptr(CloudFehler(u"unimplemented"_s)));
    p.finish();
    return p.future();
}

} // namespace

void FakeAnmeldung::setzeNutzer(const std::optional<CloudNutzer> &nutzer)
{
    m_nutzer = nutzer;
    emit nutzerGeaendert(m_nutzer);
}

CloudNutzer FakeAnmeldung::nutzerMit(const QString &uid,
                                     const QString &email,
                                     const std::optional<QString> &anzeigeName)
{
    CloudNutzer n;
    n.uid = uid;
    n.email = email;
    n.anzeigeName = anzeigeName;
    n.anmeldeMethoden = {u"password"_s};
    return n;
}

QFuture<CloudNutzer> FakeAnmeldung::anmelden(const QString &, const QString &)
{
    return nichtVorgesehen<CloudNutzer>();
}

QFuture<CloudNutzer> FakeAnmeldung::registrieren(const QString &, const QString &)
{
    return nichtVorgesehen<CloudNutzer>();
}

QFuture<void> FakeAnmeldung::passwortZuruecksetzen(const QString &)
{
    return nichtVorgesehen<void>();
}

QFuture<void> FakeAnmeldung::abmelden()
{
    setzeNutzer(std::nullopt);
    QPromise<void> p;
    p.start();
    p.finish();
    return p.future();
}

QFuture<void> FakeAnmeldung::erneutAnmelden(const QString &, const QString &)
{
    return nichtVorgesehen<void>();
}

QFuture<void> FakeAnmeldung::passwortAendern(const QString &)
{
    return nichtVorgesehen<void>();
}

QFuture<CloudNutzer> FakeAnmeldung::passwortVerknuepfen(const QString &, const QString &)
{
    return nichtVorgesehen<CloudNutzer>();
}

QFuture<QString> FakeAnmeldung::idToken()
{
    return nichtVorgesehen<QString>();
}
