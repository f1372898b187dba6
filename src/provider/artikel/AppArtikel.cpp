#include "provider/artikel/AppArtikel.h"

#include "kern/Geld.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// A JSON list of ids as the sharing columns keep it; anything else is nobody.
QStringList uidListe(const QVariant &wert)
{
    QStringList ids;
    const QJsonDocument d = QJsonDocument::fromJson(wert.toString().toUtf8());
    if (!d.isArray())
        return ids;
    for (const QJsonValue &v : d.array())
        if (v.isString())
            ids << v.toString();
    return ids;
}

QDateTime artikelZeit(const QVariant &wert)
{
    return QDateTime::fromString(wert.toString(), Qt::ISODateWithMs);
}

// The first of the newest sources, of the DATANORM ones alone unless `alle`.
std::optional<AppArtikelQuelle> neuesteQuelle(const QList<AppArtikelQuelle> &quellen, bool alle)
{
    const AppArtikelQuelle *beste = nullptr;
    for (const AppArtikelQuelle &q : quellen)
        if ((alle || !q.manuell) && (!beste || q.letzterEkAm > beste->letzterEkAm))
            beste = &q;
    return beste ? std::optional(*beste) : std::nullopt;
}

} // namespace

AppArtikel AppArtikel::fromRow(const QVariantMap &zeile)
{
    AppArtikel a;
    a.id = zeile.value(u"id"_s).toString();
    a.artikelnummer = zeile.value(u"artikelnummer"_s).toString();
    a.bezeichnung = zeile.value(u"bezeichnung"_s).toString();
    a.beschreibung = zeile.value(u"beschreibung"_s).toString();
    a.hersteller = zeile.value(u"hersteller"_s).toString();
    a.herstellerArtNr = zeile.value(u"hersteller_art_nr"_s).toString();
    a.ean = zeile.value(u"ean"_s).toString();
    const QString einheit = zeile.value(u"mengen_einheit"_s).toString();
    a.mengenEinheit = einheit.isEmpty() ? u"Stk"_s : einheit;
    const QString bestell = zeile.value(u"bestell_einheit"_s).toString();
    a.bestellEinheit = bestell.isEmpty() ? u"stueck"_s : bestell;
    a.verpackungsmenge = zeile.value(u"verpackungsmenge"_s, 1).toDouble();
    a.listenpreisInCent = zeile.value(u"listenpreis_in_cent"_s).toLongLong();
    a.manuellerEkInCent = zeile.value(u"manueller_ek_in_cent"_s).toLongLong();
    a.rabattGruppe = zeile.value(u"rabatt_gruppe"_s).toString();
    a.ekAusKondition = zeile.value(u"ek_aus_kondition"_s).toInt() != 0;
    a.standardLieferantId = zeile.value(u"standard_lieferant_id"_s).toString();
    a.notiz = zeile.value(u"notiz"_s).toString();
    a.besitzerUid = zeile.value(u"besitzer_uid"_s).toString();
    a.lizenzSchluessel = zeile.value(u"lizenz_schluessel"_s).toString();
    a.freigegebeneUids = uidListe(zeile.value(u"freigegebene_uids"_s));
    a.vollzugriffUids = uidListe(zeile.value(u"vollzugriff_uids"_s));
    a.erstelltAm = artikelZeit(zeile.value(u"erstellt_am"_s));
    a.geaendertAm = artikelZeit(zeile.value(u"geaendert_am"_s));
    return a;
}

std::optional<AppArtikelQuelle> AppArtikel::aktuelleDatanormQuelle() const
{
    return neuesteQuelle(quellen, false);
}

std::optional<AppArtikelQuelle> AppArtikel::aktuelleQuelle() const
{
    return neuesteQuelle(quellen, true);
}

qint64 AppArtikel::aktuellerEkInCent() const
{
    // A wholesaler lists an article without price as 0 ("price on request"); taken as the
    // purchase price it would make every line of it pure margin.
    QList<AppArtikelQuelle> mitPreis;
    for (const AppArtikelQuelle &q : quellen)
        if (!q.manuell && q.letzterEkInCent > 0)
            mitPreis << q;
    const auto datanorm = neuesteQuelle(mitPreis, false);
    return datanorm ? datanorm->letzterEkInCent : manuellerEkInCent;
}

bool AppArtikel::istManuell() const
{
    return std::all_of(
        quellen.cbegin(), quellen.cend(), [](const AppArtikelQuelle &q) { return q.manuell; });
}

namespace appartikel {

QString naechsteNummer(const std::optional<qint64> &hoechste)
{
    return u"QV-%1"_s.arg(hoechste.value_or(0) + 1, 5, 10, QChar(u'0'));
}

qint64 preisAusEingabe(const QString &text)
{
    const auto cent = geld::betrag(text);
    return std::holds_alternative<qint64>(cent) ? std::get<qint64>(cent) : 0;
}

std::optional<QString> preisFehler(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const auto cent = geld::betrag(text);
    if (const QString *meldung = std::get_if<QString>(&cent))
        return *meldung;
    return std::nullopt;
}

} // namespace appartikel
