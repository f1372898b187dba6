#include "oberflaeche/seiten/lieferanten/LieferantBearbeitenDialog.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/Zahl.h"
#include "models/kunden/KundenEnums.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/LieferantenRegeln.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

constexpr int editorBreite = 560;
const QString ohneBranche = u"— keine —"_s;

QStringList branchenAuswahl()
{
    QStringList a {ohneBranche};
    for (const LieferantenBranche b : lieferanten::alleBranchen())
        a << bezeichnung(b);
    return a;
}

QStringList zahlungsartAuswahl()
{
    QStringList a;
    for (const LieferantZahlungsart z : lieferanten::alleZahlungsarten())
        a << bezeichnung(z);
    return a;
}

QString euroFeld(double euro)
{
    return euro == 0.0 ? QString() : geld::formatiereOhneZeichen(geld::ausEuro(euro));
}

QString prozentFeld(double p)
{
    return p == 0.0 ? QString() : zahl::anzeige(p, 2);
}

// An amount in euros as typed ("1.250,00", "1.250", "50"); empty is 0.
std::variant<double, QString> euro(const QString &text, const QString &label)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    if (const auto cent = geld::lies(text); cent && *cent >= 0)
        return geld::inEuro(*cent);
    return label + u": Betrag wie 1.250,00 eingeben"_s;
}

std::variant<double, QString> prozent(const QString &text, const QString &label)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    if (const auto p = zahl::leseDeutsch(text); p && *p >= 0 && *p <= 100)
        return *p;
    return label + u": Prozent zwischen 0 und 100 eingeben"_s;
}

const QStringList bewertungen = {u"—"_s, u"★"_s, u"★★"_s, u"★★★"_s, u"★★★★"_s, u"★★★★★"_s};
constexpr std::initializer_list<UmsatzsteuerStatus> ustStatus = {
    UmsatzsteuerStatus::regelbesteuert,
    UmsatzsteuerStatus::kleinunternehmer,
    UmsatzsteuerStatus::reverseCharge13b,
    UmsatzsteuerStatus::befreit};
constexpr std::initializer_list<BpKategorie> kategorien = {
    BpKategorie::organisation, BpKategorie::person, BpKategorie::gruppe};
constexpr std::initializer_list<KontaktWeg> kontaktwege = {
    KontaktWeg::email, KontaktWeg::post, KontaktWeg::telefon, KontaktWeg::fax};

// The value whose label was chosen; an unknown label keeps `bisher`.
// Whole days; empty or unreadable text keeps the default of a new supplier.
qint64 tage(const QString &text, qint64 standard)
{
    const auto t = zahl::leseDeutsch(text);
    return t && *t >= 0 && *t <= 3650 ? static_cast<qint64>(*t) : standard;
}

} // namespace

LieferantBearbeitenDialog::LieferantBearbeitenDialog(const LieferantenSeitenDienste &dienste,
                                                     std::optional<LieferantModel> lieferant,
                                                     QWidget *parent,
                                                     bool grosshandel)
    : DialogRahmen({lieferant         ? u"Lieferant bearbeiten"_s
                        : grosshandel ? u"Neuer Großhandel"_s
                                      : u"Neuer Lieferant"_s,
                    u"Speichern"_s,
                    editorBreite},
                   parent)
    , m_dienste(dienste)
    , m_alt(std::move(lieferant))
{
    setObjectName(u"lieferantEditor"_s);
    const LieferantModel l = m_alt.value_or([grosshandel] {
        LieferantModel v;
        v.istGrosshandel = grosshandel;
        if (grosshandel)
            v.branche = LieferantenBranche::grosshandel;
        return v;
    }());
    const QStringList branchen = branchenAuswahl();
    // The fields scroll inside the dialog: all of them would be taller than a laptop's
    // screen, and the buttons below them must stay reachable.
    auto *rolle = design::rollFlaeche(this);
    rolle->setObjectName(u"lieferantEditorFelder"_s);
    rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *felder = new QWidget(rolle);
    auto *spalte = design::spalte(felder, {});
    rolle->setWidget(felder);
    koerper()->addWidget(rolle, 1);
    m_formular = new Formular(
        {{u"Name"_s, u"name"_s, FeldArt::text, l.name, {}, {}, true},
         {u"Eigene Kundennummer"_s, u"kundennummer"_s, FeldArt::text, l.kundennummer},
         {u"Branche"_s,
          u"branche"_s,
          FeldArt::auswahl,
          l.branche ? bezeichnung(*l.branche) : ohneBranche,
          {},
          branchen},
         {u"Elektrogroßhändler"_s, u"grosshandel"_s, FeldArt::schalter, l.istGrosshandel},
         {u"Bewertung"_s,
          u"bewertung"_s,
          FeldArt::auswahl,
          bewertungen.value(int(std::clamp<qint64>(l.bewertung, 0, 5))),
          {},
          bewertungen},
         {u"Straße"_s, u"strasse"_s, FeldArt::text, l.strasse},
         {u"PLZ"_s, u"plz"_s, FeldArt::text, l.plz},
         {u"Ort"_s, u"ort"_s, FeldArt::text, l.ort},
         {u"Land"_s, u"landIso"_s, FeldArt::text, l.landIso, {}, {}, false, u"DE"_s},
         {u"Bundesland / Region"_s, u"region"_s, FeldArt::text, l.regionBundesland},
         {u"Adresse als Freitext (Fallback wenn Felder leer)"_s,
          u"adresseFreitext"_s,
          FeldArt::mehrzeilig,
          l.adresseFreitext},
         {u"Anfrage-/Bestell-Mailbox"_s,
          u"email"_s,
          FeldArt::text,
          l.kontaktEmail,
          {},
          {},
          false,
          u"einkauf@…"_s},
         {u"Telefon Innendienst"_s, u"telefon"_s, FeldArt::text, l.kontaktTelefon},
         {u"UGL-Dialekt"_s,
          u"uglDialekt"_s,
          FeldArt::text,
          l.uglDialekt,
          u"Schlüssel des Großhändlers in Kleinbuchstaben; leer = Standard"_s},
         {u"Bevorzugter Kontaktweg"_s,
          u"kontaktweg"_s,
          FeldArt::auswahl,
          bezeichnung(l.bevorzugterKontaktweg),
          {},
          formular::bezeichnungen(kontaktwege)},
         {u"Zahlungsziel (Tage)"_s,
          u"zahlungsziel"_s,
          FeldArt::text,
          QString::number(l.zahlungszielTageEinkauf)},
         {u"Lieferzeit (Tage)"_s,
          u"lieferzeit"_s,
          FeldArt::text,
          QString::number(l.lieferzeitTageStandard)},
         {u"Zahlungsart"_s,
          u"zahlungsart"_s,
          FeldArt::auswahl,
          bezeichnung(l.zahlungsart),
          {},
          zahlungsartAuswahl()},
         {u"Mindestbestellwert (€)"_s,
          u"mindestbestellwert"_s,
          FeldArt::text,
          euroFeld(l.mindestbestellwert),
          {},
          {},
          false,
          u"z.B. 1.250,00"_s},
         {u"Frachtfrei ab (€)"_s, u"frachtfrei"_s, FeldArt::text, euroFeld(l.frachtfreiAbWert)},
         {u"Zahlungsbedingung (Freitext, optional)"_s,
          u"zahlungsbedingung"_s,
          FeldArt::text,
          l.zahlungsbedingungEinkauf,
          {},
          {},
          false,
          u"2% Skonto 14T, netto 30T"_s},
         {u"Skonto (%)"_s, u"skonto"_s, FeldArt::text, prozentFeld(l.skontoProzent)},
         {u"Skontofrist (Tage)"_s,
          u"skontoFrist"_s,
          FeldArt::text,
          l.skontoFristTage ? QString::number(l.skontoFristTage) : QString()},
         {u"IBAN"_s, u"iban"_s, FeldArt::text, l.iban},
         {u"BIC"_s, u"bic"_s, FeldArt::text, l.bic},
         {u"Bank-Name"_s, u"bankName"_s, FeldArt::text, l.bankName},
         {u"SEPA-Mandat-Referenz"_s, u"sepaMandat"_s, FeldArt::text, l.sepaMandatReferenz},
         {u"Webseite"_s, u"webseite"_s, FeldArt::text, l.webseite},
         {u"USt-ID"_s,
          u"ustId"_s,
          FeldArt::text,
          l.umsatzsteuerId,
          {},
          {},
          false,
          u"DE123456789"_s},
         {u"Steuernummer"_s, u"steuernummer"_s, FeldArt::text, l.steuernummer},
         {u"USt-Status"_s,
          u"ustStatus"_s,
          FeldArt::auswahl,
          bezeichnung(l.umsatzsteuerStatus),
          {},
          formular::bezeichnungen(ustStatus)},
         {u"BP-Kategorie"_s,
          u"bpKategorie"_s,
          FeldArt::auswahl,
          bezeichnung(l.bpKategorie),
          {},
          formular::bezeichnungen(kategorien)},
         {u"Rechtsform"_s,
          u"rechtsform"_s,
          FeldArt::text,
          l.rechtsform,
          {},
          {},
          false,
          u"GmbH / AG / UG / GbR / eK …"_s},
         {u"Abt."_s,
          u"hrAbteilung"_s,
          FeldArt::auswahl,
          l.hrAbteilung == u"HRA"_s ? u"HRA"_s : u"HRB"_s,
          {},
          {u"HRB"_s, u"HRA"_s}},
         {u"Handelsregister-Nr."_s, u"hrbNummer"_s, FeldArt::text, l.hrbNummer},
         {u"Amtsgericht"_s, u"amtsgericht"_s, FeldArt::text, l.hrbAmtsgericht},
         {u"DUNS-Nummer"_s, u"duns"_s, FeldArt::text, l.dunsNummer},
         {u"GLN (13-stellig, EDIFACT)"_s,
          u"gln"_s,
          FeldArt::text,
          l.glnNummer,
          {},
          {},
          false,
          u"z.B. 4012345678901"_s},
         {u"ILN (DATANORM-Datenlieferant)"_s, u"iln"_s, FeldArt::text, l.ilnNummer},
         {u"Korrespondenz-Sprache (ISO)"_s,
          u"sprache"_s,
          FeldArt::text,
          l.korrespondenzSprache,
          {},
          {},
          false,
          u"de"_s},
         {u"Bestellsperre"_s, u"bestellsperre"_s, FeldArt::schalter, l.bestellsperre},
         {u"Zahlungssperre"_s, u"zahlungssperre"_s, FeldArt::schalter, l.zahlungssperre},
         {u"Wareneingangssperre"_s,
          u"wareneingangssperre"_s,
          FeldArt::schalter,
          l.wareneingangssperre},
         {u"Sperrgrund (Freitext)"_s, u"sperrgrund"_s, FeldArt::text, l.sperrgrund},
         {u"SAP BusinessPartner-ID"_s, u"sapBp"_s, FeldArt::text, l.sapBusinessPartnerId},
         {u"SAP Kreditor-Nr."_s, u"sapKreditor"_s, FeldArt::text, l.sapKreditorNummer},
         {u"SAP Debitor-Nr."_s,
          u"sapDebitor"_s,
          FeldArt::text,
          l.sapDebitorNummer,
          u"falls Lieferant auch Kunde ist"_s},
         {u"DATEV-Personenkonto (Kreditor)"_s,
          u"datevKonto"_s,
          FeldArt::text,
          l.datevKreditorenkonto > 0 ? QString::number(l.datevKreditorenkonto) : QString(),
          u"leer = Sammelkonto aus Profil"_s},
         {u"Tags (durch Komma getrennt)"_s,
          u"tags"_s,
          FeldArt::text,
          QStringList(l.tags).join(u", "_s)},
         {u"Notizen"_s, u"notizen"_s, FeldArt::mehrzeilig, l.notizen}},
        felder);
    spalte->addWidget(m_formular);

    const auto zugang = m_dienste.zugaenge.finde(l.grosshandelZugangId);
    const LieferantKondition k = zugang ? zugang->globaleKondition : LieferantKondition {};
    m_konditionen =
        new Formular({{u"Rabatt 1 (%)"_s, u"rabatt1"_s, FeldArt::text, prozentFeld(k.rabatt1)},
                      {u"Rabatt 2 (%)"_s, u"rabatt2"_s, FeldArt::text, prozentFeld(k.rabatt2)},
                      {u"Bonus (%)"_s, u"bonus"_s, FeldArt::text, prozentFeld(k.bonus)},
                      {u"Bonus ab Jahresumsatz (€)"_s,
                       u"bonusAb"_s,
                       FeldArt::text,
                       euroFeld(k.bonusMindestumsatzEur)},
                      {u"Versteckter Bonus (%)"_s,
                       u"versteckt"_s,
                       FeldArt::text,
                       prozentFeld(k.versteckterBonus)},
                      {u"Versteckter Bonus ab (€)"_s,
                       u"verstecktAb"_s,
                       FeldArt::text,
                       euroFeld(k.versteckterBonusMindestumsatzEur)}},
                     felder);
    m_konditionen->setObjectName(u"lieferantKonditionen"_s);
    spalte->addWidget(m_konditionen);
    spalte->addStretch();
    m_konditionen->setVisible(l.istGrosshandel);
    connect(m_formular, &Formular::geaendert, this, [this] {
        m_konditionen->setVisible(m_formular->werte().value(u"grosshandel"_s).toBool());
    });
}

std::variant<LieferantModel, QString> LieferantBearbeitenDialog::gelesen() const
{
    const auto w = m_formular->werte();
    const auto text = [&w](const char *name) {
        return w.value(QString::fromLatin1(name)).toString().trimmed();
    };
    LieferantModel l = m_alt.value_or(LieferantModel::neu({}, false, m_dienste.uhr.jetzt()));
    l.name = text("name");
    if (l.name.isEmpty())
        return u"Name: Pflichtfeld"_s;
    l.kundennummer = text("kundennummer");
    l.branche.reset();
    for (const LieferantenBranche b : lieferanten::alleBranchen())
        if (bezeichnung(b) == text("branche"))
            l.branche = b;
    l.istGrosshandel = w.value(u"grosshandel"_s).toBool();
    if (l.istGrosshandel)
        l.branche = LieferantenBranche::grosshandel;
    l.strasse = text("strasse");
    l.plz = text("plz");
    l.ort = text("ort");
    l.landIso = text("landIso").toUpper();
    if (l.landIso.isEmpty())
        l.landIso = u"DE"_s;
    l.regionBundesland = text("region");
    l.adresseFreitext = text("adresseFreitext");
    l.bewertung = std::max<qint64>(0, bewertungen.indexOf(text("bewertung")));
    l.kontaktEmail = text("email");
    l.kontaktTelefon = text("telefon");
    l.uglDialekt = text("uglDialekt").toLower();
    l.bevorzugterKontaktweg =
        formular::ausBezeichnung(text("kontaktweg"), kontaktwege, l.bevorzugterKontaktweg);
    l.zahlungsbedingungEinkauf = text("zahlungsbedingung");
    l.zahlungszielTageEinkauf = tage(text("zahlungsziel"), 30);
    l.lieferzeitTageStandard = tage(text("lieferzeit"), 7);
    for (const LieferantZahlungsart z : lieferanten::alleZahlungsarten())
        if (bezeichnung(z) == text("zahlungsart"))
            l.zahlungsart = z;
    const auto nimm = [](const std::variant<double, QString> &v, double &ziel) {
        if (const auto *f = std::get_if<QString>(&v))
            return std::optional<QString>(*f);
        ziel = std::get<double>(v);
        return std::optional<QString>();
    };
    if (auto f =
            nimm(euro(text("mindestbestellwert"), u"Mindestbestellwert"_s), l.mindestbestellwert))
        return *f;
    if (auto f = nimm(euro(text("frachtfrei"), u"Frachtfrei ab"_s), l.frachtfreiAbWert))
        return *f;
    if (auto f = nimm(prozent(text("skonto"), u"Skonto"_s), l.skontoProzent))
        return *f;
    l.skontoFristTage = tage(text("skontoFrist"), 0);
    l.iban = lieferanten::iban(text("iban"));
    l.bic = text("bic").toUpper();
    l.bankName = text("bankName");
    l.sepaMandatReferenz = text("sepaMandat");
    l.webseite = text("webseite");
    l.umsatzsteuerId = text("ustId");
    l.steuernummer = text("steuernummer");
    l.umsatzsteuerStatus =
        formular::ausBezeichnung(text("ustStatus"), ustStatus, l.umsatzsteuerStatus);
    l.bpKategorie = formular::ausBezeichnung(text("bpKategorie"), kategorien, l.bpKategorie);
    l.rechtsform = text("rechtsform");
    l.hrAbteilung = text("hrAbteilung") == u"HRA"_s ? u"HRA"_s : u"HRB"_s;
    l.hrbNummer = text("hrbNummer");
    l.hrbAmtsgericht = text("amtsgericht");
    l.dunsNummer = text("duns");
    l.glnNummer = text("gln");
    l.ilnNummer = text("iln");
    l.korrespondenzSprache = text("sprache").toLower();
    if (l.korrespondenzSprache.isEmpty())
        l.korrespondenzSprache = u"de"_s;
    l.bestellsperre = w.value(u"bestellsperre"_s).toBool();
    l.zahlungssperre = w.value(u"zahlungssperre"_s).toBool();
    l.wareneingangssperre = w.value(u"wareneingangssperre"_s).toBool();
    l.sperrgrund = text("sperrgrund");
    l.sapBusinessPartnerId = text("sapBp");
    l.sapKreditorNummer = text("sapKreditor");
    l.sapDebitorNummer = text("sapDebitor");
    // an account number the user cannot mean (letters, zero) is the collective account
    {
        bool ok = false;
        const qint64 konto = text("datevKonto").toLongLong(&ok);
        l.datevKreditorenkonto = ok && konto > 0 ? konto : 0;
    }
    l.tags = lieferanten::tags(text("tags"));
    l.notizen = w.value(u"notizen"_s).toString();
    return l;
}

std::optional<QString> LieferantBearbeitenDialog::pruefen()
{
    if (m_speichert)
        return u"Wird gespeichert …"_s;
    auto gelesenOderFehler = gelesen();
    if (const auto *f = std::get_if<QString>(&gelesenOderFehler))
        return *f;
    LieferantModel l = std::get<LieferantModel>(std::move(gelesenOderFehler));
    if (l.istGrosshandel) {
        const auto k = m_konditionen->werte();
        const auto text = [&k](const char *name) {
            return k.value(QString::fromLatin1(name)).toString();
        };
        LieferantKondition kondition;
        for (const auto &[wert, name, label, istProzent] :
             {std::tuple {&kondition.rabatt1, "rabatt1", u"Rabatt 1"_s, true},
              std::tuple {&kondition.rabatt2, "rabatt2", u"Rabatt 2"_s, true},
              std::tuple {&kondition.bonus, "bonus", u"Bonus"_s, true},
              std::tuple {&kondition.bonusMindestumsatzEur, "bonusAb", u"Bonus ab"_s, false},
              std::tuple {&kondition.versteckterBonus, "versteckt", u"Versteckter Bonus"_s, true},
              std::tuple {&kondition.versteckterBonusMindestumsatzEur,
                          "verstecktAb",
                          u"Versteckter Bonus ab"_s,
                          false}}) {
            const auto v = istProzent ? prozent(text(name), label) : euro(text(name), label);
            if (const auto *f = std::get_if<QString>(&v))
                return *f;
            *wert = std::get<double>(v);
        }
        GrosshandelZugang zugang =
            m_dienste.zugaenge.finde(l.grosshandelZugangId).value_or(GrosshandelZugang {});
        if (zugang.id.isEmpty())
            zugang.id = ids::uuid();
        zugang.anzeigename = l.name;
        zugang.globaleKondition = kondition;
        if (const auto fehler = m_dienste.zugaenge.speichere(zugang))
            return u"Konditionen nicht gespeichert: "_s + *fehler;
        l.grosshandelZugangId = zugang.id;
    }
    speichere(l);
    // the store's answer closes the dialog
    return u""_s;
}

void LieferantBearbeitenDialog::speichere(const LieferantModel &l)
{
    m_speichert = true;
    primaerKnopf()->setEnabled(false);
    const QString id = l.id;
    QFuture<void> f = m_alt
        ? m_dienste.lieferanten.aktualisieren(id, [neu = l](LieferantModel &x) { x = neu; })
        : m_dienste.lieferanten.hinzufuegen(l);
    QPointer<LieferantBearbeitenDialog> selbst(this);
    (void)fortsetzung::wennFertig(f, this, [selbst, id](QFuture<void> ergebnis) {
        if (!selbst)
            return;
        selbst->m_speichert = false;
        selbst->primaerKnopf()->setEnabled(true);
        try {
            ergebnis.waitForFinished();
        } catch (const std::exception &e) {
            selbst->zeigeFehler(u"Speichern fehlgeschlagen: "_s + fehlerText(e));
            return;
        }
        emit selbst->gespeichert(id);
        selbst->accept();
    });
}
