#include "oberflaeche/seiten/daten/CloudBackupEditor.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "plattform/Fortsetzung.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int editorBreite = 560;
constexpr int editorSymbolGroesse = 26;
} // namespace

CloudBackupEditor::CloudBackupEditor(BackupCloudService &dienst,
                                     QObject *kontext,
                                     Hochladen hochladen,
                                     const BackupCloudKonfig &start,
                                     Fertig fertig,
                                     QWidget *parent)
    : QDialog(parent)
    , m_dienst(dienst)
    , m_kontext(kontext)
    , m_hochladen(std::move(hochladen))
    , m_start(start)
    , m_fertig(std::move(fertig))
{
    setObjectName(u"cloudBackupEditor"_s);
    setWindowTitle(u"Cloud-Backup einrichten"_s);
    setModal(true);
    setMinimumWidth(editorBreite);
    auto *spalte = design::spalte(this, abstaende::dialogRand, abstaende::weit);

    auto *kopf = new QHBoxLayout;
    kopf->setSpacing(abstaende::normal);
    kopf->addWidget(design::symbolBild(u"cloud_upload"_s, Ton::primaer, editorSymbolGroesse, this));
    kopf->addWidget(design::text(u"Cloud-Backup einrichten"_s, TextStil::untertitel, this), 1);
    spalte->addLayout(kopf);
    spalte->addWidget(design::text(
        u"Jedes erstellte Backup wird zusätzlich auf einen WebDAV-Server kopiert (Nextcloud, "
        u"Hetzner Storage Box, IONOS HiDrive, generic). Lokale Backups bleiben unverändert "
        u"erhalten."_s,
        TextStil::hinweis,
        this));

    const QColor symbolFarbe = AppDesign::textSekundaer(this);
    m_url = FormularTextfeld::mitSymbol(this,
                                        u"webdavUrl"_s,
                                        u"WebDAV-URL"_s,
                                        u"https://cloud.example.de/remote.php/dav/files/USER/"_s,
                                        false,
                                        u"link"_s,
                                        symbolFarbe);
    spalte->addWidget(m_url);
    auto *zugang = new QHBoxLayout;
    zugang->setSpacing(abstaende::weit);
    m_benutzer = FormularTextfeld::mitSymbol(
        this, u"webdavBenutzer"_s, u"Benutzer"_s, {}, false, u"person"_s, symbolFarbe);
    m_passwort = FormularTextfeld::mitSymbol(
        this, u"webdavPasswort"_s, u"Passwort"_s, {}, false, u"lock"_s, symbolFarbe);
    m_passwort->eingabe()->setEchoMode(QLineEdit::Password);
    passwortAuge(m_passwort->eingabe());
    zugang->addWidget(m_benutzer, 1);
    zugang->addWidget(m_passwort, 1);
    spalte->addLayout(zugang);
    m_unterordner = FormularTextfeld::mitSymbol(this,
                                                u"webdavUnterordner"_s,
                                                u"Unterordner (optional)"_s,
                                                u"quorvane-backups"_s,
                                                false,
                                                u"folder"_s,
                                                symbolFarbe);
    spalte->addWidget(m_unterordner);

    m_unsicher = design::text(
        u"Nur verschlüsselte Adressen (https://): mit http:// gingen Benutzer und Passwort "
        u"lesbar über das Netz."_s,
        TextStil::klein,
        this);
    m_unsicher->setObjectName(u"webdavUnsicher"_s);
    design::setzeTon(m_unsicher, Ton::fehler);
    spalte->addWidget(m_unsicher);

    m_auto = new QCheckBox(u"Automatisch nach jedem Backup hochladen"_s, this);
    m_auto->setObjectName(u"webdavAuto"_s);
    spalte->addWidget(m_auto);
    spalte->addWidget(design::text(u"Nach jedem manuellen oder Auto-Backup wird die .qvz-Datei "
                                   u"zusätzlich auf den Server kopiert."_s,
                                   TextStil::klein,
                                   this));

    m_meldung = design::text({}, TextStil::koerper, this);
    m_meldung->setObjectName(u"webdavMeldung"_s);
    m_meldung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_meldung->hide();
    spalte->addWidget(m_meldung);

    auto *aktionen = new QHBoxLayout;
    aktionen->setSpacing(abstaende::weit);
    m_testen = design::konturKnopf(u"Verbindung testen"_s, this, u"wifi_tethering"_s);
    m_testen->setObjectName(u"webdavTesten"_s);
    m_hochladenKnopf = design::konturKnopf(u"Letztes hochladen"_s, this, u"cloud_upload"_s);
    m_hochladenKnopf->setObjectName(u"webdavHochladen"_s);
    aktionen->addWidget(m_testen, 1);
    aktionen->addWidget(m_hochladenKnopf, 1);
    spalte->addLayout(aktionen);

    auto *fuss = new QHBoxLayout;
    fuss->setSpacing(abstaende::weit);
    if (m_start.istAktiv()) {
        auto *aus = design::textKnopf(
            u"Cloud-Backup deaktivieren"_s, this, design::TextKnopfArt::akzent, TextStil::koerper);
        aus->setObjectName(u"webdavDeaktivieren"_s);
        design::setzeTon(aus, Ton::fehler);
        connect(aus, &QPushButton::clicked, this, &CloudBackupEditor::deaktivieren);
        fuss->addWidget(aus);
    }
    fuss->addStretch();
    auto *speichernKnopf = design::primaerKnopf(u"Speichern"_s, this, u"save"_s);
    speichernKnopf->setObjectName(u"webdavSpeichern"_s);
    fuss->addWidget(speichernKnopf);
    spalte->addLayout(fuss);

    // Every change of a field, typed or set, re-evaluates what may be pressed.
    for (FormularTextfeld *feld : {m_url, m_benutzer, m_passwort, m_unterordner})
        connect(feld->eingabe(), &QLineEdit::textChanged, this, &CloudBackupEditor::pruefeZustand);
    connect(m_testen, &QPushButton::clicked, this, &CloudBackupEditor::testen);
    connect(m_hochladenKnopf, &QPushButton::clicked, this, &CloudBackupEditor::hochladen);
    connect(speichernKnopf, &QPushButton::clicked, this, &CloudBackupEditor::speichern);

    m_url->setzeText(start.url);
    m_benutzer->setzeText(start.benutzer);
    m_passwort->setzeText(start.passwort);
    m_unterordner->setzeText(start.unterordner);
    m_auto->setChecked(start.autoUpload);
    pruefeZustand();
}

BackupCloudKonfig CloudBackupEditor::aktuelleKonfig() const
{
    BackupCloudKonfig k;
    k.typ = m_start.typ == BackupCloudZiel::keine ? BackupCloudZiel::webdav : m_start.typ;
    k.url = m_url->text().trimmed();
    k.benutzer = m_benutzer->text().trimmed();
    k.passwort = m_passwort->text();
    k.unterordner = m_unterordner->text().trimmed();
    k.autoUpload = m_auto->isChecked();
    return k;
}

void CloudBackupEditor::pruefeZustand()
{
    const BackupCloudKonfig k = aktuelleKonfig();
    const bool unsicher = !k.url.isEmpty() && !k.adresseSicher();
    m_unsicher->setVisible(unsicher);
    const bool bereit = k.istAktiv() && !unsicher;
    m_auto->setEnabled(bereit);
    m_testen->setEnabled(bereit && !m_testLaeuft);
    m_hochladenKnopf->setEnabled(bereit && !m_uploadLaeuft);
    m_testen->setText(m_testLaeuft ? u"Teste …"_s : u"Verbindung testen"_s);
    m_hochladenKnopf->setText(m_uploadLaeuft ? u"Lädt hoch …"_s : u"Letztes hochladen"_s);
}

void CloudBackupEditor::zeigeMeldung(const QString &text, bool erfolg)
{
    m_meldung->setText(text);
    design::setzeTon(m_meldung, erfolg ? Ton::erfolg : Ton::fehler);
    m_meldung->setVisible(!text.isEmpty());
}

void CloudBackupEditor::testen()
{
    zeigeMeldung({}, true);
    m_testLaeuft = true;
    pruefeZustand();
    QPointer<CloudBackupEditor> selbst(this);
    fortsetzung::wennFertig(
        m_dienst.testeVerbindung(aktuelleKonfig()),
        m_kontext,
        [selbst](const BackupCloudErgebnis &e) {
            if (!selbst)
                return;
            selbst->m_testLaeuft = false;
            selbst->pruefeZustand();
            if (e.erfolg)
                selbst->zeigeMeldung(
                    u"Verbindung erfolgreich. Ziel: "_s + e.zielUrl.value_or(QString()), true);
            else
                selbst->zeigeMeldung(e.fehler.value_or(u"Unbekannter Fehler"_s), false);
        });
}

void CloudBackupEditor::hochladen()
{
    zeigeMeldung({}, true);
    m_uploadLaeuft = true;
    pruefeZustand();
    QPointer<CloudBackupEditor> selbst(this);
    const auto melde = [selbst](const BackupCloudErgebnis &e) {
        if (!selbst)
            return;
        selbst->m_uploadLaeuft = false;
        selbst->pruefeZustand();
        if (e.erfolg)
            selbst->zeigeMeldung(u"Upload erfolgreich. Ziel: "_s + e.zielUrl.value_or(QString()),
                                 true);
        else
            selbst->zeigeMeldung(e.fehler.value_or(u"Upload fehlgeschlagen"_s), false);
    };
    // The upload reads the stored settings, so they are stored first.
    fortsetzung::beiFehler(
        fortsetzung::wennFertig(
            fortsetzung::wennFertig(m_dienst.speichereKonfig(aktuelleKonfig()),
                                    m_kontext,
                                    [hochladen = m_hochladen] { return hochladen(); })
                .unwrap(),
            m_kontext,
            melde),
        m_kontext,
        [melde](const std::exception &e) {
            melde({false, QString::fromUtf8(e.what()), {}, {}});
        });
}

void CloudBackupEditor::speichern()
{
    const BackupCloudKonfig k = aktuelleKonfig();
    if (!k.url.isEmpty() && !k.adresseSicher()) {
        zeigeMeldung(u"Nicht gespeichert: die Adresse muss mit https:// beginnen."_s, false);
        return;
    }
    QPointer<CloudBackupEditor> selbst(this);
    Fertig fertig = m_fertig;
    fortsetzung::beiFehler(fortsetzung::wennFertig(m_dienst.speichereKonfig(k),
                                                   m_kontext,
                                                   [selbst, fertig, k] {
                                                       if (fertig)
                                                           fertig(k);
                                                       if (selbst)
                                                           selbst->accept();
                                                   }),
                           m_kontext,
                           [selbst](const std::exception &e) {
                               if (selbst)
                                   selbst->zeigeMeldung(u"Speichern fehlgeschlagen: "_s
                                                            + QString::fromUtf8(e.what()),
                                                        false);
                           });
}

void CloudBackupEditor::deaktivieren()
{
    QPointer<CloudBackupEditor> selbst(this);
    Fertig fertig = m_fertig;
    fortsetzung::wennFertig(m_dienst.deaktiviere(), m_kontext, [selbst, fertig] {
        if (fertig)
            fertig(BackupCloudKonfig {});
        if (selbst)
            selbst->accept();
    });
}
