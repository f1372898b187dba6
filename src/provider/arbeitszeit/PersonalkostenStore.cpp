#include "provider/arbeitszeit/PersonalkostenStore.h"

#include "kern/Log.h"
#include "kern/Zeitpunkt.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"

#include <QDateTime>
#include <QFuture>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString logTag = u"Personalkosten"_s;

QString text(const CloudMap &daten, const QString &feld)
{
    const auto it = daten.constFind(feld);
    return it == daten.cend() ? QString() : it->text().value_or(QString());
}

std::optional<QDateTime> zeit(const CloudMap &daten, const QString &feld)
{
    const auto z = Zeitpunkt::ausIso(text(daten, feld));
    if (!z || !z->istGueltig())
        return std::nullopt;
    return z->alsDatumZeit();
}

// Only a finished stamp with readable ends counts; one that ends before it starts is damaged
// and counts nothing rather than taking hours away.
std::optional<personalkosten::Stempel> stempelAus(const CloudMap &daten)
{
    const auto start = zeit(daten, u"start"_s);
    const auto ende = zeit(daten, u"ende"_s);
    if (!start || !ende || *ende < *start)
        return std::nullopt;
    return personalkosten::Stempel {text(daten, u"projektId"_s),
                                    text(daten, u"projektName"_s),
                                    text(daten, u"monteurEmail"_s).trimmed().toLower(),
                                    text(daten, u"monteurUid"_s),
                                    start->msecsTo(*ende) / 1000};
}

} // namespace

PersonalkostenStore::PersonalkostenStore(Dokumente &cloud,
                                         Mitarbeiterkreis &kreis,
                                         std::function<QString()> inhaberEmail,
                                         QObject *parent)
    : QObject(parent)
    , m_cloud(cloud)
    , m_kreis(kreis)
    , m_inhaberEmail(std::move(inhaberEmail))
{
    // nothing is read before the page first asks; then a new company or right reads again
    connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, [this] {
        if (m_gefragt && (m_kreis.lizenzSchluessel() != m_schluessel || darfSehen() != m_recht))
            laden();
        else
            emit geaendert();
    });
}

PersonalkostenStore::~PersonalkostenStore() = default;

bool PersonalkostenStore::darfSehen() const
{
    return !m_kreis.uid().isEmpty() && !m_kreis.lizenzSchluessel().isEmpty()
        && m_kreis.hrFreigabe();
}

void PersonalkostenStore::laden()
{
    const int lauf = ++m_lauf;
    m_gefragt = true;
    m_schluessel = m_kreis.lizenzSchluessel();
    m_recht = darfSehen();
    m_stempel.clear();
    m_laedt = m_recht;
    emit geaendert();
    if (!m_recht)
        return;
    const QString pfad =
        sammlungen::firmenLizenzen + u'/' + m_schluessel + u'/' + sammlungen::stempelzeiten;
    (void)fortsetzung::wennFertig(
        m_cloud.abfragen(Abfrage::auf(pfad)),
        this,
        [this, lauf](const QFuture<QList<Dokument>> &fertig) {
            if (lauf != m_lauf)
                return;
            m_laedt = false;
            try {
                const QList<Dokument> dokumente = fertig.result();
                m_stempel.reserve(dokumente.size());
                for (const Dokument &d : dokumente)
                    if (const auto s = stempelAus(d.daten))
                        m_stempel.append(*s);
            } catch (...) {
                m_stempel.clear();
                logbuch::eintrag(logTag,
                                 u"Stempelzeiten nicht lesbar: "_s
                                     + fortsetzung::fehlerTextVon(std::current_exception()));
            }
            emit geaendert();
        });
}

QList<personalkosten::Aggregat>
PersonalkostenStore::jeProjekt(const QList<personalkosten::Projekt> &projekte) const
{
    if (!darfSehen())
        return QList<personalkosten::Aggregat>(projekte.size());
    return personalkosten::jeProjekt(
        m_stempel, projekte, m_kreis.mitglieder(), m_inhaberEmail ? m_inhaberEmail() : QString());
}
