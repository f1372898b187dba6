#include "oberflaeche/seiten/DatenschutzSeite.h"

#include "kern/Betreiber.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/InfoKarte.h"
#include "plattform/UrlOeffner.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString DatenschutzSeite::erklaerungsAdresse()
{
    return QString::fromUtf8(betreiber::webseite) + u"/datenschutz"_s;
}

namespace {

QString datenschutzText(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

InfoKarte *karteVerantwortlicher()
{
    auto *karte = new InfoKarte(u"Verantwortlicher"_s, u"person_outline"_s, Ton::primaer);
    karte->fuegeLesetextHinzu(
        u"Verantwortlicher im Sinne der Datenschutz-Grundverordnung (DSGVO):\n\n"_s
        + QStringList {datenschutzText(betreiber::name),
                       datenschutzText(betreiber::strasse),
                       datenschutzText(betreiber::ort),
                       u"Deutschland"_s,
                       u"E-Mail: "_s + datenschutzText(betreiber::datenschutzEmail)}
              .join(u'\n'));
    return karte;
}

InfoKarte *karteCloud()
{
    auto *karte =
        new InfoKarte(u"Grundsatz: Cloud-Synchronisierung"_s, u"cloud_done"_s, Ton::erfolg);
    karte->fuegeLesetextHinzu(
        u"Quorvane ist eine cloudbasierte Anwendung. Sobald du angemeldet bist, "
        u"werden alle Geschäftsdaten, "
        "die du in der App anlegst (Projekte, Kunden, Lieferanten, Aufgaben, "
        "Belege und bei Firmen auch "
        "Personaldaten), im Hintergrund mit dem Cloud-Dienst (Firebase, Google "
        "LLC) synchronisiert. Die "
        "lokale Speicherung dient nur als Zwischenspeicher, damit die App auch "
        "ohne Internet funktioniert, "
        "etwa auf der Baustelle. Ohne Anmeldung werden keine Inhalte "
        "synchronisiert; übertragen werden dann "
        "nur anonyme Stabilitäts- und Nutzungsstatistiken."_s);
    return karte;
}

InfoKarte *karteKontakt()
{
    auto *karte =
        new InfoKarte(u"Kontakt & Datenschutzanfragen"_s, u"mail_outline"_s, Ton::primaer);
    karte->fuegeLesetextHinzu(u"Bei Fragen zum Datenschutz oder zur Löschung deiner Daten:\n\n"_s
                              + datenschutzText(betreiber::datenschutzEmail)
                              + u"\n\nWir antworten in der Regel innerhalb von 3–5 Werktagen."_s);
    return karte;
}

} // namespace

DatenschutzSeite::DatenschutzSeite(UrlOeffner &oeffner,
                                   std::function<void()> zurueck,
                                   QWidget *parent)
    : SeitenRahmen({u"Datenschutz"_s, 1100, std::move(zurueck), true}, parent)
    , m_oeffner(oeffner)
{
    setObjectName(u"datenschutzSeite"_s);
    inhalt()->addWidget(karteVerantwortlicher());
    inhalt()->addWidget(karteCloud());
    inhalt()->addWidget(karteVollstaendig());
    inhalt()->addWidget(karteKontakt());
    inhalt()->addSpacing(abstaende::fussFreiraum);
}

QWidget *DatenschutzSeite::karteVollstaendig()
{
    auto *karte =
        new InfoKarte(u"Vollständige Datenschutzerklärung"_s, u"open_in_new"_s, Ton::warnung);
    karte->fuegeLesetextHinzu(
        u"Die ausführliche Datenschutzerklärung mit allen Details zu Firebase-Diensten, KI-Scan, "
        "HR-/Personaldaten, Berechtigungen und deinen DSGVO-Rechten findest du auf unserer "
        "Website. Dort kannst du auch direkt einen DSGVO-Antrag stellen."_s);
    auto *knopf = design::primaerKnopf(u"Im Browser öffnen"_s, karte, u"open_in_new"_s);
    knopf->setObjectName(u"imBrowserOeffnen"_s);
    connect(knopf, &QPushButton::clicked, this, &DatenschutzSeite::oeffneWeb);
    karte->fuegeHinzu(knopf);
    karte->fuegeHinzu(design::text(erklaerungsAdresse(), TextStil::klein));
    return karte;
}

void DatenschutzSeite::oeffneWeb()
{
    bool ok = false;
    try {
        ok = m_oeffner.oeffne(QUrl(erklaerungsAdresse()));
    } catch (const std::exception &) {
        ok = false;
    }
    if (!ok)
        Hinweisleiste::zeigeIn(this,
                               u"Konnte die Website nicht öffnen: "_s + erklaerungsAdresse(),
                               Hinweisleiste::Art::fehler);
}
