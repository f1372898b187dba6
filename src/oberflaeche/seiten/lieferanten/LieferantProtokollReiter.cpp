#include "oberflaeche/seiten/lieferanten/LieferantProtokollReiter.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayoutItem>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QStringList lieferantTypNamen()
{
    QStringList namen;
    for (const AktivitaetTyp t : kunden::alleAktivitaetTypen())
        namen << bezeichnung(t);
    return namen;
}

// The follow-up may be yesterday at the earliest and three years ahead at the latest.
constexpr qint64 lieferantFristVorSekunden = 24 * 3600;
constexpr qint64 lieferantFristTage = 3 * 365;

std::optional<QString> lieferantOptional(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

} // namespace

LieferantAktivitaetDialog::LieferantAktivitaetDialog(const QDateTime &jetzt, QWidget *parent)
    : DialogRahmen({u"Aktivität hinzufügen"_s, u"Speichern"_s, 400}, parent)
{
    setObjectName(u"lieferantAktivitaetDialog"_s);
    m_formular =
        new Formular({{u"Typ"_s,
                       u"typ"_s,
                       FeldArt::auswahl,
                       bezeichnung(AktivitaetTyp::notiz),
                       {},
                       lieferantTypNamen()},
                      {u"Beschreibung *"_s, u"beschreibung"_s, FeldArt::mehrzeilig},
                      {u"Ergebnis"_s, u"ergebnis"_s, FeldArt::mehrzeilig},
                      {u"Nächste Aktion"_s, u"naechsteAktion"_s},
                      {u"Wiedervorlage"_s, u"wiedervorlageAn"_s, FeldArt::schalter, false},
                      {u"Wiedervorlage am"_s, u"wiedervorlage"_s, FeldArt::datum, jetzt.date()}},
                     this);
    auto *datum = static_cast<QDateEdit *>(m_formular->feld(u"wiedervorlage"_s));
    datum->setDateRange(jetzt.addSecs(-lieferantFristVorSekunden).date(),
                        jetzt.date().addDays(lieferantFristTage));
    datum->setEnabled(false);
    auto *an = static_cast<QCheckBox *>(m_formular->feld(u"wiedervorlageAn"_s));
    connect(an, &QCheckBox::toggled, datum, &QWidget::setEnabled);
    koerper()->addWidget(m_formular);
    m_formular->feld(u"beschreibung"_s)->setFocus();
}

LieferantAktivitaetEingabe LieferantAktivitaetDialog::eingabe() const
{
    const auto w = m_formular->werte();
    LieferantAktivitaetEingabe e;
    const QString typ = w.value(u"typ"_s).toString();
    for (const AktivitaetTyp t : kunden::alleAktivitaetTypen())
        if (bezeichnung(t) == typ)
            e.typ = t;
    e.beschreibung = w.value(u"beschreibung"_s).toString();
    e.ergebnis = w.value(u"ergebnis"_s).toString();
    e.naechsteAktion = w.value(u"naechsteAktion"_s).toString();
    if (w.value(u"wiedervorlageAn"_s).toBool())
        e.naechsteAktionAm = w.value(u"wiedervorlage"_s).toDate();
    return e;
}

LieferantAktivitaetenReiter::LieferantAktivitaetenReiter(const LieferantenSeitenDienste &dienste,
                                                         QString lieferantId,
                                                         QWidget *parent)
    : QWidget(parent)
    , m_dienste(dienste)
    , m_id(std::move(lieferantId))
{
    setObjectName(u"lieferantAktivitaetenReiter"_s);
    auto *spalte = new QVBoxLayout(this);
    spalte->setSpacing(abstaende::normal);
    auto *neu = design::primaerKnopf(u"Aktivität hinzufügen"_s, this, u"add"_s);
    neu->setObjectName(u"lieferantAktivitaetNeu"_s);
    connect(neu, &QPushButton::clicked, this, &LieferantAktivitaetenReiter::anlegen);
    spalte->addWidget(neu, 0, Qt::AlignLeft);
    m_liste = new QVBoxLayout;
    m_liste->setSpacing(abstaende::eng);
    spalte->addLayout(m_liste);
    spalte->addStretch();
    connect(&m_dienste.lieferanten,
            &LieferantenStore::protokollGeaendert,
            this,
            [this](const QString &id) {
                if (id == m_id)
                    zeige();
            });
    zeige();
}

void LieferantAktivitaetenReiter::zeige()
{
    while (QLayoutItem *item = m_liste->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    const auto liste = m_dienste.lieferanten.aktivitaetenFuerLieferant(m_id);
    if (liste.isEmpty()) {
        auto *leer = design::text(
            u"Noch keine Aktivitäten erfasst.\nKlicke auf das Plus, um eine hinzuzufügen."_s,
            TextStil::hinweis,
            this);
        leer->setObjectName(u"lieferantAktivitaetenLeer"_s);
        m_liste->addWidget(leer);
        return;
    }
    for (const auto &a : liste) {
        QStringList unter {a.datum.toString(u"dd.MM.yyyy"_s)};
        if (a.ergebnis && !a.ergebnis->isEmpty())
            unter << u"Ergebnis: "_s + *a.ergebnis;
        if (a.naechsteAktion && !a.naechsteAktion->isEmpty())
            unter << u"↪ "_s + *a.naechsteAktion
                    + (a.naechsteAktionAm
                           ? u" ("_s + a.naechsteAktionAm->toString(u"dd.MM.yyyy"_s) + u')'
                           : QString());
        auto *z = new ListenZeile({u"event_note"_s,
                                   bezeichnung(a.typ) + u": "_s + a.beschreibung,
                                   unter.join(u" · "_s),
                                   Ton::primaer,
                                   false},
                                  this);
        z->setObjectName(u"lieferantAktivitaet_"_s + a.id);
        m_liste->addWidget(z);
    }
}

void LieferantAktivitaetenReiter::anlegen()
{
    auto *d = new LieferantAktivitaetDialog(m_dienste.uhr.jetzt(), this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QDialog::accepted, this, [this, d] { speichere(d->eingabe()); });
    d->open();
}

void LieferantAktivitaetenReiter::speichere(const LieferantAktivitaetEingabe &e)
{
    const QString beschreibung = e.beschreibung.trimmed();
    if (beschreibung.isEmpty())
        return;
    std::optional<QDateTime> am;
    if (e.naechsteAktionAm)
        am = e.naechsteAktionAm->startOfDay();
    auto a = LieferantAktivitaetModel::neu(beschreibung,
                                           lieferantOptional(e.ergebnis),
                                           m_id,
                                           lieferantOptional(e.naechsteAktion),
                                           am,
                                           e.typ,
                                           m_dienste.uhr.jetzt());
    QPointer<QWidget> selbst(this);
    (void)fortsetzung::wennFertig(
        m_dienste.lieferanten.aktivitaetHinzufuegen(std::move(a)), this, [selbst](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (const std::exception &fehler) {
                if (selbst)
                    Hinweisleiste::zeigeIn(
                        selbst, u"Fehler: "_s + fehlerText(fehler), Hinweisleiste::Art::fehler);
            }
        });
}

namespace lieferantenprotokoll {

QString wertZeile(const QString &alt, const QString &neu)
{
    const auto oderLeer = [](const QString &t) { return t.isEmpty() ? u"(leer)"_s : t; };
    return oderLeer(alt) + u" → "_s + oderLeer(neu);
}

void zeigeAenderungen(const LieferantenSeitenDienste &dienste,
                      const QString &lieferantId,
                      QWidget *eltern)
{
    auto *d = new QDialog(eltern);
    d->setObjectName(u"lieferantAenderungen"_s);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(u"Änderungshistorie"_s);
    auto *spalte = new QVBoxLayout(d);
    spalte->addWidget(design::text(u"Änderungshistorie"_s, TextStil::titel, d));
    auto *rolle = new QScrollArea(d);
    rolle->setWidgetResizable(true);
    auto *innen = new QWidget(rolle);
    auto *liste = new QVBoxLayout(innen);
    const auto eintraege = dienste.lieferanten.aenderungenFuerLieferant(lieferantId);
    if (eintraege.isEmpty())
        liste->addWidget(design::text(u"Keine Änderungen vorhanden."_s, TextStil::hinweis, innen));
    for (const auto &e : eintraege) {
        auto *z = new ListenZeile({u"history"_s,
                                   e.feld,
                                   wertZeile(e.alterWert, e.neuerWert) + u'\n'
                                       + e.zeitpunkt.toString(u"dd.MM.yyyy HH:mm"_s),
                                   Ton::neutral,
                                   false},
                                  innen);
        z->setObjectName(u"lieferantAenderung_"_s + e.id);
        liste->addWidget(z);
    }
    liste->addStretch();
    rolle->setWidget(innen);
    spalte->addWidget(rolle, 1);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, d);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, d, &QDialog::reject);
    spalte->addWidget(knoepfe);
    d->resize(520, std::max(360, eltern->window()->height() * 6 / 10));
    d->open();
}

} // namespace lieferantenprotokoll
