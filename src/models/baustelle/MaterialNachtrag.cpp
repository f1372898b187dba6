#include "models/baustelle/MaterialNachtrag.h"

#include "models/reisen/ReiseZeilen.h"

#include <QVariant>

#include <cmath>

using namespace Qt::StringLiterals;

namespace materialnachtrag {

using namespace reisezeilen;

namespace {

QVariant oderNull(const std::optional<QString> &t)
{
    return t ? QVariant(*t) : QVariant();
}

} // namespace

QVariantMap zeile(const MaterialNachtrag &m)
{
    return {
        {u"id"_s, m.id},
        {u"monteur_uid"_s, alsText(m.monteurUid)},
        {u"firmen_lizenz_schluessel"_s, alsText(m.firmenLizenzSchluessel)},
        {u"projekt_id"_s, oderNull(m.projektId)},
        {u"projekt_name"_s, alsText(m.projektName)},
        {u"artikel_nummer"_s, alsText(m.artikelNummer)},
        {u"bezeichnung"_s, alsText(m.bezeichnung)},
        {u"menge"_s, m.menge},
        {u"einheit"_s, alsText(m.einheit)},
        {u"ean"_s, oderNull(m.ean)},
        {u"notizen"_s, alsText(m.notizen)},
        {u"erstellt_iso"_s, isoLokal(m.erstelltAm)},
        {u"sync_status"_s, m.syncStatus == MaterialSyncStatus::synced ? u"synced"_s : u"pending"_s},
        {u"abgerechnet_in_rechnung_id"_s, oderNull(m.abgerechnetInRechnungId)},
    };
}

std::optional<MaterialNachtrag> ausZeile(const QVariantMap &z)
{
    MaterialNachtrag m;
    m.id = text(z, u"id"_s);
    const std::optional<QDateTime> erstellt = optZeit(z, u"erstellt_iso"_s);
    if (m.id.isEmpty() || !erstellt)
        return std::nullopt;
    m.erstelltAm = *erstellt;
    m.monteurUid = text(z, u"monteur_uid"_s);
    m.firmenLizenzSchluessel = text(z, u"firmen_lizenz_schluessel"_s);
    m.projektId = optText(z, u"projekt_id"_s);
    m.projektName = text(z, u"projekt_name"_s);
    m.artikelNummer = text(z, u"artikel_nummer"_s);
    m.bezeichnung = text(z, u"bezeichnung"_s);
    m.menge = zahl(z, u"menge"_s).value_or(0);
    m.einheit = text(z, u"einheit"_s, u"Stk"_s);
    m.ean = optText(z, u"ean"_s);
    m.notizen = text(z, u"notizen"_s);
    m.syncStatus = z.value(u"sync_status"_s).toString() == u"synced"_s
        ? MaterialSyncStatus::synced
        : MaterialSyncStatus::pending;
    m.abgerechnetInRechnungId = optText(z, u"abgerechnet_in_rechnung_id"_s);
    return m;
}

QVariantMap cloudForm(const MaterialNachtrag &m)
{
    QVariantMap d {
        {u"id"_s, m.id},
        {u"monteurUid"_s, m.monteurUid},
        {u"firmenLizenzSchluessel"_s, m.firmenLizenzSchluessel},
        {u"projektName"_s, m.projektName},
        {u"artikelNummer"_s, m.artikelNummer},
        {u"bezeichnung"_s, m.bezeichnung},
        {u"menge"_s, m.menge},
        {u"einheit"_s, m.einheit},
        {u"notizen"_s, m.notizen},
        {u"erstelltAm"_s, isoLokal(m.erstelltAm)},
    };
    if (m.projektId)
        d.insert(u"projektId"_s, *m.projektId);
    if (m.ean)
        d.insert(u"ean"_s, *m.ean);
    if (m.abgerechnetInRechnungId)
        d.insert(u"abgerechnetInRechnungId"_s, *m.abgerechnetInRechnungId);
    return d;
}

QString anzeigeKurz(const MaterialNachtrag &m)
{
    QString menge;
    if (std::isfinite(m.menge) && std::abs(m.menge) < 1e15 && m.menge == std::floor(m.menge))
        menge = QString::number(static_cast<qint64>(m.menge));
    else {
        // two decimals rounded half away from zero, as 0.125 → "0.13"
        menge = QString::number(std::round(m.menge * 100) / 100, 'f', 2);
        while (menge.endsWith(u'0'))
            menge.chop(1);
        if (menge.endsWith(u'.'))
            menge.chop(1);
    }
    return menge + u' ' + m.einheit + u" · "_s + m.bezeichnung;
}

} // namespace materialnachtrag
