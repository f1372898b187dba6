#pragma once

#include <QString>

#include <libpq-fe.h>

// libpq is a module of its own (`quorvane_pq.so` beside the program), opened by the first
// connection to a company server: it brings Kerberos, LDAP, SASL and TLS, which every start
// without a server would load for nothing. The module hands over libpq's own functions; the
// header gives their types, so a signature that changes fails to compile here, not at run time.
namespace pq {

inline constexpr int modulVersion = 1;
inline constexpr auto modulDatei = u"quorvane_pq.so";
inline constexpr char modulEintritt[] = "quorvane_pqmodul";

struct Modul
{
    int version = 0;
    decltype(&PQconnectdb) connectdb = nullptr;
    decltype(&PQstatus) status = nullptr;
    decltype(&PQerrorMessage) errorMessage = nullptr;
    decltype(&PQfinish) finish = nullptr;
    decltype(&PQreset) reset = nullptr;
    decltype(&PQsetNoticeProcessor) setNoticeProcessor = nullptr;
    decltype(&PQexecParams) execParams = nullptr;
    decltype(&PQtransactionStatus) transactionStatus = nullptr;
    decltype(&PQresultStatus) resultStatus = nullptr;
    decltype(&PQresultErrorField) resultErrorField = nullptr;
    decltype(&PQclear) clear = nullptr;
    decltype(&PQntuples) ntuples = nullptr;
    decltype(&PQnfields) nfields = nullptr;
    decltype(&PQgetisnull) getisnull = nullptr;
    decltype(&PQgetvalue) getvalue = nullptr;
    decltype(&PQgetlength) getlength = nullptr;
    decltype(&PQsocket) socket = nullptr;
    decltype(&PQconsumeInput) consumeInput = nullptr;
    decltype(&PQnotifies) notifies = nullptr;
    decltype(&PQfreemem) freemem = nullptr;
    decltype(&PQencryptPasswordConn) encryptPasswordConn = nullptr;
};

// The module in the running program's own folder.
[[nodiscard]] QString modulPfad();
// The module at `pfad` (absolute); none, logged with its reason, when it is missing or does
// not fit.
[[nodiscard]] const Modul *ladeModul(const QString &pfad);
// The program's module, opened at the first call and kept; none when it cannot be.
[[nodiscard]] const Modul *modul();

} // namespace pq
