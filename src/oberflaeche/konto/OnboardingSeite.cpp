#include "oberflaeche/konto/OnboardingSeite.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ZentrierteSpalte.h"
#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Uhr.h"
#include "plattform/audio/Audiorekorder.h"
#include "plattform/audio/AufnahmeHinweise.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The voice reference: long enough to recognise a voice, short enough not to bother anyone.
constexpr int aufnahmeSekunden = 5;
constexpr int sekundeMs = 1000;

// The step dots: the current one long, a finished one green.
constexpr int punktKurz = 8;
constexpr int punktLang = 20;
constexpr int punktHoehe = 8;
constexpr int spaltenBreite = 520;

QFrame *punkt(QWidget *eltern)
{
    auto *p = new QFrame(eltern);
    p->setProperty("punkt", true);
    p->setFixedHeight(punktHoehe);
    return p;
}

void faerbe(QFrame *p, int breite, Ton ton)
{
    p->setFixedWidth(breite);
    design::setzeTon(p, ton);
}

QWidget *vorteil(const QString &icon, const QString &t, QWidget *eltern)
{
    auto *zeile = new QWidget(eltern);
    auto *l = new QHBoxLayout(zeile);
    l->setContentsMargins(0, 4, 0, 4);
    l->setSpacing(10);
    l->addWidget(design::symbolBild(icon, Ton::akzent, 18, zeile), 0, Qt::AlignTop);
    l->addWidget(design::text(t, TextStil::koerper, zeile), 1);
    return zeile;
}

Karte *aufnahmeBox(const QString &name, Ton ton, QWidget *eltern)
{
    auto *box = new Karte({{}, {}, ton, Karte::Grund::getoent}, eltern);
    box->setObjectName(name);
    box->spalte()->setContentsMargins(16, 10, 10, 12);
    box->spalte()->setSpacing(8);
    return box;
}

// One short line: wrapping would make the box as tall as the text at its narrowest.
QLabel *aufnahmeText(const QString &t, QWidget *eltern)
{
    auto *l = design::text(t, TextStil::abschnitt, eltern);
    l->setWordWrap(false);
    return l;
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
    auto *aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(24, 20, 24, 20);
    aussen->setSpacing(16);
    aussen->addLayout(baueKopf());
    m_schritte = new QStackedWidget(this);
    m_schritte->setObjectName(u"onboardingSchritte"_s);
    m_schritte->addWidget(baueSchritt1());
    m_schritte->addWidget(baueSchritt2());
    aussen->addWidget(m_schritte, 1);
    m_rekorder = m_dienste.neuerAudiorekorder();
    verbinde();
    zeigeSchritt(0);
    zeigeAufnahme();
}

QLayout *OnboardingSeite::baueKopf()
{
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::symbolBild(u"wb_sunny"_s, Ton::warnung, 26, this));
    auto *name = design::text(u"Quorvane"_s, TextStil::untertitel, this);
    name->setWordWrap(false);
    kopf->addWidget(name);
    kopf->addStretch();
    m_punkt1 = punkt(this);
    m_punkt2 = punkt(this);
    kopf->addWidget(m_punkt1);
    kopf->addSpacing(6);
    kopf->addWidget(m_punkt2);
    return kopf;
}

QWidget *OnboardingSeite::baueSchritt1()
{
    auto *eins = new QWidget;
    eins->setObjectName(u"onboardingSchritt1"_s);
    auto *form = design::zentrierteSpalte(eins, spaltenBreite, {});
    auto *f = new QVBoxLayout(form);
    f->setSpacing(14);
    f->addWidget(design::text(u"Willkommen bei Quorvane!"_s, TextStil::gross, form));
    f->addWidget(design::text(u"Hinterlegen Sie kurz Ihre Daten — sie erscheinen automatisch in "
                              u"allen PDF-Berichten und Projekten."_s,
                              TextStil::hinweis,
                              form));
    f->addSpacing(8);
    const QColor akzent = QColor::fromRgba(farbe::akzent);
    m_firma = FormularTextfeld::mitSymbol(form,
                                          u"onboardingFirma"_s,
                                          u"Firmenname"_s,
                                          u"z.B. Lichtbau Müller GmbH"_s,
                                          true,
                                          u"business"_s,
                                          akzent);
    m_name = FormularTextfeld::mitSymbol(form,
                                         u"onboardingName"_s,
                                         u"Vor- & Nachname"_s,
                                         u"z.B. Max Mustermann"_s,
                                         true,
                                         u"person"_s,
                                         akzent);
    m_titel = FormularTextfeld::mitSymbol(form,
                                          u"onboardingTitel"_s,
                                          u"Berufsbezeichnung (optional)"_s,
                                          u"z.B. Lichtplaner, Elektromeister, Dipl.-Ing."_s,
                                          false,
                                          u"badge"_s,
                                          akzent);
    f->addWidget(m_firma);
    f->addWidget(m_name);
    f->addWidget(m_titel);
    f->addSpacing(8);
    m_weiter = design::primaerKnopf(u"Weiter  →"_s, form);
    m_weiter->setObjectName(u"onboardingWeiter"_s);
    f->addWidget(m_weiter);
    return eins;
}

QWidget *OnboardingSeite::baueVorteile(QWidget *eltern)
{
    auto *box =
        new Karte({u"Warum ist das sinnvoll?"_s, {}, Ton::primaer, Karte::Grund::getoent}, eltern);
    box->setObjectName(u"onboardingInfo"_s);
    box->fuegeHinzu(vorteil(u"record_voice_over"_s,
                            u"Bei Besprechungsaufnahmen versucht die KI, bevorzugt Ihre Stimme zu "
                            u"erkennen."_s,
                            box));
    box->fuegeHinzu(
        vorteil(u"filter_alt"_s, u"Stimmen anderer Anwesender werden möglichst gefiltert."_s, box));
    box->fuegeHinzu(
        vorteil(u"lock_outline"_s,
                u"Nur 5 Sekunden reichen aus. Die Aufnahme bleibt lokal auf dem Gerät."_s,
                box));
    return box;
}

QWidget *OnboardingSeite::baueAufnahmeLaeuft(QWidget *eltern)
{
    auto *box = aufnahmeBox(u"onboardingAufnahmeLaeuft"_s, Ton::fehler, eltern);
    m_laeuft = box;
    auto *zeile = new QHBoxLayout;
    zeile->setSpacing(10);
    zeile->addWidget(design::symbolBild(u"graphic_eq"_s, Ton::fehler, 22, box));
    m_laeuftText = aufnahmeText({}, box);
    m_laeuftText->setObjectName(u"onboardingAufnahmeText"_s);
    zeile->addWidget(m_laeuftText, 1);
    m_stopp = design::textKnopf(u"Stopp"_s, box, design::TextKnopfArt::leise);
    m_stopp->setObjectName(u"onboardingStopp"_s);
    zeile->addWidget(m_stopp);
    box->spalte()->addLayout(zeile);
    m_fortschritt = new QProgressBar(box);
    m_fortschritt->setObjectName(u"onboardingAufnahmeFortschritt"_s);
    m_fortschritt->setRange(0, aufnahmeSekunden);
    m_fortschritt->setTextVisible(false);
    m_fortschritt->setFixedHeight(4);
    design::setzeTon(m_fortschritt, Ton::fehler);
    box->fuegeHinzu(m_fortschritt);
    return box;
}

QWidget *OnboardingSeite::baueAufnahmeGespeichert(QWidget *eltern)
{
    auto *box = aufnahmeBox(u"onboardingAufnahmeGespeichert"_s, Ton::erfolg, eltern);
    m_gespeichert = box;
    auto *zeile = new QHBoxLayout;
    zeile->setSpacing(10);
    zeile->addWidget(design::symbolBild(u"check_circle"_s, Ton::erfolg, 22, box));
    zeile->addWidget(aufnahmeText(u"Referenzaufnahme gespeichert (5 s)"_s, box), 1);
    m_erneut = design::textKnopf(u"Erneut"_s, box);
    m_erneut->setObjectName(u"onboardingErneut"_s);
    design::setzeTon(m_erneut, Ton::fehler);
    zeile->addWidget(m_erneut);
    box->spalte()->addLayout(zeile);
    return box;
}

QWidget *OnboardingSeite::baueSchritt2()
{
    auto *zwei = new QWidget;
    zwei->setObjectName(u"onboardingSchritt2"_s);
    auto *spalte = design::zentrierteSpalte(zwei, spaltenBreite, {});
    auto *s = new QVBoxLayout(spalte);
    s->setSpacing(14);
    s->addWidget(design::symbolBild(u"mic"_s, Ton::akzent, 48, spalte), 0, Qt::AlignHCenter);
    auto *titel = design::text(u"Stimmerkennung einrichten"_s, TextStil::titel, spalte);
    titel->setAlignment(Qt::AlignHCenter);
    s->addWidget(titel);
    s->addWidget(baueVorteile(spalte));
    // The recording area: one of start button, running recording and saved recording.
    m_aufnehmen =
        design::primaerKnopf(u"Jetzt 5 Sekunden aufnehmen"_s, spalte, u"mic"_s, Ton::fehler);
    m_aufnehmen->setObjectName(u"onboardingAufnehmen"_s);
    s->addWidget(m_aufnehmen);
    s->addWidget(baueAufnahmeLaeuft(spalte));
    s->addWidget(baueAufnahmeGespeichert(spalte));
    s->addSpacing(6);
    m_abschliessen = design::primaerKnopf({}, spalte);
    m_abschliessen->setObjectName(u"onboardingAbschliessen"_s);
    s->addWidget(m_abschliessen);
    m_spaeter = design::text(u"Sie können die Aufnahme später in den Einstellungen nachholen."_s,
                             TextStil::klein,
                             spalte);
    m_spaeter->setObjectName(u"onboardingSpaeter"_s);
    m_spaeter->setAlignment(Qt::AlignHCenter);
    s->addWidget(m_spaeter);
    return zwei;
}

void OnboardingSeite::verbinde()
{
    connect(m_rekorder.get(), &Audiorekorder::gestoppt, this, &OnboardingSeite::aufnahmeGestoppt);
    connect(m_weiter, &QPushButton::clicked, this, &OnboardingSeite::weiterZuSchritt2);
    connect(m_aufnehmen, &QPushButton::clicked, this, &OnboardingSeite::snippetAufnehmen);
    connect(m_stopp, &QPushButton::clicked, this, &OnboardingSeite::snippetStoppen);
    connect(m_erneut, &QPushButton::clicked, this, [this] {
        // The file stays; the next recording writes over it.
        m_aufnahmePfad.reset();
        zeigeAufnahme();
    });
    connect(m_abschliessen, &QPushButton::clicked, this, &OnboardingSeite::abschliessen);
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
    faerbe(
        m_punkt1, schritt == 0 ? punktLang : punktKurz, schritt == 0 ? Ton::akzent : Ton::erfolg);
    if (schritt == 1)
        faerbe(m_punkt2, punktLang, Ton::akzent);
    else
        faerbe(m_punkt2, punktKurz, Ton::neutral);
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
    m_abschliessen->setText(
        design::ohneKuerzel(fertig ? u"Los geht's  ✓"_s : u"Überspringen & starten"_s));
    design::setzeTon(m_abschliessen, fertig ? Ton::erfolg : Ton::primaer);
    m_spaeter->setVisible(!fertig);
}

void OnboardingSeite::snippetAufnehmen()
{
    if (m_aufnahmeLaeuft)
        return;
    if (const auto nein = audiohinweis::vorDemStart(*m_rekorder)) {
        Hinweisleiste::zeigeIn(this, *nein, Hinweisleiste::Art::fehler, audiohinweis::dauerMs);
        return;
    }
    const QString ziel = QDir(m_dienste.dokumentenOrdner).filePath(u"stimm_snippet.m4a"_s);
    if (!m_rekorder->starte(aufnahmeart::stimmprobe, ziel)) {
        Hinweisleiste::zeigeIn(this, audiohinweis::startFehlgeschlagen, Hinweisleiste::Art::fehler);
        return;
    }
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
