#pragma once

#include "models/belege/AnfrageModel.h"
#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"

#include <QHash>
#include <QString>

#include <functional>

class AuftragDatumFeld;
class Formular;
class NotizenEditor;

// The inquiry's head in one sheet: business data, dates, delivery address, texts and head
// notes. Every change goes at once into the copy handed to `aendern`; the page stores it when
// the sheet closes. The business data are a draft's: once sent they are what the supplier
// holds, so they are shown but closed.
class AnfrageKopfBogen final : public KopfBogenRahmen
{
public:
    AnfrageKopfBogen(const AnfrageModel &anfrage,
                     bool geschaeftOffen,
                     std::function<void(const AnfrageModel &)> aendern,
                     QWidget *parent = nullptr);

    // The head's fields of `kopf` onto `ziel`; lines, state and links stay.
    static void uebernimmKopf(AnfrageModel &ziel, const AnfrageModel &kopf);

private:
    void uebernimm();

    AnfrageModel m_kopie;
    std::function<void(const AnfrageModel &)> m_aendern;
    Formular *m_geschaeft;
    Formular *m_abweichend;
    Formular *m_lieferadresse;
    Formular *m_texte;
    NotizenEditor *m_notizen;
    QHash<QString, AuftragDatumFeld *> m_termine;
};
