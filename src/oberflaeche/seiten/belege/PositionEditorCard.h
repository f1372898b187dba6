#pragma once

#include "models/belege/BestellEinheit.h"
#include "provider/artikel/AppArtikel.h"

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ArtikelSuchZeile;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// The editor of one document line for every document kind that edits its lines in place.
// The card holds no line: the page describes what to show in `Angaben` and gets every change
// back as the field's whole text; it changes its line and describes the card anew. Fields the
// description leaves out are not shown. The card keeps only whether its notes are open.
class PositionEditorCard final : public QFrame
{
    Q_OBJECT

public:
    using TextRueckruf = std::function<void(const QString &)>;

    // A number field: its text and where its edits go; shown only with both. `fertig` gets
    // the text when the user leaves the field or presses Return, and only when he typed into
    // it since it was last filled: tabbing through a field changes nothing.
    struct Feld
    {
        QString text;
        TextRueckruf geaendert;
        TextRueckruf fertig = {};
    };

    // What a kind of document adds to the card or leaves out; most take it as it stands.
    struct Zuschnitt
    {
        // a lock before "VK €": the sale price is typed only while it is fixed by hand
        bool vkSperre = false;
        // the border turns red while the line links no own article
        bool rotOhneArtikel = false;
        // off where the page searches articles for the chosen line in a row of its own
        bool suchZeile = true;
        QString portoLabel = QStringLiteral("Porto €");
        // the notes toggle of a line without notes
        QString ohneNotizen = QStringLiteral("Notizen");
        // a line with notes starts with them open; off: only the toggle opens them
        bool notizenOffen = true;
    };

    struct Angaben
    {
        // the own article linked to the line; its number is shown in a chip
        std::optional<QString> appArtikelId;
        // the designation in the search line and where its typing goes
        QString bezeichnung;
        TextRueckruf onBezeichnung;
        std::function<void(const AppArtikel &)> onArtikel;
        // without it the chip does nothing when tapped and the row has no settings button
        std::function<void()> onErweiterteSuche;
        // shown side by side, equally wide, under the head; the card takes them over
        QList<QWidget *> zusatzFelder;
        Feld menge;
        BestellEinheit bestellEinheit = BestellEinheit::stueck;
        double verpackungsmenge = 1;
        std::function<void(BestellEinheit)> onBestellEinheit;
        // the base unit of the packing hint; the order unit's short label when absent
        std::optional<QString> einheit;
        std::optional<Feld> ek;
        std::optional<Feld> aufschlag;
        std::optional<Feld> vk;
        std::optional<Feld> ziel;
        std::optional<Feld> porto;
        // with the cut's lock: whether the sale price is fixed, and the lock's tap
        bool vkFest = false;
        std::function<void()> onVkSperre;
        // shown instead of the number row, the packing hint and the total (a heading says it
        // carries no price)
        QString ohneZahlen;
        bool mitNotizen = true;
        // after the notes toggle (a supplier chip); the card takes it over
        QWidget *zusatzAktion = nullptr;
        // shown while the notes are open; the card takes it over
        QWidget *notizenEditor = nullptr;
        qint64 summeInCent = 0;
        int notizenAnzahl = 0;
        // at the head's left (the line number badge); the card takes it over
        QWidget *kopf = nullptr;
        // at the head's right, before the remove button (a line's menu); the card takes it over
        QWidget *kopfEnde = nullptr;
        // off for a line that links no article (a heading): the search row is not shown
        bool mitSuche = true;
        std::function<void()> onEntfernen;
    };

    explicit PositionEditorCard(const AppArtikelService *artikel, QWidget *parent = nullptr);
    PositionEditorCard(const AppArtikelService *artikel, QWidget *parent, Zuschnitt zuschnitt);

    // Shows the line as described. Field texts that did not change keep their cursor; controls
    // handed over before are replaced by the new ones.
    void setze(Angaben angaben);

    [[nodiscard]] bool notizenAuf() const { return m_notizenAuf; }
    [[nodiscard]] ArtikelSuchZeile *suchZeile() const { return m_suche; }
    [[nodiscard]] QLabel *verpackungsHinweis() const { return m_packHinweis; }
    [[nodiscard]] QToolButton *notizenKnopf() const { return m_notizenKnopf; }
    [[nodiscard]] QToolButton *vkSperre() const { return m_vkSperre; }

private:
    QLineEdit *neuesFeld(const QString &name, const QString &label, int breite);
    void zeigeFeld(QLineEdit *feld, const std::optional<Feld> &angabe);
    void zeigeHinweise();
    void zeigeNotizen();

    void zeigeSperre(bool dunkel);

    Zuschnitt m_zuschnitt;
    Angaben m_angaben;
    bool m_gesetzt = false;
    bool m_notizenAuf = false;

    QHBoxLayout *m_kopfZeile;
    QWidget *m_kopf = nullptr;
    QWidget *m_kopfEnde = nullptr;
    ArtikelSuchZeile *m_suche;
    QToolButton *m_entfernen;
    QWidget *m_zusatzZeile;
    QHBoxLayout *m_zusatzLayout;
    QLineEdit *m_menge;
    QComboBox *m_vpe;
    QLineEdit *m_ek;
    QLineEdit *m_aufschlag;
    QLineEdit *m_vk;
    QToolButton *m_vkSperre;
    QWidget *m_zahlen;
    QLabel *m_ohneZahlen;
    QWidget *m_db;
    QLabel *m_dbWert;
    QLineEdit *m_ziel;
    QLineEdit *m_porto;
    QLabel *m_packHinweis;
    // why the typed quantity or price is refused; hidden while they read
    QLabel *m_eingabeFehler;
    QHBoxLayout *m_fussZeile;
    QToolButton *m_notizenKnopf;
    QWidget *m_zusatzAktion = nullptr;
    QLabel *m_summe;
    QVBoxLayout *m_notizenPlatz;
    QWidget *m_notizenEditor = nullptr;
};

namespace positioneditor {

// A field's text as the card reads it for its hints: "," as the decimal point, anything that
// is not a number is 0.
[[nodiscard]] double zahl(const QString &text);
// "DB" of the margin box: (v − e) ÷ v × 100 to one decimal, "20.0 %"; nothing unless both
// prices are above 0.
[[nodiscard]] std::optional<QString> deckungsbeitrag(const QString &ek, const QString &vk);
// The packing hint with, for a quantity above 0, how many order units to order:
// "1 Karton = 10 Stk  →  3× Karton bestellen".
[[nodiscard]] QString packHinweis(BestellEinheit einheit,
                                  double verpackungsmenge,
                                  const std::optional<QString> &basis,
                                  const QString &menge);
// "Σ 12,50 €"; empty for 0 or less.
[[nodiscard]] QString summe(qint64 cent);
// A money field's text as cents, as a German user types it ("1.250" is 1250 €, "12.50" and
// "12,50" are 12,50 €), half away from zero; 0 for an empty text. None for a text that is no
// amount, a negative one or one beyond the largest amount: the line keeps its price then.
[[nodiscard]] std::optional<qint64> cent(const QString &text);

} // namespace positioneditor
