#include "oberflaeche/design/Bausteine.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/KurzText.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/UmbruchText.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSize>
#include <QSizePolicy>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Buttons a finger or a hurried mouse hits.
constexpr int knopfMindestHoehe = 48;
constexpr int knopfSymbolGroesse = 20;

// The chosen segment draws its label bold: it asks for the room of the bold label whatever its
// state, so a segment sized by its own hint (a row of chips) neither cuts its chosen label nor
// changes its width when chosen.
class SegmentKnopf final : public QPushButton
{
public:
    using QPushButton::QPushButton;
    [[nodiscard]] QSize sizeHint() const override
    {
        return mitFetterBeschriftung(QPushButton::sizeHint());
    }
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        return mitFetterBeschriftung(QPushButton::minimumSizeHint());
    }

private:
    [[nodiscard]] QSize mitFetterBeschriftung(QSize groesse) const
    {
        QFont fett = font();
        fett.setWeight(QFont::Bold);
        const int mehr =
            QFontMetrics(fett).horizontalAdvance(text()) - fontMetrics().horizontalAdvance(text());
        groesse.rwidth() += std::max(0, mehr);
        return groesse;
    }
};

} // namespace

namespace {

// A wheel turned to scroll a long form must scroll it, not change the choice that happens to
// lie under the pointer: a choice takes the wheel only once it has the focus.
class RadNurMitFokus final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Wheel)
            if (auto *w = qobject_cast<QWidget *>(ziel); w && !w->hasFocus()) {
                // handed on to the form, whose scroll area turns the page
                if (w->parentWidget())
                    QCoreApplication::sendEvent(w->parentWidget(), ereignis);
                return true;
            }
        return QObject::eventFilter(ziel, ereignis);
    }
};

} // namespace

namespace design {

QString ohneKuerzel(const QString &text)
{
    QString t = text;
    return t.replace(u'&', u"&&"_s);
}

QLabel *text(const QString &inhalt, TextStil stil, QWidget *eltern)
{
    auto *l = new UmbruchText(inhalt, eltern);
    l->setFont(AppDesign::schrift(stil, l->font()));
    l->setProperty("textStil", AppDesign::name(stil));
    return l;
}

QLabel *kurzText(const QString &inhalt, TextStil stil, QWidget *eltern)
{
    auto *l = new KurzText(inhalt, eltern);
    l->setFont(AppDesign::schrift(stil, l->font()));
    l->setProperty("textStil", AppDesign::name(stil));
    return l;
}

QLabel *marke(const QString &inhalt, Ton ton, QWidget *eltern)
{
    auto *l = new QLabel(inhalt, eltern);
    QFont f = AppDesign::schrift(TextStil::klein, l->font());
    f.setBold(true);
    l->setFont(f);
    l->setProperty("marke", AppDesign::name(ton));
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return l;
}

void leere(QLayout *layout)
{
    while (QLayoutItem *alt = layout->takeAt(0)) {
        if (QWidget *w = alt->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete alt;
    }
}

void leereUndLoese(QLayout *layout)
{
    while (QLayoutItem *alt = layout->takeAt(0)) {
        if (QWidget *w = alt->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete alt;
    }
}

QScrollArea *rollFlaeche(QWidget *eltern)
{
    auto *flaeche = new QScrollArea(eltern);
    flaeche->setWidgetResizable(true);
    flaeche->setFrameShape(QFrame::NoFrame);
    return flaeche;
}

QLineEdit *suchFeld(QWidget *eltern, const QString &name, const QString &hinweis, bool leerKnopf)
{
    auto *feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setPlaceholderText(hinweis);
    feld->setClearButtonEnabled(leerKnopf);
    feld->addAction(symbol::icon(u"search"_s, AppDesign::textSekundaer(eltern)),
                    QLineEdit::LeadingPosition);
    return feld;
}

QWidget *nebeneinander(QWidget *links, QWidget *rechts, QWidget *eltern, int abstand)
{
    auto *w = new QWidget(eltern);
    auto *zeile = reihe(w, {}, abstand);
    zeile->addWidget(links, 1);
    zeile->addWidget(rechts, 1);
    return w;
}

QFrame *rahmen(QWidget *eltern, const QString &name)
{
    auto *f = new QFrame(eltern);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

QLabel *fehlerZeile(QWidget *eltern, const QString &name)
{
    QLabel *l = text({}, TextStil::klein, eltern);
    l->setObjectName(name);
    setzeTon(l, Ton::fehler);
    l->hide();
    return l;
}

QLineEdit *zahlFeld(const QString &text, const QString &name, QWidget *eltern)
{
    auto *feld = new QLineEdit(text, eltern);
    feld->setObjectName(name);
    feld->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return feld;
}

QWidget *
beschriftet(const QString &label, QWidget *feld, QWidget *eltern, TextStil stil, int abstand)
{
    auto *w = new QWidget(eltern);
    auto *l = spalte(w, {}, abstand);
    l->addWidget(text(label, stil, w));
    l->addWidget(feld);
    return w;
}

QVBoxLayout *spalte(QWidget *traeger, const QMargins &rand, int abstand)
{
    auto *l = new QVBoxLayout(traeger);
    l->setContentsMargins(rand);
    if (abstand >= 0)
        l->setSpacing(abstand);
    return l;
}

QGridLayout *raster(QWidget *traeger, const QMargins &rand, int abstand)
{
    auto *l = new QGridLayout(traeger);
    l->setContentsMargins(rand);
    if (abstand >= 0)
        l->setSpacing(abstand);
    return l;
}

QHBoxLayout *reihe(QWidget *traeger, const QMargins &rand, int abstand)
{
    auto *l = new QHBoxLayout(traeger);
    l->setContentsMargins(rand);
    if (abstand >= 0)
        l->setSpacing(abstand);
    return l;
}

void setzeTon(QWidget *teil, Ton ton)
{
    const char *eigenschaft = qobject_cast<QLabel *>(teil)           ? "ton"
        : qobject_cast<QPushButton *>(teil)                          ? "knopfTon"
        : teil->inherits("QProgressBar") || teil->inherits("QFrame") ? "balken"
                                                                     : "knopfTon";
    if (teil->property(eigenschaft).toString() == AppDesign::name(ton))
        return;
    teil->setProperty(eigenschaft, AppDesign::name(ton));
    // A part never polished yet takes the tone with its first polish (at the latest when it is
    // shown); polishing it now as well would run its style rules twice.
    if (!teil->testAttribute(Qt::WA_WState_Polished))
        return;
    teil->style()->unpolish(teil);
    teil->style()->polish(teil);
    teil->update();
}

void setzeGewaehlt(QPushButton *knopf, bool gewaehlt)
{
    knopf->setChecked(gewaehlt);
    if (gewaehlt) {
        setzeTon(knopf, Ton::primaer);
        return;
    }
    if (!knopf->property("knopfTon").isValid())
        return;
    knopf->setProperty("knopfTon", QVariant());
    if (!knopf->testAttribute(Qt::WA_WState_Polished))
        return;
    knopf->style()->unpolish(knopf);
    knopf->style()->polish(knopf);
}

QPushButton *
primaerKnopf(const QString &beschriftung, QWidget *eltern, const QString &symbolName, Ton ton)
{
    auto *b = new QPushButton(ohneKuerzel(beschriftung), eltern);
    b->setMinimumHeight(knopfMindestHoehe);
    b->setCursor(Qt::PointingHandCursor);
    if (!symbolName.isEmpty()) {
        b->setIcon(symbol::icon(symbolName,
                                AppDesign::textAufTon(ton, AppDesign::istDunkel(eltern)),
                                knopfSymbolGroesse));
        b->setIconSize(QSize(knopfSymbolGroesse, knopfSymbolGroesse));
    }
    if (ton != Ton::primaer)
        b->setProperty("knopfTon", AppDesign::name(ton));
    return b;
}

QToolButton *auswahlMenueKnopf(const QString &beschriftung, QWidget *eltern)
{
    auto *b = new QToolButton(eltern);
    b->setText(beschriftung);
    b->setProperty("auswahlMenue", true);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setMinimumHeight(knopfMindestHoehe);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton *dialogSchluss(QDialog *dialog,
                           QLayout *spalte,
                           const QString &beschriftung,
                           const QString &symbolName,
                           const QString &name,
                           const QString &abbrechenName)
{
    auto *knoepfe = new QDialogButtonBox(dialog);
    QPushButton *abbrechen = knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    if (!abbrechenName.isEmpty())
        abbrechen->setObjectName(abbrechenName);
    QPushButton *ok = primaerKnopf(beschriftung, dialog, symbolName);
    ok->setObjectName(name);
    knoepfe->addButton(ok, QDialogButtonBox::AcceptRole);
    spalte->addWidget(knoepfe);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return ok;
}

namespace {

// A tool button named `name` with `tipp` as its tooltip and accessible name.
QToolButton *werkzeug(const QString &tipp, const QString &name, QWidget *eltern)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(name);
    k->setToolTip(tipp);
    k->setAccessibleName(tipp);
    return k;
}

} // namespace

QToolButton *
textWerkzeug(const QString &text, const QString &tipp, const QString &name, QWidget *eltern)
{
    auto *k = werkzeug(tipp, name, eltern);
    k->setText(text);
    return k;
}

QToolButton *leistenKnopf(const QString &symbolName,
                          const QString &tipp,
                          const QString &name,
                          QWidget *eltern,
                          int symbolGroesse)
{
    auto *k = werkzeug(tipp, name, eltern);
    k->setAutoRaise(true);
    k->setIcon(symbol::icon(symbolName, QColor(farbe::textAufDunkel)));
    if (symbolGroesse > 0)
        k->setIconSize(QSize(symbolGroesse, symbolGroesse));
    return k;
}

QPushButton *konturKnopf(const QString &beschriftung, QWidget *eltern, const QString &symbolName)
{
    auto *b = new QPushButton(ohneKuerzel(beschriftung), eltern);
    b->setProperty("kontur", true);
    b->setMinimumHeight(knopfMindestHoehe);
    b->setCursor(Qt::PointingHandCursor);
    if (!symbolName.isEmpty()) {
        b->setIcon(symbol::icon(
            symbolName, AppDesign::tonFarbe(Ton::akzent, AppDesign::istDunkel(eltern)), 18));
        b->setIconSize(QSize(18, 18));
        // so a tone given later can draw the symbol in its colour
        b->setProperty("symbolName", symbolName);
    }
    return b;
}

void setzeKonturTon(QPushButton *knopf, Ton ton)
{
    const QString symbolName = knopf->property("symbolName").toString();
    if (!symbolName.isEmpty())
        knopf->setIcon(symbol::icon(symbolName,
                                    AppDesign::tonFarbe(ton, AppDesign::istDunkel(knopf)),
                                    knopf->iconSize().width()));
    if (knopf->property("konturTon").toString() == AppDesign::name(ton))
        return;
    knopf->setProperty("konturTon", AppDesign::name(ton));
    if (!knopf->testAttribute(Qt::WA_WState_Polished))
        return;
    knopf->style()->unpolish(knopf);
    knopf->style()->polish(knopf);
    knopf->update();
}

QPushButton *segmentKnopf(const QString &beschriftung, QWidget *eltern)
{
    auto *b = new SegmentKnopf(ohneKuerzel(beschriftung), eltern);
    b->setProperty("segment", true);
    b->setCheckable(true);
    b->setMinimumHeight(knopfMindestHoehe);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton *
textKnopf(const QString &beschriftung, QWidget *eltern, TextKnopfArt art, TextStil stil)
{
    auto *b = new QPushButton(ohneKuerzel(beschriftung), eltern);
    b->setProperty("textKnopf", true);
    b->setProperty("leise", art == TextKnopfArt::leise);
    b->setFont(AppDesign::schrift(stil, b->font()));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void setzeNurSymbol(QPushButton *knopf, bool nurSymbol)
{
    if (knopf->property("nurSymbol").toBool() == nurSymbol)
        return;
    knopf->setProperty("nurSymbol", nurSymbol);
    knopf->style()->unpolish(knopf);
    knopf->style()->polish(knopf);
}

QLabel *symbolBild(const QString &name, Ton ton, int groesse, QWidget *eltern)
{
    return symbol::label(
        name, AppDesign::tonFarbe(ton, AppDesign::istDunkel(eltern)), groesse, eltern);
}

void radNurMitFokus(QWidget *auswahl)
{
    auswahl->setFocusPolicy(Qt::StrongFocus);
    auswahl->installEventFilter(new RadNurMitFokus(auswahl));
}

QFrame *trenner(QWidget *eltern)
{
    auto *t = new QFrame(eltern);
    t->setProperty("trenner", true);
    return t;
}

} // namespace design
