#include "plattform/cloud/postgres/PqModul.h"

#include <QtGlobal>

// The module's one export: libpq's functions as this build of the program calls them.
extern "C" Q_DECL_EXPORT const pq::Modul *quorvane_pqmodul()
{
    static const pq::Modul modul {
        pq::modulVersion,
        &PQconnectdb,
        &PQstatus,
        &PQerrorMessage,
        &PQfinish,
        &PQreset,
        &PQsetNoticeProcessor,
        &PQexecParams,
        &PQtransactionStatus,
        &PQresultStatus,
        &PQresultErrorField,
        &PQclear,
        &PQntuples,
        &PQnfields,
        &PQgetisnull,
        &PQgetvalue,
        &PQgetlength,
        &PQsocket,
        &PQconsumeInput,
        &PQnotifies,
        &PQfreemem,
        &PQencryptPasswordConn,
    };
    return &modul;
}
