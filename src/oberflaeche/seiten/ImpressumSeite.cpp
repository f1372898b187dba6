#include "oberflaeche/seiten/ImpressumSeite.h"

#include "kern/Betreiber.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/InfoKarte.h"
#include "oberflaeche/design/Karte.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString t(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

namespace {

InfoKarte *karteUeberApp()
{
    auto *app = new InfoKarte(u"Über die App"_s, u"info_outline"_s, Ton::primaer);
    app->fuegeInfoZeileHinzu(u"App"_s, u"Quorvane"_s);
    const QString version = QApplication::applicationVersion();
    app->fuegeInfoZeileHinzu(u"Version"_s, version.isEmpty() ? u"…"_s : version);
    app->fuegeInfoZeileHinzu(u"Zweck"_s, u"Professionelle Lichtplanung & Begehungsdokumentation"_s);
    app->fuegeInfoZeileHinzu(u"Plattform"_s, u"Android · iOS · Windows · macOS"_s);
    return app;
}

InfoKarte *karteAnbieter()
{
    auto *anbieter =
        new InfoKarte(u"Anbieter / Verantwortlicher"_s, u"person_outline"_s, Ton::warnung);
    anbieter->fuegeInfoZeileHinzu(u"Name"_s, t(betreiber::name));
    anbieter->fuegeInfoZeileHinzu(u"Adresse"_s, t(betreiber::strasse));
    anbieter->fuegeInfoZeileHinzu({}, t(betreiber::ort));
    anbieter->fuegeInfoZeileHinzu(u"Telefon"_s, t(betreiber::telefon));
    anbieter->fuegeInfoZeileHinzu(u"E-Mail"_s, t(betreiber::email));
    anbieter->fuegeInfoZeileHinzu(u"USt-IdNr."_s, t(betreiber::ustId));
    return anbieter;
}

InfoKarte *karteNormen()
{
    auto *normen = new InfoKarte(u"Normen & Datenquellen"_s, u"rule"_s, Ton::akzent);
    const QList<std::pair<QString, QString>> normZeilen {
        {u"Beleuchtung"_s, u"DIN EN 12464-1:2021 (Innenräume)"_s},
        {{}, u"DIN EN 12464-2:2014 (Außenräume)"_s},
        {{}, u"ASR A3.4 (Arbeitsstätten)"_s},
        {{}, u"DIN EN 12193 (Sportstätten)"_s},
        {u"Notlicht"_s, u"DIN EN 1838:2025 · DIN VDE V 0108-100"_s},
        {u"Tageslicht"_s, u"DIN EN 17037"_s},
        {u"Energie"_s, u"DIN EN 15193-1 (LENI)"_s},
        {u"UGR"_s, u"CIE 117 Tabellenverfahren"_s},
        {u"LDT-Format"_s, u"EULUMDAT (LDT)"_s},
        {u"DALI"_s, u"IEC 62386"_s},
        {u"KNX"_s, u"ISO/IEC 14543-3"_s},
        {u"Großhandel"_s, u"DATANORM 4.0 / 5.0 (Artikel-Stammdaten)"_s},
        {{}, u"UGL 4.0 (Bestell-/Anfrage-Schnittstelle)"_s},
        {u"Elektro"_s, u"VDE 0100, DIN VDE 0100-410 (RCD-Pflicht)"_s},
    };
    for (const auto &[label, wert] : normZeilen)
        normen->fuegeInfoZeileHinzu(label, wert);
    return normen;
}

InfoKarte *karteMarken()
{
    auto *marken = new InfoKarte(u"Markenrechte & Hersteller"_s, u"copyright"_s, Ton::akzent);
    marken->fuegeInfoZeileHinzu(u"Hinweis"_s,
                                u"Genannte Marken-, Produkt- und Artikelbezeichnungen (z. B. Jung "
                                u"AS 500, Kaiser, Lunatone, Steinel, "
                                "Ledvance, Helvar, Tridonic, F-Tronic, ABB, Hager, MDT, DEHN) sind "
                                "Eigentum der jeweiligen Hersteller. "
                                "Sie werden in dieser App ausschließlich zur Identifikation von "
                                "Bauteilen und zur Auto-Vorwahl in "
                                "Stücklisten / Anfragen / Angeboten verwendet. Es besteht keine "
                                "geschäftliche Verbindung oder "
                                "Empfehlung durch die genannten Hersteller."_s);
    marken->fuegeInfoZeileHinzu(
        u"Quellen"_s,
        u"Artikelnummern stammen aus öffentlich zugänglichen Hersteller-Online-Katalogen und "
        u"können vom Nutzer "
        "jederzeit geändert oder durch eigene App-Stamm-Artikel ersetzt werden."_s);
    return marken;
}

InfoKarte *karteNutzungskreis()
{
    auto *kreis = new InfoKarte(u"Nutzungskreis"_s, u"business"_s, Ton::erfolg);
    kreis->fuegeInfoZeileHinzu(u"Zielgruppe"_s, u"Ausschließlich gewerbliche Nutzer (B2B)"_s);
    kreis->fuegeInfoZeileHinzu(
        u"Hinweis"_s,
        u"Das Angebot von Quorvane richtet sich ausschließlich an Unternehmer im Sinne "
        "von § 14 BGB. Eine Nutzung durch Verbraucher (§ 13 BGB) ist nicht vorgesehen."_s);
    return kreis;
}

QWidget *haftungsHinweis()
{
    auto *kasten = new Karte({{}, {}, Ton::neutral, Karte::Grund::getoent});
    auto *hinweis = design::text(
        u"Alle Berechnungen dienen der Planungsunterstützung und ersetzen keine normkonforme "
        u"Lichtplanung durch "
        "einen qualifizierten Fachplaner. Für die Richtigkeit der Messwerte ist der Anwender verantwortlich."_s,
        TextStil::klein);
    hinweis->setObjectName(u"impressumHinweis"_s);
    kasten->fuegeHinzu(hinweis);
    return kasten;
}

} // namespace

ImpressumSeite::ImpressumSeite(std::function<void()> zurueck, QWidget *parent)
    : SeitenRahmen({u"Impressum"_s, 1100, std::move(zurueck), true}, parent)
{
    setObjectName(u"impressumSeite"_s);
    inhalt()->addWidget(karteUeberApp());
    inhalt()->addWidget(karteAnbieter());
    inhalt()->addWidget(karteNormen());
    inhalt()->addWidget(karteMarken());
    inhalt()->addWidget(karteNutzungskreis());
    inhalt()->addWidget(haftungsHinweis());
    inhalt()->addSpacing(abstaende::fussFreiraum);
}
