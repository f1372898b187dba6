#include "provider/navigation/Routen.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

int RoutenTreffer::ganzzahl(const QString &name) const
{
    bool ok = false;
    const int wert = pfadParameter.value(name).toInt(&ok);
    return ok ? wert : 0;
}

namespace navigation {

const QList<Route> &routenTabelle()
{
    // Creation paths ("/todo/neu") stand before their ":id" siblings, so they win the match.
    // A page that is built registers its own route in its folder and its line leaves here.
    static const QList<Route> tabelle {
        {u"/projekt/:id/kabellaenge"_s, u"KabellaengeSeite"_s, {}, {}},
        {u"/projekt/:id/rechnung"_s, u"RechnungsEditorSeite"_s, {}, {}},
        {u"/projekt/:id/notizen"_s, u"BesprechungsNotizenSeite"_s, {}, {}},
        {u"/projekt/:id/planer-doku"_s, u"PlanerDokuSeite"_s, {}, {}},
        {u"/werkzeuge-rechner/schnellcheck"_s, u"SchnellcheckSeite"_s, {}, {}},
        {u"/artikel-katalog"_s, u"AppArtikelKatalogSeite"_s, {}, {}},
        {u"/preislisten-import"_s, u"PreislistenImportSeite"_s, {}, {}},
        {u"/moebel-einreichen"_s, u"MoebelEinreichenSeite"_s, {}, {}},
        {u"/besprechungs-notizen"_s, u"BesprechungsNotizenUebersicht"_s, {}, {}},
        {u"/anfragen"_s, u"AnfragenListeSeite"_s, {}, {}},
        {u"/anfrage/:id"_s, u"AnfrageDetailSeite"_s, {}, {}},
        {u"/projekt/:id/anfragen-erstellen"_s, u"AnfrageWizardSeite"_s, {}, {}},
        {u"/projekt/:id/gaeb"_s, u"GaebLvSeite"_s, {}, {}},
        {u"/buchhaltung"_s, u"BuchhaltungSeite"_s, {}, {}},
        {u"/buchhaltung/reisekosten"_s, u"BuchhaltungReisekostenSeite"_s, {}, {}},
        {u"/personal/nachtraege"_s, u"StempelNachtraegeSeite"_s, {}, {}},
        {u"/reisen"_s, u"ReiseListeSeite"_s, {}, {}},
        {u"/reise/neu"_s, u"ReiseEditorSeite"_s, {}, {}},
        {u"/reise/:id"_s, u"ReiseEditorSeite"_s, {}, {}},
        {u"/personal/einsatzplan"_s, u"EinsatzplanSeite"_s, {}, {}},
        {u"/personal/meine-termine"_s, u"MeineTermineSeite"_s, {}, {}},
        {u"/personal/mitarbeiter/:slotNr/dokumente"_s, u"MitarbeiterDokumenteSeite"_s, {}, {}},
        {u"/personal/dienstwagen"_s, u"DienstwagenListeSeite"_s, {}, {}},
        {u"/personal/dienstwagen/:id"_s, u"DienstwagenDetailSeite"_s, {}, {}},
        {u"/personal/mitarbeiter/:slotNr/notfall"_s, u"NotfallkontakteSeite"_s, {}, {}},
        {u"/personal/mein-profil/notfall"_s, u"MeineNotfallkontakteSeite"_s, {}, {}},
        {u"/personal/akte"_s, u"MeineAkteSeite"_s, {}, {}},
        {u"/buchhaltung/einstellungen"_s, u"BuchhaltungEinstellungenSeite"_s, {}, {}},
        {u"/hub-lager"_s, u"LagerHubSeite"_s, {}, {}},
        {u"/heizlast/:projektId"_s, u"HeizlastHubSeite"_s, {}, {}},
        {u"/heizlast/:projektId/bauteil/:bauteilId"_s, u"BauteilEditorSeite"_s, {}, {}},
        {u"/heizlast/:projektId/berechnung"_s, u"HeizlastBerechnungSeite"_s, {}, {}},
        {u"/heizlast/:projektId/bauphysik"_s, u"HeizlastBauphysikSeite"_s, {}, {}},
        {u"/projekt/:projektId/wohnflaechen"_s, u"WohnflaechenSeite"_s, {}, {}},
        {u"/projekt/:projektId/lueftung"_s, u"LueftungsSeite"_s, {}, {}},
        {u"/projekt/:projektId/akustik"_s, u"AkustikSeite"_s, {}, {}},
        {u"/projekt/:projektId/pv"_s, u"PvAnlagenSeite"_s, {}, {}},
        {u"/projekt/:projektId/schallschutz"_s, u"SchallschutzSeite"_s, {}, {}},
        {u"/projekt/:projektId/heizung"_s, u"HeizungSeite"_s, {}, {}},
        {u"/projekt/:projektId/kfw"_s, u"KfwFoerderungSeite"_s, {}, {}},
        {u"/projekt/:projektId/hydraulischer-abgleich"_s, u"HydraulischerAbgleichSeite"_s, {}, {}},
    };
    return tabelle;
}

int anzahlRouten(const QList<Route> &tabelle)
{
    int n = 0;
    for (const Route &r : tabelle)
        n += 1 + anzahlRouten(r.kinder);
    return n;
}

QString pfadVon(const QString &ort)
{
    QString pfad = ort.section(u'?', 0, 0).section(u'#', 0, 0);
    if (pfad.isEmpty())
        return u"/"_s;
    if (pfad.size() > 1 && pfad.endsWith(u'/'))
        pfad.chop(1);
    return pfad;
}

QHash<QString, QString> abfrageVon(const QString &ort)
{
    QHash<QString, QString> werte;
    const qsizetype frage = ort.indexOf(u'?');
    if (frage < 0)
        return werte;
    const QUrlQuery abfrage(ort.mid(frage + 1).section(u'#', 0, 0));
    const auto paare = abfrage.queryItems(QUrl::FullyDecoded);
    for (const auto &[name, wert] : paare)
        werte.insert(name, wert);
    return werte;
}

namespace {

QStringList segmente(const QString &pfad)
{
    return pfad.split(u'/', Qt::SkipEmptyParts);
}

// Matches the pattern's segments against the beginning of `pfad`; returns how many segments
// were taken, or nothing.
std::optional<qsizetype> passt(const QStringList &muster,
                               const QStringList &pfad,
                               qsizetype ab,
                               QHash<QString, QString> &parameter)
{
    if (ab + muster.size() > pfad.size())
        return std::nullopt;
    QHash<QString, QString> gefunden;
    for (qsizetype i = 0; i < muster.size(); ++i) {
        const QString &m = muster[i];
        const QString &p = pfad[ab + i];
        if (m.startsWith(u':'))
            gefunden.insert(m.mid(1), QUrl::fromPercentEncoding(p.toUtf8()));
        else if (m != p)
            return std::nullopt;
    }
    for (auto it = gefunden.cbegin(); it != gefunden.cend(); ++it)
        parameter.insert(it.key(), it.value());
    return muster.size();
}

RoutenTreffer treffer(const Route &r,
                      const QString &vollesMuster,
                      QHash<QString, QString> parameter,
                      const QHash<QString, QString> &abfrage)
{
    RoutenTreffer t;
    t.muster = vollesMuster;
    t.seite = r.seite;
    t.pfadParameter = std::move(parameter);
    for (const QString &name : r.abfrageParameter)
        if (abfrage.contains(name))
            t.abfrageParameter.insert(name, abfrage.value(name));
    return t;
}

} // namespace

std::optional<RoutenTreffer> finde(const QList<Route> &tabelle, const QString &ort)
{
    const QStringList pfad = segmente(pfadVon(ort));
    const QHash<QString, QString> abfrage = abfrageVon(ort);
    for (const Route &r : tabelle) {
        QHash<QString, QString> parameter;
        const auto genommen = passt(segmente(r.muster), pfad, 0, parameter);
        if (!genommen)
            continue;
        if (*genommen == pfad.size())
            return treffer(r, r.muster, parameter, abfrage);
        for (const Route &kind : r.kinder) {
            QHash<QString, QString> kindParameter = parameter;
            const auto weiter = passt(segmente(kind.muster), pfad, *genommen, kindParameter);
            if (weiter && *genommen + *weiter == pfad.size())
                return treffer(kind, r.muster + u'/' + kind.muster, kindParameter, abfrage);
        }
    }
    return std::nullopt;
}

} // namespace navigation
