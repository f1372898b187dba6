#pragma once

#include "kern/json/IsoZeit.h"
#include "kern/json/Knoten.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/kunden/KundenEnums.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>

// What customers and suppliers store alike: the business-partner roles, the times and the run of
// address, category, tax, bank and register fields both tables hold in the same order. Each
// record's schema adds them where its stored layout has always had them, so the two partner
// kinds read and write these keys one way.
namespace partner {

constexpr unsigned zeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using Zeit = json::IsoZeitForm<zeitform>;
using OptZeit = json::OptionaleIsoZeit<zeitform>;

// Roles by name in their stored order; unknown names are skipped and an empty result is the
// kind's own role, so a partner always has one.
template <BpRolle Standard> struct Rollen
{
    static QList<BpRolle> lese(const json::Json &j, const json::LeseKontext &k)
    {
        return ausNamen(json::TextListeTolerant::lese(j, k));
    }
    static QList<BpRolle> lese(const json::Knoten &j, const json::LeseKontext &k)
    {
        // The stored form, a list of names, is read from its bytes; any other value as text.
        if (j.typ() == json::Knoten::Typ::liste) {
            QVarLengthArray<BpRolle, 8> rollen;
            json::Knoten::Laeufer l = j.laeufer();
            json::Knoten e;
            bool nurNamen = true;
            while (nurNamen && l.naechstes(e)) {
                nurNamen = e.typ() == json::Knoten::Typ::text;
                if (nurNamen)
                    if (const auto rolle = namensTabelle(BpRolle {}).findeUtf8(e.text()))
                        rollen.append(*rolle);
            }
            if (nurNamen) {
                // The one usual role shares a constant list: no list of its own per partner.
                static constexpr BpRolle nurStandard[] = {Standard};
                if (rollen.isEmpty() || (rollen.size() == 1 && rollen.front() == Standard))
                    return QList<BpRolle>::fromReadOnlyData(nurStandard);
                return QList<BpRolle>(rollen.cbegin(), rollen.cend());
            }
        }
        return ausNamen(json::TextListeTolerant::lese(j, k));
    }
    static QList<BpRolle> ausNamen(const QList<QString> &namen)
    {
        QList<BpRolle> rollen;
        for (const QString &name : namen)
            if (const auto rolle = namensTabelle(BpRolle {}).finde(name))
                rollen.append(*rolle);
        if (rollen.isEmpty())
            rollen.append(Standard);
        return rollen;
    }
    static json::Json schreibe(const QList<BpRolle> &rollen)
    {
        return json::ListeVon<BpRolle>::schreibe(rollen);
    }
};

// strasse … glnNummer, in the order both tables keep them.
template <typename R, BpRolle Standard> void adressUndRegister(json::Schema<R> &s)
{
    const auto text = [&s](const char *name, QString R::*feld) { s.feld(name, feld); };
    text("strasse", &R::strasse);
    text("plz", &R::plz);
    text("ort", &R::ort);
    text("landIso", &R::landIso);
    text("regionBundesland", &R::regionBundesland);
    s.feld("bpKategorie", &R::bpKategorie).sonst(BpKategorie::organisation);
    s.template feld<QList<BpRolle>, Rollen<Standard>>("bpRollen", &R::bpRollen);
    text("rechtsform", &R::rechtsform);
    s.feld("umsatzsteuerStatus", &R::umsatzsteuerStatus).sonst(UmsatzsteuerStatus::regelbesteuert);
    text("iban", &R::iban);
    text("bic", &R::bic);
    text("bankName", &R::bankName);
    text("sepaMandatReferenz", &R::sepaMandatReferenz);
    s.template feld<std::optional<QDateTime>, OptZeit>("sepaMandatDatum", &R::sepaMandatDatum);
    text("hrAbteilung", &R::hrAbteilung);
    text("hrbNummer", &R::hrbNummer);
    text("hrbAmtsgericht", &R::hrbAmtsgericht);
    text("dunsNummer", &R::dunsNummer);
    text("glnNummer", &R::glnNummer);
}

// A meeting note as written; an element that is no object is kept as it is, so one note this
// build cannot read keeps its place instead of emptying the list the next save writes back.
struct NotizElement
{
    static json::Json lese(const json::Json &j, const json::LeseKontext &k)
    {
        return j.is_object() ? json::Objekt::lese(j, k) : j;
    }
    static json::Json schreibe(const json::Json &w) { return w; }
};

template <typename R> void besprechungsNotizen(json::Schema<R> &s)
{
    s.template feld<QList<json::Json>,
                    json::AusText<QList<json::Json>, json::ListeVon<json::Json, NotizElement>>>(
        "besprechungsNotizen", &R::besprechungsNotizen);
}

// The structured address as one line (street, postcode and town, region, a country other than
// Germany), else the free text a partner kept before it had structured fields.
template <class P> bool hatStrukturierteAdresse(const P &p)
{
    return !p.strasse.isEmpty() || !p.plz.isEmpty() || !p.ort.isEmpty()
        || !p.regionBundesland.isEmpty();
}

template <class P> QString adresseFormatiert(const P &p, const QString &freitext)
{
    using namespace Qt::StringLiterals;
    if (!hatStrukturierteAdresse(p))
        return freitext;
    QStringList teile;
    if (!p.strasse.isEmpty())
        teile << p.strasse;
    if (!p.plz.isEmpty() || !p.ort.isEmpty())
        teile << (p.plz + u' ' + p.ort).trimmed();
    if (!p.regionBundesland.isEmpty())
        teile << p.regionBundesland;
    if (!p.landIso.isEmpty() && p.landIso != u"DE"_s)
        teile << p.landIso;
    return teile.join(u", "_s);
}

// The address block a document shows under the name: a stored supplier address begins with
// the name itself (the snippet kept with inquiries and purchase orders, and addresses copied
// from a project by earlier builds), which would read twice.
inline QString anschriftUnterNamen(const QString &anschrift, const QString &name)
{
    QStringList z = anschrift.split(u'\n');
    if (!z.isEmpty() && !name.trimmed().isEmpty() && z.front().trimmed() == name.trimmed())
        z.removeFirst();
    return z.join(u'\n');
}

} // namespace partner
