#pragma once

#include "provider/einstellungen/EinstellungenFormular.h"

#include <QObject>

#include <optional>

class NutzerprofilNotifier;

// The settings page's copy of the profile values it edits: filled once from the profile,
// marked changed by every edit, stored in one step. The km rate, which the travel section also
// stores at once, follows the profile until the page itself changes it, so a later save of the
// page never puts an older rate back.
class EinstellungenStore : public QObject
{
    Q_OBJECT

public:
    explicit EinstellungenStore(NutzerprofilNotifier &profil, QObject *parent = nullptr);

    [[nodiscard]] bool bereit() const { return m_bereit; }
    [[nodiscard]] const einstellungen::Formular &formular() const { return m_formular; }
    [[nodiscard]] bool hatAenderungen() const { return m_geaendert; }
    // The profile as loaded now; none before it is.
    [[nodiscard]] const std::optional<NutzerprofilModel> &profil() const;

    void setzeText(einstellungen::Textfeld feld, const QString &text);
    // Changes the form through `aendern` and marks it changed.
    void aendere(const std::function<void(einstellungen::Formular &)> &aendern);
    void rolleWechseln(NutzerRolle rolle, bool defaultsUebernehmen);
    // Stores the page's values over the current profile; throws Fehler when that fails. The
    // change mark is cleared only after it succeeded.
    void speichern();

signals:
    void geaendert();

private:
    void uebernimm();

    NutzerprofilNotifier &m_profil;
    einstellungen::Formular m_formular;
    bool m_bereit = false;
    bool m_geaendert = false;
    bool m_kmSelbstGesetzt = false;
};
