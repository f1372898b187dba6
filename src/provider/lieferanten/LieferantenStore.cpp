#include "provider/lieferanten/LieferantenStore.h"

#include "kern/Fehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/lieferanten/LieferantenDatenbank.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QFuture<void>> lieferantVerweigert(const std::function<void(Modul, Recht)> &verlange,
                                                 Recht recht)
{
    if (!verlange)
        return std::nullopt;
    try {
        verlange(Modul::lieferanten, recht);
    } catch (...) {
        return QtFuture::makeExceptionalFuture(std::current_exception());
    }
    return std::nullopt;
}

} // namespace

BereichsArt<LieferantModel> LieferantenStore::art()
{
    using L = LieferantModel;
    BereichsArt<L> a;
    a.tabelle = lieferantendb::lieferantenTabelle();
    a.schema = lieferantendb::schema();
    a.sammlung = sammlungen::lieferanten;
    a.firmenSammlung = sammlungen::lieferanten;
    a.tag = u"LieferantenSync"_s;
    a.id = &L::id;
    a.geaendertAm = &L::geaendertAm;
    a.eigentuemerId = &L::eigentuemerId;
    a.lizenzSchluessel = &L::lizenzSchluessel;
    a.vollzugriffUids = &L::vollzugriffUids;
    // as the database orders "name ASC": code unit by code unit
    a.vor = [](const L &x, const L &y) { return x.name < y.name; };
    return a;
}

LieferantenStore::LieferantenStore(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{
    connect(&m_dienste.store, &BereichsStoreBasis::geaendert, this, &LieferantenStore::geaendert);
}

const QList<LieferantModel> &LieferantenStore::liste() const
{
    return m_dienste.store.liste();
}

QList<LieferantModel> LieferantenStore::aktive() const
{
    QList<LieferantModel> a;
    for (const LieferantModel &l : liste())
        if (!l.archiviert)
            a.append(l);
    return a;
}

std::optional<LieferantModel> LieferantenStore::lieferant(const QString &id) const
{
    return m_dienste.store.finde(id);
}

bool LieferantenStore::laedt() const
{
    return m_dienste.store.laedt();
}

const QString &LieferantenStore::ladeFehler() const
{
    return m_dienste.store.ladeFehler();
}

bool LieferantenStore::darf(Recht recht) const
{
    return !lieferantVerweigert(m_dienste.verlange, recht).has_value();
}

QFuture<void> LieferantenStore::laden()
{
    return m_dienste.store.laden();
}

QFuture<void> LieferantenStore::hinzufuegen(LieferantModel lieferant)
{
    if (auto nein = lieferantVerweigert(m_dienste.verlange, Recht::anlegen))
        return *nein;
    const BereichsNutzer n = m_dienste.nutzer();
    if (lieferant.eigentuemerId.isEmpty() && !n.uid.isEmpty())
        lieferant.eigentuemerId = n.uid;
    // The company's members see the new supplier at once, not after the next sync stamps it.
    if (lieferant.lizenzSchluessel.isEmpty())
        lieferant.lizenzSchluessel = n.lizenzSchluessel;
    return m_dienste.store.fuegeHinzu(std::move(lieferant));
}

QFuture<void> LieferantenStore::aktualisieren(const QString &id, Aenderung aenderung)
{
    if (auto nein = lieferantVerweigert(m_dienste.verlange, Recht::bearbeiten))
        return *nein;
    return m_dienste.store.aendere(id, std::move(aenderung), {}, u"Lieferant nicht gefunden"_s);
}

QFuture<void> LieferantenStore::archivieren(const QString &id, const QString &grund)
{
    const QString g = grund.trimmed();
    if (g.isEmpty())
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(Fehler(u"Bitte einen Grund für die Archivierung angeben."_s)));
    return aktualisieren(id, [g](LieferantModel &l) {
        l.archiviert = true;
        l.archivierungsgrund = g;
    });
}

QFuture<void> LieferantenStore::reaktivieren(const QString &id)
{
    return aktualisieren(id, [](LieferantModel &l) {
        l.archiviert = false;
        l.archivierungsgrund.clear();
    });
}

QFuture<void> LieferantenStore::synchronisiere()
{
    return m_dienste.store.synchronisiere();
}

void LieferantenStore::leeren()
{
    m_dienste.store.leeren();
}
