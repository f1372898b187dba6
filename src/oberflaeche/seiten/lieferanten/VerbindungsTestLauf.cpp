#include "oberflaeche/seiten/lieferanten/VerbindungsTestLauf.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/KnopfKreisel.h"

#include <QPushButton>
#include <QSizePolicy>
#include <QWidget>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
constexpr int ergebnisDauerMs = 5000;
}

VerbindungsTestLauf::VerbindungsTestLauf(QWidget *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{}

bool VerbindungsTestLauf::starte(const QString &schluessel, const Test &test)
{
    if (!m_laufend.isEmpty())
        return false;
    m_laufend = schluessel;
    emit geaendert();
    QPointer<VerbindungsTestLauf> da(this);
    // a test may answer at once or later, but it answers once
    auto erledigt = std::make_shared<bool>(false);
    const auto antwort = [da, erledigt](const verbindungstest::Ergebnis &e) {
        if (*erledigt || !da)
            return;
        *erledigt = true;
        da->fertig(e);
    };
    try {
        test(antwort);
    } catch (...) {
        antwort(verbindungstest::fehlschlag(u"Unerwarteter Fehler: "_s
                                            + fehlerText(std::current_exception())));
    }
    return true;
}

void VerbindungsTestLauf::fertig(const verbindungstest::Ergebnis &ergebnis)
{
    m_laufend.clear();
    emit geaendert();
    if (!m_dialog)
        return;
    const auto art = ergebnis.erfolg ? Hinweisleiste::Art::erfolg
        : ergebnis.warnung           ? Hinweisleiste::Art::warnung
                                     : Hinweisleiste::Art::fehler;
    Hinweisleiste::zeigeIn(m_dialog, ergebnis.nachricht, art, ergebnisDauerMs);
}

QPushButton *
VerbindungsTestLauf::knopf(const QString &schluessel, Ton ton, const Test &test, QWidget *eltern)
{
    auto *k = design::konturKnopf(u"Verbindung testen"_s, eltern, u"lan"_s);
    k->setObjectName(schluessel + u"Test"_s);
    k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    design::setzeKonturTon(k, ton);
    auto *kreisel = new KnopfKreisel(k, AppDesign::tonFarbe(ton, AppDesign::istDunkel(eltern)));
    connect(k, &QPushButton::clicked, this, [this, schluessel, test] { starte(schluessel, test); });
    connect(this, &VerbindungsTestLauf::geaendert, k, [this, k, kreisel, schluessel] {
        const bool meiner = m_laufend == schluessel;
        k->setText(meiner ? u"Teste …"_s : u"Verbindung testen"_s);
        k->setEnabled(!meiner);
        if (meiner)
            kreisel->starte();
        else
            kreisel->halte();
    });
    return k;
}
