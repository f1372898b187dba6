/*
 * quorvane_sperre: blocks a login role for a while after repeated wrong passwords.
 *
 * PostgreSQL 15 has no login trigger and auth_delay only slows each attempt, so parallel
 * connections still guess fast. This module counts the failed sign-ins of each role in shared
 * memory, on the same hook auth_delay uses, and refuses every sign-in of the role, right or
 * wrong, while it is blocked: from the fifth wrong password in a row on, each further one blocks
 * the role, a minute at first, twice as long with each further one, at most a quarter of an
 * hour. A try inside a block is refused without counting, so it cannot lengthen the block, and
 * a right password outside a block starts the count anew. These are the numbers of the
 * embedded home's accounts.
 *
 * Loaded through shared_preload_libraries; the counts live as long as the server runs.
 */
#include "postgres.h"

#include "fmgr.h"
#include "libpq/auth.h"
#include "libpq/libpq-be.h"
#include "miscadmin.h"
#include "nodes/pg_list.h"
#include "storage/ipc.h"
#include "storage/lwlock.h"
#include "storage/shmem.h"
#include "utils/acl.h"
#include "utils/guc.h"
#include "utils/timestamp.h"
#include "utils/varlena.h"

PG_MODULE_MAGIC;

void _PG_init(void);

typedef struct SperrEintrag
{
	/* the role's name; empty: the place is free */
	char		rolle[NAMEDATALEN];
	int			fehlversuche;
	TimestampTz gesperrt_bis;
	TimestampTz zuletzt;
} SperrEintrag;

typedef struct SperrTabelle
{
	LWLock	   *sperre;
	int			plaetze;
	SperrEintrag eintraege[FLEXIBLE_ARRAY_MEMBER];
} SperrTabelle;

/* settings */
static int	max_fehlversuche = 5;
static int	erste_sperre_ms = 60 * 1000;
static int	laengste_sperre_ms = 15 * 60 * 1000;
static int	plaetze = 1024;
static char *ausnahmen = NULL;

static SperrTabelle *tabelle = NULL;

static ClientAuthentication_hook_type vorheriger_anmelde_haken = NULL;
static shmem_request_hook_type vorheriger_anfrage_haken = NULL;
static shmem_startup_hook_type vorheriger_start_haken = NULL;

static Size
tabellen_groesse(void)
{
	return add_size(offsetof(SperrTabelle, eintraege),
					mul_size(sizeof(SperrEintrag), plaetze));
}

static void
speicher_anfragen(void)
{
	if (vorheriger_anfrage_haken)
		vorheriger_anfrage_haken();
	RequestAddinShmemSpace(tabellen_groesse());
	RequestNamedLWLockTranche("quorvane_sperre", 1);
}

static void
speicher_einrichten(void)
{
	bool		gefunden;

	if (vorheriger_start_haken)
		vorheriger_start_haken();

	LWLockAcquire(AddinShmemInitLock, LW_EXCLUSIVE);
	tabelle = ShmemInitStruct("quorvane_sperre", tabellen_groesse(), &gefunden);
	if (!gefunden)
	{
		memset(tabelle, 0, tabellen_groesse());
		tabelle->sperre = &(GetNamedLWLockTranche("quorvane_sperre"))->lock;
		tabelle->plaetze = plaetze;
	}
	LWLockRelease(AddinShmemInitLock);
}

/* The roles that are never blocked, such as the guest whose password is public. */
static bool
ist_ausgenommen(const char *rolle)
{
	char	   *kopie;
	List	   *namen;
	ListCell   *zelle;
	bool		ausgenommen = false;

	if (ausnahmen == NULL || ausnahmen[0] == '\0')
		return false;
	kopie = pstrdup(ausnahmen);
	if (!SplitIdentifierString(kopie, ',', &namen))
	{
		pfree(kopie);
		return false;
	}
	foreach(zelle, namen)
	{
		if (strcmp((const char *) lfirst(zelle), rolle) == 0)
		{
			ausgenommen = true;
			break;
		}
	}
	list_free(namen);
	pfree(kopie);
	return ausgenommen;
}

/* The block after the n-th wrong password in a row, in microseconds. */
static int64
sperrzeit(int fehlversuche)
{
	int			verdopplungen = Min(fehlversuche - max_fehlversuche, 20);
	int64		zeit = (int64) erste_sperre_ms << Max(verdopplungen, 0);

	return Min(zeit, (int64) laengste_sperre_ms) * 1000;
}

static SperrEintrag *
finde(const char *rolle)
{
	int			i;

	for (i = 0; i < tabelle->plaetze; i++)
		if (tabelle->eintraege[i].rolle[0] != '\0'
			&& strcmp(tabelle->eintraege[i].rolle, rolle) == 0)
			return &tabelle->eintraege[i];
	return NULL;
}

/*
 * A place for a role's first failure. When the table is full, the place given up is the one
 * that matters least: a role not blocked whose last failure is oldest, else the block that ends
 * first. Either way the loss is bounded by the failures spent to cause it.
 */
static SperrEintrag *
neuer_platz(const char *rolle, TimestampTz jetzt)
{
	SperrEintrag *frei = NULL;
	SperrEintrag *offen = NULL;
	SperrEintrag *gesperrt = NULL;
	int			i;

	for (i = 0; i < tabelle->plaetze && frei == NULL; i++)
	{
		SperrEintrag *e = &tabelle->eintraege[i];

		if (e->rolle[0] == '\0')
			frei = e;
		else if (e->gesperrt_bis <= jetzt)
		{
			if (offen == NULL || e->zuletzt < offen->zuletzt)
				offen = e;
		}
		else if (gesperrt == NULL || e->gesperrt_bis < gesperrt->gesperrt_bis)
			gesperrt = e;
	}
	if (frei == NULL)
	{
		frei = offen ? offen : gesperrt;
		elog(LOG, "quorvane_sperre: table full, forgetting the failures of role \"%s\"",
			 frei->rolle);
	}
	memset(frei, 0, sizeof(SperrEintrag));
	strlcpy(frei->rolle, rolle, NAMEDATALEN);
	return frei;
}

static void
anmeldung_pruefen(Port *port, int status)
{
	const char *rolle;
	TimestampTz jetzt;
	SperrEintrag *e;

	if (vorheriger_anmelde_haken)
		vorheriger_anmelde_haken(port, status);

	/* Only a finished check counts: a client that hung up (STATUS_EOF) guessed nothing. */
	if (tabelle == NULL || port == NULL || port->user_name == NULL
		|| (status != STATUS_OK && status != STATUS_ERROR))
		return;
	rolle = port->user_name;
	if (rolle[0] == '\0' || strlen(rolle) >= NAMEDATALEN || ist_ausgenommen(rolle))
		return;
	/* Names of no role are not counted: they would only fill the table. */
	if (status == STATUS_ERROR && !OidIsValid(get_role_oid(rolle, true)))
		return;

	jetzt = GetCurrentTimestamp();
	LWLockAcquire(tabelle->sperre, LW_EXCLUSIVE);
	e = finde(rolle);
	if (e != NULL && e->gesperrt_bis > jetzt)
	{
		TimestampTz bis = e->gesperrt_bis;

		LWLockRelease(tabelle->sperre);
		ereport(FATAL,
				(errcode(ERRCODE_INVALID_AUTHORIZATION_SPECIFICATION),
				 errmsg("too many failed sign-ins for role \"%s\", try again later", rolle),
				 errdetail_log("The role is blocked until %s.", timestamptz_to_str(bis))));
	}
	if (status == STATUS_OK)
	{
		if (e != NULL)
			memset(e, 0, sizeof(SperrEintrag));
		LWLockRelease(tabelle->sperre);
		return;
	}
	if (e == NULL)
		e = neuer_platz(rolle, jetzt);
	if (e->fehlversuche < INT_MAX)
		e->fehlversuche++;
	e->zuletzt = jetzt;
	if (e->fehlversuche >= max_fehlversuche)
		e->gesperrt_bis = jetzt + sperrzeit(e->fehlversuche);
	LWLockRelease(tabelle->sperre);
}

void
_PG_init(void)
{
	if (!process_shared_preload_libraries_in_progress)
		ereport(ERROR,
				(errmsg("quorvane_sperre must be loaded through shared_preload_libraries")));

	DefineCustomIntVariable("quorvane_sperre.fehlversuche",
							"Wrong passwords in a row from which each further one blocks the role.",
							NULL, &max_fehlversuche, 5, 1, 1000,
							PGC_SIGHUP, 0, NULL, NULL, NULL);
	DefineCustomIntVariable("quorvane_sperre.erste_sperre",
							"The first block; each further wrong password doubles it.",
							NULL, &erste_sperre_ms, 60 * 1000, 1, INT_MAX,
							PGC_SIGHUP, GUC_UNIT_MS, NULL, NULL, NULL);
	DefineCustomIntVariable("quorvane_sperre.laengste_sperre",
							"The longest block.",
							NULL, &laengste_sperre_ms, 15 * 60 * 1000, 1, INT_MAX,
							PGC_SIGHUP, GUC_UNIT_MS, NULL, NULL, NULL);
	DefineCustomStringVariable("quorvane_sperre.ausnahmen",
							   "Roles that are never blocked, separated by commas.",
							   "The guest role's password is public; blocking it would stop "
							   "every sign-in and registration.",
							   &ausnahmen, "qv_gast",
							   PGC_SIGHUP, 0, NULL, NULL, NULL);
	DefineCustomIntVariable("quorvane_sperre.rollen",
							"How many roles with failed sign-ins the table holds.",
							NULL, &plaetze, 1024, 16, 1000000,
							PGC_POSTMASTER, 0, NULL, NULL, NULL);
	MarkGUCPrefixReserved("quorvane_sperre");

	vorheriger_anfrage_haken = shmem_request_hook;
	shmem_request_hook = speicher_anfragen;
	vorheriger_start_haken = shmem_startup_hook;
	shmem_startup_hook = speicher_einrichten;
	vorheriger_anmelde_haken = ClientAuthentication_hook;
	ClientAuthentication_hook = anmeldung_pruefen;
}
