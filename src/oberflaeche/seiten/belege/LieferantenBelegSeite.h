#pragma once

#include "kern/Geld.h"
#include "logik/belege/EingangsBetraege.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/belege/BelegEditorTeile.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"
#include "oberflaeche/seiten/belege/StatusAussehen.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QFuture>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The editor of a document a supplier sent (his quote, his invoice) on a working copy: the
// copy opened from the store or as a new draft, the typed amounts beside it, the supplier
// chosen from the list, a file taken over with the e-invoice in it, and "Speichern", which
// creates a new document or lays the copy onto the stored one. The kind adds its body, head
// sheet, menu and own steps. `N` is the kind's notifier.
template <typename T, typename N> class LieferantenBelegSeite : public BelegEditor
{
public:
    [[nodiscard]] const std::optional<T> &kopie() const { return m_kopie; }

    // What the file button does once a file is chosen: the path is kept, and an e-invoice in
    // it (XML, or embedded in a PDF) fills the head where it is still empty.
    void dateiUebernehmen(const QString &pfad)
    {
        if (!m_kopie || pfad.isEmpty())
            return;
        belegeditor::nimmDatei(this,
                               pfad,
                               *m_kopie,
                               m_betraege,
                               m_art.lieferanten ? m_art.lieferanten->liste()
                                                 : QList<LieferantModel> {},
                               m_art.xmlQuelle,
                               m_art.xmlDatei,
                               [this] { eingabenGeaendert(); });
    }

protected:
    struct Art
    {
        N &notifier;
        Uhr &uhr;
        const RechteStore *rechte = nullptr;
        const LieferantenStore *lieferanten = nullptr;
        // whose rights govern the kind
        Modul modul;
        QFuture<T> (N::*anlegen)(T);
        QFuture<T> (N::*aktualisieren)(T);
        // "Lieferant-Angebot gespeichert."
        QString gespeichert;
        // how the notices of a taken-over file name the e-invoice and its file
        QString xmlQuelle;
        QString xmlDatei;
    };

    LieferantenBelegSeite(const Optionen &optionen, Art art, QString id, QWidget *parent)
        : BelegEditor(optionen, parent)
        , m_art(std::move(art))
        , m_id(std::move(id))
    {}

    // The copy: a new draft without id, else the stored document once the store has it; then
    // the page is drawn from it and `da` runs.
    void lade(std::function<void()> da)
    {
        ladeKopie(
            m_kopie,
            &m_art.notifier,
            &N::geaendert,
            [this] {
                return m_id.isEmpty() ? std::optional(T::entwurf(QString(), m_art.uhr.jetzt()))
                                      : m_art.notifier.finde(m_id);
            },
            [this, da = std::move(da)] {
                felderAusKopie();
                zeigeAktionen();
                if (da)
                    da();
            });
    }
    // a new document asks the right to create, a stored one the right to edit
    [[nodiscard]] bool darfBearbeiten() const
    {
        return !m_art.rechte
            || m_art.rechte->darf(m_art.modul, m_id.isEmpty() ? Recht::anlegen : Recht::bearbeiten);
    }
    void zeigeAktionen() { zeigeLeiste(m_kopie.has_value(), darfBearbeiten()); }
    // the typed amounts anew from the copy, and the page drawn
    void felderAusKopie()
    {
        m_betraege = eingangsbetrag::eingabenAus(*m_kopie);
        if (m_bogen)
            m_bogen->zeigeEingaben();
        aktualisiere();
    }
    // the sheet shows what was typed or taken over, the page marks itself changed
    void eingabenGeaendert()
    {
        if (m_bogen)
            m_bogen->zeigeEingaben();
        bearbeitet();
    }
    void lieferantWaehlen()
    {
        if (!m_kopie)
            return;
        belegeditor::waehleLieferant(
            this, m_art.lieferanten, [this](const LieferantenAuswahlErgebnis &e) {
                if (!m_kopie)
                    return;
                belegeditor::nimmLieferant(*m_kopie, m_betraege, e);
                eingabenGeaendert();
            });
    }
    void speichern() override
    {
        if (!m_kopie || meldeFremdGesperrt()
            || !belegeditor::speicherbar(this, m_kopie->lieferantId, m_betraege))
            return;
        speichereUndGehe<T>(
            [this, k = *m_kopie] {
                return (m_art.notifier.*(m_id.isEmpty() ? m_art.anlegen : m_art.aktualisieren))(k);
            },
            m_art.gespeichert);
    }

    // The menu's entries of the kind's states `alle` in their tone and symbol, the copy's
    // `status` marked; a choice marks the page changed. `nurAnders` and `gesperrt` as
    // `belegeditor::statusEintraege` takes them.
    template <typename S>
    void statusEintraege(const QString &name,
                         const QString &ueberschrift,
                         const QList<S> &alle,
                         S T::*status,
                         S nurAnders,
                         bool gesperrt)
    {
        const bool dunkel = AppDesign::istDunkel(this);
        belegeditor::statusEintraege<S>(
            m_menue,
            name,
            ueberschrift,
            alle,
            (*m_kopie).*status,
            nurAnders,
            [dunkel](S s) { return AppDesign::tonFarbe(statusTon(s), dunkel); },
            [](S s) { return statusSymbol(s); },
            gesperrt,
            [this, status](S s) {
                if (!m_kopie)
                    return;
                (*m_kopie).*status = s;
                bearbeitet();
            });
    }
    // The status head: the state in its look, the facts, the gross sum and `hinweis`; the bar
    // above names the kind and number, so a narrow window keeps its room for the state.
    template <typename S>
    void zeigeStatus(S status,
                     const QStringList &fakten,
                     qint64 bruttoInCent,
                     const QString &hinweis,
                     const QString &ueberBetrag)
    {
        // shown as amounts are read, with the thousands point; the fields keep the typed form
        statusKopf()->setze({QString(),
                             QString(),
                             bezeichnung(status),
                             statusTon(status),
                             fakten,
                             bruttoInCent > 0
                                 ? geld::formatiere(bruttoInCent) + QStringLiteral(" Brutto")
                                 : QString(),
                             hinweis,
                             statusSymbol(status)});
        statusKopf()->setzeUeberBetrag(ueberBetrag);
    }

    [[nodiscard]] N &notifier() const { return m_art.notifier; }
    [[nodiscard]] Uhr &uhr() const { return m_art.uhr; }

    Art m_art;
    QString m_id;
    std::optional<T> m_kopie;
    eingangsbetrag::Eingaben m_betraege;
    QPointer<KopfBogenRahmen> m_bogen;
    QPushButton *m_lieferant = nullptr;
    QPushButton *m_kopfZeile = nullptr;
    belegeditor::SummenRaster m_summen;
    QMenu *m_menue = nullptr;
};
