#include "provider/einstellungen/EinstellungenStore.h"

#include "kern/Fehler.h"
#include "provider/profil/NutzerprofilNotifier.h"

using namespace Qt::StringLiterals;

EinstellungenStore::EinstellungenStore(NutzerprofilNotifier &profil, QObject *parent)
    : QObject(parent)
    , m_profil(profil)
{
    connect(&m_profil, &NutzerprofilNotifier::geaendert, this, &EinstellungenStore::uebernimm);
    uebernimm();
}

const std::optional<NutzerprofilModel> &EinstellungenStore::profil() const
{
    return m_profil.profil();
}

void EinstellungenStore::uebernimm()
{
    const auto &p = m_profil.profil();
    if (!p)
        return;
    if (!m_bereit) {
        m_formular = einstellungen::ausProfil(*p);
        m_bereit = true;
        emit geaendert();
        return;
    }
    // Later changes of the stored profile do not reach the fields, except the km rate the
    // travel section stores while the page is open.
    const QString km = einstellungen::formatEuro(p->kmPauschale);
    if (!m_kmSelbstGesetzt && m_formular.kmPauschale != km) {
        m_formular.kmPauschale = km;
        emit geaendert();
    }
}

void EinstellungenStore::setzeText(einstellungen::Textfeld feld, const QString &text)
{
    m_formular.texte[feld] = text;
    m_geaendert = true;
    emit geaendert();
}

void EinstellungenStore::aendere(const std::function<void(einstellungen::Formular &)> &aendern)
{
    const QString kmVorher = m_formular.kmPauschale;
    aendern(m_formular);
    if (m_formular.kmPauschale != kmVorher)
        m_kmSelbstGesetzt = true;
    m_geaendert = true;
    emit geaendert();
}

void EinstellungenStore::rolleWechseln(NutzerRolle rolle, bool defaultsUebernehmen)
{
    aendere([&](einstellungen::Formular &f) {
        f.rolle = rolle;
        if (defaultsUebernehmen)
            einstellungen::wendeDefaultsAn(f, rolle);
    });
}

void EinstellungenStore::speichern()
{
    const NutzerprofilModel aktuell = m_profil.profil().value_or(NutzerprofilModel {});
    m_profil.speichern(einstellungen::inProfil(m_formular, aktuell));
    m_geaendert = false;
    m_kmSelbstGesetzt = false;
    emit geaendert();
}
