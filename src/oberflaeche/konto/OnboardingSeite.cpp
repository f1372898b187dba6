#include "oberflaeche/konto/OnboardingSeite.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "provider/AppKontext.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

OnboardingSeite::OnboardingSeite(AppKontext &kontext, Router *router, QWidget *parent)
    : QWidget(parent)
    , m_kontext(kontext)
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
    auto *scroll1 = new QScrollArea;
    scroll1->setWidgetResizable(true);
    auto *eins = new QWidget;
    eins->setObjectName(u"onboardingSchritt1"_s);
    scroll1->setWidget(eins);
    auto *z1 = new QVBoxLayout(eins);
    z1->addStretch();
    auto *form = new QWidget(eins);
    form->setFixedWidth(520);
    // Centred between stretches rather than by alignment, so that wrapped texts get their height.
    auto *formZeile = new QHBoxLayout;
    formZeile->addStretch();
    formZeile->addWidget(form);
    formZeile->addStretch();
    z1->addLayout(formZeile);
    z1->addStretch();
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
    m_schritte->addWidget(scroll1);

    // Step 2.
    auto *scroll2 = new QScrollArea;
    scroll2->setWidgetResizable(true);
    auto *zwei = new QWidget;
    zwei->setObjectName(u"onboardingSchritt2"_s);
    scroll2->setWidget(zwei);
    auto *z2 = new QVBoxLayout(zwei);
    z2->addStretch();
    auto *spalte = new QWidget(zwei);
    spalte->setFixedWidth(520);
    // Centred between stretches rather than by alignment, so that wrapped texts get their height.
    auto *spalteZeile = new QHBoxLayout;
    spalteZeile->addStretch();
    spalteZeile->addWidget(spalte);
    spalteZeile->addStretch();
    z2->addLayout(spalteZeile);
    z2->addStretch();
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
    auto *starten = new QPushButton(u"Überspringen & starten"_s, spalte);
    starten->setObjectName(u"onboardingAbschliessen"_s);
    starten->setCursor(Qt::PointingHandCursor);
    starten->setStyleSheet(u"QPushButton { background: %1; }"_s.arg(farbe::css(farbe::appBarHell)));
    s->addWidget(starten);
    auto *spaeter =
        text(u"Sie können die Aufnahme später in den Einstellungen nachholen."_s,
             u"font-size: 13px; color: %1;"_s.arg(farbe::css(farbe::textSekundaerAufDunkel)),
             spalte);
    spaeter->setAlignment(Qt::AlignHCenter);
    s->addWidget(spaeter);
    m_schritte->addWidget(scroll2);

    connect(m_weiter, &QPushButton::clicked, this, &OnboardingSeite::weiterZuSchritt2);
    connect(starten, &QPushButton::clicked, this, &OnboardingSeite::abschliessen);
    zeigeSchritt(0);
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
    NutzerprofilModel p = m_kontext.nutzerprofil().profil().value_or(NutzerprofilModel {});
    p.name = m_name->text().trimmed();
    p.firma = m_firma->text().trimmed();
    p.titel = m_titel->text().trimmed();
    p.onboardingAbgeschlossen = true;
    try {
        m_kontext.nutzerprofil().speichern(p);
    } catch (...) {
        // The save failed: step 1 stays, ready for another try.
        m_weiter->setEnabled(true);
        return;
    }
    m_weiter->setEnabled(true);
    zeigeSchritt(1);
}

void OnboardingSeite::abschliessen()
{
    if (m_router)
        m_router->gehe(u"/"_s);
}
