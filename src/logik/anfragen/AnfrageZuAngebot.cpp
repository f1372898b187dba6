#include "logik/anfragen/AnfrageZuAngebot.h"

#include "kern/EnumText.h"
#include "kern/Id.h"
#include "models/belege/KopfUebernahme.h"

#include <QStringView>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using belegkopf::Teil;

namespace anfragezuangebot {

double aufschlag(AnfrageKategorie k, const std::optional<NutzerprofilModel> &profil)
{
    const NutzerprofilModel standard;
    const NutzerprofilModel &p = profil ? *profil : standard;
    switch (k) {
    case AnfrageKategorie::leuchten:
    case AnfrageKategorie::notbeleuchtung:
        return p.aufschlagLeuchten;
    case AnfrageKategorie::kabel:
        return p.aufschlagKabel;
    case AnfrageKategorie::steuerung:
        return p.aufschlagSteuerung;
    default:
        return p.aufschlagElektro;
    }
}

AngebotKategorie kategorie(AnfrageKategorie k)
{
    const QString name = namensTabelle(k).name(k);
    const auto &t = namensTabelle(AngebotKategorie::sonstiges);
    return t.aus(name, AngebotKategorie::sonstiges);
}

QString kategorieLabel(AngebotKategorie k)
{
    static constexpr std::array<QStringView, 11> texte {
        u"Leuchten",
        u"Notbeleuchtung",
        u"Schaltstellen",
        u"Wandauslässe / Steckdosen",
        u"Sensoren",
        u"Steuerungstechnik",
        u"Verteilung",
        u"Kabel & Leitungen",
        u"Sonderverbraucher",
        u"Montage / Service",
        u"Sonstiges",
    };
    return enumText<AngebotKategorie::sonstiges>(texte, k, {});
}

namespace {

AngebotPosition zuAngebotUeberschrift(const QString &text, AngebotKategorie k)
{
    AngebotPosition p = AngebotPosition::ueberschrift(text);
    p.kategorie = k;
    return p;
}

} // namespace

QList<AngebotPosition> positionen(const QList<AnfrageModel> &anfragen,
                                  const std::optional<NutzerprofilModel> &profil)
{
    QList<AngebotPosition> l;
    for (const AnfrageModel &a : anfragen) {
        l << zuAngebotUeberschrift(a.lieferantenname.isEmpty()
                                       ? u"Anfrage "_s + a.nummer
                                       : a.lieferantenname + u" (Anfrage "_s + a.nummer + u")"_s,
                                   AngebotKategorie::sonstiges);
        QList<AnfragePosition> zeilen;
        for (const AnfragePosition &p : a.positionen)
            if (!p.istLeerSkelett() && p.typ != AnfragePositionsTyp::zwischensumme)
                zeilen << p;
        // by trade, keeping the inquiry's order within one, however long the list
        std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto &x, const auto &y) {
            return static_cast<int>(x.kategorie) < static_cast<int>(y.kategorie);
        });
        std::optional<AnfrageKategorie> vorige;
        for (const AnfragePosition &p : zeilen) {
            const AngebotKategorie k = kategorie(p.kategorie);
            if (p.typ == AnfragePositionsTyp::ueberschrift) {
                l << zuAngebotUeberschrift(p.bezeichnung, k);
                continue;
            }
            if (vorige != p.kategorie)
                l << zuAngebotUeberschrift(u"  "_s + kategorieLabel(k), k);
            vorige = p.kategorie;
            AngebotPosition q = AngebotPosition::neu(p.bezeichnung, k, p.menge);
            q.beschreibung = p.beschreibung;
            q.einheit = p.einheit;
            q.appArtikelId = p.appArtikelId;
            q.quellArtikelnummer = p.quellArtikelnummer;
            q.bestellEinheit = bestelleinheit::key(p.bestellEinheit);
            q.verpackungsmenge = p.verpackungsmenge;
            q.ekProEinheitInCent = p.ekProEinheitInCent;
            q.aufschlagProzent = aufschlag(p.kategorie, profil);
            l << q;
        }
    }
    return l;
}

std::optional<AngebotModel> angebot(const QList<AnfrageModel> &anfragen,
                                    const std::optional<NutzerprofilModel> &profil,
                                    const QDateTime &jetzt)
{
    if (anfragen.isEmpty())
        return std::nullopt;
    const AnfrageModel &f = anfragen.first();
    AngebotModel a = AngebotModel::entwurf(
        profil && profil->kleinunternehmer, profil && profil->reverseChargeStandard, jetzt);
    a.positionen = positionen(anfragen, profil);
    if (f.projektId && !f.projektId->isEmpty())
        a.projektId = f.projektId;
    if (!f.kundeId.isEmpty())
        a.kundeId = f.kundeId;
    belegkopf::uebernimm(a, f, Teil::partner | Teil::texte | Teil::termine);
    // the fresh draft holds none of these: what the inquiry says fills them
    belegkopf::uebernimm(a,
                         f,
                         Teil::referenzen | Teil::versand | Teil::intern | Teil::lieferadresse,
                         belegkopf::Uebernahme::nurLeere);
    if (f.lieferadresseAbweichend)
        a.lieferadresseAbweichend = true;
    a.kommission = f.kommission;
    a.verkaeuferIntern = profil ? profil->name : QString();
    // only what the customer is meant to read travels
    for (const BelegNotiz &n : f.kopfNotizen) {
        BelegNotiz k {ids::uuid(), {}, n.text};
        for (BelegNotizZielgruppe z : n.tags)
            if (belegnotiz::kategorie(z) == BelegNotizKategorie::kunde)
                k.tags << z;
        if (!k.tags.isEmpty())
            a.kopfNotizen << k;
    }
    return a;
}

bool istKonvertierungsbereit(const AnfrageModel &a)
{
    const bool status = a.status == AnfrageStatus::antwortErhalten
        || a.status == AnfrageStatus::inBestellungUebernommen
        || a.status == AnfrageStatus::inLieferantAngebotUebernommen;
    return status && a.anzahlOffenerPreise() == 0;
}

} // namespace anfragezuangebot
