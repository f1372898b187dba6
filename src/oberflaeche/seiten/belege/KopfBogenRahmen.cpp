#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"

#include "kern/Datum.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"

#include <QCalendarWidget>
#include <QComboBox>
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

    auto *flaeche = design::rollFlaeche(this);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_innen = new QWidget(flaeche);
    m_karten = new QVBoxLayout(m_innen);
    m_karten->setSpacing(abstaende::normal);
    flaeche->setWidget(m_innen);
    spalte->addWidget(flaeche, 1);
}

KopfBogenRahmen *KopfBogenRahmen::oeffne(QPointer<KopfBogenRahmen> &offen,
                                         const std::function<KopfBogenRahmen *()> &baue)
{
    if (offen) {
        offen->raise();
        return offen;
    }
    offen = baue();
    offen->setAttribute(Qt::WA_DeleteOnClose);
    offen->open();
    return offen;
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
                // the place holds the text as it is stored; the field keeps what is typed
                *f.text = absatz->toPlainText().trimmed();
                geaendert(f.name);
            });
            eingabe = absatz;
        } else {
            QLineEdit *zeile = kopfbogen::feld(f.name, f.platzhalter, f.muster);
            connect(zeile, &QLineEdit::textEdited, this, [this, f](const QString &t) {
                *f.text = t.trimmed();
                geaendert(f.name);
            });
            eingabe = zeile;
        }
        m_felder.append({f, eingabe});
        QWidget *mitLabel = kopfbogen::mitLabel(f.label, eingabe, karte);
        if (!f.notiz.isEmpty())
            mitLabel->layout()->addWidget(design::text(f.notiz, TextStil::klein, mitLabel));
        if (f.knopf) {
            auto *reihe = new QWidget(karte);
            auto *layout = design::reihe(reihe, {});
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
            geaendert(f.name);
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
                tag && tag->isValid() ? datum::anzeige(*tag) : u"—"_s);
        } else if (mitTexten && f.art == Feld::Art::absatz) {
            // an unchanged text keeps its cursor
            if (auto *a = static_cast<QPlainTextEdit *>(eingabe);
                a->toPlainText().trimmed() != *f.text)
                a->setPlainText(*f.text);
        } else if (mitTexten) {
            if (auto *z = static_cast<QLineEdit *>(eingabe); z->text().trimmed() != *f.text)
                z->setText(*f.text);
        }
    }
    m_fuellt = false;
}

Karte *KopfBogenRahmen::betragsKarte(const QString &praefix, Betraege betraege)
{
    m_betrag = praefix;
    m_betraege = std::move(betraege);
    eingangsbetrag::Eingaben &e = *m_betraege.eingaben;
    Karte *k = karte(u"Beträge"_s, u"euro"_s);
    // No filter on the keys: one that drops what it does not take turns "1e300" into 1300
    // without a word. The card says instead why a text does not read as an amount.
    felder(k,
           {zeile(praefix + u"Netto"_s, u"Netto €"_s, &e.netto),
            zeile(praefix + u"Satz"_s, u"MwSt %"_s, &e.satz).daneben(),
            zeile(praefix + u"Brutto"_s, u"Brutto €"_s, &e.brutto)});
    m_betragFehler = design::text(QString(), TextStil::hinweis, k);
    m_betragFehler->setObjectName(praefix + u"BetragFehler"_s);
    m_betragFehler->setWordWrap(true);
    design::setzeTon(m_betragFehler, Ton::fehler);
    k->fuegeHinzu(m_betragFehler);
    zeigeBetragsFehler();
    return k;
}

QList<KopfBogenRahmen::Feld> KopfBogenRahmen::skontoFelder() const
{
    eingangsbetrag::Eingaben &e = *m_betraege.eingaben;
    return {
        zeile(m_betrag + u"Skonto"_s, u"Skonto %"_s, &e.skonto),
        zeile(m_betrag + u"Frist"_s, u"Frist (Tage)"_s, &e.frist, {}, u"[0-9]{0,4}"_s).daneben()};
}

void KopfBogenRahmen::skontoHinweis(Karte *karte, const QString &name)
{
    m_skontoHinweis = new QWidget(karte);
    auto *reihe = design::reihe(m_skontoHinweis, {}, abstaende::normal);
    reihe->addWidget(design::symbolBild(u"lightbulb"_s, Ton::warnung, 18, m_skontoHinweis));
    m_skontoText = design::text(QString(), TextStil::hinweis, m_skontoHinweis);
    m_skontoText->setObjectName(name);
    m_skontoText->setWordWrap(true);
    design::setzeTon(m_skontoText, Ton::warnung);
    reihe->addWidget(m_skontoText, 1);
    karte->fuegeHinzu(m_skontoHinweis);
    m_skontoHinweis->hide();
}

void KopfBogenRahmen::zeigeSkontoHinweis(const std::optional<QDateTime> &bis, qint64 betragInCent)
{
    if (!m_skontoHinweis)
        return;
    const bool zeigen = bis && betragInCent >= 1;
    m_skontoHinweis->setVisible(zeigen);
    if (zeigen)
        m_skontoText->setText(u"Skonto ziehen bis "_s + datum::anzeige(*bis) + u" — "_s
                              + eingangsbetrag::feldText(betragInCent) + u" € sparen."_s);
}

void KopfBogenRahmen::geaendert(const QString &name)
{
    if (!m_betrag.isEmpty() && m_betraege.eingaben) {
        const QString art = name.startsWith(m_betrag) ? name.mid(m_betrag.size()) : QString();
        if (art == u"Netto"_s || art == u"Satz"_s || art == u"Brutto"_s) {
            const bool ausNetto = art != u"Brutto"_s;
            m_betraege.betraege(ausNetto);
            // the other amount follows; the one typed keeps its cursor
            zeigeFelder(true, m_betrag + (ausNetto ? u"Brutto"_s : u"Netto"_s));
            zeigeBetragsFehler();
        } else if (art == u"Skonto"_s || art == u"Frist"_s) {
            m_betraege.skonto();
            zeigeBetragsFehler();
        }
    }
    feldGeaendert(name);
}

void KopfBogenRahmen::zeigeBetragsFehler()
{
    if (!m_betragFehler)
        return;
    const QString fehler = m_betraege.eingaben->fehler();
    m_betragFehler->setText(fehler);
    m_betragFehler->setVisible(!fehler.isEmpty());
}

Karte *KopfBogenRahmen::anhangKarte(const QString &praefix,
                                    const QString &symbol,
                                    const QString &pfadLabel,
                                    QString &pfad,
                                    QString &notiz,
                                    std::function<void()> dateiWaehlen,
                                    std::function<void(int)> status)
{
    Karte *k = karte(u"Status & Anhang"_s, symbol);
    m_statusWahl = new QComboBox;
    m_statusWahl->setObjectName(praefix + u"StatusWahl"_s);
    design::radNurMitFokus(m_statusWahl);
    k->fuegeHinzu(kopfbogen::mitLabel(u"Status"_s, m_statusWahl, k));
    // only a user's choice: filling the list anew chooses nothing
    connect(m_statusWahl, &QComboBox::activated, this, [this, status = std::move(status)](int i) {
        status(m_statusWahl->itemData(i).toInt());
        feldGeaendert(m_statusWahl->objectName());
    });
    auto *datei = design::primaerKnopf(QString(), k, u"attach_file"_s);
    datei->setObjectName(praefix + u"Datei"_s);
    datei->setToolTip(u"PDF/XML wählen"_s);
    datei->setAccessibleName(u"PDF/XML wählen"_s);
    connect(datei, &QPushButton::clicked, this, [dateiWaehlen = std::move(dateiWaehlen)] {
        if (dateiWaehlen)
            dateiWaehlen();
    });
    Feld pfadFeld =
        zeile(praefix + u"PdfPfad"_s, pfadLabel, &pfad, u"Datei wählen oder Pfad eintippen"_s);
    pfadFeld.knopf = datei;
    felder(k, {pfadFeld, absatz(praefix + u"Notiz"_s, u"Interne Notiz"_s, &notiz, {}, 3)});
    return k;
}

void KopfBogenRahmen::zeigeStatus(const QList<std::pair<QString, int>> &staende, int aktuell)
{
    if (!m_statusWahl)
        return;
    m_statusWahl->clear();
    for (const auto &[text, wert] : staende)
        m_statusWahl->addItem(text, wert);
    m_statusWahl->setCurrentIndex(m_statusWahl->findData(aktuell));
}

void KopfBogenRahmen::zeige()
{
    zeigeFelder(false);
    if (m_zeigen)
        m_zeigen();
}

void KopfBogenRahmen::zeigeEingaben()
{
    zeigeFelder(true);
    zeigeBetragsFehler();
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
    feld->setAccessibleName(label);
    return design::beschriftet(label, feld, eltern, TextStil::hinweis);
}

QWidget *reihe(QWidget *links, QWidget *rechts, QWidget *eltern)
{
    return design::nebeneinander(links, rechts, eltern, abstaende::normal);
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
