#pragma once

#include "logik/datanorm/DatanormParser.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Dateien;
class Dokumente;

// The cloud backup of an access's DATANORM files, so that its articles can be restored on
// another computer: the raw files under users/{uid}/datanorm_imports/{access}/ and one index
// document at that path naming the files of the last master-data import. A backup belongs to
// the signed-in user alone; both cloud backends' rules keep it so.
class DatanormSicherung final : public QObject
{
public:
    struct Dienste
    {
        Dateien &dateien;
        Dokumente &dokumente;
        // empty while nobody is signed in
        std::function<QString()> nutzerId;
    };

    explicit DatanormSicherung(Dienste dienste, QObject *parent = nullptr);

    [[nodiscard]] static QString indexPfad(const QString &uid, const QString &zugangId);
    [[nodiscard]] static QString
    dateiPfad(const QString &uid, const QString &zugangId, const QString &name);

    // Uploads the files one after the other, then replaces the index. Nothing waits for it and
    // it never fails: a failure is logged, files uploaded before it stay, and the index keeps
    // what it named before.
    QFuture<void> sichere(const QString &zugangId, const QList<DatanormDateiEingabe> &dateien);

    // The names of the last backup; empty when signed out or when there is none. A cloud that
    // cannot be asked fails the future, so that it is not mistaken for a missing backup.
    [[nodiscard]] QFuture<QStringList> listeBackupDateien(const QString &zugangId);
    // Fails while signed out, for a name that is no plain file name, or with the download's
    // error.
    [[nodiscard]] QFuture<DatanormDateiEingabe> ladeBackupDatei(const QString &name,
                                                                const QString &zugangId);

    static inline const QString nichtAngemeldet =
        QStringLiteral("Nicht angemeldet — Cloud-Backup nicht verfügbar.");

private:
    Dienste m_dienste;
};
