#pragma once

#include "kern/EnumTabelle.h"
#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/SchemaArten.h"
#include "kern/json/Tolerant.h"
#include "models/belege/BelegKopf.h"
#include "models/belege/BelegListe.h"
#include "models/belege/BelegNotiz.h"
#include "models/belege/BelegWare.h"
#include "models/belege/BestellEinheit.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>
#include <type_traits>

// What the stored forms of the documents share: their times, the order unit and notes of a
// line, the blocks of head and line every kind stores alike, and the plain members with their
// stored defaults. A kind's
// schema names its keys in its own order; only how a member of a type is read lives here.
namespace belegschema {

// local time as the documents were always stored; a time that does not read stays invalid
inline constexpr unsigned zeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using Zeit = json::IsoZeitForm<zeitform>;
using OptZeit = json::OptionaleIsoZeit<zeitform>;
// A document's creation and change time: other devices merge its copies by the change time,
// and both backends' rules read them (retention and the date that stays once a document is
// booked fall back to the creation time). Written in UTC with "Z", since the company server
// reads a time without zone as UTC; one an earlier build wrote without zone reads as the local
// time it always was and is written back as it stood, so what a backend compares as written
// does not change under it.
using Stempel = json::IsoZeitForm<zeitform | json::isoFormWieGelesen>;

// the unit by its key; one the build does not know is a piece
[[nodiscard]] BestellEinheit einheitLesen(const json::Json &j, const json::LeseKontext &);
[[nodiscard]] json::Json einheitSchreiben(const BestellEinheit &e);
using EinheitForm = json::FormAus<BestellEinheit, &einheitLesen, &einheitSchreiben>;
// notes, and the older layout a kind stored them in before they were tagged
template <BelegNotizAltform alt = BelegNotizAltform::keine>
using NotizenForm =
    json::FormAus<QList<BelegNotiz>, belegnotiz::listeLesenAls<alt>, belegnotiz::listeSchreiben>;

// An unreadable change time must never win a merge; an unreadable creation time is the
// change time.
template <typename A> void zeitenNachLesen(A &a)
{
    if (!a.geaendertAm.isValid())
        a.geaendertAm = QDateTime::fromMSecsSinceEpoch(0);
    if (!a.erstelltAm.isValid())
        a.erstelltAm = a.geaendertAm;
}

// The members of a document (or of its line) as its schema declares them: a text empty, a
// whole number 0, a flag false, a list empty when missing; times in the documents' form.
template <typename A> struct Felder
{
    json::Schema<A> &s;

    // the key every stored record carries
    void id() const { s.feld("id", static_cast<QString A::*>(&A::id)).pflicht(); }
    void text(const char *name, QString A::*feld) const { s.feld(name, feld).sonst({}); }
    // a text that may be absent, such as the id of a project not chosen yet
    void optText(const char *name, std::optional<QString> A::*feld) const
    {
        s.feld(name, feld).sonst({});
    }
    void ganz(const char *name, qint64 A::*feld) const
    {
        s.template feld<qint64, json::GanzzahlTolerant>(name, feld).sonst(0);
    }
    void zahl(const char *name, double A::*feld, double sonst) const
    {
        s.template feld<double, json::RealTolerant>(name, feld).sonst(sonst);
    }
    void zeit(const char *name, QDateTime A::*feld) const
    {
        s.template feld<QDateTime, Zeit>(name, feld).sonst(QDateTime());
    }
    // a creation or change time, see `Stempel`
    void stempel(const char *name, QDateTime A::*feld) const
    {
        s.template feld<QDateTime, Stempel>(name, feld).sonst(QDateTime());
    }
    void optZeit(const char *name, std::optional<QDateTime> A::*feld) const
    {
        s.template feld<std::optional<QDateTime>, OptZeit>(name, feld);
    }
    void flag(const char *name, bool A::*feld) const
    {
        s.template feld<bool, json::FlagEinsOderWahr>(name, feld).sonst(false);
    }
    void liste(const char *name, QList<QString> A::*feld) const
    {
        s.template feld<QList<QString>, json::TextListeTolerant>(name, feld).sonst({});
    }
    template <BelegNotizAltform alt = BelegNotizAltform::keine>
    void notizen(const char *name, QList<BelegNotiz> A::*feld) const
    {
        s.template feld<QList<BelegNotiz>, NotizenForm<alt>>(name, feld).sonst({});
    }
    // a list of lines; one line that does not read is passed over alone
    template <typename P, typename B> void positionen(const char *name, QList<P> B::*feld) const
    {
        s.template feld<QList<P>, belegliste::Form<P>>(name, static_cast<QList<P> A::*>(feld))
            .sonst({});
    }
    // the head's keys from `erster` to `letzter` at this place, flat in the document
    void kopf(const char *erster, const char *letzter) const
    {
        s.flach(jsonSchema(static_cast<const BelegKopf *>(nullptr)),
                belegkopf::schluessel(erster, letzter));
    }
    // What a customer's document starts with: its id and number, project and customer, the
    // customer block of the head from its name to `letzter`, and its creation and change time.
    void kundenKopf(const char *letzter) const
    {
        id();
        text("nummer", &A::nummer);
        optText("projektId", &A::projektId);
        optText("kundeId", &A::kundeId);
        kopf("kundenname", letzter);
        zeiten();
    }
    // the supplier's id and the block of name, address, contact, mail and our number there
    void lieferant() const
    {
        s.feld("lieferantId", &A::lieferantId).sonst({});
        text("lieferantenname", &A::lieferantenname);
        text("lieferantenAdresse", &A::lieferantenAdresse);
        text("lieferantenAnsprechpartner", &A::lieferantenAnsprechpartner);
        text("lieferantenEmail", &A::lieferantenEmail);
        text("lieferantenKundennummer", &A::lieferantenKundennummer);
    }
    // creation and change time, which every stored copy carries
    void zeiten() const
    {
        s.template feld<QDateTime, Stempel>("erstelltAm", &A::erstelltAm).pflicht();
        s.template feld<QDateTime, Stempel>("geaendertAm", &A::geaendertAm).pflicht();
    }
    // What follows the known keys: the ones this build does not know, kept for a newer one,
    // and the times mended after reading.
    void rest() const
    {
        rest([](A &) {});
    }
    // the same, with the kind's own repairs after the times', which they may rely on
    template <typename Reparatur> void rest(Reparatur danach) const
    {
        s.extras(&A::extras);
        s.eigeneSchluessel({});
        s.nachLesen([danach](A &a, const json::Json &, const json::LeseKontext &) {
            zeitenNachLesen(a);
            danach(a);
        });
    }
    // The same for a document a supplier sent: an unreadable change time never wins a merge;
    // an unreadable creation, document (`datum`) or arrival date counts as the moment of
    // reading, as the pages show them.
    void restEingang(QDateTime A::*datum) const
    {
        s.extras(&A::extras);
        s.eigeneSchluessel({});
        s.nachLesen([datum](A &a, const json::Json &, const json::LeseKontext &) {
            const QDateTime jetzt = QDateTime::currentDateTime();
            if (!a.geaendertAm.isValid())
                a.geaendertAm = QDateTime::fromMSecsSinceEpoch(0);
            for (QDateTime *t : {&a.erstelltAm, &(a.*datum), &a.eingangsdatum})
                if (!t->isValid())
                    *t = jetzt;
        });
    }
    // quantity, unit text, order unit and pack size of a line
    void mengeUndEinheit() const
    {
        zahl("menge", &A::menge, 1.0);
        einheit();
        verpackung();
    }
    void einheit() const
    {
        s.feld("einheit", static_cast<QString A::*>(&A::einheit)).sonst(QStringLiteral("Stk"));
    }
    // The order unit and pack size of a line. The kinds that keep the unit as its stored name
    // write back whatever name they read; the others read a name they do not know as a piece.
    void verpackung() const
    {
        if constexpr (std::is_same_v<decltype(A::bestellEinheit), QString>)
            s.feld("bestellEinheit", &A::bestellEinheit).sonst(QStringLiteral("stueck"));
        else
            s.template feld<BestellEinheit, EinheitForm>("bestellEinheit", &A::bestellEinheit)
                .sonst(BestellEinheit::stueck);
        zahl("verpackungsmenge", &A::verpackungsmenge, 1.0);
    }
    // the goods of a line, which every kind stores in this order
    void ware() const
    {
        static_assert(std::is_base_of_v<BelegWare, A>);
        text("bezeichnung", &BelegWare::bezeichnung);
        text("beschreibung", &BelegWare::beschreibung);
        zahl("menge", &BelegWare::menge, 1.0);
        einheit();
        optText("appArtikelId", &BelegWare::appArtikelId);
    }
};

// A new document a supplier sent, for `lieferantId`: a fresh id, and `jetzt` as its own date
// (`datum`), the day it came in, and its creation and change time.
template <typename A>
[[nodiscard]] A
lieferantenEntwurf(const QString &lieferantId, const QDateTime &jetzt, QDateTime A::*datum)
{
    A a;
    a.id = ids::uuid();
    a.lieferantId = lieferantId;
    for (QDateTime *t : {&(a.*datum), &a.eingangsdatum, &a.erstelltAm, &a.geaendertAm})
        *t = jetzt;
    return a;
}

// every value of an enumeration's table in its order
template <typename E, typename D> [[nodiscard]] QList<E> werteVon(const EnumTabelle<E, D> &t)
{
    QList<E> l;
    for (const auto &z : t.zeilen())
        l << z.wert;
    return l;
}

// the highest line number plus 10, or 10 for the first line
template <typename P> [[nodiscard]] qint64 naechstePositionsNummer(const QList<P> &positionen)
{
    qint64 hoechste = 0;
    for (const P &p : positionen)
        hoechste = std::max(hoechste, p.positionsNummer);
    return hoechste + 10;
}

} // namespace belegschema
