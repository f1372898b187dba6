#include "provider/projekte/ProjektAnhangSync.h"

#include "kern/json/Schema.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/projekte/Nacheinander.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeHalter.h"
#include "provider/projekte/ProjektListeSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool anhangFehlt(const std::optional<QString> &pfad)
{
    return !pfad || pfad->isEmpty() || !QFileInfo::exists(*pfad);
}

QString anhangNotizText(const json::Json &notiz, std::string_view feld)
{
    return notiz.is_object() ? json::textOder(notiz, feld) : QString();
}

} // namespace

ProjektAnhangSync::ProjektAnhangSync(ProjektListeHalter &halter,
                                     ProjektListeSync &cloud,
                                     Anmeldung &anmeldung,
                                     Dateien &dateien,
                                     Uhr &uhr,
                                     QString dokumenteOrdner)
    : m_halter(halter)
    , m_cloud(cloud)
    , m_uhr(uhr)
    , m_dokumenteOrdner(std::move(dokumenteOrdner))
    , m_speicher(dateien, anmeldung)
{}

void ProjektAnhangSync::titelbildHochladen(const ProjektModel &projekt)
{
    const QString uid = m_cloud.angemeldeteUid();
    if (uid.isEmpty() || anhangFehlt(projekt.titelbildPfad))
        return;
    const QString ziel = StorageService::projektTitelbildPfad(
        uid, projekt.id, u"titelbild"_s + StorageService::dateiendung(*projekt.titelbildPfad));
    const quint64 generation = m_halter.nutzerGeneration();
    fortsetzung::wennFertig(m_speicher.hochladen(*projekt.titelbildPfad, ziel),
                            &m_wache,
                            [this, generation, id = projekt.id](const std::optional<QString> &url) {
                                if (!url || generation != m_halter.nutzerGeneration())
                                    return;
                                QList<ProjektModel> liste = m_halter.gehalteneListe();
                                const qsizetype i = projekte::finde(liste, id);
                                if (i < 0)
                                    return;
                                liste[i].titelbildStorageUrl = *url;
                                aenderungStempeln(liste[i], m_uhr.jetzt());
                                const ProjektModel kopie = liste[i];
                                m_halter.listeUebernehmen(liste, Sicherung::spaeter);
                                m_cloud.pushen(kopie);
                            });
}

void ProjektAnhangSync::audioHochladen(const QString &projektId, const json::Json &notizen)
{
    if (!notizen.is_array())
        return;
    for (const json::Json &notiz : notizen)
        if (!anhangNotizText(notiz, "audioPfad").isEmpty()
            && anhangNotizText(notiz, "audioStorageUrl").isEmpty())
            notizAudioHochladen(projektId, notiz);
}

void ProjektAnhangSync::notizAudioHochladen(const QString &projektId, const json::Json &notiz)
{
    const QString uid = m_cloud.angemeldeteUid();
    const QString audioPfad = anhangNotizText(notiz, "audioPfad");
    if (uid.isEmpty() || audioPfad.isEmpty() || !QFileInfo::exists(audioPfad))
        return;
    const QString notizId = anhangNotizText(notiz, "id");
    const QString ziel = StorageService::besprechungsPfad(
        uid, notizId, notizId + StorageService::dateiendung(audioPfad));
    const quint64 generation = m_halter.nutzerGeneration();
    fortsetzung::wennFertig(
        m_speicher.hochladen(audioPfad, ziel),
        &m_wache,
        [this, generation, projektId, notizId](const std::optional<QString> &url) {
            if (!url || generation != m_halter.nutzerGeneration())
                return;
            QList<ProjektModel> liste = m_halter.gehalteneListe();
            const qsizetype i = projekte::finde(liste, projektId);
            if (i < 0 || !liste[i].besprechungsNotizen.is_array())
                return;
            for (json::Json &n : liste[i].besprechungsNotizen)
                if (anhangNotizText(n, "id") == notizId)
                    n["audioStorageUrl"] = json::utf8(*url);
            aenderungStempeln(liste[i], m_uhr.jetzt());
            // Pushed at once, as the title picture is: otherwise the other machines learn the
            // recording's address only with the next full sync.
            const ProjektModel kopie = liste[i];
            m_halter.listeUebernehmen(liste, Sicherung::spaeter);
            m_cloud.pushen(kopie);
        });
}

void ProjektAnhangSync::entfernteAudiosLoeschen(const json::Json &vorher, const json::Json &nachher)
{
    if (!vorher.is_array())
        return;
    QSet<QString> bleiben;
    if (nachher.is_array())
        for (const json::Json &n : nachher)
            bleiben.insert(anhangNotizText(n, "id"));
    for (const json::Json &n : vorher) {
        const QString id = anhangNotizText(n, "id");
        if (id.isEmpty() || bleiben.contains(id))
            continue;
        if (const QString pfad = anhangNotizText(n, "audioPfad"); !pfad.isEmpty())
            QFile::remove(pfad);
        const QString url = anhangNotizText(n, "audioStorageUrl");
        if (const auto ziel = StorageService::pfadAusDownloadAdresse(url))
            m_speicher.audioLoeschen(*ziel);
    }
}

void ProjektAnhangSync::fehlendeHerunterladen(const QList<ProjektModel> &liste)
{
    struct Ergebnisse
    {
        QHash<QString, QString> titelbilder;
        // project id → note id → local path
        QHash<QString, QHash<QString, QString>> audio;
    };
    auto ergebnisse = std::make_shared<Ergebnisse>();
    QList<projekte::Schritt> schritte;
    const QDir ordner(m_dokumenteOrdner);
    for (const ProjektModel &p : liste) {
        const QString url = p.titelbildStorageUrl.value_or(QString());
        if (!url.isEmpty() && anhangFehlt(p.titelbildPfad)) {
            const QString ziel = ordner.filePath(u"tvpro_titelbilder/"_s + p.id
                                                 + StorageService::dateiendung(QUrl(url).path()));
            schritte.append([this, ergebnisse, url, ziel, id = p.id] {
                return fortsetzung::wennFertig(
                    m_speicher.herunterladenViaUrl(url, ziel),
                    &m_wache,
                    [ergebnisse, id](const std::optional<QString> &pfad) {
                        if (pfad)
                            ergebnisse->titelbilder.insert(id, *pfad);
                    });
            });
        }
        if (!p.besprechungsNotizen.is_array())
            continue;
        for (const json::Json &notiz : p.besprechungsNotizen) {
            const QString audioUrl = anhangNotizText(notiz, "audioStorageUrl");
            const QString audioPfad = anhangNotizText(notiz, "audioPfad");
            if (audioUrl.isEmpty() || !anhangFehlt(audioPfad))
                continue;
            const QString notizId = anhangNotizText(notiz, "id");
            const QString ziel =
                ordner.filePath(u"tvpro_audio/"_s + p.id + u'/' + notizId
                                + StorageService::dateiendung(QUrl(audioUrl).path()));
            schritte.append([this, ergebnisse, audioUrl, ziel, id = p.id, notizId] {
                return fortsetzung::wennFertig(
                    m_speicher.herunterladenViaUrl(audioUrl, ziel),
                    &m_wache,
                    [ergebnisse, id, notizId](const std::optional<QString> &pfad) {
                        if (pfad)
                            ergebnisse->audio[id].insert(notizId, *pfad);
                    });
            });
        }
    }
    if (schritte.isEmpty())
        return;
    const quint64 generation = m_halter.nutzerGeneration();
    fortsetzung::wennFertig(
        projekte::nacheinander(&m_wache, std::move(schritte)),
        &m_wache,
        [this, generation, ergebnisse] {
            if (generation != m_halter.nutzerGeneration()
                || (ergebnisse->titelbilder.isEmpty() && ergebnisse->audio.isEmpty()))
                return;
            // Local paths differ from machine to machine: the change time stays, so that the
            // machines do not upload the project to each other after every download.
            QList<ProjektModel> neu = m_halter.gehalteneListe();
            for (ProjektModel &p : neu) {
                if (const auto it = ergebnisse->titelbilder.constFind(p.id);
                    it != ergebnisse->titelbilder.cend())
                    p.titelbildPfad = *it;
                const auto audio = ergebnisse->audio.value(p.id);
                if (audio.isEmpty() || !p.besprechungsNotizen.is_array())
                    continue;
                for (json::Json &notiz : p.besprechungsNotizen) {
                    const QString notizId = anhangNotizText(notiz, "id");
                    if (audio.contains(notizId))
                        notiz["audioPfad"] = json::utf8(audio.value(notizId));
                }
            }
            projekte::nachAenderungSortieren(neu);
            m_halter.listeUebernehmen(neu, Sicherung::spaeter);
        });
}
