#include "oberflaeche/seiten/kunden/KundeBearbeitenDialog.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/kunden/AdresseZerlegen.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/KlappAbschnitt.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QFuture>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

constexpr int bearbeitenDialogBreite = 560;
constexpr int bearbeitenDialogHoehe = 520;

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

const QStringList hrAbteilungen = {u"HRB"_s, u"HRA"_s};

constexpr std::initializer_list<UmsatzsteuerStatus> ustStatus = {
    UmsatzsteuerStatus::regelbesteuert,
    UmsatzsteuerStatus::kleinunternehmer,
    UmsatzsteuerStatus::reverseCharge13b,
    UmsatzsteuerStatus::befreit};
constexpr std::initializer_list<KontaktWeg> kontaktwege = {
    KontaktWeg::email, KontaktWeg::post, KontaktWeg::telefon, KontaktWeg::fax};
constexpr std::initializer_list<BpKategorie> kategorien = {
    BpKategorie::organisation, BpKategorie::person, BpKategorie::gruppe};
constexpr std::initializer_list<BpRolle> rollen = {
    BpRolle::kunde, BpRolle::interessent, BpRolle::lieferant, BpRolle::mitarbeiter};

QString syncZeile(const KundeModel &k)
{
    static const QHash<SyncStatus, QString> texte {
        {SyncStatus::lokal, u"lokal (kein Sync)"_s},
        {SyncStatus::synchronisiert, u"synchronisiert"_s},
        {SyncStatus::konflikt, u"Konflikt"_s},
        {SyncStatus::fehler, u"Fehler"_s}};
    QString t = u"Sync-Status: "_s + texte.value(k.syncStatus);
    if (k.letzterSapSync)
        t += u" · zuletzt "_s + k.letzterSapSync->toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s);
    return t;
}

// The collapsible sections of the dialog, in their order, and the rows each holds; the rows of
// none stand above them.
struct KlappGruppe
{
    QString titel;
    QString symbol;
    QStringList namen;
};

const QList<KlappGruppe> &klappGruppen()
{
    static const QList<KlappGruppe> g = {
        {u"Steuern & Rechtsform"_s,
         u"gavel"_s,
         {u"umsatzsteuerStatus"_s,
          u"rechtsform"_s,
          u"hrAbteilung"_s,
          u"hrbNummer"_s,
          u"hrbAmtsgericht"_s,
          u"dunsNummer"_s,
          u"glnNummer"_s}},
        {u"Bankdaten"_s, u"account_balance"_s, {u"iban"_s, u"bic"_s, u"bankName"_s}},
        {u"Klassifikation"_s, u"category"_s, {u"bpKategorie"_s}},
        {u"Korrespondenz"_s, u"mail"_s, {u"bevorzugterKontaktweg"_s, u"korrespondenzSprache"_s}},
        {u"Sperren & DSGVO"_s,
         u"block"_s,
         {u"lieferungssperre"_s, u"mahnsperre"_s, u"sperrgrund"_s, u"werbeEinwilligung"_s}},
        {u"SAP-Mapping"_s,
         u"sync"_s,
         {u"sapBusinessPartnerId"_s,
          u"sapDebitorNummer"_s,
          u"sapKreditorNummer"_s,
          u"datevDebitorenkonto"_s,
          u"leitwegId"_s,
          u"skontoProzent"_s,
          u"skontoFristTage"_s}},
    };
    return g;
}

QList<FormularZeile> weitereZeilen(const KundeModel &k)
{
    QList<FormularZeile> z {
        {u"Land"_s, u"landIso"_s, FeldArt::text, k.landIso, {}, {}, false, u"DE"_s},
        {u"Bundesland / Region (optional)"_s,
         u"regionBundesland"_s,
         FeldArt::text,
         k.regionBundesland},
        {u"Bewertung"_s,
         u"bewertung"_s,
         FeldArt::sterne,
         static_cast<int>(std::clamp<qint64>(k.bewertung, 0, 5))},
        {u"USt-ID"_s,
         u"umsatzsteuerId"_s,
         FeldArt::text,
         k.umsatzsteuerId,
         {},
         {},
         false,
         u"DE123456789"_s},
        {u"Steuernummer"_s, u"steuernummer"_s, FeldArt::text, k.steuernummer},
        {u"USt-Status"_s,
         u"umsatzsteuerStatus"_s,
         FeldArt::auswahl,
         bezeichnung(k.umsatzsteuerStatus),
         {},
         formular::bezeichnungen(ustStatus)},
        {u"Rechtsform"_s,
         u"rechtsform"_s,
         FeldArt::text,
         k.rechtsform,
         {},
         {},
         false,
         u"GmbH, AG, UG, eK, GbR, Privat …"_s},
        {u"Abt."_s,
         u"hrAbteilung"_s,
         FeldArt::auswahl,
         k.hrAbteilung == u"HRA"_s ? u"HRA"_s : u"HRB"_s,
         {},
         hrAbteilungen},
        {u"Handelsregister-Nr."_s,
         u"hrbNummer"_s,
         FeldArt::text,
         k.hrbNummer,
         {},
         {},
         false,
         u"12345"_s},
        {u"Amtsgericht"_s,
         u"hrbAmtsgericht"_s,
         FeldArt::text,
         k.hrbAmtsgericht,
         {},
         {},
         false,
         u"Amtsgericht …"_s},
        {u"DUNS-Nummer (international)"_s,
         u"dunsNummer"_s,
         FeldArt::text,
         k.dunsNummer,
         {},
         {},
         false,
         u"optional"_s},
        {u"GLN (13-stellig, EDIFACT)"_s,
         u"glnNummer"_s,
         FeldArt::text,
         k.glnNummer,
         {},
         {},
         false,
         u"z.B. 4012345678901"_s},
        {u"IBAN"_s,
         u"iban"_s,
         FeldArt::text,
         k.iban,
         {},
         {},
         false,
         u"DE89 3704 0044 0532 0130 00"_s},
        {u"BIC"_s, u"bic"_s, FeldArt::text, k.bic, {}, {}, false, u"COBADEFFXXX"_s},
        {u"Bank"_s, u"bankName"_s, FeldArt::text, k.bankName, {}, {}, false, u"Commerzbank …"_s},
    };
    z << FormularZeile(u"BP-Kategorie"_s,
                       u"bpKategorie"_s,
                       FeldArt::auswahl,
                       bezeichnung(k.bpKategorie),
                       {},
                       formular::bezeichnungen(kategorien));
    z << FormularZeile(u"Bevorzugter Kontaktweg"_s,
                       u"bevorzugterKontaktweg"_s,
                       FeldArt::auswahl,
                       bezeichnung(k.bevorzugterKontaktweg),
                       {},
                       formular::bezeichnungen(kontaktwege))
      << FormularZeile(u"Korrespondenzsprache (ISO)"_s,
                       u"korrespondenzSprache"_s,
                       FeldArt::text,
                       k.korrespondenzSprache,
                       {},
                       {},
                       false,
                       u"de / en / fr"_s)
      << FormularZeile(
             u"Lieferungssperre"_s, u"lieferungssperre"_s, FeldArt::schalter, k.lieferungssperre)
      << FormularZeile(u"Mahnsperre"_s, u"mahnsperre"_s, FeldArt::schalter, k.mahnsperre)
      << FormularZeile(u"Sperrgrund"_s,
                       u"sperrgrund"_s,
                       FeldArt::text,
                       k.sperrgrund,
                       u"gilt nur, solange eine Sperre an ist"_s,
                       {},
                       false,
                       u"kurz dokumentieren"_s)
      << FormularZeile(u"Werbe-Einwilligung"_s,
                       u"werbeEinwilligung"_s,
                       FeldArt::schalter,
                       k.werbeEinwilligung,
                       u"DSGVO-Pflichtfeld"_s)
      << FormularZeile(u"SAP Business-Partner-ID"_s,
                       u"sapBusinessPartnerId"_s,
                       FeldArt::text,
                       k.sapBusinessPartnerId,
                       {},
                       {},
                       false,
                       u"leer = noch nicht synchronisiert"_s)
      << FormularZeile(u"Debitor-Nr"_s, u"sapDebitorNummer"_s, FeldArt::text, k.sapDebitorNummer)
      << FormularZeile(u"Kreditor-Nr"_s, u"sapKreditorNummer"_s, FeldArt::text, k.sapKreditorNummer)
      << FormularZeile(u"DATEV-Personenkonto (Debitor)"_s,
                       u"datevDebitorenkonto"_s,
                       FeldArt::text,
                       k.datevDebitorenkonto >= 1 ? QString::number(k.datevDebitorenkonto)
                                                  : QString(),
                       {},
                       {},
                       false,
                       u"leer = Sammelkonto aus Profil verwenden"_s)
      << FormularZeile(u"Leitweg-ID (XRechnung BT-10)"_s,
                       u"leitwegId"_s,
                       FeldArt::text,
                       k.leitwegId,
                       {},
                       {},
                       false,
                       u"z.B. 04011000-12345-67 — Pflicht für B2G"_s)
      << FormularZeile(u"Skonto %"_s,
                       u"skontoProzent"_s,
                       FeldArt::text,
                       k.skontoProzent > 0 ? zahl::anzeige(k.skontoProzent, 2) : QString(),
                       {},
                       {},
                       false,
                       u"0 = kein Skonto"_s)
      << FormularZeile(u"Skonto-Frist (Tage)"_s,
                       u"skontoFristTage"_s,
                       FeldArt::text,
                       k.skontoFristTage >= 1 ? QString::number(k.skontoFristTage) : QString(),
                       {},
                       {},
                       false,
                       u"z.B. 14"_s);
    return z;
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
    design::radNurMitFokus(m_branche);
    m_branche->addItem(u"— keine —"_s);
    for (const KundenBranche b : kunden::alleBranchen()) {
        m_branche->addItem(bezeichnung(b), static_cast<int>(b));
        if (kunde.branche == b)
            m_branche->setCurrentIndex(m_branche->count() - 1);
    }
    m_notizen = new QPlainTextEdit(kunde.notizen, this);
    m_notizen->setObjectName(u"notizen"_s);
    // the rows of no section above the sections, each section its own form
    const QList<FormularZeile> alleZeilen = weitereZeilen(kunde);
    QList<FormularZeile> oben;
    for (const FormularZeile &z : alleZeilen) {
        const bool inGruppe =
            std::any_of(klappGruppen().cbegin(), klappGruppen().cend(), [&z](const KlappGruppe &g) {
                return g.namen.contains(z.name);
            });
        if (!inGruppe)
            oben << z;
    }
    auto *kopfFormular = new Formular(oben, this);
    kopfFormular->setObjectName(u"kundeWeitereStammdaten"_s);
    m_formulare << kopfFormular;
    m_tags = QStringList(kunde.tags);

    // An older customer with only a free-text address gets it split as a suggestion; the box
    // stays while the structured fields are all empty.
    if (!kunde.hatStrukturierteAdresse() && !kunde.adresse.trimmed().isEmpty()) {
        m_bestand =
            new Karte({u"Bestandsadresse"_s, u"info"_s, Ton::primaer, Karte::Grund::getoent}, this);
        m_bestand->setObjectName(u"kundeBestandsadresse"_s);
        auto *zeile = new QHBoxLayout;
        auto *alt = design::text(
            QString(kunde.adresse).replace(u'\n', u" · "_s), TextStil::koerper, m_bestand);
        alt->setTextFormat(Qt::PlainText);
        zeile->addWidget(alt, 1);
        auto *nimm = design::textKnopf(u"Vorschlag übernehmen"_s, m_bestand);
        nimm->setObjectName(u"adresseUebernehmen"_s);
        zeile->addWidget(nimm);
        m_bestand->spalte()->addLayout(zeile);
        connect(nimm, &QPushButton::clicked, this, [this, text = kunde.adresse] {
            const ZerlegteAdresse a = kundenadresse::zerlege(text);
            m_strasse->setzeText(a.strasse);
            m_plz->setzeText(a.plz);
            m_ort->setzeText(a.ort);
            zeigeBestand();
        });
        for (FormularTextfeld *f : {m_strasse, m_plz, m_ort})
            connect(f->eingabe(), &QLineEdit::textChanged, this, [this] { zeigeBestand(); });
    }
    m_tagEingabe = new QLineEdit(this);
    m_tagEingabe->setObjectName(u"tagEingabe"_s);
    m_tagEingabe->setPlaceholderText(u"Tag eingeben + Enter"_s);
    auto *tagDazu = design::konturKnopf(u"Hinzufügen"_s, this, u"add"_s);
    tagDazu->setObjectName(u"tagHinzufuegen"_s);
    m_tagEingabe->installEventFilter(this);
    connect(tagDazu, &QPushButton::clicked, this, &KundeBearbeitenDialog::tagHinzufuegen);
    m_tagLeiste = new QHBoxLayout;
    m_tagLeiste->setContentsMargins(0, 0, 0, 0);
    auto *tagZeile = new QHBoxLayout;
    tagZeile->addWidget(m_tagEingabe, 1);
    tagZeile->addWidget(tagDazu);
    zeigeTags();
    auto *sync = design::text(syncZeile(kunde), TextStil::hinweis, this);
    sync->setObjectName(u"kundeSyncZeile"_s);
    QList<KlappAbschnitt *> abschnitte;
    for (const KlappGruppe &g : klappGruppen()) {
        QList<FormularZeile> zeilen;
        for (const QString &name : g.namen)
            for (const FormularZeile &z : alleZeilen)
                if (z.name == name)
                    zeilen << z;
        auto *abschnitt = new KlappAbschnitt(g.titel, g.symbol, this);
        abschnitt->setObjectName(u"abschnitt_"_s + g.symbol);
        auto *formular = new Formular(zeilen, abschnitt);
        m_formulare << formular;
        abschnitt->koerper()->addWidget(formular);
        if (g.symbol == u"category"_s)
            legeRollenAn(kunde, abschnitt);
        if (g.symbol == u"sync"_s)
            abschnitt->koerper()->addWidget(sync);
        abschnitte << abschnitt;
    }

    auto *raster = new QGridLayout;
    raster->addWidget(m_firma, 0, 0, 1, 2);
    if (m_bestand)
        raster->addWidget(m_bestand, 1, 0, 1, 2);
    int r = 2;
    raster->addWidget(m_strasse, r++, 0, 1, 2);
    raster->addWidget(m_plz, r, 0);
    raster->addWidget(m_ort, r++, 1);
    raster->addWidget(m_webseite, r++, 0, 1, 2);
    raster->addWidget(m_zahlungsziel, r, 0);
    raster->addWidget(m_kreditlimit, r++, 1);
    raster->addWidget(design::text(u"Branche"_s, TextStil::hinweis, this), r++, 0);
    raster->addWidget(m_branche, r++, 0, 1, 2);
    raster->addWidget(kopfFormular, r++, 0, 1, 2);
    for (KlappAbschnitt *a : std::as_const(abschnitte))
        raster->addWidget(a, r++, 0, 1, 2);
    raster->addWidget(design::text(u"Tags"_s, TextStil::hinweis, this), r++, 0);
    raster->addLayout(m_tagLeiste, r++, 0, 1, 2);
    raster->addLayout(tagZeile, r++, 0, 1, 2);
    raster->addWidget(design::text(u"Notizen"_s, TextStil::hinweis, this), r++, 0);
    raster->addWidget(m_notizen, r++, 0, 1, 2);
    // some forty fields: the body scrolls, the buttons stay in view
    auto *flaeche = design::rollFlaeche(this);
    flaeche->setObjectName(u"kundeBearbeitenFlaeche"_s);
    auto *innen = new QWidget(flaeche);
    innen->setLayout(raster);
    flaeche->setWidget(innen);
    flaeche->setMinimumHeight(bearbeitenDialogHoehe);
    spalte->addWidget(flaeche, 1);

    m_speichern = design::dialogSchluss(this, spalte, u"Speichern"_s, u"save"_s, u"speichern"_s);
    connect(m_speichern, &QPushButton::clicked, this, &KundeBearbeitenDialog::speichern);
    zeigeBestand();
}

bool KundeBearbeitenDialog::eventFilter(QObject *ziel, QEvent *ereignis)
{
    if (ziel == m_tagEingabe && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            tagHinzufuegen();
            return true;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void KundeBearbeitenDialog::zeigeBestand()
{
    if (m_bestand)
        m_bestand->setVisible(m_strasse->text().trimmed().isEmpty()
                              && m_plz->text().trimmed().isEmpty()
                              && m_ort->text().trimmed().isEmpty());
}

void KundeBearbeitenDialog::tagHinzufuegen()
{
    const QString tag = m_tagEingabe->text().trimmed();
    // a tag already there keeps the text in the field, so the user sees what he typed
    if (tag.isEmpty() || m_tags.contains(tag))
        return;
    m_tags.append(tag);
    m_tagEingabe->clear();
    zeigeTags();
}

void KundeBearbeitenDialog::zeigeTags()
{
    while (QLayoutItem *alt = m_tagLeiste->takeAt(0)) {
        if (alt->widget())
            alt->widget()->deleteLater();
        delete alt;
    }
    for (const QString &tag : std::as_const(m_tags)) {
        auto *chip = design::konturKnopf(tag + u"  ✕"_s, this);
        chip->setObjectName(u"tag_"_s + tag);
        chip->setToolTip(u"Tag entfernen"_s);
        connect(chip, &QPushButton::clicked, this, [this, tag] {
            m_tags.removeAll(tag);
            zeigeTags();
        });
        m_tagLeiste->addWidget(chip);
    }
    m_tagLeiste->addStretch();
}

void KundeBearbeitenDialog::legeRollenAn(const KundeModel &kunde, KlappAbschnitt *abschnitt)
{
    abschnitt->koerper()->addWidget(design::text(u"Rollen"_s, TextStil::hinweis, abschnitt));
    auto *reihe = new QHBoxLayout;
    reihe->setSpacing(abstaende::eng);
    for (const BpRolle r : rollen) {
        auto *chip = design::konturKnopf(bezeichnung(r), abschnitt);
        chip->setObjectName(u"rolle_"_s + QString::number(static_cast<int>(r)));
        chip->setCheckable(true);
        chip->setChecked(kunde.bpRollen.contains(r));
        m_rollen.append({r, chip});
        reihe->addWidget(chip);
        connect(chip, &QPushButton::toggled, this, [this] {
            m_rollenBeruehrt = true;
            // an edited list never ends up empty: a partner is at least a customer
            const bool eine = std::any_of(m_rollen.cbegin(), m_rollen.cend(), [](const auto &c) {
                return c.second->isChecked();
            });
            if (!eine)
                for (const auto &[rolle, c] : std::as_const(m_rollen))
                    if (rolle == BpRolle::kunde) {
                        const QSignalBlocker still(c);
                        c->setChecked(true);
                    }
        });
    }
    reihe->addStretch();
    abschnitt->koerper()->addLayout(reihe);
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
    QHash<QString, QVariant> w;
    for (const Formular *f : std::as_const(m_formulare))
        w.insert(f->werte());
    const auto text = [&w](const QString &name) { return w.value(name).toString().trimmed(); };
    // an untouched role list stays as stored, an empty one too
    const bool rollenGeaendert = m_rollenBeruehrt;
    QList<BpRolle> gewaehlt;
    for (const auto &[rolle, chip] : std::as_const(m_rollen))
        if (chip->isChecked())
            gewaehlt << rolle;
    const bool gesperrt =
        w.value(u"lieferungssperre"_s).toBool() || w.value(u"mahnsperre"_s).toBool();
    QString land = text(u"landIso"_s).toUpper();
    QString sprache = text(u"korrespondenzSprache"_s).toLower();
    QString iban = text(u"iban"_s).toUpper();
    iban.remove(u' ');
    const bool einwilligung = w.value(u"werbeEinwilligung"_s).toBool();
    const QList<QString> tags = m_tags;
    const bool strukturiert = !strasse.isEmpty() || !plz.isEmpty() || !ort.isEmpty()
        || !text(u"regionBundesland"_s).isEmpty();
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    // what cannot be read counts as not set, as the hints say
    const auto ganz = [](const QString &t) {
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        return ok && n > 0 ? n : qint64 {0};
    };
    const auto dezimal = [](const QString &t) {
        const std::optional<double> d = zahl::lese(t);
        return d && std::isfinite(*d) && *d > 0 ? *d : 0.0;
    };
    const auto weitere = [=](KundeModel &k) {
        k.landIso = land.isEmpty() ? u"DE"_s : land;
        k.regionBundesland = text(u"regionBundesland"_s);
        k.bewertung = std::clamp<qint64>(w.value(u"bewertung"_s).toInt(), 0, 5);
        k.umsatzsteuerId = text(u"umsatzsteuerId"_s);
        k.steuernummer = text(u"steuernummer"_s);
        k.umsatzsteuerStatus = formular::ausBezeichnung(
            w.value(u"umsatzsteuerStatus"_s).toString(), ustStatus, k.umsatzsteuerStatus);
        k.rechtsform = text(u"rechtsform"_s);
        k.hrAbteilung = text(u"hrAbteilung"_s);
        k.hrbNummer = text(u"hrbNummer"_s);
        k.hrbAmtsgericht = text(u"hrbAmtsgericht"_s);
        k.dunsNummer = text(u"dunsNummer"_s);
        k.glnNummer = text(u"glnNummer"_s);
        k.iban = iban;
        k.bic = text(u"bic"_s).toUpper();
        k.bankName = text(u"bankName"_s);
        k.bpKategorie = formular::ausBezeichnung(
            w.value(u"bpKategorie"_s).toString(), kategorien, k.bpKategorie);
        if (rollenGeaendert)
            k.bpRollen = gewaehlt;
        k.tags = tags;
        // the structured address replaces the free text it was split from
        if (strukturiert)
            k.adresse.clear();
        k.bevorzugterKontaktweg = formular::ausBezeichnung(
            w.value(u"bevorzugterKontaktweg"_s).toString(), kontaktwege, k.bevorzugterKontaktweg);
        k.korrespondenzSprache = sprache.isEmpty() ? u"de"_s : sprache;
        k.lieferungssperre = w.value(u"lieferungssperre"_s).toBool();
        k.mahnsperre = w.value(u"mahnsperre"_s).toBool();
        k.sperrgrund = gesperrt ? text(u"sperrgrund"_s) : QString();
        // the consent keeps the moment it was first given; withdrawn, the moment goes too
        k.werbeEinwilligung = einwilligung;
        if (!einwilligung)
            k.werbeEinwilligungDatum.reset();
        else if (!k.werbeEinwilligungDatum)
            k.werbeEinwilligungDatum = jetzt;
        k.sapBusinessPartnerId = text(u"sapBusinessPartnerId"_s);
        k.sapDebitorNummer = text(u"sapDebitorNummer"_s);
        k.sapKreditorNummer = text(u"sapKreditorNummer"_s);
        k.datevDebitorenkonto = ganz(text(u"datevDebitorenkonto"_s));
        k.leitwegId = text(u"leitwegId"_s);
        k.skontoProzent = dezimal(text(u"skontoProzent"_s));
        k.skontoFristTage = ganz(text(u"skontoFristTage"_s));
    };
    m_speichern->setEnabled(false);
    // Success and failure are read from the one continuation bound to the dialog: a handler
    // chained on its result would still run after the user closed the dialog (Esc while the
    // save runs) and write into a deleted window.
    (void)fortsetzung::wennFertig(
        m_dienste.kunden.kundeAktualisieren(m_id,
                                            [=](KundeModel &k) {
                                                k.firma = firma;
                                                k.strasse = strasse;
                                                k.plz = plz;
                                                k.ort = ort;
                                                k.webseite = webseite;
                                                k.zahlungszielTage = ziel;
                                                k.kreditlimitCent = limit;
                                                k.branche = branche.isValid()
                                                    ? std::optional(
                                                        static_cast<KundenBranche>(branche.toInt()))
                                                    : std::nullopt;
                                                k.notizen = notizen;
                                                weitere(k);
                                            }),
        this,
        [this](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (...) {
                m_fehler->zeige(u"Fehler: "_s + fehlerText(std::current_exception()));
                m_speichern->setEnabled(true);
                return;
            }
            accept();
        });
}
