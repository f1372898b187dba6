#include "oberflaeche/konto/OnboardingSeite.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/ZentrierteSpalte.h"
#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Uhr.h"
#include "plattform/audio/Audiorekorder.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The voice reference: long enough to recognise a voice, short enough not to bother anyone.
constexpr int aufnahmeSekunden = 5;
constexpr int sekundeMs = 1000;

constexpr AufnahmeKonfiguration stimmKonfiguration {
    AufnahmeKonfiguration::Kodierung::aacLc, 64'000, 44'100, 2, false, false, false};

QLabel *text(const QString &t, const QString &stil, QWidget *eltern)
{
    auto *l = new QLabel(t, eltern);
    l->setWordWrap(true);
    l->setStyleSheet(u"background: transparent; "_s + stil);
    return l;
}

QFrame *punkt(QWidget *eltern)
{
    auto *p = new QFrame(eltern);
    p->setFixedHeight(8);
    return p;
}

void faerbe(QFrame *p, int breite, QRgb farbe, double deckkraft = 1.0)
{
    p->setFixedWidth(breite);
    p->setStyleSheet(u"background: %1; border-radius: 4px;"_s.arg(farbe::css(farbe, deckkraft)));
}

QWidget *vorteil(const QString &icon, const QString &t, QWidget *eltern)
{
    auto *zeile = new QWidget(eltern);
    auto *l = new QHBoxLayout(zeile);
    l->setContentsMargins(0, 4, 0, 4);
    l->setSpacing(10);
    l->addWidget(symbol::label(icon, QColor::fromRgba(farbe::akzent), 18, zeile), 0, Qt::AlignTop);
    l->addWidget(
        text(t, u"color: %1; font-size: 14px;"_s.arg(farbe::css(farbe::textAufDunkel)), zeile), 1);
    return zeile;
}

QFrame *aufnahmeBox(const QString &name, QRgb farbe, QWidget *eltern)
{
    auto *box = new QFrame(eltern);
    box->setObjectName(name);
    box->setStyleSheet(
        u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(
            name, farbe::css(farbe, 0.12), farbe::css(farbe, 0.45)));
    return box;
}

QPushButton *kleinerTextKnopf(const QString &name, const QString &t, QRgb farbe, QWidget *eltern)
{
    auto *b = new QPushButton(t, eltern);
    b->setObjectName(name);
    b->setProperty("textKnopf", true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        u"QPushButton { color: %1; font-size: 13px; padding: 4px 8px; }"_s.arg(farbe::css(farbe)));
    return b;
}

} // namespace

OnboardingSeite::OnboardingSeite(KontoBereich &kontoBereich,
                                 konto::SeitenDienste dienste,
                                 Router *router,
                                 QWidget *parent)
    : QWidget(parent)
    , m_konto(kontoBereich)
    , m_dienste(std::move(dienste))
    , m_router(router)
{
    setObjectName(u"onboardingSeite"_s);
    setStyleSheet(
        u"QWidget#onboardingSeite { background: %1; }"_s.arg(farbe::css(farbe::seiteDunkel)));
    auto *aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(24, 20, 24, 20);
    aussen->setSpacing(16);

    auto *kopf = new QHBoxLayout;
    kopf->addWidget(symbol::label(u"wb_sunny"_s, QColor::fromRgba(farbe::warnung), 26, this));
    kopf->addWidget(text(
        u"Quorvane"_s,
        u"font-size: 20px; font-weight: 700; color: %1;"_s.arg(farbe::css(farbe::textAufDunkel)),
        this));
    kopf->addStretch();
    m_punkt1 = punkt(this);
    m_punkt2 = punkt(this);
    kopf->addWidget(m_punkt1);
    kopf->addSpacing(6);
    kopf->addWidget(m_punkt2);
    aussen->addLayout(kopf);

    m_schritte = new QStackedWidget(this);
    m_schritte->setObjectName(u"onboardingSchritte"_s);
    aussen->addWidget(m_schritte, 1);

    // Step 1.
    auto *eins = new QWidget;
    eins->setObjectName(u"onboardingSchritt1"_s);
    auto *form = design::zentrierteSpalte(eins, 520, {});
    auto *f = new QVBoxLayout(form);
    f->setSpacing(14);
    f->addWidget(text(
        u"Willkommen bei Quorvane!"_s,
        u"font-size: 28px; font-weight: 700; color: %1;"_s.arg(farbe::css(farbe::textAufDunkel)),
        form));
    f->addWidget(
        text(u"Hinterlegen Sie kurz Ihre Daten — sie erscheinen automatisch in allen "
             u"PDF-Berichten und Projekten."_s,
             u"font-size: 15px; color: %1;"_s.arg(farbe::css(farbe::textSekundaerAufDunkel)),
             form));
    f->addSpacing(8);
    const QColor akzent = QColor::fromRgba(farbe::akzent);
    m_firma = new FormularTextfeld({u"Firmenname"_s,
                                    u"z.B. Lichtbau Müller GmbH"_s,
                                    true,
                                    FormularTextfeld::Tastatur::text,
                                    symbol::icon(u"business"_s, akzent, 20),
                                    {},
                                    {}},
                                   form);
    m_firma->setObjectName(u"onboardingFirma"_s);
    m_name = new FormularTextfeld({u"Vor- & Nachname"_s,
                                   u"z.B. Max Mustermann"_s,
                                   true,
                                   FormularTextfeld::Tastatur::text,
                                   symbol::icon(u"person"_s, akzent, 20),
                                   {},
                                   {}},
                                  form);
    m_name->setObjectName(u"onboardingName"_s);
    m_titel = new FormularTextfeld({u"Berufsbezeichnung (optional)"_s,
                                    u"z.B. Lichtplaner, Elektromeister, Dipl.-Ing."_s,
                                    false,
                                    FormularTextfeld::Tastatur::text,
                                    symbol::icon(u"badge"_s, akzent, 20),
                                    {},
                                    {}},
                                   form);
    m_titel->setObjectName(u"onboardingTitel"_s);
    f->addWidget(m_firma);
    f->addWidget(m_name);
    f->addWidget(m_titel);
    f->addSpacing(8);
    m_weiter = new QPushButton(u"Weiter  →"_s, form);
    m_weiter->setObjectName(u"onboardingWeiter"_s);
    m_weiter->setCursor(Qt::PointingHandCursor);
    f->addWidget(m_weiter);
    m_schritte->addWidget(eins);

    // Step 2.
    auto *zwei = new QWidget;
    zwei->setObjectName(u"onboardingSchritt2"_s);
    auto *spalte = design::zentrierteSpalte(zwei, 520, {});
    auto *s = new QVBoxLayout(spalte);
    s->setSpacing(14);
    s->addWidget(symbol::label(u"mic"_s, akzent, 48, spalte), 0, Qt::AlignHCenter);
    auto *titel2 = text(
        u"Stimmerkennung einrichten"_s,
        u"font-size: 24px; font-weight: 700; color: %1;"_s.arg(farbe::css(farbe::textAufDunkel)),
        spalte);
    titel2->setAlignment(Qt::AlignHCenter);
    s->addWidget(titel2);
    auto *box = new QFrame(spalte);
    box->setObjectName(u"onboardingInfo"_s);
    box->setStyleSheet(u"QFrame#onboardingInfo { background: %1; border: 1px solid %2; "
                       "border-radius: 12px; }"_s.arg(farbe::css(farbe::primaer, 0.12),
                                                      farbe::css(farbe::primaer, 0.4)));
    auto *b = new QVBoxLayout(box);
    b->setContentsMargins(16, 14, 16, 14);
    b->addWidget(text(
        u"Warum ist das sinnvoll?"_s,
        u"font-weight: 600; font-size: 15px; color: %1;"_s.arg(farbe::css(farbe::textAufDunkel)),
        box));
    b->addWidget(vorteil(u"record_voice_over"_s,
                         u"Bei Besprechungsaufnahmen versucht die KI, bevorzugt Ihre Stimme zu "
                         u"erkennen."_s,
                         box));
    b->addWidget(
        vorteil(u"filter_alt"_s, u"Stimmen anderer Anwesender werden möglichst gefiltert."_s, box));
    b->addWidget(vorteil(u"lock_outline"_s,
                         u"Nur 5 Sekunden reichen aus. Die Aufnahme bleibt lokal auf dem Gerät."_s,
                         box));
    s->addWidget(box);

    // The recording area: one of start button, running recording and saved recording.
    m_aufnehmen = new QPushButton(symbol::icon(u"mic"_s, QColor::fromRgba(farbe::weiss), 20),
                                  u"Jetzt 5 Sekunden aufnehmen"_s,
                                  spalte);
    m_aufnehmen->setObjectName(u"onboardingAufnehmen"_s);
    m_aufnehmen->setIconSize(QSize(20, 20));
    m_aufnehmen->setCursor(Qt::PointingHandCursor);
    m_aufnehmen->setStyleSheet(u"QPushButton { background: %1; border: 1px solid %2; }"_s.arg(
        farbe::css(farbe::fehler, 0.8), farbe::css(farbe::fehler)));
    s->addWidget(m_aufnehmen);

    m_laeuft = aufnahmeBox(u"onboardingAufnahmeLaeuft"_s, farbe::fehler, spalte);
    auto *laeuft = new QVBoxLayout(m_laeuft);
    laeuft->setContentsMargins(16, 10, 10, 12);
    laeuft->setSpacing(8);
    auto *laeuftZeile = new QHBoxLayout;
    laeuftZeile->setSpacing(10);
    laeuftZeile->addWidget(
        symbol::label(u"graphic_eq"_s, QColor::fromRgba(farbe::fehler), 22, m_laeuft));
    m_laeuftText = text(
        {},
        u"font-size: 14px; font-weight: 600; color: %1;"_s.arg(farbe::css(farbe::textAufDunkel)),
        m_laeuft);
    m_laeuftText->setObjectName(u"onboardingAufnahmeText"_s);
    // One short line: wrapping would make the box as tall as the text at its narrowest.
    m_laeuftText->setWordWrap(false);
    laeuftZeile->addWidget(m_laeuftText, 1);
    auto *stopp =
        kleinerTextKnopf(u"onboardingStopp"_s, u"Stopp"_s, farbe::textAufDunkel, m_laeuft);
    laeuftZeile->addWidget(stopp);
    laeuft->addLayout(laeuftZeile);
    m_fortschritt = new QProgressBar(m_laeuft);
    m_fortschritt->setObjectName(u"onboardingAufnahmeFortschritt"_s);
    m_fortschritt->setRange(0, aufnahmeSekunden);
    m_fortschritt->setTextVisible(false);
    m_fortschritt->setFixedHeight(4);
    m_fortschritt->setStyleSheet(
        u"QProgressBar { background: %1; border: none; border-radius: 2px; }"
        "QProgressBar::chunk { background: %2; border-radius: 2px; }"_s.arg(
            farbe::css(farbe::weiss, 0.12), farbe::css(farbe::fehler)));
    laeuft->addWidget(m_fortschritt);
    s->addWidget(m_laeuft);

    m_gespeichert = aufnahmeBox(u"onboardingAufnahmeGespeichert"_s, farbe::erfolg, spalte);
    auto *gespeichert = new QHBoxLayout(m_gespeichert);
    gespeichert->setContentsMargins(16, 10, 10, 10);
    gespeichert->setSpacing(10);
    gespeichert->addWidget(
        symbol::label(u"check_circle"_s, QColor::fromRgba(farbe::erfolg), 22, m_gespeichert));
    auto *gespeichertText = text(
        u"Referenzaufnahme gespeichert (5 s)"_s,
        u"font-size: 14px; font-weight: 600; color: %1;"_s.arg(farbe::css(farbe::textAufDunkel)),
        m_gespeichert);
    gespeichertText->setWordWrap(false);
    gespeichert->addWidget(gespeichertText, 1);
    auto *erneut =
        kleinerTextKnopf(u"onboardingErneut"_s, u"Erneut"_s, farbe::fehler, m_gespeichert);
    gespeichert->addWidget(erneut);
    s->addWidget(m_gespeichert);

    s->addSpacing(6);
    m_abschliessen = new QPushButton(spalte);
    m_abschliessen->setObjectName(u"onboardingAbschliessen"_s);
    m_abschliessen->setCursor(Qt::PointingHandCursor);
    s->addWidget(m_abschliessen);
    m_spaeter =
        text(u"Sie können die Aufnahme später in den Einstellungen nachholen."_s,
             u"font-size: 13px; color: %1;"_s.arg(farbe::css(farbe::textSekundaerAufDunkel)),
             spalte);
    m_spaeter->setObjectName(u"onboardingSpaeter"_s);
    m_spaeter->setAlignment(Qt::AlignHCenter);
    s->addWidget(m_spaeter);
    m_schritte->addWidget(zwei);

    m_rekorder = m_dienste.neuerAudiorekorder();
    connect(m_rekorder.get(), &Audiorekorder::gestoppt, this, &OnboardingSeite::aufnahmeGestoppt);

    connect(m_weiter, &QPushButton::clicked, this, &OnboardingSeite::weiterZuSchritt2);
    connect(m_aufnehmen, &QPushButton::clicked, this, &OnboardingSeite::snippetAufnehmen);
    connect(stopp, &QPushButton::clicked, this, &OnboardingSeite::snippetStoppen);
    connect(erneut, &QPushButton::clicked, this, [this] {
        // The file stays; the next recording writes over it.
        m_aufnahmePfad.reset();
        zeigeAufnahme();
    });
    connect(m_abschliessen, &QPushButton::clicked, this, &OnboardingSeite::abschliessen);
    zeigeSchritt(0);
    zeigeAufnahme();
}

OnboardingSeite::~OnboardingSeite()
{
    // No tick and no late answer of the recorder may reach a page that is going.
    m_sekundenTakt.reset();
    if (m_rekorder)
        disconnect(m_rekorder.get(), nullptr, this, nullptr);
    m_rekorder.reset();
}

int OnboardingSeite::schritt() const
{
    return m_schritte->currentIndex();
}

void OnboardingSeite::zeigeSchritt(int schritt)
{
    m_schritte->setCurrentIndex(schritt);
    faerbe(m_punkt1, schritt == 0 ? 20 : 8, schritt == 0 ? farbe::akzent : farbe::erfolg);
    if (schritt == 1)
        faerbe(m_punkt2, 20, farbe::akzent);
    else
        faerbe(m_punkt2, 8, farbe::weiss, 0.25);
}

void OnboardingSeite::keyPressEvent(QKeyEvent *ereignis)
{
    // Back from step 2 returns to step 1 with the entries kept; step 1 has nothing behind it.
    if ((ereignis->key() == Qt::Key_Escape || ereignis->key() == Qt::Key_Back) && schritt() == 1) {
        zeigeSchritt(0);
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void OnboardingSeite::weiterZuSchritt2()
{
    if (!FormularTextfeld::pruefeAlle(m_schritte->widget(0)))
        return;
    m_weiter->setEnabled(false);
    NutzerprofilModel p = m_konto.nutzerprofil().profil().value_or(NutzerprofilModel {});
    p.name = m_name->text().trimmed();
    p.firma = m_firma->text().trimmed();
    p.titel = m_titel->text().trimmed();
    p.onboardingAbgeschlossen = true;
    try {
        m_konto.nutzerprofil().speichern(p);
    } catch (...) {
        // The save failed: step 1 stays, ready for another try.
        m_weiter->setEnabled(true);
        return;
    }
    m_weiter->setEnabled(true);
    zeigeSchritt(1);
}

bool OnboardingSeite::aufnahmeVorhanden() const
{
    return m_aufnahmePfad && QFileInfo::exists(*m_aufnahmePfad);
}

void OnboardingSeite::zeigeAufnahme()
{
    const bool vorhanden = !m_aufnahmeLaeuft && aufnahmeVorhanden();
    m_gespeichert->setVisible(vorhanden);
    m_laeuft->setVisible(m_aufnahmeLaeuft);
    m_aufnehmen->setVisible(!m_aufnahmeLaeuft && !vorhanden);
    m_laeuftText->setText(u"Aufnahme läuft … %1 / %2 s"_s.arg(m_sekunden).arg(aufnahmeSekunden));
    m_fortschritt->setValue(m_sekunden);

    const bool fertig = aufnahmeVorhanden();
    // A single "&" would mark a shortcut letter and vanish from the label.
    m_abschliessen->setText(fertig ? u"Los geht's  ✓"_s : u"Überspringen && starten"_s);
    m_abschliessen->setStyleSheet(u"QPushButton { background: %1; }"_s.arg(
        farbe::css(fertig ? farbe::erfolg : farbe::appBarHell)));
    m_spaeter->setVisible(!fertig);
}

void OnboardingSeite::snippetAufnehmen()
{
    if (m_aufnahmeLaeuft)
        return;
    if (!m_rekorder->hatBerechtigung()) {
        Hinweisleiste::zeigeIn(
            this, u"Mikrofon-Berechtigung nicht erteilt"_s, Hinweisleiste::Art::fehler);
        return;
    }
    const QString ziel = QDir(m_dienste.dokumentenOrdner).filePath(u"stimm_snippet.m4a"_s);
    if (!m_rekorder->starte(stimmKonfiguration, ziel))
        return;
    m_aufnahmeLaeuft = true;
    m_stoppt = false;
    m_sekunden = 0;
    m_sekundenTakt = m_dienste.uhr.periodisch(sekundeMs, [this] { sekundeVergangen(); });
    zeigeAufnahme();
}

void OnboardingSeite::sekundeVergangen()
{
    if (!m_aufnahmeLaeuft || m_stoppt)
        return;
    m_sekunden = std::min(m_sekunden + 1, aufnahmeSekunden);
    zeigeAufnahme();
    if (m_sekunden == aufnahmeSekunden)
        snippetStoppen();
}

void OnboardingSeite::snippetStoppen()
{
    if (!m_aufnahmeLaeuft || m_stoppt)
        return;
    m_stoppt = true;
    m_sekundenTakt.reset();
    m_rekorder->stoppe();
}

void OnboardingSeite::aufnahmeGestoppt(const std::optional<QString> &pfad)
{
    if (!m_aufnahmeLaeuft)
        return;
    m_aufnahmeLaeuft = false;
    m_stoppt = false;
    m_sekunden = 0;
    m_sekundenTakt.reset();
    // Without a file the earlier recording, if any, stays.
    if (pfad)
        m_aufnahmePfad = pfad;
    zeigeAufnahme();
}

void OnboardingSeite::abschliessen()
{
    const auto &profil = m_konto.nutzerprofil().profil();
    if (m_aufnahmePfad && profil) {
        NutzerprofilModel p = *profil;
        p.stimmSnippetPfad = m_aufnahmePfad;
        try {
            m_konto.nutzerprofil().speichern(p);
        } catch (...) {
            // Not saved: stay, so that the recording is not silently lost.
            Hinweisleiste::zeigeIn(
                this, fehlerText(std::current_exception()), Hinweisleiste::Art::fehler);
            return;
        }
    }
    if (m_router)
        m_router->gehe(u"/"_s);
}
