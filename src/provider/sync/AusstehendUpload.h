#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class AusstehendeZeilen;
class Uhr;
class Wecker;

// A row that cannot reach the cloud however often it is tried.
struct NichtHochladbar
{
    QString art;
    QString id;
    QString grund;

    bool operator==(const NichtHochladbar &) const = default;
};

// Uploads the rows fitters record on the device (time clock, site material) to their
// company's cloud collections: 5 seconds after the start, then every 60 seconds, and when
// asked. At most 50 rows of each kind per pass; the rest follow on the next passes.
// A row that can never be uploaded (no or a malformed company key, unreadable data, a write
// the cloud refuses) is reported once with its reason and left out of later passes of this
// run; it stays pending in the database, so nothing is dropped. Other failures are tried again.
class AusstehendUpload : public QObject
{
    Q_OBJECT

public:
    // Merge-writes one document and answers when it is stored.
    using Schreiber = std::function<QFuture<void>(const QString &pfad, const CloudMap &daten)>;

    static constexpr int zeilenProDurchgang = 50;
    static constexpr int ersterDurchgangMs = 5'000;
    static constexpr int abstandMs = 60'000;

    AusstehendUpload(Uhr &uhr, Schreiber schreiber, QObject *parent = nullptr);
    ~AusstehendUpload() override;

    void registriere(std::unique_ptr<AusstehendeZeilen> art);
    // Starts the timers; a second call does nothing.
    void starten();
    [[nodiscard]] bool gestartet() const { return m_periodisch != nullptr; }
    // One pass now when started; nothing before.
    QFuture<void> syncJetzt();
    // One pass; returns at once when one is already running.
    QFuture<void> syncPending();

    [[nodiscard]] const QList<NichtHochladbar> &nichtHochladbar() const { return m_gemeldet; }

signals:
    void nichtHochladbarGemeldet(const NichtHochladbar &zeile);

private:
    struct Durchgang;
    void naechsteArt(const std::shared_ptr<Durchgang> &d);
    void naechsteZeile(const std::shared_ptr<Durchgang> &d);
    void melde(const QString &art, const QString &id, const QString &grund);

    Uhr &m_uhr;
    Schreiber m_schreiber;
    std::vector<std::unique_ptr<AusstehendeZeilen>> m_arten;
    std::unique_ptr<Wecker> m_erster;
    std::unique_ptr<Wecker> m_periodisch;
    bool m_laeuft = false;
    // per kind, the rows left out of the passes of this run
    QHash<QString, QSet<QString>> m_gesperrt;
    QList<NichtHochladbar> m_gemeldet;
};
