#pragma once

#include "kern/Fehler.h"
#include "models/firma/MitgliedsEintrag.h"
#include "oberflaeche/design/SeitenRahmen.h"

#include <QComboBox>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class DialogRahmen;
class PersonalStoreBasis;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class Router;

// The frame of a page of staff records: the title with its symbol, whose records they are
// below it, the add button, and the records drawn again whenever the store changes — HR's lock
// without the kind's right, the load's failure, the empty text or the kind's cards. A kind
// gives its texts, names and store questions (`Optionen`) and draws its cards; it calls
// `neuZeichnen` at the end of its constructor, once its own members stand.
class PersonalSatzSeite : public SeitenRahmen
{
public:
    // The add button: above the records or below them, right-aligned.
    struct Neu
    {
        QString text;
        QString name;
        QString symbol = QStringLiteral("add");
        Ton ton = Ton::primaer;
        bool oben = true;
    };
    // How the page asks the kind's store.
    struct Quelle
    {
        const PersonalStoreBasis *store = nullptr;
        std::function<bool()> darfSehen;
        std::function<std::optional<QString>()> ladeFehler;
        // whose records they are; unset on a page of the whole company, whose add button
        // then always shows
        std::function<std::optional<MitgliedsEintrag>()> mitglied = {};
    };
    struct Optionen
    {
        QString titel;
        QString symbol;
        // the page's object name
        QString name;
        QString fehlerName;
        QString leer;
        QString leerName;
        Neu neu;
        // the subtitle of a page of the whole company
        QString untertitel = {};
        // the space below the last record
        int fussAbstand = 0;
        // the records take the height the page has (a list with tabs)
        bool fuellt = false;
        // a short list stays at the top instead of spreading over the page
        bool obenHalten = false;
    };

    // What the page asks a store of one member's records (`darfSehen()` or `darfSehen(slotNr)`).
    template <typename Store> [[nodiscard]] static Quelle quelle(const Store &store, int slotNr)
    {
        Quelle q;
        q.store = &store;
        if constexpr (requires { store.darfSehen(slotNr); })
            q.darfSehen = [&store, slotNr] { return store.darfSehen(slotNr); };
        else
            q.darfSehen = [&store] { return store.darfSehen(); };
        q.ladeFehler = [&store] { return store.ladeFehler(); };
        q.mitglied = [&store, slotNr] { return store.mitglied(slotNr); };
        return q;
    }

    void neuZeichnen();
    [[nodiscard]] QPushButton *neuKnopf() const { return m_neu; }

protected:
    PersonalSatzSeite(Optionen optionen, Quelle quelle, Router *router, QWidget *parent);

    // The column of the records; a kind that keeps its cards over a redraw puts them here, in
    // front of what is drawn anew.
    [[nodiscard]] QVBoxLayout *feld() const { return m_feldSpalte; }
    // Draws the records into `spalte` of `koerper`; false when there are none, for the empty
    // text.
    virtual bool zeichneSaetze(QVBoxLayout *spalte, QWidget *koerper) = 0;
    // before every drawing, whatever it shows
    virtual void vorZeichnen() {}
    // the add button's action
    virtual void neu() = 0;

private:
    const Optionen m_optionen;
    const Quelle m_quelle;
    QPushButton *m_neu;
    QWidget *m_feld;
    QVBoxLayout *m_feldSpalte;
    QWidget *m_koerper = nullptr;
};

// Parts the staff pages' cards and sheets share.
namespace personalseiten {

// "Anna Muster", else her address, else "Mitarbeiter"
[[nodiscard]] QString wer(const std::optional<MitgliedsEintrag> &mitglied);
// a flat symbol button of a card's row
[[nodiscard]] QToolButton *
symbolKnopf(const QString &symbolName, const QString &tipp, const QString &name, QWidget *eltern);
// a labelled line of input in a sheet's body
[[nodiscard]] QLineEdit *
eingabe(DialogRahmen &dialog, const QString &beschriftung, const QString &name);
// a labelled, empty choice in a sheet's body; `auswahl` fills it
[[nodiscard]] QComboBox *
wahlFeld(DialogRahmen &dialog, const QString &beschriftung, const QString &name);

// A labelled choice of a record's kinds (`werte`, each shown by `label`) in a sheet's body,
// `start` chosen where given; `gewaehlt` reads it back.
template <typename E, typename Label>
[[nodiscard]] QComboBox *auswahl(DialogRahmen &dialog,
                                 const QString &beschriftung,
                                 const QString &name,
                                 const QList<E> &werte,
                                 Label label,
                                 std::optional<E> start = std::nullopt)
{
    QComboBox *wahl = wahlFeld(dialog, beschriftung, name);
    for (E wert : werte)
        wahl->addItem(label(wert), static_cast<int>(wert));
    if (start)
        wahl->setCurrentIndex(wahl->findData(static_cast<int>(*start)));
    return wahl;
}
template <typename E> [[nodiscard]] E gewaehlt(const QComboBox *wahl)
{
    return static_cast<E>(wahl->currentData().toInt());
}

// A sheet's step on its store: the refusal as the sheet shows it over the input, or nothing
// when the step went through.
template <typename F> [[nodiscard]] std::optional<QString> versuche(F schritt)
{
    try {
        schritt();
    } catch (const std::exception &e) {
        return fehlerText(e);
    }
    return std::nullopt;
}

} // namespace personalseiten
