#pragma once

#include "models/firma/StundensatzModel.h"
#include "plattform/cloud/CloudWert.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class Datenbank;
class Dokumente;
class FirmaDatenbank;
class Uhr;

// A rate as the cloud holds it: the rate, or the tombstone of a deleted one.
struct StundensatzFassung
{
    StundensatzModel satz;
    bool geloescht = false;
};

// What a sync of the rates does, decided per id: strictly later change times win, equal
// ones leave both sides alone, so an unchanged sync writes nothing.
struct StundensatzAbgleich
{
    QList<StundensatzModel> lokalSchreiben;
    QStringList lokalLoeschen;
    QList<StundensatzModel> hochladen;
};

namespace stundensaetze {

// The rate's row of the company database's `stundensaetze`, in `spalten()` order.
[[nodiscard]] const QStringList &spalten();
[[nodiscard]] QVariantList zeile(const StundensatzModel &s);
// Throws Fehler for a row whose texts are missing or whose prices are no numbers.
[[nodiscard]] StundensatzModel ausZeile(const QVariantMap &zeile);
// The cloud form; a document without id gets a new one, a missing `aktiv` counts as active.
[[nodiscard]] StundensatzFassung ausCloud(const CloudMap &daten);
[[nodiscard]] CloudMap cloud(const StundensatzModel &s);

// `geloescht`: ids deleted here whose tombstone the cloud does not have yet.
[[nodiscard]] StundensatzAbgleich gleicheAb(const QList<StundensatzModel> &lokal,
                                            const QList<StundensatzFassung> &remote,
                                            const QSet<QString> &geloescht);

} // namespace stundensaetze

// The company's hourly rates: the rows of its key in the company database, mirrored to
// firmenLizenzen/{key}/stundensaetze. Without a company every operation does nothing. Local
// writes fail with Fehler when the database refuses; cloud writes are never awaited and a
// failure is only logged. The sync goes both ways and deletions reach the other devices. The
// list is scoped by the company key, so another account on the device sees no other company's.
class StundensatzStore : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        FirmaDatenbank &firma;
        Dokumente &dokumente;
        Uhr &uhr;
        // the key of the signed-in user's company; empty without one
        std::function<QString()> firmenSchluessel;
    };

    explicit StundensatzStore(Dienste dienste, QObject *parent = nullptr);

    [[nodiscard]] const QList<StundensatzModel> &liste() const { return m_liste; }
    // The active rates in list order.
    [[nodiscard]] QList<StundensatzModel> aktive() const;
    [[nodiscard]] std::optional<StundensatzModel> nachId(const QString &id) const;
    // The message of the last failed load; empty after a good one.
    [[nodiscard]] const QString &ladeFehler() const { return m_ladeFehler; }
    [[nodiscard]] const QString &schluessel() const { return m_schluessel; }

    // Reads the rates of the current company key, by qualification name, then label.
    void laden();
    void hinzufuegen(StundensatzModel satz);
    void aktualisieren(StundensatzModel satz);
    void loeschen(const QString &id);
    void aktivieren(const QString &id) { setzeAktiv(id, true); }
    void deaktivieren(const QString &id) { setzeAktiv(id, false); }
    // The five templates; twice gives them twice, with other ids.
    void standardVorlagenEinfuegen();
    // Pulls, merges, pushes what is newer here and the tombstones. Never fails.
    QFuture<void> synchronisiere();

signals:
    void geaendert();

private:
    Datenbank &db();
    void setzeAktiv(const QString &id, bool aktiv);
    void schreibe(const StundensatzModel &satz);
    void pushe(const StundensatzModel &satz) const;
    void meldeGrabstein(const QString &id, const QString &geloeschtAm);
    void wendeAn(const StundensatzAbgleich &abgleich, const QString &schluessel);

    Dienste m_dienste;
    QString m_schluessel;
    QList<StundensatzModel> m_liste;
    QString m_ladeFehler;
    bool m_zeitenBereit = false;
};
