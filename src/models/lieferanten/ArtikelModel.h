#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// What kind of goods a catalogue article is; stored by its name.
enum class ArtikelKategorie {
    leuchte,
    elektroinstallation,
    steuerung,
    kabel,
    verteilung,
    sonderverbraucher,
    arbeitsstunde,
    sonstiges,
};

// An article of the general catalogue as it comes from a supplier's data (a BMEcat catalogue),
// beside the numbered own articles: local only, found by its supplier.
struct ArtikelModel
{
    QString id;
    // the supplier's article number; not unique across suppliers
    QString artikelnummer;
    // the maker's article number
    QString hbnNummer;
    QString ean;
    QString bezeichnung;
    QString beschreibung;
    QString hersteller;
    ArtikelKategorie kategorie = ArtikelKategorie::sonstiges;
    QString einheit = QStringLiteral("Stk");
    qint64 verpackungseinheit = 1;
    double listenpreisEur = 0;
    double rabattProzent = 0;
    double einkaufspreisEur = 0;
    QString preisQuelle = QStringLiteral("manuell");
    std::optional<QDateTime> preisStand;
    QString rabattGruppe;
    QString warenGruppe;
    QString etimKlasse;
    QString lieferantId;
    bool bevorzugterLieferant = false;
    QString sapMaterialNummer;
    bool aktiv = true;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    // A new article with a new id, created and changed `jetzt`.
    [[nodiscard]] static ArtikelModel neu(const QDateTime &jetzt);

    // One row of the table "artikel"; what is missing takes the defaults, a time that does
    // not parse `jetzt`.
    [[nodiscard]] static ArtikelModel ausZeile(const QVariantMap &zeile, const QDateTime &jetzt);
    // The row without the owner, which the store adds.
    [[nodiscard]] QVariantMap alsZeile() const;

    friend bool operator==(const ArtikelModel &, const ArtikelModel &) = default;
};

namespace artikelkatalog {

// "leuchte" …; a name outside the list, in another case too, reads as `sonstiges`.
[[nodiscard]] QString name(ArtikelKategorie kategorie);
[[nodiscard]] ArtikelKategorie kategorieAus(const QString &name);

} // namespace artikelkatalog
