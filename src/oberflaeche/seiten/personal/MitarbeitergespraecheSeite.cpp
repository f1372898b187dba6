#include "oberflaeche/seiten/personal/MitarbeitergespraecheSeite.h"

#include "kern/Fehler.h"
#include "models/arbeitszeit/Mitarbeitergespraech.h"
#include "models/firma/MitgliedsEintrag.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/personal/DatumWahl.h"
#include "oberflaeche/seiten/personal/GespraechKarte.h"
#include "oberflaeche/seiten/personal/HrGesperrt.h"
#include "provider/arbeitszeit/MitarbeitergespraechStore.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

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
        koerper()->addWidget(design::text(u"Typ"_s, TextStil::hinweis, this));
        m_typ = new QComboBox(this);
        m_typ->setObjectName(u"gespraechDialogTyp"_s);
        for (GespraechsTyp t : gespraech::typen())
            m_typ->addItem(gespraech::label(t), static_cast<int>(t));
        koerper()->addWidget(m_typ);
        m_datumKnopf = design::konturKnopf({}, this, u"calendar_today"_s);
        m_datumKnopf->setObjectName(u"gespraechDialogDatum"_s);
        koerper()->addWidget(m_datumKnopf);
        connect(m_datumKnopf, &QPushButton::clicked, this, [this] {
            personalseiten::waehleDatum(this,
                                        u"Datum"_s,
                                        QDate(2020, 1, 1),
                                        QDate(2099, 1, 1),
                                        m_datum.date(),
                                        [d = QPointer<GespraechDialog>(this)](const QDate &tag) {
                                            if (!d)
                                                return;
                                            d->m_datum =
                                                QDateTime(tag, QTime(0, 0), d->m_store.zone());
                                            d->beschriften();
                                        });
        });
        beschriften();
    }

protected:
    std::optional<QString> pruefen() override
    {
        try {
            m_store.hinzufuegen(m_slotNr,
                                m_datum,
                                static_cast<GespraechsTyp>(m_typ->currentData().toInt()),
                                m_mitglied.email);
        } catch (const std::exception &e) {
            return fehlerText(e);
        }
        return std::nullopt;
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
    : SeitenRahmen({u"Mitarbeitergespräche"_s,
                    1500,
                    [r = QPointer<Router>(router)] {
                        if (r)
                            r->pop();
                    },
                    true},
                   parent)
    , m_store(store)
    , m_slotNr(slotNr)
{
    setObjectName(u"mitarbeitergespraecheSeite"_s);
    setzeSymbol(u"forum"_s, Ton::primaer);
    m_neu = design::primaerKnopf(u"Neues Gespräch"_s, this, u"add"_s, Ton::erfolg);
    m_neu->setObjectName(u"gespraechNeu"_s);
    inhalt()->addWidget(m_neu, 0, Qt::AlignRight);
    m_listenFeld = new QWidget(inhaltsWidget());
    m_liste = new QVBoxLayout(m_listenFeld);
    m_liste->setContentsMargins(0, 0, 0, abstaende::fussFreiraum);
    m_liste->setSpacing(abstaende::normal);
    inhalt()->addWidget(m_listenFeld);
    // a short list stays at the top instead of spreading its cards' lines over the page
    inhalt()->addStretch(1);
    connect(m_neu, &QPushButton::clicked, this, &MitarbeitergespraecheSeite::zeigeNeuesGespraech);
    connect(&m_store,
            &MitarbeitergespraechStore::geaendert,
            this,
            &MitarbeitergespraecheSeite::neuZeichnen);
    neuZeichnen();
}

void MitarbeitergespraecheSeite::neuZeichnen()
{
    if (m_hinweis) {
        // hidden at once: it stays until the event loop deletes it
        m_liste->removeWidget(m_hinweis);
        m_hinweis->hide();
        m_hinweis->deleteLater();
        m_hinweis = nullptr;
    }
    const auto hinweis = [this](QWidget *w) {
        m_hinweis = w;
        m_liste->addWidget(w);
    };
    const auto mittig = [this, &hinweis](const QString &text, const QString &name) {
        auto *zeile = design::text(text, TextStil::hinweis, m_listenFeld);
        zeile->setObjectName(name);
        zeile->setAlignment(Qt::AlignCenter);
        zeile->setWordWrap(true);
        hinweis(zeile);
    };
    const bool darf = m_store.darfSehen();
    const QList<Mitarbeitergespraech> liste = m_store.liste(m_slotNr);
    // cards of talks that are gone go; the others stay with their state
    for (auto it = m_karten.begin(); it != m_karten.end();) {
        const bool bleibt = std::any_of(
            liste.cbegin(), liste.cend(), [&](const auto &g) { return g.id == it.key(); });
        if (bleibt && it.value()) {
            ++it;
            continue;
        }
        if (it.value()) {
            m_liste->removeWidget(it.value());
            it.value()->hide();
            it.value()->deleteLater();
        }
        it = m_karten.erase(it);
    }
    if (!darf) {
        setzeUntertitel({});
        m_neu->hide();
        hinweis(personalseiten::hrGesperrt(m_listenFeld));
        return;
    }
    const std::optional<MitgliedsEintrag> mitglied = m_store.mitglied(m_slotNr);
    QString wer = u"Mitarbeiter"_s;
    if (mitglied)
        wer = !mitglied->anzeigeName().isEmpty() ? mitglied->anzeigeName()
            : !mitglied->email.isEmpty()         ? mitglied->email
                                                 : wer;
    setzeUntertitel(wer);
    m_neu->setVisible(mitglied.has_value());
    if (const auto &fehler = m_store.ladeFehler()) {
        mittig(u"Fehler: "_s + *fehler, u"gespraechFehler"_s);
        return;
    }
    if (liste.isEmpty()) {
        mittig(u"Noch keine Gespräche dokumentiert.\n\nFAB unten: Jahresgespräch, "
               u"Probezeit-Gespräch oder Feedback erfassen."_s,
               u"gespraechLeer"_s);
        return;
    }
    int platz = 0;
    for (const Mitarbeitergespraech &g : liste) {
        QPointer<GespraechKarte> &karte = m_karten[g.id];
        if (!karte)
            karte = new GespraechKarte(m_store, g, m_listenFeld);
        else
            karte->zeige(g);
        m_liste->removeWidget(karte);
        m_liste->insertWidget(platz++, karte);
    }
}

void MitarbeitergespraecheSeite::zeigeNeuesGespraech()
{
    const std::optional<MitgliedsEintrag> mitglied = m_store.mitglied(m_slotNr);
    if (!mitglied)
        return;
    auto *dialog = new gespraechsseite::GespraechDialog(m_store, m_slotNr, *mitglied, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
