#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

class Mitarbeiterkreis;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class Router;

// The kinds of reference letter, in the order of the choice.
enum class ZeugnisTyp { zwischenzeugnis, endzeugnis, qualifiziertesEndzeugnis };

// HR's workspace for one employee's reference letter: the kind, the letter's text typed or
// pasted, and a copy to the clipboard. Nothing is stored; the automatic proposal is not available
// here and its button stays off. A letter is personal data, so the page is HR's only.
class ZeugnisGeneratorSeite final : public SeitenRahmen
{
public:
    ZeugnisGeneratorSeite(Mitarbeiterkreis &kreis,
                          int slotNr,
                          Router *router,
                          QWidget *parent = nullptr);

    [[nodiscard]] ZeugnisTyp typ() const { return m_typ; }

private:
    void neuZeichnen();
    void textGeaendert();

    Mitarbeiterkreis &m_kreis;
    int m_slotNr;
    ZeugnisTyp m_typ = ZeugnisTyp::qualifiziertesEndzeugnis;
    QWidget *m_koerper = nullptr;
    QPushButton *m_generieren = nullptr;
    QPushButton *m_kopieren = nullptr;
    QPlainTextEdit *m_text = nullptr;
    // the letter survives a redraw of the page, not its closing
    QString m_entwurf;
    bool m_gesperrt = true;
};
