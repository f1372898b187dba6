#include "plattform/cloud/Bereichsschutz.h"

#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/Sammlungen.h"

#include <QHash>

#include <utility>

using namespace Qt::StringLiterals;

namespace bereichsschutz {

namespace {

Bereichsschutz zeile(const QString &sammlung,
                     std::optional<Modul> modul,
                     bool schreibenMitModulrecht = false,
                     bool leseListeDarfSchreiben = false)
{
    Bereichsschutz b;
    b.sammlung = sammlung;
    b.modul = modul;
    b.schreibenMitModulrecht = schreibenMitModulrecht;
    b.leseListeDarfSchreiben = leseListeDarfSchreiben;
    return b;
}

} // namespace

const QList<Bereichsschutz> &alle()
{
    static const QList<Bereichsschutz> tabelle = [] {
        QList<Bereichsschutz> t;
        for (const Belegsammlung &art : belegsammlung::alle()) {
            Bereichsschutz b = zeile(
                art.sammlung, art.modul, art.schreibenMitModulrecht, art.leserDuerfenSchreiben);
            b.unterSammlungenFuerLeser = art.unterSammlungenFuerLeser;
            t.append(b);
        }
        // Articles need the right a quote's lines are priced with, stock and its bookings the
        // stock's; customers and suppliers are the company's partners, which a member enters
        // or changes only with the module's right, as the client asks it before every write.
        t.append(zeile(sammlungen::projekte, Modul::projekte));
        t.append(zeile(sammlungen::projektMeta, Modul::projekte));
        t.append(zeile(sammlungen::kunden, Modul::kunden, true));
        t.append(zeile(sammlungen::lieferanten, Modul::lieferanten, true));
        t.append(zeile(sammlungen::appArtikel, Modul::artikel, true));
        t.append(zeile(sammlungen::lagerArtikel, Modul::lager, true));
        t.append(zeile(sammlungen::lagerBuchungen, Modul::lager, true));
        // An attachment follows its document: the module of the kind its `belegTyp` names.
        Bereichsschutz anhaenge = zeile(sammlungen::belegAnhaenge, std::nullopt);
        anhaenge.modulFeld = u"belegTyp"_s;
        t.append(anhaenge);
        t.append(zeile(sammlungen::materialKatalog, Modul::artikel, true, true));
        t.append(zeile(sammlungen::moebelKatalogCustom, std::nullopt));
        t.append(zeile(sammlungen::sanitaerKatalogCustom, std::nullopt));
        // A task is one person's, also under a company key: read by its owner and whom it is
        // shared with, never by the company.
        Bereichsschutz aufgaben = zeile(sammlungen::todoAufgaben, std::nullopt);
        aufgaben.firmaLiest = false;
        t.append(aufgaben);
        return t;
    }();
    return tabelle;
}

const Bereichsschutz *finde(const QString &sammlung)
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> i;
        for (qsizetype n = 0; n < alle().size(); ++n)
            i.insert(alle()[n].sammlung, n);
        return i;
    }();
    const auto it = index.constFind(sammlung);
    return it == index.cend() ? nullptr : &alle()[it.value()];
}

QString modulSchluessel(const Bereichsschutz &bereich)
{
    return bereich.modul ? namensTabelle(*bereich.modul).name(*bereich.modul) : QString();
}

bool firmaLesbar(const QString &sammlung, const std::function<bool(Modul)> &siehtModul)
{
    const Bereichsschutz *b = finde(sammlung);
    if (!b)
        return true;
    if (!b->modulFeld.isEmpty())
        return !firmaLesbareWerte(sammlung, siehtModul).isEmpty();
    return b->firmaLiest && (!b->modul || siehtModul(*b->modul));
}

namespace {

// `belegTyp` of an attachment → the collection of its document kind
const QList<std::pair<QString, QString>> &anhangArten()
{
    static const QList<std::pair<QString, QString>> arten = {
        {u"bestellung"_s, sammlungen::bestellungen},
        {u"angebot"_s, sammlungen::angebote},
        {u"auftrag"_s, sammlungen::auftraege},
        {u"anfrage"_s, sammlungen::anfragen},
        {u"rechnung"_s, sammlungen::rechnungen},
        {u"eingangsrechnung"_s, sammlungen::eingangsRechnungen},
        {u"ausgangslieferschein"_s, sammlungen::ausgangsLieferscheine},
        {u"lieferantangebot"_s, sammlungen::lieferantAngebote},
    };
    return arten;
}

} // namespace

const Belegsammlung *anhangBeleg(const QString &belegTyp)
{
    for (const auto &[typ, sammlung] : anhangArten())
        if (typ == belegTyp)
            return belegsammlung::finde(sammlung);
    return nullptr;
}

const QStringList &anhangBelegTypen()
{
    static const QStringList typen = [] {
        QStringList t;
        for (const auto &art : anhangArten())
            t.append(art.first);
        return t;
    }();
    return typen;
}

QStringList firmaLesbareWerte(const QString &sammlung, const std::function<bool(Modul)> &siehtModul)
{
    const Bereichsschutz *b = finde(sammlung);
    if (!b || b->modulFeld.isEmpty() || !b->firmaLiest)
        return {};
    QStringList werte;
    for (const QString &typ : anhangBelegTypen())
        if (siehtModul(anhangBeleg(typ)->modul))
            werte.append(typ);
    return werte;
}

} // namespace bereichsschutz
