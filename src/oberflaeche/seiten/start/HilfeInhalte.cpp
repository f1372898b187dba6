#include "oberflaeche/seiten/start/HilfeInhalte.h"

using namespace Qt::StringLiterals;

namespace hilfe {

const QList<WissensAbschnitt> &normen()
{
    static const QList<WissensAbschnitt> abschnitte {
        {u"DIN EN 12464-1 – Beleuchtung von Arbeitsstätten (Innen)"_s,
         u"Die zentrale Norm für Innenräume legt je Raumnutzung die Mindest-Beleuchtungsstärke, "
         "die Gleichmäßigkeit und die Blendungsgrenze fest.\n\n"
         "• Büro: 500 lx, UGR ≤ 19, Ra ≥ 80\n"
         "• Flur: 100 lx, UGR ≤ 28\n"
         "• Grobe Fertigung: 300 lx, UGR ≤ 25\n"
         "• OP-Saal: 1.000 lx, UGR ≤ 19, Ra ≥ 90\n\n"
         "Alle Werte aus Anhang A der Ausgabe 2021 sind im System hinterlegt."_s},
        {u"DIN EN 12464-1:2021 – Wand, Decke, zylindrisch & Modelling"_s,
         u"Die Ausgabe 2021 ergänzt raumbezogene Größen, im System mit dem Zusatz „(2021)“ "
         "gekennzeichnet.\n\n"
         "• Mittlere Wand-, Decken- und zylindrische Beleuchtungsstärke: die Werte der "
         "Normtabelle für die Sehaufgabe; wo sie keine nennt, steht „nicht tabelliert“ statt "
         "eines Urteils\n"
         "• Gleichmäßigkeit dieser Flächen mindestens 0,10\n"
         "• Modelling: empfohlen 0,30 bis 0,60, nur zur Information"_s},
        {u"3-Zonen-Modell (DIN EN 12464-1 Clause 4.2, Table 2)"_s,
         u"Bereich der Sehaufgabe, unmittelbarer Umgebungsbereich und Hintergrund werden je mit "
         "eigenem Raster berechnet.\n\n"
         "• Umgebungsbereich abgestuft, z. B. 500 lx → 300 lx, 300 lx → 200 lx\n"
         "• Hintergrund mindestens ein Drittel des Umgebungsbereichs, mindestens 100 lx"_s},
        {u"Randzone & Messraster"_s,
         u"Eine Randzone bleibt bei der Berechnung außen vor: der größere Wert aus 0,5 m und dem "
         "0,1-fachen der kürzesten Raumseite; bei Fluren und Verkehrsflächen keine.\n\n"
         "• Mindestanzahl Rasterpunkte nach Raumindex: k < 1: 4, < 2: 9, < 3: 16, < 4: 25, "
         "sonst mindestens 36\n"
         "• Nutzebene: 0,85 m Büro, 0,0 m Flur, 0,75 m Werkbank"_s},
        {u"Wartungsfaktor MF"_s,
         u"Innen gilt standardmäßig 0,80; sehr saubere Räume 0,85 bis 0,90, schmutzige Industrie "
         "0,60 bis 0,70.\n\n"
         "Ein Wartungsfaktor von 0,80 bedeutet 25 % mehr Licht im Neuzustand."_s},
        {u"DIN, ASR & Empfehlung – welche Werte gelten?"_s,
         u"Die Nutzungsauswahl bietet drei Wertequellen als Filter: DIN, ASR und die Empfehlung "
         u"für "
         "private Räume.\n\n"
         "• ASR ist für Arbeitsstätten rechtlich bindend\n"
         "• DIN beschreibt den Stand der Technik\n"
         "• Die Empfehlung gilt für Wohnräume ohne Normvorgabe"_s},
        {u"ASR A3.4 – Beleuchtung von Arbeitsstätten"_s,
         u"Die rechtlich bindende Arbeitsstättenregel, z. B. Flur 50 lx, Treppe 100 lx, "
         "Büroarbeit 500 lx. Sie nennt keine eigenen UGR-Grenzen; das System setzt UGR ≤ 28 an, "
         "strenger für Büro und Gesundheitswesen. Einträge mit „(ASR A3.4)“ tragen ihre Werte."_s},
        {u"DIN EN 12464-2 – Arbeitsstätten im Freien"_s,
         u"Die Norm für Arbeitsplätze im Freien wie Parkplätze, Verladezonen und Baustellen. "
         "Blendung wird als GR-Klasse (45, 50, 55) bewertet, ausgewertet auf Bodenhöhe."_s},
        {u"DIN EN 12193 – Sportstättenbeleuchtung"_s,
         u"Beleuchtungsklassen I bis III je nach Wettkampfniveau, mit Anforderungen an die "
         "vertikale Beleuchtungsstärke und die Blendung GR."_s},
        {u"DIN EN 1838:2025 – Notbeleuchtung"_s,
         u"• Rettungswege mindestens 1 lx über die Wegbreite\n"
         "• Antipanikbereiche mindestens 0,5 lx\n"
         "• Betriebsdauer mindestens 1 h (1 bis 3 h je Bereich)\n\n"
         "Gerechnet wird nur mit direktem Licht, ohne Radiosity."_s},
        {u"Rettungszeichen & Betriebsdauer (DIN EN 1838 / ISO 7010)"_s,
         u"Erkennungsweite = Zeichenhöhe × 100 (angestrahlt) oder × 200 (hinterleuchtet).\n\n"
         "Betriebsdauern 1 h, 3 h, 8 h und Zentralbatterie sind je Leuchte wählbar."_s},
        {u"DIN EN 15193-1 – Energiebedarf (LENI)"_s,
         u"LENI in kWh je m² und Jahr. Eigene Klassen: A ≤ 3,0, B ≤ 5,0, C ≤ 7,0, D ≤ 9,0, "
         "E ≤ 11,0, F ≤ 14,0, G darüber.\n\n"
         "Referenzwerte: Büro 9,0, Bildung 7,0, Gesundheit 14,0, Lager 5,0, Verkehr 5,0, "
         "Außen 3,0."_s},
        {u"DALI (IEC 62386)"_s,
         u"Höchstens 64 Adressen je Segment und 250 mA je Linie, 2 mA je Gerät.\n\n"
         "Topologien: zentral, Einzelraum Unterputz, DALI mit KNX."_s},
        {u"KNX (ISO/IEC 14543)"_s,
         u"Höchstens 64 Geräte je Linie, Linienkoppler ab Linie 2, Spannungsversorgung 160 mA "
         "oder 320 mA; Aktor 10 mA, Taster oder Sensor 5 mA."_s},
        {u"VDE 0100-701/-702 – Feuchtraumschutz"_s,
         u"• Bäder: Bereiche 0 bis 2, Fehlerstrom-Schutzeinrichtung höchstens 30 mA Pflicht\n"
         "• Schwimmbäder: SELV höchstens 12 V AC im Bereich 0\n\n"
         "Raumtypen tragen einen Vermerk für die FI-Pflicht."_s},
    };
    return abschnitte;
}

const QList<WissensAbschnitt> &berechnung()
{
    static const QList<WissensAbschnitt> abschnitte {
        {u"Raumindex k"_s,
         u"k = (L × B) / (H_montage × (L + B)). Kleine Werte stehen für schmale, hohe Räume mit "
         "viel Wandanteil, große für weite, flache Räume.\n\n"
         "H_montage = Deckenhöhe minus Nutzebene (standardmäßig 0,85 m)."_s},
        {u"Schnellcheck (Lumenmethode)"_s,
         u"n = (E_ziel × A) / (Φ_Leuchte × η × MF) mit dem Wartungsfaktor 0,80 als Vorgabe."_s},
        {u"Lux-Grid (Punktberechnungsmethode)"_s,
         u"Ein Raster von 0,5 m auf der Nutzebene; je Punkt E = I(γ, C) × cos³(γ) / h² mit "
         "bilinearer Interpolation der Lichtstärketabelle. Punkte außerhalb des Raumpolygons "
         "zählen nicht."_s},
        {u"Radiosity (Reflexionsanteil)"_s,
         u"Der indirekte Anteil in 8 Iterationen von B_i = ρ_i × (E_direkt_i + Σ F_ij × B_j).\n\n"
         "• Reflexionsgrade: Decke 0,70, Wand 0,50, Boden 0,20\n"
         "• Für die Notbeleuchtung nicht verwendet"_s},
        {u"UGR – Unified Glare Rating (CIE 117 / CIE 190)"_s,
         u"UGR = 8 · log(0,25/Lb · Σ(I²·ω / p²)) mit dem Positionsindex p.\n\n"
         "Grenzen: 16 Zeichnen, 19 Büro, 22 feine Industrie, 25 grobe Arbeiten."_s},
        {u"LENI-Berechnung (DIN EN 15193-1)"_s,
         u"LENI = P_inst × (t_D + F_O × t_N) / A.\n\n"
         "• Betriebsstunden: Büro 2.250 / 250 h, Lager 1.500 / 100 h\n"
         "• Abwesenheitsfaktor: 1,0 ohne Steuerung, 0,9 mit Schalter, 0,4 mit Präsenzmelder und "
         "DALI – aus der gesetzten Steuerung übernommen"_s},
        {u"HCL – Human Centric Lighting"_s,
         u"Farbtemperatur und Niveau folgen dem Tag in vier Abschnitten (6–9, 9–15, 15–18, "
         "18–22 Uhr). Profile für Büro, Industrie, Schule und Klinik."_s},
        {u"Leuchtenanordnung (automatisch)"_s,
         u"• Panels und Downlights: Rechteckraster\n"
         "• Lichtbänder: parallele Reihen mit Zubehör\n"
         "• Hallenleuchten: weites Raster mit 1,5 × Montagehöhe"_s},
    };
    return abschnitte;
}

const QList<WissensAbschnitt> &lichtgroessen()
{
    static const QList<WissensAbschnitt> abschnitte {
        {u"Grundgrößen der Lichttechnik"_s,
         u"• Lichtstrom Φ in Lumen (lm)\n"
         "• Lichtstärke I in Candela (cd), Raumwinkel in Steradiant (sr)\n"
         "• Beleuchtungsstärke E in Lux (lx = lm/m²)\n"
         "• Leuchtdichte L in cd/m²\n"
         "• Lichtausbeute in lm/W"_s},
        {u"LORL – Light Output Ratio Luminaire"_s,
         u"LORL = Φ_Leuchte / Φ_Lampe, typisch 0,6 bis 0,9 bei konventionellen Leuchten, 1,0 bei "
         "LED-Angaben absolut. Der Wert kommt aus der Lichtverteilungsdatei."_s},
        {u"Gleichmäßigkeit U₀ = Emin / Em"_s,
         u"Schwellen: 0,60 im Bereich der Sehaufgabe, 0,40 im Umgebungsbereich. "
         "Unterschreitungen werden rot markiert."_s},
        {u"Zylindrische Beleuchtungsstärke Ēz"_s,
         u"Gemessen in 1,2 m Höhe für sitzende Personen, direkter plus reflektierter Anteil, "
         "angezeigt mit „(2021)“."_s},
        {u"Modelling (Ēz / Ē)"_s,
         u"Verhältnis von zylindrischer zu horizontaler Beleuchtungsstärke: unter 0,3 flach, "
         "0,30 bis 0,60 Ziel, über 0,6 hart."_s},
        {u"Farbwiedergabe: CRI Ra (CIE 013.3:1995)"_s,
         u"Ra mindestens 80 für Arbeitsplätze, mindestens 90 für farbkritische Arbeiten."_s},
        {u"Farbwiedergabe: R9 (Sattrot)"_s,
         u"R9 über 50 für Lebensmittel und Medizin, über 90 für Kunst."_s},
        {u"TM-30 (IES Technischer Bericht)"_s,
         u"Farbtreue Rf und Farbumfang Rg; für den Handel Rf ≥ 85 bei Rg 95 bis 110."_s},
        {u"Farbtemperatur CCT [K]"_s,
         u"• 2.700 K wohnlich, 3.000 K Gastronomie und Handel\n"
         "• 4.000 K Büro und Industrie\n"
         "• 5.000 bis 6.500 K Prüfplätze und Tageslichtergänzung\n\n"
         "Tunable White stellt die Farbtemperatur stufenlos ein."_s},
        {u"Dimm-Verfahren im Vergleich"_s,
         u"Phasenanschnitt, Phasenabschnitt, 1–10 V und DALI: von einfach und günstig bis "
         "adressierbar mit Rückmeldung."_s},
        {u"Blendung: psychologisch vs. physiologisch"_s,
         u"Psychologische Blendung (UGR) stört das Wohlbefinden, physiologische Blendung "
         "(Schleierleuchtdichte) mindert das Sehvermögen."_s},
        {u"Flimmern & SVM (Stroboscopic Visibility Measure)"_s,
         u"Flimmerprozent als einfache Kennzahl; SVM unter 0,4 und PstLM unter 1,0 gelten als "
         "unkritisch."_s},
    };
    return abschnitte;
}

} // namespace hilfe
