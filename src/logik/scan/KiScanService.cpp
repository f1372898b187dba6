#include "logik/scan/KiScanService.h"

#include "kern/Zahl.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace scan {

KiScanFehler::KiScanFehler(const QString &meldung)
    : std::runtime_error(meldung.toStdString())
    , m_meldung(meldung)
{}

QString KiScanFehler::text() const
{
    return u"KiScanFehler: "_s + m_meldung;
}

QString betragText(double euro)
{
    return zahl::fest(euro, 2, u',') + u" €"_s;
}

QString titelText(const PdfAngebotsErgebnis &e)
{
    QString wer = !e.firma.isEmpty()   ? e.firma
        : !e.ansprechpartner.isEmpty() ? e.ansprechpartner
                                       : u"Unbekannt"_s;
    QString text = u"Angebot: "_s + wer;
    if (e.betrag)
        text += u' ' + betragText(*e.betrag);
    return text;
}

QString beschreibungsText(const PdfAngebotsErgebnis &e)
{
    QString text = u"📄 Automatisch eingelesen via KI-Scan\n\n"_s;
    const auto zeile = [&text](const QString &label, const QString &wert) {
        if (!wert.isEmpty())
            text += label + wert + u'\n';
    };
    zeile(u"Firma: "_s, e.firma);
    zeile(u"Ansprechpartner: "_s, e.ansprechpartner);
    zeile(u"Kundennr.: "_s, e.kundennummer);
    zeile(u"Kommission: "_s, e.kommission);
    if (e.betrag)
        zeile(u"Betrag: "_s, betragText(*e.betrag));
    if (e.datum)
        zeile(u"Datum: "_s, e.datum->toString(u"dd.MM.yyyy"_s));
    return text.trimmed();
}

KiScanService &KiScanService::instanz()
{
    static KiScanService dienst;
    return dienst;
}

QFuture<PdfAngebotsErgebnis> KiScanService::analysierePdfAngebot(const QByteArray &) const
{
    return QtFuture::makeExceptionalFuture<PdfAngebotsErgebnis>(
        std::make_exception_ptr(KiScanFehler(nichtVerfuegbarText)));
}

QFuture<ArtikelScanErgebnis> KiScanService::analysiereArtikelFoto(const QByteArray &) const
{
    return QtFuture::makeExceptionalFuture<ArtikelScanErgebnis>(
        std::make_exception_ptr(KiScanFehler(nichtVerfuegbarText)));
}

QFuture<AudioTranskriptionsErgebnis>
KiScanService::transkribierAudio(const QString &pfad, const QStringList &teilnehmerNamen) const
{
    const auto fehler = [](const QString &meldung) {
        return QtFuture::makeExceptionalFuture<AudioTranskriptionsErgebnis>(
            std::make_exception_ptr(KiScanFehler(meldung)));
    };
    if (!QFileInfo(pfad).isFile())
        return fehler(u"Audio-Datei nicht gefunden."_s);
    QFile datei(pfad);
    // only the size is needed: the recording is never changed and never sent
    if (!datei.open(QIODevice::ReadOnly) || datei.size() == 0)
        return fehler(u"Audio-Datei ist leer."_s);
    (void)audioPromptErstellen(teilnehmerNamen);
    return fehler(u"Desktop-Transkription: Kein API-Key konfiguriert.\n"
                  u"Bitte den Dienstschlüssel beim Bauen der Anwendung als "
                  u"GEMINI_DESKTOP_API_KEY angeben."_s);
}

QString KiScanService::audioPromptErstellen(const QStringList &teilnehmerNamen)
{
    QStringList zitiert;
    for (const QString &n : teilnehmerNamen)
        zitiert << u'"' + n + u'"';
    const QString liste = zitiert.isEmpty() ? u"\"A\", \"B\", \"C\" usw."_s : zitiert.join(u", "_s);
    const QString erster = teilnehmerNamen.isEmpty() ? u"A"_s : teilnehmerNamen.first();
    const QString vorlage = u"{\"sprecher\":[\"%1\"],\"segmente\":[{\"sprecher\":\"%1\","
                            u"\"text\":\"...\",\"startMs\":0,\"endeMs\":5000}]}"_s.arg(erster);
    const QStringList zeilen {
        u"Du bist Transkriptions-Assistent für Lichtplanungs-Beratungsgespräche."_s,
        u"Transkribiere diese Audioaufnahme vollständig und erkenne Sprecherwechsel."_s,
        u"Sprecher-Bezeichnungen: "_s + liste,
        u"Antworte NUR mit validem JSON ohne Markdown-Fences:"_s,
        vorlage,
        QString(),
        u"Regeln:"_s,
        u"- Jeden Sprecherwechsel als neues Segment erfassen."_s,
        u"- startMs / endeMs: Millisekunden seit Aufnahme-Beginn — 0 wenn nicht bestimmbar."_s,
        u"- Wenn nur ein Sprecher erkennbar: alle Segmente mit sprecher:\""_s + erster + u"\"."_s,
        u"- Fachbegriffe korrekt erfassen:"_s,
        u"  Steuerung: DALI, KNX, Dimmer, Sensor, Präsenzmelder, Bewegungsmelder, "
        u"Tageslichtsensor, Tastdimmer, Schaltaktor, Gruppenadresse, ETS, Busleitung, "
        u"Linienkoppler, Bereichskoppler, Gateway, Push-Dim, TRIAC, Phasenabschnitt, "
        u"Phasendimmer, 1-10V, Konstantlichtregelung, Human Centric Lighting, HCL, Tunable "
        u"White."_s,
        u"  Leuchtmittel & Vorschaltgeräte: LED, Leuchtmittel, Retrofit, Leuchtstoffröhre, T5, "
        u"T8, HO, EVG, KVG, VVG, Vorschaltgerät, Starter, Drossel, Trafo, Halogen, HID, HQL, "
        u"HQI, NAV, NDL, CDM, CMH, Keramikbrenner, LED-Treiber, Konverter, Konstantstrom, "
        u"Konstantspannung, dimmbar, nicht dimmbar."_s,
        u"  Lichtplanung & Normen: Lux, Luxwert, Beleuchtungsstärke, UGR, Blendung, "
        u"Gleichmäßigkeit, Wartungsfaktor, Nutzebene, Reflexionsgrad, Raumwirkungsgrad, "
        u"Lichtausbeute, Lichtstrom, Lumen, Candela, Leuchtdichte, Lichtfarbe, Farbtemperatur, "
        u"Kelvin, CRI, Ra-Wert, DIN EN 12464, DIN 18032, DALI-2, Notbeleuchtung, "
        u"Sicherheitsbeleuchtung, Rettungszeichenleuchte, Antipanikbeleuchtung, EN 1838, "
        u"Betriebsdauer, Einzelbatterie, Zentralbatterie, LENI, Energieeffizienz, "
        u"Energieklasse."_s,
        u"  Leuchtentypen: Downlight, Strahler, Pendelleuchte, Wannenleuchte, "
        u"Feuchtraumleuchte, Lichtband, LED-Lichtband, Einbauleuchte, Aufbauleuchte, "
        u"Außenleuchte, Mastleuchte, Flutlicht, Wandleuchte, Deckenleuchte, Büroleuchte, "
        u"Rasterleuchte, Spiegelrasterleuchte, Linienleuchte, Lichtschwert, Pollerleuchte."_s,
        u"  Elektroinstallation: Unterverteilung, Schalter, Steckdose, Wandauslass, NYM, "
        u"DALI-Bus, KNX-Bus, Kabelkanal, Kabelpritschen, Leerrohr, Schutzklasse, "
        u"IP-Schutzart, SELV, Absicherung, FI-Schutzschalter, Leitungsschutzschalter."_s,
        u"- Dialekt oder schlechte Qualität: trotzdem bestmöglich transkribieren, unsichere "
        u"Stellen mit [?] markieren."_s,
        u"- Keine Erklärungen, NUR JSON."_s,
    };
    return zeilen.join(u'\n') + u'\n';
}

bool offlineWeiter(const KiScanFehler &fehler)
{
    return fehler.meldung().contains(u"Kein Internet"_s)
        || fehler.meldung().contains(u"nicht verfügbar"_s);
}

} // namespace scan
