#include "oberflaeche/seiten/lieferanten/LieferantSchnittstellenReiter.h"

#include "kern/Fehler.h"
#include "kern/Zahl.h"
#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/FortschrittsKarte.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Rueckfrage.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/lieferanten/DatanormImportDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantStammdatenReiter.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/datanorm/DatanormKatalog.h"
#include "provider/lieferanten/Einkaeufe.h"
#include "provider/lieferanten/LieferantenArtikel.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFuture>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// The summary of a BMEcat import: what was read, and the first warnings.
void zeigeBmecatBericht(const ArtikelAustausch::BmecatBericht &b, QWidget *eltern)
{
    auto *dialog = new DialogRahmen({u"BMEcat-Import abgeschlossen"_s, u"OK"_s, 460}, eltern);
    dialog->setObjectName(u"bmecatBericht"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QStringList kopf {u"Version: "_s + b.version, u"Katalog: "_s + b.katalogName};
    if (!b.lieferantName.isEmpty())
        kopf << u"Lieferant (Header): "_s + b.lieferantName;
    const QLocale deutsch(QLocale::German);
    QStringList teile {kopf.join(u'\n'),
                       u"%1 Artikel importiert · %2 mit ETIM-Klasse"_s.arg(
                           deutsch.toString(b.artikel), deutsch.toString(b.mitEtim))};
    for (const QString &t : std::as_const(teile)) {
        auto *zeile = design::text(t, TextStil::koerper, dialog);
        zeile->setTextFormat(Qt::PlainText);
        zeile->setWordWrap(true);
        dialog->koerper()->addWidget(zeile);
    }
    if (!b.warnungen.isEmpty()) {
        QStringList w {zahl::anzahl(b.warnungen.size(), u"Warnung"_s, u"Warnungen"_s) + u':'};
        for (const QString &x : b.warnungen.mid(0, 5))
            w << u"• "_s + x;
        auto *warnung = design::text(w.join(u'\n'), TextStil::koerper, dialog);
        warnung->setObjectName(u"bmecatWarnungen"_s);
        warnung->setTextFormat(Qt::PlainText);
        warnung->setWordWrap(true);
        design::setzeTon(warnung, Ton::fehler);
        dialog->koerper()->addWidget(warnung);
    }
    // one button: the import is done, there is nothing to cancel
    for (auto *knopf : dialog->findChildren<QPushButton *>())
        if (knopf != dialog->primaerKnopf())
            knopf->hide();
    dialog->open();
}

// Reads a BMEcat catalogue on a worker behind a progress card over the page, which can
// cancel it; the page stays usable for nothing else meanwhile, and learns the result.
void bmecatEinlesen(ArtikelAustausch &austausch,
                    const LieferantModel &lieferant,
                    const QString &pfad,
                    QWidget *seite)
{
    auto *karte = new FortschrittsKarte(
        {u"BMEcat-Katalog wird eingelesen …"_s, u"Schritt"_s, u"Wird abgebrochen …"_s}, seite);
    karte->setObjectName(u"bmecatFortschritt"_s);
    karte->zeige();
    ArtikelAustausch::ImportLauf lauf;
    QObject::connect(
        karte, &FortschrittsKarte::abbrechen, karte, [halt = lauf.abgebrochen] { *halt = true; });
    lauf.fortschritt = [ziel = QPointer<FortschrittsKarte>(karte)](
                           int fertig, int gesamt, const QString &schritt) {
        QMetaObject::invokeMethod(
            qApp,
            [ziel, fertig, gesamt, schritt] {
                if (ziel)
                    ziel->setzeFortschritt(fertig, gesamt, schritt);
            },
            Qt::QueuedConnection);
    };
    (void)fortsetzung::wennFertig(
        austausch.importiereBmecat(lieferant, pfad, lauf),
        karte,
        [karte, da = QPointer<QWidget>(seite)](
            const std::variant<ArtikelAustausch::BmecatBericht, QString> &e) {
            karte->deleteLater();
            if (!da)
                return;
            if (const auto *fehler = std::get_if<QString>(&e))
                Hinweisleiste::zeigeIn(
                    da, u"BMEcat-Import fehlgeschlagen: "_s + *fehler, Hinweisleiste::Art::fehler);
            else
                zeigeBmecatBericht(std::get<ArtikelAustausch::BmecatBericht>(e), da);
        });
}

} // namespace

// a named namespace: the unity build puts this file beside others with helpers of these names
namespace zugangsaktionen {

using ZugangDienste = LieferantenSeitenDienste;

GrosshandelZugangDialog::Dienste zugangDialogDienste(const ZugangDienste &d)
{
    return {d.zugaenge,
            d.urlOeffner,
            d.http,
            d.datanorm,
            d.dateiWahl,
            d.lieferanten.darf(Recht::loeschen)};
}

// Sets the supplier's link and runs `danach` on the page once it is stored; a refused write is
// shown on the page instead.
void setzeVerknuepfung(const ZugangDienste &d,
                       const QString &lieferantId,
                       const QString &zugangId,
                       QWidget *seite,
                       std::function<void()> danach = {})
{
    QPointer<QWidget> p(seite);
    (void)fortsetzung::wennFertig(
        d.lieferanten.aktualisieren(
            lieferantId, [zugangId](LieferantModel &l) { l.grosshandelZugangId = zugangId; }),
        seite,
        [p, danach = std::move(danach)](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (...) {
                if (p)
                    Hinweisleiste::zeigeIn(p,
                                           u"Fehler: "_s + fehlerText(std::current_exception()),
                                           Hinweisleiste::Art::fehler);
                return;
            }
            if (danach)
                danach();
        });
}

void zugangAnlegen(const ZugangDienste &d, const QString &lieferantId, QWidget *seite)
{
    auto *dialog = new GrosshandelZugangDialog(zugangDialogDienste(d), std::nullopt, seite);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, seite, [d, lieferantId, seite, dialog] {
        const GrosshandelZugang z = dialog->gespeichert();
        setzeVerknuepfung(d, lieferantId, z.id, seite, [seite, name = z.anzeigename] {
            Hinweisleiste::zeigeIn(
                seite, u"Zugang \""_s + name + u"\" verknüpft."_s, Hinweisleiste::Art::erfolg);
        });
    });
    dialog->open();
}

void zugangWaehlen(const ZugangDienste &d, const QString &lieferantId, QWidget *seite)
{
    auto *dialog = new QDialog(seite);
    dialog->setObjectName(u"zugangWahl"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(u"Bestehenden Zugang wählen"_s);
    auto *spalte = new QVBoxLayout(dialog);
    spalte->addWidget(design::text(u"Bestehenden Zugang wählen"_s, TextStil::abschnitt, dialog));
    auto *liste = new QListWidget(dialog);
    liste->setObjectName(u"zugangListe"_s);
    // every access, also one another supplier points to: one login may serve several suppliers
    for (const GrosshandelZugang &z : d.zugaenge.alle()) {
        auto *eintrag =
            new QListWidgetItem(z.anzeigename + u"\n"_s + grosshandel::anbieterBezeichnung(z));
        eintrag->setData(Qt::UserRole, z.id);
        liste->addItem(eintrag);
    }
    spalte->addWidget(liste);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    spalte->addWidget(knoepfe);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    const auto waehle = [d, lieferantId, seite, dialog](QListWidgetItem *e) {
        if (!e)
            return;
        const QString id = e->data(Qt::UserRole).toString();
        dialog->accept();
        setzeVerknuepfung(d, lieferantId, id, seite);
    };
    QObject::connect(liste, &QListWidget::itemActivated, dialog, waehle);
    QObject::connect(liste, &QListWidget::itemClicked, dialog, waehle);
    dialog->open();
}

// Asks with "Abbrechen" and the action's button; `ja` runs only on the action.
void zugangFrage(QWidget *seite,
                 const QString &name,
                 const QString &titel,
                 const QString &text,
                 const QString &knopf,
                 std::function<void()> ja)
{
    design::frage(seite,
                  {.name = name,
                   .titel = titel,
                   .text = text,
                   .ja = knopf,
                   .jaName = u"bestaetigen"_s,
                   .symbol = QMessageBox::Warning,
                   .jaRolle = QMessageBox::AcceptRole,
                   .jaTon = std::nullopt},
                  std::move(ja));
}

void zugangTrennen(const ZugangDienste &d, const QString &lieferantId, QWidget *seite)
{
    zugangFrage(seite,
                u"zugangTrennenFrage"_s,
                u"Verknüpfung trennen?"_s,
                u"Der Schnittstellen-Zugang bleibt bestehen, ist aber nicht mehr mit diesem "
                "Lieferanten verknüpft. Importierte Artikel bleiben erhalten."_s,
                u"Trennen"_s,
                [d, lieferantId, seite] { setzeVerknuepfung(d, lieferantId, {}, seite); });
}

void zugangLoeschen(const ZugangDienste &d,
                    const QString &lieferantId,
                    const GrosshandelZugang &z,
                    QWidget *seite)
{
    zugangFrage(
        seite,
        u"zugangLoeschenFrage"_s,
        u"Zugang endgültig löschen?"_s,
        u"Der Schnittstellen-Zugang „"_s + z.anzeigename
            + u"“ wird vollständig aus der Geräte-Datenbank entfernt — inklusive aller darüber "
              "importierten DATANORM-Artikel und des gespeicherten Passworts. Die Verknüpfung "
              "mit diesem Lieferanten wird ebenfalls gelöst.\n\n"
              "Das lässt sich nicht rückgängig machen."_s,
        u"Löschen"_s,
        [d, lieferantId, z, seite] {
            // the link goes first: a supplier never points to an access that is gone because
            // of its own page
            setzeVerknuepfung(d, lieferantId, {}, seite, [d, z, seite] {
                if (const auto fehler = d.zugaenge.loesche(z.id)) {
                    Hinweisleiste::zeigeIn(
                        seite, u"Zugang nicht gelöscht: "_s + *fehler, Hinweisleiste::Art::fehler);
                    return;
                }
                Hinweisleiste::zeigeIn(seite,
                                       u"Zugang „"_s + z.anzeigename + u"“ gelöscht."_s,
                                       Hinweisleiste::Art::fehler);
            });
        });
}

void zugangBearbeiten(const ZugangDienste &d,
                      const QString &lieferantId,
                      const GrosshandelZugang &z,
                      QWidget *seite)
{
    auto *dialog = new GrosshandelZugangDialog(zugangDialogDienste(d), z, seite);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // deleted in the dialog: the supplier lets go of it, as after a delete from this page
    QObject::connect(dialog, &QDialog::accepted, seite, [d, lieferantId, id = z.id, seite] {
        if (!d.zugaenge.finde(id))
            setzeVerknuepfung(d, lieferantId, {}, seite);
    });
    dialog->open();
}

void zugangZeilen(QVBoxLayout *spalte, QWidget *k, const QList<std::pair<QString, QString>> &werte)
{
    auto *raster = new QGridLayout;
    raster->setColumnMinimumWidth(0, 150);
    raster->setColumnStretch(1, 1);
    int r = 0;
    for (const auto &[label, wert] : werte) {
        raster->addWidget(design::text(label, TextStil::hinweis, k), r, 0, Qt::AlignTop);
        auto *w = design::text(wert, TextStil::koerper, k);
        w->setTextFormat(Qt::PlainText);
        w->setObjectName(u"zugang_"_s + label);
        raster->addWidget(w, r++, 1, Qt::AlignTop);
    }
    spalte->addLayout(raster);
}

struct ImportStand
{
    QString notiz;
    qint64 anzahl = 0;
    QStringList pfade;
};

// A finished import is noted at the access and at the supplier, whose tab shows it from then
// on, also after the next start; the articles are stored either way, so a note that fails is
// a warning beside the success.
void importVermerken(const ZugangDienste &d,
                     const QString &lieferantId,
                     const QString &zugangId,
                     const ImportStand &stand,
                     QWidget *seite)
{
    QStringList fehler;
    if (const auto f = d.zugaenge.importErgebnisSpeichern(zugangId, stand.anzahl))
        fehler << u"nicht am Zugang vermerkt: "_s + *f;
    QStringList namen;
    for (const QString &pfad : stand.pfade)
        namen << QFileInfo(pfad).fileName();
    const QDateTime jetzt = d.uhr.jetzt();
    QPointer<QWidget> p(seite);
    (void)fortsetzung::wennFertig(
        d.lieferanten.aktualisieren(
            lieferantId,
            [jetzt, anzahl = stand.anzahl, datei = namen.join(u", "_s)](LieferantModel &l) {
                l.letzterImport = jetzt;
                l.letzterImportArtikelAnzahl = anzahl;
                l.letzteImportDatei = datei;
            }),
        seite,
        [p, notiz = stand.notiz, fehler](QFuture<void> f) mutable {
            try {
                f.waitForFinished();
            } catch (...) {
                fehler << u"nicht beim Lieferanten vermerkt: "_s
                        + fehlerText(std::current_exception());
            }
            if (!p)
                return;
            if (fehler.isEmpty())
                Hinweisleiste::zeigeIn(p, notiz, Hinweisleiste::Art::erfolg);
            else
                Hinweisleiste::zeigeIn(
                    p, notiz + u" — "_s + fehler.join(u"; "_s), Hinweisleiste::Art::warnung);
        });
}

QPushButton *breiterKnopf(QPushButton *b, const QString &name)
{
    b->setObjectName(name);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

} // namespace zugangsaktionen

namespace lieferantschnittstellen {

using namespace zugangsaktionen;

QWidget *reiter(const LieferantenSeitenDienste &d, const LieferantModel &l, QWidget *seite)
{
    auto *tab = new QWidget;
    tab->setObjectName(u"lieferantSchnittstellenReiter"_s);
    auto *spalte = new QVBoxLayout(tab);
    spalte->setSpacing(abstaende::weit);
    const QString id = l.id;
    const QLocale deutsch(QLocale::German);

    auto *info = new Karte({{}, {}, Ton::akzent, Karte::Grund::getoent}, tab);
    info->fuegeHinzu(design::text(u"Schnittstellen-Zugang konfiguriert die DATANORM-Anbindung, "
                                  "OCI-Punch-Out und Open Masterdata. Passwörter werden im "
                                  "Geräte-Schlüsselspeicher abgelegt."_s,
                                  TextStil::hinweis,
                                  info));
    spalte->addWidget(info);

    auto *import =
        new Karte({u"DATANORM-Import"_s, u"download"_s, Ton::erfolg, Karte::Grund::flaeche}, tab);
    import->setObjectName(u"karteDatanormImport"_s);
    auto *stand = new QWidget(import);
    stand->setObjectName(u"datanormImportStandKarte"_s);
    auto *standSpalte = design::spalte(stand, {});
    import->fuegeHinzu(stand);
    // the articles stored for the access count first; the last import's record stands in while
    // they are counted, and when the access holds none: the supplier's own, or the access's for
    // an import through the access dialog, which is recorded there
    const auto verknuepft = d.zugaenge.finde(l.grosshandelZugangId);
    const std::optional<QDateTime> letzterImport = l.letzterImport
        ? l.letzterImport
        : (verknuepft ? verknuepft->letzterImportAm : std::nullopt);
    const qint64 vermerkt = l.letzterImport || !verknuepft
        ? l.letzterImportArtikelAnzahl
        : verknuepft->letzterImportArtikelAnzahl.value_or(0);
    const auto zeigeStand = [stand, standSpalte, l, deutsch, letzterImport, vermerkt](
                                qint64 anzahl) {
        while (QLayoutItem *alt = standSpalte->takeAt(0)) {
            if (QWidget *w = alt->widget())
                w->deleteLater();
            if (QLayout *unter = alt->layout()) {
                while (QLayoutItem *teil = unter->takeAt(0)) {
                    if (QWidget *w = teil->widget())
                        w->deleteLater();
                    delete teil;
                }
            }
            delete alt;
        }
        if (anzahl > 0 || letzterImport) {
            QList<std::pair<QString, QString>> werte;
            if (letzterImport)
                werte.append(
                    {u"Letzter Import"_s, letzterImport->toLocalTime().toString(u"dd.MM.yyyy"_s)});
            werte.append({u"Anzahl Artikel"_s, deutsch.toString(anzahl > 0 ? anzahl : vermerkt)});
            if (l.letzterImport && !l.letzteImportDatei.isEmpty())
                werte.append({u"Datei"_s, l.letzteImportDatei});
            zugangZeilen(standSpalte, stand, werte);
        } else {
            standSpalte->addWidget(
                design::text(u"Noch kein DATANORM-Import."_s, TextStil::hinweis, stand));
        }
    };
    zeigeStand(0);
    lieferantreiter::zaehleDatanormArtikel(stand, d.datanorm, l, [zeigeStand](qint64 n) {
        if (n > 0)
            zeigeStand(n);
    });
    auto *importKnopf =
        breiterKnopf(design::konturKnopf(u"DATANORM-Datei importieren"_s, import, u"download"_s),
                     u"lieferantDatanormImport"_s);
    importKnopf->setEnabled(d.lieferanten.darf(Recht::bearbeiten));
    QObject::connect(importKnopf, &QPushButton::clicked, seite, [d, id, seite] {
        const auto l = d.lieferanten.lieferant(id);
        const auto zugang = l ? d.zugaenge.finde(l->grosshandelZugangId) : std::nullopt;
        if (!d.datanorm || !d.dateiWahl)
            Hinweisleiste::zeigeIn(seite,
                                   u"DATANORM-Import ist in dieser Version nicht verfügbar."_s,
                                   Hinweisleiste::Art::fehler);
        else if (!zugang)
            Hinweisleiste::zeigeIn(seite,
                                   u"Für den DATANORM-Import zuerst einen Großhändler-Zugang "
                                   u"verknüpfen."_s,
                                   Hinweisleiste::Art::warnung);
        else if (d.lieferanten.darf(Recht::bearbeiten))
            datanormimport::starte(seite,
                                   *d.datanorm,
                                   *d.dateiWahl,
                                   zugang->id,
                                   [d, id, seite, zid = zugang->id](
                                       const QString &n, qint64 anzahl, const QStringList &pfade) {
                                       importVermerken(d, id, zid, {n, anzahl, pfade}, seite);
                                   });
    });
    import->fuegeHinzu(importKnopf);
    spalte->addWidget(import);

    auto *bmecat = new Karte(
        {u"BMEcat-Hersteller-Katalog"_s, u"library_books"_s, Ton::primaer, Karte::Grund::flaeche},
        tab);
    bmecat->fuegeHinzu(design::text(u"BMEcat 1.2 / 2005 vom Hersteller einlesen — Artikel mit "
                                    "ETIM-Klassifizierung + technischen Merkmalen."_s,
                                    TextStil::hinweis,
                                    bmecat));
    auto *bmecatKnopf =
        breiterKnopf(design::konturKnopf(u"BMEcat-Datei wählen"_s, bmecat, u"upload_file"_s),
                     u"lieferantBmecat"_s);
    QObject::connect(bmecatKnopf, &QPushButton::clicked, seite, [d, id, seite] {
        if (!d.austausch || !d.dateiWahl) {
            Hinweisleiste::zeigeIn(seite,
                                   u"BMEcat-Import ist in dieser Version nicht verfügbar."_s,
                                   Hinweisleiste::Art::fehler);
            return;
        }
        QPointer<QWidget> da(seite);
        d.dateiWahl->oeffnen(seite,
                             u"BMEcat-Datei wählen (1.2 oder 2005)"_s,
                             u"BMEcat (*.xml *.bmecat *.XML)"_s,
                             [d, id, da](const std::optional<QString> &pfad) {
                                 if (!da || !pfad || pfad->isEmpty())
                                     return;
                                 const auto l = d.lieferanten.lieferant(id);
                                 if (!l)
                                     return;
                                 bmecatEinlesen(*d.austausch, *l, *pfad, da);
                             });
    });
    bmecat->fuegeHinzu(bmecatKnopf);
    spalte->addWidget(bmecat);

    auto *export_ =
        new Karte({u"DATANORM-Export"_s, u"upload"_s, Ton::erfolg, Karte::Grund::flaeche}, tab);
    export_->fuegeHinzu(design::text(u"Alle Artikel dieses Lieferanten als DATANORM 4.0-Datei "
                                     "exportieren — z.B. um eigenen Großhandels-Katalog an "
                                     "Handwerker-Kunden zu liefern."_s,
                                     TextStil::hinweis,
                                     export_));
    auto *exportKnopf =
        breiterKnopf(design::konturKnopf(u"DATANORM-Datei erzeugen"_s, export_, u"sync_alt"_s),
                     u"lieferantDatanorm"_s);
    QObject::connect(exportKnopf, &QPushButton::clicked, seite, [d, id, seite] {
        const auto l = d.lieferanten.lieferant(id);
        if (!l)
            return;
        if (!d.austausch) {
            Hinweisleiste::zeigeIn(seite,
                                   u"DATANORM-Export ist in dieser Version nicht verfügbar."_s,
                                   Hinweisleiste::Art::fehler);
            return;
        }
        const auto e = d.austausch->exportiereDatanorm(*l, d.dokumentenOrdner);
        if (const auto *fehler = std::get_if<QString>(&e))
            Hinweisleiste::zeigeIn(
                seite, u"DATANORM-Export fehlgeschlagen: "_s + *fehler, Hinweisleiste::Art::fehler);
        else
            Hinweisleiste::zeigeIn(
                seite,
                u"DATANORM erstellt: %1 (%2 Artikel)"_s.arg(
                    std::get<ArtikelAustausch::Export>(e).pfad,
                    QString::number(std::get<ArtikelAustausch::Export>(e).artikel)),
                Hinweisleiste::Art::erfolg);
    });
    export_->fuegeHinzu(exportKnopf);
    spalte->addWidget(export_);

    const bool darfAendern = d.lieferanten.darf(Recht::bearbeiten);
    const bool darfLoeschen = d.lieferanten.darf(Recht::loeschen);
    const QList<GrosshandelZugang> alle = d.zugaenge.alle();
    // an id that names no access (deleted elsewhere) reads as not linked and stays stored
    const auto zugang = d.zugaenge.finde(l.grosshandelZugangId);
    auto *karte = new Karte(
        {u"Schnittstellen-Zugang"_s, u"cable"_s, Ton::akzent, Karte::Grund::flaeche}, tab);
    karte->setObjectName(u"karteZugang"_s);
    if (!zugang) {
        karte->fuegeHinzu(design::text(
            u"Noch kein Schnittstellen-Zugang verknüpft."_s, TextStil::hinweis, karte));
        if (darfAendern) {
            auto *neu = breiterKnopf(
                design::primaerKnopf(
                    u"Schnittstellen-Zugang anlegen"_s, karte, u"add_link"_s, Ton::akzent),
                u"zugangAnlegen"_s);
            QObject::connect(
                neu, &QPushButton::clicked, seite, [d, id, seite] { zugangAnlegen(d, id, seite); });
            karte->fuegeHinzu(neu);
            if (!alle.isEmpty()) {
                auto *wahl =
                    breiterKnopf(design::konturKnopf(
                                     u"Mit bestehendem Zugang verknüpfen (%1)"_s.arg(alle.size()),
                                     karte,
                                     u"link"_s),
                                 u"zugangVerknuepfen"_s);
                QObject::connect(wahl, &QPushButton::clicked, seite, [d, id, seite] {
                    zugangWaehlen(d, id, seite);
                });
                karte->fuegeHinzu(wahl);
            }
        }
    } else {
        QList<std::pair<QString, QString>> werte {
            {u"Anzeigename"_s, zugang->anzeigename},
            {u"Anbieter-Typ"_s, grosshandel::anbieterBezeichnung(*zugang)}};
        if (!zugang->customer.isEmpty())
            werte.append({u"Customer"_s, zugang->customer});
        if (!zugang->username.isEmpty())
            werte.append({u"Username"_s, zugang->username});
        werte.append(
            {u"Update-Zyklus"_s,
             grosshandel::updateZyklen().value(static_cast<qsizetype>(zugang->updateZyklus),
                                               grosshandel::updateZyklen().first())});
        QStringList kanaele;
        if (zugang->uglAktiv)
            kanaele << u"UGL"_s;
        if (zugang->ociAktiv)
            kanaele << u"OCI"_s;
        if (zugang->idsAktiv)
            kanaele << u"IDS"_s;
        if (!kanaele.isEmpty())
            werte.append({u"Bestellwege"_s, kanaele.join(u", "_s)});
        werte.append({u"Sortimente"_s, QString::number(zugang->sortimente.size()) + u" aktiv"_s});
        zugangZeilen(karte->spalte(), karte, werte);
        if (darfAendern) {
            auto *reihe = new QHBoxLayout;
            auto *aendern = design::konturKnopf(u"Bearbeiten"_s, karte, u"edit"_s);
            aendern->setObjectName(u"zugangBearbeiten"_s);
            QObject::connect(aendern, &QPushButton::clicked, seite, [d, id, z = *zugang, seite] {
                zugangBearbeiten(d, id, z, seite);
            });
            auto *weg = design::konturKnopf(u"Trennen"_s, karte, u"link_off"_s);
            weg->setObjectName(u"zugangTrennen"_s);
            QObject::connect(
                weg, &QPushButton::clicked, seite, [d, id, seite] { zugangTrennen(d, id, seite); });
            reihe->addWidget(aendern, 1);
            reihe->addWidget(weg, 1);
            karte->spalte()->addLayout(reihe);
        }
        if (darfLoeschen) {
            auto *loesch = breiterKnopf(design::textKnopf(u"Zugang endgültig löschen"_s, karte),
                                        u"zugangLoeschen"_s);
            design::setzeTon(loesch, Ton::fehler);
            QObject::connect(loesch, &QPushButton::clicked, seite, [d, id, z = *zugang, seite] {
                zugangLoeschen(d, id, z, seite);
            });
            karte->fuegeHinzu(loesch);
        }
    }
    spalte->addWidget(karte);
    spalte->addStretch();
    return tab;
}

} // namespace lieferantschnittstellen
