#pragma once

#include "hilfen/TestHilfen.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dateien.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QPromise>
#include <QSet>
#include <QStringList>

#include <memory>

// Cloud file storage for the catalogue tests: files by storage path (an address is looked up
// as it is), a refusal code per path, paths that never answer, and the list of what was
// fetched.
class KatalogTestDateien final : public Dateien
{
public:
    QHash<QString, QByteArray> dateien;
    QHash<QString, QString> fehler;
    QSet<QString> haengt;
    QStringList abrufe;

    // The catalogue fixtures under their storage paths, and `ldt` as the files of the entries.
    void legeKatalog(const QByteArray &ldt)
    {
        const auto lies = [](const QString &name) {
            QFile f(testDatei(QStringLiteral("katalog/") + name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        dateien.insert(QStringLiteral("leuchten_katalog/katalog_index.json"),
                       lies(QStringLiteral("katalog_index.json")));
        dateien.insert(QStringLiteral("leuchten_katalog/ugr_datenblatt_index.json"),
                       lies(QStringLiteral("ugr_datenblatt_index.json")));
        dateien.insert(QStringLiteral("leuchten_katalog/lebensdauer_datenblatt_index.json"),
                       lies(QStringLiteral("lebensdauer_datenblatt_index.json")));
        dateien.insert(QStringLiteral("leuchten_3d_modelle/index.json"),
                       lies(QStringLiteral("modelle_index.json")));
        for (const char *name :
             {"PANEL-600_4000K_QV.ldt", "DL-200_3000K.ldt", "FL-50_QV-aussen.ldt"})
            dateien.insert(QStringLiteral("leuchten_katalog/ldt/") + QString::fromLatin1(name),
                           ldt);
    }

    QFuture<QString> hochladen(const QByteArray &, const QString &, const QString &) override
    {
        return QtFuture::makeExceptionalFuture<QString>(
            std::make_exception_ptr(CloudFehler(QStringLiteral("permission-denied"))));
    }
    QFuture<QByteArray> herunterladen(const QString &pfad) override { return antworte(pfad); }
    QFuture<QByteArray> herunterladenViaAdresse(const QString &adresse) override
    {
        return antworte(adresse);
    }
    QFuture<void> loeschen(const QString &) override { return QtFuture::makeReadyFuture(); }

private:
    QFuture<QByteArray> antworte(const QString &schluessel)
    {
        abrufe.append(schluessel);
        if (haengt.contains(schluessel)) {
            auto p = std::make_shared<QPromise<QByteArray>>();
            p->start();
            m_offen.append(p);
            return p->future();
        }
        if (fehler.contains(schluessel))
            return QtFuture::makeExceptionalFuture<QByteArray>(
                std::make_exception_ptr(CloudFehler(fehler.value(schluessel))));
        if (!dateien.contains(schluessel))
            return QtFuture::makeExceptionalFuture<QByteArray>(
                std::make_exception_ptr(CloudFehler(QStringLiteral("not-found"))));
        return QtFuture::makeReadyFuture(dateien.value(schluessel));
    }

    QList<std::shared_ptr<QPromise<QByteArray>>> m_offen;
};
