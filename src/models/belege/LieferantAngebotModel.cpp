#include "models/belege/LieferantAngebotModel.h"

#include "kern/EnumTabelle.h"
#include "kern/Id.h"
#include "kern/Zahl.h"
#include "kern/json/Schema.h"
#include "models/belege/AnfrageModel.h"
#include "models/belege/BelegSchemaFelder.h"
#include "models/belege/EingangsbelegFelder.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const EnumTabelle<LieferantAngebotStatus> &laStatusTabelle()
{
    using T = LieferantAngebotStatus;
    static const EnumTabelle<T> t {
        {enumWert<T::empfangen>, u"Empfangen"_s},
        {enumWert<T::angenommen>, u"Angenommen → Bestellung"_s},
        {enumWert<T::abgelehnt>, u"Abgelehnt"_s},
        {enumWert<T::abgelaufen>, u"Abgelaufen"_s},
        {enumWert<T::archiviert>, u"Archiviert"_s},
    };
    return t;
}

} // namespace

const NamensTabelle<LieferantAngebotStatus> &namensTabelle(LieferantAngebotStatus)
{
    return laStatusTabelle().namen();
}

QString bezeichnung(LieferantAngebotStatus wert)
{
    return laStatusTabelle().bezeichnung(wert);
}

LieferantAngebotModel LieferantAngebotModel::entwurf(const QString &lieferantId,
                                                     const QDateTime &jetzt)
{
    return belegschema::lieferantenEntwurf(
        lieferantId, jetzt, &LieferantAngebotModel::angebotsdatum);
}

namespace lieferantangebot {

const QList<LieferantAngebotStatus> &alleStatus()
{
    static const QList<LieferantAngebotStatus> l = belegschema::werteVon(laStatusTabelle());
    return l;
}

bool istNochGueltig(const LieferantAngebotModel &a, const QDateTime &jetzt)
{
    // by the calendar, so a change to summer time moves no day
    return !a.gueltigBis || jetzt.date() <= a.gueltigBis->date();
}

bool darfAbgelehntWerden(LieferantAngebotStatus s)
{
    return s == LieferantAngebotStatus::empfangen || s == LieferantAngebotStatus::abgelaufen;
}

void anfrageUebernehmen(LieferantAngebotModel &a, const AnfrageModel &anfrage)
{
    a.anfrageId = anfrage.id;
    a.anfrageNummer = anfrage.nummer;
    if (a.lieferantId.isEmpty())
        a.lieferantId = anfrage.lieferantId;
    if (a.lieferantenname.isEmpty())
        a.lieferantenname = anfrage.lieferantenname;
    if (a.lieferantenKundennummer.isEmpty())
        a.lieferantenKundennummer = anfrage.lieferantenKundennummer;
    if (a.projektId.isEmpty())
        a.projektId = anfrage.projektId.value_or(QString());
    a.positionen.clear();
    qint64 nummer = 0;
    for (const AnfragePosition &q : anfrage.positionen) {
        LieferantAngebotPosition p;
        p.id = ids::uuid();
        p.positionsNummer = (nummer += 10);
        p.bezeichnung = q.bezeichnung;
        p.beschreibung = q.beschreibung;
        p.menge = q.menge;
        p.einheit = q.einheit;
        p.appArtikelId = q.appArtikelId;
        p.ean = q.ean;
        p.lieferantenArtikelnummer = q.lieferantenArtikelnummer;
        p.bestellEinheit = q.bestellEinheit;
        p.verpackungsmenge = q.verpackungsmenge;
        p.ekProEinheitInCent = q.ekProEinheitInCent;
        p.quellAnfragePositionId = q.id;
        a.positionen << p;
    }
}

QString kopfZeile(const LieferantAngebotModel &a, const QString &incoterms)
{
    QStringList teile;
    if (!a.anfrageNummer.isEmpty())
        teile << u"Anfrage "_s + a.anfrageNummer;
    if (a.skontoProzent > 0)
        teile << u"Skonto "_s + zahl::anzeige(a.skontoProzent, 1) + u" % / "_s
                + QString::number(a.skontoFristTage) + u" Tg"_s;
    if (!incoterms.isEmpty())
        teile << incoterms;
    QString zeile = u"Eingang: "_s + a.eingangsdatum.date().toString(u"dd.MM.yyyy"_s);
    if (!teile.isEmpty())
        zeile += u" · "_s + teile.join(u" · "_s);
    return zeile;
}

} // namespace lieferantangebot

const json::Schema<LieferantAngebotPosition> &jsonSchema(const LieferantAngebotPosition *)
{
    using P = LieferantAngebotPosition;
    static const auto s = json::mitRest<P>([](json::Schema<P> &s) {
        const belegschema::Felder<P> f {s};
        f.id();
        f.ganz("positionsNummer", &P::positionsNummer);
        f.ware();
        f.text("herstellerArtNr", &P::herstellerArtNr);
        f.text("ean", &P::ean);
        f.text("lieferantenArtikelnummer", &P::lieferantenArtikelnummer);
        f.verpackung();
        f.text("mengenstaffelHinweis", &P::mengenstaffelHinweis);
        f.ganz("ekProEinheitInCent", &P::ekProEinheitInCent);
        f.text("quellAnfragePositionId", &P::quellAnfragePositionId);
        f.text("notiz", &P::notiz);
    });
    return s;
}

const json::Schema<LieferantAngebotModel> &jsonSchema(const LieferantAngebotModel *)
{
    using A = LieferantAngebotModel;
    static const auto s = json::einmal<A>([](json::Schema<A> &s) {
        const belegschema::EingangsFelder<A> f {{s}};
        f.nummern("lieferantenAngebotsnummer", &A::lieferantenAngebotsnummer);
        f.text("anfrageId", &A::anfrageId);
        f.text("anfrageNummer", &A::anfrageNummer);
        f.bestellung();
        f.lieferant();
        f.daten("angebotsdatum", &A::angebotsdatum);
        f.optZeit("gueltigBis", &A::gueltigBis);
        f.optZeit("lieferterminVorschlag", &A::lieferterminVorschlag);
        f.summen();
        f.skonto();
        f.text("incoterms", &A::incoterms);
        f.text("versandArt", &A::versandArt);
        f.text("zahlungsbedingungen", &A::zahlungsbedingungen);
        s.feld("status", &A::status).sonst(LieferantAngebotStatus::empfangen);
        f.positionen("positionen", &A::positionen);
        f.ablage();
        f.text("einleitungsText", &A::einleitungsText);
        f.text("schlussText", &A::schlussText);
        f.text("interneNotiz", &A::interneNotiz);
        f.text("projektId", &A::projektId);
        f.stempel();
        f.text("eigentuemerId", &A::eigentuemerId);
        f.freigaben();
        f.text("lizenzSchluessel", &A::lizenzSchluessel);
        f.restEingang(&A::angebotsdatum);
    });
    return s;
}
