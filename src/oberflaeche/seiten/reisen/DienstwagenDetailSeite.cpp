#include "oberflaeche/seiten/reisen/DienstwagenDetailSeite.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/firma/MitgliedsEintrag.h"
#include "models/reisen/Dienstwagen.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ZeilenFeld.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/personal/DatumWahl.h"
#include "oberflaeche/seiten/personal/HrGesperrt.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/reisen/DienstwagenStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

using namespace Qt::StringLiterals;

// named, not anonymous: the unity build puts this file beside the list page's
namespace dienstwagendetail {

constexpr int zustandGesperrt = 0;
constexpr int zustandOhneWagen = 1;
constexpr int zustandReiter = 2;

void fuehreAus(QWidget *seite, const std::function<void()> &schritt)
{
    try {
        schritt();
    } catch (const std::exception &e) {
        Hinweisleiste::zeigeIn(seite, fehlerText(e), Hinweisleiste::Art::fehler);
    }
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

// A whole number, or nothing for an empty text or one that is none.
std::optional<qint64> ganzeZahl(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

// Runs `fertig` when the field loses the keyboard: a note of several lines is completed so.
class BeiFokusVerlust final : public QObject
{
public:
    BeiFokusVerlust(QWidget *feld, std::function<void()> fertig)
        : QObject(feld)
        , m_fertig(std::move(fertig))
    {
        feld->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            m_fertig();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_fertig;
};

} // namespace dienstwagendetail

using namespace dienstwagendetail;

DienstwagenDetailSeite::DienstwagenDetailSeite(DienstwagenStore &store,
                                               Mitarbeiterkreis &kreis,
                                               Uhr &uhr,
                                               QString id,
                                               Router *router,
                                               QWidget *parent)
    : SeitenRahmen({u"Dienstwagen"_s, 1100, zurueckPer(router), true}, parent)
    , m_store(store)
    , m_kreis(kreis)
    , m_uhr(uhr)
    , m_id(std::move(id))
    , m_router(router)
{
    setObjectName(u"dienstwagenDetailSeite"_s);
    setzeSymbol(u"directions_car"_s, Ton::primaer);
    const auto zustand = [this] {
        if (!m_store.darfVerwalten())
            return zustandGesperrt;
        return m_store.wagen(m_id) ? zustandReiter : zustandOhneWagen;
    };
    connect(&m_store, &DienstwagenStore::geaendert, this, [this, zustand] {
        if (zustand() != m_zustand)
            aufbauen();
        else
            aktualisieren();
    });
    connect(&m_store, &DienstwagenStore::eintraegeGeaendert, this, [this](const QString &w) {
        if (w == m_id && m_historie)
            historieZeichnen();
    });
    connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, [this, zustand] {
        if (zustand() != m_zustand)
            aufbauen();
        else
            mitarbeiterFuellen();
    });
    aufbauen();
}

void DienstwagenDetailSeite::speichere(const std::function<void(Dienstwagen &)> &aenderung)
{
    fuehreAus(this, [&] { m_store.aendern(m_id, aenderung); });
}

void DienstwagenDetailSeite::aufbauen()
{
    if (m_koerper) {
        inhalt()->removeWidget(m_koerper);
        m_koerper->hide();
        m_koerper->deleteLater();
    }
    m_datumZeilen.clear();
    m_koerper = new QWidget(inhaltsWidget());
    auto *spalte = design::spalte(m_koerper, {});
    inhalt()->addWidget(m_koerper);
    // the same gate as the list: a link or a typed address does not pass it
    if (!m_store.darfVerwalten()) {
        m_zustand = zustandGesperrt;
        setzeTitel(u"Dienstwagen"_s);
        QWidget *t = personalseiten::hrGesperrt(m_koerper);
        t->setObjectName(u"dienstwagenGesperrt"_s);
        spalte->addWidget(t);
        return;
    }
    const auto w = m_store.wagen(m_id);
    if (!w) {
        m_zustand = zustandOhneWagen;
        setzeTitel(u"Dienstwagen"_s);
        setzeUntertitel({});
        auto *fehlt = design::text(u"Wagen nicht gefunden."_s, TextStil::hinweis, m_koerper);
        fehlt->setObjectName(u"dienstwagenFehlt"_s);
        fehlt->setAlignment(Qt::AlignCenter);
        spalte->addWidget(fehlt);
        return;
    }
    m_zustand = zustandReiter;
    m_reiter = new QTabWidget(m_koerper);
    m_reiter->setObjectName(u"dienstwagenReiter"_s);
    m_reiter->addTab(stammdaten(*w), u"Stammdaten"_s);
    m_reiter->addTab(termine(*w), u"Termine"_s);
    m_historie = new QWidget(m_reiter);
    m_historie->setObjectName(u"dienstwagenHistorie"_s);
    design::spalte(m_historie,
                   {abstaende::weit, abstaende::weit, abstaende::weit, abstaende::weit});
    m_reiter->addTab(m_historie, u"Historie"_s);
    spalte->addWidget(m_reiter);
    spalte->addStretch(1);
    mitarbeiterFuellen();
    historieZeichnen();
    aktualisieren();
}

void DienstwagenDetailSeite::aktualisieren()
{
    const auto w = m_store.wagen(m_id);
    if (!w)
        return;
    setzeTitel(w->kennzeichen);
    // make, a blank and the model as they are, so no model leaves the blank
    setzeUntertitel(w->hersteller + u' ' + w->modell + u" · "_s + QString::number(w->kmStandAktuell)
                    + u" km"_s);
    for (const DatumZeile &z : std::as_const(m_datumZeilen))
        datumZeileZeigen(z, *w);
    // refilled from the car each time, unless the user is typing in it
    if (m_serviceKm && !m_serviceKm->hasFocus())
        m_serviceKm->setText(w->naechsterServiceKm ? QString::number(*w->naechsterServiceKm)
                                                   : QString());
    if (m_mitarbeiter)
        mitarbeiterFuellen();
}

QWidget *DienstwagenDetailSeite::stammdaten(const Dienstwagen &w)
{
    auto *tab = new QWidget;
    tab->setObjectName(u"dienstwagenStamm"_s);
    auto *spalte = design::spalte(
        tab, {abstaende::weit, abstaende::weit, abstaende::weit, abstaende::weit}, abstaende::weit);
    // stored when completed, from what the field holds then; typing alone stores nothing
    const auto feld = [this, tab](const QString &name,
                                  const QString &wert,
                                  std::function<void(Dienstwagen &, const QString &)> setze) {
        auto *f = new QLineEdit(wert, tab);
        f->setObjectName(name);
        connect(f, &QLineEdit::editingFinished, this, [this, f, setze] {
            const QString text = f->text();
            speichere([&](Dienstwagen &x) { setze(x, text); });
        });
        return f;
    };
    QLineEdit *kennzeichen =
        feld(u"dwKennzeichen"_s, w.kennzeichen, [](Dienstwagen &x, const QString &t) {
            // the list and the trip form name the car by its plate: a blank one keeps it
            if (!t.trimmed().isEmpty())
                x.kennzeichen = t.trimmed();
        });
    kennzeichen->setInputMethodHints(Qt::ImhUppercaseOnly);
    spalte->addWidget(design::beschriftet(u"Kennzeichen"_s, kennzeichen, tab));
    QLineEdit *hersteller =
        feld(u"dwHersteller"_s, w.hersteller, [](Dienstwagen &x, const QString &t) {
            x.hersteller = t.trimmed();
        });
    QLineEdit *modell = feld(
        u"dwModell"_s, w.modell, [](Dienstwagen &x, const QString &t) { x.modell = t.trimmed(); });
    spalte->addWidget(design::nebeneinander(design::beschriftet(u"Hersteller"_s, hersteller, tab),
                                            design::beschriftet(u"Modell"_s, modell, tab),
                                            tab,
                                            abstaende::weit));
    QLineEdit *baujahr = feld(u"dwBaujahr"_s,
                              w.baujahr ? QString::number(*w.baujahr) : QString(),
                              [](Dienstwagen &x, const QString &t) {
                                  // an empty year keeps the stored one
                                  if (const auto j = ganzeZahl(t))
                                      x.baujahr = *j;
                              });
    baujahr->setValidator(new QIntValidator(0, 9999, baujahr));
    QLineEdit *km =
        feld(u"dwKm"_s, QString::number(w.kmStandAktuell), [](Dienstwagen &x, const QString &t) {
            x.kmStandAktuell = std::max<qint64>(0, ganzeZahl(t).value_or(0));
        });
    // no validator: it would keep an empty field from being completed, which stores 0
    spalte->addWidget(design::nebeneinander(design::beschriftet(u"Baujahr"_s, baujahr, tab),
                                            design::beschriftet(u"Kilometerstand"_s, km, tab),
                                            tab,
                                            abstaende::weit));
    QLineEdit *fin = feld(u"dwFin"_s, w.fahrgestellnummer, [](Dienstwagen &x, const QString &t) {
        x.fahrgestellnummer = t.trimmed();
    });
    spalte->addWidget(design::beschriftet(u"Fahrgestellnummer (FIN)"_s, fin, tab));

    auto *kraftstoff = new QComboBox(tab);
    kraftstoff->setObjectName(u"dwKraftstoff"_s);
    const auto &kraftstoffe = dienstwagen::alleKraftstoffe();
    for (KraftstoffTyp k : kraftstoffe)
        kraftstoff->addItem(dienstwagen::kraftstoffLabel(k));
    kraftstoff->setCurrentIndex(static_cast<int>(kraftstoffe.indexOf(w.kraftstoff)));
    connect(kraftstoff, &QComboBox::activated, this, [this, kraftstoffe](int i) {
        const KraftstoffTyp k = kraftstoffe.value(i);
        speichere([k](Dienstwagen &x) { x.kraftstoff = k; });
    });
    spalte->addWidget(design::beschriftet(u"Kraftstoff"_s, kraftstoff, tab));

    spalte->addWidget(design::text(u"Zuweisung Mitarbeiter"_s, TextStil::abschnitt, tab));
    m_mitarbeiter = new QComboBox(tab);
    m_mitarbeiter->setObjectName(u"dwMitarbeiter"_s);
    connect(m_mitarbeiter, &QComboBox::activated, this, [this](int i) {
        const QVariant nr = m_mitarbeiter->itemData(i);
        std::optional<int> slot;
        QString email;
        if (nr.isValid()) {
            slot = nr.toInt();
            if (const auto m = m_kreis.mitgliedMitNummer(*slot))
                email = m->email;
        }
        fuehreAus(this, [&] { m_store.mitarbeiterZuweisen(m_id, slot, email); });
    });
    spalte->addWidget(design::beschriftet(u"Zugewiesener Mitarbeiter"_s, m_mitarbeiter, tab));

    auto *notiz = new QPlainTextEdit(w.notiz, tab);
    notiz->setObjectName(u"dwNotiz"_s);
    notiz->setTabChangesFocus(true);
    design::setzeZeilenHoehe(notiz, 3);
    new BeiFokusVerlust(notiz, [this, notiz] {
        const QString text = notiz->toPlainText().trimmed();
        speichere([&](Dienstwagen &x) { x.notiz = text; });
    });
    spalte->addWidget(design::beschriftet(u"Notiz"_s, notiz, tab));
    spalte->addStretch(1);
    return tab;
}

void DienstwagenDetailSeite::mitarbeiterFuellen()
{
    if (!m_mitarbeiter)
        return;
    const auto w = m_store.wagen(m_id);
    QList<std::pair<QString, QVariant>> eintraege {{u"— Pool / nicht zugewiesen —"_s, {}}};
    if (!m_kreis.lizenzSchluessel().isEmpty()) {
        QList<MitgliedsEintrag> mitglieder = m_kreis.mitglieder();
        std::stable_sort(mitglieder.begin(),
                         mitglieder.end(),
                         [](const MitgliedsEintrag &a, const MitgliedsEintrag &b) {
                             return a.slotNr < b.slotNr;
                         });
        // a member without an address cannot be told apart by the trip form's check
        for (const MitgliedsEintrag &m : std::as_const(mitglieder))
            if (!m.email.isEmpty())
                eintraege.append({m.anzeigeName(), m.slotNr});
    }
    const QSignalBlocker still(m_mitarbeiter);
    // the same members: only the choice follows, so a choice being made is not torn down
    bool gleich = m_mitarbeiter->count() == eintraege.size();
    for (int i = 0; gleich && i < eintraege.size(); ++i)
        gleich = m_mitarbeiter->itemText(i) == eintraege[i].first
            && m_mitarbeiter->itemData(i) == eintraege[i].second;
    if (!gleich) {
        m_mitarbeiter->clear();
        for (const auto &[text, nr] : std::as_const(eintraege))
            m_mitarbeiter->addItem(text, nr);
    }
    if (!w || !w->zugewiesenSlotNr)
        m_mitarbeiter->setCurrentIndex(0);
    else
        // a number no member has any more shows an empty choice
        m_mitarbeiter->setCurrentIndex(
            m_mitarbeiter->findData(static_cast<int>(*w->zugewiesenSlotNr)));
}

QWidget *DienstwagenDetailSeite::termine(const Dienstwagen &w)
{
    auto *tab = new QWidget;
    tab->setObjectName(u"dienstwagenTermine"_s);
    auto *spalte = design::spalte(
        tab, {abstaende::weit, abstaende::weit, abstaende::weit, abstaende::weit}, abstaende::weit);
    const auto zeile = [this, tab, spalte](const QString &name, DatumZeile z) {
        z.knopf = design::konturKnopf(QString(), tab, z.symbol);
        z.knopf->setObjectName(name);
        connect(z.knopf, &QPushButton::clicked, this, [this, z] {
            const auto w = m_store.wagen(m_id);
            if (!w)
                return;
            const std::optional<QDateTime> bisher = z.wert(*w);
            personalseiten::waehleDatum(this,
                                        z.label,
                                        QDate(2000, 1, 1),
                                        QDate(2099, 1, 1),
                                        bisher ? bisher->date() : m_uhr.jetzt().date(),
                                        [this, z](const QDate &tag) {
                                            const QDateTime mitternacht(tag, QTime(0, 0));
                                            speichere(
                                                [&](Dienstwagen &x) { z.setze(x, mitternacht); });
                                        });
        });
        spalte->addWidget(z.knopf);
        m_datumZeilen.append(z);
    };
    zeile(u"dwErstzulassung"_s,
          {nullptr,
           u"Erstzulassung"_s,
           u"event"_s,
           [](const Dienstwagen &x) { return x.erstzulassung; },
           [](const Dienstwagen &) { return false; },
           [](Dienstwagen &x, const QDateTime &d) { x.erstzulassung = d; }});
    zeile(u"dwTuev"_s,
          {nullptr,
           u"Nächster TÜV"_s,
           u"verified_user"_s,
           [](const Dienstwagen &x) { return x.naechsterTuevTermin; },
           [this](const Dienstwagen &x) { return dienstwagen::tuevFaellig(x, m_uhr.jetzt()); },
           [](Dienstwagen &x, const QDateTime &d) { x.naechsterTuevTermin = d; }});
    zeile(u"dwService"_s,
          {nullptr,
           u"Nächster Service / Inspektion"_s,
           u"build"_s,
           [](const Dienstwagen &x) { return x.naechsterServiceTermin; },
           [this](const Dienstwagen &x) { return dienstwagen::serviceFaellig(x, m_uhr.jetzt()); },
           [](Dienstwagen &x, const QDateTime &d) { x.naechsterServiceTermin = d; }});

    m_serviceKm = new QLineEdit(tab);
    m_serviceKm->setObjectName(u"dwServiceKm"_s);
    m_serviceKm->setValidator(new QIntValidator(0, 9'999'999, m_serviceKm));
    connect(m_serviceKm, &QLineEdit::editingFinished, this, [this] {
        // an empty field keeps the stored mileage
        if (const auto km = ganzeZahl(m_serviceKm->text()))
            speichere([&](Dienstwagen &x) { x.naechsterServiceKm = *km; });
    });
    spalte->addWidget(design::beschriftet(u"Service bei Kilometerstand"_s, m_serviceKm, tab));
    spalte->addWidget(design::trenner(tab));
    zeile(u"dwVersicherung"_s,
          {nullptr,
           u"Versicherung gültig bis"_s,
           u"security"_s,
           [](const Dienstwagen &x) { return x.versicherungBis; },
           [this](const Dienstwagen &x) {
               return dienstwagen::versicherungFaellig(x, m_uhr.jetzt());
           },
           [](Dienstwagen &x, const QDateTime &d) { x.versicherungBis = d; }});
    auto *versicherer = new QLineEdit(w.versicherungAnbieter, tab);
    versicherer->setObjectName(u"dwVersicherer"_s);
    connect(versicherer, &QLineEdit::editingFinished, this, [this, versicherer] {
        const QString text = versicherer->text().trimmed();
        speichere([&](Dienstwagen &x) { x.versicherungAnbieter = text; });
    });
    spalte->addWidget(design::beschriftet(u"Versicherungs-Anbieter"_s, versicherer, tab));
    spalte->addStretch(1);
    return tab;
}

void DienstwagenDetailSeite::datumZeileZeigen(const DatumZeile &z, const Dienstwagen &w)
{
    const std::optional<QDateTime> d = z.wert(w);
    z.knopf->setText(z.label + (d ? u": "_s + d->toString(u"dd.MM.yyyy"_s) : u": nicht gesetzt"_s));
    const bool faellig = z.faellig(w);
    z.knopf->setProperty("faellig", faellig);
    design::setzeKonturTon(z.knopf, faellig ? Ton::fehler : Ton::neutral);
}

void DienstwagenDetailSeite::historieZeichnen()
{
    auto *rahmen = static_cast<QVBoxLayout *>(m_historie->layout());
    design::leere(rahmen);
    auto *k = new QWidget(m_historie);
    auto *spalte = design::spalte(k, {}, abstaende::normal);
    rahmen->addWidget(k);

    QPushButton *neu = design::primaerKnopf(u"Eintrag"_s, k, u"add"_s, Ton::primaer);
    neu->setObjectName(u"dienstwagenEintragNeu"_s);
    connect(neu, &QPushButton::clicked, this, &DienstwagenDetailSeite::neuerEintrag);
    spalte->addWidget(neu, 0, Qt::AlignRight);
    const auto eintraege = m_store.eintraege(m_id);
    QHash<QString, QString> auffaellig;
    for (const auto &a : dienstwagen::pruefeFahrtenbuch(eintraege))
        auffaellig.insert(a.eintragId, a.text);
    if (eintraege.isEmpty()) {
        auto *leer = design::text(
            u"Noch keine Einträge.\n\nFAB unten: Tankvorgang oder Reparatur erfassen."_s,
            TextStil::hinweis,
            k);
        leer->setObjectName(u"dienstwagenEintraegeLeer"_s);
        leer->setAlignment(Qt::AlignCenter);
        spalte->addWidget(leer);
    }
    for (const DienstwagenEintrag &e : eintraege) {
        auto *karte = new Karte(k);
        karte->setObjectName(u"dienstwagenEintrag"_s);
        auto *zeile = new QWidget(karte);
        auto *z = design::reihe(zeile, {});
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
        karte->fuegeHinzu(zeile);
        spalte->addWidget(karte);
    }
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
