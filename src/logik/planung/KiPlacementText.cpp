#include "logik/planung/KiPlacementText.h"

#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "models/elemente/KiPlacementAnfrage.h"
#include "models/elemente/KiPlacementLeuchtenKandidat.h"
#include "models/elemente/KiPlacementRaumKontext.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kiplacement {

namespace {

QString promptKopf(const QString &anfang, int breite)
{
    QString k = anfang;
    while (k.size() < breite)
        k += u'═';
    return k;
}

QString kompakt(const json::Json &j)
{
    return QString::fromUtf8(json::schreibe(j));
}

} // namespace

QString anfrageText(const KiPlacementAnfrage &anfrage)
{
    json::Json kandidaten = json::Json::array();
    for (qsizetype i = 0; i < anfrage.leuchten.size() && i < hoechstensKandidatenImPrompt; ++i)
        kandidaten.push_back(json::schreibe(anfrage.leuchten[i]));

    QStringList z;
    z << u"Du bist erfahrener Lichtplaner und arbeitest nach DIN EN 12464-1."_s
      << u"Schlage eine fachgerechte Leuchten-Platzierung für den unten beschriebenen Raum vor."_s
      << QString() << promptKopf(u"═══ RAUM "_s, 80) << kompakt(json::schreibe(anfrage.raumKontext))
      << QString() << promptKopf(u"═══ KATALOG (verfügbare Leuchten) "_s, 80) << kompakt(kandidaten)
      << QString() << promptKopf(u"═══ AUFGABE "_s, 80)
      << u"Wende die Lumen-Methode (Wirkungsgradverfahren) an:"_s
      << u"  1. Berechne Raumfläche A (m²) aus polygon_m."_s
      << u"  2. Berechne benötigten Gesamtlichtstrom Φ_ges = (ziel_lux_em × A) / (η_R × MF)"_s
      << u"     mit η_R ≈ 0.55–0.75 (übliche Innenraum-Wirkungsgrade) und"_s
      << u"     MF = wartungsfaktor."_s
      << u"  3. Wähle EINE passende Leuchte aus dem Katalog (CRI ≥ 80 bevorzugt,"_s
      << u"     Lichtstrom passend zur Raumgröße — keine 500-W-Hallenstrahler in 12 m²-Räumen)."_s
      << u"  4. Anzahl N = ceil(Φ_ges / lichtstrom_einzel). Cap bei "_s
            + QString::number(anfrage.maxLeuchten) + u"."_s
      << u"  5. Verteile N Leuchten in einem regelmäßigen Raster:"_s
      << u"       - Nutze SHR ≈ 1.0–1.4 × (deckenhoehe_m − nutzebene_m) als Maximalabstand."_s
      << u"       - Wandabstand a ≈ 0.5 × Leuchtenabstand (typisch 0.5–1.5 m)."_s
      << u"       - Bei länglichen Räumen: in Reihen längs der langen Seite."_s
      << u"       - Bei quadratischen Räumen: möglichst symmetrisches NxM-Raster."_s
      << u"       - Bei IsymCode 1/2 (achssymmetrisch): rotation_grad orientiert an Hauptachse."_s
      << u"  6. montagehoehe_m = deckenhoehe_m für Aufbau/Einbau, ggf. kleiner bei"_s
      << u"     Pendelleuchten (typische Pendellänge 0.3–1.0 m unter Decke)."_s << QString()
      << promptKopf(u"═══ ANTWORT-FORMAT (JSON, NUR JSON, keine Markdown-Fences) "_s, 80) << u"{"_s
      << u"  \"positionen\": ["_s
      << u"    {\"leuchten_id\": \"<id aus katalog>\", \"position_m\": [x,y], \"rotation_grad\": 0, \"montagehoehe_m\": 2.7}"_s
      << u"  ],"_s
      << u"  \"begruendung\": \"Kurze deutsche Begründung (1–3 Sätze): gewählte Leuchte + Anzahl + Raster.\","_s
      << u"  \"geschaetzter_mittel_lux\": 520,"_s << u"  \"konfidenz\": 0.8"_s << u"}"_s
      << QString() << promptKopf(u"═══ REGELN "_s, 79)
      << u"- Alle Positionen MÜSSEN innerhalb des Raum-Polygons liegen (Meter,"_s
      << u"  gleiches Koordinatensystem wie polygon_m)."_s
      << u"- Verwende NUR `id`-Werte aus dem Katalog — keine erfundenen IDs."_s
      << u"- Verwende EINE Leuchten-ID für alle Positionen (homogenes Raster), außer"_s
      << u"  ein Mix ist explizit nötig (z.B. zusätzliche Wandfluter)."_s
      << u"- konfidenz reflektiert wie sicher die Vorgaben erfüllt sind:"_s
      << u"    0.9+ wenn Raum rechteckig + Norm-Daten vollständig."_s
      << u"    0.5–0.8 wenn Raum komplexe Form oder Annahmen nötig."_s
      << u"    < 0.5 wenn Werte fehlen."_s
      << u"- Keine Erklärungen außerhalb des JSON-Objekts. Keine Markdown-Fences."_s;
    return z.join(u'\n') + u'\n';
}

QByteArray anfrageKoerper(const QString &prompt)
{
    json::Json teil = json::Json::object();
    teil["text"] = json::utf8(prompt);
    json::Json inhalt = json::Json::object();
    inhalt["parts"] = json::Json::array({teil});
    json::Json koerper = json::Json::object();
    koerper["contents"] = json::Json::array({inhalt});
    return json::schreibe(koerper);
}

QString antwortText(const QByteArray &koerper)
{
    const json::Json j = json::lies(koerper);
    if (!j.is_object() || !j.contains("candidates") || !j["candidates"].is_array()
        || j["candidates"].empty())
        return {};
    const json::Json &kandidat = j["candidates"][0];
    if (!kandidat.is_object() || !kandidat.contains("content") || !kandidat["content"].is_object())
        return {};
    const json::Json &inhalt = kandidat["content"];
    if (!inhalt.contains("parts") || !inhalt["parts"].is_array() || inhalt["parts"].empty())
        return {};
    const json::Json &teil = inhalt["parts"][0];
    if (!teil.is_object() || !teil.contains("text") || !teil["text"].is_string())
        return {};
    return json::text(teil["text"].get<std::string>());
}

QString bereinige(const QString &antwort)
{
    static const QRegularExpression zaun(u"```json?|```"_s);
    QString t = antwort;
    t.remove(zaun);
    return t.trimmed();
}

} // namespace kiplacement
