#include "oberflaeche/design/AktionsReihe.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace design {

AktionsReihe::AktionsReihe(const QString &mehrName, QWidget *eltern, Faltung faltung)
    : QWidget(eltern)
    , m_reihe(new QHBoxLayout(this))
    , m_faltung(faltung)
{
    m_reihe->setContentsMargins(0, 0, 0, 0);
    m_reihe->setSpacing(abstaende::normal);
    // the row's own hints say how narrow it may get; the layout would pin it to its labels
    m_reihe->setSizeConstraint(QLayout::SetNoConstraint);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (mehrName.isEmpty())
        return;
    m_mehr = konturKnopf(QString(), this);
    m_menue = new QMenu(m_mehr);
    m_mehr->setObjectName(mehrName);
    m_mehr->setToolTip(u"Mehr"_s);
    m_mehr->setAccessibleName(u"Mehr"_s);
    m_mehr->setMenu(m_menue);
    m_mehr->setProperty("ohneMenuePfeil", true);
    setzeNurSymbol(m_mehr, true);
    m_menue->setObjectName(mehrName + u"Menue"_s);
    // an entry follows its button: what the button refuses now, the entry refuses too
    connect(m_menue, &QMenu::aboutToShow, this, [this] {
        for (QAction *a : m_menue->actions())
            for (const Eintrag &e : std::as_const(m_knoepfe))
                if (e.knopf && a->data().value<QObject *>() == e.knopf)
                    a->setEnabled(e.knopf->isEnabled());
    });
    m_mehr->hide();
    m_reihe->addWidget(m_mehr);
}

void AktionsReihe::fuegeHinzu(QWidget *teil)
{
    teil->setParent(this);
    // a folded middle places the menu button itself
    const bool vorMehr = m_mehr && m_faltung == Faltung::vomEnde;
    m_reihe->insertWidget(vorMehr ? m_reihe->count() - 1 : m_reihe->count(), teil);
    auto *knopf = qobject_cast<QPushButton *>(teil);
    // the label stays the button's name also while it shows only its symbol
    if (knopf && knopf->accessibleName().isEmpty())
        knopf->setAccessibleName(knopf->text());
    m_knoepfe.append({teil, knopf, knopf ? knopf->text() : QString(), teil->toolTip(), 0, 0});
    messen();
    anwenden(m_stufe);
}

void AktionsReihe::leeren()
{
    for (const Eintrag &e : std::as_const(m_knoepfe)) {
        m_reihe->removeWidget(e.teil);
        e.teil->hide();
        e.teil->setParent(nullptr);
        e.teil->deleteLater();
    }
    m_knoepfe.clear();
    if (m_menue)
        m_menue->clear();
    updateGeometry();
}

void AktionsReihe::messen()
{
    // a button's width comes from its style sheet and font, so it is asked, not computed
    m_beimMessen = true;
    for (Eintrag &e : m_knoepfe) {
        e.teil->ensurePolished();
        if (!e.knopf) {
            e.voll = e.symbol = e.teil->sizeHint().width();
            continue;
        }
        const QString gezeigt = e.knopf->text();
        const bool warNurSymbol = e.knopf->property("nurSymbol").toBool();
        // A symbol alone is drawn tight around it, or the theme's padding for a label would let
        // two symbols take the room of three; a button that never shows a label keeps the look
        // its page gave it.
        const bool wechselt = !e.knopf->icon().isNull() && !e.text.isEmpty();
        e.knopf->setText(e.text);
        if (wechselt)
            setzeNurSymbol(e.knopf, false);
        e.voll = e.knopf->sizeHint().width();
        if (wechselt) {
            e.knopf->setText(QString());
            setzeNurSymbol(e.knopf, true);
            e.symbol = e.knopf->sizeHint().width();
            setzeNurSymbol(e.knopf, warNurSymbol);
        } else {
            e.symbol = e.voll;
        }
        e.knopf->setText(gezeigt);
    }
    if (m_mehr) {
        m_mehr->ensurePolished();
        m_mehr->setIcon(
            symbol::icon(u"more_horiz"_s,
                         m_mehrFarbe.isValid() ? m_mehrFarbe : AppDesign::textSekundaer(this),
                         20));
        m_mehr->setIconSize(QSize(20, 20));
        m_mehrBreite = m_mehr->sizeHint().width();
    }
    m_beimMessen = false;
    updateGeometry();
}

void AktionsReihe::setzeMehrFarbe(const QColor &farbe)
{
    m_mehrFarbe = farbe;
    if (m_mehr)
        messen();
}

void AktionsReihe::setzeAbstand(int abstand)
{
    m_reihe->setSpacing(abstand);
    updateGeometry();
}

int AktionsReihe::stufen() const
{
    if (!m_mehr)
        return 2;
    if (m_faltung == Faltung::vomEnde)
        return 2 + int(m_knoepfe.size());
    const auto [erster, letzter] = randKnoepfe();
    for (int i = erster + 1; i < letzter; ++i)
        if (m_knoepfe[i].knopf)
            return 3;
    return 2;
}

std::pair<int, int> AktionsReihe::randKnoepfe() const
{
    int erster = -1, letzter = -1;
    for (int i = 0; i < m_knoepfe.size(); ++i)
        if (m_knoepfe[i].knopf) {
            if (erster < 0)
                erster = i;
            letzter = i;
        }
    return {erster, letzter};
}

bool AktionsReihe::gefaltet(int i, int stufe) const
{
    if (!m_mehr || stufe < 2)
        return false;
    if (m_faltung == Faltung::vomEnde)
        return i >= int(m_knoepfe.size()) - std::clamp(stufe - 1, 0, int(m_knoepfe.size()));
    const auto [erster, letzter] = randKnoepfe();
    if (!(erster < i && i < letzter))
        return false;
    // the arrows beside the first and the last button lead to and from the menu
    const bool randteil = !m_knoepfe[i].knopf && (i == erster + 1 || i == letzter - 1);
    return !randteil;
}

int AktionsReihe::breiteFuer(int stufe) const
{
    int breite = 0;
    int teile = 0;
    bool imMenue = false;
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        if (gefaltet(i, stufe)) {
            imMenue = true;
            continue;
        }
        breite += stufe == 0 ? m_knoepfe[i].voll : m_knoepfe[i].symbol;
        ++teile;
    }
    if (imMenue) {
        breite += m_mehrBreite;
        ++teile;
    }
    return breite + std::max(0, teile - 1) * m_reihe->spacing();
}

QSize AktionsReihe::sizeHint() const
{
    return {breiteFuer(0), QWidget::sizeHint().height()};
}

QSize AktionsReihe::minimumSizeHint() const
{
    return {breiteFuer(stufen() - 1), QWidget::minimumSizeHint().height()};
}

void AktionsReihe::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    int stufe = 0;
    while (stufe < stufen() - 1 && breiteFuer(stufe) > ereignis->size().width())
        ++stufe;
    anwenden(stufe);
}

void AktionsReihe::changeEvent(QEvent *ereignis)
{
    QWidget::changeEvent(ereignis);
    if (!m_beimMessen
        && (ereignis->type() == QEvent::StyleChange || ereignis->type() == QEvent::FontChange)) {
        messen();
        anwenden(m_stufe);
    }
}

void AktionsReihe::showEvent(QShowEvent *ereignis)
{
    QWidget::showEvent(ereignis);
    // the theme's style sheet reaches the buttons only now
    messen();
}

void AktionsReihe::anwenden(int stufe)
{
    const bool wechsel = stufe != m_stufe;
    m_stufe = stufe;
    bool imMenue = false;
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        const Eintrag &e = m_knoepfe[i];
        const bool weg = gefaltet(i, stufe);
        imMenue = imMenue || weg;
        e.teil->setVisible(!weg);
        if (!e.knopf)
            continue;
        const bool nurSymbol = stufe > 0 && !e.knopf->icon().isNull();
        if (e.knopf->text() != (nurSymbol ? QString() : e.text))
            e.knopf->setText(nurSymbol ? QString() : e.text);
        if (!e.text.isEmpty())
            setzeNurSymbol(e.knopf, nurSymbol);
        e.knopf->setToolTip(e.tooltip.isEmpty() ? e.text : e.tooltip);
    }
    if (m_mehr) {
        if (imMenue && m_faltung == Faltung::mitte) {
            // right after the first button and the arrow that follows it
            const int erster = randKnoepfe().first;
            const int vor =
                erster + 1 < m_knoepfe.size() && !m_knoepfe[erster + 1].knopf ? erster + 1 : erster;
            m_reihe->removeWidget(m_mehr);
            m_reihe->insertWidget(m_reihe->indexOf(m_knoepfe[vor].teil) + 1, m_mehr);
        }
        m_mehr->setVisible(imMenue);
        menueFuellen();
    }
    if (wechsel)
        emit stufeGeaendert(stufe);
}

void AktionsReihe::menueFuellen()
{
    m_menue->clear();
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        QPushButton *knopf = m_knoepfe[i].knopf;
        if (!knopf || !gefaltet(i, m_stufe))
            continue;
        QAction *a = nullptr;
        if (QMenu *eigenes = knopf->menu()) {
            // the button's own menu, which it would have opened where it no longer shows
            eigenes->setTitle(m_knoepfe[i].text);
            a = m_menue->addMenu(eigenes);
        } else {
            a = m_menue->addAction(m_knoepfe[i].text);
            // the button's own handler runs, so a menu entry does exactly what the button does
            connect(a, &QAction::triggered, knopf, &QPushButton::click);
        }
        // a level of a chain is known by its symbol
        if (m_faltung == Faltung::mitte)
            a->setIcon(knopf->icon());
        a->setObjectName(knopf->objectName());
        a->setData(QVariant::fromValue<QObject *>(knopf));
        a->setEnabled(knopf->isEnabled());
    }
}

} // namespace design
