#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <optional>

// What a form field holds, and so how it is edited and read.
enum class FeldArt {
    text,
    mehrzeilig,
    // a decimal number ("2,5"), read as double
    zahl,
    // an amount in euros ("1.234,56"), read as cents
    geld,
    datum,
    // one of `auswahl`; the value is the chosen text
    auswahl,
    schalter,
    // a rating of 0 to 5 as five stars, read as int
    sterne,
};

// One row of a form: what the user reads, the name the value is read under, the kind of
// field, its first value and a hint below it.
struct FormularZeile
{
    FormularZeile(QString label,
                  QString name,
                  FeldArt art = FeldArt::text,
                  QVariant wert = {},
                  QString hinweis = {},
                  QStringList auswahl = {},
                  bool pflicht = false,
                  QString platzhalter = {})
        : label(std::move(label))
        , name(std::move(name))
        , art(art)
        , wert(std::move(wert))
        , hinweis(std::move(hinweis))
        , auswahl(std::move(auswahl))
        , pflicht(pflicht)
        , platzhalter(std::move(platzhalter))
    {}

    QString label;
    QString name;
    FeldArt art = FeldArt::text;
    QVariant wert;
    QString hinweis;
    QStringList auswahl;
    bool pflicht = false;
    // an example inside an empty text field ("z.B. Samstag-Zuschlag")
    QString platzhalter;
};

// A form built from rows, so a dialog or section states its fields instead of building
// them; `werte()` reads them back by name. Every field's object name is its row's name.
class Formular final : public QWidget
{
    Q_OBJECT

public:
    explicit Formular(const QList<FormularZeile> &zeilen, QWidget *parent = nullptr);

    // text and choice as QString, number as double, amount as qint64 cents, date as QDate,
    // switch as bool, stars as int; a number or amount that cannot be read is missing from the map
    [[nodiscard]] QHash<QString, QVariant> werte() const;
    // The first complaint ("Bezeichnung: Pflichtfeld", "Preis: Betrag eingeben"), or nothing.
    [[nodiscard]] std::optional<QString> pruefe() const;
    [[nodiscard]] QWidget *feld(const QString &name) const { return m_felder.value(name); }
    void setzeWert(const QString &name, const QVariant &wert);

signals:
    void geaendert();

private:
    [[nodiscard]] std::optional<QVariant> lies(const FormularZeile &zeile) const;

    QList<FormularZeile> m_zeilen;
    QHash<QString, QWidget *> m_felder;
};

namespace formular {

// The labels of `werte` in their order, as a choice field offers them.
template <typename Werte> [[nodiscard]] QStringList bezeichnungen(const Werte &werte)
{
    QStringList l;
    for (const auto w : werte)
        l << bezeichnung(w);
    return l;
}

// The value of `werte` whose label `text` is; `sonst` for a text that names none.
template <typename Werte, typename E>
[[nodiscard]] E ausBezeichnung(const QString &text, const Werte &werte, E sonst)
{
    for (const auto w : werte)
        if (bezeichnung(w) == text)
            return w;
    return sonst;
}

} // namespace formular
