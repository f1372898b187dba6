#include "oberflaeche/seiten/personal/StempelNachtraegeSeite.h"

#include "kern/Fehler.h"
#include "logik/arbeitszeit/Nachtrag.h"
#include "logik/arbeitszeit/ZeitTexte.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "models/arbeitszeit/StempelNachtrag.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/StempelNachtragStore.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimeZone>

#include <exception>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace nachtraegeseite {

namespace {

// the decided requests listed, newest first
constexpr int erledigtAnzahl = 30;

// A question with its two answers; `ja` runs only on the primary one.
class Frage final : public DialogRahmen
{
public:
    Frage(const QString &titel, const QString &knopf, Ton ton, const QString &text, QWidget *w)
        : DialogRahmen({titel, knopf}, w)
    {
        design::setzeTon(primaerKnopf(), ton);
        auto *t = design::text(text, TextStil::koerper, this);
        t->setWordWrap(true);
        koerper()->addWidget(t);
    }
};

class Ablehnung final : public DialogRahmen
{
public:
    explicit Ablehnung(QWidget *w)
        : DialogRahmen({u"Nachtrag ablehnen"_s, u"Ablehnen"_s}, w)
    {
        setObjectName(u"nachtragAblehnenDialog"_s);
        design::setzeTon(primaerKnopf(), Ton::fehler);
        auto *t =
            design::text(u"Bitte gib eine Begründung an. Der Mitarbeiter sieht diesen Text."_s,
                         TextStil::koerper,
                         this);
        t->setWordWrap(true);
        koerper()->addWidget(t);
        koerper()->addWidget(design::text(u"Begründung *"_s, TextStil::klein, this));
        m_grund = new QPlainTextEdit(this);
        m_grund->setObjectName(u"nachtragAblehnenGrund"_s);
        m_grund->setPlaceholderText(u"z.B. „Datum schon erfasst\", „Falsche Zeiten\""_s);
        m_grund->setTabChangesFocus(true);
        // three lines, and a fourth's room for the field's own padding
        m_grund->setFixedHeight(m_grund->fontMetrics().lineSpacing() * 4 + 2 * abstaende::weit);
        koerper()->addWidget(m_grund);
        m_grund->setFocus();
    }
    [[nodiscard]] QString grund() const { return m_grund->toPlainText(); }

private:
    QPlainTextEdit *m_grund;
};

// What the page shares between its table, its controls and its questions.
struct Stand
{
    StempelNachtragStore *store;
    Mitarbeiterkreis *kreis;
    QPointer<BelegListenSeite> seite = {};
    // the waiting requests first, then the newest decided ones
    QList<StempelNachtrag> zeilen = {};
    qsizetype offen = 0;
    // the waiting request the keyboard or mouse stands on; empty when none
    QString gewaehlt = {};

    void lies()
    {
        QList<StempelNachtrag> erledigt;
        zeilen.clear();
        for (const StempelNachtrag &a : store->sichtbare()) {
            if (a.status == StempelNachtragStatus::eingereicht)
                zeilen.append(a);
            else if (erledigt.size() < erledigtAnzahl)
                erledigt.append(a);
        }
        offen = zeilen.size();
        zeilen.append(erledigt);
    }
    [[nodiscard]] QString nameVon(const StempelNachtrag &a) const
    {
        // by the address the request carries, as the decider was named: a raw user id tells an
        // approver nothing
        const QString name = kreis->nameVon(a.mitarbeiterEmail);
        return name.isEmpty() ? a.mitarbeiterUid : name;
    }
    [[nodiscard]] QString entscheiderName() const { return kreis->entscheiderName(u"HR"_s); }
};

// "Genehmigt durch Helga Rot", "Abgelehnt durch HR — Falsche Zeiten"
QString stand(const StempelNachtrag &a)
{
    QString s = nachtrag::anzeige(a.status);
    if (!a.entscheiderName.isEmpty())
        s += u" durch "_s + a.entscheiderName;
    if (!a.ablehnungsBegruendung.isEmpty())
        s += u" — "_s + a.ablehnungsBegruendung;
    return s;
}

// "08:00 – 12:00  ·  Büro" in the company's zone
QString zeiten(const StempelNachtrag &a, const QTimeZone &zone)
{
    return a.kommen.toTimeZone(zone).toString(u"HH:mm"_s) + u" – "_s
        + a.gehen.toTimeZone(zone).toString(u"HH:mm"_s) + u"  ·  "_s
        + arbeitszeitform::bezeichnung(a.phaseTyp);
}

// A waiting request shows what is to be decided: the span, its hours and what the day will count
// after the statutory break, the reason and the note; a decided one who decided and why.
BelegListenModell::Kachel kachel(const Stand &st, const StempelNachtrag &a)
{
    BelegListenModell::Kachel k;
    k.status = nachtrag::anzeige(a.status);
    k.betrag = nachtrag::stunden(a.dauerSekunden());
    // the amount's column has no room for the break, and a day without one needs no second line
    if (const QString netto = nachtrag::stundenText(a.dauerSekunden());
        netto != k.betrag && a.status != StempelNachtragStatus::abgelehnt)
        k.symbolZeilen.append({u"schedule"_s, netto});
    const QString tag = zeittexte::datumAusIso(a.datum);
    if (a.status == StempelNachtragStatus::eingereicht) {
        k.nummer = st.nameVon(a) + u"  ·  "_s + tag;
        k.ton = Ton::warnung;
        k.randImTon = true;
        k.partner = zeiten(a, st.store->zone());
        k.partnerSymbol = u"more_time"_s;
        k.angaben = {u"Begründung: "_s + a.begruendung};
        if (!a.notiz.isEmpty())
            k.hinweise.append({u"Notiz: "_s + a.notiz});
        if (!st.store->darfEntscheiden())
            k.hinweise.append({u"Wartet auf HR-Entscheidung"_s, Ton::warnung});
    } else {
        const bool ja = a.status == StempelNachtragStatus::genehmigt;
        k.nummer = st.nameVon(a) + u" · "_s + tag;
        k.ton = ja ? Ton::erfolg : Ton::fehler;
        k.partner = stand(a);
        k.partnerSymbol = ja ? u"check_circle"_s : u"cancel"_s;
        k.angaben = {zeiten(a, st.store->zone())};
    }
    return k;
}

void genehmigenFragen(const std::shared_ptr<Stand> &st, const QString &id)
{
    BelegListenSeite *seite = st->seite;
    if (!seite)
        return;
    auto *frage = new Frage(
        u"Nachtrag genehmigen?"_s,
        u"Genehmigen"_s,
        Ton::erfolg,
        u"Es wird ein Stempel-Tag mit Audit-Eintrag in der Mitarbeiter-Stundenliste angelegt. "
        u"Diese Aktion ist nicht rückgängig zu machen."_s,
        seite);
    frage->setObjectName(u"nachtragGenehmigenDialog"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(frage, &QDialog::accepted, seite, [seite, st, id] {
        try {
            if (st->store->genehmigen(id, st->entscheiderName()))
                Hinweisleiste::zeigeIn(
                    seite, u"Nachtrag genehmigt + Tag angelegt."_s, Hinweisleiste::Art::erfolg);
            else
                // decided meanwhile: nothing was entered, and saying so is the truth
                Hinweisleiste::zeigeIn(seite,
                                       u"Der Antrag ist nicht mehr offen — nichts angelegt."_s,
                                       Hinweisleiste::Art::warnung);
        } catch (const std::exception &e) {
            Hinweisleiste::zeigeIn(
                seite, u"Fehler: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
        }
    });
    frage->open();
}

void ablehnenFragen(const std::shared_ptr<Stand> &st, const QString &id)
{
    BelegListenSeite *seite = st->seite;
    if (!seite)
        return;
    auto *dialog = new Ablehnung(seite);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, seite, [seite, st, dialog, id] {
        const QString grund = dialog->grund();
        // an empty reason decides nothing and says nothing
        if (grund.trimmed().isEmpty())
            return;
        try {
            if (st->store->ablehnen(id, grund, st->entscheiderName()))
                Hinweisleiste::zeigeIn(seite, u"Nachtrag abgelehnt."_s, Hinweisleiste::Art::fehler);
        } catch (const std::exception &e) {
            Hinweisleiste::zeigeIn(
                seite, u"Fehler: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
        }
    });
    dialog->open();
}

void zurueckziehen(const std::shared_ptr<Stand> &st, const QString &id)
{
    try {
        st->store->zurueckziehen(id);
    } catch (const std::exception &e) {
        if (st->seite)
            Hinweisleiste::zeigeIn(
                st->seite, u"Fehler: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
    }
}

QLabel *beschriftung(const QString &text, TextStil stil, const QString &name)
{
    QLabel *l = design::text(text, stil, nullptr);
    l->setObjectName(name);
    return l;
}

// A count or hint of the row above the list: one line. Wrapping, the row would measure it at a
// wrapping text's narrow preferred width and break it onto two lines beside empty room; whole,
// it goes onto a line of its own where the window ends.
QLabel *reihenText(const QString &text, TextStil stil, const QString &name)
{
    QLabel *l = beschriftung(text, stil, name);
    l->setWordWrap(false);
    return l;
}

} // namespace

QWidget *
seite(StempelNachtragStore &store, Mitarbeiterkreis &kreis, Router *router, QWidget *eltern)
{
    auto st = std::make_shared<Stand>(Stand {&store, &kreis});

    // the counts of both halves of the list, and the actions on the waiting request chosen
    QLabel *offenKopf = reihenText({}, TextStil::abschnitt, u"nachtraegeOffenKopf"_s);
    QLabel *offenLeer =
        reihenText(u"Keine offenen Anträge."_s, TextStil::hinweis, u"nachtraegeOffenLeer"_s);
    QLabel *erledigtKopf = reihenText({}, TextStil::abschnitt, u"nachtraegeErledigtKopf"_s);
    QLabel *erledigtLeer =
        reihenText(u"Noch nichts entschieden."_s, TextStil::hinweis, u"nachtraegeErledigtLeer"_s);
    QLabel *fehler = beschriftung({}, TextStil::koerper, u"nachtraegeFehler"_s);
    auto *nein = design::konturKnopf(u"Ablehnen"_s, nullptr, u"close"_s);
    nein->setObjectName(u"nachtragAblehnen"_s);
    design::setzeTon(nein, Ton::fehler);
    auto *ja = design::primaerKnopf(u"Genehmigen"_s, nullptr, u"check"_s, Ton::erfolg);
    ja->setObjectName(u"nachtragGenehmigen"_s);
    auto *zurueck = design::textKnopf(u"Zurückziehen"_s, nullptr);
    zurueck->setObjectName(u"nachtragZurueckziehen"_s);
    design::setzeTon(zurueck, Ton::fehler);
    // the approver's answers or the author's withdrawal, usable once a waiting one is chosen
    const auto knoepfeFolgen = [st, nein, ja, zurueck] {
        const bool entscheiden = st->store->darfEntscheiden();
        const bool offen = !st->gewaehlt.isEmpty();
        nein->setVisible(entscheiden);
        ja->setVisible(entscheiden);
        zurueck->setVisible(!entscheiden);
        for (QPushButton *k : {nein, ja, zurueck})
            k->setEnabled(offen);
    };

    BelegListenTabelle<StempelNachtrag> t;
    t.alle = [st]() -> const QList<StempelNachtrag> & {
        st->lies();
        return st->zeilen;
    };
    // no search and no chips: the list is shown whole, in the order read
    t.waehle = [](const QList<StempelNachtrag> &alle, const QString &, const QString &) {
        return alle;
    };
    t.kachel = [st](const StempelNachtrag &a) { return kachel(*st, a); };
    t.text = [st](const StempelNachtrag &a) {
        return st->nameVon(a) + u", "_s + zeittexte::datumAusIso(a.datum) + u", "_s
            + (a.status == StempelNachtragStatus::eingereicht ? nachtrag::anzeige(a.status)
                                                              : stand(a));
    };
    // a request has no page of its own
    t.route = [](const StempelNachtrag &) { return QString(); };
    t.gewaehlt = [st, knoepfeFolgen](const StempelNachtrag *a) {
        st->gewaehlt = a && a->status == StempelNachtragStatus::eingereicht ? a->id : QString();
        knoepfeFolgen();
    };

    BelegListenSeite::Optionen o;
    o.titel = u"Stempel-Nachträge"_s;
    o.symbol = u"more_time"_s;
    o.ton = Ton::warnung;
    o.name = u"stempelNachtraegeSeite"_s;
    o.liste = u"nachtraege"_s;
    // both halves empty: the list says it once, the row's hints stay hidden
    o.leer = {u"more_time"_s, u"Keine offenen Anträge."_s, u"Noch nichts entschieden."_s};
    o.zaehler = [st](qsizetype) {
        return st->store->darfEntscheiden() ? u"Anträge auf nachträgliche Stempel-Tage"_s
                                            : u"Meine Anträge"_s;
    };
    o.reihe = {offenKopf, offenLeer, erledigtKopf, erledigtLeer, nein, ja, zurueck};
    o.ueberListe = fehler;
    o.nachLesen = [st, offenKopf, offenLeer, erledigtKopf, erledigtLeer, fehler, knoepfeFolgen] {
        const qsizetype erledigt = st->zeilen.size() - st->offen;
        offenKopf->setText(u"Offene Anträge ("_s + QString::number(st->offen) + u')');
        erledigtKopf->setText(u"Erledigt (letzte 30) ("_s + QString::number(erledigt) + u')');
        const bool leer = st->zeilen.isEmpty();
        offenLeer->setVisible(!leer && st->offen == 0);
        erledigtLeer->setVisible(!leer && erledigt == 0);
        const auto &f = st->store->ladeFehler();
        fehler->setText(f ? u"Fehler: "_s + *f : QString());
        fehler->setVisible(f.has_value());
        knoepfeFolgen();
    };
    auto *s = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    st->seite = s;
    QObject::connect(nein, &QPushButton::clicked, s, [st] {
        if (!st->gewaehlt.isEmpty())
            ablehnenFragen(st, st->gewaehlt);
    });
    QObject::connect(ja, &QPushButton::clicked, s, [st] {
        if (!st->gewaehlt.isEmpty())
            genehmigenFragen(st, st->gewaehlt);
    });
    QObject::connect(zurueck, &QPushButton::clicked, s, [st] {
        if (!st->gewaehlt.isEmpty())
            zurueckziehen(st, st->gewaehlt);
    });
    s->beobachte(&store, &StempelNachtragStore::geaendert);
    s->beobachte(&kreis, &Mitarbeiterkreis::geaendert);
    return s;
}

} // namespace nachtraegeseite
