#include "plattform/cloud/heim/DokumentDaten.h"

#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace heim {

namespace {

[[noreturn]] void ungueltig(const QString &meldung)
{
    throw CloudFehler(u"invalid-argument"_s, meldung);
}

// Stored form: timestamps as {"$zeit": µs}, non-finite reals as {"$real": "NaN"}; keys that
// begin with "$" get one more, so a field can never pass for one of those.
json::Json gespeicherterSonderwert(const CloudWert &wert)
{
    if (const auto zeit = wert.zeit())
        return json::Json {{"$zeit", std::int64_t(zeit->mikrosekunden)}};
    if (wert.art() == CloudWert::Art::real) {
        const double r = *wert.zahl();
        return json::Json {{"$real", std::isnan(r) ? "NaN" : (r > 0 ? "Infinity" : "-Infinity")}};
    }
    ungueltig(u"Feld-Transformation kann nicht gespeichert werden"_s);
}

std::optional<CloudWert> gespeicherterSonderwertAus(const json::Json &j)
{
    if (j.size() != 1)
        return std::nullopt;
    if (const auto z = j.find("$zeit"); z != j.end() && z->is_number_integer())
        return CloudWert(Zeitstempel {z->get<std::int64_t>()});
    if (const auto r = j.find("$real"); r != j.end() && r->is_string()) {
        const std::string s = r->get<std::string>();
        if (s == "NaN")
            return CloudWert(std::numeric_limits<double>::quiet_NaN());
        return CloudWert(s == "Infinity" ? std::numeric_limits<double>::infinity()
                                         : -std::numeric_limits<double>::infinity());
    }
    return std::nullopt;
}

QString gespeicherterSchluessel(const QString &feld)
{
    return feld.startsWith(u'$') ? u'$' + feld : feld;
}

QString feldAusSchluessel(const QString &schluessel)
{
    return schluessel.startsWith(u"$$"_s) ? schluessel.mid(1) : schluessel;
}

constexpr cloud::JsonDialekt gespeicherteForm {gespeicherterSonderwertAus,
                                               gespeicherterSonderwert,
                                               gespeicherterSchluessel,
                                               feldAusSchluessel};

CloudListe ohneDoppelte(const CloudListe &elemente)
{
    CloudListe ergebnis;
    for (const auto &e : elemente)
        if (!ergebnis.contains(e))
            ergebnis.append(e);
    return ergebnis;
}

CloudWert erhoeht(const std::optional<CloudWert> &alt, const CloudWert &um)
{
    const CloudWert basis = alt && alt->istZahl() ? *alt : CloudWert(qint64(0));
    if (basis.art() == CloudWert::Art::ganz && um.art() == CloudWert::Art::ganz) {
        qint64 summe = 0;
        if (__builtin_add_overflow(*basis.ganz(), *um.ganz(), &summe))
            summe = *um.ganz() > 0 ? std::numeric_limits<qint64>::max()
                                   : std::numeric_limits<qint64>::min();
        return CloudWert(summe);
    }
    return CloudWert(*basis.zahl() + *um.zahl());
}

// The value a field gets: `neu` itself, or a transform resolved against the stored `alt`.
// Nothing means the field is removed.
std::optional<CloudWert> aufgeloest(const std::optional<CloudWert> &alt,
                                    const CloudWert &neu,
                                    Zeitstempel jetzt,
                                    bool darfLoeschen);

CloudMap ohneTransforme(const CloudMap &daten, Zeitstempel jetzt)
{
    CloudMap ergebnis;
    for (auto it = daten.cbegin(); it != daten.cend(); ++it)
        if (auto w = aufgeloest(std::nullopt, it.value(), jetzt, false))
            ergebnis.insert(it.key(), *w);
    return ergebnis;
}

std::optional<CloudWert> aufgeloest(const std::optional<CloudWert> &alt,
                                    const CloudWert &neu,
                                    Zeitstempel jetzt,
                                    bool darfLoeschen)
{
    const auto transform = neu.transform();
    if (!transform) {
        if (neu.art() == CloudWert::Art::map)
            return CloudWert(ohneTransforme(neu.map(), jetzt));
        if (neu.art() == CloudWert::Art::liste) {
            for (const auto &e : neu.liste())
                if (e.transform())
                    ungueltig(u"Feld-Transformation in einer Liste ist nicht erlaubt"_s);
        }
        return neu;
    }
    const CloudListe altListe =
        alt && alt->art() == CloudWert::Art::liste ? alt->liste() : CloudListe {};
    switch (*transform) {
    case FeldTransform::serverZeit:
        return CloudWert(jetzt);
    case FeldTransform::arrayVereinigung: {
        CloudListe liste = altListe;
        for (const auto &e : ohneDoppelte(neu.operanden()))
            if (!liste.contains(e))
                liste.append(e);
        return CloudWert(liste);
    }
    case FeldTransform::arrayEntfernen: {
        CloudListe liste;
        for (const auto &e : altListe)
            if (!neu.operanden().contains(e))
                liste.append(e);
        return CloudWert(liste);
    }
    case FeldTransform::erhoehen: {
        const CloudWert um = neu.operanden().value(0);
        if (!um.istZahl())
            ungueltig(u"Erhöhung braucht eine Zahl"_s);
        return erhoeht(alt, um);
    }
    case FeldTransform::feldLoeschen:
        if (!darfLoeschen)
            ungueltig(u"Feld löschen ist nur beim Zusammenführen und Aktualisieren erlaubt"_s);
        return std::nullopt;
    }
    return neu;
}

CloudMap zusammengefuehrt(const CloudMap &alt, const CloudMap &neu, Zeitstempel jetzt)
{
    CloudMap ergebnis = alt;
    for (auto it = neu.cbegin(); it != neu.cend(); ++it) {
        const auto vorhanden = alt.constFind(it.key());
        const std::optional<CloudWert> altWert =
            vorhanden == alt.cend() ? std::nullopt : std::optional(vorhanden.value());
        if (it.value().art() == CloudWert::Art::map && altWert
            && altWert->art() == CloudWert::Art::map) {
            ergebnis.insert(it.key(),
                            CloudWert(zusammengefuehrt(altWert->map(), it.value().map(), jetzt)));
            continue;
        }
        if (auto w = aufgeloest(altWert, it.value(), jetzt, true))
            ergebnis.insert(it.key(), *w);
        else
            ergebnis.remove(it.key());
    }
    return ergebnis;
}

void setzeFeldPfad(CloudMap &daten,
                   const QStringList &teile,
                   qsizetype ab,
                   const CloudWert &neu,
                   Zeitstempel jetzt)
{
    const QString &name = teile[ab];
    const auto vorhanden = daten.constFind(name);
    const std::optional<CloudWert> altWert =
        vorhanden == daten.cend() ? std::nullopt : std::optional(vorhanden.value());
    if (ab + 1 == teile.size()) {
        if (auto w = aufgeloest(altWert, neu, jetzt, true))
            daten.insert(name, *w);
        else
            daten.remove(name);
        return;
    }
    CloudMap innen =
        altWert && altWert->art() == CloudWert::Art::map ? altWert->map() : CloudMap {};
    setzeFeldPfad(innen, teile, ab + 1, neu, jetzt);
    daten.insert(name, CloudWert(innen));
}

bool gueltigesSegment(QStringView s)
{
    if (s.isEmpty() || s == u"." || s == u".." || s.size() > 1500)
        return false;
    return std::none_of(s.begin(), s.end(), [](QChar c) {
        return c == u'\\' || c.category() == QChar::Other_Control;
    });
}

} // namespace

bool istGueltigerPfad(const QString &pfad)
{
    if (pfad.isEmpty() || pfad.size() > 6144)
        return false;
    const auto teile = QStringView(pfad).split(u'/');
    return std::all_of(teile.cbegin(), teile.cend(), gueltigesSegment);
}

bool istDokumentPfad(const QString &pfad)
{
    return istGueltigerPfad(pfad) && pfad.count(u'/') % 2 == 1;
}

bool istSammlungsPfad(const QString &pfad)
{
    return istGueltigerPfad(pfad) && pfad.count(u'/') % 2 == 0;
}

void pruefeDokumentPfad(const QString &pfad)
{
    if (!istDokumentPfad(pfad))
        ungueltig(u"Ungültiger Dokumentpfad: "_s + pfad);
}

QString sammlungVon(const QString &dokumentPfad)
{
    return dokumentPfad.left(dokumentPfad.lastIndexOf(u'/'));
}

QString idVon(const QString &pfad)
{
    return pfad.mid(pfad.lastIndexOf(u'/') + 1);
}

QByteArray kodiere(const CloudMap &daten)
{
    return json::schreibe(cloud::zuJson(daten, gespeicherteForm));
}

CloudMap dekodiere(const QByteArray &text)
{
    const json::Json j = json::lies(text);
    return cloud::mapAusJson(j, gespeicherteForm);
}

QByteArray klartext(QByteArrayView gespeichert, const CloudMap &daten)
{
    // Timestamps, non-finite reals and escaped keys are the only things the stored form spells
    // differently, and each of them begins a key with "$". A text value that merely begins
    // with "$" takes the longer way, with the same result.
    if (!brauchtKlartext(gespeichert))
        return gespeichert.toByteArray();
    return json::schreibe(cloud::zuJson(daten));
}

bool brauchtKlartext(QByteArrayView gespeichert)
{
    // A "$" is rare in stored text, so it is searched alone, at the speed of memchr, and its
    // neighbour looked at only where one stands.
    const char *anfang = gespeichert.data();
    const char *const ende = anfang + gespeichert.size();
    for (const char *s = anfang; s < ende; ++s) {
        s = static_cast<const char *>(std::memchr(s, '$', std::size_t(ende - s)));
        if (!s)
            return false;
        if (s > anfang && s[-1] == '"')
            return true;
    }
    return false;
}

std::optional<CloudMap> nachDemSchreiben(const std::optional<CloudMap> &vorher,
                                         const Schreibvorgang &vorgang,
                                         Zeitstempel jetzt)
{
    switch (vorgang.art) {
    case Schreibvorgang::Art::loeschen:
        return std::nullopt;
    case Schreibvorgang::Art::ersetzen:
        return ohneTransforme(vorgang.daten, jetzt);
    case Schreibvorgang::Art::zusammenfuehren:
        return zusammengefuehrt(vorher.value_or(CloudMap {}), vorgang.daten, jetzt);
    case Schreibvorgang::Art::aktualisieren: {
        if (!vorher)
            throw CloudFehler(u"not-found"_s, u"Dokument nicht gefunden: "_s + vorgang.pfad);
        CloudMap daten = *vorher;
        for (auto it = vorgang.daten.cbegin(); it != vorgang.daten.cend(); ++it) {
            const QStringList teile = it.key().split(u'.');
            if (std::any_of(
                    teile.cbegin(), teile.cend(), [](const QString &t) { return t.isEmpty(); }))
                ungueltig(u"Ungültiger Feldpfad: "_s + it.key());
            setzeFeldPfad(daten, teile, 0, it.value(), jetzt);
        }
        return daten;
    }
    }
    return std::nullopt;
}

} // namespace heim
