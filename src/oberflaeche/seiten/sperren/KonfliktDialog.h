#pragma once

#include <QDialog>

struct KonfliktInfo;

// "Schreibkonflikt": another user saved while this one edited. Closes only through its two
// answers, never by Escape or a click beside it: "Server-Version laden" ends with
// `serverLaden`, "Meine Version durchsetzen" with `eigeneDurchsetzen`.
class KonfliktDialog final : public QDialog
{
public:
    enum Antwort { serverLaden = 1, eigeneDurchsetzen = 2 };

    explicit KonfliktDialog(const KonfliktInfo &konflikt, QWidget *parent = nullptr);

    // Escape does not decide for the user.
    void reject() override {}
};
