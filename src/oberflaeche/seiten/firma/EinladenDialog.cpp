#include "oberflaeche/seiten/firma/EinladenDialog.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "provider/firma/CloudAntwort.h"
#include "provider/firma/EinladungStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int einladenBreite = 380;
constexpr int erfolgSymbol = 56;
} // namespace

EinladenDialog::EinladenDialog(EinladungStore &einladungen,
                               EinladungTyp typ,
                               const QString &ressourceId,
                               const QString &ressourceName,
                               QWidget *parent)
    : QDialog(parent)
    , m_einladungen(einladungen)
    , m_typ(typ)
    , m_ressourceId(ressourceId)
    , m_ressourceName(ressourceName)
{
    setObjectName(u"einladenDialog"_s);
    const QString titel = firma::titelWort(typ) + u" teilen"_s;
    setWindowTitle(titel);
    setModal(true);
    setMinimumWidth(einladenBreite);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 20, 24, 20);
    spalte->setSpacing(12);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::symbolBild(u"person_add"_s, Ton::primaer, 24, this));
    kopf->addWidget(design::text(titel, TextStil::untertitel, this), 1);
    spalte->addLayout(kopf);

    m_ansichten = new QStackedWidget(this);
    auto *formular = new QWidget(m_ansichten);
    auto *f = new QVBoxLayout(formular);
    f->setContentsMargins(0, 0, 0, 0);
    f->setSpacing(8);
    f->addWidget(design::text(ressourceName, TextStil::hinweis, formular));
    f->addWidget(design::text(u"E-Mail des Kollegen"_s, TextStil::hinweis, formular));
    m_email = new QLineEdit(formular);
    m_email->setObjectName(u"einladenEmail"_s);
    m_email->setPlaceholderText(u"kollege@firma.de"_s);
    f->addWidget(m_email);
    m_fehler = new FehlerBox(formular);
    m_fehler->setObjectName(u"einladenFehler"_s);
    f->addWidget(m_fehler);
    f->addWidget(design::text(u"Zugriffsebene"_s, TextStil::abschnitt, formular));
    auto *level = new QHBoxLayout;
    m_lesen = design::konturKnopf(u"Nur lesen"_s, formular, u"visibility"_s);
    m_lesen->setObjectName(u"levelLesen"_s);
    m_voll = design::konturKnopf(u"Bearbeiten"_s, formular, u"edit"_s);
    m_voll->setObjectName(u"levelVoll"_s);
    for (auto *k : {m_lesen, m_voll}) {
        k->setCheckable(true);
        level->addWidget(k, 1);
    }
    f->addLayout(level);
    m_ansichten->addWidget(formular);

    auto *erfolg = new QWidget(m_ansichten);
    auto *e = new QVBoxLayout(erfolg);
    e->setAlignment(Qt::AlignHCenter);
    e->addWidget(design::symbolBild(u"check_circle"_s, Ton::erfolg, erfolgSymbol, erfolg),
                 0,
                 Qt::AlignHCenter);
    e->addWidget(
        design::text(u"Einladung gesendet"_s, TextStil::abschnitt, erfolg), 0, Qt::AlignHCenter);
    auto *satz = design::text(u"Der Kollege erhält beim nächsten App-Start Zugriff auf „"_s
                                  + ressourceName + u"\"."_s,
                              TextStil::koerper,
                              erfolg);
    satz->setAlignment(Qt::AlignHCenter);
    e->addWidget(satz);
    m_ansichten->addWidget(erfolg);
    spalte->addWidget(m_ansichten);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    m_abbrechen = design::textKnopf(u"Abbrechen"_s, this);
    m_senden = design::primaerKnopf(u"Einladung senden"_s, this);
    m_senden->setObjectName(u"einladungSenden"_s);
    m_schliessen = design::primaerKnopf(u"Schließen"_s, this);
    m_schliessen->setObjectName(u"einladenSchliessen"_s);
    m_schliessen->hide();
    knoepfe->addWidget(m_abbrechen);
    knoepfe->addWidget(m_senden);
    knoepfe->addWidget(m_schliessen);
    spalte->addLayout(knoepfe);

    connect(m_lesen, &QPushButton::clicked, this, [this] {
        if (!m_beschaeftigt)
            m_level = ZugriffsLevel::lesen;
        zeigeLevel();
    });
    connect(m_voll, &QPushButton::clicked, this, [this] {
        if (!m_beschaeftigt)
            m_level = ZugriffsLevel::vollzugriff;
        zeigeLevel();
    });
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_schliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_senden, &QPushButton::clicked, this, &EinladenDialog::senden);
    zeigeLevel();
    m_email->setFocus();
}

void EinladenDialog::zeigeLevel()
{
    m_lesen->setChecked(m_level == ZugriffsLevel::lesen);
    m_voll->setChecked(m_level == ZugriffsLevel::vollzugriff);
    design::setzeTon(m_lesen, m_level == ZugriffsLevel::lesen ? Ton::primaer : Ton::neutral);
    design::setzeTon(m_voll, m_level == ZugriffsLevel::vollzugriff ? Ton::akzent : Ton::neutral);
}

void EinladenDialog::setzeBeschaeftigt(bool beschaeftigt)
{
    m_beschaeftigt = beschaeftigt;
    for (QWidget *w : std::initializer_list<QWidget *> {m_email, m_abbrechen, m_senden})
        w->setEnabled(!beschaeftigt);
    m_senden->setText(beschaeftigt ? u"Wird gesendet …"_s : u"Einladung senden"_s);
}

void EinladenDialog::senden()
{
    const QString email = m_email->text().trimmed();
    if (email.isEmpty() || !email.contains(u'@')) {
        m_fehler->zeige(u"Bitte eine gültige E-Mail-Adresse eingeben."_s);
        return;
    }
    setzeBeschaeftigt(true);
    m_fehler->zeige({});
    QPointer<EinladenDialog> selbst(this);
    firma::frage(
        &m_einladungen,
        u"Einladung"_s,
        [this, email] {
            return m_einladungen.einladen(email, m_ressourceId, m_ressourceName, m_typ, m_level);
        },
        [selbst](const std::optional<QString> &fehler) {
            if (!selbst)
                return;
            selbst->setzeBeschaeftigt(false);
            if (fehler) {
                selbst->m_fehler->zeige(*fehler);
                return;
            }
            selbst->m_ansichten->setCurrentIndex(1);
            selbst->m_abbrechen->hide();
            selbst->m_senden->hide();
            selbst->m_schliessen->show();
        },
        [selbst](const QString &fehler) {
            if (!selbst)
                return;
            selbst->setzeBeschaeftigt(false);
            selbst->m_fehler->zeige(u"Einladung fehlgeschlagen: "_s + fehler);
        });
}
