#include "oberflaeche/seiten/reisen/DienstwagenSeiten.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Uhr.h"
#include "provider/reisen/DienstwagenStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

QWidget *ersetzeKoerper(QWidget *&koerper, SeitenRahmen *seite)
{
    if (koerper) {
        seite->inhalt()->removeWidget(koerper);
        koerper->hide();
        koerper->deleteLater();
    }
    koerper = new QWidget(seite->inhaltsWidget());
    auto *spalte = new QVBoxLayout(koerper);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(abstaende::normal);
    seite->inhalt()->addWidget(koerper);
    return koerper;
}

QWidget *gesperrt(QWidget *eltern)
{
    auto *t = design::text(
        u"Diese Seite ist nur für HR / Geschäftsführung sichtbar."_s, TextStil::hinweis, eltern);
    t->setObjectName(u"dienstwagenGesperrt"_s);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

void fuehreAus(QWidget *seite, const std::function<void()> &schritt)
{
    try {
        schritt();
    } catch (const std::exception &e) {
        Hinweisleiste::zeigeIn(seite, fehlerText(e), Hinweisleiste::Art::fehler);
    }
}

QLabel *abzeichen(const QString &text, QWidget *eltern)
{
    auto *l = design::text(text, TextStil::klein, eltern);
    design::setzeTon(l, Ton::fehler);
    l->setObjectName(u"dienstwagenFaellig"_s);
    return l;
}

// Make and model where there are any, then fuel and mileage.
QString wagenZeile(const Dienstwagen &w)
{
    QStringList teile;
    if (const QString name = (w.hersteller + u' ' + w.modell).trimmed(); !name.isEmpty())
        teile << name;
    teile << dienstwagen::kraftstoffLabel(w.kraftstoff) + u" · "_s
            + QString::number(w.kmStandAktuell) + u" km"_s;
    return teile.join(u" · "_s);
}

// Date, mileage, litres, occasion and workshop, where given.
QString eintragsZeile(const DienstwagenEintrag &e)
{
    QStringList teile {e.datum.toString(u"dd.MM.yyyy"_s)};
    if (e.kmStand >= 1)
        teile << QString::number(e.kmStand) + u" km"_s;
    if (e.menge)
        teile << zahl::anzeige(*e.menge, 2) + u" L"_s;
    if (!e.anlass.isEmpty())
        teile << e.anlass;
    if (!e.werkstatt.isEmpty())
        teile << e.werkstatt;
    return teile.join(u" · "_s);
}

std::optional<QDateTime> datumOderNichts(const QString &text)
{
    const QDate d = QDate::fromString(text.trimmed(), u"dd.MM.yyyy"_s);
    return d.isValid() ? std::optional(QDateTime(d, QTime(0, 0))) : std::nullopt;
}

} // namespace

DienstwagenListeSeite::DienstwagenListeSeite(DienstwagenStore &store,
                                             Uhr &uhr,
                                             Router *router,
                                             QWidget *parent)
    : SeitenRahmen({u"Dienstwagen"_s,
                    1500,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    true},
                   parent)
    , m_store(store)
    , m_uhr(uhr)
    , m_router(router)
{
    setObjectName(u"dienstwagenListeSeite"_s);
    setzeSymbol(u"directions_car"_s, Ton::primaer);
    setzeUntertitel(u"Fahrzeuge · TÜV · Service"_s);
    connect(&m_store, &DienstwagenStore::geaendert, this, &DienstwagenListeSeite::neuZeichnen);
    neuZeichnen();
}

void DienstwagenListeSeite::neuZeichnen()
{
    QWidget *k = ersetzeKoerper(m_koerper, this);
    auto *spalte = static_cast<QVBoxLayout *>(k->layout());
    if (!m_store.darfVerwalten()) {
        spalte->addWidget(gesperrt(k));
        return;
    }
    QPushButton *neu = design::primaerKnopf(u"Neuer Wagen"_s, k, u"add"_s, Ton::primaer);
    neu->setObjectName(u"dienstwagenNeu"_s);
    connect(neu, &QPushButton::clicked, this, &DienstwagenListeSeite::neuerWagen);
    spalte->addWidget(neu, 0, Qt::AlignRight);
    if (m_store.liste().isEmpty()) {
        auto *leer =
            design::text(u"Noch keine Dienstwagen erfasst.\n\nTippe unten auf „Neuer Wagen\"."_s,
                         TextStil::hinweis,
                         k);
        leer->setObjectName(u"dienstwagenLeer"_s);
        leer->setAlignment(Qt::AlignCenter);
        spalte->addWidget(leer);
    }
    const QDateTime jetzt = m_uhr.jetzt();
    for (const Dienstwagen &w : m_store.liste()) {
        auto *karte = new Karte(k);
        karte->setObjectName(u"dienstwagenKarte_"_s + w.kennzeichen);
        auto *zeile = new QWidget(karte);
        auto *z = new QHBoxLayout(zeile);
        z->setContentsMargins(0, 0, 0, 0);
        z->addWidget(design::symbolBild(u"directions_car"_s, Ton::primaer, 24, zeile));
        auto *texte = new QVBoxLayout;
        QPushButton *titel = design::textKnopf(w.kennzeichen, zeile);
        titel->setObjectName(u"dienstwagenOeffnen"_s);
        const QString id = w.id;
        connect(titel, &QPushButton::clicked, this, [this, id] {
            if (m_router)
                m_router->push(u"/personal/dienstwagen/"_s + id);
        });
        texte->addWidget(titel, 0, Qt::AlignLeft);
        auto *erste = design::text(wagenZeile(w), TextStil::klein, zeile);
        erste->setObjectName(u"dienstwagenZeile"_s);
        texte->addWidget(erste);
        if (!w.zugewiesenEmail.isEmpty()) {
            auto *ma = design::text(u"MA: "_s + w.zugewiesenEmail, TextStil::klein, zeile);
            ma->setObjectName(u"dienstwagenMitarbeiter"_s);
            texte->addWidget(ma);
        }
        z->addLayout(texte, 1);
        if (dienstwagen::tuevFaellig(w, jetzt))
            z->addWidget(abzeichen(u"TÜV fällig"_s, zeile));
        if (dienstwagen::serviceFaellig(w, jetzt))
            z->addWidget(abzeichen(u"Service fällig"_s, zeile));
        if (dienstwagen::versicherungFaellig(w, jetzt))
            z->addWidget(abzeichen(u"Versicherung läuft ab"_s, zeile));
        karte->fuegeHinzu(zeile);
        spalte->addWidget(karte);
    }
    spalte->addStretch(1);
}

void DienstwagenListeSeite::neuerWagen()
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(u"dienstwagenNeuDialog"_s);
    dialog->setWindowTitle(u"Neuer Dienstwagen"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *form = new QFormLayout(dialog);
    form->setContentsMargins(abstaende::dialogRand);
    auto *kennzeichen = new QLineEdit(dialog);
    kennzeichen->setObjectName(u"dienstwagenKennzeichen"_s);
    kennzeichen->setPlaceholderText(u"z.B. M-AB 1234"_s);
    auto *hersteller = new QLineEdit(dialog);
    hersteller->setObjectName(u"dienstwagenHersteller"_s);
    auto *modell = new QLineEdit(dialog);
    modell->setObjectName(u"dienstwagenModell"_s);
    form->addRow(u"Kennzeichen *"_s, kennzeichen);
    form->addRow(u"Hersteller (z.B. VW)"_s, hersteller);
    form->addRow(u"Modell (z.B. T6 Transporter)"_s, modell);
    kennzeichen->setInputMethodHints(Qt::ImhUppercaseOnly);
    kennzeichen->setFocus();
    auto *reihe = new QHBoxLayout;
    reihe->addStretch(1);
    QPushButton *abbrechen = design::textKnopf(u"Abbrechen"_s, dialog);
    connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    QPushButton *ok = design::primaerKnopf(u"Anlegen"_s, dialog, u"check"_s, Ton::primaer);
    ok->setObjectName(u"dienstwagenAnlegen"_s);
    connect(ok, &QPushButton::clicked, dialog, [this, dialog, kennzeichen, hersteller, modell] {
        if (kennzeichen->text().trimmed().isEmpty())
            return;
        std::optional<QString> neuId;
        try {
            neuId = m_store
                        .anlegen(kennzeichen->text().trimmed(),
                                 hersteller->text().trimmed(),
                                 modell->text().trimmed())
                        .id;
        } catch (const std::exception &) {
            // a failed add keeps the dialog open with what was typed
            return;
        }
        dialog->accept();
        if (m_router)
            m_router->push(u"/personal/dienstwagen/"_s + *neuId);
    });
    reihe->addWidget(abbrechen);
    reihe->addWidget(ok);
    form->addRow(reihe);
    dialog->open();
}

DienstwagenDetailSeite::DienstwagenDetailSeite(
    DienstwagenStore &store, Uhr &uhr, QString id, Router *router, QWidget *parent)
    : SeitenRahmen({u"Dienstwagen"_s,
                    1100,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    true},
                   parent)
    , m_store(store)
    , m_uhr(uhr)
    , m_id(std::move(id))
    , m_router(router)
{
    setObjectName(u"dienstwagenDetailSeite"_s);
    setzeSymbol(u"directions_car"_s, Ton::primaer);
    connect(&m_store, &DienstwagenStore::eintraegeGeaendert, this, [this](const QString &w) {
        if (w == m_id)
            neuZeichnen();
    });
    neuZeichnen();
}

void DienstwagenDetailSeite::neuZeichnen()
{
    QWidget *k = ersetzeKoerper(m_koerper, this);
    auto *spalte = static_cast<QVBoxLayout *>(k->layout());
    spalte->setSpacing(abstaende::abschnitt);
    // the same gate as the list: a link or a typed address does not pass it
    if (!m_store.darfVerwalten()) {
        spalte->addWidget(gesperrt(k));
        return;
    }
    const auto w = m_store.wagen(m_id);
    if (!w) {
        auto *fehlt = design::text(u"Wagen nicht gefunden."_s, TextStil::hinweis, k);
        fehlt->setObjectName(u"dienstwagenFehlt"_s);
        fehlt->setAlignment(Qt::AlignCenter);
        spalte->addWidget(fehlt);
        return;
    }
    setzeTitel(w->kennzeichen);
    setzeUntertitel(w->hersteller + u' ' + w->modell + u" · "_s + QString::number(w->kmStandAktuell)
                    + u" km"_s);

    auto *stamm = new Karte(k);
    stamm->setObjectName(u"dienstwagenStamm"_s);
    auto *formW = new QWidget(stamm);
    auto *form = new QFormLayout(formW);
    form->setContentsMargins(0, 0, 0, 0);
    const QString id = m_id;
    // A field is stored when it is completed, from what it holds then; an empty number field
    // stores nothing rather than zero.
    const auto textFeld = [&](const QString &label,
                              const QString &name,
                              const QString &wert,
                              std::function<void(Dienstwagen &, const QString &)> setze) {
        auto *f = new QLineEdit(wert, formW);
        f->setObjectName(name);
        connect(f, &QLineEdit::editingFinished, this, [this, f, id, setze] {
            const QString text = f->text();
            fuehreAus(this, [&] { m_store.aendern(id, [&](Dienstwagen &x) { setze(x, text); }); });
        });
        form->addRow(label, f);
        return f;
    };
    textFeld(
        u"Kennzeichen"_s, u"dwKennzeichen"_s, w->kennzeichen, [](Dienstwagen &x, const QString &t) {
            if (!t.trimmed().isEmpty())
                x.kennzeichen = t.trimmed();
        });
    textFeld(u"Hersteller"_s,
             u"dwHersteller"_s,
             w->hersteller,
             [](Dienstwagen &x, const QString &t) { x.hersteller = t.trimmed(); });
    textFeld(u"Modell"_s, u"dwModell"_s, w->modell, [](Dienstwagen &x, const QString &t) {
        x.modell = t.trimmed();
    });
    textFeld(u"Zugewiesen an (E-Mail)"_s,
             u"dwZugewiesen"_s,
             w->zugewiesenEmail,
             [](Dienstwagen &x, const QString &t) { x.zugewiesenEmail = t.trimmed().toLower(); });
    QLineEdit *km = textFeld(u"Kilometerstand"_s,
                             u"dwKm"_s,
                             QString::number(w->kmStandAktuell),
                             [](Dienstwagen &x, const QString &t) {
                                 bool ok = false;
                                 const qint64 v = t.trimmed().toLongLong(&ok);
                                 if (ok && v >= 0)
                                     x.kmStandAktuell = v;
                             });
    km->setValidator(new QIntValidator(0, 9'999'999, km));
    textFeld(u"Nächster TÜV (TT.MM.JJJJ)"_s,
             u"dwTuev"_s,
             w->naechsterTuevTermin ? w->naechsterTuevTermin->toString(u"dd.MM.yyyy"_s) : QString(),
             [](Dienstwagen &x, const QString &t) {
                 if (const auto d = datumOderNichts(t))
                     x.naechsterTuevTermin = d;
             });
    textFeld(u"Service bei km"_s,
             u"dwServiceKm"_s,
             w->naechsterServiceKm ? QString::number(*w->naechsterServiceKm) : QString(),
             [](Dienstwagen &x, const QString &t) {
                 bool ok = false;
                 const qint64 v = t.trimmed().toLongLong(&ok);
                 if (ok && v > 0)
                     x.naechsterServiceKm = v;
             });
    stamm->fuegeHinzu(formW);
    spalte->addWidget(stamm);
    const QDateTime jetzt = m_uhr.jetzt();
    if (dienstwagen::tuevFaellig(*w, jetzt) || dienstwagen::serviceFaellig(*w, jetzt)
        || dienstwagen::versicherungFaellig(*w, jetzt)) {
        QStringList was;
        if (dienstwagen::tuevFaellig(*w, jetzt))
            was << u"TÜV"_s;
        if (dienstwagen::serviceFaellig(*w, jetzt))
            was << u"Service"_s;
        if (dienstwagen::versicherungFaellig(*w, jetzt))
            was << u"Versicherung"_s;
        spalte->addWidget(abzeichen(u"Fällig: "_s + was.join(u", "_s), k));
    }

    auto *buch = new Karte(k);
    buch->setObjectName(u"dienstwagenFahrtenbuch"_s);
    auto *kopf = new QWidget(buch);
    auto *kz = new QHBoxLayout(kopf);
    kz->setContentsMargins(0, 0, 0, 0);
    kz->addWidget(design::text(u"Fahrtenbuch"_s, TextStil::abschnitt, kopf), 1);
    QPushButton *neu = design::primaerKnopf(u"Eintrag"_s, kopf, u"add"_s, Ton::primaer);
    neu->setObjectName(u"dienstwagenEintragNeu"_s);
    connect(neu, &QPushButton::clicked, this, &DienstwagenDetailSeite::neuerEintrag);
    kz->addWidget(neu);
    buch->fuegeHinzu(kopf);
    const auto eintraege = m_store.eintraege(m_id);
    QHash<QString, QString> auffaellig;
    for (const auto &a : dienstwagen::pruefeFahrtenbuch(eintraege))
        auffaellig.insert(a.eintragId, a.text);
    if (eintraege.isEmpty()) {
        auto *leer = design::text(
            u"Noch keine Einträge.\n\nFAB unten: Tankvorgang oder Reparatur erfassen."_s,
            TextStil::hinweis,
            buch);
        leer->setObjectName(u"dienstwagenEintraegeLeer"_s);
        leer->setAlignment(Qt::AlignCenter);
        buch->fuegeHinzu(leer);
    }
    for (const DienstwagenEintrag &e : eintraege) {
        auto *zeile = new QWidget(buch);
        zeile->setObjectName(u"dienstwagenEintrag"_s);
        auto *z = new QHBoxLayout(zeile);
        z->setContentsMargins(0, 0, 0, 0);
        auto *texte = new QVBoxLayout;
        texte->addWidget(
            design::text(dienstwagen::eintragsLabel(e.typ), TextStil::abschnitt, zeile));
        auto *unter = design::text(eintragsZeile(e), TextStil::klein, zeile);
        unter->setObjectName(u"dienstwagenEintragZeile"_s);
        texte->addWidget(unter);
        if (auffaellig.contains(e.id)) {
            auto *h = design::text(auffaellig.value(e.id), TextStil::klein, zeile);
            h->setObjectName(u"dienstwagenAuffaellig"_s);
            design::setzeTon(h, Ton::warnung);
            texte->addWidget(h);
        }
        z->addLayout(texte, 1);
        if (e.kostenCent) {
            auto *kosten = design::text(geld::formatiere(*e.kostenCent), TextStil::koerper, zeile);
            kosten->setObjectName(u"dienstwagenEintragKosten"_s);
            z->addWidget(kosten);
        }
        // at once and without a question, as the logbook's other entries show what is left
        QPushButton *weg = design::textKnopf(u"🗑"_s, zeile, design::TextKnopfArt::leise);
        weg->setObjectName(u"dienstwagenEintragLoeschen"_s);
        weg->setToolTip(u"Löschen"_s);
        design::setzeTon(weg, Ton::fehler);
        connect(weg, &QPushButton::clicked, this, [this, eintragId = e.id] {
            fuehreAus(this, [&] { m_store.eintragLoeschen(m_id, eintragId); });
        });
        z->addWidget(weg);
        buch->fuegeHinzu(zeile);
    }
    spalte->addWidget(buch);
    spalte->addStretch(1);
}

void DienstwagenDetailSeite::neuerEintrag()
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(u"dienstwagenEintragDialog"_s);
    dialog->setWindowTitle(u"Neuer Eintrag"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *form = new QFormLayout(dialog);
    form->setContentsMargins(abstaende::dialogRand);
    auto *typ = new QComboBox(dialog);
    typ->setObjectName(u"eintragTyp"_s);
    const auto &typen = dienstwagen::alleEintragsTypen();
    for (DienstwagenEintragsTyp t : typen)
        typ->addItem(dienstwagen::eintragsLabel(t));
    typ->setCurrentIndex(static_cast<int>(typen.indexOf(DienstwagenEintragsTyp::tank)));
    auto *datum = new QDateEdit(m_uhr.jetzt().date(), dialog);
    datum->setObjectName(u"eintragDatum"_s);
    datum->setDisplayFormat(u"dd.MM.yyyy"_s);
    datum->setCalendarPopup(true);
    datum->setDateRange(QDate(2000, 1, 1), QDate(2099, 1, 1));
    const auto feld = [dialog](const QString &name, const QString &platzhalter = {}) {
        auto *f = new QLineEdit(dialog);
        f->setObjectName(name);
        f->setPlaceholderText(platzhalter);
        return f;
    };
    QLineEdit *km = feld(u"eintragKm"_s);
    km->setValidator(new QIntValidator(0, 9'999'999, km));
    QLineEdit *liter = feld(u"eintragLiter"_s, u"0,00"_s);
    QLineEdit *kosten = feld(u"eintragKosten"_s, u"0,00"_s);
    QLineEdit *anlass = feld(u"eintragAnlass"_s);
    QLineEdit *werkstatt = feld(u"eintragWerkstatt"_s);
    form->addRow(u"Typ"_s, typ);
    form->addRow(u"Datum"_s, datum);
    form->addRow(u"Kilometerstand"_s, km);
    form->addRow(u"Liter"_s, liter);
    form->addRow(u"Kosten (€)"_s, kosten);
    form->addRow(u"Anlass / Ziel"_s, anlass);
    form->addRow(u"Werkstatt"_s, werkstatt);
    // what a type asks for; a field hidden by a later choice keeps what was typed into it
    const auto sichtbar = [form, typ, typen, liter, anlass, werkstatt] {
        const DienstwagenEintragsTyp t = typen.value(typ->currentIndex());
        form->setRowVisible(liter, t == DienstwagenEintragsTyp::tank);
        form->setRowVisible(anlass, t == DienstwagenEintragsTyp::fahrt);
        form->setRowVisible(werkstatt,
                            t == DienstwagenEintragsTyp::reparatur
                                || t == DienstwagenEintragsTyp::service
                                || t == DienstwagenEintragsTyp::tuev);
    };
    sichtbar();
    connect(typ, &QComboBox::currentIndexChanged, dialog, [sichtbar, dialog] {
        sichtbar();
        dialog->adjustSize();
    });
    auto *fehler = design::text({}, TextStil::hinweis, dialog);
    design::setzeTon(fehler, Ton::fehler);
    fehler->hide();
    form->addRow(fehler);
    auto *reihe = new QHBoxLayout;
    reihe->addStretch(1);
    QPushButton *abbrechen = design::textKnopf(u"Abbrechen"_s, dialog);
    connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    QPushButton *ok = design::primaerKnopf(u"Hinzufügen"_s, dialog, u"check"_s, Ton::primaer);
    ok->setObjectName(u"eintragSpeichern"_s);
    connect(ok, &QPushButton::clicked, dialog, [=, this] {
        DienstwagenEintrag e;
        e.dienstwagenId = m_id;
        e.typ = typen.value(typ->currentIndex());
        e.datum = QDateTime(datum->date(), m_uhr.jetzt().time());
        e.kmStand = km->text().trimmed().toLongLong();
        e.anlass = anlass->text().trimmed();
        e.werkstatt = werkstatt->text().trimmed();
        // a figure that reads as none would be lost without a word: the form says so instead
        if (!kosten->text().trimmed().isEmpty()) {
            const auto c = geld::lies(kosten->text().trimmed());
            if (!c) {
                fehler->setText(u"Kosten „"_s + kosten->text() + u"“ sind kein Betrag."_s);
                fehler->show();
                return;
            }
            e.kostenCent = *c;
        }
        if (!liter->text().trimmed().isEmpty()) {
            const auto l = zahl::menge(liter->text());
            if (const auto *text = std::get_if<QString>(&l)) {
                fehler->setText(u"Liter: "_s + *text);
                fehler->show();
                return;
            }
            e.menge = std::get<double>(l);
        }
        e.erstelltAm = m_uhr.jetzt();
        fuehreAus(this, [&] { m_store.eintragHinzufuegen(e); });
        dialog->accept();
    });
    reihe->addWidget(abbrechen);
    reihe->addWidget(ok);
    form->addRow(reihe);
    dialog->open();
}
