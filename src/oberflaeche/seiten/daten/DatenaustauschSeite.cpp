#include "oberflaeche/seiten/daten/DatenaustauschSeite.h"

#include "kern/Fehler.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/Abschnitt.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FortschrittsKarte.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/daten/AktionsKachel.h"
#include "oberflaeche/seiten/daten/CloudBackupEditor.h"
#include "oberflaeche/seiten/daten/CloudBackupStatusZeile.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/daten/IfcVorschauDialog.h"
#include "plattform/Fortsetzung.h"
#include "provider/austausch/IfcImport.h"
#include "provider/backup/BackupBereich.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString backupOeffnenUntertitel = u"Wähle eine .qvz-Datei. Neue Projekte werden hinzugefügt, "
                                        u"bestehende bleiben erhalten."_s;

QString backupLeseText(int erledigt, int gesamt)
{
    return gesamt > 0 ? u"Backup wird gelesen … %1 / %2 Datensätze"_s.arg(erledigt).arg(gesamt)
                      : u"Backup wird gelesen …"_s;
}

constexpr int zeilenSymbol = 22;

// Asks before an action that cannot be undone; `weiter` runs only on the confirming button.
void bestaetige(QWidget *seite,
                const QString &titel,
                const QString &text,
                const QString &ja,
                bool gefaehrlich,
                std::function<void()> weiter)
{
    auto *box = new QMessageBox(gefaehrlich ? QMessageBox::Warning : QMessageBox::Question,
                                titel,
                                text,
                                QMessageBox::NoButton,
                                seite);
    box->setObjectName(u"bestaetigung"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QPushButton *ok =
        box->addButton(ja, gefaehrlich ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    ok->setObjectName(u"bestaetigen"_s);
    if (gefaehrlich)
        design::setzeTon(ok, Ton::fehler);
    QObject::connect(box, &QMessageBox::buttonClicked, seite, [ok, weiter](QAbstractButton *b) {
        if (b == ok)
            weiter();
    });
    box->open();
}

QWidget *statChip(QLabel *&wert, const QString &label, Ton ton, QWidget *eltern)
{
    auto *chip = new Karte({{}, {}, ton, Karte::Grund::getoent}, eltern);
    wert = design::text(u"0"_s, TextStil::titel, chip);
    design::setzeTon(wert, ton);
    chip->fuegeHinzu(wert);
    chip->fuegeHinzu(design::text(label, TextStil::klein, chip));
    return chip;
}

// A row with a small symbol and a quiet text: the folder, the time of the last backup.
QWidget *infoZeile(QLabel *&text, const QString &symbolName, QWidget *eltern)
{
    auto *zeile = new QWidget(eltern);
    auto *l = design::reihe(zeile, {}, abstaende::normal);
    l->addWidget(design::symbolBild(symbolName, Ton::neutral, 18, zeile));
    text = design::text({}, TextStil::hinweis, zeile);
    l->addWidget(text, 1);
    return zeile;
}

const QList<std::pair<BackupIntervall, QString>> &intervallTexte()
{
    static const QList<std::pair<BackupIntervall, QString>> t = {
        {BackupIntervall::manuell, u"Nur manuell"_s},
        {BackupIntervall::taeglich, u"Täglich"_s},
        {BackupIntervall::woechentlich, u"Wöchentlich"_s},
        {BackupIntervall::monatlich, u"Monatlich"_s},
    };
    return t;
}

} // namespace

DatenaustauschSeite::DatenaustauschSeite(const DatenSeitenDienste &dienste,
                                         Router *router,
                                         QWidget *parent)
    : SeitenRahmen({u"Backup & Datensicherung"_s, 1100, zurueckOderNach(router, u"/"_s), true},
                   parent)
    , m_dienste(dienste)
{
    setObjectName(u"datenaustauschSeite"_s);
    setzeSymbol(u"backup"_s, Ton::primaer);

    auto *statistik = new Karte({u"Gerätespeicher"_s, u"storage"_s, Ton::akzent}, this);
    statistik->setObjectName(u"geraetespeicher"_s);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(abstaende::weit);
    chips->addWidget(statChip(m_projekte, u"Projekte"_s, Ton::primaer, statistik), 1);
    chips->addWidget(statChip(m_leuchten, u"Leuchten"_s, Ton::warnung, statistik), 1);
    statistik->spalte()->addLayout(chips);
    statistik->fuegeHinzu(infoZeile(m_speicher, u"sd_storage"_s, statistik));
    inhalt()->addWidget(statistik);

    auto *automatisch = new Abschnitt(u"Automatisches Backup"_s, this);
    m_intervall = new QComboBox(automatisch);
    m_intervall->setObjectName(u"backupIntervall"_s);
    m_intervall->setAccessibleName(u"Intervall des automatischen Backups"_s);
    for (const auto &[wert, text] : intervallTexte())
        m_intervall->addItem(text, int(wert));
    connect(m_intervall, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            m_dienste.backup.dienst().speichereIntervall(
                static_cast<BackupIntervall>(m_intervall->itemData(i).toInt()));
    });
    automatisch->fuegeHinzu(m_intervall);
    automatisch->fuegeHinzu(infoZeile(m_ordner, u"folder"_s, automatisch));
    m_ordner->setObjectName(u"backupOrdner"_s);
    auto *ordnerKnopf =
        design::konturKnopf(u"Backup-Ordner auswählen"_s, automatisch, u"folder_open"_s);
    ordnerKnopf->setObjectName(u"ordnerWaehlen"_s);
    connect(ordnerKnopf, &QPushButton::clicked, this, &DatenaustauschSeite::waehleOrdner);
    automatisch->fuegeHinzu(ordnerKnopf);
    auto *letztesZeile = infoZeile(m_letztes, u"schedule"_s, automatisch);
    m_letztes->setObjectName(u"letztesBackup"_s);
    automatisch->fuegeHinzu(letztesZeile);
    m_sichern = new AktionsKachel({u"backup"_s, u"Jetzt sichern"_s, {}, Ton::primaer}, automatisch);
    m_sichern->setObjectName(u"jetztSichern"_s);
    connect(m_sichern, &AktionsKachel::ausgeloest, this, &DatenaustauschSeite::sichern);
    automatisch->fuegeHinzu(m_sichern);
    inhalt()->addWidget(automatisch);

    auto *cloud = new Abschnitt(u"Cloud-Backup auf eigenem Server"_s, this);
    m_cloudZeile = new CloudBackupStatusZeile(cloud);
    connect(m_cloudZeile,
            &CloudBackupStatusZeile::bearbeiten,
            this,
            &DatenaustauschSeite::oeffneCloudEditor);
    cloud->fuegeHinzu(m_cloudZeile);
    inhalt()->addWidget(cloud);

    auto *vorhanden = new Abschnitt(u"Vorhandene Backups"_s, this);
    auto *listenFlaeche = new QWidget(vorhanden);
    listenFlaeche->setObjectName(u"backupListe"_s);
    m_liste = design::spalte(listenFlaeche, {}, abstaende::normal);
    vorhanden->fuegeHinzu(listenFlaeche);
    inhalt()->addWidget(vorhanden);

    auto *wieder = new Abschnitt(u"Wiederherstellen"_s, this);
    m_oeffnen = new AktionsKachel(
        {u"upload_file"_s, u"Backup-Datei öffnen"_s, backupOeffnenUntertitel, Ton::akzent}, wieder);
    m_oeffnen->setObjectName(u"backupOeffnen"_s);
    connect(m_oeffnen,
            &AktionsKachel::ausgeloest,
            this,
            &DatenaustauschSeite::wiederherstellenAusDatei);
    wieder->fuegeHinzu(m_oeffnen);
    m_ifc = new AktionsKachel({u"account_tree"_s,
                               u"IFC-Datei importieren (BIM)"_s,
                               u"Wähle eine .ifc-Datei (IFC2X3/IFC4). Räume, Wände, Türen und "
                               u"Fenster werden als neues Projekt angelegt."_s,
                               Ton::warnung},
                              wieder);
    m_ifc->setObjectName(u"ifcImport"_s);
    connect(m_ifc, &AktionsKachel::ausgeloest, this, &DatenaustauschSeite::importiereIfc);
    wieder->fuegeHinzu(m_ifc);
    auto *tipp = new Karte({{}, {}, Ton::primaer, Karte::Grund::getoent}, wieder);
    auto *tippZeile = new QHBoxLayout;
    tippZeile->setSpacing(abstaende::normal);
    tippZeile->addWidget(
        design::symbolBild(u"info_outline"_s, Ton::akzent, zeilenSymbol, tipp), 0, Qt::AlignTop);
    tippZeile->addWidget(
        design::text(u"Tipp: Speichere Backups in deiner Cloud (iCloud, Google Drive, OneDrive), "
                     u"um sie auf anderen Geräten verfügbar zu haben."_s,
                     TextStil::hinweis,
                     tipp),
        1);
    tipp->spalte()->addLayout(tippZeile);
    wieder->fuegeHinzu(tipp);
    inhalt()->addWidget(wieder);

    // Until the bookkeeping hub exists this is the way to data maintenance; the page itself
    // tells a user without the right that it is closed to him.
    auto *pflege = new Abschnitt(u"Datenpflege"_s, this);
    auto *pflegeKachel = new AktionsKachel({u"security"_s,
                                            u"Datenpflege öffnen"_s,
                                            u"Belege und Personen nach Ablauf der "
                                            u"Aufbewahrungsfrist löschen oder anonymisieren."_s,
                                            Ton::primaer},
                                           pflege);
    pflegeKachel->setObjectName(u"datenpflegeOeffnen"_s);
    connect(pflegeKachel, &AktionsKachel::ausgeloest, this, [r = QPointer<Router>(router)] {
        if (r)
            r->push(u"/datenpflege"_s);
    });
    pflege->fuegeHinzu(pflegeKachel);
    inhalt()->addWidget(pflege);

    auto *reset = new Abschnitt(u"Daten zurücksetzen"_s, this);
    m_zuruecksetzen = new AktionsKachel(
        {u"delete_forever"_s,
         u"Alle Daten löschen"_s,
         u"Entfernt alle Projekte, Etagen, Räume und Leuchten dauerhaft vom Gerät."_s,
         Ton::fehler},
        reset);
    m_zuruecksetzen->setObjectName(u"allesLoeschen"_s);
    connect(m_zuruecksetzen, &AktionsKachel::ausgeloest, this, &DatenaustauschSeite::zuruecksetzen);
    reset->fuegeHinzu(m_zuruecksetzen);
    inhalt()->addWidget(reset);
    inhalt()->addSpacing(abstaende::fussFreiraum);

    ladeEinstellungen();
    ladeCloudKonfig();
}

QString DatenaustauschSeite::formatiereDatum(const QString &iso)
{
    const QDateTime zeit = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!zeit.isValid())
        return iso;
    return zeit.toLocalTime().toString(u"dd.MM.yyyy  HH:mm"_s);
}

void DatenaustauschSeite::hinweis(const QString &text, bool fehler)
{
    Hinweisleiste::zeigeIn(
        this, text, fehler ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::info);
}

void DatenaustauschSeite::ladeEinstellungen()
{
    BackupBereich &b = m_dienste.backup;
    BackupService &d = b.dienst();
    m_projekte->setText(QString::number(b.projektAnzahl()));
    m_leuchten->setText(QString::number(b.eigeneLeuchtenAnzahl()));
    m_speicher->setText(b.speicherZeile());
    {
        const QSignalBlocker sperre(m_intervall);
        m_intervall->setCurrentIndex(m_intervall->findData(int(d.ladeIntervall())));
    }
    const std::optional<QString> ordner = d.ladeBackupOrdner();
    m_ordner->setText(ordner && !ordner->isEmpty() ? *ordner : u"Dokumente (Standard)"_s);
    const std::optional<QString> letztes = d.ladeLetztesBackupDatum();
    m_letztes->parentWidget()->setVisible(letztes.has_value());
    if (letztes)
        m_letztes->setText(u"Letztes Backup: "_s + formatiereDatum(*letztes));
    m_sichern->setzeUntertitel(
        u"Erstellt sofort ein Backup aller Projekte (%1), eigenen Leuchten (%2) und des "
        u"Nutzerprofils."_s.arg(b.projektAnzahl())
            .arg(b.eigeneLeuchtenAnzahl()));
    zeigeListe(d.ladeBackupListe(ordner));
}

void DatenaustauschSeite::zeigeListe(const QList<BackupDateiInfo> &liste)
{
    while (QLayoutItem *eintrag = m_liste->takeAt(0)) {
        delete eintrag->widget();
        delete eintrag;
    }
    QWidget *flaeche = m_liste->parentWidget();
    if (liste.isEmpty()) {
        auto *leer = design::text(u"Noch keine Backups vorhanden."_s, TextStil::hinweis, flaeche);
        leer->setObjectName(u"keineBackups"_s);
        m_liste->addWidget(leer);
        return;
    }
    for (const BackupDateiInfo &info : liste) {
        auto *kachel = new Karte(flaeche);
        kachel->setObjectName(u"backupEintrag"_s);
        auto *zeile = new QHBoxLayout;
        zeile->setSpacing(abstaende::weit);
        zeile->addWidget(design::symbolBild(u"inventory_2"_s, Ton::primaer, zeilenSymbol, kachel));
        auto *texte = new QVBoxLayout;
        texte->setSpacing(abstaende::haar);
        texte->addWidget(design::text(info.name, TextStil::abschnitt, kachel));
        texte->addWidget(
            design::text(u"%1 · %2 KB"_s.arg(info.datum.toString(u"dd.MM.yyyy  HH:mm"_s),
                                             zahl::anzeige(info.groesseKb, 1)),
                         TextStil::klein,
                         kachel));
        zeile->addLayout(texte, 1);
        auto *zurueck = design::textKnopf(u"Wiederherstellen"_s, kachel);
        zurueck->setObjectName(u"eintragWiederherstellen"_s);
        connect(zurueck, &QPushButton::clicked, this, [this, pfad = info.pfad] {
            wiederherstellenVon(pfad);
        });
        auto *weg = design::textKnopf(u"Löschen"_s, kachel);
        weg->setObjectName(u"eintragLoeschen"_s);
        design::setzeTon(weg, Ton::fehler);
        connect(weg, &QPushButton::clicked, this, [this, info] { loesche(info); });
        zeile->addWidget(zurueck);
        zeile->addWidget(weg);
        kachel->spalte()->addLayout(zeile);
        m_liste->addWidget(kachel);
    }
}

void DatenaustauschSeite::waehleOrdner()
{
    QPointer<DatenaustauschSeite> selbst(this);
    m_dienste.dateiWahl.ordner(
        this, u"Backup-Ordner wählen"_s, [selbst](const std::optional<QString> &ordner) {
            if (!selbst || !ordner)
                return;
            selbst->m_dienste.backup.dienst().speichereBackupOrdner(*ordner);
            selbst->ladeEinstellungen();
        });
}

void DatenaustauschSeite::sichern()
{
    if (m_sichern->beschaeftigt())
        return;
    m_sichern->setzeBeschaeftigt(true);
    BackupBereich &b = m_dienste.backup;
    // the dialog opens in the backup folder, which the list below and the automatic backup
    // read: a backup saved as proposed is listed there
    const QString vorschlag = QDir(b.dienst().backupOrdner())
                                  .filePath(BackupService::dateiName(QDateTime::currentDateTime()));
    QPointer<DatenaustauschSeite> selbst(this);
    const auto fertig = [selbst](const BackupErgebnis &e) {
        if (!selbst)
            return;
        selbst->m_sichern->setzeBeschaeftigt(false);
        if (e.erfolg) {
            if (!e.cloud)
                selbst->hinweis(u"Backup gespeichert: "_s + e.pfad.value_or(QString()), false);
            else if (e.cloud->erfolg)
                selbst->hinweis(u"Backup gespeichert + Cloud-Upload erfolgreich."_s, false);
            else
                selbst->hinweis(u"Backup lokal gespeichert. Cloud-Upload fehlgeschlagen: "_s
                                    + e.cloud->fehler.value_or(QString()),
                                true);
            selbst->ladeEinstellungen();
        } else if (e.fehler != u"Abgebrochen"_s) {
            const QString text = e.fehler.value_or(QString());
            selbst->hinweis(text.startsWith(u"Backup fehlgeschlagen: "_s)
                                ? text
                                : u"Backup fehlgeschlagen: "_s + text,
                            true);
        }
    };
    m_dienste.dateiWahl.speichern(
        this,
        u"Backup speichern"_s,
        vorschlag,
        [selbst, fertig, bereich = &b](const std::optional<QString> &ziel) {
            if (!selbst)
                return;
            if (!ziel) {
                selbst->m_sichern->setzeBeschaeftigt(false);
                return;
            }
            QString pfad = *ziel;
            if (!pfad.endsWith(u".qvz"_s))
                pfad += u".qvz"_s;
            fortsetzung::beiFehler(
                fortsetzung::wennFertig(
                    bereich->sichern([pfad](const QString &) { return std::optional(pfad); }),
                    bereich,
                    fertig),
                bereich,
                [fertig](const std::exception &e) {
                    fertig({false,
                            {},
                            u"Backup fehlgeschlagen: "_s + QString::fromUtf8(e.what()),
                            {}});
                });
        });
}

void DatenaustauschSeite::wiederherstellenAusDatei()
{
    QPointer<DatenaustauschSeite> selbst(this);
    m_dienste.dateiWahl.oeffnen(this,
                                u"Backup wählen"_s,
                                u"Backups (*.qvz *.json)"_s,
                                [selbst](const std::optional<QString> &pfad) {
                                    if (selbst && pfad)
                                        selbst->wiederherstellenVon(*pfad);
                                });
}

void DatenaustauschSeite::wiederherstellenVon(const QString &pfad)
{
    if (m_oeffnen->beschaeftigt())
        return;
    QPointer<DatenaustauschSeite> selbst(this);
    bestaetige(this,
               u"Backup wiederherstellen?"_s,
               u"Neue Projekte und Leuchten aus dem Backup werden hinzugefügt.\n"
               u"Bestehende Projekte und Leuchten bleiben erhalten."_s,
               u"Wiederherstellen"_s,
               false,
               [selbst, pfad] {
                   if (!selbst)
                       return;
                   BackupBereich &b = selbst->m_dienste.backup;
                   QPointer<AktionsKachel> kachel = selbst->m_oeffnen;
                   kachel->setzeBeschaeftigt(true);
                   kachel->setzeUntertitel(backupLeseText(0, 0));
                   // A backup of hundreds of megabytes takes seconds to parse: a worker reads
                   // it while the page stays usable, and its tile counts the records read.
                   // Each percent is shown once, not every record.
                   auto gezeigt = std::make_shared<std::atomic_int>(-1);
                   const auto fortschritt = [kachel, gezeigt](int erledigt, int gesamt) {
                       const int anteil = gesamt > 0 ? int(qint64(erledigt) * 100 / gesamt) : 0;
                       if (gezeigt->exchange(anteil) == anteil && erledigt != gesamt)
                           return;
                       QMetaObject::invokeMethod(
                           kachel,
                           [kachel, erledigt, gesamt] {
                               if (kachel && kachel->beschaeftigt())
                                   kachel->setzeUntertitel(backupLeseText(erledigt, gesamt));
                           },
                           Qt::QueuedConnection);
                   };
                   (void)fortsetzung::wennFertig(
                       b.dienst().ladeBackupInhaltImHintergrund(pfad, fortschritt),
                       selbst.data(),
                       [selbst](const BackupInhalt &inhalt) {
                           if (!selbst)
                               return;
                           selbst->m_oeffnen->setzeUntertitel(backupOeffnenUntertitel);
                           selbst->wiederherstellen(inhalt);
                       });
               });
}

void DatenaustauschSeite::wiederherstellen(const BackupInhalt &inhalt)
{
    BackupBereich &b = m_dienste.backup;
    if (inhalt.fehler) {
        hinweis(*inhalt.fehler, true);
        m_oeffnen->setzeBeschaeftigt(false);
        return;
    }
    QPointer<DatenaustauschSeite> selbst(this);
    // A restore of many records takes a while: its steps are shown, and a cancel ends it after
    // the step under way, keeping what was held before.
    QPointer<FortschrittsKarte> karte =
        new FortschrittsKarte({u"Backup wird wiederhergestellt …"_s,
                               u"Schritt"_s,
                               u"Wird nach dem laufenden Schritt beendet …"_s},
                              this);
    auto abbrechen = std::make_shared<std::atomic_bool>(false);
    QObject::connect(
        karte, &FortschrittsKarte::abbrechen, karte, [abbrechen] { abbrechen->store(true); });
    karte->zeige();
    // heard on whichever thread ends a step; shown on the card's
    const auto fortschritt = [karte](int erledigt, int gesamt) {
        QMetaObject::invokeMethod(
            karte,
            [karte, erledigt, gesamt] {
                if (karte)
                    karte->setzeFortschritt(erledigt, gesamt, {});
            },
            Qt::QueuedConnection);
    };
    fortsetzung::wennFertig(b.wiederherstellen(inhalt, fortschritt, abbrechen),
                            &b,
                            [selbst, karte](const WiederherstellErgebnis &e) {
                                if (karte)
                                    karte->deleteLater();
                                if (!selbst)
                                    return;
                                selbst->m_oeffnen->setzeBeschaeftigt(false);
                                if (e.fehler)
                                    selbst->hinweis(
                                        u"Wiederherstellen fehlgeschlagen: "_s + *e.fehler, true);
                                else
                                    selbst->hinweis(backup::wiederherstellText(e), false);
                                selbst->ladeEinstellungen();
                            });
}

namespace {

// the model read, or the reader's message
using IfcLauf = std::pair<std::optional<IfcImportErgebnis>, QString>;

} // namespace

void DatenaustauschSeite::importiereIfc()
{
    if (!m_dienste.ifcImporter) {
        hinweis(u"Der IFC-Import ist in dieser Version noch nicht enthalten."_s, false);
        return;
    }
    if (m_ifc->beschaeftigt())
        return;
    QPointer<DatenaustauschSeite> selbst(this);
    m_dienste.dateiWahl.oeffnen(
        this,
        u"IFC-Datei wählen"_s,
        u"IFC (*.ifc)"_s,
        [selbst](const std::optional<QString> &pfad) {
            if (!selbst || !pfad)
                return;
            selbst->m_ifc->setzeBeschaeftigt(true);
            const auto fehlgeschlagen = [selbst](const QString &fehler) {
                if (!selbst)
                    return;
                selbst->m_ifc->setzeBeschaeftigt(false);
                selbst->hinweis(u"IFC-Import fehlgeschlagen: "_s + fehler, true);
            };
            // A large model takes seconds to read: the worker reads it, the page stays responsive.
            const IfcImporter *importer = selbst->m_dienste.ifcImporter;
            (void)fortsetzung::wennFertig(
                // the reader's own message crosses the thread as text: a future keeps only
                // its own exception kinds
                QtConcurrent::run([importer, p = *pfad]() -> IfcLauf {
                    try {
                        return {ifcimport::lies(*importer, p), {}};
                    } catch (const std::exception &e) {
                        return {std::nullopt, fehlerText(e)};
                    }
                }),
                selbst.data(),
                [selbst, fehlgeschlagen](const IfcLauf &lauf) {
                    if (!selbst)
                        return;
                    if (!lauf.first) {
                        fehlgeschlagen(lauf.second);
                        return;
                    }
                    const IfcImportErgebnis &ergebnis = *lauf.first;
                    auto *vorschau = new IfcVorschauDialog(ergebnis, selbst.data());
                    vorschau->setAttribute(Qt::WA_DeleteOnClose);
                    connect(vorschau,
                            &QDialog::finished,
                            selbst.data(),
                            [selbst, ergebnis, fehlgeschlagen](int r) {
                                if (r != QDialog::Accepted) {
                                    selbst->m_ifc->setzeBeschaeftigt(false);
                                    return;
                                }
                                BackupBereich &b = selbst->m_dienste.backup;
                                const QString text = ifcimport::importiertText(
                                    ergebnis.projekt.name, ifcimport::zaehle(ergebnis.statistik));
                                fortsetzung::beiFehler(
                                    fortsetzung::wennFertig(ifcimport::uebernehmen(b, ergebnis),
                                                            &b,
                                                            [selbst, text] {
                                                                if (!selbst)
                                                                    return;
                                                                selbst->m_ifc->setzeBeschaeftigt(
                                                                    false);
                                                                selbst->hinweis(text, false);
                                                                selbst->ladeEinstellungen();
                                                            }),
                                    &b,
                                    [fehlgeschlagen](const std::exception &e) {
                                        fehlgeschlagen(fehlerText(e));
                                    });
                            });
                    vorschau->open();
                });
        });
}

void DatenaustauschSeite::loesche(const BackupDateiInfo &info)
{
    QPointer<DatenaustauschSeite> selbst(this);
    bestaetige(this,
               u"Backup löschen?"_s,
               info.name + u" wird dauerhaft gelöscht."_s,
               u"Löschen"_s,
               true,
               [selbst, info] {
                   if (!selbst)
                       return;
                   QFile datei(info.pfad);
                   if (!datei.remove())
                       selbst->hinweis(u"Löschen fehlgeschlagen: "_s + datei.errorString(), true);
                   selbst->ladeEinstellungen();
               });
}

void DatenaustauschSeite::zuruecksetzen()
{
    if (m_zuruecksetzen->beschaeftigt())
        return;
    QPointer<DatenaustauschSeite> selbst(this);
    bestaetige(
        this,
        u"Alle Daten löschen?"_s,
        u"Alle Projekte und Leuchten werden unwiderruflich gelöscht.\n\n"
        u"Diese Aktion kann nicht rückgängig gemacht werden."_s,
        u"Alles löschen"_s,
        true,
        [selbst] {
            if (!selbst)
                return;
            BackupBereich &b = selbst->m_dienste.backup;
            selbst->m_zuruecksetzen->setzeBeschaeftigt(true);
            const auto ende = [selbst](const std::optional<QString> &fehler) {
                if (!selbst)
                    return;
                selbst->m_zuruecksetzen->setzeBeschaeftigt(false);
                if (fehler)
                    selbst->hinweis(u"Fehler beim Löschen: "_s + *fehler, true);
                else
                    selbst->hinweis(u"Alle Daten gelöscht."_s, false);
                selbst->ladeEinstellungen();
            };
            fortsetzung::beiFehler(
                fortsetzung::wennFertig(b.zuruecksetzen(), &b, [ende] { ende(std::nullopt); }),
                &b,
                [ende](const std::exception &e) { ende(QString::fromUtf8(e.what())); });
        });
}

void DatenaustauschSeite::ladeCloudKonfig()
{
    QPointer<DatenaustauschSeite> selbst(this);
    BackupBereich &b = m_dienste.backup;
    fortsetzung::wennFertig(b.cloud().ladeKonfig(), &b, [selbst](const BackupCloudKonfig &k) {
        if (!selbst)
            return;
        selbst->m_cloudKonfig = k;
        selbst->m_cloudZeile->setzeKonfig(k);
    });
}

void DatenaustauschSeite::oeffneCloudEditor()
{
    BackupBereich &b = m_dienste.backup;
    QPointer<DatenaustauschSeite> selbst(this);
    auto *editor = new CloudBackupEditor(
        b.cloud(),
        &b,
        [bereich = &b] { return bereich->letztesHochladen(); },
        m_cloudKonfig,
        [selbst](const BackupCloudKonfig &k) {
            if (!selbst)
                return;
            selbst->m_cloudKonfig = k;
            selbst->m_cloudZeile->setzeKonfig(k);
        },
        this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}
