#pragma once

#include "logik/belege/EingangsBetraege.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

class Karte;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// The frame of a document's head sheet: title row with its closing tick, a scrolling column
// of cards, and the sheet's size over the page. Each kind adds only its cards and the way its
// fields go back into the record: as a class of its own, or as a list of fields and cards built
// by its page (`setzeAnsicht`).
class KopfBogenRahmen : public QDialog
{
public:
    struct Optionen
    {
        QString name; // the sheet's object name
        QString titel; // window title and heading
        QString schliessenName; // object name of the closing tick
        QString symbol; // optional icon before the heading
    };

    // A field of the sheet, bound to where the page keeps it: a typed text or a date. A kind's
    // sheet lists its fields; the frame builds them, keeps them and shows them again.
    struct Feld
    {
        enum class Art { zeile, absatz, datum };
        QString name;
        QString label;
        Art art = Art::zeile;
        QString platzhalter = {};
        // a regular expression that limits what can be typed (`zeile`)
        QString muster = {};
        // zeile, absatz: the text as typed, kept by the page, so an entry survives the sheet
        QString *text = nullptr;
        // datum: the day shown, the day picked, and where the picker opens without one
        std::function<std::optional<QDate>()> datum = {};
        std::function<void(const QDate &)> setzeDatum = {};
        std::function<QDate()> startDatum = {};
        // beside the field before it, each half the row
        bool neben = false;
        // absatz: lines of height
        int zeilen = 2;
        // a button at the end of the field's row ("PDF/XML wählen")
        QWidget *knopf = {};
        // a small line under the field ("Leer = entspricht Rechnungsdatum")
        QString notiz = {};

        // beside the field before it
        [[nodiscard]] Feld daneben() const
        {
            Feld f = *this;
            f.neben = true;
            return f;
        }
    };
    [[nodiscard]] static Feld zeile(const QString &name,
                                    const QString &label,
                                    QString *text,
                                    const QString &platzhalter = {},
                                    const QString &muster = {});
    // A date of the page's copy; an optional one opens its picker `start` while it is empty.
    [[nodiscard]] static Feld datum(const QString &name, const QString &label, QDateTime &tag);
    [[nodiscard]] static Feld datum(const QString &name,
                                    const QString &label,
                                    std::optional<QDateTime> &tag,
                                    std::function<QDate()> start);
    [[nodiscard]] static Feld absatz(const QString &name,
                                     const QString &label,
                                     QString *text,
                                     const QString &platzhalter = {},
                                     int zeilen = 2);

    // What the amount card edits: the page's typed amounts and how they go onto its copy, after
    // the net or the rate (true) or the gross (false) was typed, and after the discount.
    struct Betraege
    {
        eingangsbetrag::Eingaben *eingaben = nullptr;
        std::function<void(bool ausNetto)> betraege;
        std::function<void()> skonto;
    };
    template <typename T>
    [[nodiscard]] static Betraege betraegeVon(eingangsbetrag::Eingaben &e, T &kopie)
    {
        return {&e,
                [&e, &kopie](bool ausNetto) { eingangsbetrag::betraegeIn(e, kopie, ausNetto); },
                [&e, &kopie] { eingangsbetrag::skontoIn(e, kopie); }};
    }

    KopfBogenRahmen(const Optionen &optionen, QWidget *parent);

    // The sheet `offen` when it is open, raised; else the one `baue` makes, opened over the page
    // and gone once closed.
    static KopfBogenRahmen *oeffne(QPointer<KopfBogenRahmen> &offen,
                                   const std::function<KopfBogenRahmen *()> &baue);

    // The text fields from where the page keeps them, after something else (a file, the
    // supplier's terms) filled them, and the amount card's line with them.
    void zeigeEingaben();
    // The days and what `zeigen` shows, as the copy has them now; typed texts stay.
    void zeige();
    // A sheet built by its page: `geaendert` hears that the user changed field `name` (an
    // amount or the discount has gone onto the copy already), `zeigen` shows what the sheet
    // holds beyond its fields (links, the state's choice).
    void setzeAnsicht(std::function<void(const QString &)> geaendert, std::function<void()> zeigen)
    {
        m_geaendert = std::move(geaendert);
        m_zeigen = std::move(zeigen);
    }

    // A new card under the last one.
    Karte *karte(const QString &titel, const QString &symbol);
    // Closes the column and sizes the sheet to the page it covers.
    void fertig(QWidget *parent);
    // The fields onto `karte`, in rows; what is typed goes to its place at once, a picked day
    // through `setzeDatum`, and then `feldGeaendert` hears of it.
    void felder(Karte *karte, const QList<Feld> &felder);
    // The fields as their places hold them now; the typed texts only `mitTexten`, and only
    // the field `nur` where one is named (the text typed elsewhere keeps its cursor).
    void zeigeFelder(bool mitTexten, const QString &nur = {});
    // the user changed field `name`; an amount or the discount has gone onto the copy already
    virtual void feldGeaendert(const QString &name)
    {
        if (m_geaendert)
            m_geaendert(name);
    }
    // The card "Beträge" under the last one: net, rate and gross, the line that names what
    // cannot be read; fields named `<praefix>Netto`, `Satz`, `Brutto`, `BetragFehler`. Each entry
    // goes onto the copy at once and the other amount follows.
    Karte *betragsKarte(const QString &praefix, Betraege betraege);
    // The discount's rate and days (`<praefix>Skonto`, `<praefix>Frist`) for the kind's own card.
    [[nodiscard]] QList<Feld> skontoFelder() const;
    // "Skonto ziehen bis … — … € sparen." at the end of `karte`, shown by `zeigeSkontoHinweis`
    void skontoHinweis(Karte *karte, const QString &name);
    void zeigeSkontoHinweis(const std::optional<QDateTime> &bis, qint64 betragInCent);
    // The card "Status & Anhang": the state's choice (`<praefix>StatusWahl`, the chosen state's
    // number to `status`), the file's path with the button that chooses one at its end
    // (`<praefix>PdfPfad`, `<praefix>Datei`: `dateiWaehlen`) and the internal note
    // (`<praefix>Notiz`).
    Karte *anhangKarte(const QString &praefix,
                       const QString &symbol,
                       const QString &pfadLabel,
                       QString &pfad,
                       QString &notiz,
                       std::function<void()> dateiWaehlen,
                       std::function<void(int)> status);
    // The states of `alle` in the choice, without `nurAnders` unless the document is in it: that
    // state is reached otherwise only (a rejection or a cancellation, with its reason).
    template <typename S> void zeigeStatus(const QList<S> &alle, S aktuell, S nurAnders)
    {
        QList<std::pair<QString, int>> staende;
        for (S s : alle)
            if (s != nurAnders || s == aktuell)
                staende.append({bezeichnung(s), static_cast<int>(s)});
        zeigeStatus(staende, static_cast<int>(aktuell));
    }
    void zeigeStatus(const QList<std::pair<QString, int>> &staende, int aktuell);

protected:
    // the picked-day range of every date field
    static const QDate ersterTag;
    static const QDate letzterTag;

private:
    QWidget *datumsFeld(const Feld &feld, QWidget *eltern);
    void geaendert(const QString &name);
    void zeigeBetragsFehler();

    QWidget *m_innen;
    QVBoxLayout *m_karten;
    QList<std::pair<Feld, QWidget *>> m_felder;
    bool m_fuellt = false;
    QString m_betrag;
    Betraege m_betraege;
    QLabel *m_betragFehler = nullptr;
    QWidget *m_skontoHinweis = nullptr;
    QLabel *m_skontoText = nullptr;
    QComboBox *m_statusWahl = nullptr;
    std::function<void(const QString &)> m_geaendert;
    std::function<void()> m_zeigen;
};

namespace kopfbogen {

// A field's value onto the record, only when the form has that field: a form that lacks it
// leaves what the record holds.
void text(const QHash<QString, QVariant> &werte, const QString &name, QString &feld);
void schalter(const QHash<QString, QVariant> &werte, const QString &name, bool &feld);

// A field over its label, so that two of them share a row; the label names the field for
// screen readers.
QWidget *mitLabel(const QString &label, QWidget *feld, QWidget *eltern);
// Two fields side by side, each half the row.
QWidget *reihe(QWidget *links, QWidget *rechts, QWidget *eltern);
// A text field with its placeholder; `muster` (a regular expression) limits what can be typed.
QLineEdit *feld(const QString &name, const QString &hinweis, const QString &muster = {});

} // namespace kopfbogen
