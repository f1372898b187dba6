#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "logik/kunden/Besprechungen.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/design/AktionsReihe.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/kunden/KundeBesprechungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum AufnahmeSeite { aufnahmeVorbereitung, aufnahmeLaeuft, aufnahmeWarten, aufnahmeZuordnung };

QWidget *aufnahmeSeite(QStackedWidget *stapel, const QString &kopf, QVBoxLayout **spalte)
{
    auto *seite = new QWidget(stapel);
    *spalte = new QVBoxLayout(seite);
    auto *k = design::text(kopf, TextStil::abschnitt, seite);
    k->setWordWrap(true);
    (*spalte)->addWidget(k);
    stapel->addWidget(seite);
    return seite;
}

QPushButton *aufnahmeKnopf(QPushButton *k, const QString &name)
{
    k->setObjectName(name);
    return k;
}

} // namespace

KundeBesprechungsAufnahmeDialog::KundeBesprechungsAufnahmeDialog(const KundenSeitenDienste &dienste,
                                                                 const KundeModel &kunde,
                                                                 QWidget *parent)
    : QDialog(parent)
    , m_dienste(dienste)
    , m_kundeId(kunde.id)
    , m_datum(dienste.uhr.jetzt())
    , m_rekorder(dienste.neuerRekorder())
{
    setObjectName(u"besprechungAufnahmeDialog"_s);
    setWindowTitle(u"Besprechung aufnehmen"_s);
    static KeineTranskription keine;
    Transkription &transkription = m_dienste.transkription ? *m_dienste.transkription : keine;
    m_ablauf =
        std::make_unique<AufnahmeAblauf>(*m_rekorder,
                                         transkription,
                                         m_dienste.uhr,
                                         AufnahmeAblauf::Optionen {m_dienste.aufnahmeOrdner});
    auto *spalte = new QVBoxLayout(this);
    m_stapel = new QStackedWidget(this);
    spalte->addWidget(m_stapel);
    baueVorbereitung();

    QVBoxLayout *s = nullptr;
    aufnahmeSeite(m_stapel, u"Aufnahme läuft"_s, &s);
    m_zeit = design::text(u"00:00"_s, TextStil::titel, m_stapel);
    m_zeit->setObjectName(u"aufnahmeZeit"_s);
    s->addWidget(m_zeit, 0, Qt::AlignHCenter);
    auto *reihe = new design::AktionsReihe({}, m_stapel);
    auto *verwerfen1 =
        aufnahmeKnopf(design::konturKnopf(u"Verwerfen"_s, reihe), u"aufnahmeAbbrechen"_s);
    connect(verwerfen1, &QPushButton::clicked, this, &QDialog::reject);
    reihe->fuegeHinzu(verwerfen1);
    auto *stopp = aufnahmeKnopf(
        design::primaerKnopf(u"Stopp & Transkribieren"_s, reihe, u"stop"_s, Ton::fehler),
        u"aufnahmeStoppen"_s);
    connect(stopp, &QPushButton::clicked, this, [this] {
        QStringList namen;
        for (const auto *f : std::as_const(m_teilnehmer))
            namen << f->text();
        m_ablauf->stoppe(namen);
    });
    reihe->fuegeHinzu(stopp);
    s->addStretch();
    s->addWidget(reihe);

    aufnahmeSeite(m_stapel, u"Transkription läuft …"_s, &s);
    auto *warten = design::text(u"Sprecher werden erkannt"_s, TextStil::hinweis, m_stapel);
    warten->setObjectName(u"aufnahmeWarten"_s);
    s->addWidget(warten);
    auto *ohne = aufnahmeKnopf(design::konturKnopf(u"Ohne Transkript fortfahren"_s, m_stapel),
                               u"aufnahmeOhneTranskript"_s);
    connect(ohne, &QPushButton::clicked, this, [this] { m_ablauf->ohneTranskript(); });
    s->addStretch();
    s->addWidget(ohne, 0, Qt::AlignRight);

    m_zuordnung = aufnahmeSeite(m_stapel, u"Sprecher zuordnen"_s, &s);
    connect(m_ablauf.get(), &AufnahmeAblauf::phaseGeaendert, this, [this](AufnahmeAblauf::Phase p) {
        phase(p);
    });
    connect(m_ablauf.get(), &AufnahmeAblauf::sekundenGeaendert, this, [this](qint64 sek) {
        m_zeit->setText(besprechungen::zeit(sek * 1000));
    });
    setMinimumWidth(360);
    resize(440, 420);
}

KundeBesprechungsAufnahmeDialog::~KundeBesprechungsAufnahmeDialog()
{
    // The run stops the recorder it holds before the recorder goes.
    m_ablauf.reset();
}

void KundeBesprechungsAufnahmeDialog::baueVorbereitung()
{
    QVBoxLayout *s = nullptr;
    aufnahmeSeite(m_stapel, u"Besprechung vorbereiten"_s, &s);
    s->addWidget(design::text(u"Bezeichnung"_s, TextStil::hinweis, m_stapel));
    m_titel = new QLineEdit(m_stapel);
    m_titel->setObjectName(u"besprechungTitel"_s);
    m_titel->setPlaceholderText(u"z.B. Angebotsgespräch"_s);
    s->addWidget(m_titel);
    auto *datum = new QDateEdit(m_datum.date(), m_stapel);
    datum->setObjectName(u"besprechungDatum"_s);
    datum->setCalendarPopup(true);
    datum->setDisplayFormat(u"dd.MM.yyyy"_s);
    datum->setDateRange(QDate(2000, 1, 1), QDate(2100, 1, 1));
    connect(datum, &QDateEdit::dateChanged, this, [this](QDate d) { m_datum = d.startOfDay(); });
    s->addWidget(datum);
    s->addWidget(design::text(u"Teilnehmer"_s, TextStil::hinweis, m_stapel));
    m_teilnehmerSpalte = new QVBoxLayout;
    s->addLayout(m_teilnehmerSpalte);
    const auto kunde = m_dienste.kunden.kunde(m_kundeId);
    for (const QString &n : besprechungen::startTeilnehmer(kunde.value_or(KundeModel {})))
        fuegeTeilnehmerHinzu(n);
    auto *mehr = design::textKnopf(u"Teilnehmer hinzufügen"_s, m_stapel);
    mehr->setObjectName(u"teilnehmerHinzufuegen"_s);
    connect(mehr, &QPushButton::clicked, this, [this] { fuegeTeilnehmerHinzu({}); });
    s->addWidget(mehr, 0, Qt::AlignLeft);
    s->addStretch();
    auto *reihe = new design::AktionsReihe({}, m_stapel);
    auto *ab =
        aufnahmeKnopf(design::konturKnopf(u"Abbrechen"_s, reihe), u"aufnahmeAbbrechenVorher"_s);
    connect(ab, &QPushButton::clicked, this, &QDialog::reject);
    reihe->fuegeHinzu(ab);
    auto *start =
        aufnahmeKnopf(design::primaerKnopf(u"Aufnahme starten"_s, reihe, u"mic"_s, Ton::fehler),
                      u"aufnahmeStarten"_s);
    connect(start, &QPushButton::clicked, this, [this] {
        if (const auto nein = m_ablauf->starte())
            Hinweisleiste::zeigeIn(this, *nein, Hinweisleiste::Art::fehler, 4000);
    });
    reihe->fuegeHinzu(start);
    s->addWidget(reihe);
}

void KundeBesprechungsAufnahmeDialog::fuegeTeilnehmerHinzu(const QString &name)
{
    auto *f = new QLineEdit(name, m_stapel);
    f->setObjectName(u"teilnehmer%1"_s.arg(m_teilnehmer.size()));
    f->setPlaceholderText(u"Teilnehmer %1"_s.arg(m_teilnehmer.size() + 1));
    m_teilnehmer << f;
    m_teilnehmerSpalte->addWidget(f);
}

void KundeBesprechungsAufnahmeDialog::phase(AufnahmeAblauf::Phase p)
{
    switch (p) {
    case AufnahmeAblauf::Phase::vorbereitung:
        m_stapel->setCurrentIndex(aufnahmeVorbereitung);
        break;
    case AufnahmeAblauf::Phase::aufnahme:
        m_stapel->setCurrentIndex(aufnahmeLaeuft);
        break;
    case AufnahmeAblauf::Phase::beenden:
    case AufnahmeAblauf::Phase::transkription:
        m_stapel->setCurrentIndex(aufnahmeWarten);
        break;
    case AufnahmeAblauf::Phase::zuordnung:
        baueZuordnung();
        m_stapel->setCurrentIndex(aufnahmeZuordnung);
        break;
    case AufnahmeAblauf::Phase::fertig:
        break;
    }
}

void KundeBesprechungsAufnahmeDialog::baueZuordnung()
{
    auto *s = static_cast<QVBoxLayout *>(m_zuordnung->layout());
    if (!m_ablauf->hinweis().isEmpty()) {
        auto *h = design::text(m_ablauf->hinweis(), TextStil::hinweis, m_zuordnung);
        h->setObjectName(u"aufnahmeHinweis"_s);
        h->setWordWrap(true);
        s->addWidget(h);
    }
    const auto &e = m_ablauf->ergebnis();
    QStringList teilnehmer;
    for (const auto *f : std::as_const(m_teilnehmer))
        teilnehmer << f->text();
    const QStringList vorschlag =
        besprechungen::namensVorschlaege(e.sprecher, besprechungen::teilnehmerNamen(teilnehmer));
    for (qsizetype i = 0; i < e.sprecher.size(); ++i) {
        s->addWidget(design::text(e.sprecher[i], TextStil::klein, m_zuordnung));
        auto *f = new QLineEdit(vorschlag.value(i), m_zuordnung);
        f->setObjectName(u"sprecherName%1"_s.arg(i));
        f->setPlaceholderText(u"Name eingeben …"_s);
        m_namen << f;
        s->addWidget(f);
    }
    if (m_ablauf->audioPfad())
        s->addWidget(design::text(u"Dauer: "_s + besprechungen::zeit(m_ablauf->sekunden() * 1000),
                                  TextStil::klein,
                                  m_zuordnung));
    s->addStretch();
    auto *reihe = new design::AktionsReihe({}, m_zuordnung);
    auto *weg = aufnahmeKnopf(design::konturKnopf(u"Verwerfen"_s, reihe), u"aufnahmeVerwerfen"_s);
    connect(weg, &QPushButton::clicked, this, &QDialog::reject);
    reihe->fuegeHinzu(weg);
    m_speichern = aufnahmeKnopf(
        design::primaerKnopf(u"Protokoll speichern"_s, reihe, u"check"_s, Ton::erfolg),
        u"protokollSpeichern"_s);
    connect(m_speichern, &QPushButton::clicked, this, &KundeBesprechungsAufnahmeDialog::speichern);
    reihe->fuegeHinzu(m_speichern);
    s->addWidget(reihe);
}

void KundeBesprechungsAufnahmeDialog::speichern()
{
    if (m_speichert)
        return;
    m_speichert = true;
    m_speichern->setEnabled(false);
    m_speichern->setText(u"Speichern …"_s);
    QStringList namen;
    for (const auto *f : std::as_const(m_namen))
        namen << f->text();
    const BesprechungsNotizenModel n =
        m_ablauf->notiz(m_titel->text(), m_datum, namen, u"Besprechung"_s);
    QPointer<KundeBesprechungsAufnahmeDialog> selbst(this);
    (void)fortsetzung::wennFertig(
        m_dienste.kunden.besprechungsNotizHinzufuegen(m_kundeId, n.zuJson()),
        this,
        [selbst, n](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (const std::exception &e) {
                // The dialog stays with its recording, so the user can try again or discard.
                selbst->m_speichert = false;
                selbst->m_speichern->setEnabled(true);
                selbst->m_speichern->setText(u"Protokoll speichern"_s);
                Hinweisleiste::zeigeIn(selbst,
                                       u"Speichern fehlgeschlagen: "_s + fehlerText(e),
                                       Hinweisleiste::Art::fehler);
                return;
            }
            selbst->m_ablauf->uebergeben();
            selbst->ladeAudioHoch(n);
            Hinweisleiste::zeigeIn(
                selbst->parentWidget(), u"Besprechung gespeichert"_s, Hinweisleiste::Art::erfolg);
            selbst->accept();
        });
}

// The upload outlives the dialog: it answers to the customer store, which writes the address
// into the note as it is stored by then (a note deleted meanwhile stays deleted).
void KundeBesprechungsAufnahmeDialog::ladeAudioHoch(const BesprechungsNotizenModel &notiz)
{
    if (!notiz.audioPfad || !m_dienste.audioHochladen)
        return;
    KundenListeNotifier *kunden = &m_dienste.kunden;
    const QString kundeId = m_kundeId;
    const QString notizId = notiz.id;
    const auto cloudLoeschen = m_dienste.audioLoeschen;
    fortsetzung::wennFertig(
        m_dienste.audioHochladen(*notiz.audioPfad),
        kunden,
        [kunden, kundeId, notizId, cloudLoeschen](QFuture<std::optional<QString>> f) {
            std::optional<QString> adresse;
            try {
                f.waitForFinished();
                // a cancelled upload (the application ends) has no result
                if (f.resultCount() > 0)
                    adresse = f.result();
            } catch (const std::exception &e) {
                logbuch::eintrag(u"Besprechung"_s,
                                 u"✗ Audio-Upload fehlgeschlagen: "_s + fehlerText(e));
                return;
            }
            if (!adresse) {
                logbuch::eintrag(u"Besprechung"_s, u"✗ Audio-Upload lieferte null"_s);
                return;
            }
            logbuch::eintrag(u"Besprechung"_s, u"✓ Audio hochgeladen: "_s + *adresse);
            bool gefunden = false;
            for (json::Json n : kunden->besprechungsNotizen(kundeId)) {
                if (besprechung::id(n) != notizId)
                    continue;
                gefunden = true;
                n["audioStorageUrl"] = json::utf8(*adresse);
                kunden->besprechungsNotizAktualisieren(kundeId, n)
                    .onFailed([](const std::exception &e) {
                        logbuch::eintrag(u"Besprechung"_s,
                                         u"✗ Notiz-Update nach Upload: "_s + fehlerText(e));
                    });
            }
            // the note was deleted while its recording went up: the copy would be nobody's
            if (!gefunden && cloudLoeschen)
                cloudLoeschen(*adresse);
        });
}

void KundeBesprechungsAufnahmeDialog::reject()
{
    // Escape never drops a running recording or a note being saved; its own buttons lead out
    // of every phase.
    if (m_speichert)
        return;
    const auto p = m_ablauf->phase();
    if ((p == AufnahmeAblauf::Phase::aufnahme || p == AufnahmeAblauf::Phase::transkription)
        && sender() == nullptr)
        return;
    m_ablauf->verwerfen();
    QDialog::reject();
}
