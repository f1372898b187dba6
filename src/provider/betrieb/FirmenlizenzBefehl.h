#pragma once

#include "provider/AppKontext.h"

#include <QStringList>
#include <QTextStream>

// The platform's step on a machine without a company server: the application, started with
//   quorvane --firmenlizenz-anlegen <owner's e-mail> --firma <name>
//            [--branche planer|handwerksbetrieb|grosshandel] [--plaetze <n>]
// makes a company's licence for the owner's account in this machine's embedded home and ends,
// without a window. The owner signs up first; on a company server the operator's script
// scripts/firmenlizenz-anlegen.sh does the same.
namespace firmenlizenzbefehl {

// Whether the command line asks for the command rather than the window.
[[nodiscard]] bool gefragt(const QStringList &argumente);

// Runs the command on the cloud home of `optionen`; the process's exit code. What happened
// goes to `aus`, what failed to `fehler`, in German for the person at the terminal.
[[nodiscard]] int ausfuehren(const QStringList &argumente,
                             AppKontextOptionen optionen,
                             QTextStream &aus,
                             QTextStream &fehler);

} // namespace firmenlizenzbefehl
