#include "logik/leuchten/KatalogIndexEintrag.h"

#include "kern/Fehler.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const json::Json *katalogFeld(const json::Json &objekt, const char *schluessel)
{
    const auto it = objekt.find(schluessel);
    if (it == objekt.end() || it->is_null())
        return nullptr;
    return &*it;
}

[[noreturn]] void katalogFalscheForm(const char *schluessel, const QString &erwartet)
{
    throw Fehler(u"Katalog-Eintrag: \""_s + QString::fromLatin1(schluessel) + u"\" ist kein "_s
                 + erwartet);
}

std::optional<QString> katalogText(const json::Json &objekt, const char *schluessel)
{
    const json::Json *w = katalogFeld(objekt, schluessel);
    if (!w)
        return std::nullopt;
    if (!w->is_string())
        katalogFalscheForm(schluessel, u"Text"_s);
    return json::text(w->get<std::string>());
}

QString katalogPflichtText(const json::Json &objekt, const char *schluessel)
{
    const auto text = katalogText(objekt, schluessel);
    if (!text)
        throw Fehler(u"Katalog-Eintrag: \""_s + QString::fromLatin1(schluessel) + u"\" fehlt"_s);
    return *text;
}

std::optional<double> katalogZahl(const json::Json &objekt, const char *schluessel)
{
    const json::Json *w = katalogFeld(objekt, schluessel);
    if (!w)
        return std::nullopt;
    if (!w->is_number())
        katalogFalscheForm(schluessel, u"Zahl"_s);
    return w->get<double>();
}

// Index files state counts as integers; a real there is a wrongly made file.
std::optional<int> katalogGanzzahl(const json::Json &objekt, const char *schluessel)
{
    const json::Json *w = katalogFeld(objekt, schluessel);
    if (!w)
        return std::nullopt;
    if (!w->is_number_integer())
        katalogFalscheForm(schluessel, u"Ganzzahl"_s);
    const auto wert = json::ganzzahlAus<int>(w->get<double>());
    if (!wert)
        katalogFalscheForm(schluessel, u"Ganzzahl"_s);
    return wert;
}

// Community documents may hold counts as reals: they are cut toward zero.
std::optional<int> katalogGekuerzt(const json::Json &objekt, const char *schluessel)
{
    const auto zahl = katalogZahl(objekt, schluessel);
    if (!zahl)
        return std::nullopt;
    const auto wert = json::ganzzahlAus<int>(*zahl);
    if (!wert)
        katalogFalscheForm(schluessel, u"Ganzzahl"_s);
    return wert;
}

template <typename E> std::optional<E> katalogNachName(const json::Json &objekt, const char *s)
{
    const json::Json *w = katalogFeld(objekt, s);
    if (!w || !w->is_string())
        return std::nullopt;
    return namensTabelle(E {}).finde(json::text(w->get<std::string>()));
}

LeuchtenBereich katalogBereich(const std::optional<QString> &text)
{
    return text == u"aussen"_s ? LeuchtenBereich::aussen : LeuchtenBereich::innen;
}

Bauart katalogBauart(const std::optional<QString> &name)
{
    static const QHash<QString, Bauart> tabelle = {
        {u"led_panel"_s, Bauart::ledPanel},
        {u"downlight"_s, Bauart::downlight},
        {u"lichtband"_s, Bauart::lichtband},
        {u"linear"_s, Bauart::lichtband},
        {u"linear_direkt"_s, Bauart::lichtband},
        {u"linear_direkt_indirekt"_s, Bauart::lichtband},
        {u"lichtbandeinsatz"_s, Bauart::lichtbandeinsatz},
        {u"einbaustrahler"_s, Bauart::einbaustrahler},
        {u"hallentiefstrahler"_s, Bauart::hallentiefstrahler},
        {u"lowbay"_s, Bauart::lowbay},
        {u"ringleuchte"_s, Bauart::ringleuchte},
        {u"feuchtraumleuchte"_s, Bauart::feuchtraumleuchte},
        {u"strahler"_s, Bauart::strahler},
        {u"fluter"_s, Bauart::fluter},
        {u"strassenleuchte"_s, Bauart::strassenleuchte},
        {u"pollerleuchte"_s, Bauart::pollerleuchte},
        {u"bodeneinbauleuchte"_s, Bauart::bodeneinbauleuchte},
        {u"lichtstele"_s, Bauart::lichtstele},
        {u"mastaufsatzleuchte"_s, Bauart::mastaufsatzleuchte},
        {u"stufenleuchte"_s, Bauart::stufenleuchte},
        {u"unterwasserleuchte"_s, Bauart::unterwasserleuchte},
        {u"bodenaufbau_strahler"_s, Bauart::bodenaufbauStrahler},
    };
    return name ? tabelle.value(*name, Bauart::unknown) : Bauart::unknown;
}

json::Json katalogObjekt(const QByteArray &body)
{
    const json::Json wurzel = json::lies(body);
    if (!wurzel.is_object())
        throw Fehler(u"Katalog-Index ist kein Objekt"_s);
    return wurzel;
}

// A key of an extra index: missing or null counts as an empty object, anything else but an
// object fails the file.
json::Json katalogTeil(const json::Json &wurzel, const char *schluessel)
{
    const json::Json *w = katalogFeld(wurzel, schluessel);
    if (!w)
        return json::Json::object();
    if (!w->is_object())
        katalogFalscheForm(schluessel, u"Objekt"_s);
    return *w;
}

QString katalogOhneEndung(QString text, const QRegularExpression &muster)
{
    return text.replace(muster, QString());
}

} // namespace

QString KatalogIndexEintrag::cacheId() const
{
    QString id = pfad;
    id.replace(u'/', u'_').replace(u'\\', u'_');
    return u"katalog_"_s + id;
}

QString KatalogIndexEintrag::anzeigeName() const
{
    static const QRegularExpression ldt(u"\\.ldt$"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression qv(u"_QV$"_s, QRegularExpression::CaseInsensitiveOption);
    return katalogOhneEndung(katalogOhneEndung(dateiname, ldt), qv);
}

KatalogIndexEintrag KatalogIndexEintrag::fromJson(const json::Json &objekt)
{
    if (!objekt.is_object())
        throw Fehler(u"Katalog-Eintrag ist kein Objekt"_s);
    KatalogIndexEintrag e;
    e.pfad = katalogPflichtText(objekt, "pfad");
    e.dateiname = katalogPflichtText(objekt, "dateiname");
    e.downloadUrl = katalogPflichtText(objekt, "downloadUrl");

    const auto typ = katalogText(objekt, "leuchteTyp");
    if (typ == u"notleuchte"_s)
        e.leuchteTyp = LeuchteTyp::notleuchte;
    else if (typ == u"rettungszeichen"_s)
        e.leuchteTyp = LeuchteTyp::rettungszeichenleuchte;

    static const QHash<QString, MontageArt> montage = {{u"einbau"_s, MontageArt::einbau},
                                                       {u"anbau"_s, MontageArt::anbau},
                                                       {u"pendel"_s, MontageArt::pendel},
                                                       {u"wand"_s, MontageArt::wand},
                                                       {u"mastaufsatz"_s, MontageArt::mastaufsatz}};
    if (const auto m = katalogText(objekt, "montageArt"); m && montage.contains(*m))
        e.montageArt = montage.value(*m);

    e.bauart = katalogBauart(katalogText(objekt, "bauart"));

    const auto dimm = katalogText(objekt, "dimmTyp");
    if (dimm == u"dali"_s) {
        e.dimmTyp = DimmTyp::dali;
    } else if (dimm == u"phase"_s) {
        e.dimmTyp = DimmTyp::phasenanschnitt;
    } else if (dimm == u"ein_zehn_v"_s) {
        e.dimmTyp = DimmTyp::einsZehnV;
    } else if (dimm == u"tunable_white"_s) {
        e.dimmTyp = DimmTyp::dali;
        e.kannTunableWhite = true;
    }

    static const QHash<QString, RzlBetriebsdauer> dauer = {
        {u"h1"_s, RzlBetriebsdauer::h1},
        {u"h3"_s, RzlBetriebsdauer::h3},
        {u"h8"_s, RzlBetriebsdauer::h8},
        {u"zentralbatterie"_s, RzlBetriebsdauer::zentralbatterie}};
    if (const auto d = katalogText(objekt, "betriebsdauer"); d && dauer.contains(*d))
        e.betriebsdauer = dauer.value(*d);

    e.hersteller = katalogText(objekt, "hersteller");
    e.modellName = katalogText(objekt, "modellName");
    e.leistungW = katalogZahl(objekt, "leistungW");
    e.lumenLm = katalogGanzzahl(objekt, "lumenLm");
    // A tunable-white luminaire has no one colour temperature.
    if (!e.kannTunableWhite)
        e.cctK = katalogGanzzahl(objekt, "cctK");
    e.modell3dUrl = katalogText(objekt, "modell3dUrl");
    e.bereich = katalogBereich(katalogText(objekt, "bereich"));
    return e;
}

KatalogIndexEintrag KatalogIndexEintrag::ausCommunityDoc(const QString &dokumentId,
                                                         const json::Json &daten)
{
    if (!daten.is_object())
        throw Fehler(u"Community-Dokument ist kein Objekt"_s);
    KatalogIndexEintrag e;
    e.pfad = QString::fromUtf16(katalog::communityPraefix) + dokumentId;
    e.modellName = katalogText(daten, "modellName");
    if (!e.modellName)
        e.modellName = katalogText(daten, "modellbezeichnung");
    QString name = e.modellName.value_or(dokumentId);
    e.dateiname = name.replace(u'/', u'_') + u".ldt"_s;
    e.leuchteTyp = katalogNachName<LeuchteTyp>(daten, "leuchteTyp").value_or(LeuchteTyp::normal);
    if (const auto arten = katalogText(daten, "montageArten")) {
        for (const QString &stueck : arten->split(u',')) {
            if (stueck.isEmpty())
                continue;
            e.montageArt = namensTabelle(MontageArt {}).finde(stueck);
            break;
        }
    }
    e.bauart = katalogNachName<Bauart>(daten, "bauart").value_or(Bauart::unknown);
    e.dimmTyp = katalogNachName<DimmTyp>(daten, "dimmTyp").value_or(DimmTyp::nein);
    if (const json::Json *tw = katalogFeld(daten, "kannTunableWhite")) {
        if (!tw->is_boolean())
            katalogFalscheForm("kannTunableWhite", u"Wahrheitswert"_s);
        e.kannTunableWhite = tw->get<bool>();
    }
    e.bereich = katalogBereich(katalogText(daten, "bereich"));
    e.hersteller = katalogText(daten, "hersteller");
    e.leistungW = katalogZahl(daten, "leistungW");
    if (!e.leistungW)
        e.leistungW = katalogZahl(daten, "leistung");
    e.lumenLm = katalogGekuerzt(daten, "lichtstromLm");
    if (!e.lumenLm)
        e.lumenLm = katalogGekuerzt(daten, "lumen");
    e.cctK = katalogGekuerzt(daten, "cctK");
    for (const char *s : {"manuellUgr", "manuellUGR", "ugr"}) {
        e.manuellUgr = katalogZahl(daten, s);
        if (e.manuellUgr)
            break;
    }
    e.lebensdauerLxx = katalogGekuerzt(daten, "lebensdauerLxx");
    e.lebensdauerStunden = katalogGekuerzt(daten, "lebensdauerStunden");
    return e;
}

namespace katalog {

QList<KatalogIndexEintrag> parseIndex(const QByteArray &body)
{
    const json::Json wurzel = katalogObjekt(body);
    const json::Json *liste = katalogFeld(wurzel, "leuchten");
    if (!liste || !liste->is_array())
        throw Fehler(u"Katalog-Index: \"leuchten\" ist keine Liste"_s);
    QList<KatalogIndexEintrag> eintraege;
    eintraege.reserve(static_cast<qsizetype>(liste->size()));
    for (const json::Json &objekt : *liste)
        eintraege.append(KatalogIndexEintrag::fromJson(objekt));
    return eintraege;
}

QHash<QString, double> parseUgrIndex(const QByteArray &body)
{
    const json::Json wurzel = katalogObjekt(body);
    QHash<QString, double> werte;
    for (const char *teil : {"ugr_werte", "ugr_manuell"}) {
        const json::Json werteTeil = katalogTeil(wurzel, teil);
        for (const auto &[schluessel, wert] : werteTeil.items()) {
            if (!wert.is_number())
                throw Fehler(u"UGR-Index: Wert von \""_s + json::text(schluessel)
                             + u"\" ist keine Zahl"_s);
            werte.insert(json::text(schluessel), wert.get<double>());
        }
    }
    return werte;
}

QHash<QString, Lebensdauer> parseLebensdauerIndex(const QByteArray &body)
{
    const json::Json wurzel = katalogObjekt(body);
    QHash<QString, Lebensdauer> werte;
    for (const char *teil : {"lebensdauer_werte", "lebensdauer_manuell"}) {
        const json::Json werteTeil = katalogTeil(wurzel, teil);
        for (const auto &[schluessel, wert] : werteTeil.items()) {
            if (!wert.is_object())
                continue;
            const auto lxx = katalogGekuerzt(wert, "lxx");
            const auto stunden = katalogGekuerzt(wert, "stunden");
            if (lxx && stunden)
                werte.insert(json::text(schluessel), {*lxx, *stunden});
        }
    }
    return werte;
}

QHash<QString, QString> parse3dIndex(const QByteArray &body)
{
    const json::Json wurzel = katalogObjekt(body);
    QHash<QString, QString> modelle;
    const json::Json modelleTeil = katalogTeil(wurzel, "modelle");
    for (const auto &[schluessel, wert] : modelleTeil.items())
        modelle.insert(json::text(schluessel),
                       wert.is_string() ? json::text(wert.get<std::string>())
                                        : QString::fromUtf8(json::schreibe(wert)));
    return modelle;
}

QString basisArtNr(const QString &dateiname)
{
    static const QList<QRegularExpression> schritte = {
        QRegularExpression(u"\\.ldt$"_s, QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(u"_QV-.*$"_s,
                           QRegularExpression::CaseInsensitiveOption
                               | QRegularExpression::DotMatchesEverythingOption),
        QRegularExpression(u"_\\d+K_QV$"_s, QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(u"_QV$"_s, QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(u"_\\d+K$"_s, QRegularExpression::CaseInsensitiveOption),
    };
    QString name = dateiname;
    for (const QRegularExpression &muster : schritte) {
        const QRegularExpressionMatch treffer = muster.match(name);
        if (treffer.hasMatch())
            name.remove(treffer.capturedStart(), treffer.capturedLength());
    }
    return name;
}

} // namespace katalog
