#include "oberflaeche/seiten/datenpflege/DsgvoHinweisWidget.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/seiten/datenpflege/DsgvoMailVersand.h"
#include "oberflaeche/seiten/datenpflege/DsgvoMustertextDialog.h"
#include "provider/datenpflege/DsgvoExport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
Ton hinweisTon(const std::optional<QDateTime> &versendetAm)
{
    return versendetAm ? Ton::erfolg : Ton::akzent;
}
} // namespace

DsgvoHinweisWidget::DsgvoHinweisWidget(Werte werte, UrlOeffner &oeffner, QWidget *parent)
    : Karte({{}, {}, hinweisTon(werte.versendetAm), Karte::Grund::getoent}, parent)
    , m_werte(std::move(werte))
    , m_oeffner(oeffner)
{
    setObjectName(u"dsgvoHinweis"_s);
    const bool versendet = m_werte.versendetAm.has_value();
    const Ton ton = hinweisTon(m_werte.versendetAm);
    auto *zeile = new QHBoxLayout;
    zeile->setSpacing(abstaende::normal);
    spalte()->addLayout(zeile);
    zeile->addWidget(design::symbolBild(versendet ? u"verified"_s : u"shield"_s, ton, 20, this));
    auto *text =
        design::text(versendet ? u"DSGVO-Hinweis versendet am %1."_s.arg(
                         m_werte.versendetAm->toLocalTime().toString(u"dd.MM.yyyy"_s))
                               : u"Bitte den Kunden gemäß Art. 13 DSGVO über die Datenverarbeitung "
                                 u"informieren."_s,
                     TextStil::hinweis,
                     this);
    text->setObjectName(u"dsgvoHinweisText"_s);
    design::setzeTon(text, ton);
    zeile->addWidget(text, 1);
    auto *knopf = design::textKnopf(versendet ? u"Erneut"_s : u"Vorlage"_s, this);
    knopf->setObjectName(u"dsgvoVorlage"_s);
    zeile->addWidget(knopf);
    connect(knopf, &QPushButton::clicked, this, &DsgvoHinweisWidget::vorlageOeffnen);
}

void DsgvoHinweisWidget::vorlageOeffnen()
{
    const QString text =
        datenpflege::baueDsgvoMustertext(m_werte.profil ? m_werte.profil() : std::nullopt);
    QPointer<DsgvoHinweisWidget> selbst(this);
    auto *dialog = new DsgvoMustertextDialog(
        text,
        [selbst, text] {
            if (!selbst)
                return;
            const QString adresse =
                selbst->m_werte.empfaengerEmail ? selbst->m_werte.empfaengerEmail() : QString();
            datenpflege::sendeDsgvoHinweisPerMail(
                selbst, selbst->m_oeffner, adresse, text, selbst->m_werte.onVersandVermerkt);
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
