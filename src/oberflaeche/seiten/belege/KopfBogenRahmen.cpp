#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kbrBreite = 640;
constexpr double kbrHoeheAnteil = 0.92;
constexpr int kbrHoeheOhneSeite = 720;

} // namespace

KopfBogenRahmen::KopfBogenRahmen(const Optionen &optionen, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(optionen.name);
    setWindowTitle(optionen.titel);
    auto *spalte = new QVBoxLayout(this);
    auto *kopf = new QHBoxLayout;
    if (!optionen.symbol.isEmpty())
        kopf->addWidget(design::symbolBild(optionen.symbol, Ton::akzent, 24, this));
    kopf->addWidget(design::text(optionen.titel, TextStil::titel, this), 1);
    auto *schliessen = new QToolButton(this);
    schliessen->setObjectName(optionen.schliessenName);
    schliessen->setText(u"✓"_s);
    schliessen->setToolTip(u"Schließen"_s);
    schliessen->setAccessibleName(u"Schließen"_s);
    connect(schliessen, &QToolButton::clicked, this, &QDialog::accept);
    kopf->addWidget(schliessen);
    spalte->addLayout(kopf);

    auto *flaeche = new QScrollArea(this);
    flaeche->setWidgetResizable(true);
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_innen = new QWidget(flaeche);
    m_karten = new QVBoxLayout(m_innen);
    m_karten->setSpacing(abstaende::normal);
    flaeche->setWidget(m_innen);
    spalte->addWidget(flaeche, 1);
}

Karte *KopfBogenRahmen::karte(const QString &titel, const QString &symbol)
{
    auto *k = new Karte(Karte::Optionen {titel, symbol, Ton::akzent}, m_innen);
    m_karten->addWidget(k);
    return k;
}

const QDate KopfBogenRahmen::ersterTag {2020, 1, 1};
const QDate KopfBogenRahmen::letzterTag {2099, 1, 1};

KopfBogenRahmen::Feld KopfBogenRahmen::zeile(const QString &name,
                                             const QString &label,
                                             QString *text,
                                             const QString &platzhalter,
                                             const QString &muster)
{
    return {name, label, Feld::Art::zeile, platzhalter, muster, text};
}

KopfBogenRahmen::Feld
KopfBogenRahmen::datum(const QString &name, const QString &label, QDateTime &tag)
{
    Feld f {name, label, Feld::Art::datum};
    f.datum = [&tag]() -> std::optional<QDate> { return tag.date(); };
    f.setzeDatum = [&tag](const QDate &d) { tag = d.startOfDay(); };
    return f;
}

KopfBogenRahmen::Feld KopfBogenRahmen::datum(const QString &name,
                                             const QString &label,
                                             std::optional<QDateTime> &tag,
                                             std::function<QDate()> start)
{
    Feld f {name, label, Feld::Art::datum};
    f.datum = [&tag]() -> std::optional<QDate> {
        return tag ? std::optional(tag->date()) : std::nullopt;
    };
    f.setzeDatum = [&tag](const QDate &d) { tag = d.startOfDay(); };
    f.startDatum = std::move(start);
    return f;
}

KopfBogenRahmen::Feld KopfBogenRahmen::absatz(const QString &name,
                                              const QString &label,
                                              QString *text,
                                              const QString &platzhalter,
                                              int zeilen)
{
    Feld f {name, label, Feld::Art::absatz, platzhalter, {}, text};
    f.zeilen = zeilen;
    return f;
}

void KopfBogenRahmen::felder(Karte *karte, const QList<Feld> &felder)
{
    QWidget *vorige = nullptr;
    for (const Feld &f : felder) {
        QWidget *eingabe = nullptr;
        if (f.art == Feld::Art::datum) {
            eingabe = datumsFeld(f, karte);
        } else if (f.art == Feld::Art::absatz) {
            auto *absatz = new QPlainTextEdit;
            absatz->setObjectName(f.name);
            absatz->setPlaceholderText(f.platzhalter);
            absatz->setTabChangesFocus(true);
            absatz->setFixedHeight(absatz->fontMetrics().lineSpacing() * f.zeilen + 14);
            connect(absatz, &QPlainTextEdit::textChanged, this, [this, absatz, f] {
                if (m_fuellt)
                    return;
                *f.text = absatz->toPlainText();
                feldGeaendert(f.name);
            });
            eingabe = absatz;
        } else {
            QLineEdit *zeile = kopfbogen::feld(f.name, f.platzhalter, f.muster);
            connect(zeile, &QLineEdit::textEdited, this, [this, f](const QString &t) {
                *f.text = t;
                feldGeaendert(f.name);
            });
            eingabe = zeile;
        }
        m_felder.append({f, eingabe});
        QWidget *mitLabel = kopfbogen::mitLabel(f.label, eingabe, karte);
        if (!f.notiz.isEmpty())
            mitLabel->layout()->addWidget(design::text(f.notiz, TextStil::klein, mitLabel));
        if (f.knopf) {
            auto *reihe = new QWidget(karte);
            auto *layout = new QHBoxLayout(reihe);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(mitLabel, 1);
            layout->addWidget(f.knopf, 0, Qt::AlignBottom);
            mitLabel = reihe;
        }
        if (f.neben && vorige) {
            karte->fuegeHinzu(kopfbogen::reihe(vorige, mitLabel, karte));
            vorige = nullptr;
            continue;
        }
        if (vorige)
            karte->fuegeHinzu(vorige);
        vorige = mitLabel;
    }
    if (vorige)
        karte->fuegeHinzu(vorige);
}

QWidget *KopfBogenRahmen::datumsFeld(const Feld &f, QWidget *eltern)
{
    auto *knopf = design::konturKnopf(QString(), eltern, u"calendar_today"_s);
    knopf->setObjectName(f.name);
    auto *menue = new QMenu(knopf);
    auto *kalender = new QCalendarWidget(menue);
    kalender->setObjectName(f.name + u"Kalender"_s);
    kalender->setDateRange(ersterTag, letzterTag);
    auto *eintrag = new QWidgetAction(menue);
    eintrag->setDefaultWidget(kalender);
    menue->addAction(eintrag);
    for (auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(kalender, signal, this, [this, menue, f](const QDate &tag) {
            menue->close();
            if (!tag.isValid() || tag < ersterTag || tag > letzterTag)
                return;
            f.setzeDatum(tag);
            zeigeFelder(false);
            feldGeaendert(f.name);
        });
    connect(knopf, &QPushButton::clicked, this, [knopf, menue, kalender, f] {
        const std::optional<QDate> tag = f.datum();
        QDate start = tag && tag->isValid() ? *tag : f.startDatum ? f.startDatum() : QDate();
        kalender->setSelectedDate(
            std::clamp(start.isValid() ? start : QDate::currentDate(), ersterTag, letzterTag));
        menue->popup(knopf->mapToGlobal(QPoint(0, knopf->height())));
        kalender->setFocus();
    });
    return knopf;
}

void KopfBogenRahmen::zeigeFelder(bool mitTexten, const QString &nur)
{
    m_fuellt = true;
    for (const auto &[f, eingabe] : m_felder) {
        if (!nur.isEmpty() && f.name != nur)
            continue;
        if (f.art == Feld::Art::datum) {
            const std::optional<QDate> tag = f.datum();
            static_cast<QPushButton *>(eingabe)->setText(
                tag && tag->isValid() ? tag->toString(u"dd.MM.yyyy"_s) : u"—"_s);
        } else if (mitTexten && f.art == Feld::Art::absatz) {
            // an unchanged text keeps its cursor
            if (auto *a = static_cast<QPlainTextEdit *>(eingabe); a->toPlainText() != *f.text)
                a->setPlainText(*f.text);
        } else if (mitTexten) {
            if (auto *z = static_cast<QLineEdit *>(eingabe); z->text() != *f.text)
                z->setText(*f.text);
        }
    }
    m_fuellt = false;
}

void KopfBogenRahmen::fertig(QWidget *parent)
{
    m_karten->addStretch();
    const int hoehe =
        parent ? static_cast<int>(parent->window()->height() * kbrHoeheAnteil) : kbrHoeheOhneSeite;
    resize(kbrBreite, hoehe);
}

namespace kopfbogen {

void text(const QHash<QString, QVariant> &werte, const QString &name, QString &feld)
{
    if (werte.contains(name))
        feld = werte.value(name).toString();
}

void schalter(const QHash<QString, QVariant> &werte, const QString &name, bool &feld)
{
    if (werte.contains(name))
        feld = werte.value(name).toBool();
}

QWidget *mitLabel(const QString &label, QWidget *feld, QWidget *eltern)
{
    auto *w = new QWidget(eltern);
    auto *spalte = new QVBoxLayout(w);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(abstaende::eng);
    spalte->addWidget(design::text(label, TextStil::hinweis, w));
    feld->setParent(w);
    feld->setAccessibleName(label);
    spalte->addWidget(feld);
    return w;
}

QWidget *reihe(QWidget *links, QWidget *rechts, QWidget *eltern)
{
    auto *w = new QWidget(eltern);
    auto *zeile = new QHBoxLayout(w);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(abstaende::normal);
    zeile->addWidget(links, 1);
    zeile->addWidget(rechts, 1);
    return w;
}

QLineEdit *feld(const QString &name, const QString &hinweis, const QString &muster)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setPlaceholderText(hinweis);
    if (!muster.isEmpty())
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), e));
    return e;
}

} // namespace kopfbogen
