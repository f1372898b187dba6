#include "oberflaeche/seiten/daten/CloudBackupStatusZeile.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int statusSymbolGroesse = 28;
} // namespace

CloudBackupStatusZeile::CloudBackupStatusZeile(QWidget *parent)
    : Karte(parent)
{
    setObjectName(u"cloudBackupStatus"_s);
    auto *zeile = new QHBoxLayout;
    m_reihe = zeile;
    zeile->setSpacing(abstaende::weit);
    m_symbol = design::symbolBild(u"cloud_off"_s, Ton::neutral, statusSymbolGroesse, this);
    zeile->addWidget(m_symbol);
    auto *texte = new QVBoxLayout;
    texte->setSpacing(abstaende::haar);
    m_titel = design::text({}, TextStil::abschnitt, this);
    m_titel->setObjectName(u"cloudStatusTitel"_s);
    m_zeile = design::text({}, TextStil::klein, this);
    m_zeile->setObjectName(u"cloudStatusZeile"_s);
    texte->addWidget(m_titel);
    texte->addWidget(m_zeile);
    zeile->addLayout(texte, 1);
    m_knopf = design::konturKnopf({}, this);
    m_knopf->setObjectName(u"cloudBearbeiten"_s);
    connect(m_knopf, &QPushButton::clicked, this, &CloudBackupStatusZeile::bearbeiten);
    zeile->addWidget(m_knopf, 0, Qt::AlignVCenter);
    spalte()->addLayout(zeile);
    setzeKonfig({});
}

QString CloudBackupStatusZeile::zielText(const BackupCloudKonfig &konfig)
{
    const QString host = QUrl(konfig.url.trimmed()).host();
    QString text = host.isEmpty() ? konfig.url.trimmed() : host;
    if (!konfig.unterordner.trimmed().isEmpty())
        text += u" / "_s + konfig.unterordner.trimmed();
    return text;
}

void CloudBackupStatusZeile::setzeKonfig(const BackupCloudKonfig &konfig)
{
    const bool aktiv = konfig.istAktiv();
    delete m_symbol;
    m_symbol = design::symbolBild(aktiv ? u"cloud_done"_s : u"cloud_off"_s,
                                  aktiv ? Ton::erfolg : Ton::neutral,
                                  statusSymbolGroesse,
                                  this);
    m_reihe->insertWidget(0, m_symbol);
    if (!aktiv) {
        m_titel->setText(u"Nicht konfiguriert"_s);
        m_zeile->setText(u"WebDAV-Server hinterlegen, um jedes Backup automatisch auf deinen "
                         u"eigenen Server zu kopieren."_s);
        m_knopf->setText(u"Einrichten"_s);
        return;
    }
    m_titel->setText(konfig.autoUpload ? u"WebDAV aktiv · Auto-Upload an"_s
                                       : u"WebDAV konfiguriert · Auto-Upload aus"_s);
    m_zeile->setText(zielText(konfig));
    m_knopf->setText(u"Bearbeiten"_s);
}
