#include "provider/material/EinreichungsVorgang.h"

#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"

#include <QPromise>

using namespace Qt::StringLiterals;

EinreichungsVorgang::EinreichungsVorgang(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_d(dienste)
{}

QFuture<void> EinreichungsVorgang::sofortFertig()
{
    QPromise<void> p;
    p.start();
    p.finish();
    return p.future();
}

QFuture<void> EinreichungsVorgang::verweigere(const QString &meldung)
{
    emit fertig(false, meldung);
    return sofortFertig();
}

void EinreichungsVorgang::setzeStatus(const QString &status)
{
    m_status = status;
    emit geaendert();
}

QFuture<void> EinreichungsVorgang::starte(const CloudNutzer &nutzer,
                                          einreichung::Lauf lauf,
                                          const QString &status)
{
    m_beschaeftigt = true;
    setzeStatus(status);
    return fortsetzung::wennFertig(
        einreichung::laufen(this,
                            {m_d.dokumente, m_d.dateien},
                            nutzer,
                            std::move(lauf),
                            [this](const QString &s) { setzeStatus(s); }),
        this,
        [this](const std::optional<QString> &fehler) {
            m_beschaeftigt = false;
            m_status.clear();
            emit geaendert();
            emit fertig(!fehler, fehler ? *fehler : u"Eingereicht — wir prüfen es."_s);
        });
}
