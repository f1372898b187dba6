#include "oberflaeche/seiten/personal/MitarbeitergespraecheSeite.h"

#include "kern/Fehler.h"
#include "models/arbeitszeit/Mitarbeitergespraech.h"
#include "models/firma/MitgliedsEintrag.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/seiten/personal/DatumWahl.h"
#include "oberflaeche/seiten/personal/GespraechKarte.h"
#include "provider/arbeitszeit/MitarbeitergespraechStore.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace gespraechsseite {

// A new talk of the chosen type and date: the date starts at now, a picked day is its
// midnight.
class GespraechDialog final : public DialogRahmen
{
public:
    GespraechDialog(MitarbeitergespraechStore &store,
                    int slotNr,
                    MitgliedsEintrag mitglied,
                    QWidget *parent)
        : DialogRahmen({u"Neues Gespräch"_s, u"Anlegen"_s}, parent)
        , m_store(store)
        , m_slotNr(slotNr)
        , m_mitglied(std::move(mitglied))
        , m_datum(store.jetzt())
    {
        setObjectName(u"gespraechDialog"_s);
        m_typ = personalseiten::auswahl(
            *this, u"Typ"_s, u"gespraechDialogTyp"_s, gespraech::typen(), gespraech::label);
        m_datumKnopf = design::konturKnopf({}, this, u"calendar_today"_s);
        m_datumKnopf->setObjectName(u"gespraechDialogDatum"_s);
        koerper()->addWidget(m_datumKnopf);
        connect(m_datumKnopf, &QPushButton::clicked, this, [this] {
            personalseiten::waehleTag(this,
                                      u"Datum"_s,
                                      QDate(2020, 1, 1),
                                      QDate(2099, 1, 1),
                                      m_datum.date(),
                                      m_store.zone(),
                                      [this](const QDateTime &zeit) {
                                          m_datum = zeit;
                                          beschriften();
                                      });
        });
        beschriften();
    }

protected:
    std::optional<QString> pruefen() override
    {
        return personalseiten::versuche([this] {
            m_store.hinzufuegen(m_slotNr,
                                m_datum,
                                personalseiten::gewaehlt<GespraechsTyp>(m_typ),
                                m_mitglied.email);
        });
    }

private:
    void beschriften() { m_datumKnopf->setText(u"Datum: "_s + m_datum.toString(u"dd.MM.yyyy"_s)); }

    MitarbeitergespraechStore &m_store;
    int m_slotNr;
    MitgliedsEintrag m_mitglied;
    QDateTime m_datum;
    QComboBox *m_typ;
    QPushButton *m_datumKnopf;
};

} // namespace gespraechsseite

MitarbeitergespraecheSeite::MitarbeitergespraecheSeite(MitarbeitergespraechStore &store,
                                                       int slotNr,
                                                       Router *router,
                                                       QWidget *parent)
    : PersonalSatzSeite({u"Mitarbeitergespräche"_s,
                         u"forum"_s,
                         u"mitarbeitergespraecheSeite"_s,
                         u"gespraechFehler"_s,
                         u"Noch keine Gespräche dokumentiert.\n\nFAB unten: Jahresgespräch, "
                         u"Probezeit-Gespräch oder Feedback erfassen."_s,
                         u"gespraechLeer"_s,
                         {u"Neues Gespräch"_s, u"gespraechNeu"_s, u"add"_s, Ton::erfolg},
                         {},
                         abstaende::fussFreiraum,
                         false,
                         true},
                        quelle(store, slotNr),
                        router,
                        parent)
    , m_store(store)
    , m_slotNr(slotNr)
{
    neuZeichnen();
}

void MitarbeitergespraecheSeite::vorZeichnen()
{
    // cards of talks that are gone go; the others stay with their state
    const QList<Mitarbeitergespraech> liste = m_store.liste(m_slotNr);
    for (auto it = m_karten.begin(); it != m_karten.end();) {
        const bool bleibt = std::any_of(
            liste.cbegin(), liste.cend(), [&](const auto &g) { return g.id == it.key(); });
        if (bleibt && it.value()) {
            ++it;
            continue;
        }
        if (it.value()) {
            feld()->removeWidget(it.value());
            it.value()->hide();
            it.value()->deleteLater();
        }
        it = m_karten.erase(it);
    }
}

bool MitarbeitergespraecheSeite::zeichneSaetze(QVBoxLayout *spalte, QWidget *koerper)
{
    (void)spalte;
    (void)koerper;
    // the cards stand in the page's column, before what is drawn anew, so they keep their state
    const QList<Mitarbeitergespraech> liste = m_store.liste(m_slotNr);
    QWidget *eltern = feld()->parentWidget();
    int platz = 0;
    for (const Mitarbeitergespraech &g : liste) {
        QPointer<GespraechKarte> &karte = m_karten[g.id];
        if (!karte)
            karte = new GespraechKarte(m_store, g, eltern);
        else
            karte->zeige(g);
        feld()->removeWidget(karte);
        feld()->insertWidget(platz++, karte);
    }
    return !liste.isEmpty();
}

void MitarbeitergespraecheSeite::neu()
{
    const std::optional<MitgliedsEintrag> mitglied = m_store.mitglied(m_slotNr);
    if (!mitglied)
        return;
    auto *dialog = new gespraechsseite::GespraechDialog(m_store, m_slotNr, *mitglied, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
