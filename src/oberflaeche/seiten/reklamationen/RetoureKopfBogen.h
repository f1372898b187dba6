#pragma once

#include "models/belege/RetoureModel.h"
#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"
#include "oberflaeche/seiten/reklamationen/RueckgabeKopfTeile.h"

#include <QString>

#include <functional>
#include <optional>

class Formular;
class QLabel;

// The return's head in one sheet: the documents it refers to (shown, never edited here), the
// main reason, the supplier's credit note, the texts and the head notes. Every change goes at
// once into the page's copy, so the page's sums follow the typing; the page stores it later.
class RetoureKopfBogen final : public KopfBogenRahmen
{
public:
    struct Anbindung : rueckgabekopf::Anbindung<RetoureModel>
    {
        // an amount typed that does not read: kept by the page, which saves nothing meanwhile
        std::optional<QString> &unlesbarerBetrag;
        // the page shows or clears the amount's complaint
        std::function<void()> betragGeprueft;
    };

    RetoureKopfBogen(Anbindung anbindung, QWidget *parent);

    // "Bestellung: B-1", one line per reference set, or that there is none
    [[nodiscard]] static QStringList bezugsZeilen(const RetoureModel &r);

private:
    void aendere(const std::function<void(RetoureModel &)> &aenderung);

    Anbindung m_an;
    Formular *m_grund;
    Formular *m_gutschrift;
    QLabel *m_betragFehler;
};
