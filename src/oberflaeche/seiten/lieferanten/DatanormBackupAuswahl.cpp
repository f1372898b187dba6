#include "oberflaeche/seiten/lieferanten/DatanormBackupAuswahl.h"

#include "oberflaeche/design/Bausteine.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DatanormBackupAuswahl::DatanormBackupAuswahl(const QStringList &namen, QWidget *parent)
    : DialogRahmen({u"Aus Cloud-Backup wiederherstellen"_s, u"Wiederherstellen"_s, 420}, parent)
    , m_auswahl(namen)
{
    setObjectName(u"backupAuswahl"_s);
    auto *einleitung = design::text(
        u"Folgende Dateien sind im Cloud-Backup hinterlegt:"_s, TextStil::koerper, this);
    einleitung->setWordWrap(true);
    koerper()->addWidget(einleitung);
    for (const QString &name : namen) {
        auto *box = new QCheckBox(name, this);
        box->setObjectName(u"backupDatei"_s);
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this, name](bool an) {
            m_auswahl.removeAll(name);
            if (an)
                m_auswahl.append(name);
            primaerKnopf()->setEnabled(!m_auswahl.isEmpty());
        });
        koerper()->addWidget(box);
    }
    auto *hinweis = design::text(
        u"Der lokale Stand für diesen Anbieter wird ersetzt."_s, TextStil::hinweis, this);
    hinweis->setWordWrap(true);
    koerper()->addWidget(hinweis);
    primaerKnopf()->setEnabled(!m_auswahl.isEmpty());
}
