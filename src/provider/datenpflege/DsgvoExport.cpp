#include "provider/datenpflege/DsgvoExport.h"

#include "kern/Fehler.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace datenpflege {

json::Json normalisiert(const CloudWert &wert)
{
    switch (wert.art()) {
    case CloudWert::Art::null:
    case CloudWert::Art::transform:
        return nullptr;
    case CloudWert::Art::flag:
        return *wert.flag();
    case CloudWert::Art::ganz:
        return *wert.ganz();
    case CloudWert::Art::real:
        return *wert.zahl();
    case CloudWert::Art::text:
        return json::utf8(*wert.text());
    case CloudWert::Art::zeit:
        return json::utf8(wert.zeit()->alsDatumZeit().toLocalTime().toString(Qt::ISODateWithMs));
    case CloudWert::Art::liste: {
        json::Json l = json::Json::array();
        for (const CloudWert &w : wert.liste())
            l.push_back(normalisiert(w));
        return l;
    }
    case CloudWert::Art::map: {
        json::Json m = json::Json::object();
        for (auto it = wert.map().cbegin(); it != wert.map().cend(); ++it)
            m[json::utf8(it.key())] = normalisiert(it.value());
        return m;
    }
    }
    return nullptr;
}

json::Json exportPaket(const QString &personTyp,
                       const QString &personId,
                       const std::optional<CloudMap> &person,
                       const QList<Dokument> &belege,
                       const QDateTime &stand)
{
    json::Json j = json::Json::object();
    j["dsgvoArtikel"] = "Art. 20 DSGVO — Datenportabilität";
    j["stand"] = json::utf8(stand.toString(Qt::ISODateWithMs));
    j["personTyp"] = json::utf8(personTyp);
    j["personId"] = json::utf8(personId);
    j["person"] = person ? normalisiert(CloudWert(*person)) : json::Json::object();
    json::Json arten = json::Json::object();
    for (const Dokument &d : belege) {
        const std::string art = json::utf8(d.pfad.section(u'/', 0, 0));
        json::Json zeile = json::Json::object();
        zeile["docId"] = json::utf8(d.id);
        for (auto it = d.daten.cbegin(); it != d.daten.cend(); ++it)
            zeile[json::utf8(it.key())] = normalisiert(it.value());
        if (!arten.contains(art))
            arten[art] = json::Json::array();
        arten[art].push_back(std::move(zeile));
    }
    j["belege"] = std::move(arten);
    return j;
}

int gesamtBelegAnzahl(const json::Json &paket)
{
    int n = 0;
    const auto it = paket.find("belege");
    if (it != paket.end() && it->is_object())
        for (const json::Json &liste : *it)
            n += int(liste.size());
    return n;
}

QString exportDateiName(const QString &personTyp, const QDateTime &stand)
{
    const QString art = personTyp == u"lieferanten"_s ? u"lieferanten"_s : u"kunden"_s;
    return u"dsgvo_art20_"_s + art + u'_' + stand.toString(u"yyyy-MM-ddTHH-mm-ss"_s) + u".json"_s;
}

void schreibePrivat(const QString &pfad, const QByteArray &inhalt)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        throw Fehler(u"Datei kann nicht geschrieben werden: "_s + datei.errorString());
    // Before the first byte: the file holds personal data of a third person.
    datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (datei.write(inhalt) != inhalt.size() || !datei.commit())
        throw Fehler(u"Datei kann nicht geschrieben werden: "_s + datei.errorString());
}

QString baueDsgvoMustertext(const std::optional<NutzerprofilModel> &profil)
{
    QStringList zeilen = {
        u"Information zur Datenverarbeitung gemäß Art. 13 DSGVO"_s,
        QString(),
        u"Im Rahmen unserer Geschäftsbeziehung verarbeiten wir Ihre Kontakt- und Stammdaten "
        u"(Name, Firma, Anschrift, Telefon, E-Mail) sowie projektbezogene Informationen."_s,
        QString(),
        u"Zweck: Anbahnung, Durchführung und Abwicklung von Aufträgen, Angeboten und Projekten."_s,
        u"Rechtsgrundlage: Art. 6 Abs. 1 lit. b DSGVO (Vertrag bzw. vorvertragliche Maßnahmen) "
        u"sowie Art. 6 Abs. 1 lit. f DSGVO (berechtigtes Interesse)."_s,
        u"Speicherdauer: solange für die Geschäftsbeziehung erforderlich; gesetzliche "
        u"Aufbewahrungspflichten (i. d. R. bis zu 10 Jahre) bleiben unberührt."_s,
        u"Empfänger: ggf. Auftragsverarbeiter (Cloud-Hosting, Steuerberater); Eine Übermittlung "
        u"in Drittländer (z. B. USA über Cloud-Dienste) kann erfolgen; es gelten "
        u"EU-Standardvertragsklauseln."_s,
        QString(),
        u"Ihre Rechte: Auskunft, Berichtigung, Löschung, Einschränkung, Datenübertragbarkeit, "
        u"Widerspruch sowie Beschwerde bei der zuständigen Aufsichtsbehörde."_s,
        QString(),
        u"Verantwortlicher:"_s,
    };
    if (!profil || profil->firma.trimmed().isEmpty()) {
        zeilen << u"[Ihre Firma · Anschrift · E-Mail]"_s;
        return zeilen.join(u'\n');
    }
    zeilen << profil->firma;
    if (!profil->strasse.trimmed().isEmpty())
        zeilen << profil->strasse;
    const QString ort = (profil->plz + u' ' + profil->ort).trimmed();
    if (!profil->plz.trimmed().isEmpty() || !profil->ort.trimmed().isEmpty())
        zeilen << ort;
    if (!profil->email.trimmed().isEmpty())
        zeilen << profil->email;
    if (!profil->telefon.trimmed().isEmpty())
        zeilen << u"Tel. "_s + profil->telefon;
    return zeilen.join(u'\n');
}

std::optional<QUrl>
mailtoAdresse(const QString &empfaenger, const QString &betreff, const QString &text)
{
    // One address, nothing else: a "?", "&", "," or line break would add headers or
    // recipients to what the mail program is handed.
    static const QRegularExpression adresse(
        uR"(^[A-Za-z0-9.!#$'*+/=^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$)"_s);
    const QString e = empfaenger.trimmed();
    if (!adresse.match(e).hasMatch())
        return std::nullopt;
    // As URI components: letters, digits and - _ . ! ~ * ' ( ) stay.
    const QByteArray bleiben = "-_.!~*'()";
    const auto kodiert = [&bleiben](const QString &s) {
        return QString::fromLatin1(s.toUtf8().toPercentEncoding(bleiben));
    };
    return QUrl(u"mailto:"_s + kodiert(e).replace(u"%40"_s, u"@"_s) + u"?subject="_s
                    + kodiert(betreff) + u"&body="_s + kodiert(text),
                QUrl::StrictMode);
}

} // namespace datenpflege
