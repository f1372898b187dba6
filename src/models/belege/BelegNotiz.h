#pragma once

#include "kern/json/Json.h"
#include "kern/json/LeseKontext.h"

#include <QList>
#include <QString>

// Where a document note is printed: internal only, or on one of the customer's, the
// supplier's or the stock's papers. A note may go to several of them.
enum class BelegNotizKategorie { intern, kunde, lieferant, lager };

enum class BelegNotizZielgruppe {
    intern,
    kundeAngebot,
    kundeAuftragsbestaetigung,
    kundeRechnung,
    kundeMahnung,
    kundeGutschrift,
    kundeReklamation,
    kundeLieferscheinStrecke,
    kundeWartungsvertrag,
    lieferantAnfrage,
    lieferantBestellung,
    lieferantReklamation,
    lagerWareneingang,
    lagerLieferscheinAnLager,
};

// The kinds whose older notes carried one audience text ("zielgruppe") instead of tags; each
// reads that text in its own way.
enum class BelegNotizAltform { keine, anfrage, angebot, auftrag, bestellung, rechnung };

// The tags keep the order in which they were chosen; a tag is held at most once.
using BelegNotizTags = QList<BelegNotizZielgruppe>;

struct BelegNotiz
{
    QString id;
    BelegNotizTags tags;
    QString text;
    bool operator==(const BelegNotiz &) const = default;

    [[nodiscard]] bool fuer(BelegNotizZielgruppe zielgruppe) const
    {
        return tags.contains(zielgruppe);
    }
};

namespace belegnotiz {

[[nodiscard]] BelegNotizKategorie kategorie(BelegNotizZielgruppe z);
[[nodiscard]] QString name(BelegNotizZielgruppe z);
// chip label and tooltip
[[nodiscard]] QString kurz(BelegNotizZielgruppe z);
[[nodiscard]] QString beschreibung(BelegNotizZielgruppe z);
[[nodiscard]] QString kategorieLabel(BelegNotizKategorie k);
[[nodiscard]] QList<BelegNotizZielgruppe> tagsDerKategorie(BelegNotizKategorie k);

[[nodiscard]] json::Json tagsZuJson(const BelegNotizTags &tags);
// A list's elements that name a tag, in list order, each once; anything but a list gives none.
[[nodiscard]] BelegNotizTags tagsAusJson(const json::Json &wert);
// The tags an older note's single audience stands for; an absent text reads like an unknown one.
[[nodiscard]] BelegNotizTags ausAltform(BelegNotizAltform art, const QString &zielgruppe);
// A tap on a chip: removes the tag, or adds it at the end.
[[nodiscard]] BelegNotizTags umschalten(BelegNotizTags tags, BelegNotizZielgruppe z);

// A note map: `tags` when it holds them (not null), else the kind's reading of `zielgruppe`;
// without an id a new one.
[[nodiscard]] BelegNotiz lese(const json::Json &j, BelegNotizAltform art);
[[nodiscard]] json::Json schreibe(const BelegNotiz &notiz);
// The notes printed on one kind of paper, in their order.
[[nodiscard]] QList<BelegNotiz> fuer(const QList<BelegNotiz> &notizen, BelegNotizZielgruppe z);

// A document's notes as a row's JSON text or a cloud array; anything else, and elements that
// are no maps, give nothing. Older notes carried one audience text instead of tags.
[[nodiscard]] QList<BelegNotiz>
listeLesen(const json::Json &j, const json::LeseKontext &k, BelegNotizAltform art);
[[nodiscard]] json::Json listeSchreiben(const QList<BelegNotiz> &notizen);
template <BelegNotizAltform A>
QList<BelegNotiz> listeLesenAls(const json::Json &j, const json::LeseKontext &k)
{
    return listeLesen(j, k, A);
}

} // namespace belegnotiz
