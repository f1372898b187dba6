#include "logik/pdf/LieferscheinPdf.h"

#include "logik/pdf/BelegKopf.h"
#include "logik/pdf/BelegThema.h"
#include "logik/pdf/Block.h"
#include "logik/pdf/PapierTeile.h"

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

using namespace thema;

const QColor lieferscheinNotizFarbe(0xF3, 0x9C, 0x12);

Block lsVersand(const AusgangsLieferscheinModel &n)
{
    QStringList teile {u"Versandart: "_s + bezeichnung(n.versandart)};
    const std::pair<QString, QString> weitere[] = {
        {u"Dienstleister: "_s, n.versandDienstleister},
        {u"Tracking: "_s, n.versandTrackingNummer},
        {u"Kommission: "_s, n.kommission},
        {u"Auftrag: "_s, n.auftragNummer},
    };
    for (const auto &[label, wert] : weitere)
        if (!wert.isEmpty())
            teile << label + wert;
    // side by side, 12 pt apart, wrapping as words do
    return text(teile.join(u"      "_s), stilMit(kleinPt));
}

Block lsTabelle(const AusgangsLieferscheinModel &n)
{
    const TextStil zelle = stilMit(kleinPt);
    const TextStil klein = stilMit(beschriftungPt);
    const TextStil grau = stilMit(beschriftungPt, nebenGrau);
    TextStil kursivGrau = grau;
    kursivGrau.kursiv = true;
    const auto rechts = Ausrichtung::rechts;
    Tabelle t = papier::tabelle({{u"Pos"_s, {Breite::festPt(28), rechts}},
                                 {u"EAN / ArtNr"_s, {Breite::festPt(70)}},
                                 {u"Bezeichnung"_s, {Breite::anteilig(3)}},
                                 {u"Menge"_s, {Breite::festPt(40), rechts}},
                                 {u"Einh."_s, {Breite::festPt(34)}}});
    papier::Streifen streifen;
    for (const AusgangsLieferscheinPosition &p : n.positionen) {
        const QString kennung = !p.ean.isEmpty() ? p.ean
            : !p.herstellerArtNr.isEmpty()       ? p.herstellerArtNr
                                                 : u"–"_s;
        QList<Block> titel {text(p.bezeichnung, zelle)};
        if (!p.beschreibung.isEmpty())
            titel << text(p.beschreibung, kursivGrau);
        if (!p.chargenNummer.isEmpty())
            titel << text(u"Charge: "_s + p.chargenNummer, grau);
        if (!p.notiz.isEmpty())
            titel << text(u"› "_s + p.notiz, stilMit(beschriftungPt, lieferscheinNotizFarbe));
        TabellenZeile z;
        z.zellen = {{text(QString::number(p.positionsNummer), zelle, rechts)},
                    {text(kennung, klein)},
                    titel,
                    {text(lieferschein::menge(p.menge), zelle, rechts)},
                    {text(p.einheit, zelle)}};
        streifen.faerbe(z);
        t.zeilen << z;
    }
    return papier::oderKeine(t);
}

} // namespace

BelegPapier<AusgangsLieferscheinModel> lieferscheinPapier()
{
    BelegPapier<AusgangsLieferscheinModel> p = papier::papierVon<AusgangsLieferscheinModel>(
        {u"Lieferschein"_s,
         hausTuerkis,
         u"Empfänger"_s,
         u"wir liefern Ihnen heute die nachfolgenden Positionen. Bitte prüfen Sie die Ware "
         u"bei Erhalt auf Vollständigkeit und Unversehrtheit."_s,
         {},
         Briefform::uebergabe},
        belegkopf::Teil::partner | belegkopf::Teil::texte | belegkopf::Teil::lieferadresse,
        [](const AusgangsLieferscheinModel &n) { return n.lieferdatum.toLocalTime().date(); });
    p.zusatzDatum = [](const AusgangsLieferscheinModel &n) -> std::optional<ZusatzDatum> {
        return ZusatzDatum {u"Lieferdatum"_s,
                            n.lieferdatum.toLocalTime().date().toString(u"dd.MM.yyyy"_s)};
    };
    p.inhalt = [](const AusgangsLieferscheinModel &n, const Absender &) {
        BelegInhalt inhalt;
        inhalt.nachTitel = lsVersand(n);
        inhalt.positionen = lsTabelle(n);
        return inhalt;
    };
    return p;
}

} // namespace pdf
