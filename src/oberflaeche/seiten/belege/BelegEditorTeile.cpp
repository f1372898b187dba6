#include "oberflaeche/seiten/belege/BelegEditorTeile.h"

#include "kern/Zahl.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Menue.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/lieferanten/LieferantenPickerDialog.h"
#include "oberflaeche/seiten/projekte/ProjektPicker.h"
#include "plattform/Fortsetzung.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QPointer>

#include <exception>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace belegeditor {

void statusEintraege(QMenu *menue,
                     const QString &name,
                     const QString &ueberschrift,
                     const QList<StatusEintrag> &staende,
                     int aktuell,
                     bool gesperrt,
                     std::function<void(int)> setze)
{
    if (!ueberschrift.isEmpty())
        menue->addAction(ueberschrift)->setEnabled(false);
    for (const StatusEintrag &s : staende) {
        QAction *e = design::menueEintrag(
            menue,
            s.text,
            name,
            !gesperrt,
            [setze, wert = s.wert] { setze(wert); },
            symbol::icon(s.symbol, s.farbe, 18));
        e->setData(s.wert);
        e->setCheckable(true);
        e->setChecked(s.wert == aktuell);
        if (s.wert == aktuell) {
            QFont fett = e->font();
            fett.setBold(true);
            e->setFont(fett);
        }
    }
}

QString projektZeilen(const ProjektListeNotifier *projekte, const QString &id, const QString &ohne)
{
    if (projekte && !id.isEmpty())
        for (const ProjektModel &p : projekte->liste())
            if (p.id == id)
                return p.kundenname.isEmpty() ? p.name : p.name + u"\n"_s + p.kundenname;
    return ohne;
}

void waehleProjekt(QWidget *seite,
                   const ProjektListeNotifier *projekte,
                   std::function<void(const QString &)> gewaehlt)
{
    if (!projekte)
        return;
    const QPointer<QWidget> da(seite);
    zeigeProjektPicker(seite,
                       *projekte,
                       [da, gewaehlt = std::move(gewaehlt)](const std::optional<ProjektModel> &p) {
                           if (da && p)
                               gewaehlt(p->id);
                       });
}

void waehleLieferant(QWidget *seite,
                     const LieferantenStore *store,
                     std::function<void(const LieferantenAuswahlErgebnis &)> gewaehlt)
{
    if (!store)
        return;
    auto *picker = new LieferantenPickerDialog(store->aktive(), seite->window());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(picker, &LieferantenPickerDialog::gewaehlt, seite, std::move(gewaehlt));
    picker->open();
}

void nimmSkonto(eingangsbetrag::Eingaben &betraege, double prozent, qint64 tage)
{
    if (prozent > 0)
        betraege.skonto = zahl::anzeige(prozent, 2);
    if (tage > 0)
        betraege.frist = QString::number(tage);
}

void waehleDatei(QWidget *seite,
                 const std::function<QString(QWidget *, const QString &)> &dateiWaehlen,
                 const QString &titel,
                 const std::function<void(const QString &)> &gewaehlt)
{
    if (!dateiWaehlen)
        return;
    const QPointer<QWidget> da(seite);
    try {
        const QString pfad = dateiWaehlen(seite->window(), titel);
        if (da && !pfad.isEmpty())
            gewaehlt(pfad);
    } catch (...) {
        if (da)
            Hinweisleiste::zeigeIn(seite,
                                   u"Datei-Picker-Fehler: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler,
                                   8000);
    }
}

void behalteGetippte(eingangsbetrag::Eingaben &betraege, const eingangsbetrag::Eingaben &kopie)
{
    const eingangsbetrag::Eingaben getippt = betraege;
    betraege = kopie;
    if (!getippt.netto.isEmpty())
        betraege.netto = getippt.netto;
    if (!getippt.brutto.isEmpty())
        betraege.brutto = getippt.brutto;
    // a refused amount stays on screen with its reason
    betraege.betragFehler = getippt.betragFehler;
}

void meldeUebernahme(QWidget *seite, const QString &meldung, bool warnung)
{
    Hinweisleiste::zeigeIn(
        seite, meldung, warnung ? Hinweisleiste::Art::warnung : Hinweisleiste::Art::erfolg, 5000);
}

} // namespace belegeditor
