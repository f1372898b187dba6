#include "oberflaeche/seiten/kunden/KundeBesprechungen.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "logik/kunden/Besprechungen.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/design/AktionsReihe.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/datenpflege/DsgvoExport.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString besprechungUntertitel(const BesprechungsNotizenModel &n)
{
    QStringList teile {n.datum.toString(u"dd.MM.yyyy HH:mm"_s), notizenStatusText(n.status)};
    QStringList namen;
    for (const auto &s : n.sprecher)
        namen << s.name;
    if (!namen.isEmpty())
        teile << namen.join(u", "_s);
    return teile.join(u" · "_s);
}

QLabel *besprechungKopf(const QString &text, QWidget *eltern)
{
    auto *l = design::text(text, TextStil::abschnitt, eltern);
    l->setWordWrap(true);
    return l;
}

} // namespace

KundeBesprechungsReiter::KundeBesprechungsReiter(const KundenSeitenDienste &dienste,
                                                 const KundeModel &kunde,
                                                 bool darfBearbeiten,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_dienste(dienste)
    , m_kundeId(kunde.id)
    , m_darf(darfBearbeiten)
{
    setObjectName(u"kundeBesprechungen"_s);
    auto *spalte = new QVBoxLayout(this);
    if (m_darf) {
        auto *reihe = new design::AktionsReihe({}, this);
        auto *aufnehmen = design::primaerKnopf(u"Besprechung aufnehmen"_s, reihe, u"mic"_s);
        aufnehmen->setObjectName(u"besprechungAufnehmen"_s);
        connect(aufnehmen, &QPushButton::clicked, this, &KundeBesprechungsReiter::aufnehmen);
        reihe->fuegeHinzu(aufnehmen);
        auto *text = design::konturKnopf(u"Textprotokoll"_s, reihe, u"note"_s);
        text->setObjectName(u"besprechungTextprotokoll"_s);
        connect(text, &QPushButton::clicked, this, &KundeBesprechungsReiter::textprotokoll);
        reihe->fuegeHinzu(text);
        spalte->addWidget(reihe);
    }
    const auto notizen =
        besprechungen::aufgenommene(kunde.besprechungsNotizen, m_dienste.uhr.jetzt());
    if (notizen.isEmpty())
        spalte->addWidget(design::text(u"Noch keine Besprechungen."_s, TextStil::hinweis, this));
    for (const auto &n : notizen) {
        auto *z = new ListenZeile(
            {u"record_voice_over"_s, n.titel, besprechungUntertitel(n), Ton::akzent, true}, this);
        z->setObjectName(u"besprechung_"_s + n.id);
        connect(z, &ListenZeile::geklickt, this, [this, n] { zeigeDetail(n); });
        spalte->addWidget(z);
    }
    spalte->addStretch();
}

void KundeBesprechungsReiter::aufnehmen()
{
    const auto kunde = m_dienste.kunden.kunde(m_kundeId);
    if (!kunde)
        return;
    if (!m_dienste.neuerRekorder) {
        Hinweisleiste::zeigeIn(
            this, u"Auf diesem Gerät ist keine Aufnahme möglich."_s, Hinweisleiste::Art::fehler);
        return;
    }
    auto *d = new KundeBesprechungsAufnahmeDialog(m_dienste, *kunde, window());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KundeBesprechungsReiter::textprotokoll()
{
    KundenListeNotifier *kunden = &m_dienste.kunden;
    const QString id = m_kundeId;
    auto *d = new TextprotokollDialog(
        m_dienste.uhr.jetzt(),
        [kunden, id](const BesprechungsNotizenModel &n) {
            return kunden->besprechungsNotizHinzufuegen(id, n.zuJson());
        },
        m_dienste.uhr,
        window());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void KundeBesprechungsReiter::zeigeDetail(const BesprechungsNotizenModel &n)
{
    // the list shows the heads; the minutes need the transcript stored beside the record
    BesprechungsNotizenModel voll = n;
    for (const json::Json &j : m_dienste.kunden.besprechungsNotizen(m_kundeId))
        if (besprechung::id(j) == n.id)
            if (auto v = BesprechungsNotizenModel::versuche(j, m_dienste.uhr.jetzt()))
                voll = std::move(*v);
    auto *d = new BesprechungsDetailDialog(m_dienste, m_kundeId, voll, m_darf, window());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

TextprotokollDialog::TextprotokollDialog(const QDateTime &jetzt,
                                         Speichern speichern,
                                         Uhr &uhr,
                                         QWidget *parent)
    : DialogRahmen({u"Textprotokoll"_s, u"Speichern"_s, 460}, parent)
    , m_speichern(std::move(speichern))
    , m_uhr(uhr)
    , m_geoeffnet(jetzt)
{
    setObjectName(u"textprotokollDialog"_s);
    m_formular = new Formular({{u"Bezeichnung"_s,
                                u"titel"_s,
                                FeldArt::text,
                                {},
                                {},
                                {},
                                false,
                                u"z.B. Angebotsgespräch"_s},
                               {u"Datum"_s, u"datum"_s, FeldArt::datum, jetzt.date()},
                               {u"Protokolltext *"_s, u"text"_s, FeldArt::mehrzeilig}},
                              this);
    auto *datum = static_cast<QDateEdit *>(m_formular->feld(u"datum"_s));
    datum->setDateRange(QDate(2000, 1, 1), QDate(2100, 1, 1));
    datum->setDate(std::clamp(jetzt.date(), QDate(2000, 1, 1), QDate(2100, 1, 1)));
    connect(datum, &QDateEdit::dateChanged, this, [this] { m_tagGewaehlt = true; });
    koerper()->addWidget(m_formular);
}

std::optional<BesprechungsNotizenModel> TextprotokollDialog::ergebnis(const QDateTime &jetzt) const
{
    const auto w = m_formular->werte();
    const QString text = w.value(u"text"_s).toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // a picked day counts from its midnight; otherwise the meeting is the moment it was typed
    const QDateTime datum = m_tagGewaehlt ? w.value(u"datum"_s).toDate().startOfDay() : m_geoeffnet;
    BesprechungsNotizenModel n = BesprechungsNotizenModel::neu(jetzt);
    n.datum = datum;
    n.titel = besprechungen::titelOder(w.value(u"titel"_s).toString(), u"Protokoll"_s, datum);
    n.textInhalt = text;
    n.status = NotizenStatus::abgeschlossen;
    return n;
}

std::optional<QString> TextprotokollDialog::pruefen()
{
    if (m_formular->werte().value(u"text"_s).toString().trimmed().isEmpty())
        return u"Bitte einen Protokolltext eingeben."_s;
    return std::nullopt;
}

void TextprotokollDialog::accept()
{
    if (m_speichert)
        return;
    auto n = ergebnis(m_uhr.jetzt());
    // an empty protocol is nothing to keep
    if (!n || !m_speichern) {
        QDialog::accept();
        return;
    }
    if (m_notizId.isEmpty())
        m_notizId = n->id;
    else
        n->id = m_notizId;
    m_speichert = true;
    primaerKnopf()->setEnabled(false);
    (void)fortsetzung::wennFertig(m_speichern(*n), this, [this](QFuture<void> ende) {
        m_speichert = false;
        primaerKnopf()->setEnabled(true);
        try {
            ende.waitForFinished();
        } catch (...) {
            // on the window below, so that the notice covers none of the dialog's buttons
            if (QWidget *unten = parentWidget() ? parentWidget() : this)
                Hinweisleiste::zeigeIn(unten,
                                       u"Das Protokoll wurde nicht gespeichert: "_s
                                           + fehlerText(std::current_exception())
                                           + u". Deine Änderungen sind noch da; bitte erneut "
                                             u"speichern."_s,
                                       Hinweisleiste::Art::fehler,
                                       8000);
            return;
        }
        QDialog::accept();
    });
}

BesprechungsDetailDialog::BesprechungsDetailDialog(const KundenSeitenDienste &dienste,
                                                   QString kundeId,
                                                   BesprechungsNotizenModel notiz,
                                                   bool darfLoeschen,
                                                   QWidget *parent)
    : QDialog(parent)
    , m_dienste(dienste)
    , m_kundeId(std::move(kundeId))
    , m_notiz(std::move(notiz))
{
    setObjectName(u"besprechungDetail"_s);
    setWindowTitle(m_notiz.titel);
    setMaximumWidth(560);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(besprechungKopf(m_notiz.titel, this));
    spalte->addWidget(design::text(besprechungUntertitel(m_notiz), TextStil::hinweis, this));
    if (m_notiz.audioPfad)
        spalte->addWidget(design::text(
            u"Aufnahme: %1 · %2"_s.arg(besprechungen::zeit(m_notiz.dauerSekunden * 1000),
                                       QFileInfo(*m_notiz.audioPfad).fileName()),
            TextStil::klein,
            this));
    auto *protokoll = new QPlainTextEdit(besprechungen::protokollText(m_notiz), this);
    protokoll->setObjectName(u"besprechungProtokoll"_s);
    protokoll->setReadOnly(true);
    protokoll->setMinimumHeight(160);
    spalte->addWidget(protokoll, 1);
    auto *reihe = new design::AktionsReihe(u"besprechungMehr"_s, this);
    auto *exportieren =
        design::konturKnopf(u"Protokoll exportieren (.txt)"_s, reihe, u"download"_s);
    exportieren->setObjectName(u"besprechungExportieren"_s);
    connect(exportieren, &QPushButton::clicked, this, &BesprechungsDetailDialog::exportieren);
    reihe->fuegeHinzu(exportieren);
    if (darfLoeschen) {
        auto *loeschen = design::konturKnopf(u"Löschen"_s, reihe, u"delete"_s);
        loeschen->setObjectName(u"besprechungLoeschen"_s);
        connect(loeschen, &QPushButton::clicked, this, &BesprechungsDetailDialog::loeschen);
        reihe->fuegeHinzu(loeschen);
    }
    auto *zu = design::konturKnopf(u"Schließen"_s, reihe);
    zu->setObjectName(u"besprechungSchliessen"_s);
    connect(zu, &QPushButton::clicked, this, &QDialog::accept);
    reihe->fuegeHinzu(zu);
    spalte->addWidget(reihe);
    resize(520, 480);
}

void BesprechungsDetailDialog::exportieren()
{
    // The minutes go where the user keeps documents, whole or not at all, readable by him only.
    const QString pfad =
        QDir(m_dienste.dokumentenOrdner).filePath(besprechungen::protokollDateiName(m_notiz.datum));
    try {
        QDir().mkpath(m_dienste.dokumentenOrdner);
        datenpflege::schreibePrivat(pfad, besprechungen::protokollText(m_notiz).toUtf8());
        Hinweisleiste::zeigeIn(
            this, u"Protokoll gespeichert: "_s + pfad, Hinweisleiste::Art::erfolg);
    } catch (const std::exception &e) {
        Hinweisleiste::zeigeIn(
            this, u"Export fehlgeschlagen: "_s + fehlerText(e), Hinweisleiste::Art::fehler);
    }
}

void BesprechungsDetailDialog::loeschen()
{
    auto *frage = new QMessageBox(QMessageBox::Question,
                                  u"Besprechung löschen?"_s,
                                  m_notiz.titel,
                                  QMessageBox::Cancel | QMessageBox::Yes,
                                  this);
    frage->setObjectName(u"besprechungLoeschenFrage"_s);
    frage->button(QMessageBox::Cancel)->setText(u"Abbrechen"_s);
    frage->button(QMessageBox::Yes)->setText(u"Löschen"_s);
    frage->button(QMessageBox::Yes)->setObjectName(u"besprechungLoeschenJa"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    connect(frage, &QMessageBox::finished, this, [this](int antwort) {
        if (antwort != QMessageBox::Yes)
            return;
        const auto audio = m_notiz.audioPfad;
        const auto adresse = m_notiz.audioStorageUrl;
        const auto cloudLoeschen = m_dienste.audioLoeschen;
        QPointer<QWidget> fenster(parentWidget());
        // The recording goes with its note, here and in the cloud, once the note is really gone.
        (void)fortsetzung::wennFertig(
            m_dienste.kunden.besprechungsNotizLoeschen(m_kundeId, m_notiz.id),
            &m_dienste.kunden,
            [audio, adresse, cloudLoeschen, fenster](QFuture<void> f) {
                try {
                    f.waitForFinished();
                    if (audio)
                        QFile::remove(*audio);
                    if (adresse && !adresse->isEmpty() && cloudLoeschen)
                        cloudLoeschen(*adresse);
                } catch (const std::exception &e) {
                    if (fenster)
                        Hinweisleiste::zeigeIn(fenster,
                                               u"Löschen fehlgeschlagen: "_s + fehlerText(e),
                                               Hinweisleiste::Art::fehler);
                }
            });
        accept();
    });
    frage->open();
}
