#include "oberflaeche/seiten/kunden/KundeAktivitaeten.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "logik/scan/PdfAnalyse.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/kunden/KundeDetailReiter.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFont>
#include <QFuture>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// The follow-up suggested when none is set: one week ahead.
constexpr qint64 aktivitaetFolgeSekunden = 604'800;

QPlainTextEdit *aktivitaetTextFeld(const QString &text, int zeilen, QWidget *eltern)
{
    auto *f = new QPlainTextEdit(text, eltern);
    f->setTabChangesFocus(true);
    f->setFixedHeight(f->fontMetrics().lineSpacing() * zeilen + 16);
    return f;
}

// Runs `weiter` once the write succeeded, also when the page rebuilt its tabs meanwhile (a
// saved activity changes the customer); a failure shows on the window, if it is still shown.
void aktivitaetMelde(QFuture<void> f,
                     QObject *kontext,
                     QPointer<QWidget> fenster,
                     std::function<void()> weiter)
{
    (void)fortsetzung::wennFertig(
        f, kontext, [fenster, weiter = std::move(weiter)](QFuture<void> e) {
            try {
                e.waitForFinished();
            } catch (const std::exception &fehler) {
                if (fenster)
                    Hinweisleiste::zeigeIn(
                        fenster, u"Fehler: "_s + fehlerText(fehler), Hinweisleiste::Art::fehler);
                return;
            }
            if (weiter)
                weiter();
        });
}

// One recognised field: the label in a narrow grey column, the value beside it.
void aktivitaetErgebnisZeile(QVBoxLayout *spalte,
                             QWidget *eltern,
                             const QString &label,
                             const QString &wert)
{
    auto *reihe = new QHBoxLayout;
    reihe->setContentsMargins(0, 0, 0, 0);
    auto *l = design::text(label, TextStil::klein, eltern);
    l->setFixedWidth(110);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *w = design::text(wert, TextStil::klein, eltern);
    w->setObjectName(u"pdfErgebnis_"_s + label);
    w->setWordWrap(true);
    w->setForegroundRole(QPalette::WindowText);
    QFont f = w->font();
    f.setWeight(QFont::Medium);
    w->setFont(f);
    reihe->addWidget(l, 0, Qt::AlignTop);
    reihe->addWidget(w, 1, Qt::AlignTop);
    spalte->addLayout(reihe);
    spalte->addSpacing(abstaende::eng);
}

// A read amount as cents; one no cent count or field can hold is no amount of this quote.
std::optional<qint64> alsCent(const std::optional<double> &euro)
{
    if (!euro || !std::isfinite(*euro)
        || std::abs(*euro) * 100.0 >= static_cast<double>(geld::hoechsterBetragCent))
        return std::nullopt;
    return geld::ausEuro(*euro);
}

// What a PDF gave away, shown over the activity dialog; the values are only shown, amount and
// date are already on the attachment.
void zeigeAktivitaetPdfErgebnis(QWidget *ueber, const PdfAnalyseErgebnis &e)
{
    auto *d = new QDialog(ueber);
    d->setObjectName(u"pdfErgebnisDialog"_s);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(u"PDF ausgelesen"_s);
    auto *spalte = new QVBoxLayout(d);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::symbolBild(u"auto_awesome"_s, Ton::akzent, 22, d));
    kopf->addWidget(design::text(u"PDF ausgelesen"_s, TextStil::untertitel, d), 1);
    spalte->addLayout(kopf);
    spalte->addWidget(
        design::text(u"Folgende Daten wurden automatisch erkannt:"_s, TextStil::koerper, d));
    spalte->addSpacing(abstaende::eng);
    if (!e.firma.isEmpty())
        aktivitaetErgebnisZeile(spalte, d, u"Firma"_s, e.firma);
    if (!e.kundennummer.isEmpty())
        aktivitaetErgebnisZeile(spalte, d, u"Kundennr."_s, e.kundennummer);
    if (!e.ansprechpartner.isEmpty())
        aktivitaetErgebnisZeile(spalte, d, u"Ansprechpartner"_s, e.ansprechpartner);
    if (const auto cent = alsCent(e.wert))
        aktivitaetErgebnisZeile(spalte, d, u"Betrag"_s, geld::formatiere(*cent));
    if (e.datum)
        aktivitaetErgebnisZeile(spalte, d, u"Datum"_s, e.datum->toString(u"dd.MM.yyyy"_s));
    if (!e.projekttitel.isEmpty())
        aktivitaetErgebnisZeile(spalte, d, u"Betreff"_s, e.projekttitel);
    auto *notiz =
        design::text(u"Wert und Datum wurden am Anhang hinterlegt."_s, TextStil::klein, d);
    QFont kursiv = notiz->font();
    kursiv.setItalic(true);
    notiz->setFont(kursiv);
    spalte->addWidget(notiz);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *ok = design::primaerKnopf(u"OK"_s, d);
    ok->setObjectName(u"pdfErgebnisOk"_s);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    knoepfe->addWidget(ok);
    spalte->addLayout(knoepfe);
    d->resize(400, d->sizeHint().height());
    d->open();
}

} // namespace

KundeAktivitaetDialog::KundeAktivitaetDialog(const KundenSeitenDienste &dienste,
                                             std::optional<AktivitaetModel> bisher,
                                             QWidget *parent)
    : DialogRahmen(
        {bisher ? u"Aktivität bearbeiten"_s : u"Aktivität erfassen"_s, u"Speichern"_s, 480}, parent)
    , m_dienste(dienste)
    , m_bisher(std::move(bisher))
    , m_typ(m_bisher ? m_bisher->typ : AktivitaetTyp::anruf)
{
    setObjectName(u"kundeAktivitaetDialog"_s);
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    auto *chips = new QHBoxLayout;
    chips->setSpacing(abstaende::eng);
    for (const AktivitaetTyp t : kunden::alleAktivitaetTypen()) {
        if (t == AktivitaetTyp::aufgabe)
            continue;
        auto *c = design::segmentKnopf(bezeichnung(t), this);
        c->setObjectName(u"aktivitaetTyp_"_s + namensTabelle(AktivitaetTyp {}).name(t));
        connect(c, &QPushButton::clicked, this, [this, t] { waehleTyp(t); });
        chips->addWidget(c);
        m_chips.append({t, c});
    }
    chips->addStretch();
    koerper()->addLayout(chips);
    waehleTyp(m_typ);

    using namespace kundenaktivitaet;
    m_datum = new QDateEdit(this);
    m_datum->setObjectName(u"aktivitaetDatum"_s);
    m_datum->setCalendarPopup(true);
    m_datum->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_datum->setDateRange(datumVon(), datumBis(jetzt));
    // A stored date outside the range is shown at its edge, not refused by the picker.
    m_datum->setDate(
        innerhalb(m_bisher ? m_bisher->datum.date() : jetzt.date(), datumVon(), datumBis(jetzt)));
    koerper()->addWidget(design::text(u"Datum"_s, TextStil::hinweis, this));
    koerper()->addWidget(m_datum);

    koerper()->addWidget(design::text(u"Beschreibung *"_s, TextStil::hinweis, this));
    m_beschreibung = aktivitaetTextFeld(m_bisher ? m_bisher->beschreibung : QString(), 3, this);
    m_beschreibung->setObjectName(u"aktivitaetBeschreibung"_s);
    m_beschreibung->setPlaceholderText(u"Was wurde besprochen?"_s);
    koerper()->addWidget(m_beschreibung);
    koerper()->addWidget(design::text(u"Ergebnis / Entscheidung"_s, TextStil::hinweis, this));
    m_ergebnis =
        aktivitaetTextFeld(m_bisher ? m_bisher->ergebnis.value_or(QString()) : QString(), 2, this);
    m_ergebnis->setObjectName(u"aktivitaetErgebnis"_s);
    koerper()->addWidget(m_ergebnis);
    koerper()->addWidget(design::text(u"Nächste Aktion"_s, TextStil::hinweis, this));
    m_naechste =
        new QLineEdit(m_bisher ? m_bisher->naechsteAktion.value_or(QString()) : QString(), this);
    m_naechste->setObjectName(u"aktivitaetNaechste"_s);
    m_naechste->setPlaceholderText(u"z.B. Angebot senden"_s);
    koerper()->addWidget(m_naechste);

    auto *folge = new QHBoxLayout;
    m_wiedervorlageAn = new QCheckBox(u"Wiedervorlage (optional)"_s, this);
    m_wiedervorlageAn->setObjectName(u"aktivitaetWiedervorlageAn"_s);
    m_wiedervorlage = new QDateEdit(this);
    m_wiedervorlage->setObjectName(u"aktivitaetWiedervorlage"_s);
    m_wiedervorlage->setCalendarPopup(true);
    m_wiedervorlage->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_wiedervorlage->setDateRange(jetzt.date(), datumBis(jetzt));
    const bool hatFolge = m_bisher && m_bisher->naechsteAktionAm;
    // A follow-up already past is offered from today.
    m_wiedervorlage->setDate(innerhalb(hatFolge ? m_bisher->naechsteAktionAm->date()
                                                : jetzt.addSecs(aktivitaetFolgeSekunden).date(),
                                       jetzt.date(),
                                       datumBis(jetzt)));
    m_wiedervorlageAn->setChecked(hatFolge);
    m_wiedervorlage->setEnabled(hatFolge);
    connect(m_wiedervorlageAn, &QCheckBox::toggled, m_wiedervorlage, &QWidget::setEnabled);
    folge->addWidget(m_wiedervorlageAn);
    folge->addWidget(m_wiedervorlage);
    folge->addStretch();
    koerper()->addLayout(folge);

    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::text(u"Anhänge"_s, TextStil::abschnitt, this));
    kopf->addStretch();
    auto *datei = design::textKnopf(u"Datei"_s, this);
    datei->setObjectName(u"aktivitaetDatei"_s);
    datei->setEnabled(m_dienste.dateiWahl != nullptr);
    connect(datei, &QPushButton::clicked, this, [this] {
        QPointer<KundeAktivitaetDialog> selbst(this);
        m_dienste.dateiWahl->oeffnenMehrere(this,
                                            u"Dateien anhängen"_s,
                                            u"Dokumente (*.pdf *.jpg *.jpeg *.png *.docx *.xlsx)"_s,
                                            [selbst](const QStringList &pfade) {
                                                // a dialog closed meanwhile takes nothing
                                                if (selbst && selbst->isVisible())
                                                    selbst->fuegeDateienHinzu(pfade);
                                            });
    });
    kopf->addWidget(datei);
    koerper()->addLayout(kopf);
    m_anhangSpalte = new QVBoxLayout;
    koerper()->addLayout(m_anhangSpalte);
    if (m_bisher)
        m_anhaenge = m_bisher->anhaenge;
    zeigeAnhaenge();
}

void KundeAktivitaetDialog::waehleTyp(AktivitaetTyp typ)
{
    m_typ = typ;
    for (const auto &[t, knopf] : m_chips)
        design::setzeGewaehlt(knopf, t == typ);
}

void KundeAktivitaetDialog::fuegeDateienHinzu(const QStringList &pfade)
{
    m_warteschlange.append(pfade);
    if (!m_liestPdf)
        naechsteDatei();
}

void KundeAktivitaetDialog::naechsteDatei()
{
    while (!m_warteschlange.isEmpty()) {
        const QString pfad = m_warteschlange.takeFirst();
        const QFileInfo info(pfad);
        AktivitaetAnhang a;
        a.id = ids::uuid();
        a.dateiname = info.fileName();
        a.dateipfad = pfad;
        a.hinzugefuegtAm = m_dienste.uhr.jetzt();
        if (info.suffix() != u"pdf"_s) {
            m_anhaenge.append(a);
            continue;
        }
        a.dateityp = u"application/pdf"_s;
        m_liestPdf = true;
        using Antwort = std::variant<PdfAnalyseErgebnis, QString>;
        fortsetzung::wennFertig(
            scan::analysiereImHintergrund(pfad), this, [this, a](QFuture<Antwort> f) mutable {
                m_liestPdf = false;
                // a dialog closed meanwhile takes neither this file nor the ones after it
                if (!isVisible()) {
                    m_warteschlange.clear();
                    return;
                }
                // a PDF that cannot be read stays attached without a value
                const Antwort antwort = f.isCanceled() || f.resultCount() == 0
                    ? Antwort(scan::abgebrochenText)
                    : f.result();
                const auto *e = std::get_if<PdfAnalyseErgebnis>(&antwort);
                const bool zeigen = e && (e->wert || e->datum || !e->kundennummer.isEmpty());
                if (e
                    && (!e->firma.isEmpty() || !e->kundennummer.isEmpty() || e->wert || e->datum)) {
                    a.wertCent = alsCent(e->wert);
                    a.angebotsDate =
                        e->datum ? std::optional(e->datum->startOfDay()) : std::nullopt;
                }
                if (e && m_beschreibung->toPlainText().trimmed().isEmpty()
                    && !e->projekttitel.isEmpty())
                    m_beschreibung->setPlainText(e->projekttitel);
                m_anhaenge.append(a);
                if (zeigen)
                    zeigeAktivitaetPdfErgebnis(this, *e);
                naechsteDatei();
            });
        return;
    }
    zeigeAnhaenge();
}

void KundeAktivitaetDialog::zeigeAnhaenge()
{
    design::leere(m_anhangSpalte);
    for (qsizetype i = 0; i < m_anhaenge.size(); ++i) {
        const AktivitaetAnhang &a = m_anhaenge.at(i);
        auto *zeile = new QWidget(this);
        zeile->setObjectName(u"aktivitaetAnhang_"_s + a.id);
        auto *reihe = design::reihe(zeile, {});
        reihe->addWidget(design::text(a.dateiname, TextStil::koerper, zeile), 1);
        auto *wert = new QLineEdit(zeile);
        wert->setObjectName(u"anhangWert"_s);
        wert->setPlaceholderText(u"Angebotswert (€)"_s);
        if (a.wertCent)
            wert->setText(geld::formatiereOhneZeichen(*a.wertCent));
        const QString id = a.id;
        connect(wert, &QLineEdit::textChanged, this, [this, id](const QString &t) {
            for (AktivitaetAnhang &x : m_anhaenge)
                if (x.id == id)
                    x.wertCent = kundenaktivitaet::wertCent(t);
        });
        reihe->addWidget(wert);
        auto *weg = design::textKnopf(u"Entfernen"_s, zeile, design::TextKnopfArt::leise);
        weg->setObjectName(u"anhangEntfernen"_s);
        connect(weg, &QPushButton::clicked, this, [this, id] {
            m_anhaenge.removeIf([&id](const AktivitaetAnhang &x) { return x.id == id; });
            zeigeAnhaenge();
        });
        reihe->addWidget(weg);
        m_anhangSpalte->addWidget(zeile);
    }
}

kundenaktivitaet::Eingabe KundeAktivitaetDialog::eingabe() const
{
    kundenaktivitaet::Eingabe e;
    e.typ = m_typ;
    const QDate gewaehlt = m_datum->date();
    // An unchanged day keeps its time; a picked day starts at midnight.
    const QDateTime bisher = m_bisher ? m_bisher->datum : m_dienste.uhr.jetzt();
    e.datum = bisher.date() == gewaehlt ? bisher : gewaehlt.startOfDay();
    e.beschreibung = m_beschreibung->toPlainText();
    e.ergebnis = m_ergebnis->toPlainText();
    e.naechsteAktion = m_naechste->text();
    if (m_wiedervorlageAn->isChecked())
        e.naechsteAktionAm = m_wiedervorlage->date().startOfDay();
    e.anhaenge = m_anhaenge;
    return e;
}

KundeAktivitaetenReiter::KundeAktivitaetenReiter(const KundenSeitenDienste &dienste,
                                                 QString kundeId,
                                                 bool darfBearbeiten,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_dienste(dienste)
    , m_kundeId(std::move(kundeId))
    , m_darf(darfBearbeiten)
{
    setObjectName(u"kundeAktivitaeten"_s);
    auto *spalte = new QVBoxLayout(this);
    spalte->setSpacing(abstaende::normal);
    if (m_darf) {
        auto *neu = design::primaerKnopf(u"Aktivität erfassen"_s, this, u"add"_s);
        neu->setObjectName(u"aktivitaetErfassen"_s);
        connect(neu, &QPushButton::clicked, this, [this] { oeffne(std::nullopt); });
        spalte->addWidget(neu, 0, Qt::AlignLeft);
    }
    // Quotes stored from the quotes tab, the page's PDF button or the scan page land here too.
    m_liste = kundenreiter::aktivitaetenZeilen(
        this, spalte, abstaende::eng, m_dienste, m_kundeId, [this] { laden(); });
    laden();
}

void KundeAktivitaetenReiter::laden()
{
    design::leere(m_liste);
    const auto liste = m_dienste.kunden.aktivitaetenFuerKunde(m_kundeId);
    if (liste.isEmpty()) {
        auto *leer =
            design::text(u"Noch keine Aktivitäten.\nErfasse Anrufe, Treffen oder Angebote."_s,
                         TextStil::hinweis,
                         this);
        leer->setObjectName(u"kundeAktivitaetenLeer"_s);
        m_liste->addWidget(leer);
    }
    for (const auto &a : liste)
        m_liste->addWidget(kachel(a));
}

QWidget *KundeAktivitaetenReiter::kachel(const AktivitaetModel &a)
{
    const bool spaet = kundenaktivitaet::ueberfaellig(a, m_dienste.uhr.jetzt());
    QStringList unter {a.datum.toString(u"dd.MM.yyyy"_s)};
    if (a.ergebnis && !a.ergebnis->isEmpty())
        unter << u"✓ "_s + *a.ergebnis;
    if (a.naechsteAktion && !a.naechsteAktion->isEmpty())
        unter << u"→ "_s + *a.naechsteAktion
                + (a.naechsteAktionAm ? u" · "_s + a.naechsteAktionAm->toString(u"dd.MM.yy"_s)
                                      : QString());
    if (a.nutzerName && !a.nutzerName->isEmpty())
        unter << u"von "_s + *a.nutzerName;
    for (const auto &an : a.anhaenge)
        unter << (an.istPdf() ? u"PDF "_s : u"Datei "_s) + an.dateiname
                + (an.wertCent ? u" · "_s + geld::formatiere(*an.wertCent) : QString());
    auto *w = new QWidget(this);
    w->setObjectName(u"kundeAktivitaet_"_s + a.id);
    auto *reihe = design::reihe(w, {});
    reihe->addWidget(new ListenZeile({u"event_note"_s,
                                      bezeichnung(a.typ) + u": "_s + a.beschreibung,
                                      unter.join(u" · "_s),
                                      spaet ? Ton::fehler : Ton::neutral,
                                      false},
                                     w),
                     1);
    if (m_darf) {
        auto *bearbeiten = design::textKnopf(u"Bearbeiten"_s, w);
        bearbeiten->setObjectName(u"aktivitaetBearbeiten"_s);
        connect(bearbeiten, &QPushButton::clicked, this, [this, a] { oeffne(a); });
        reihe->addWidget(bearbeiten);
        auto *loeschen = design::textKnopf(u"Löschen"_s, w, design::TextKnopfArt::leise);
        loeschen->setObjectName(u"aktivitaetLoeschen"_s);
        const QString id = a.id;
        connect(loeschen, &QPushButton::clicked, this, [this, id] { loesche(id); });
        reihe->addWidget(loeschen);
    }
    return w;
}

void KundeAktivitaetenReiter::oeffne(const std::optional<AktivitaetModel> &a)
{
    auto *d = new KundeAktivitaetDialog(m_dienste, a, window());
    d->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<KundeAktivitaetenReiter> selbst(this);
    connect(d, &QDialog::accepted, d, [selbst, d] {
        if (selbst)
            selbst->speichere(*d);
    });
    d->open();
}

void KundeAktivitaetenReiter::speichere(const KundeAktivitaetDialog &d)
{
    const auto satz = kundenaktivitaet::satz(d.eingabe(), d.bisher(), m_kundeId, {}, {});
    // A blank description stores nothing and says nothing.
    if (!satz)
        return;
    KundenListeNotifier *kunden = &m_dienste.kunden;
    if (d.bisher()) {
        aktivitaetMelde(kunden->aktivitaetAktualisieren(*satz), kunden, window(), {});
        return;
    }
    const auto aufgabe = kundenaktivitaet::folgeAufgabe(*satz, kunden->kunde(m_kundeId));
    const auto aufgabeAnlegen = m_dienste.aufgabeAnlegen;
    QPointer<QWidget> fenster(window());
    aktivitaetMelde(kunden->aktivitaetHinzufuegen(*satz), kunden, fenster, [=] {
        if (aufgabe && aufgabeAnlegen)
            aktivitaetMelde(aufgabeAnlegen(*aufgabe), kunden, fenster, {});
    });
}

void KundeAktivitaetenReiter::loesche(const QString &id)
{
    auto *kunden = &m_dienste.kunden;
    aktivitaetMelde(kunden->aktivitaetLoeschen(id), kunden, window(), {});
}
