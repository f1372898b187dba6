#include "oberflaeche/seiten/einstellungen/ZuschlagDialog.h"

#include "oberflaeche/design/Formular.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int zuschlagDialogBreite = 420;
constexpr double neuerProzentsatz = 25;

const QList<zuschlaege::Basis> &zuschlagBasen()
{
    static const QList<zuschlaege::Basis> basen {zuschlaege::Basis::alleStunden,
                                                 zuschlaege::Basis::alleMaterial,
                                                 zuschlaege::Basis::gesamtsumme};
    return basen;
}

} // namespace

ZuschlagDialog::ZuschlagDialog(NutzerprofilNotifier &profil,
                               const std::optional<zuschlaege::Zuschlag> &zuschlag,
                               QWidget *parent)
    : DialogRahmen({zuschlag ? u"Zuschlag bearbeiten"_s : u"Zuschlag anlegen"_s,
                    zuschlag ? u"Speichern"_s : u"Anlegen"_s,
                    zuschlagDialogBreite},
                   parent)
    , m_profil(profil)
    , m_zuschlag(zuschlag)
{
    setObjectName(u"zuschlagDialog"_s);
    primaerKnopf()->setObjectName(u"zuschlagSpeichern"_s);
    QStringList basen;
    for (const zuschlaege::Basis b : zuschlagBasen())
        basen << zuschlaege::basisLabel(b);
    m_formular = new Formular(
        {
            {u"Bezeichnung"_s,
             u"zuschlagBezeichnung"_s,
             FeldArt::text,
             zuschlag ? zuschlag->bezeichnung : QString(),
             {},
             {},
             true,
             u"z.B. Samstag-Zuschlag"_s},
            {u"Prozentsatz"_s,
             u"zuschlagProzent"_s,
             FeldArt::zahl,
             zuschlag ? zuschlag->prozentsatz : neuerProzentsatz,
             u"in %, z.B. 25 für +25 %"_s,
             {},
             false,
             u"25"_s},
            {u"Bezugsbasis"_s,
             u"zuschlagBasis"_s,
             FeldArt::auswahl,
             zuschlaege::basisLabel(zuschlag ? zuschlag->basis : zuschlaege::Basis::alleStunden),
             {},
             basen},
        },
        this);
    koerper()->addWidget(m_formular);
}

std::optional<QString> ZuschlagDialog::pruefen()
{
    if (auto fehler = m_formular->pruefe())
        return fehler;
    const QHash<QString, QVariant> w = m_formular->werte();
    if (!w.contains(u"zuschlagProzent"_s))
        return u"Prozentsatz: Zahl eingeben"_s;
    zuschlaege::Zuschlag z = m_zuschlag.value_or(zuschlaege::Zuschlag {});
    z.bezeichnung = w.value(u"zuschlagBezeichnung"_s).toString();
    z.prozentsatz = w.value(u"zuschlagProzent"_s).toDouble();
    for (const zuschlaege::Basis b : zuschlagBasen())
        if (zuschlaege::basisLabel(b) == w.value(u"zuschlagBasis"_s).toString())
            z.basis = b;
    zuschlaege::sichern(m_profil, z);
    return std::nullopt;
}
