-- The server closed to its accounts: no account and not the guest holds a right on a table of
-- the schema; every read, write, query and file goes through the definer functions, which apply
-- the access rules. A document's collection columns follow its path, and a path never changes.
-- Sessions that take locks run under the server's time limits, the guest has a connection
-- limit, temporary tables, large objects, advisory locks and the activity of other sessions are
-- out of the accounts' reach, sign-ups are capped per time window, and change notices reach only
-- signed-in accounts, naming collections by a keyed tag that nobody can compute for himself.
--
-- The remaining rule gaps close here as well: at most one "in" filter per query, chat messages
-- keep their sender, text and read mark apart, presence beats and maintenance reservations
-- carry no time ahead of the cloud's, the company's number counters follow the right of their
-- document kind and never run back, locks and address look-ups read alike whether the record
-- behind them exists or not, and `monteurAnlegen` appoints no owner.

-- ---------------------------------------------------------------------------------------------
-- No table rights for accounts and the guest.
-- ---------------------------------------------------------------------------------------------
REVOKE ALL ON ALL TABLES IN SCHEMA qv FROM PUBLIC, qv_nutzer, qv_gast;
REVOKE ALL ON ALL SEQUENCES IN SCHEMA qv FROM PUBLIC, qv_nutzer, qv_gast;
ALTER DEFAULT PRIVILEGES FOR ROLE qv_verwalter IN SCHEMA qv REVOKE ALL ON TABLES FROM PUBLIC;

-- Temporary tables and large objects live outside every rule and size limit of the schema.
-- Rights on the database itself do not pass to a copy made from it as a template: a copy is
-- closed by calling this once, as its owner.
CREATE FUNCTION qv.datenbank_schliessen() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
END
$$;
REVOKE EXECUTE ON FUNCTION qv.datenbank_schliessen() FROM PUBLIC;
SELECT qv.datenbank_schliessen();
REVOKE EXECUTE ON FUNCTION lo_creat(integer), lo_create(oid), lo_from_bytea(oid, bytea),
    lo_import(text), lo_import(text, oid), lo_export(oid, text), lo_open(oid, integer),
    lowrite(integer, bytea), lo_put(oid, bigint, bytea), lo_truncate(integer, integer),
    lo_truncate64(integer, bigint), lo_unlink(oid), lo_get(oid), lo_get(oid, bigint, integer),
    loread(integer, integer) FROM PUBLIC;

-- Advisory locks are the server functions' own: an account holding one could block another's
-- sign-up or company creation.
REVOKE EXECUTE ON FUNCTION pg_advisory_lock(bigint), pg_advisory_lock(integer, integer),
    pg_advisory_lock_shared(bigint), pg_advisory_lock_shared(integer, integer),
    pg_advisory_xact_lock(bigint), pg_advisory_xact_lock(integer, integer),
    pg_advisory_xact_lock_shared(bigint), pg_advisory_xact_lock_shared(integer, integer),
    pg_try_advisory_lock(bigint), pg_try_advisory_lock(integer, integer),
    pg_try_advisory_lock_shared(bigint), pg_try_advisory_lock_shared(integer, integer),
    pg_try_advisory_xact_lock(bigint), pg_try_advisory_xact_lock(integer, integer),
    pg_try_advisory_xact_lock_shared(bigint), pg_try_advisory_xact_lock_shared(integer, integer)
    FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pg_advisory_xact_lock(bigint) TO qv_verwalter;

-- Who is connected, and what others lock, is nobody's business but the operator's.
REVOKE SELECT ON pg_catalog.pg_stat_activity, pg_catalog.pg_locks, pg_catalog.pg_stat_ssl,
    pg_catalog.pg_stat_gssapi FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION pg_stat_get_activity(integer), pg_lock_status(),
    pg_stat_get_backend_idset(), pg_stat_get_backend_pid(integer),
    pg_stat_get_backend_userid(integer), pg_stat_get_backend_dbid(integer),
    pg_stat_get_backend_activity(integer), pg_stat_get_backend_activity_start(integer),
    pg_stat_get_backend_start(integer), pg_stat_get_backend_xact_start(integer),
    pg_stat_get_backend_client_addr(integer), pg_stat_get_backend_client_port(integer),
    pg_stat_get_backend_wait_event(integer), pg_stat_get_backend_wait_event_type(integer),
    pg_blocking_pids(integer), pg_safe_snapshot_blocking_pids(integer) FROM PUBLIC;
-- A session that sleeps holds what it holds for as long as it likes.
REVOKE EXECUTE ON FUNCTION pg_sleep(double precision), pg_sleep_for(interval),
    pg_sleep_until(timestamp with time zone) FROM PUBLIC;

-- ---------------------------------------------------------------------------------------------
-- Time limits and connection limits, per role (role settings do not pass on to members).
-- ---------------------------------------------------------------------------------------------
ALTER ROLE qv_gast CONNECTION LIMIT 20;
ALTER ROLE qv_gast SET statement_timeout = '30s';
ALTER ROLE qv_gast SET idle_in_transaction_session_timeout = '30s';
ALTER ROLE qv_gast SET lock_timeout = '10s';
DO $$
DECLARE
    r text;
BEGIN
    FOR r IN SELECT m.rolname FROM pg_auth_members a
             JOIN pg_roles m ON m.oid = a.member
             JOIN pg_roles g ON g.oid = a.roleid
             WHERE g.rolname = 'qv_nutzer' AND m.rolname <> 'qv_verwalter' LOOP
        EXECUTE format('ALTER ROLE %I CONNECTION LIMIT 10', r);
        EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', r, '60s');
        EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', r, '30s');
        EXECUTE format('ALTER ROLE %I SET lock_timeout = %L', r, '10s');
    END LOOP;
END
$$;

SET ROLE qv_verwalter;

-- A session may lower its limits, never lift them: every function that writes or locks refuses
-- a session without them.
CREATE FUNCTION qv.grenzen_pruefen() RETURNS void
LANGUAGE plpgsql STABLE AS $$
DECLARE
    anweisung bigint := (SELECT setting::bigint FROM pg_settings WHERE name = 'statement_timeout');
    leerlauf bigint := (SELECT setting::bigint FROM pg_settings
                        WHERE name = 'idle_in_transaction_session_timeout');
BEGIN
    IF anweisung NOT BETWEEN 1 AND 120000 OR leerlauf NOT BETWEEN 1 AND 120000 THEN
        RAISE EXCEPTION 'Schreiben nur mit den Zeitlimits des Servers (höchstens 120 s je Anweisung und Leerlauf)'
            USING ERRCODE = '42501';
    END IF;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- The server's secret: keys change notices and lock keys, so that nobody outside the server
-- functions computes them.
-- ---------------------------------------------------------------------------------------------
CREATE TABLE qv.server_geheimnis (
    nur_eines boolean PRIMARY KEY DEFAULT true CHECK (nur_eines),
    wert text NOT NULL
);
INSERT INTO qv.server_geheimnis (wert)
VALUES (replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', ''));

CREATE FUNCTION qv.kennung(s text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT left(encode(sha256(convert_to((SELECT wert FROM qv.server_geheimnis) || ':' || s,
                                         'UTF8')), 'hex'), 32)
$$;

CREATE FUNCTION qv.sperrschluessel(s text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT ('x' || left(qv.kennung('sperre:' || s), 16))::bit(64)::bigint
$$;

-- The channel of change notices; only signed-in accounts learn its name.
CREATE FUNCTION qv.hoerkanal() RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF qv.ich_uid() = '' OR NOT EXISTS (SELECT FROM qv.konten WHERE uid = session_user::text) THEN
        RAISE EXCEPTION 'Nicht angemeldet' USING ERRCODE = '42501';
    END IF;
    RETURN 'qv_' || qv.kennung('kanal');
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Collection columns from the path; the path never changes.
-- ---------------------------------------------------------------------------------------------
RESET ROLE;
ALTER TABLE qv.dokumente DROP COLUMN sammlung, DROP COLUMN gruppe, DROP COLUMN eltern;
ALTER TABLE qv.dokumente
    ADD COLUMN sammlung text GENERATED ALWAYS AS (regexp_replace(pfad, '/[^/]*$', '')) STORED,
    ADD COLUMN gruppe text
        GENERATED ALWAYS AS (regexp_replace(regexp_replace(pfad, '/[^/]*$', ''), '^.*/', '')) STORED,
    ADD COLUMN eltern text
        GENERATED ALWAYS AS (nullif(regexp_replace(pfad, '(^|/)[^/]*/[^/]*$', ''), '')) STORED;
SET ROLE qv_verwalter;
CREATE INDEX dokumente_sammlung ON qv.dokumente (sammlung);
CREATE INDEX dokumente_gruppe ON qv.dokumente (gruppe);

CREATE FUNCTION qv.sammlung_von(p text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(p, '/[^/]*$', '')
$$;

CREATE FUNCTION qv.pfad_bleibt() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.pfad IS DISTINCT FROM OLD.pfad THEN
        RAISE EXCEPTION 'Der Pfad eines Dokuments oder einer Datei ändert sich nicht'
            USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER dokument_0_pfad BEFORE UPDATE ON qv.dokumente
    FOR EACH ROW EXECUTE FUNCTION qv.pfad_bleibt();
CREATE TRIGGER datei_0_pfad BEFORE UPDATE ON qv.dateien
    FOR EACH ROW EXECUTE FUNCTION qv.pfad_bleibt();
CREATE TRIGGER datei_teil_0_pfad BEFORE UPDATE ON qv.datei_teile
    FOR EACH ROW EXECUTE FUNCTION qv.pfad_bleibt();

-- Generated columns are computed after the BEFORE triggers; these read the path.
CREATE OR REPLACE FUNCTION qv.dokument_stand() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        NEW.version := OLD.version + 1;
        NEW.erstellt_am := OLD.erstellt_am;
    ELSE
        NEW.version := 1;
        NEW.erstellt_am := now();
    END IF;
    NEW.geaendert_am := now();
    -- Hosted stores refuse documents over 1 MiB; so does this one.
    IF octet_length(NEW.daten::text) > 1048576 THEN
        RAISE EXCEPTION 'Das Dokument % ist mit % Bytes größer als die erlaubten 1048576 Bytes (1 MiB)',
            NEW.pfad, octet_length(NEW.daten::text) USING ERRCODE = '22023';
    END IF;
    IF qv.sammlung_von(NEW.pfad) = 'projekte' THEN
        NEW.daten := NEW.daten - 'serverVersion';
        IF TG_OP = 'UPDATE' AND OLD.daten ? 'serverVersion' THEN
            NEW.daten := NEW.daten || jsonb_build_object('serverVersion', OLD.daten -> 'serverVersion');
        END IF;
    END IF;
    RETURN NEW;
END
$$;

CREATE OR REPLACE FUNCTION qv.dokument_server_version() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    bisher numeric := 0;
BEGIN
    IF qv.sammlung_von(NEW.pfad) = 'projekte' THEN
        IF jsonb_typeof(NEW.daten -> 'serverVersion') = 'number' THEN
            bisher := floor((NEW.daten ->> 'serverVersion')::numeric);
        END IF;
        NEW.daten := NEW.daten || jsonb_build_object('serverVersion', bisher + 1);
    END IF;
    RETURN NEW;
END
$$;

-- Listeners hear which collection changed, by tags keyed with the server's secret, on a channel
-- only signed-in accounts know; a client asks for the tags of what it may listen to.
CREATE OR REPLACE FUNCTION qv.dokument_geaendert() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    s text := CASE WHEN TG_OP = 'DELETE' THEN OLD.sammlung ELSE NEW.sammlung END;
    g text := CASE WHEN TG_OP = 'DELETE' THEN OLD.gruppe ELSE NEW.gruppe END;
BEGIN
    PERFORM pg_notify('qv_' || qv.kennung('kanal'), qv.kennung('s:' || s) || ' ' || qv.kennung('g:' || g));
    RETURN NULL;
END
$$;

-- The tag of what a listener watches: a document (art 'dokument'), a collection ('sammlung') or
-- a collection group ('gruppe'). A top-level collection and a group name nobody's area; a
-- collection below a document is tagged when the caller may query it as a whole, a document's
-- collection when he may read the stored document. Otherwise NULL: the client then reads again
-- at every notice, which tells it nothing.
CREATE FUNCTION qv.hoerkennung(p text, art text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    uid text := qv.ich_uid();
    email text := qv.ich_email();
    s text;
    d jsonb;
BEGIN
    IF uid = '' OR p IS NULL OR p = '' THEN
        RETURN NULL;
    END IF;
    IF art = 'gruppe' THEN
        RETURN CASE WHEN position('/' IN p) = 0 THEN qv.kennung('g:' || p) END;
    END IF;
    s := CASE WHEN art = 'dokument' THEN qv.sammlung_von(p) ELSE p END;
    IF position('/' IN s) = 0 THEN
        RETURN qv.kennung('s:' || s);
    END IF;
    IF art = 'dokument' THEN
        d := qv.dok(p);
        IF d IS NOT NULL
           AND qv.regel_verweigert(uid, email, false, 'lesen', p, d, NULL, qv.jetzt_us()) IS NULL THEN
            RETURN qv.kennung('s:' || s);
        END IF;
    END IF;
    BEGIN
        IF qv.abfrage_verweigert(uid, email, s, false, '[]', '[]', qv.jetzt_us()) IS NULL THEN
            RETURN qv.kennung('s:' || s);
        END IF;
    EXCEPTION WHEN invalid_parameter_value THEN
        RETURN NULL;
    END;
    RETURN NULL;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Writes: the collection columns are the table's, and a session without the server's limits
-- writes nothing.
-- ---------------------------------------------------------------------------------------------
CREATE OR REPLACE FUNCTION qv.schreiben(vorgaenge jsonb) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v jsonb;
    p text;
    art text;
    alt jsonb;
    neu jsonb;
    k text;
    w jsonb;
    teile text[];
BEGIN
    PERFORM qv.grenzen_pruefen();
    PERFORM set_config('qv.im_auftrag', 'an', true);
    FOR v IN SELECT x FROM jsonb_array_elements(vorgaenge) x LOOP
        p := v ->> 'pfad';
        art := v ->> 'art';
        IF p IS NULL OR p = '' OR p ~ '(^|/)(\.|\.\.)?(/|$)' OR p ~ '[\\[:cntrl:]]'
           OR (length(p) - length(replace(p, '/', ''))) % 2 <> 1 THEN
            RAISE EXCEPTION 'Ungültiger Dokumentpfad: %', p USING ERRCODE = '22023';
        END IF;
        -- A document made meanwhile by another session is read again and written over.
        LOOP
            SELECT daten INTO alt FROM qv.dokumente WHERE pfad = p FOR UPDATE;
            IF art = 'loeschen' THEN
                DELETE FROM qv.dokumente WHERE pfad = p;
                EXIT;
            ELSIF art = 'ersetzen' THEN
                neu := qv.aufloesen(NULL, v -> 'daten', false);
            ELSIF art = 'zusammenfuehren' THEN
                neu := qv.zusammenfuehren(alt, v -> 'daten');
            ELSIF art = 'aktualisieren' THEN
                IF alt IS NULL THEN
                    RAISE EXCEPTION 'Dokument nicht gefunden: %', p USING ERRCODE = 'P0002';
                END IF;
                neu := alt;
                FOR k, w IN SELECT * FROM jsonb_each(v -> 'daten') LOOP
                    teile := string_to_array(k, '.');
                    IF '' = ANY (teile) THEN
                        RAISE EXCEPTION 'Ungültiger Feldpfad: %', k USING ERRCODE = '22023';
                    END IF;
                    neu := qv.feldpfad_setzen(neu, teile, w);
                END LOOP;
            ELSE
                RAISE EXCEPTION 'Unbekannte Schreibart %', art USING ERRCODE = '22023';
            END IF;
            IF alt IS NOT NULL THEN
                UPDATE qv.dokumente SET daten = neu WHERE pfad = p;
                EXIT;
            END IF;
            INSERT INTO qv.dokumente (pfad, daten) VALUES (p, neu) ON CONFLICT (pfad) DO NOTHING;
            EXIT WHEN FOUND;
        END LOOP;
    END LOOP;
    PERFORM set_config('qv.im_auftrag', '', true);
END
$$;

CREATE OR REPLACE FUNCTION qv.server_setzen(p text, d jsonb) RETURNS void
LANGUAGE sql AS $$
    INSERT INTO qv.dokumente (pfad, daten) VALUES (p, d)
    ON CONFLICT (pfad) DO UPDATE SET daten = excluded.daten
$$;

-- Reads that would tell whether a record behind them exists answer a refusal as "missing": the
-- lock of a record the caller may not read, and the address look-up of someone else.
CREATE FUNCTION qv.fehlt_statt_verweigert(p text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT qv.ist_sperr_pfad(string_to_array(p, '/'))
        OR (cardinality(string_to_array(p, '/')) = 2 AND split_part(p, '/', 1) = 'email_zu_slot')
$$;

CREATE OR REPLACE FUNCTION qv.lesen(p text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    d jsonb;
    grund text;
BEGIN
    SELECT daten INTO d FROM qv.dokumente WHERE pfad = p;
    grund := qv.regel_verweigert(qv.ich_uid(), qv.ich_email(), false, 'lesen', p, d, NULL);
    IF grund IS NOT NULL THEN
        IF qv.ich_uid() <> '' AND qv.fehlt_statt_verweigert(p) THEN
            RETURN NULL;
        END IF;
        RAISE EXCEPTION '%', grund USING ERRCODE = '42501';
    END IF;
    RETURN d;
END
$$;

CREATE OR REPLACE FUNCTION qv.lesen_gesperrt(p text) RETURNS jsonb
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM qv.grenzen_pruefen();
    IF qv.lesen(p) IS NULL AND qv.fehlt_statt_verweigert(p)
       AND qv.regel_verweigert(qv.ich_uid(), qv.ich_email(), false, 'lesen', p, qv.dok(p), NULL)
           IS NOT NULL THEN
        RETURN NULL;
    END IF;
    PERFORM 1 FROM qv.dokumente WHERE pfad = p FOR UPDATE;
    RETURN qv.lesen(p);
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Files through functions only.
-- ---------------------------------------------------------------------------------------------

-- Starts writing a file: the row is made or kept (a stored file keeps its token, so addresses
-- handed out before stay valid), its bytes emptied; the parts follow in the same transaction.
CREATE FUNCTION qv.datei_beginnen(p text, typ text) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    t text;
BEGIN
    PERFORM qv.grenzen_pruefen();
    PERFORM qv.datei_pruefen(p, 'schreiben');
    INSERT INTO qv.dateien (pfad, inhaltstyp, groesse, token, hochgeladen_von)
    VALUES (p, typ, 0, replace(gen_random_uuid()::text, '-', ''), qv.ich_uid())
    ON CONFLICT (pfad) DO UPDATE SET inhaltstyp = excluded.inhaltstyp, groesse = 0
    RETURNING token INTO t;
    DELETE FROM qv.datei_teile WHERE pfad = p;
    RETURN t;
END
$$;

CREATE FUNCTION qv.datei_anhaengen(p text, bytes bytea) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM qv.grenzen_pruefen();
    PERFORM qv.datei_pruefen(p, 'schreiben');
    IF NOT EXISTS (SELECT FROM qv.dateien WHERE pfad = p) THEN
        RAISE EXCEPTION 'Datei nicht gefunden: %', p USING ERRCODE = 'P0002';
    END IF;
    INSERT INTO qv.datei_teile (pfad, nr, bytes)
    VALUES (p, coalesce((SELECT max(nr) + 1 FROM qv.datei_teile WHERE pfad = p), 0), bytes);
    UPDATE qv.dateien SET groesse = groesse + octet_length(bytes) WHERE pfad = p;
END
$$;

CREATE FUNCTION qv.datei_lesen(p text) RETURNS SETOF bytea
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM qv.datei_pruefen(p, 'lesen');
    RETURN QUERY SELECT t.bytes FROM qv.datei_teile t WHERE t.pfad = p ORDER BY t.nr;
END
$$;

CREATE FUNCTION qv.datei_loeschen(p text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM qv.grenzen_pruefen();
    PERFORM qv.datei_pruefen(p, 'loeschen');
    DELETE FROM qv.dateien WHERE pfad = p;
END
$$;

REVOKE EXECUTE ON FUNCTION qv.datei_beginnen(text, text), qv.datei_anhaengen(text, bytea),
    qv.datei_lesen(text), qv.datei_loeschen(text), qv.hoerkanal(), qv.hoerkennung(text, text)
    FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.datei_beginnen(text, text), qv.datei_anhaengen(text, bytea),
    qv.datei_lesen(text), qv.datei_loeschen(text), qv.hoerkanal(), qv.hoerkennung(text, text)
    TO qv_nutzer;
REVOKE EXECUTE ON FUNCTION qv.kennung(text), qv.sperrschluessel(text) FROM PUBLIC;

-- ---------------------------------------------------------------------------------------------
-- Sign-ups: limits for the new role, lock keys nobody predicts, a cap per time window.
-- ---------------------------------------------------------------------------------------------
CREATE TABLE qv.registrierungen (
    am timestamptz NOT NULL DEFAULT now(),
    adresse inet
);
CREATE INDEX registrierungen_am ON qv.registrierungen (am);

-- The caps: sign-ups per client address and for the whole server, per window.
CREATE TABLE qv.grenzen (
    name text PRIMARY KEY,
    wert integer NOT NULL
);
INSERT INTO qv.grenzen VALUES
    ('registrierungen_fenster_minuten', 10),
    ('registrierungen_je_adresse', 30),
    ('registrierungen_gesamt', 200);

CREATE OR REPLACE FUNCTION qv.konto_anlegen(email text, geheimnis text, anzeige_name text)
RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    e text := qv.normale_email(email);
    u text := qv.neue_uid();
BEGIN
    -- Two sign-ups with one address: the second waits for the first and then finds it.
    PERFORM pg_advisory_xact_lock(qv.sperrschluessel('konten:' || e));
    IF EXISTS (SELECT FROM qv.konten WHERE konten.email = e) THEN
        RAISE EXCEPTION 'Diese E-Mail-Adresse ist bereits registriert.'
            USING HINT = 'email-already-in-use';
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE qv_nutzer CONNECTION LIMIT 10',
                   u, geheimnis);
    EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', u, '60s');
    EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', u, '30s');
    EXECUTE format('ALTER ROLE %I SET lock_timeout = %L', u, '10s');
    INSERT INTO qv.konten (uid, email, anzeige_name) VALUES (u, e, anzeige_name);
    RETURN u;
END
$$;
REVOKE EXECUTE ON FUNCTION qv.konto_anlegen(text, text, text) FROM PUBLIC;

CREATE OR REPLACE FUNCTION qv.registrieren(email text, verifizierer text) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    fenster interval := make_interval(mins => (SELECT wert FROM qv.grenzen
                                               WHERE name = 'registrierungen_fenster_minuten'));
    absender inet := inet_client_addr();
BEGIN
    PERFORM qv.grenzen_pruefen();
    IF verifizierer IS NULL OR verifizierer !~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$' THEN
        RAISE EXCEPTION 'Das Passwort kommt nur als SCRAM-Verifizierer' USING HINT = 'weak-password';
    END IF;
    -- Sign-ups count one after the other, so that parallel ones cannot slip past the cap.
    PERFORM pg_advisory_xact_lock(qv.sperrschluessel('registrierungen'));
    DELETE FROM qv.registrierungen WHERE am < now() - fenster;
    IF (SELECT count(*) FROM qv.registrierungen r WHERE r.adresse IS NOT DISTINCT FROM absender)
           >= (SELECT wert FROM qv.grenzen WHERE name = 'registrierungen_je_adresse')
       OR (SELECT count(*) FROM qv.registrierungen)
           >= (SELECT wert FROM qv.grenzen WHERE name = 'registrierungen_gesamt') THEN
        RAISE EXCEPTION 'Zu viele Registrierungen in kurzer Zeit. Bitte später erneut versuchen.'
            USING HINT = 'too-many-requests';
    END IF;
    INSERT INTO qv.registrierungen (adresse) VALUES (absender);
    RETURN qv.konto_anlegen(email, verifizierer, NULL);
END
$$;
REVOKE EXECUTE ON FUNCTION qv.registrieren(text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.registrieren(text, text) TO qv_gast, qv_nutzer;

CREATE OR REPLACE FUNCTION qv.fn_firma_anlegen(args jsonb, uid text, email text) RETURNS jsonb
LANGUAGE plpgsql AS $$
DECLARE
    name text := qv.pflicht_text(args, 'name');
    branche text := coalesce(nullif(qv.txt(args, 'branche'), ''), 'planer');
    k text := 'QV-' || upper(left(replace(gen_random_uuid()::text, '-', ''), 16));
    firma_id text := gen_random_uuid()::text;
    anzeige text;
BEGIN
    IF uid = '' OR email = '' THEN
        RAISE EXCEPTION 'Das Konto hat keine E-Mail-Adresse' USING HINT = 'failed-precondition';
    END IF;
    PERFORM pg_advisory_xact_lock(qv.sperrschluessel('firma:' || uid));
    IF EXISTS (SELECT FROM qv.dokumente_mit('firmenLizenzen', 'adminEmail', email))
       OR qv.dok('nutzer_firmen/' || uid) IS NOT NULL THEN
        RAISE EXCEPTION 'Das Konto gehört schon zu einer Firma' USING HINT = 'already-exists';
    END IF;
    SELECT coalesce(anzeige_name, '') INTO anzeige FROM qv.konten WHERE konten.uid = fn_firma_anlegen.uid;
    PERFORM qv.server_setzen('firmenLizenzen/' || k, jsonb_build_object(
        'schluessel', k, 'name', name, 'branche', branche, 'adminEmail', email,
        'kundeEmail', email, 'eigentuemerUid', uid, 'firmaId', firma_id, 'plaetze', 50,
        'erstelltAm', qv.zeit_jetzt()));
    PERFORM qv.server_setzen('firmen/' || firma_id, jsonb_build_object(
        'name', name, 'lizenzSchluessel', k, 'eigentuemerUid', uid));
    PERFORM qv.server_setzen('firmen/' || firma_id || '/mitglieder/' || uid, jsonb_build_object(
        'id', uid, 'email', email, 'uid', uid, 'name', coalesce(anzeige, ''), 'rolle', 'inhaber',
        'hinzugefuegtAm', to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"')));
    PERFORM qv.server_setzen('nutzer_firmen/' || uid, jsonb_build_object(
        'firmaId', firma_id, 'firmaName', name, 'rolle', 'inhaber'));
    RETURN jsonb_build_object('firmaId', firma_id, 'lizenzSchluessel', k);
END
$$;

-- The callable functions run under the same limits as writes.
CREATE OR REPLACE FUNCTION qv.aufrufen(name text, args jsonb) RETURNS jsonb
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text := session_user::text;
    e text;
    a jsonb := CASE WHEN jsonb_typeof(args) = 'object' THEN args ELSE '{}' END;
BEGIN
    PERFORM qv.grenzen_pruefen();
    IF name <> 'accountLoeschen' THEN
        RETURN qv.aufrufen_vor_kontoloeschung(name, args);
    END IF;
    PERFORM set_config('qv.im_auftrag', '', true);
    SELECT email INTO e FROM qv.konten WHERE uid = u;
    IF e IS NULL THEN
        RAISE EXCEPTION 'Nicht angemeldet' USING HINT = 'unauthenticated';
    END IF;
    RETURN qv.fn_account_loeschen(a, u, e);
END
$$;
REVOKE EXECUTE ON FUNCTION qv.aufrufen(text, jsonb) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.aufrufen(text, jsonb) TO qv_nutzer;

-- A member is made with any role but the owner's: the company has one owner, named by its
-- company document.
CREATE OR REPLACE FUNCTION qv.fn_monteur_anlegen(args jsonb, uid text, email text) RETURNS jsonb
LANGUAGE plpgsql AS $$
DECLARE
    k text := qv.pflicht_text(args, 'lizenzSchluessel');
    firma jsonb;
    plaetze numeric;
    roh numeric;
    slot bigint;
    m_email text;
    rolle text := coalesce(nullif(qv.txt(args, 'rolle'), ''), 'monteur');
    doc_id text;
    belegt jsonb;
    vorname text := btrim(coalesce(qv.txt(args, 'vorname'), ''));
    nachname text := btrim(coalesce(qv.txt(args, 'nachname'), ''));
    anzeige text;
    passwort text := qv.erstes_passwort();
    neu_uid text;
    firma_id text;
    firmen_name text;
    text_ text;
    eintrag jsonb;
BEGIN
    IF NOT qv.ist_admin(k, uid, email, false) THEN
        RAISE EXCEPTION 'Nur Inhaber und Admins legen Mitglieder an' USING HINT = 'permission-denied';
    END IF;
    IF rolle = 'inhaber' THEN
        RAISE EXCEPTION 'Die Rolle Inhaber wird nicht vergeben' USING HINT = 'invalid-argument';
    END IF;
    firma := qv.dok('firmenLizenzen/' || k);
    plaetze := CASE WHEN jsonb_typeof(firma -> 'plaetze') = 'number' THEN (firma ->> 'plaetze')::numeric ELSE 50 END;
    IF jsonb_typeof(args -> 'slotNr') <> 'number' THEN
        RAISE EXCEPTION 'Ungültige Mitgliedsnummer' USING HINT = 'invalid-argument';
    END IF;
    roh := (args ->> 'slotNr')::numeric;
    IF roh <> floor(roh) OR roh < 1 THEN
        RAISE EXCEPTION 'Ungültige Mitgliedsnummer' USING HINT = 'invalid-argument';
    END IF;
    IF roh > plaetze THEN
        RAISE EXCEPTION 'Die Lizenz hat nur % Plätze', plaetze USING HINT = 'invalid-argument';
    END IF;
    slot := roh;
    m_email := qv.normale_email(qv.pflicht_text(args, 'email'));
    IF jsonb_typeof(args -> 'rechte') <> 'object' THEN
        RAISE EXCEPTION 'Unbekannte Rolle: %', rolle USING HINT = 'invalid-argument';
    END IF;
    doc_id := k || '_' || slot;
    belegt := qv.dok('mitgliedsEintraege/' || doc_id);
    IF qv.txt(belegt, 'status') IN ('eingeladen', 'aktiv') THEN
        RAISE EXCEPTION 'Dieser Platz ist bereits belegt' USING HINT = 'already-exists';
    END IF;
    IF EXISTS (SELECT FROM qv.konten WHERE konten.email = m_email) THEN
        RAISE EXCEPTION 'Diese E-Mail-Adresse ist bereits registriert.' USING HINT = 'already-exists';
    END IF;
    anzeige := btrim(vorname || ' ' || nachname);
    neu_uid := qv.konto_anlegen(m_email, passwort, nullif(anzeige, ''));
    eintrag := jsonb_build_object(
        'docId', doc_id, 'slotNr', slot, 'lizenzSchluessel', k, 'email', m_email,
        'status', 'eingeladen', 'eingeladenAm', qv.zeit_jetzt(), 'aktiviertAm', NULL,
        'vorname', vorname, 'nachname', nachname,
        'qualifikation', CASE WHEN jsonb_typeof(args -> 'qualifikation') = 'string' THEN args -> 'qualifikation' ELSE 'null' END,
        'stundensatzId', CASE WHEN jsonb_typeof(args -> 'stundensatzId') = 'string' THEN args -> 'stundensatzId' ELSE 'null' END,
        'rolle', rolle, 'rechte', args -> 'rechte', 'passwortGeaendert', false);
    IF belegt ? 'letzteEntfernungen' THEN
        eintrag := eintrag || jsonb_build_object('letzteEntfernungen', belegt -> 'letzteEntfernungen');
    END IF;
    PERFORM qv.server_setzen('mitgliedsEintraege/' || doc_id, eintrag);
    PERFORM qv.server_setzen('email_zu_slot/' || m_email,
        jsonb_build_object('email', m_email, 'lizenzSchluessel', k, 'slotNr', slot, 'docId', doc_id));
    firma_id := coalesce(qv.txt(firma, 'firmaId'), '');
    firmen_name := coalesce(qv.txt(firma, 'name'), '');
    IF firma_id <> '' THEN
        PERFORM qv.server_setzen('nutzer_firmen/' || neu_uid,
            jsonb_build_object('firmaId', firma_id, 'firmaName', firmen_name, 'rolle', 'mitarbeiter'));
        PERFORM qv.server_setzen('firmen/' || firma_id || '/mitglieder/' || neu_uid,
            jsonb_build_object('id', neu_uid, 'email', m_email, 'uid', neu_uid, 'name', anzeige,
                               'rolle', 'mitarbeiter',
                               'hinzugefuegtAm', to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"')));
    END IF;
    text_ := 'Hallo ' || CASE WHEN anzeige = '' THEN m_email ELSE anzeige END
        || E',\n\ndu wurdest' || CASE WHEN firmen_name = '' THEN '' ELSE ' von ' || firmen_name END
        || E' zu Quorvane eingeladen.\n\nE-Mail: ' || m_email || E'\nErstes Passwort: ' || passwort
        || E'\n\nBitte lege nach der ersten Anmeldung ein eigenes Passwort fest.';
    RETURN jsonb_build_object('einladungBetreff', 'Einladung zu Quorvane', 'einladungText', text_);
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Queries: one "in" filter at most, and the fast path keeps to the collection asked for.
-- ---------------------------------------------------------------------------------------------
CREATE OR REPLACE FUNCTION qv.abfrage_verweigert(uid text, email text, gesucht text,
                                                 als_gruppe boolean, alle jsonb, eines jsonb,
                                                 jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    sammlungen text[];
    muster jsonb[] := ARRAY['{}'::jsonb];
    neu jsonb[];
    a jsonb;
    g jsonb;
    m jsonb;
    x jsonb;
    k text;
    v jsonb;
    s text;
    grund text;
BEGIN
    IF als_gruppe THEN
        IF gesucht = '' OR position('/' IN gesucht) > 0 THEN
            RAISE EXCEPTION 'Ungültige Sammlung: %', gesucht USING ERRCODE = '22023';
        END IF;
        sammlungen := qv.gruppen_vorlagen(gesucht);
        IF cardinality(sammlungen) = 0 THEN
            RETURN 'Keine Regel für diese Sammlungsgruppe';
        END IF;
    ELSE
        IF gesucht = '' OR gesucht ~ '(^|/)(\.|\.\.)?(/|$)' OR gesucht ~ '[\\[:cntrl:]]'
           OR (length(gesucht) - length(replace(gesucht, '/', ''))) % 2 <> 0 THEN
            RAISE EXCEPTION 'Ungültige Sammlung: %', gesucht USING ERRCODE = '22023';
        END IF;
        sammlungen := ARRAY[gesucht];
    END IF;
    -- Every further "in" filter multiplies the work by its values.
    IF jsonb_array_length(coalesce(eines, '[]')) > 1 THEN
        RAISE EXCEPTION 'Eine Abfrage darf höchstens einen "in"-Filter enthalten'
            USING ERRCODE = '22023';
    END IF;
    -- A field pinned twice keeps its first value.
    FOR a IN SELECT y FROM jsonb_array_elements(coalesce(alle, '[]')) y LOOP
        FOR k, v IN SELECT * FROM jsonb_each(a) LOOP
            IF NOT muster[1] ? k THEN
                muster := ARRAY[muster[1] || jsonb_build_object(k, v)];
            END IF;
        END LOOP;
    END LOOP;
    FOR g IN SELECT y FROM jsonb_array_elements(coalesce(eines, '[]')) y LOOP
        IF jsonb_typeof(g) <> 'array' OR jsonb_array_length(g) NOT BETWEEN 1 AND 30 THEN
            RAISE EXCEPTION 'Ein "in"-Filter braucht 1 bis 30 Werte' USING ERRCODE = '22023';
        END IF;
        IF EXISTS (SELECT FROM jsonb_array_elements(g) y, jsonb_object_keys(y) z
                   WHERE muster[1] ? z) THEN
            CONTINUE;
        END IF;
        neu := '{}';
        FOREACH m IN ARRAY muster LOOP
            FOR x IN SELECT y FROM jsonb_array_elements(g) y LOOP
                neu := neu || (m || x);
            END LOOP;
        END LOOP;
        muster := neu;
    END LOOP;
    FOREACH s IN ARRAY sammlungen LOOP
        FOREACH m IN ARRAY muster LOOP
            grund := qv.regel_verweigert(uid, email, false, 'lesen', s || '/', m, NULL, jetzt);
            IF grund IS NOT NULL THEN
                RETURN 'Die Abfrage kann Dokumente ohne Lesezugriff treffen: ' || grund;
            END IF;
        END LOOP;
    END LOOP;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION qv.abfragen(gesucht text, als_gruppe boolean, alle jsonb, eines jsonb)
RETURNS TABLE (pfad text, daten jsonb)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    uid text := qv.ich_uid();
    email text := qv.ich_email();
    firmen jsonb;
    teile text[] := string_to_array(gesucht, '/');
    modul text;
    bereich text;
    spiegel_lesbar boolean := false;
    lesbare_schluessel jsonb[];
    grund text;
    filter text := '';
    a jsonb;
BEGIN
    grund := qv.abfrage_verweigert(uid, email, gesucht, als_gruppe, alle, eines, qv.jetzt_us());
    IF grund IS NOT NULL THEN
        RAISE EXCEPTION '%', grund USING ERRCODE = '42501';
    END IF;
    FOR a IN SELECT y FROM jsonb_array_elements(coalesce(alle, '[]')) y LOOP
        filter := filter || format(' AND d.daten @> %L::jsonb', a);
    END LOOP;
    FOR a IN SELECT y FROM jsonb_array_elements(coalesce(eines, '[]')) y LOOP
        filter := filter || format(' AND d.daten @> ANY (%L::jsonb[])',
                                   ARRAY(SELECT x FROM jsonb_array_elements(a) x));
    END LOOP;
    -- The area whose read rule the fast path states: a top-level area collection, or a
    -- company's mirror of one (readable by the company as a whole).
    IF uid <> '' AND NOT als_gruppe AND cardinality(teile) = 1 THEN
        bereich := teile[1];
    ELSIF uid <> '' AND NOT als_gruppe AND cardinality(teile) = 3 AND teile[1] = 'firmen' THEN
        bereich := teile[3];
    END IF;
    SELECT b.modul INTO modul FROM qv.bereiche b WHERE b.sammlung = bereich;
    IF NOT FOUND THEN
        bereich := NULL;
    ELSE
        IF cardinality(teile) = 3 THEN
            spiegel_lesbar := qv.ueber_firma(qv.schluessel_von_firma(teile[2]), bereich, 'ansehen',
                                             uid, email, false);
        END IF;
        firmen := qv.meine_firmen(uid, email);
        SELECT coalesce(array_agg(to_jsonb(f.key)), '{}') INTO lesbare_schluessel
        FROM jsonb_each(firmen) f
        WHERE modul = '' OR f.value = '"alle"' OR f.value -> modul -> 'ansehen' = 'true';
    END IF;
    -- The collection's column by name, so that its index serves the query; the fast path
    -- grants only on rows whose path lies in the collection it states the rule of.
    RETURN QUERY EXECUTE format($q$
        SELECT d.pfad, d.daten FROM qv.dokumente d
        WHERE d.%I = $1 %s
          AND (($2 IS NOT NULL
                AND left(d.pfad, length($1) + 1) = $1 || '/'
                AND position('/' IN substr(d.pfad, length($1) + 2)) = 0
                AND ($3 OR d.daten -> 'eigentuemerId' = $7
                     OR d.daten -> 'freigegebeneUids' @> $8
                     OR d.daten -> 'vollzugriffUids' @> $8
                     OR d.daten -> 'lizenzSchluessel' = ANY ($5)))
               OR qv.regel_verweigert($4, $6, false, 'lesen', d.pfad, d.daten, NULL) IS NULL)
        $q$, CASE WHEN als_gruppe THEN 'gruppe' ELSE 'sammlung' END, filter)
    USING gesucht, bereich, spiegel_lesbar, uid, lesbare_schluessel, email, to_jsonb(uid),
          jsonb_build_array(uid);
END
$$;

-- ---------------------------------------------------------------------------------------------
-- The last rule gaps, checked before the rules of the families they belong to.
-- ---------------------------------------------------------------------------------------------

-- The module of a number series by its prefix; '' for a prefix no document kind owns.
CREATE FUNCTION qv.nummern_modul(praefix text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN praefix IN ('RE', 'SR', 'GU', 'AZ', 'SL', 'M1', 'M2', 'M3') THEN 'rechnungen'
        WHEN praefix = 'AN' THEN 'angebote'
        WHEN praefix = 'AB' THEN 'auftraege'
        WHEN praefix = 'WV' THEN 'wartungsvertraege'
        ELSE '' END
$$;

-- firmen/{F}/nummernkreise/nummernkreis_{prefix}-{year} and
-- firmen/{F}/wartungsReservierungen/{id}: written with the right of their document kind; a
-- counter never runs back, a reservation carries no time ahead of the cloud's.
CREATE FUNCTION qv.firmen_zaehlwerk(zugriff text, teile text[], vorher jsonb, nachher jsonb,
                                    uid text, email text, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := qv.schluessel_von_firma(teile[2]);
    modul text;
    recht text;
    praefix text;
    alt double precision;
    neu double precision;
    am bigint;
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN NULL;
    END IF;
    IF teile[3] = 'nummernkreise' THEN
        praefix := substring(teile[4] FROM '^nummernkreis_(.*)-[0-9]+$');
        modul := qv.nummern_modul(coalesce(praefix, ''));
        IF modul = '' THEN
            RETURN CASE WHEN qv.ist_admin(k, uid, email, false) THEN NULL
                        ELSE 'Unbekannte Nummernfolge: nur Inhaber und Admins' END;
        END IF;
        recht := CASE WHEN zugriff = 'loeschen' THEN 'loeschen' ELSE 'anlegen' END;
        IF NOT qv.darf(k, uid, email, false, modul, recht) THEN
            RETURN 'Kein Recht "' || recht || '" im Modul ' || modul;
        END IF;
        IF zugriff = 'loeschen' THEN
            RETURN CASE WHEN qv.ist_admin(k, uid, email, false) THEN NULL
                        ELSE 'Eine Nummernfolge löschen nur Inhaber und Admins' END;
        END IF;
        alt := coalesce(qv.zahl(vorher -> 'stand'), 0);
        neu := qv.zahl(nachher -> 'stand');
        RETURN CASE WHEN neu IS NOT NULL AND neu >= alt AND neu = floor(neu) THEN NULL
                    ELSE 'Eine Nummernfolge läuft nie zurück' END;
    END IF;
    recht := CASE zugriff WHEN 'loeschen' THEN 'loeschen' ELSE 'bearbeiten' END;
    IF NOT qv.darf(k, uid, email, false, 'wartungsvertraege', recht) THEN
        RETURN 'Kein Recht "' || recht || '" im Modul wartungsvertraege';
    END IF;
    IF zugriff <> 'loeschen' AND nachher ? 'am' THEN
        am := qv.zeit_von(nachher -> 'am');
        IF am IS NULL OR am > jetzt + (60 + 120) * 1000000::bigint THEN
            RETURN 'Eine Reservierung trägt die Zeit der Cloud, keine spätere';
        END IF;
    END IF;
    RETURN NULL;
END
$$;

-- chats/{a_b}/nachrichten/{id}: the sender writes his text, the recipient only the read mark.
CREATE FUNCTION qv.chat_nachricht(zugriff text, vorher jsonb, nachher jsonb, uid text)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    geaendert text[];
BEGIN
    IF zugriff = 'anlegen' THEN
        RETURN CASE WHEN coalesce(nachher -> 'gelesen', 'false') = 'true'
                    THEN 'Gelesen setzt nur der Empfänger' END;
    ELSIF zugriff <> 'aendern' THEN
        RETURN NULL;
    END IF;
    geaendert := qv.geaenderte_felder(vorher, nachher);
    IF 'senderUid' = ANY (geaendert) THEN
        RETURN 'Der Absender einer Nachricht bleibt';
    END IF;
    IF qv.txt(vorher, 'senderUid') = uid THEN
        RETURN CASE WHEN geaendert && ARRAY['gelesen', 'gelesenAm']
                    THEN 'Gelesen setzt nur der Empfänger' END;
    END IF;
    RETURN CASE WHEN geaendert <@ ARRAY['gelesen', 'gelesenAm'] THEN NULL
                ELSE 'Niemand ändert die Nachricht eines anderen' END;
END
$$;

ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_schliessung;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    grund text;
    zeit bigint;
BEGIN
    grund := qv.regel_verweigert_vor_schliessung(uid, email, server, zugriff, p, vorher, nachher,
                                                 jetzt);
    IF grund IS NOT NULL OR server OR uid = '' THEN
        RETURN grund;
    END IF;
    IF cardinality(teile) = 4 AND teile[1] = 'firmen'
       AND teile[3] IN ('nummernkreise', 'wartungsReservierungen') THEN
        RETURN qv.firmen_zaehlwerk(zugriff, teile, vorher, nachher, uid, email, jetzt);
    END IF;
    IF cardinality(teile) = 4 AND teile[1] = 'chats' AND teile[3] = 'nachrichten' THEN
        RETURN qv.chat_nachricht(zugriff, vorher, nachher, uid);
    END IF;
    IF cardinality(teile) = 4 AND teile[1] = 'projekte_presence' AND teile[3] = 'users'
       AND zugriff IN ('anlegen', 'aendern') AND nachher ? 'letzteAktivitaet' THEN
        zeit := qv.zeit_von(nachher -> 'letzteAktivitaet');
        RETURN CASE WHEN zeit IS NOT NULL AND zeit <= jetzt + 5 * 1000000::bigint THEN NULL
                    ELSE 'Anwesenheit trägt die Zeit der Cloud' END;
    END IF;
    RETURN NULL;
END
$$;
REVOKE EXECUTE ON FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert_vor_schliessung(text, text, boolean, text, text, jsonb, jsonb, bigint)
    FROM PUBLIC;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.firmen_zaehlwerk(text, text[], jsonb, jsonb, text, text, bigint),
    qv.chat_nachricht(text, jsonb, jsonb, text) FROM PUBLIC;
-- The policies' bridges to the rules served the table rights that are gone; called directly
-- they would tell an account which records exist behind a path.
REVOKE EXECUTE ON FUNCTION qv.mir_verweigert(text, text, jsonb, jsonb),
    qv.mir_datei_verweigert(text, text, text) FROM PUBLIC, qv_nutzer, qv_gast;
