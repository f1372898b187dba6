#include "provider/datanorm/DatanormSicherung.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"

#include <QPromise>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A name read from the cloud index becomes part of a storage path and of a local file name:
// only a plain name may, so that no index can point a download at another folder.
bool istSchlichterName(const QString &name)
{
    return !name.isEmpty() && name != u"."_s && name != u".."_s && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(QChar(0));
}

template <typename T> QFuture<T> fehlschlag(const QString &text)
{
    QPromise<T> p;
    p.start();
    p.setException(std::make_exception_ptr(Fehler(text)));
    p.finish();
    return p.future();
}

struct Lauf
{
    QString uid;
    QString zugangId;
    QList<DatanormDateiEingabe> dateien;
    QStringList hochgeladen;
    QPromise<void> fertig;
};

void beende(const std::shared_ptr<Lauf> &lauf, const std::optional<QString> &fehler)
{
    if (fehler)
        logbuch::zeile(u"[DATANORM-Backup] ✗ Fehler: "_s + *fehler);
    lauf->fertig.finish();
}

void ladeHoch(DatanormSicherung *s,
              Dateien &dateien,
              Dokumente &dokumente,
              const std::shared_ptr<Lauf> &lauf)
{
    const qsizetype i = lauf->hochgeladen.size();
    if (i == lauf->dateien.size()) {
        CloudMap index;
        index.insert(u"zugangId"_s, lauf->zugangId);
        index.insert(u"dateinamen"_s, lauf->hochgeladen);
        index.insert(u"hochgeladenAm"_s, CloudWert::serverZeit());
        (void)fortsetzung::wennFertig(
            dokumente.setze(DatanormSicherung::indexPfad(lauf->uid, lauf->zugangId),
                            index,
                            Schreibart::ersetzen),
            s,
            [lauf](const QFuture<void> &f) {
                try {
                    fortsetzung::detail::pruefeErfolg(f);
                    beende(lauf, std::nullopt);
                } catch (...) {
                    beende(lauf, fortsetzung::fehlerTextVon(std::current_exception()));
                }
            });
        return;
    }
    const DatanormDateiEingabe &datei = lauf->dateien[i];
    (void)fortsetzung::wennFertig(
        dateien.hochladen(datei.bytes,
                          u"application/octet-stream"_s,
                          DatanormSicherung::dateiPfad(lauf->uid, lauf->zugangId, datei.dateiname)),
        s,
        [s, &dateien, &dokumente, lauf, name = datei.dateiname](const QFuture<QString> &f) {
            try {
                fortsetzung::detail::pruefeErfolg(f);
            } catch (...) {
                beende(lauf, fortsetzung::fehlerTextVon(std::current_exception()));
                return;
            }
            logbuch::zeile(u"[DATANORM-Backup] ✓ hochgeladen: "_s + name);
            lauf->hochgeladen << name;
            ladeHoch(s, dateien, dokumente, lauf);
        });
}

} // namespace

DatanormSicherung::DatanormSicherung(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{}

QString DatanormSicherung::indexPfad(const QString &uid, const QString &zugangId)
{
    return u"users/"_s + uid + u"/datanorm_imports/"_s + zugangId;
}

QString
DatanormSicherung::dateiPfad(const QString &uid, const QString &zugangId, const QString &name)
{
    return indexPfad(uid, zugangId) + u'/' + name;
}

QFuture<void> DatanormSicherung::sichere(const QString &zugangId,
                                         const QList<DatanormDateiEingabe> &dateien)
{
    auto lauf = std::make_shared<Lauf>();
    lauf->fertig.start();
    QFuture<void> ende = lauf->fertig.future();
    lauf->uid = m_dienste.nutzerId();
    lauf->zugangId = zugangId;
    if (lauf->uid.isEmpty()) {
        logbuch::zeile(u"[DATANORM-Backup] ⚠ kein User → kein Cloud-Backup"_s);
        lauf->fertig.finish();
        return ende;
    }
    if (dateien.isEmpty()) {
        lauf->fertig.finish();
        return ende;
    }
    if (!istSchlichterName(zugangId)) {
        beende(lauf, u"Ungültige Zugangs-ID „"_s + zugangId + u"“"_s);
        return ende;
    }
    for (const DatanormDateiEingabe &d : dateien)
        if (!istSchlichterName(d.dateiname)) {
            beende(lauf, u"Ungültiger Dateiname „"_s + d.dateiname + u"“"_s);
            return ende;
        }
    lauf->dateien = dateien;
    ladeHoch(this, m_dienste.dateien, m_dienste.dokumente, lauf);
    return ende;
}

QFuture<QStringList> DatanormSicherung::listeBackupDateien(const QString &zugangId)
{
    const QString uid = m_dienste.nutzerId();
    if (uid.isEmpty() || !istSchlichterName(zugangId))
        return QtFuture::makeReadyFuture(QStringList());
    return fortsetzung::wennFertig(
        m_dienste.dokumente.lies(indexPfad(uid, zugangId), Dokumente::Quelle::nurServer),
        this,
        [](const QFuture<Dokument> &f) {
            Dokument d;
            try {
                d = f.result();
            } catch (const CloudFehler &e) {
                if (e.code() == u"not-found"_s)
                    return QStringList();
                logbuch::zeile(u"[DATANORM-Backup] ✗ listeBackupDateien Fehler: "_s + e.text());
                throw;
            } catch (...) {
                logbuch::zeile(u"[DATANORM-Backup] ✗ listeBackupDateien Fehler: "_s
                               + fortsetzung::fehlerTextVon(std::current_exception()));
                throw;
            }
            QStringList namen;
            if (!d.existiert)
                return namen;
            const auto feld = d.daten.constFind(u"dateinamen"_s);
            if (feld == d.daten.constEnd() || feld->art() != CloudWert::Art::liste)
                return namen;
            for (const CloudWert &w : feld->liste())
                namen << w.textOder();
            return namen;
        });
}

QFuture<DatanormDateiEingabe> DatanormSicherung::ladeBackupDatei(const QString &name,
                                                                 const QString &zugangId)
{
    const QString uid = m_dienste.nutzerId();
    if (uid.isEmpty())
        return fehlschlag<DatanormDateiEingabe>(nichtAngemeldet);
    if (!istSchlichterName(name) || !istSchlichterName(zugangId))
        return fehlschlag<DatanormDateiEingabe>(u"Ungültiger Dateiname im Cloud-Backup: „"_s + name
                                                + u"“"_s);
    return fortsetzung::wennFertig(m_dienste.dateien.herunterladen(dateiPfad(uid, zugangId, name)),
                                   this,
                                   [name](const QByteArray &bytes) {
                                       return DatanormDateiEingabe {bytes, name};
                                   });
}
