#include "oberflaeche/seiten/kunden/KundeBearbeitenDialog.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "plattform/Fortsetzung.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int bearbeitenDialogBreite = 520;

FormularTextfeld *bearbeitenFeld(const QString &label,
                                 const QString &text,
                                 const QString &name,
                                 QWidget *eltern,
                                 FormularTextfeld::Validator pruefe = {})
{
    FormularTextfeld::Optionen o;
    o.label = label;
    o.validator = std::move(pruefe);
    auto *f = new FormularTextfeld(o, eltern);
    f->setObjectName(name);
    f->setzeText(text);
    return f;
}

} // namespace

KundeBearbeitenDialog::KundeBearbeitenDialog(const KundenSeitenDienste &dienste,
                                             const KundeModel &kunde,
                                             QWidget *parent)
    : QDialog(parent)
    , m_dienste(dienste)
    , m_id(kunde.id)
{
    setObjectName(u"kundeBearbeitenDialog"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Kunde bearbeiten"_s);
    setMinimumWidth(bearbeitenDialogBreite);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(design::text(kunde.kundennummer.isEmpty()
                                       ? u"Kunde bearbeiten"_s
                                       : u"Kunde "_s + kunde.kundennummer + u" bearbeiten"_s,
                                   TextStil::titel,
                                   this));
    m_fehler = new FehlerBox(this);
    spalte->addWidget(m_fehler);
    m_firma = bearbeitenFeld(u"Firma *"_s, kunde.firma, u"firma"_s, this, [](const QString &t) {
        return t.trimmed().isEmpty() ? std::optional<QString>(u"Firma ist Pflicht."_s)
                                     : std::nullopt;
    });
    m_strasse = bearbeitenFeld(u"Straße"_s, kunde.strasse, u"strasse"_s, this);
    m_plz = bearbeitenFeld(u"PLZ"_s, kunde.plz, u"plz"_s, this);
    m_ort = bearbeitenFeld(u"Ort"_s, kunde.ort, u"ort"_s, this);
    m_webseite = bearbeitenFeld(u"Webseite"_s, kunde.webseite, u"webseite"_s, this);
    m_zahlungsziel = bearbeitenFeld(u"Zahlungsziel (Tage)"_s,
                                    QString::number(kunde.zahlungszielTage),
                                    u"zahlungsziel"_s,
                                    this,
                                    [](const QString &t) {
                                        bool ok = false;
                                        const int tage = t.trimmed().toInt(&ok);
                                        return ok && tage >= 0
                                            ? std::nullopt
                                            : std::optional<QString>(u"Ganze Tage eingeben."_s);
                                    });
    // Euros as the user types them: "2.500" is two thousand five hundred, "12,5" twelve fifty.
    m_kreditlimit = bearbeitenFeld(
        u"Kreditlimit (€)"_s,
        kunde.kreditlimitCent > 0 ? geld::formatiereOhneZeichen(kunde.kreditlimitCent) : QString(),
        u"kreditlimit"_s,
        this,
        [](const QString &t) {
            return t.trimmed().isEmpty() || geld::lies(t)
                ? std::nullopt
                : std::optional<QString>(u"Betrag in Euro eingeben."_s);
        });
    m_branche = new QComboBox(this);
    m_branche->setObjectName(u"branche"_s);
    m_branche->addItem(u"— keine —"_s);
    for (const KundenBranche b : kunden::alleBranchen()) {
        m_branche->addItem(bezeichnung(b), static_cast<int>(b));
        if (kunde.branche == b)
            m_branche->setCurrentIndex(m_branche->count() - 1);
    }
    m_notizen = new QPlainTextEdit(kunde.notizen, this);
    m_notizen->setObjectName(u"notizen"_s);

    auto *raster = new QGridLayout;
    raster->addWidget(m_firma, 0, 0, 1, 2);
    raster->addWidget(m_strasse, 1, 0, 1, 2);
    raster->addWidget(m_plz, 2, 0);
    raster->addWidget(m_ort, 2, 1);
    raster->addWidget(m_webseite, 3, 0, 1, 2);
    raster->addWidget(m_zahlungsziel, 4, 0);
    raster->addWidget(m_kreditlimit, 4, 1);
    raster->addWidget(design::text(u"Branche"_s, TextStil::hinweis, this), 5, 0);
    raster->addWidget(m_branche, 6, 0, 1, 2);
    raster->addWidget(design::text(u"Notizen"_s, TextStil::hinweis, this), 7, 0);
    raster->addWidget(m_notizen, 8, 0, 1, 2);
    spalte->addLayout(raster);

    auto *knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    m_speichern = design::primaerKnopf(u"Speichern"_s, this, u"save"_s);
    m_speichern->setObjectName(u"speichern"_s);
    knoepfe->addButton(m_speichern, QDialogButtonBox::AcceptRole);
    spalte->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_speichern, &QPushButton::clicked, this, &KundeBearbeitenDialog::speichern);
}

void KundeBearbeitenDialog::speichern()
{
    if (!FormularTextfeld::pruefeAlle(this))
        return;
    const QString firma = m_firma->text().trimmed();
    const QString strasse = m_strasse->text().trimmed();
    const QString plz = m_plz->text().trimmed();
    const QString ort = m_ort->text().trimmed();
    const QString webseite = m_webseite->text().trimmed();
    const qint64 ziel = m_zahlungsziel->text().trimmed().toLongLong();
    const qint64 limit = geld::lies(m_kreditlimit->text()).value_or(0);
    const QVariant branche = m_branche->currentData();
    const QString notizen = m_notizen->toPlainText();
    m_speichern->setEnabled(false);
    fortsetzung::wennFertig(m_dienste.kunden.kundeAktualisieren(
                                m_id,
                                [=](KundeModel &k) {
                                    k.firma = firma;
                                    k.strasse = strasse;
                                    k.plz = plz;
                                    k.ort = ort;
                                    k.webseite = webseite;
                                    k.zahlungszielTage = ziel;
                                    k.kreditlimitCent = limit;
                                    k.branche = branche.isValid()
                                        ? std::optional(static_cast<KundenBranche>(branche.toInt()))
                                        : std::nullopt;
                                    k.notizen = notizen;
                                }),
                            this,
                            [this] { accept(); })
        .onFailed(this, [this](const Fehler &f) {
            m_fehler->zeige(u"Fehler: "_s + f.meldung());
            m_speichern->setEnabled(true);
        });
}
