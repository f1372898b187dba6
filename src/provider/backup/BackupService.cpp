#include "provider/backup/BackupService.h"

#include "kern/EnumTabelle.h"
#include "kern/Fehler.h"
#include "kern/json/Schema.h"
#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/archiv/ZipArchiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

const NamensTabelle<BackupIntervall> &namensTabelle(BackupIntervall)
{
    using T = BackupIntervall;
    static const EnumTabelle<T> t {
        {enumWert<T::manuell>},
        {enumWert<T::taeglich>},
        {enumWert<T::woechentlich>},
        {enumWert<T::monatlich>},
    };
    return t.namen();
}

namespace {

const QString praefix = u"qv_backup_"_s;
const QString eintragName = u"backup.json"_s;
constexpr int backupVersion = 2;
const QString endung = u".qvz"_s;
constexpr int behalten = 5;
// What an interrupted write left is removed after this long; a younger file may still be
// written by another backup running at the same time.
constexpr std::chrono::hours resteAlter {1};

const QString schluesselIntervall = u"backup_intervall"_s;
const QString schluesselLetzter = u"backup_letzter"_s;
const QString schluesselOrdner = u"backup_ordner"_s;

// A write in progress or cut short leaves files that share the prefix ("….qvz.schreibt.XXXXXX");
// only complete archives carry the extension at the end, and only they are listed and rotated.
QStringList backupDateien(const QString &ordner)
{
    QStringList namen;
    const QFileInfoList dateien = QDir(ordner).entryInfoList(QDir::Files);
    for (const QFileInfo &f : dateien)
        if (f.fileName().startsWith(praefix) && f.fileName().endsWith(endung))
            namen.append(f.fileName());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The start time a backup's name carries ("qv_backup_2025-03-07_081502.qvz").
std::optional<QDateTime> zeitAusName(const QString &name)
{
    QString kern = name;
    if (kern.endsWith(endung))
        kern.chop(endung.size());
    const QStringList teile = kern.split(u'_');
    if (teile.size() < 4 || teile[3].size() != 6)
        return std::nullopt;
    const QString &z = teile[3];
    const QDateTime zeit = QDateTime::fromString(
        teile[2] + u'T' + z.left(2) + u':' + z.mid(2, 2) + u':' + z.mid(4, 2), Qt::ISODate);
    if (!zeit.isValid())
        return std::nullopt;
    return zeit;
}

} // namespace

std::shared_ptr<const json::Json> BackupInhalt::teil(const QString &schluessel) const
{
    for (const auto &[name, liste] : teile)
        if (name == schluessel && liste)
            return liste;
    return std::make_shared<const json::Json>(json::Json::array());
}

BackupService::BackupService(Einstellungen &einstellungen, Uhr &uhr, QString dokumentenOrdner)
    : m_einstellungen(einstellungen)
    , m_uhr(uhr)
    , m_dokumente(std::move(dokumentenOrdner))
{
    // Their places in the file are fixed before their areas register what they save.
    registriere({u"kunden"_s, 2, {}, {}});
    registriere({u"todos"_s, 2, {}, {}});
}

void BackupService::registriere(BackupTeil teil)
{
    for (BackupTeil &t : m_teile)
        if (t.schluessel == teil.schluessel) {
            t = std::move(teil);
            return;
        }
    m_teile.append(std::move(teil));
}

QString BackupService::dateiName(const QDateTime &zeit)
{
    return praefix + zeit.toString(u"yyyy-MM-dd_HHmmss"_s) + endung;
}

QString BackupService::ordnerOder(const std::optional<QString> &ordner) const
{
    return ordner && !ordner->isEmpty() ? *ordner : m_dokumente;
}

QString BackupService::backupOrdner() const
{
    return ordnerOder(ladeBackupOrdner());
}

namespace {

// The file's content; projects are large, so this runs in the background on copies.
QByteArray backupJson(const QList<ProjektModel> &projekte,
                      const QList<LeuchteModel> &leuchten,
                      const NutzerprofilModel &profil,
                      const QList<std::pair<QString, json::Json>> &teile,
                      const QDateTime &zeit)
{
    json::Json j = json::Json::object();
    j["version"] = backupVersion;
    j["erstelltAm"] = json::utf8(zeit.toString(Qt::ISODateWithMs));
    j["app"] = "quorvane";
    json::Json p = json::Json::array();
    for (const ProjektModel &projekt : projekte)
        p.push_back(json::schreibe(projekt));
    j["projekte"] = std::move(p);
    json::Json l = json::Json::array();
    for (const LeuchteModel &leuchte : leuchten)
        l.push_back(json::schreibe(leuchte));
    j["leuchten"] = std::move(l);
    j["nutzerprofil"] = json::schreibe(profil);
    for (const auto &[schluessel, liste] : teile)
        j[json::utf8(schluessel)] = liste;
    return json::schreibe(j);
}

} // namespace

QFuture<BackupErgebnis> BackupService::erstelleBackup(const BackupDaten &daten,
                                                      const ZielFrage &frage)
{
    const auto fehlschlag = [](const QString &text) {
        return QtFuture::makeReadyFuture(BackupErgebnis {false, std::nullopt, text, std::nullopt});
    };
    const QDateTime zeit = m_uhr.jetzt().toLocalTime();
    const QString name = dateiName(zeit);
    QString ziel;
    if (frage) {
        const std::optional<QString> gewaehlt = frage(name);
        if (!gewaehlt)
            return fehlschlag(u"Abgebrochen"_s);
        ziel = *gewaehlt;
    } else {
        ziel = QDir(ordnerOder(daten.ordner)).filePath(name);
    }
    // The areas' records are read here, on the caller's thread, where their stores live.
    QList<std::pair<QString, json::Json>> teile;
    try {
        for (const BackupTeil &t : std::as_const(m_teile))
            teile.append({t.schluessel, t.sammeln ? t.sammeln() : json::Json::array()});
    } catch (const std::exception &e) {
        return fehlschlag(u"Backup fehlgeschlagen: "_s + fehlerText(e));
    }
    auto geschrieben = QtConcurrent::run([daten, teile, zeit, ziel]() -> std::optional<QString> {
        try {
            const QByteArray bytes =
                backupJson(daten.projekte, daten.leuchten, daten.nutzerprofil, teile, zeit);
            archiv::schreibeEinzeln(ziel, eintragName, bytes, zeit);
            rotiere(QFileInfo(ziel).absolutePath());
            return std::nullopt;
        } catch (const std::exception &e) {
            return fehlerText(e);
        }
    });
    // The preferences and the remote copy belong to the caller's thread.
    return fortsetzung::wennFertig(
               geschrieben,
               &m_wache,
               [this, zeit, ziel](const std::optional<QString> &fehler) -> QFuture<BackupErgebnis> {
                   const auto gescheitert = [](const QString &text) {
                       return QtFuture::makeReadyFuture(BackupErgebnis {
                           false, std::nullopt, u"Backup fehlgeschlagen: "_s + text, std::nullopt});
                   };
                   if (fehler)
                       return gescheitert(*fehler);
                   try {
                       // with its zone: the due check compares it with the clock, and a
                       // wall-clock text would move by the offset when the device's zone
                       // changes (an older text without zone still reads as local time)
                       m_einstellungen.setzeText(schluesselLetzter,
                                                 zeit.toUTC().toString(Qt::ISODateWithMs));
                   } catch (const std::exception &e) {
                       return gescheitert(fehlerText(e));
                   }
                   const BackupErgebnis ergebnis {true, ziel, std::nullopt, std::nullopt};
                   if (!m_kopie)
                       return QtFuture::makeReadyFuture(ergebnis);
                   // A failed copy never takes the written backup back.
                   const auto kopieFehler = [ergebnis](const QString &text) {
                       BackupErgebnis e = ergebnis;
                       e.cloud =
                           BackupCloudErgebnis {false, u"Cloud-Upload-Fehler: "_s + text, {}, {}};
                       return e;
                   };
                   try {
                       return fortsetzung::beiFehler(
                           fortsetzung::wennFertig(
                               m_kopie(ziel),
                               &m_wache,
                               [ergebnis](const std::optional<BackupCloudErgebnis> &kopie) {
                                   BackupErgebnis e = ergebnis;
                                   e.cloud = kopie;
                                   return e;
                               }),
                           &m_wache,
                           [kopieFehler](const std::exception &e) {
                               return kopieFehler(fehlerText(e));
                           });
                   } catch (const std::exception &e) {
                       return QtFuture::makeReadyFuture(kopieFehler(fehlerText(e)));
                   }
               })
        .unwrap();
}

BackupInhalt BackupService::ladeBackupInhalt(const QString &pfad) const
{
    return liesBackup(pfad, m_teile, {});
}

QFuture<BackupInhalt> BackupService::ladeBackupInhaltImHintergrund(const QString &pfad,
                                                                   Fortschritt fortschritt) const
{
    // the parts are copied: the worker needs nothing of the service once it runs
    return QtConcurrent::run([pfad, teile = m_teile, fortschritt = std::move(fortschritt)] {
        return liesBackup(pfad, teile, fortschritt);
    });
}

BackupInhalt BackupService::liesBackup(const QString &pfad,
                                       const QList<BackupTeil> &teile,
                                       const Fortschritt &fortschritt)
{
    // reading and parsing have no count yet; the records are counted once the tree stands
    const auto melde = [&fortschritt](int erledigt, int gesamt) {
        if (fortschritt)
            fortschritt(erledigt, gesamt);
    };
    BackupInhalt inhalt;
    try {
        melde(0, 0);
        json::Json j;
        std::optional<QByteArray> eintrag;
        try {
            eintrag = archiv::leseErsten(pfad);
        } catch (const archiv::ArchivFehler &e) {
            // A ZIP archive is never plain JSON: its own fault is the one worth showing.
            throw Fehler(u"Sicherung beschädigt: "_s + e.meldung());
        }
        if (eintrag) {
            j = json::lies(*eintrag);
            eintrag.reset();
        } else {
            // older backups are plain JSON
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly))
                throw Fehler(u"Datei kann nicht geöffnet werden: "_s + pfad);
            j = json::lies(datei.readAll());
        }
        melde(0, 0);
        if (!j.is_object())
            throw Fehler(u"Kein JSON-Objekt"_s);
        // A project file shares the extension and carries luminaire types as a backup does;
        // read as a backup it would "restore" nothing and drop the project.
        if (const auto typ = j.find("typ");
            typ != j.end() && typ->is_string() && typ->get<std::string>() == "einzelprojekt") {
            inhalt.fehler =
                u"Die Datei ist eine Projektdatei, keine Datensicherung. Projektdateien werden "
                u"in der Projektliste mit „Projekt importieren (.qvz)“ geöffnet."_s;
            return inhalt;
        }
        // Every backup, also of an empty account, names the lists it holds; JSON without any
        // of them is some other file, and "restoring" it would report nothing as done.
        bool bekannt =
            j.contains("projekte") || j.contains("leuchten") || j.contains("nutzerprofil");
        for (const BackupTeil &t : teile)
            bekannt = bekannt || j.contains(t.schluessel.toUtf8().constData());
        if (!bekannt) {
            inhalt.fehler = u"Die Datei ist keine Datensicherung von Quorvane."_s;
            return inhalt;
        }
        const auto versionFeld = j.find("version");
        const qint64 version = versionFeld == j.end() ? 1
            : versionFeld->is_number_integer()        ? versionFeld->get<qint64>()
                                                      : throw Fehler(u"version ist keine Zahl"_s);
        if (version > backupVersion) {
            inhalt.fehler = u"Backup-Version %1 nicht unterstützt."_s.arg(version);
            return inhalt;
        }
        const auto liste = [&j](const char *schluessel) {
            const auto it = j.find(schluessel);
            if (it == j.end() || it->is_null())
                return json::Json::array();
            if (!it->is_array())
                throw Fehler(QString::fromUtf8(schluessel) + u" ist keine Liste"_s);
            return *it;
        };
        const json::Json projekte = liste("projekte");
        const json::Json leuchten = liste("leuchten");
        // one step per project and luminaire, one for the profile and one per part
        const int gesamt = int(projekte.size() + leuchten.size()) + 1 + int(teile.size());
        int erledigt = 0;
        for (const json::Json &p : projekte) {
            inhalt.projekte.append(json::lese<ProjektModel>(p));
            melde(++erledigt, gesamt);
        }
        for (json::Json l : leuchten) {
            // A restored luminaire is the user's own, never one of the built-in ones.
            if (l.is_object())
                l["isStandard"] = false;
            inhalt.leuchten.append(json::lese<LeuchteModel>(l));
            melde(++erledigt, gesamt);
        }
        if (const auto it = j.find("nutzerprofil"); it != j.end() && !it->is_null())
            inhalt.nutzerprofil = json::lese<NutzerprofilModel>(*it);
        melde(++erledigt, gesamt);
        for (const BackupTeil &t : teile) {
            json::Json teil = version >= t.abVersion ? liste(t.schluessel.toUtf8().constData())
                                                     : json::Json::array();
            if (t.pruefen)
                t.pruefen(teil);
            inhalt.teile.append(
                {t.schluessel, std::make_shared<const json::Json>(std::move(teil))});
            melde(++erledigt, gesamt);
        }
    } catch (const std::exception &e) {
        BackupInhalt leer;
        leer.fehler = u"Backup konnte nicht gelesen werden: "_s + fehlerText(e);
        return leer;
    }
    return inhalt;
}

QList<BackupDateiInfo> BackupService::ladeBackupListe(const std::optional<QString> &ordner) const
{
    const QString verzeichnis = ordnerOder(ordner);
    QList<BackupDateiInfo> liste;
    if (!QFileInfo(verzeichnis).isDir())
        return liste;
    QStringList namen = backupDateien(verzeichnis);
    std::reverse(namen.begin(), namen.end());
    for (const QString &name : std::as_const(namen)) {
        const QFileInfo info(QDir(verzeichnis).filePath(name));
        liste.append({info.absoluteFilePath(),
                      name,
                      zeitAusName(name).value_or(info.lastModified()),
                      static_cast<double>(info.size()) / 1024.0});
    }
    return liste;
}

void BackupService::rotiere(const QString &ordner)
{
    if (!QFileInfo(ordner).isDir())
        return;
    archiv::entferneReste(ordner, praefix, resteAlter);
    QStringList namen = backupDateien(ordner);
    const QDir dir(ordner);
    while (namen.size() > behalten) {
        if (!QFile::remove(dir.filePath(namen.takeFirst())))
            return;
    }
}

bool BackupService::pruefeObBackupFaellig() const
{
    const BackupIntervall intervall = ladeIntervall();
    if (intervall == BackupIntervall::manuell)
        return false;
    const std::optional<QString> letzter = ladeLetztesBackupDatum();
    if (!letzter)
        return true;
    const QDateTime zeit = QDateTime::fromString(*letzter, Qt::ISODateWithMs);
    if (!zeit.isValid())
        throw Fehler(u"Zeit des letzten Backups nicht lesbar: "_s + *letzter);
    const qint64 tage = zeit.secsTo(m_uhr.jetzt()) / (24 * 3600);
    switch (intervall) {
    case BackupIntervall::taeglich:
        return tage >= 1;
    case BackupIntervall::woechentlich:
        return tage >= 7;
    case BackupIntervall::monatlich:
        return tage >= 30;
    case BackupIntervall::manuell:
        break;
    }
    return false;
}

BackupIntervall BackupService::ladeIntervall() const
{
    return namensTabelle(BackupIntervall {})
        .aus(m_einstellungen.text(schluesselIntervall).value_or(QString()),
             BackupIntervall::manuell);
}

void BackupService::speichereIntervall(BackupIntervall intervall)
{
    m_einstellungen.setzeText(schluesselIntervall, namensTabelle(intervall).name(intervall));
}

std::optional<QString> BackupService::ladeLetztesBackupDatum() const
{
    return m_einstellungen.text(schluesselLetzter);
}

std::optional<QString> BackupService::ladeBackupOrdner() const
{
    return m_einstellungen.text(schluesselOrdner);
}

void BackupService::speichereBackupOrdner(const QString &ordner)
{
    m_einstellungen.setzeText(schluesselOrdner, ordner);
}
