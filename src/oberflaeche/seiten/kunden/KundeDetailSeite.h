#pragma once

#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"
#include "oberflaeche/seiten/partner/PartnerDetailRahmen.h"

#include <QFuture>
#include <QPointer>

#include <functional>
#include <optional>

class KundeAngeboteReiter;
class QVBoxLayout;
struct AnsprechpartnerModel;
struct KundeModel;
struct KundenLieferadresse;

// One customer as the store holds it: while the list loads, failed, has no such customer or
// the user may not see customers, the page says so; else the name and number, the actions,
// an archive banner, the header with contacts, delivery addresses and the data-protection
// notice, and the tabs. Every change of the store redraws it; the chosen tab and whether the
// header is open stay.
class KundeDetailSeite final : public PartnerDetailRahmen
{
public:
    KundeDetailSeite(const KundenSeitenDienste &dienste,
                     QString kundeId,
                     Router *router,
                     QWidget *parent = nullptr);

private:
    void aktualisiere();
    QWidget *kopf(const KundeModel &k, bool darf);
    QWidget *kontaktZeile(const AnsprechpartnerModel &a, bool darf);
    QWidget *adressZeile(const KundenLieferadresse &l, bool darf);
    QWidget *dsgvoHinweis(const KundeModel &k);
    void kontaktDialog(std::optional<AnsprechpartnerModel> a);
    void adressDialog(std::optional<KundenLieferadresse> l);
    void
    frageLoeschen(const QString &titel, const QString &text, std::function<QFuture<void>()> tun);
    void bearbeiten();
    void reaktivieren();
    void teilen();
    void auskunft();
    void pdfAngebot();
    void melde(QFuture<void> f, const QString &erfolg = {});

    KundenSeitenDienste m_dienste;
    QString m_id;
    KundeAngeboteReiter *m_angebote = nullptr;
    bool m_offen = false;
    QPointer<Router> m_router;
};
