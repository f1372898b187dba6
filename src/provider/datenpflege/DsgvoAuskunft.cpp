#include "provider/datenpflege/DsgvoAuskunft.h"

#include "provider/datenpflege/DsgvoExport.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

constexpr int auskunftEinzug = 2;

const QString rechnungsFrist =
    u"Rechnungen: 10-jährige Aufbewahrungspflicht (§ 147 AO, § 257 HGB) — Löschung erst nach "
    u"Fristablauf möglich."_s;

json::Json auskunftText(const QString &text)
{
    return json::utf8(text);
}

json::Json auskunftZeit(const QDateTime &zeit)
{
    return zeit.isValid() ? auskunftText(datenpflege::auskunftIso(zeit)) : json::Json(nullptr);
}

json::Json auskunftZeit(const Zeitpunkt &zeit)
{
    if (!zeit.istGueltig())
        return nullptr;
    const QDateTime lokal = zeit.alsDatumZeit().toLocalTime();
    QString text = datenpflege::auskunftIso(lokal);
    const qint64 mikro = zeit.mikrosekunden() % 1000;
    if (mikro != 0)
        text += u"%1"_s.arg(qlonglong((mikro + 1000) % 1000), 3, 10, QChar(u'0'));
    return auskunftText(text);
}

QString auskunftKlein(const QString &text)
{
    return text.trimmed().toLower();
}

} // namespace

json::Json DsgvoAuskunft::alsJson() const
{
    json::Json j = json::Json::object();
    j["stand"] = auskunftText(datenpflege::auskunftIso(stand));
    j["personenbezug"] = auskunftText(personenbezug);
    json::Json fristen = json::Json::array();
    for (const QString &f : aufbewahrungsfristen)
        fristen.push_back(auskunftText(f));
    j["aufbewahrungsfristen"] = fristen;
    json::Json gruppen = json::Json::object();
    for (const auto &[name, zeilen] : daten)
        gruppen[json::utf8(name)] = zeilen;
    j["daten"] = gruppen;
    return j;
}

QByteArray DsgvoAuskunft::alsJsonText() const
{
    return QByteArray::fromStdString(alsJson().dump(auskunftEinzug));
}

void DsgvoAuskunftSammler::hinzufuegen(const QString &gruppe, const QList<json::Json> &zeilen)
{
    if (zeilen.isEmpty())
        return;
    json::Json liste = json::Json::array();
    for (const json::Json &z : zeilen)
        liste.push_back(z);
    for (auto &[name, werte] : m_gruppen)
        if (name == gruppe) {
            werte = liste;
            return;
        }
    m_gruppen.append({gruppe, liste});
}

DsgvoAuskunft DsgvoAuskunftSammler::erstellen(const QString &personenbezug,
                                              const QDateTime &stand) const
{
    return {stand, personenbezug, m_gruppen, m_notizen};
}

namespace datenpflege {

QString auskunftIso(const QDateTime &zeit)
{
    return zeit.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

QString kundenAuskunftDateiName(const QString &kundennummer, const QDateTime &stand)
{
    QString sicher = kundennummer;
    for (QChar &c : sicher) {
        const char16_t u = c.unicode();
        const bool bleibt = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
            || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        if (!bleibt)
            c = u'_';
    }
    return u"dsgvo_art20_"_s + sicher + u'_' + stand.toString(u"yyyy-MM-ddTHH-mm-ss"_s)
        + u".json"_s;
}

bool belegGehoertZu(const DsgvoBeleg &b, const KundeModel &kunde)
{
    if (b.kundeId && !b.kundeId->isEmpty())
        return *b.kundeId == kunde.id;
    const QString email = auskunftKlein(b.kundenEmail);
    if (!email.isEmpty())
        for (const auto &a : kunde.ansprechpartner)
            if (auskunftKlein(a.email) == email)
                return true;
    const QString firma = auskunftKlein(kunde.firma);
    return !firma.isEmpty() && auskunftKlein(b.kundenname) == firma;
}

DsgvoAuskunft sammleFuerKunde(const KundeModel &kunde,
                              const QList<ProjektModel> &projekte,
                              const QList<WartungsvertragModel> &wartungsvertraege,
                              const QList<DsgvoBeleg> &belege,
                              const QDateTime &stand)
{
    DsgvoAuskunftSammler s;
    json::Json stamm = json::Json::object();
    stamm["id"] = auskunftText(kunde.id);
    stamm["kundennummer"] = auskunftText(kunde.kundennummer);
    stamm["firma"] = auskunftText(kunde.firma);
    if (!kunde.ansprechpartner.isEmpty()) {
        const AnsprechpartnerModel &erster = kunde.ansprechpartner.first();
        stamm["email"] = auskunftText(erster.email);
        stamm["telefon"] = auskunftText(erster.telefon);
        stamm["mobil"] = auskunftText(erster.mobil);
    }
    stamm["webseite"] = auskunftText(kunde.webseite);
    stamm["adresse"] = auskunftText(kunde.adresse);
    stamm["strasse"] = auskunftText(kunde.strasse);
    stamm["plz"] = auskunftText(kunde.plz);
    stamm["ort"] = auskunftText(kunde.ort);
    stamm["landIso"] = auskunftText(kunde.landIso);
    stamm["umsatzsteuerId"] = auskunftText(kunde.umsatzsteuerId);
    stamm["steuernummer"] = auskunftText(kunde.steuernummer);
    stamm["iban"] = auskunftText(kunde.iban);
    stamm["bic"] = auskunftText(kunde.bic);
    stamm["bankName"] = auskunftText(kunde.bankName);
    stamm["erstelltAm"] = auskunftZeit(kunde.erstelltAm);
    stamm["archiviert"] = kunde.archiviert;
    if (kunde.archiviert)
        stamm["archivierungsgrund"] = auskunftText(kunde.archivierungsgrund);
    s.hinzufuegen(u"kunde_stammdaten"_s, {stamm});

    QList<json::Json> kontakte;
    QSet<QString> adressen;
    for (const AnsprechpartnerModel &a : kunde.ansprechpartner) {
        json::Json z = json::Json::object();
        z["id"] = auskunftText(a.id);
        z["name"] = auskunftText(a.name);
        z["vorname"] = auskunftText(a.vorname);
        z["nachname"] = auskunftText(a.nachname);
        z["rolle"] = auskunftText(a.rolle);
        z["funktion"] = auskunftText(a.funktion);
        z["abteilung"] = auskunftText(a.abteilung);
        z["telefon"] = auskunftText(a.telefon);
        z["mobil"] = auskunftText(a.mobil);
        z["email"] = auskunftText(a.email);
        z["adresse"] = auskunftText(a.adresse);
        if (a.geburtstag)
            z["geburtstag"] = auskunftZeit(*a.geburtstag);
        kontakte.append(z);
        if (!auskunftKlein(a.email).isEmpty())
            adressen.insert(auskunftKlein(a.email));
    }
    s.hinzufuegen(u"kunde_ansprechpartner"_s, kontakte);

    QList<json::Json> eigeneProjekte;
    const QString nummer = auskunftKlein(kunde.kundennummer);
    for (const ProjektModel &p : projekte) {
        if (nummer.isEmpty() || auskunftKlein(p.kundennummer) != nummer)
            continue;
        json::Json z = json::Json::object();
        z["id"] = auskunftText(p.id);
        z["name"] = auskunftText(p.name);
        z["status"] = auskunftText(namensTabelle(ProjektStatus {}).name(p.status));
        z["strasse"] = auskunftText(p.strasse);
        z["plz"] = auskunftText(p.plz);
        z["ort"] = auskunftText(p.ort);
        z["kundennummer"] = auskunftText(p.kundennummer);
        z["kundenname"] = auskunftText(p.kundenname);
        z["kundenEmail"] = auskunftText(p.kundenEmail);
        z["kundenTelefon"] = auskunftText(p.kundenTelefon);
        z["erstelltAm"] = auskunftZeit(p.erstelltAm);
        z["geaendertAm"] = auskunftZeit(p.geaendertAm);
        eigeneProjekte.append(z);
    }
    s.hinzufuegen(u"projekte"_s, eigeneProjekte);

    const QString firma = auskunftKlein(kunde.firma);
    const auto gehoertIhm = [&](const QString &email, const QString &name) {
        return (!auskunftKlein(email).isEmpty() && adressen.contains(auskunftKlein(email)))
            || (!firma.isEmpty() && auskunftKlein(name) == firma);
    };
    for (const QString &gruppe : {u"angebote"_s, u"auftraege"_s, u"rechnungen"_s, u"anfragen"_s}) {
        QList<json::Json> zeilen;
        for (const DsgvoBeleg &b : belege)
            if (b.gruppe == gruppe && belegGehoertZu(b, kunde))
                zeilen.append(b.zeile);
        s.hinzufuegen(gruppe, zeilen);
        if (gruppe == u"rechnungen"_s && !zeilen.isEmpty())
            s.notiz(rechnungsFrist);
    }
    QList<json::Json> vertraege;
    for (const WartungsvertragModel &w : wartungsvertraege) {
        if (!gehoertIhm(w.kundenEmail, w.kundenname))
            continue;
        json::Json z = json::Json::object();
        z["id"] = auskunftText(w.id);
        z["nummer"] = auskunftText(w.nummer);
        z["bezeichnung"] = auskunftText(w.bezeichnung);
        z["kundenname"] = auskunftText(w.kundenname);
        z["kundenEmail"] = auskunftText(w.kundenEmail);
        z["kundenAdresse"] = auskunftText(w.kundenAdresse);
        z["kundenTelefon"] = auskunftText(w.kundenTelefon);
        z["startDatum"] = auskunftZeit(w.startDatum);
        z["naechsteFaelligkeit"] = auskunftZeit(w.naechsteFaelligkeit);
        vertraege.append(z);
    }
    s.hinzufuegen(u"wartungsvertraege"_s, vertraege);

    const QString bezug = kunde.firma.isEmpty()
        ? u"Kundennummer "_s + kunde.kundennummer
        : u"Kunde "_s + kunde.firma + u" (Kundennummer "_s + kunde.kundennummer + u')';
    return s.erstellen(bezug, stand);
}

DsgvoAuskunft
sammleFuerMitarbeiter(const QString &anzeige, const CloudMap &eintrag, const QDateTime &stand)
{
    // Keys that say nothing about the person or belong to the company's administration.
    static const QSet<QString> ausgelassen = {
        u"lizenzSchluessel"_s, u"docId"_s, u"slotNr"_s, u"letzteEntfernungen"_s, u"rechte"_s};
    json::Json zeile = json::Json::object();
    for (auto it = eintrag.cbegin(); it != eintrag.cend(); ++it)
        if (!ausgelassen.contains(it.key()))
            zeile[json::utf8(it.key())] = normalisiert(it.value());
    DsgvoAuskunftSammler s;
    s.hinzufuegen(u"mitglieds_eintrag"_s, {zeile});
    return s.erstellen(u"Mitarbeiter "_s + anzeige, stand);
}

} // namespace datenpflege
