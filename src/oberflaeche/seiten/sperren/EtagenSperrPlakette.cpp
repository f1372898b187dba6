#include "oberflaeche/seiten/sperren/EtagenSperrPlakette.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "provider/kollaboration/EtagenSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/KollaborationsNotifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int plaketteSymbolGroesse = 16;
// the button around its symbol alone
constexpr int kompaktKnopfBreite = 36;

struct PlakettenAnsicht
{
    Ton ton;
    QString symbol;
    QString text;
};

} // namespace

EtagenSperrPlakette::EtagenSperrPlakette(KollaborationsBereich &bereich,
                                         const QString &projektId,
                                         const QString &etageId,
                                         QWidget *parent)
    : QFrame(parent)
    , m_sperre(bereich.etagenSperre(projektId, etageId))
    , m_kollaboration(&bereich.projektOeffnen(projektId))
{
    setObjectName(u"etagenSperrPlakette"_s);
    auto *aussen = design::spalte(this, {});
    auto *karte = new Karte({{}, {}, Ton::neutral, Karte::Grund::getoent}, this);
    m_grund = karte;
    aussen->addWidget(karte);
    auto *zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 0, 0, 0);
    m_symbol = design::symbolBild(u"lock_open"_s, Ton::neutral, plaketteSymbolGroesse, karte);
    zeile->addWidget(m_symbol);
    m_text = design::text({}, TextStil::klein, karte);
    m_text->setObjectName(u"etagenSperrText"_s);
    m_text->setWordWrap(false);
    zeile->addWidget(m_text, 1);
    m_bearbeiten = design::primaerKnopf(u"Bearbeiten"_s, karte, u"edit"_s, Ton::warnung);
    m_bearbeiten->setObjectName(u"etageBearbeiten"_s);
    m_bearbeiten->setToolTip(u"Bearbeiten"_s);
    m_freigeben = design::primaerKnopf(u"Freigeben"_s, karte, u"lock_open"_s, Ton::erfolg);
    m_freigeben->setObjectName(u"etageFreigeben"_s);
    m_freigeben->setToolTip(u"Freigeben"_s);
    m_nurLesen = design::text(u"Nur lesen"_s, TextStil::klein, karte);
    m_nurLesen->setObjectName(u"etageNurLesen"_s);
    design::setzeTon(m_nurLesen, Ton::fehler);
    zeile->addWidget(m_bearbeiten);
    zeile->addWidget(m_freigeben);
    zeile->addWidget(m_nurLesen);
    karte->spalte()->addLayout(zeile);

    const QString etage = etageId;
    connect(m_bearbeiten, &QPushButton::clicked, this, [this, etage] {
        if (m_kollaboration)
            (void)m_kollaboration->etageLockErwerben(etage);
    });
    connect(m_freigeben, &QPushButton::clicked, this, [this] {
        if (m_kollaboration)
            (void)m_kollaboration->etageLockFreigeben();
    });
    if (m_kollaboration)
        connect(m_kollaboration,
                &KollaborationsNotifier::etageLockErgebnis,
                this,
                [this, etage](const QString &id, bool genommen) {
                    if (id == etage && !genommen && isVisible())
                        Hinweisleiste::zeigeIn(this,
                                               u"Lock konnte nicht erworben werden."_s,
                                               Hinweisleiste::Art::fehler);
                });
    connect(m_sperre.get(), &EtagenSperre::geaendert, this, &EtagenSperrPlakette::aktualisieren);
    aktualisieren();
}

EtagenSperrPlakette::~EtagenSperrPlakette() = default;

void EtagenSperrPlakette::aktualisieren()
{
    const EtagenSperre::Stand stand = m_sperre->stand();
    if (stand == EtagenSperre::Stand::laedt || stand == EtagenSperre::Stand::fehler) {
        m_grund->hide();
        return;
    }
    m_grund->show();
    PlakettenAnsicht a {Ton::neutral, u"lock_open"_s, u"Etage nicht gesperrt"_s};
    if (stand == EtagenSperre::Stand::eigen)
        a = {Ton::erfolg, u"lock"_s, u"Du bearbeitest diese Etage"_s};
    else if (stand == EtagenSperre::Stand::fremd)
        a = {Ton::fehler,
             u"lock_person"_s,
             m_sperre->lock()->gehaltenVonName + u" bearbeitet diese Etage"_s};
    m_grund->setProperty("kasten", AppDesign::name(a.ton));
    m_grund->style()->unpolish(m_grund);
    m_grund->style()->polish(m_grund);
    m_symbol->setPixmap(symbol::icon(a.symbol,
                                     AppDesign::tonFarbe(a.ton, AppDesign::istDunkel(this)),
                                     plaketteSymbolGroesse)
                            .pixmap(plaketteSymbolGroesse, plaketteSymbolGroesse));
    m_text->setText(a.text);
    m_text->setToolTip(a.text);
    m_grund->setToolTip(m_kompakt ? a.text : QString());
    m_text->setVisible(!m_kompakt);
    // compact, the badge's tone and its button tell the state; the tooltip the rest
    m_symbol->setVisible(!m_kompakt);
    for (QPushButton *k : {m_bearbeiten, m_freigeben}) {
        k->setText(m_kompakt ? QString() : k->toolTip());
        // a symbol alone needs no button's least width
        design::setzeNurSymbol(k, m_kompakt);
        if (m_kompakt) {
            k->setFixedWidth(kompaktKnopfBreite);
        } else {
            k->setMinimumWidth(0);
            k->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
    m_bearbeiten->setVisible(stand == EtagenSperre::Stand::frei);
    m_freigeben->setVisible(stand == EtagenSperre::Stand::eigen);
    m_nurLesen->setVisible(stand == EtagenSperre::Stand::fremd);
}

void EtagenSperrPlakette::setzeKompakt(bool kompakt)
{
    if (kompakt == m_kompakt)
        return;
    m_kompakt = kompakt;
    aktualisieren();
}
