#pragma once

#include "models/profil/NutzerprofilModel.h"
#include "oberflaeche/design/Karte.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class UrlOeffner;

// The strip on a customer's page and in the new-customer dialog: whether and when he was told
// how his data is processed, the notice template, and its dispatch by mail. It stores nothing;
// the owner records a confirmed dispatch and passes the recorded time back.
class DsgvoHinweisWidget final : public Karte
{
public:
    struct Werte
    {
        // the recipient, read at the moment of sending (what the dialog holds by then)
        std::function<QString()> empfaengerEmail;
        std::optional<QDateTime> versendetAm;
        // once the user confirmed that the mail went out, with the address used
        std::function<void(const QString &email)> onVersandVermerkt;
        // the company profile for the controller block; none while it is not loaded
        std::function<std::optional<NutzerprofilModel>()> profil;
    };

    DsgvoHinweisWidget(Werte werte, UrlOeffner &oeffner, QWidget *parent = nullptr);

    // The template dialog, as both buttons open it.
    void vorlageOeffnen();

private:
    Werte m_werte;
    UrlOeffner &m_oeffner;
};
