#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The business-partner columns customers and suppliers gained in one upgrade of their files.
// Both files add them in this order, so an older file of either kind grows to the same columns
// a new one is made with.
namespace partnerspalten {

using namespace Qt::StringLiterals;

// the structured address, the partner's kind and roles, legal form and tax status, bank and
// mandate, the register entry, language and channel, and the ERP's partner and debtor numbers
inline QStringList stammUndBank()
{
    return {u"strasse"_s,
            u"plz"_s,
            u"ort"_s,
            u"landIso"_s,
            u"regionBundesland"_s,
            u"bpKategorie"_s,
            u"bpRollen"_s,
            u"rechtsform"_s,
            u"umsatzsteuerStatus"_s,
            u"iban"_s,
            u"bic"_s,
            u"bankName"_s,
            u"sepaMandatReferenz"_s,
            u"sepaMandatDatum"_s,
            u"hrbNummer"_s,
            u"hrbAmtsgericht"_s,
            u"dunsNummer"_s,
            u"korrespondenzSprache"_s,
            u"bevorzugterKontaktweg"_s,
            u"sapBusinessPartnerId"_s,
            u"sapDebitorNummer"_s};
}

// when and in which state the record last met the ERP
inline QStringList erpAbgleich()
{
    return {u"letzterSapSync"_s, u"sapEtag"_s, u"syncStatus"_s};
}

// why the partner is blocked, his consent to advertising and where the record came from
inline QStringList sperreUndHerkunft()
{
    return {
        u"sperrgrund"_s, u"werbeEinwilligung"_s, u"werbeEinwilligungDatum"_s, u"datenherkunft"_s};
}

// The columns of a partner's activity history, whose rows name him in `partner` ("kundeId").
inline QList<Spalte> aktivitaeten(const QString &partner)
{
    const QString offen = u"TEXT"_s;
    return {
        {u"id"_s, u"TEXT PRIMARY KEY"_s},
        {partner, u"TEXT NOT NULL"_s},
        {u"typ"_s, u"TEXT NOT NULL"_s},
        {u"datum"_s, u"TEXT NOT NULL"_s},
        {u"beschreibung"_s, u"TEXT NOT NULL"_s},
        {u"ergebnis"_s, offen},
        {u"naechsteAktion"_s, offen},
        {u"naechsteAktionAm"_s, offen},
        {u"ansprechpartnerId"_s, offen},
        {u"projektId"_s, offen},
        {u"anhaenge"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
        {u"nutzerUid"_s, offen},
        {u"nutzerName"_s, offen},
    };
}

// The columns of a partner's change log; `wert` declares the old and the new value as the
// kind's files were made with it.
inline QList<Spalte> aenderungen(const QString &partner, const QString &wert)
{
    return {
        {u"id"_s, u"TEXT PRIMARY KEY"_s},
        {partner, u"TEXT NOT NULL"_s},
        {u"zeitpunkt"_s, u"TEXT NOT NULL"_s},
        {u"feld"_s, u"TEXT NOT NULL"_s},
        {u"alterWert"_s, wert},
        {u"neuerWert"_s, wert},
        {u"nutzerUid"_s, u"TEXT"_s},
        {u"nutzerName"_s, u"TEXT"_s},
    };
}

// A table of the partner's file and its index on the partner's column.
struct KindTabelle
{
    BereichsTabelle tabelle;
    QString index;
};

// A partner's activity history and change log beside his own table.
struct KindTabellen
{
    KindTabelle aktivitaeten;
    KindTabelle aenderungen;
};

// Those tables as the kind's file names them, each `{table, index}`: the activities newest
// first, the changes likewise; `partner` and `wert` as for `aktivitaeten` and `aenderungen`.
inline KindTabellen kindTabellen(const QString &partner,
                                 const QString &wert,
                                 const std::pair<QString, QString> &aktivitaetenName,
                                 const std::pair<QString, QString> &aenderungenName)
{
    return {{{aktivitaetenName.first, aktivitaeten(partner), u"datum DESC"_s, {}},
             aktivitaetenName.second},
            {{aenderungenName.first, aenderungen(partner, wert), u"zeitpunkt DESC"_s, {}},
             aenderungenName.second}};
}

// Makes both tables and their indexes where they are missing; without `mitAnhaengen` the
// activities as files before attachments had them, for the step that adds the column.
inline void legeKindTabellenAn(Datenbank &db, const KindTabellen &t, bool mitAnhaengen = true)
{
    BereichsTabelle a = t.aktivitaeten.tabelle;
    if (!mitAnhaengen)
        a.spalten.removeIf([](const Spalte &s) { return s.name == u"anhaenge"_s; });
    db.ausfuehren(bereich::anlegeSql(a));
    db.ausfuehren(bereich::anlegeSql(t.aenderungen.tabelle));
    // the names are the file's constants, the partner's column the second of each table
    for (const KindTabelle *k : {&t.aktivitaeten, &t.aenderungen})
        db.ausfuehren(u"CREATE INDEX IF NOT EXISTS "_s + k->index + u" ON "_s + k->tabelle.tabelle
                      + u'(' + k->tabelle.spalten.at(1).name + u')');
}

} // namespace partnerspalten
