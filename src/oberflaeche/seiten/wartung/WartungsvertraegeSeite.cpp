#include "oberflaeche/seiten/wartung/WartungsvertraegeSeite.h"

#include "logik/belege/WartungsAnzeige.h"
#include "models/belege/WartungsvertragModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegListenSeite.h"
#include "oberflaeche/seiten/wartung/VertragAnlegenDialog.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <numeric>

using namespace Qt::StringLiterals;

namespace wartungsliste {

namespace {

constexpr int vertragsAktionsSymbol = 22;
const QString vertragsSeitenTag = u"WartungsvertraegeSeite"_s;

void zeigeVertragsFehler(const QWidget *seite, const QString &fehler)
{
    Hinweisleiste::zeigeIn(seite, u"Fehler: "_s + fehler, Hinweisleiste::Art::fehler);
}

Ton wvTon(VertragsStatus status)
{
    switch (status) {
    case VertragsStatus::aktiv:
        return Ton::erfolg;
    case VertragsStatus::pausiert:
        return Ton::warnung;
    case VertragsStatus::beendet:
        break;
    }
    return Ton::neutral;
}

// The title where a document names its counterparty; the customer, the interval and the
// invoices made below it, a failed invoice in the error colour (the check runs at start-up,
// unseen), and the next due date.
BelegListenModell::Kachel
wvKachel(const WartungsvertragModel &v, const QString &fehler, const QDateTime &jetzt)
{
    BelegListenModell::Kachel k;
    k.nummer = v.nummer.isEmpty() ? u"—"_s : v.nummer;
    k.status = bezeichnung(v.status);
    k.ton = wvTon(v.status);
    k.randImTon = true;
    k.partner = v.bezeichnung.isEmpty() ? u"— ohne Bezeichnung —"_s : v.bezeichnung;
    k.betrag = wartungsanzeige::betrag(v.nettoSummeInCent());
    k.betragZusatz = u"pro Periode"_s;
    k.angaben << (v.kundenname.isEmpty() ? u"— ohne Kunde —"_s : v.kundenname)
              << bezeichnung(v.intervall);
    const QString rechnungen = wartungsanzeige::rechnungen(v.generierteRechnungenAnzahl, fehler);
    if (fehler.isEmpty())
        k.angaben << rechnungen;
    else
        k.warnung = rechnungen;
    const auto faellig = wartungsanzeige::faelligkeit(v, jetzt);
    k.hinweise << BelegListenModell::Hinweis {u"Nächste Fälligkeit: "_s + faellig.text,
                                              faellig.warnung ? Ton::fehler : Ton::neutral,
                                              faellig.betont};
    return k;
}

void wvGeneriere(QWidget *seite, QToolButton *knopf, WartungsvertragNotifier &vertraege)
{
    knopf->setEnabled(false);
    fortsetzung::frage(
        seite,
        vertragsSeitenTag,
        [&vertraege] { return vertraege.vertraegePruefenUndGenerieren(); },
        [seite, knopf](const WartungsLauf &lauf) {
            knopf->setEnabled(true);
            Hinweisleiste::zeigeIn(seite,
                                   wartungsanzeige::generierungsHinweis(
                                       lauf.faellig, lauf.erzeugt, lauf.fehlgeschlagen),
                                   lauf.fehlgeschlagen > 0 ? Hinweisleiste::Art::fehler
                                                           : Hinweisleiste::Art::erfolg);
        },
        [seite, knopf](const QString &fehler) {
            knopf->setEnabled(true);
            zeigeVertragsFehler(seite, fehler);
        });
}

void wvNeu(QWidget *seite, const WartungsSeitenDienste &d)
{
    auto *dialog = new VertragAnlegenDialog(d.uhr.jetzt(), seite);
    WartungsvertragNotifier *vertraege = &d.vertraege;
    QObject::connect(
        dialog,
        &VertragAnlegenDialog::angelegt,
        seite,
        [seite, vertraege](const WartungsvertragModel &v) {
            fortsetzung::frage(
                seite,
                vertragsSeitenTag,
                [vertraege, v] { return vertraege->vertragSpeichern(v); },
                [seite](const WartungsvertragModel &gespeichert) {
                    Hinweisleiste::zeigeIn(seite,
                                           gespeichert.nummer.isEmpty()
                                               ? u"Vertrag angelegt; die Nummer wird beim nächsten "
                                                 "Speichern vergeben."_s
                                               : u"Vertrag "_s + gespeichert.nummer
                                                   + u" angelegt"_s,
                                           Hinweisleiste::Art::erfolg);
                },
                [seite](const QString &fehler) { zeigeVertragsFehler(seite, fehler); });
        });
    dialog->open();
}

void wvSetzeStatus(QWidget *seite,
                   WartungsvertragNotifier &vertraege,
                   WartungsvertragModel vertrag,
                   VertragsStatus status)
{
    vertrag.status = status;
    fortsetzung::frage(
        seite,
        vertragsSeitenTag,
        [&vertraege, vertrag] { return vertraege.vertragSpeichern(vertrag); },
        [](const WartungsvertragModel &) {},
        [seite](const QString &fehler) { zeigeVertragsFehler(seite, fehler); });
}

void wvLoesche(QWidget *seite, WartungsvertragNotifier &vertraege, const WartungsvertragModel &v)
{
    auto *frage = new QMessageBox(seite);
    frage->setObjectName(u"vertragLoeschenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(u"Vertrag löschen?"_s);
    frage->setText((v.bezeichnung.isEmpty() ? v.nummer : v.bezeichnung)
                   + u" wird endgültig gelöscht."_s);
    QPushButton *ja = frage->addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QObject::connect(ja, &QPushButton::clicked, seite, [seite, &vertraege, id = v.id] {
        fortsetzung::frage(
            seite,
            vertragsSeitenTag,
            [&vertraege, id] { return vertraege.vertragLoeschen(id).then([] { return true; }); },
            [](bool) {},
            [seite](const QString &fehler) { zeigeVertragsFehler(seite, fehler); });
    });
    frage->open();
}

// "Öffnen", then pausing or activating and deleting, as the user's rights allow.
void wvMenue(BelegListenSeite *seite,
             const WartungsSeitenDienste &d,
             const WartungsvertragModel &vertrag,
             const QPoint &wo)
{
    auto *menue = new QMenu(seite);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addAction(u"Öffnen"_s, seite, [seite, id = vertrag.id] {
        if (seite->router())
            seite->router()->push(u"/wartungsvertrag/"_s + id);
    });
    WartungsvertragNotifier *vertraege = &d.vertraege;
    if (d.rechte.darf(Modul::wartungsvertraege, Recht::bearbeiten)) {
        const bool aktiv = vertrag.status == VertragsStatus::aktiv;
        menue->addAction(aktiv ? u"Pausieren"_s : u"Aktivieren"_s, seite, [=] {
            wvSetzeStatus(seite,
                          *vertraege,
                          vertrag,
                          aktiv ? VertragsStatus::pausiert : VertragsStatus::aktiv);
        });
    }
    if (d.rechte.darf(Modul::wartungsvertraege, Recht::loeschen))
        menue->addAction(u"Löschen …"_s, seite, [seite, vertraege, vertrag] {
            wvLoesche(seite, *vertraege, vertrag);
        });
    menue->popup(wo);
}

} // namespace

QWidget *seite(const WartungsSeitenDienste &d, Router *router, QWidget *eltern)
{
    WartungsvertragNotifier *vertraege = &d.vertraege;
    Uhr *uhr = &d.uhr;
    // the page is known once it is built; the menu is asked for after
    auto seite = std::make_shared<QPointer<BelegListenSeite>>();

    BelegListenTabelle<WartungsvertragModel> t;
    t.alle = [vertraege]() -> const QList<WartungsvertragModel> & { return vertraege->liste(); };
    // every contract in the store's order
    t.stellen = [](const QList<WartungsvertragModel> &alle, const QString &, const QString &) {
        QList<qsizetype> stellen(alle.size());
        std::iota(stellen.begin(), stellen.end(), qsizetype(0));
        return stellen;
    };
    t.kachel = [vertraege, uhr](const WartungsvertragModel &v) {
        return wvKachel(v, vertraege->abrechnungsFehler(v.id), uhr->jetzt());
    };
    t.text = [vertraege](const WartungsvertragModel &v) {
        const QString fehler = vertraege->abrechnungsFehler(v.id);
        return v.nummer + u' ' + v.bezeichnung
            + (fehler.isEmpty() ? QString() : u", "_s + wartungsanzeige::rechnungen(0, fehler));
    };
    t.route = [](const WartungsvertragModel &v) { return u"/wartungsvertrag/"_s + v.id; };
    t.menue = [seite, d](const WartungsvertragModel &v, const QPoint &wo) {
        if (*seite)
            wvMenue(*seite, d, v, wo);
    };
    t.ladenAus(vertraege);

    BelegListenSeite::Optionen o;
    o.titel = u"Wartungsverträge"_s;
    o.symbol = u"repeat"_s;
    o.name = u"wartungsvertraegeSeite"_s;
    o.liste = u"vertraege"_s;
    o.leer = {u"repeat"_s,
              u"Noch keine Wartungsverträge."_s,
              u"Wartungsverträge erzeugen automatisch wiederkehrende Rechnungen — z.B. monatlich "
              "oder jährlich. Beim ersten Anlegen bekommt der Vertrag eine Pauschal-Position; die "
              "Vorlage kann später erweitert werden."_s};
    o.ladeText = u"Verträge werden geladen …"_s;
    o.zaehler = [vertraege](qsizetype) { return wartungsanzeige::untertitel(vertraege->liste()); };
    o.zaehlerName = u"vertraegeUntertitel"_s;
    auto *generieren = design::leistenKnopf(u"refresh"_s,
                                            u"Fällige Rechnungen jetzt generieren"_s,
                                            u"vertraegeGenerieren"_s,
                                            eltern,
                                            vertragsAktionsSymbol);
    o.leiste = {generieren};
    RechteStore *rechte = &d.rechte;
    o.neu = {u"Neuer Vertrag"_s,
             u"neuerVertrag"_s,
             u"add"_s,
             false,
             [rechte] { return rechte->darf(Modul::wartungsvertraege, Recht::anlegen); },
             [d](BelegListenSeite &s) { wvNeu(&s, d); }};
    auto *s = new BelegListenSeite(o, belegliste::quelle(std::move(t)), router, eltern);
    *seite = s;
    // the name the list had before it stood in the frame
    s->ansicht()->liste()->setObjectName(u"vertragsListe"_s);
    QObject::connect(generieren, &QToolButton::clicked, s, [s, generieren, vertraege] {
        wvGeneriere(s, generieren, *vertraege);
    });
    s->beobachte(vertraege, &WartungsvertragNotifier::geaendert);
    s->beobachte(rechte, &RechteStore::geaendert);
    return s;
}

} // namespace wartungsliste
