#include "oberflaeche/seiten/DatenschutzSeite.h"

#include "kern/Betreiber.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/InfoKarte.h"
#include "oberflaeche/design/Symbol.h"
#include "plattform/UrlOeffner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString DatenschutzSeite::erklaerungsAdresse()
{
    return QString::fromUtf8(betreiber::webseite) + u"/datenschutz"_s;
}

DatenschutzSeite::DatenschutzSeite(UrlOeffner &oeffner,
                                   std::function<void()> zurueck,
                                   QWidget *parent)
    : SeitenRahmen({u"Datenschutz"_s, 1100, std::move(zurueck), true}, parent)
    , m_oeffner(oeffner)
{
    setObjectName(u"datenschutzSeite"_s);

    auto *verantwortlich =
        new InfoKarte(u"Verantwortlicher"_s, u"person_outline"_s, farbe::primaer);
    verantwortlich->fuegeTextHinzu(
        u"Verantwortlicher im Sinne der Datenschutz-Grundverordnung (DSGVO):\n\n"_s
        + QStringList {QString::fromUtf8(betreiber::name),
                       QString::fromUtf8(betreiber::strasse),
                       QString::fromUtf8(betreiber::ort),
                       u"Deutschland"_s,
                       u"E-Mail: "_s + QString::fromUtf8(betreiber::datenschutzEmail)}
              .join(u'\n'));
    inhalt()->addWidget(verantwortlich);

    auto *cloud =
        new InfoKarte(u"Grundsatz: Cloud-Synchronisierung"_s, u"cloud_done"_s, farbe::erfolg);
    cloud->fuegeTextHinzu(u"Quorvane ist eine cloudbasierte Anwendung. Sobald du angemeldet bist, "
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
    inhalt()->addWidget(cloud);

    auto *voll = new QFrame;
    voll->setProperty("karte", true);
    auto *vollSpalte = new QVBoxLayout(voll);
    vollSpalte->setContentsMargins(16, 16, 16, 16);
    vollSpalte->setSpacing(0);
    auto *kopf = new QHBoxLayout;
    kopf->setSpacing(8);
    kopf->addWidget(symbol::label(u"open_in_new"_s, QColor::fromRgba(farbe::warnung), 18, voll));
    auto *titel = new QLabel(u"Vollständige Datenschutzerklärung"_s, voll);
    titel->setStyleSheet(u"color: %1; font-size: 13px; font-weight: 600; border: none;"_s.arg(
        farbe::css(farbe::warnung)));
    kopf->addWidget(titel, 1);
    vollSpalte->addLayout(kopf);
    vollSpalte->addSpacing(10);
    auto *trenner = new QFrame(voll);
    trenner->setProperty("trenner", true);
    vollSpalte->addWidget(trenner);
    vollSpalte->addSpacing(10);
    auto *text = new QLabel(
        u"Die ausführliche Datenschutzerklärung mit allen Details zu Firebase-Diensten, KI-Scan, "
        "HR-/Personaldaten, Berechtigungen und deinen DSGVO-Rechten findest du auf unserer "
        "Website. Dort "
        "kannst du auch direkt einen DSGVO-Antrag stellen."_s,
        voll);
    text->setWordWrap(true);
    text->setStyleSheet(u"color: %1; font-size: 13px; border: none;"_s.arg(
        farbe::css(farbe::textSekundaerAufDunkel)));
    vollSpalte->addWidget(text);
    vollSpalte->addSpacing(16);
    auto *knopf = new QPushButton(
        symbol::icon(u"open_in_new"_s, Qt::white, 18), u"Im Browser öffnen"_s, voll);
    knopf->setObjectName(u"imBrowserOeffnen"_s);
    knopf->setMinimumHeight(48);
    connect(knopf, &QPushButton::clicked, this, &DatenschutzSeite::oeffneWeb);
    vollSpalte->addWidget(knopf);
    vollSpalte->addSpacing(8);
    auto *adresse = new QLabel(erklaerungsAdresse(), voll);
    adresse->setStyleSheet(u"color: %1; font-size: 11px; border: none;"_s.arg(
        farbe::css(farbe::textSekundaerAufDunkel)));
    vollSpalte->addWidget(adresse);
    inhalt()->addWidget(voll);

    auto *kontakt =
        new InfoKarte(u"Kontakt & Datenschutzanfragen"_s, u"mail_outline"_s, farbe::primaer);
    kontakt->fuegeTextHinzu(u"Bei Fragen zum Datenschutz oder zur Löschung deiner Daten:\n\n"_s
                            + QString::fromUtf8(betreiber::datenschutzEmail)
                            + u"\n\nWir antworten in der Regel innerhalb von 3–5 Werktagen."_s);
    inhalt()->addWidget(kontakt);
    inhalt()->addSpacing(80);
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
