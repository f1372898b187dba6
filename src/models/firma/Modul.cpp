#include "models/firma/Modul.h"

using namespace Qt::StringLiterals;

namespace {

// Label, whether approve exists, whether records can be deleted.
struct ModulDaten
{
    Modul modul;
    QString anzeige;
    bool freigabe;
    bool loeschung;
};

const QList<ModulDaten> &modulTabelle()
{
    static const QList<ModulDaten> tabelle {
        {Modul::angebote, u"Angebote"_s, true, false},
        {Modul::auftraege, u"Aufträge"_s, true, false},
        {Modul::anfragen, u"Anfragen"_s, true, false},
        {Modul::bestellungen, u"Bestellungen"_s, true, false},
        {Modul::lager, u"Lager"_s, false, true},
        {Modul::lieferanten, u"Lieferanten"_s, false, true},
        {Modul::artikel, u"Artikel"_s, false, true},
        {Modul::kunden, u"Kunden"_s, false, false},
        {Modul::projekte, u"Projekte"_s, false, false},
        {Modul::rechnungen, u"Rechnungen"_s, true, false},
        {Modul::wartungsvertraege, u"Wartung"_s, false, false},
        {Modul::personalZeit, u"Stempeluhr"_s, false, true},
        {Modul::personalUrlaub, u"Urlaub"_s, true, true},
        {Modul::personalReise, u"Geschäftsreisen"_s, true, true},
        {Modul::personalEinsatzplan, u"Einsatzplan"_s, false, true},
    };
    return tabelle;
}

const ModulDaten &daten(Modul modul)
{
    return modulTabelle()[static_cast<qsizetype>(modul)];
}

} // namespace

const NamensTabelle<Modul> &namensTabelle(Modul)
{
    static const NamensTabelle<Modul> tabelle {
        {Modul::angebote, u"angebote"_s},
        {Modul::auftraege, u"auftraege"_s},
        {Modul::anfragen, u"anfragen"_s},
        {Modul::bestellungen, u"bestellungen"_s},
        {Modul::lager, u"lager"_s},
        {Modul::lieferanten, u"lieferanten"_s},
        {Modul::artikel, u"artikel"_s},
        {Modul::kunden, u"kunden"_s},
        {Modul::projekte, u"projekte"_s},
        {Modul::rechnungen, u"rechnungen"_s},
        {Modul::wartungsvertraege, u"wartungsvertraege"_s},
        {Modul::personalZeit, u"personalZeit"_s},
        {Modul::personalUrlaub, u"personalUrlaub"_s},
        {Modul::personalReise, u"personalReise"_s},
        {Modul::personalEinsatzplan, u"personalEinsatzplan"_s},
    };
    return tabelle;
}

namespace firma {

const QList<Modul> &alleModule()
{
    static const QList<Modul> module = [] {
        QList<Modul> m;
        for (const ModulDaten &d : modulTabelle())
            m.append(d.modul);
        return m;
    }();
    return module;
}

std::optional<Modul> modulVonKey(const QString &key)
{
    return namensTabelle(Modul {}).finde(key);
}

QString anzeige(Modul modul)
{
    return daten(modul).anzeige;
}

bool unterstuetztFreigabe(Modul modul)
{
    return daten(modul).freigabe;
}

bool unterstuetztLoeschung(Modul modul)
{
    return daten(modul).loeschung;
}

QString textForm(Modul modul)
{
    return u"Modul."_s + namensTabelle(modul).name(modul);
}

} // namespace firma
