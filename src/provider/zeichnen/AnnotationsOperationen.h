#pragma once

#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

class ZeichenZustandNotifier;

// Dimension lines, the measuring tape, arrow and plain lines and the text annotation selection
// of the open floor. The drawing state holds working copies of the floor's lists; five property
// changes write the list to the open floor at once, the others reach it with the next write.
// Annotations are no undo steps.
class AnnotationsOperationen
{
public:
    explicit AnnotationsOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // A third point starts a new measurement.
    void massbandPunktSetzen(QPointF punkt);
    void massbandZuruecksetzen();
    void bemassungVorschauP1Setzen(const std::optional<QPointF> &punkt);
    void bemassungHinzufuegenUndZuruecksetzen(const BemassungInstanz &bemassung);

    void bemassungLoeschen(const QString &id);
    // The text shown instead of the first segment's measure; none gives the measure back.
    void bemassungManuelleMasszahlSetzen(const QString &id, const std::optional<QString> &text);
    void bemassungSeiteAktualisieren(const QString &id, MasskettenSeite seite);
    void bemassungOffsetAktualisieren(const QString &id, double offsetM);
    void bemassungPfeilStilAktualisieren(const QString &id, MasspfeilStil stil);
    void bemassungTextgroesseAktualisieren(const QString &id, double textgroesseMm);

    void pfeilLinieVorschauIstPfeilSetzen(bool istPfeil);
    void pfeilLinieStartSetzen(QPointF punktM);
    // Without a start point nothing is added.
    void pfeilLinieEndSetzenUndHinzufuegen(QPointF punktM);
    void pfeilLinieLoeschen(const QString &id);
    void pfeilLinienLiveDragAktualisieren(const QList<PfeilLinieInstanz> &linien);
    void pfeilLinieFarbeAktualisieren(const QString &id, qint64 farbeArgb);
    void pfeilLinieIstPfeilAktualisieren(const QString &id, bool istPfeil);
    void pfeilLinieDickeAktualisieren(const QString &id, double dickeMm);

private:
    void bemassungAendern(const QString &id, const std::function<void(BemassungInstanz &)> &f);
    void pfeilLinieAendern(const QString &id, const std::function<void(PfeilLinieInstanz &)> &f);
    void bemassungenSchreiben();
    void pfeilLinienSchreiben();

    ZeichenZustandNotifier &m_n;
};
