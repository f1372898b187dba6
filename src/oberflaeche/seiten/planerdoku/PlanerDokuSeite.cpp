#include "oberflaeche/seiten/planerdoku/PlanerDokuSeite.h"

#include "kern/Fehler.h"
#include "logik/planblatt/Skizzenblatt.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/planerdoku/SkizzenEditor.h"
#include "provider/planerdoku/PlanerDokuStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QStringList checklistenTexte {u"Grundriss vorhanden"_s,
                                    u"Rettungswege dokumentiert"_s,
                                    u"Fotos vom Bestand vorhanden"_s,
                                    u"Besondere Anforderungen erfasst"_s,
                                    u"Kundenwünsche dokumentiert"_s,
                                    u"Ansprechpartner hinterlegt"_s};

std::optional<QString> oderNichts(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional(t);
}

} // namespace

PlanerDokuSeite::PlanerDokuSeite(PlanerDokuStore &store,
                                 QString projektId,
                                 DateiWahl *dateiWahl,
                                 Router *router,
                                 QWidget *parent)
    : SeitenRahmen({u"Planer-Dokumentation"_s,
                    1100,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    true},
                   parent)
    , m_store(store)
    , m_projektId(std::move(projektId))
    , m_dateiWahl(dateiWahl)
{
    setObjectName(u"planerDokuSeite"_s);
    setzeSymbol(u"assignment"_s, Ton::primaer);
    setzeUntertitel(u"Anforderungen · Kundenwünsche · Übergabe"_s);
    connect(&m_store, &PlanerDokuStore::geaendert, this, [this](const QString &projekt) {
        if (projekt == m_projektId)
            neuZeichnen();
    });
    neuZeichnen();
    m_store.geoeffnet(m_projektId);
}

void PlanerDokuSeite::loeschBestaetigen(const PlanerDokuModel &doku)
{
    auto *frage =
        new QMessageBox(QMessageBox::Question,
                        u"Dokumentation löschen?"_s,
                        u"\""_s + doku.bezeichnung + u"\" wird unwiderruflich gelöscht."_s,
                        QMessageBox::NoButton,
                        this);
    frage->setObjectName(u"planerDokuLoeschFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QPushButton *ja = frage->addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    ja->setObjectName(u"planerDokuLoeschenJa"_s);
    design::setzeTon(ja, Ton::fehler);
    connect(frage, &QMessageBox::finished, this, [this, frage, ja, id = doku.id] {
        if (frage->clickedButton() != ja)
            return;
        try {
            m_store.loeschen(id);
        } catch (const std::exception &e) {
            Hinweisleiste::zeigeIn(this, fehlerText(e), Hinweisleiste::Art::fehler);
        }
    });
    frage->open();
}

void PlanerDokuSeite::neuZeichnen()
{
    if (m_koerper) {
        inhalt()->removeWidget(m_koerper);
        m_koerper->hide();
        m_koerper->deleteLater();
    }
    m_koerper = new QWidget(inhaltsWidget());
    auto *spalte = new QVBoxLayout(m_koerper);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(abstaende::normal);
    inhalt()->addWidget(m_koerper);
    QPushButton *neu = design::primaerKnopf(u"Neue Doku"_s, m_koerper, u"add"_s, Ton::primaer);
    neu->setObjectName(u"planerDokuNeu"_s);
    connect(neu, &QPushButton::clicked, this, [this] { bearbeite(std::nullopt); });
    spalte->addWidget(neu, 0, Qt::AlignRight);
    const auto eintraege = m_store.fuerProjekt(m_projektId);
    if (eintraege.isEmpty()) {
        spalte->addSpacing(abstaende::abschnitt);
        spalte->addWidget(
            design::symbolBild(u"description"_s, Ton::neutral, 64, m_koerper), 0, Qt::AlignHCenter);
        auto *leer =
            design::text(u"Keine Dokumentationen vorhanden"_s, TextStil::abschnitt, m_koerper);
        leer->setObjectName(u"planerDokuLeer"_s);
        leer->setAlignment(Qt::AlignCenter);
        spalte->addWidget(leer);
        auto *hinweis =
            design::text(u"Tippe auf „Neue Doku\" um eine Projektaufnahme zu erstellen."_s,
                         TextStil::hinweis,
                         m_koerper);
        hinweis->setObjectName(u"planerDokuLeerHinweis"_s);
        hinweis->setAlignment(Qt::AlignCenter);
        spalte->addWidget(hinweis);
    }
    for (const PlanerDokuModel &d : eintraege) {
        auto *karte = new Karte(m_koerper);
        karte->setObjectName(u"planerDokuKachel"_s);
        auto *zeile = new QWidget(karte);
        auto *z = new QHBoxLayout(zeile);
        z->setContentsMargins(0, 0, 0, 0);
        QPushButton *titel = design::textKnopf(d.bezeichnung, zeile);
        titel->setObjectName(u"planerDokuOeffnen"_s);
        connect(titel, &QPushButton::clicked, this, [this, d] { bearbeite(d); });
        z->addWidget(titel, 1, Qt::AlignLeft);
        const auto [prioText, prioTon] = [&]() -> std::pair<QString, Ton> {
            switch (d.prioritaet) {
            case PlanerDokuPrioritaet::hoch:
                return {u"⇈ Hoch"_s, Ton::fehler};
            case PlanerDokuPrioritaet::niedrig:
                return {u"⇊ Niedrig"_s, Ton::neutral};
            case PlanerDokuPrioritaet::mittel:
                break;
            }
            return {u"– Mittel"_s, Ton::warnung};
        }();
        auto *prio = design::text(prioText, TextStil::klein, zeile);
        prio->setObjectName(u"planerDokuPrioritaet"_s);
        design::setzeTon(prio, prioTon);
        z->addWidget(prio);
        karte->fuegeHinzu(zeile);
        if (d.beschreibung && !d.beschreibung->isEmpty()) {
            auto *b = design::text(*d.beschreibung, TextStil::hinweis, karte);
            b->setMaximumHeight(b->fontMetrics().lineSpacing() * 2 + 2);
            karte->fuegeHinzu(b);
        }
        // checklist, attachments, handover day; the day it was made and the bin at the end
        auto *fuss = new QWidget(karte);
        auto *f = new QHBoxLayout(fuss);
        f->setContentsMargins(0, 0, 0, 0);
        const int erledigt = planerdoku::erledigt(d);
        QStringList teile {u"✓ "_s + QString::number(erledigt) + u"/6"_s};
        if (!d.anhaenge.isEmpty())
            teile << u"📎 "_s + QString::number(d.anhaenge.size());
        if (d.terminPlanung)
            teile << u"📅 "_s + d.terminPlanung->toString(u"dd.MM.yy"_s);
        auto *stand = design::text(teile.join(u"   "_s), TextStil::klein, fuss);
        stand->setObjectName(u"planerDokuStand"_s);
        design::setzeTon(stand, erledigt == 6 ? Ton::erfolg : Ton::warnung);
        f->addWidget(stand, 1);
        f->addWidget(design::text(d.erstelltAm.toString(u"dd.MM.yy"_s), TextStil::klein, fuss));
        QPushButton *weg = design::textKnopf(u"🗑"_s, fuss, design::TextKnopfArt::leise);
        weg->setObjectName(u"planerDokuKachelLoeschen"_s);
        weg->setToolTip(u"Löschen"_s);
        design::setzeTon(weg, Ton::fehler);
        connect(weg, &QPushButton::clicked, this, [this, d] { loeschBestaetigen(d); });
        f->addWidget(weg);
        karte->fuegeHinzu(fuss);
        spalte->addWidget(karte);
    }
    spalte->addStretch(1);
}

void PlanerDokuSeite::bearbeite(const std::optional<PlanerDokuModel> &doku)
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(u"planerDokuEditor"_s);
    dialog->setWindowTitle(doku ? u"Dokumentation bearbeiten"_s : u"Neue Dokumentation"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *form = new QFormLayout(dialog);
    form->setContentsMargins(abstaende::dialogRand);
    auto *bezeichnung = new QLineEdit(doku ? doku->bezeichnung : QString(), dialog);
    bezeichnung->setObjectName(u"planerDokuBezeichnung"_s);
    form->addRow(u"Bezeichnung *"_s, bezeichnung);
    const auto textFeld =
        [&](const QString &label, const QString &name, const std::optional<QString> &wert) {
            auto *f = new QPlainTextEdit(wert.value_or(QString()), dialog);
            f->setObjectName(name);
            f->setTabChangesFocus(true);
            f->setFixedHeight(56);
            form->addRow(label, f);
            return f;
        };
    QPlainTextEdit *beschreibung = textFeld(
        u"Beschreibung"_s, u"planerDokuBeschreibung"_s, doku ? doku->beschreibung : std::nullopt);
    QPlainTextEdit *anforderungen = textFeld(u"Anforderungen"_s,
                                             u"planerDokuAnforderungen"_s,
                                             doku ? doku->anforderungen : std::nullopt);
    QPlainTextEdit *wuensche = textFeld(
        u"Kundenwünsche"_s, u"planerDokuWuensche"_s, doku ? doku->kundenwuensche : std::nullopt);
    QPlainTextEdit *notizen = textFeld(
        u"Planer-Notizen"_s, u"planerDokuNotizen"_s, doku ? doku->planerNotizen : std::nullopt);
    auto *prio = new QComboBox(dialog);
    prio->setObjectName(u"planerDokuPrioritaet"_s);
    prio->addItems({u"Niedrig"_s, u"Mittel"_s, u"Hoch"_s});
    prio->setCurrentIndex(static_cast<int>(doku ? doku->prioritaet : PlanerDokuPrioritaet::mittel));
    form->addRow(u"Priorität"_s, prio);
    form->addRow(design::text(u"Übergabe-Checkliste"_s, TextStil::abschnitt, dialog));
    QList<QCheckBox *> haken;
    for (int i = 0; i < 6; ++i) {
        auto *h = new QCheckBox(checklistenTexte[i], dialog);
        h->setObjectName(u"planerDokuCheck"_s + QString::number(i));
        h->setChecked(doku && i < doku->checkliste.size() && doku->checkliste[i]);
        haken.append(h);
        form->addRow(h);
    }
    auto anhaenge = std::make_shared<QList<PlanerDokuAnhang>>(doku ? doku->anhaenge
                                                                   : QList<PlanerDokuAnhang> {});
    auto *anhangText = design::text({}, TextStil::klein, dialog);
    anhangText->setObjectName(u"planerDokuAnhaenge"_s);
    anhangText->setWordWrap(true);
    // one button per photo or sheet, which opens the drawing over it
    auto *skizzen = new QWidget(dialog);
    auto *skizzenReihe = new QHBoxLayout(skizzen);
    skizzenReihe->setContentsMargins(0, 0, 0, 0);
    skizzenReihe->setSpacing(abstaende::eng);
    auto zeigeAnhaenge = std::make_shared<std::function<void()>>();
    *zeigeAnhaenge = [anhangText,
                      anhaenge,
                      skizzen,
                      skizzenReihe,
                      dialog,
                      selbst = std::weak_ptr(zeigeAnhaenge)] {
        QStringList namen;
        for (const auto &a : *anhaenge)
            namen.append(a.bezeichnung + (a.skizzeJson ? u" ✎"_s : QString()));
        anhangText->setText(namen.isEmpty() ? u"Keine Anhänge"_s : namen.join(u", "_s));
        for (QPushButton *alt : skizzen->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            alt->deleteLater();
        for (qsizetype i = 0; i < anhaenge->size(); ++i) {
            const PlanerDokuAnhang &a = (*anhaenge)[i];
            if (a.typ == PlanerDokuAnhangTyp::pdf)
                continue;
            QPushButton *k = design::konturKnopf(a.bezeichnung, skizzen, u"edit"_s);
            k->setObjectName(u"planerDokuSkizze"_s + QString::number(i));
            k->setToolTip(u"Skizze zeichnen"_s);
            skizzenReihe->addWidget(k);
            const QString id = a.id;
            QObject::connect(k, &QPushButton::clicked, dialog, [dialog, anhaenge, selbst, id] {
                for (const PlanerDokuAnhang &x : *anhaenge) {
                    if (x.id != id)
                        continue;
                    auto *editor = new SkizzenEditor(
                        x.pfad,
                        x.skizzeJson,
                        x.typ == PlanerDokuAnhangTyp::skizze,
                        [anhaenge, selbst, id](const std::optional<QString> &json) {
                            for (PlanerDokuAnhang &y : *anhaenge)
                                if (y.id == id)
                                    y.skizzeJson = json;
                            if (const auto zeige = selbst.lock())
                                (*zeige)();
                        },
                        dialog);
                    editor->setAttribute(Qt::WA_DeleteOnClose);
                    editor->open();
                    return;
                }
            });
        }
    };
    (*zeigeAnhaenge)();
    form->addRow(u"Anhänge"_s, anhangText);
    form->addRow(skizzen);
    {
        QPushButton *neueSkizze = design::konturKnopf(u"Neue Skizze"_s, dialog, u"draw"_s);
        neueSkizze->setObjectName(u"planerDokuNeueSkizze"_s);
        const QString ordner = m_store.anhangOrdner();
        connect(neueSkizze, &QPushButton::clicked, dialog, [this, ordner, anhaenge, zeigeAnhaenge] {
            const std::optional<QByteArray> blatt = planblatt::leeresSkizzenblattPng();
            PlanerDokuAnhang a;
            a.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            a.typ = PlanerDokuAnhangTyp::skizze;
            a.bezeichnung = u"Skizze "_s + QString::number(anhaenge->size() + 1);
            a.pfad = QDir(ordner).filePath(u"skizze_"_s + a.id + u".png"_s);
            QFile datei(a.pfad);
            if (!blatt || !QDir().mkpath(ordner) || !datei.open(QIODevice::WriteOnly)
                || datei.write(*blatt) != blatt->size()) {
                Hinweisleiste::zeigeIn(this,
                                       u"Das Skizzenblatt konnte nicht angelegt werden."_s,
                                       Hinweisleiste::Art::fehler);
                return;
            }
            anhaenge->append(a);
            (*zeigeAnhaenge)();
        });
        form->addRow(neueSkizze);
    }
    if (m_dateiWahl) {
        QPushButton *foto = design::konturKnopf(u"Foto / PDF anhängen"_s, dialog, u"attach_file"_s);
        foto->setObjectName(u"planerDokuAnhangen"_s);
        DateiWahl *wahl = m_dateiWahl;
        QPointer<QDialog> d(dialog);
        connect(foto, &QPushButton::clicked, dialog, [wahl, d, anhaenge, zeigeAnhaenge] {
            wahl->oeffnen(d,
                          u"Foto oder PDF anhängen"_s,
                          u"Fotos und PDF (*.jpg *.jpeg *.png *.pdf)"_s,
                          [d, anhaenge, zeigeAnhaenge](const std::optional<QString> &pfad) {
                              if (!d || !pfad)
                                  return;
                              PlanerDokuAnhang a;
                              a.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                              a.pfad = *pfad;
                              a.bezeichnung = QFileInfo(*pfad).fileName();
                              a.typ = pfad->endsWith(u".pdf"_s, Qt::CaseInsensitive)
                                  ? PlanerDokuAnhangTyp::pdf
                                  : PlanerDokuAnhangTyp::foto;
                              anhaenge->append(a);
                              (*zeigeAnhaenge)();
                          });
        });
        form->addRow(foto);
    }
    auto *fehler = design::text({}, TextStil::hinweis, dialog);
    fehler->setObjectName(u"planerDokuFehler"_s);
    design::setzeTon(fehler, Ton::fehler);
    fehler->hide();
    form->addRow(fehler);
    auto *reihe = new QHBoxLayout;
    if (doku) {
        QPushButton *weg = design::textKnopf(u"Löschen"_s, dialog);
        weg->setObjectName(u"planerDokuLoeschen"_s);
        // as from the tile: the entry goes only once the question is answered
        connect(weg, &QPushButton::clicked, dialog, [this, dialog, d = *doku] {
            dialog->reject();
            loeschBestaetigen(d);
        });
        reihe->addWidget(weg);
    }
    reihe->addStretch(1);
    QPushButton *abbrechen = design::textKnopf(u"Abbrechen"_s, dialog);
    connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    QPushButton *ok = design::primaerKnopf(u"Speichern"_s, dialog, u"check"_s, Ton::primaer);
    ok->setObjectName(u"planerDokuSpeichern"_s);
    const PlanerDokuModel basis = doku.value_or(PlanerDokuModel {});
    connect(ok, &QPushButton::clicked, dialog, [=, this] {
        PlanerDokuModel d = basis;
        d.projektId = m_projektId;
        d.bezeichnung = bezeichnung->text().trimmed();
        // a cleared text is cleared in the stored entry too
        d.beschreibung = oderNichts(beschreibung->toPlainText());
        d.anforderungen = oderNichts(anforderungen->toPlainText());
        d.kundenwuensche = oderNichts(wuensche->toPlainText());
        d.planerNotizen = oderNichts(notizen->toPlainText());
        d.prioritaet = static_cast<PlanerDokuPrioritaet>(prio->currentIndex());
        d.checkliste = QList<bool>(6, false);
        for (int i = 0; i < 6; ++i)
            d.checkliste[i] = haken[i]->isChecked();
        d.anhaenge = *anhaenge;
        try {
            (void)m_store.speichern(d);
            dialog->accept();
        } catch (const std::exception &e) {
            fehler->setText(fehlerText(e));
            fehler->show();
        }
    });
    reihe->addWidget(abbrechen);
    reihe->addWidget(ok);
    form->addRow(reihe);
    dialog->open();
}
