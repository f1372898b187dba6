#include "models/lieferanten/ArtikelModel.h"

#include "kern/Id.h"

#include <QMetaType>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const std::array<std::pair<ArtikelKategorie, QString>, 8> kategorien = {{
    {ArtikelKategorie::leuchte, u"leuchte"_s},
    {ArtikelKategorie::elektroinstallation, u"elektroinstallation"_s},
    {ArtikelKategorie::steuerung, u"steuerung"_s},
    {ArtikelKategorie::kabel, u"kabel"_s},
    {ArtikelKategorie::verteilung, u"verteilung"_s},
    {ArtikelKategorie::sonderverbraucher, u"sonderverbraucher"_s},
    {ArtikelKategorie::arbeitsstunde, u"arbeitsstunde"_s},
    {ArtikelKategorie::sonstiges, u"sonstiges"_s},
}};

QString katalogText(const QVariantMap &z, const QString &schluessel, const QString &sonst = {})
{
    const QVariant v = z.value(schluessel);
    return v.isNull() ? sonst : v.toString();
}

double katalogReell(const QVariantMap &z, const QString &schluessel)
{
    bool ok = false;
    const double d = z.value(schluessel).toDouble(&ok);
    return ok ? d : 0;
}

// 1 or true; a text "1" that an older build wrote too
bool katalogWahr(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    bool ok = false;
    return v.toLongLong(&ok) == 1 && ok;
}

QDateTime katalogZeit(const QVariantMap &z, const QString &schluessel, const QDateTime &jetzt)
{
    const QDateTime t = QDateTime::fromString(z.value(schluessel).toString(), Qt::ISODateWithMs);
    return t.isValid() ? t : jetzt;
}

QString katalogIso(const QDateTime &t)
{
    return t.toString(Qt::ISODateWithMs);
}

} // namespace

namespace artikelkatalog {

QString name(ArtikelKategorie kategorie)
{
    for (const auto &[k, n] : kategorien)
        if (k == kategorie)
            return n;
    return u"sonstiges"_s;
}

ArtikelKategorie kategorieAus(const QString &name)
{
    for (const auto &[k, n] : kategorien)
        if (n == name)
            return k;
    return ArtikelKategorie::sonstiges;
}

} // namespace artikelkatalog

ArtikelModel ArtikelModel::neu(const QDateTime &jetzt)
{
    ArtikelModel a;
    a.id = ids::uuid();
    a.erstelltAm = a.geaendertAm = jetzt;
    return a;
}

ArtikelModel ArtikelModel::ausZeile(const QVariantMap &z, const QDateTime &jetzt)
{
    ArtikelModel a;
    a.id = katalogText(z, u"id"_s);
    if (a.id.isEmpty())
        a.id = ids::uuid();
    a.artikelnummer = katalogText(z, u"artikelnummer"_s);
    a.hbnNummer = katalogText(z, u"hbnNummer"_s);
    a.ean = katalogText(z, u"ean"_s);
    a.bezeichnung = katalogText(z, u"bezeichnung"_s);
    a.beschreibung = katalogText(z, u"beschreibung"_s);
    a.hersteller = katalogText(z, u"hersteller"_s);
    a.kategorie = artikelkatalog::kategorieAus(katalogText(z, u"kategorie"_s));
    a.einheit = katalogText(z, u"einheit"_s, u"Stk"_s);
    const QVariant vpe = z.value(u"verpackungseinheit"_s);
    a.verpackungseinheit = vpe.isNull() ? 1 : vpe.toLongLong();
    a.listenpreisEur = katalogReell(z, u"listenpreisEur"_s);
    a.rabattProzent = katalogReell(z, u"rabattProzent"_s);
    a.einkaufspreisEur = katalogReell(z, u"einkaufspreisEur"_s);
    a.preisQuelle = katalogText(z, u"preisQuelle"_s, u"manuell"_s);
    if (const QVariant stand = z.value(u"preisStand"_s); !stand.isNull()) {
        const QDateTime t = QDateTime::fromString(stand.toString(), Qt::ISODateWithMs);
        if (t.isValid())
            a.preisStand = t;
    }
    a.rabattGruppe = katalogText(z, u"rabattGruppe"_s);
    a.warenGruppe = katalogText(z, u"warenGruppe"_s);
    a.etimKlasse = katalogText(z, u"etimKlasse"_s);
    a.lieferantId = katalogText(z, u"lieferantId"_s);
    a.bevorzugterLieferant = katalogWahr(z.value(u"bevorzugterLieferant"_s));
    a.sapMaterialNummer = katalogText(z, u"sapMaterialNummer"_s);
    const QVariant aktiv = z.value(u"aktiv"_s);
    a.aktiv = aktiv.isNull() || katalogWahr(aktiv);
    a.erstelltAm = katalogZeit(z, u"erstelltAm"_s, jetzt);
    a.geaendertAm = katalogZeit(z, u"geaendertAm"_s, jetzt);
    return a;
}

QVariantMap ArtikelModel::alsZeile() const
{
    // NULL is refused by the text columns; an empty text stays empty
    const auto t = [](const QString &s) { return s.isNull() ? u""_s : s; };
    return {
        {u"id"_s, id},
        {u"artikelnummer"_s, t(artikelnummer)},
        {u"hbnNummer"_s, t(hbnNummer)},
        {u"ean"_s, t(ean)},
        {u"bezeichnung"_s, t(bezeichnung)},
        {u"beschreibung"_s, t(beschreibung)},
        {u"hersteller"_s, t(hersteller)},
        {u"kategorie"_s, artikelkatalog::name(kategorie)},
        {u"einheit"_s, t(einheit)},
        {u"verpackungseinheit"_s, verpackungseinheit},
        {u"listenpreisEur"_s, listenpreisEur},
        {u"rabattProzent"_s, rabattProzent},
        {u"einkaufspreisEur"_s, einkaufspreisEur},
        {u"preisQuelle"_s, t(preisQuelle)},
        {u"preisStand"_s, preisStand ? QVariant(katalogIso(*preisStand)) : QVariant()},
        {u"rabattGruppe"_s, t(rabattGruppe)},
        {u"warenGruppe"_s, t(warenGruppe)},
        {u"etimKlasse"_s, t(etimKlasse)},
        {u"lieferantId"_s, t(lieferantId)},
        {u"bevorzugterLieferant"_s, bevorzugterLieferant ? 1 : 0},
        {u"sapMaterialNummer"_s, t(sapMaterialNummer)},
        {u"aktiv"_s, aktiv ? 1 : 0},
        {u"erstelltAm"_s, katalogIso(erstelltAm)},
        {u"geaendertAm"_s, katalogIso(geaendertAm)},
    };
}
