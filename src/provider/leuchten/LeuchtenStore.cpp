#include "provider/leuchten/LeuchtenStore.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "provider/leuchten/LeuchtenTabelle.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

LeuchtenStore::LeuchtenStore(QString pfad, std::function<QString()> nutzerId, QObject *parent)
    : QObject(parent)
    , m_pfad(std::move(pfad))
    , m_nutzerId(std::move(nutzerId))
{}

LeuchtenStore::~LeuchtenStore()
{
    // The worker holds no pointer to the store; the watcher of its answer goes with the store,
    // so nothing reaches it afterwards.
    m_arbeit.waitForFinished();
}

std::optional<LeuchteModel> LeuchtenStore::finde(const QString &id) const
{
    for (const LeuchteModel &l : m_liste)
        if (l.id == id)
            return l;
    return std::nullopt;
}

Datenbank &LeuchtenStore::datenbank()
{
    if (!m_db)
        m_db = Datenbank::oeffne(m_pfad, leuchten::schema());
    return *m_db;
}

LeuchtenStore::Ladung LeuchtenStore::lade(const QString &pfad, const QString &nutzerId, bool seeden)
{
    Ladung ladung;
    try {
        const auto db = Datenbank::oeffne(pfad, leuchten::schema());
        if (seeden)
            leuchten::seedStandardleuchten(*db);
        ladung.liste = leuchten::ladeAlle(*db, nutzerId);
    } catch (const std::exception &e) {
        ladung.fehler = u"Fehler beim Laden: "_s + fehlerText(e);
    }
    return ladung;
}

QFuture<void> LeuchtenStore::starten()
{
    return ladeImHintergrund(true);
}

QFuture<void> LeuchtenStore::laden()
{
    return ladeImHintergrund(false);
}

QFuture<void> LeuchtenStore::ladeImHintergrund(bool seeden)
{
    if (m_laedt) {
        m_nochmal = true;
        if (!m_folgeFertig) {
            m_folgeFertig = std::make_shared<QPromise<void>>();
            m_folgeFertig->start();
        }
        return m_folgeFertig->future();
    }
    m_laedt = true;
    m_fehler.reset();
    emit geaendert();
    m_arbeit = QtConcurrent::run(
        [pfad = m_pfad, nutzer = m_nutzerId(), seeden] { return lade(pfad, nutzer, seeden); });
    // A watcher owned by the store, not `then(this, …)`: Qt 6.4 asserts in debug builds when
    // the worker ends after that context is gone, and a store may go while it reads.
    m_ladeZukunft = fortsetzung::wennFertig(
        m_arbeit, this, [this](const QFuture<Ladung> &f) { uebernimm(f.result()); });
    return m_ladeZukunft;
}

void LeuchtenStore::uebernimm(const Ladung &ladung)
{
    m_laedt = false;
    if (ladung.fehler)
        m_fehler = ladung.fehler;
    else
        m_liste = ladung.liste;
    // This read began after its callers asked, so it has seen their writes.
    if (m_dieseFertig) {
        m_dieseFertig->finish();
        m_dieseFertig.reset();
    }
    if (m_nochmal) {
        m_nochmal = false;
        m_dieseFertig = std::move(m_folgeFertig);
        m_folgeFertig.reset();
        laden();
        return;
    }
    emit geaendert();
}

bool LeuchtenStore::hinzufuegen(const LeuchteModel &leuchte, const QByteArray &ldtBytes)
{
    try {
        // the file first: a type stored without the file it came with would leave the project
        // folder with one written anew
        if (!ldtBytes.isEmpty())
            speichereLdtDatei(leuchte.id, ldtBytes);
        leuchten::speichere(datenbank(), leuchte, m_nutzerId());
    } catch (const std::exception &e) {
        m_fehler = u"Fehler beim Speichern: "_s + fehlerText(e);
        emit geaendert();
        return false;
    }
    laden();
    if (m_cloud.hinzugefuegt)
        m_cloud.hinzugefuegt(leuchte, ldtBytes);
    return true;
}

QString LeuchtenStore::ldtOrdner() const
{
    return QFileInfo(m_pfad).dir().filePath(u"ldt_dateien"_s);
}

QString LeuchtenStore::ldtPfad(const QString &id) const
{
    // An id is the reader's or the cloud's text: as a hash it never names a path of its own.
    return QDir(ldtOrdner())
        .filePath(QString::fromLatin1(
                      QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex())
                  + u".ldt"_s);
}

void LeuchtenStore::speichereLdtDatei(const QString &id, const QByteArray &bytes) const
{
    if (!QDir().mkpath(ldtOrdner()))
        throw Fehler(u"Ordner für LDT-Dateien nicht anlegbar: "_s + ldtOrdner());
    QSaveFile datei(ldtPfad(id));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size() || !datei.commit())
        throw Fehler(u"LDT-Datei nicht speicherbar: "_s + datei.errorString());
}

QHash<QString, QByteArray> LeuchtenStore::ldtDateien(const QStringList &ids) const
{
    QHash<QString, QByteArray> dateien;
    for (const QString &id : ids) {
        QFile datei(ldtPfad(id));
        if (!datei.exists())
            continue;
        if (datei.open(QIODevice::ReadOnly))
            dateien.insert(id, datei.readAll());
        else
            logbuch::zeile(u"[LeuchtenStore] LDT-Datei nicht lesbar: "_s + datei.errorString());
    }
    return dateien;
}

bool LeuchtenStore::gespeichert(const QString &id)
{
    try {
        return leuchten::vorhanden(datenbank(), id);
    } catch (const std::exception &) {
        return true;
    }
}

bool LeuchtenStore::loeschen(const QString &id)
{
    try {
        leuchten::loesche(datenbank(), id);
    } catch (const std::exception &e) {
        m_fehler = u"Fehler beim Löschen: "_s + fehlerText(e);
        emit geaendert();
        return false;
    }
    QFile::remove(ldtPfad(id));
    if (m_cloud.geloescht)
        m_cloud.geloescht(id);
    m_liste.removeIf([&](const LeuchteModel &l) { return l.id == id; });
    m_fehler.reset();
    emit geaendert();
    return true;
}

void LeuchtenStore::leuchteInState(const LeuchteModel &leuchte)
{
    m_liste.removeIf([&](const LeuchteModel &l) { return l.id == leuchte.id; });
    m_liste.append(leuchte);
    m_fehler.reset();
    emit geaendert();
}

void LeuchtenStore::accountDatenLeeren()
{
    try {
        leuchten::loescheNichtStandard(datenbank());
    } catch (const std::exception &) {
        // The reload below shows what is left; a sign-out never fails on the library.
    }
    // standard types come with no file: every file is the signed-out account's import
    QDir(ldtOrdner()).removeRecursively();
    laden();
}
