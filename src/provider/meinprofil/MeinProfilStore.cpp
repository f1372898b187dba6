#include "provider/meinprofil/MeinProfilStore.h"

#include "kern/json/Schema.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudLesen.h"

#include <QFutureWatcher>
#include <QPromise>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString mitgliedsFeld(const MitgliedsEintrag &e, const QString &feld)
{
    const std::pair<QString, const QString *> felder[] = {
        {u"strasse"_s, &e.strasse},
        {u"plz"_s, &e.plz},
        {u"ort"_s, &e.ort},
        {u"telefonPrivat"_s, &e.telefonPrivat},
        {u"iban"_s, &e.iban},
        {u"bic"_s, &e.bic},
        {u"kontoinhaber"_s, &e.kontoinhaber},
    };
    for (const auto &[name, wert] : felder)
        if (name == feld)
            return *wert;
    return {};
}

} // namespace

const QStringList &MeinProfilStore::antragsFelder()
{
    static const QStringList felder {u"strasse"_s,
                                     u"plz"_s,
                                     u"ort"_s,
                                     u"telefonPrivat"_s,
                                     u"iban"_s,
                                     u"bic"_s,
                                     u"kontoinhaber"_s};
    return felder;
}

QString MeinProfilStore::feldWert(const MitgliedsEintrag &eintrag, const QString &feld)
{
    const auto it = eintrag.stammdatenAenderungsAntrag.constFind(feld);
    if (it != eintrag.stammdatenAenderungsAntrag.constEnd() && it->is_string())
        return json::text(it->get<std::string>());
    return mitgliedsFeld(eintrag, feld);
}

QMap<QString, QString> MeinProfilStore::antragAus(const MitgliedsEintrag &eintrag,
                                                  const QMap<QString, QString> &eingaben)
{
    QMap<QString, QString> antrag;
    for (const QString &feld : antragsFelder()) {
        const QString neu = eingaben.value(feld).trimmed();
        if (neu != mitgliedsFeld(eintrag, feld).trimmed())
            antrag.insert(feld, neu);
    }
    return antrag;
}

MeinProfilStore::MeinProfilStore(Dokumente &dokumente,
                                 std::function<std::optional<QString>()> email,
                                 std::function<QString()> firmenSchluessel,
                                 QObject *parent)
    : QObject(parent)
    , m_dokumente(dokumente)
    , m_email(std::move(email))
    , m_firmenSchluessel(std::move(firmenSchluessel))
{}

void MeinProfilStore::laden()
{
    const QString email = m_email().value_or(QString()).trimmed().toLower();
    const QString schluessel = m_firmenSchluessel();
    const int anfrage = ++m_anfrage;
    if (email.isEmpty() || schluessel.isEmpty()) {
        m_laedt = false;
        m_eintrag.reset();
        emit geaendert();
        return;
    }
    m_laedt = true;
    m_fehler.clear();
    emit geaendert();
    // Asked by the own address only: the cloud answers with the user's own record and nothing
    // of his colleagues.
    const Abfrage abfrage = Abfrage::auf(sammlungen::mitgliedsEintraege)
                                .wo(u"email"_s, Vergleich::gleich, email)
                                .wo(u"lizenzSchluessel"_s, Vergleich::gleich, schluessel)
                                .begrenzt(1);
    fortsetzung::frage(
        this,
        u"MeinProfil"_s,
        [this, abfrage] { return m_dokumente.abfragen(abfrage); },
        [this, anfrage](const QList<Dokument> &treffer) {
            if (anfrage != m_anfrage)
                return;
            m_laedt = false;
            if (treffer.isEmpty())
                m_eintrag.reset();
            else
                m_eintrag = firma::leseMitgliedsEintrag(treffer.first());
            emit geaendert();
        },
        [this, anfrage](const QString &fehler) {
            if (anfrage != m_anfrage)
                return;
            m_laedt = false;
            m_fehler = fehler;
            emit geaendert();
        });
}

QFuture<void> MeinProfilStore::antragStellen(const QMap<QString, QString> &antrag)
{
    if (!m_eintrag)
        return QtFuture::makeReadyFuture();
    CloudMap felder;
    for (auto it = antrag.begin(); it != antrag.end(); ++it)
        felder.insert(it.key(), it.value());
    const QString pfad = sammlungen::mitgliedsEintraege + u'/' + m_eintrag->id;
    QFuture<void> schreiben =
        m_dokumente.aktualisiere(pfad, {{u"stammdatenAenderungsAntrag"_s, felder}});
    auto versprechen = std::make_shared<QPromise<void>>();
    versprechen->start();
    fortsetzung::wennFertig(schreiben, this, [this, versprechen](QFuture<void> beendet) {
        try {
            beendet.waitForFinished();
            // The record as stored now, with the request, shows the notice of an open request.
            laden();
        } catch (...) {
            versprechen->setException(std::current_exception());
        }
        versprechen->finish();
    });
    return versprechen->future();
}
