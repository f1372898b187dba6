#include "models/firma/Rolle.h"

#include "kern/json/Schema.h"

using namespace Qt::StringLiterals;

const NamensTabelle<Rolle> &namensTabelle(Rolle)
{
    static const NamensTabelle<Rolle> tabelle {
        {Rolle::admin, u"admin"_s},
        {Rolle::geschaeftsfuehrer, u"geschaeftsfuehrer"_s},
        {Rolle::verkaeufer, u"verkaeufer"_s},
        {Rolle::einkaeufer, u"einkaeufer"_s},
        {Rolle::buchhalter, u"buchhalter"_s},
        {Rolle::planer, u"planer"_s},
        {Rolle::monteur, u"monteur"_s},
        {Rolle::lagerist, u"lagerist"_s},
        {Rolle::datenpfleger, u"datenpfleger"_s},
        {Rolle::eigene, u"eigene"_s},
    };
    return tabelle;
}

namespace {

// The seven templates that name every module, as columns of one table: per module the rights
// of verkaeufer, einkaeufer, buchhalter, planer, monteur, lagerist and datenpfleger.
struct VorlagenZeile
{
    Modul modul;
    RechteSet rechte[7];
};

const QList<VorlagenZeile> &vorlagen()
{
    const RechteSet a = RechteSet::alle();
    const RechteSet vabl = RechteSet::ohneFreigabe();
    const RechteSet vb = RechteSet::ansehenUndBearbeiten();
    const RechteSet v = RechteSet::nurAnsehen();
    const RechteSet o {};
    static const QList<VorlagenZeile> tabelle {
        // verkaeufer, einkaeufer, buchhalter, planer, monteur, lagerist, datenpfleger
        {Modul::angebote, {a, v, v, vb, o, o, v}},
        {Modul::auftraege, {a, v, v, v, vb, v, v}},
        {Modul::anfragen, {v, a, v, o, o, v, v}},
        {Modul::bestellungen, {v, a, v, o, o, a, v}},
        {Modul::lager, {v, vabl, v, v, v, vabl, v}},
        {Modul::lieferanten, {v, vabl, v, v, o, v, v}},
        {Modul::artikel, {v, vabl, v, v, v, vb, v}},
        {Modul::kunden, {vabl, v, v, v, o, o, v}},
        {Modul::projekte, {vb, o, v, vabl, v, o, v}},
        {Modul::rechnungen, {v, o, a, o, o, o, v}},
        {Modul::wartungsvertraege, {v, o, v, o, o, o, v}},
        {Modul::personalZeit, {vabl, vabl, v, vabl, vabl, vabl, v}},
        {Modul::personalUrlaub, {vabl, vabl, v, vabl, vabl, vabl, o}},
        {Modul::personalReise, {vabl, vabl, a, vabl, vabl, vabl, o}},
        {Modul::personalEinsatzplan, {v, v, v, vabl, v, v, o}},
    };
    return tabelle;
}

int spalte(Rolle rolle)
{
    switch (rolle) {
    case Rolle::verkaeufer:
        return 0;
    case Rolle::einkaeufer:
        return 1;
    case Rolle::buchhalter:
        return 2;
    case Rolle::planer:
        return 3;
    case Rolle::monteur:
        return 4;
    case Rolle::lagerist:
        return 5;
    case Rolle::datenpfleger:
        return 6;
    case Rolle::admin:
    case Rolle::geschaeftsfuehrer:
    case Rolle::eigene:
        break;
    }
    return -1;
}

} // namespace

namespace firma {

const QList<Rolle> &alleRollen()
{
    static const QList<Rolle> rollen = [] {
        QList<Rolle> r;
        for (const auto &[rolle, key] : namensTabelle(Rolle {}).eintraege())
            r.append(rolle);
        return r;
    }();
    return rollen;
}

Rolle rolleVonKey(const std::optional<QString> &key)
{
    if (!key)
        return Rolle::eigene;
    return namensTabelle(Rolle {}).aus(*key, Rolle::eigene);
}

QString anzeige(Rolle rolle)
{
    switch (rolle) {
    case Rolle::admin:
        return u"Admin"_s;
    case Rolle::geschaeftsfuehrer:
        return u"Geschäftsführer"_s;
    case Rolle::verkaeufer:
        return u"Verkäufer"_s;
    case Rolle::einkaeufer:
        return u"Einkäufer"_s;
    case Rolle::buchhalter:
        return u"Buchhalter"_s;
    case Rolle::planer:
        return u"Planer"_s;
    case Rolle::monteur:
        return u"Mitarbeiter (Zeiterfassung)"_s;
    case Rolle::lagerist:
        return u"Lagerist"_s;
    case Rolle::datenpfleger:
        return u"Datenpfleger"_s;
    case Rolle::eigene:
        return u"Eigene Rolle"_s;
    }
    return {};
}

QString textForm(Rolle rolle)
{
    return u"Rolle."_s + namensTabelle(rolle).name(rolle);
}

RechteMatrix defaultMatrix(Rolle rolle)
{
    if (rolle == Rolle::admin || rolle == Rolle::geschaeftsfuehrer)
        return ueberall(RechteSet::alle());
    const int s = spalte(rolle);
    RechteMatrix matrix;
    if (s < 0)
        return matrix;
    for (const VorlagenZeile &zeile : vorlagen())
        matrix.insert(zeile.modul, zeile.rechte[s]);
    return matrix;
}

} // namespace firma
