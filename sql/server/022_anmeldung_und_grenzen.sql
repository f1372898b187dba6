-- Sign-in through the server, locks that end with their call, and limits no session lifts.
--
-- Sign-in: an account no longer signs in with its role's password. The guest calls
-- qv.anmelden(konto, geheimnis) with the secret the client derived from the typed password; the
-- function refuses a blocked account before it looks at the secret, checks the secret against
-- the account's stored SCRAM verifier, counts a wrong one, and hands out the role's password of
-- the current time window: a secret derived from the server's own secret, set on the role with
-- an expiry, and changed with each window and each new password. Guessing a role's password at
-- the connection is pointless, and no connection-level lock-out is needed that a stranger could
-- use to close others out. Blocks count per account and client address, so a guesser blocks the
-- account only for his own machine; failed tries are counted in the same transaction as the
-- block is checked, under the row's lock, so parallel connections cannot outrun it.
--
-- Locks: every function that writes or locks runs as one statement of its own (outside any
-- transaction block) and commits when it returns, so nobody sits on a counter, a record or the
-- sign-up lock. Transactions of the client read a document with its version and write with
-- that version as a precondition; a document changed meanwhile makes the write fail with
-- "aborted", and the client tries again.
--
-- Limits: the server module (server/anmeldesperre) starts every session of an account or the
-- guest at the server's time and file limits, refuses any attempt to lift them, keeps the
-- accounts within a connection budget with a reserve for owners (members of qv_vorrang), and
-- ends sessions past their limits from outside.

DO $$
BEGIN
    IF current_setting('quorvane_sperre.leerlauf', true) IS NULL THEN
        RAISE EXCEPTION 'Das Servermodul quorvane_sperre ist nicht geladen (shared_preload_libraries, siehe README)';
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'qv_vorrang') THEN
        CREATE ROLE qv_vorrang NOLOGIN;
    END IF;
END
$$;

CREATE FUNCTION qv.scram_pruefen(verifizierer text, geheimnis text) RETURNS boolean
    AS 'quorvane_sperre', 'qv_scram_pruefen' LANGUAGE C STRICT STABLE;
CREATE FUNCTION qv.scram_verifizierer(geheimnis text) RETURNS text
    AS 'quorvane_sperre', 'qv_scram_verifizierer' LANGUAGE C STRICT VOLATILE;
CREATE FUNCTION qv.einzeln_pruefen() RETURNS void
    AS 'quorvane_sperre', 'qv_einzeln_pruefen' LANGUAGE C VOLATILE;
ALTER FUNCTION qv.scram_pruefen(text, text) OWNER TO qv_verwalter;
ALTER FUNCTION qv.scram_verifizierer(text) OWNER TO qv_verwalter;
ALTER FUNCTION qv.einzeln_pruefen() OWNER TO qv_verwalter;
REVOKE EXECUTE ON FUNCTION qv.scram_pruefen(text, text), qv.scram_verifizierer(text),
    qv.einzeln_pruefen() FROM PUBLIC;

-- Who has which role, and which roles exist, is the server's business: the guest would read
-- every account from it.
REVOKE SELECT ON pg_catalog.pg_roles, pg_catalog.pg_user, pg_catalog.pg_group,
    pg_catalog.pg_auth_members, pg_catalog.pg_db_role_setting FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION pg_get_userbyid(oid) FROM PUBLIC;
GRANT SELECT ON pg_catalog.pg_roles, pg_catalog.pg_auth_members TO qv_verwalter;
GRANT EXECUTE ON FUNCTION pg_get_userbyid(oid) TO qv_verwalter;

SET ROLE qv_verwalter;

CREATE TABLE qv.anmeldegeheimnisse (
    uid text PRIMARY KEY REFERENCES qv.konten (uid) ON DELETE CASCADE,
    -- a SCRAM-SHA-256 verifier of the secret the client derives (or of a first password)
    verifizierer text NOT NULL,
    -- raised with every new secret, so that no ticket of the old one is handed out again
    generation integer NOT NULL DEFAULT 0,
    -- the time window whose ticket the role has as its password
    fenster bigint
);

CREATE TABLE qv.anmeldeversuche (
    uid text NOT NULL REFERENCES qv.konten (uid) ON DELETE CASCADE,
    adresse text NOT NULL,
    fehlversuche integer NOT NULL DEFAULT 0,
    gesperrt_bis timestamptz,
    zuletzt timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (uid, adresse)
);

-- The embedded home's numbers: from the fifth wrong secret in a row on, each further one blocks,
-- a minute at first, twice as long with each further one, at most a quarter of an hour.
INSERT INTO qv.grenzen VALUES
    ('anmeldung_fehlversuche', 5),
    ('anmeldung_erste_sperre_ms', 60000),
    ('anmeldung_laengste_sperre_ms', 900000),
    ('anmeldung_vergessen_stunden', 24),
    ('anmeldung_fenster_minuten', 10);

CREATE FUNCTION qv.grenze(n text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT wert FROM qv.grenzen WHERE name = n
$$;

-- The role's password for a time window: derived from the server's secret, so it is handed out
-- alike to every machine of the account within the window and never stored.
CREATE FUNCTION qv.ticket(u text, generation integer, fenster bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT encode(sha256(convert_to((SELECT wert FROM qv.server_geheimnis) || ':ticket:' || u
                                    || ':' || generation || ':' || fenster, 'UTF8')), 'hex')
$$;

-- Signs an account in: `konto` is its address or its uid, `geheimnis` what the client derived
-- from the typed password (or the typed password of an account that has no derived secret yet).
-- Answers {"uid", "passwort", "runden"} or {"fehler": "user-not-found" | "wrong-password" |
-- "too-many-requests"}; a refusal is an answer, not an error, so that its count is kept.
CREATE FUNCTION qv.anmelden(konto text, geheimnis text) RETURNS jsonb
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text;
    ort text := coalesce(host(inet_client_addr()), 'lokal');
    versuch qv.anmeldeversuche;
    g qv.anmeldegeheimnisse;
    n integer;
    schwelle integer := qv.grenze('anmeldung_fehlversuche');
    erste bigint := qv.grenze('anmeldung_erste_sperre_ms');
    laengste bigint := qv.grenze('anmeldung_laengste_sperre_ms');
    minuten integer := qv.grenze('anmeldung_fenster_minuten');
    jetzt timestamptz := clock_timestamp();
    fenster_jetzt bigint;
    ticket text;
BEGIN
    PERFORM qv.einzeln_pruefen();
    IF position('@' IN coalesce(konto, '')) > 0 THEN
        SELECT k.uid INTO u FROM qv.konten k WHERE k.email = qv.normale_email(konto);
    ELSE
        SELECT k.uid INTO u FROM qv.konten k WHERE k.uid = konto;
    END IF;
    IF u IS NULL THEN
        RETURN jsonb_build_object('fehler', 'user-not-found');
    END IF;
    INSERT INTO qv.anmeldeversuche (uid, adresse) VALUES (u, ort) ON CONFLICT DO NOTHING;
    SELECT * INTO versuch FROM qv.anmeldeversuche v WHERE v.uid = u AND v.adresse = ort FOR UPDATE;
    -- During a block the secret is not looked at: right and wrong get one answer in one time.
    IF versuch.gesperrt_bis > jetzt THEN
        RETURN jsonb_build_object('fehler', 'too-many-requests');
    END IF;
    SELECT * INTO g FROM qv.anmeldegeheimnisse a WHERE a.uid = u;
    IF g.verifizierer IS NULL OR geheimnis IS NULL
       OR NOT qv.scram_pruefen(g.verifizierer, geheimnis) THEN
        n := versuch.fehlversuche + 1;
        UPDATE qv.anmeldeversuche v
        SET fehlversuche = n, zuletzt = jetzt,
            gesperrt_bis = CASE WHEN n >= schwelle THEN jetzt + make_interval(
                secs => least(erste * (2::numeric ^ least(n - schwelle, 20)), laengste) / 1000.0)
            END
        WHERE v.uid = u AND v.adresse = ort;
        RETURN jsonb_build_object('fehler', 'wrong-password');
    END IF;
    DELETE FROM qv.anmeldeversuche v WHERE v.uid = u AND v.adresse = ort;
    -- Counts are forgotten long after the longest block, never before.
    DELETE FROM qv.anmeldeversuche v
    WHERE v.zuletzt < jetzt - make_interval(hours => qv.grenze('anmeldung_vergessen_stunden'))
      AND v.zuletzt < jetzt - make_interval(secs => laengste / 1000.0)
      AND (v.gesperrt_bis IS NULL OR v.gesperrt_bis < jetzt);
    fenster_jetzt := floor(extract(epoch FROM jetzt) / (minuten * 60));
    -- One ALTER ROLE at a time per role; the second caller of a window finds it done.
    PERFORM pg_advisory_xact_lock(qv.sperrschluessel('rolle:' || u));
    SELECT * INTO g FROM qv.anmeldegeheimnisse a WHERE a.uid = u;
    ticket := qv.ticket(u, g.generation, fenster_jetzt);
    IF g.fenster IS DISTINCT FROM fenster_jetzt THEN
        EXECUTE format('ALTER ROLE %I PASSWORD %L VALID UNTIL %L', u, ticket,
                       to_timestamp((fenster_jetzt + 2) * minuten * 60)::text);
        UPDATE qv.anmeldegeheimnisse a SET fenster = fenster_jetzt WHERE a.uid = u;
    END IF;
    RETURN jsonb_build_object('uid', u, 'passwort', ticket,
                              'runden', (SELECT k.passwort_runden FROM qv.konten k WHERE k.uid = u));
END
$$;
REVOKE EXECUTE ON FUNCTION qv.anmelden(text, text), qv.ticket(text, integer, bigint),
    qv.grenze(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.anmelden(text, text) TO qv_gast;

-- The rounds of an address's derived secret, which the client needs before it derives it;
-- NULL: the account's secret is its typed password.
CREATE FUNCTION qv.anmelderunden(email text) RETURNS integer
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text := qv.anmeldename(email);
BEGIN
    RETURN (SELECT k.passwort_runden FROM qv.konten k WHERE k.uid = u);
END
$$;
REVOKE EXECUTE ON FUNCTION qv.anmelderunden(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.anmelderunden(text) TO qv_gast, qv_nutzer;

-- Every function that writes or locks starts here: one statement of its own, which commits when
-- it returns; the time limits are the server module's, which no session lifts.
CREATE OR REPLACE FUNCTION qv.grenzen_pruefen() RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM qv.einzeln_pruefen();
END
$$;

-- The verifier goes to the table; the role gets a password only from qv.anmelden.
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
    EXECUTE format('CREATE ROLE %I LOGIN IN ROLE qv_nutzer CONNECTION LIMIT 10', u);
    EXECUTE format('ALTER ROLE %I SET lock_timeout = %L', u, '10s');
    INSERT INTO qv.konten (uid, email, anzeige_name) VALUES (u, e, anzeige_name);
    INSERT INTO qv.anmeldegeheimnisse (uid, verifizierer)
    VALUES (u, CASE WHEN geheimnis LIKE 'SCRAM-SHA-256$%' THEN geheimnis
                    ELSE qv.scram_verifizierer(geheimnis) END);
    RETURN u;
END
$$;
REVOKE EXECUTE ON FUNCTION qv.konto_anlegen(text, text, text) FROM PUBLIC;

CREATE OR REPLACE FUNCTION qv.passwort_setzen(verifizierer text, runden integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text := session_user::text;
BEGIN
    PERFORM qv.einzeln_pruefen();
    PERFORM qv.pruefe_runden(runden);
    IF NOT EXISTS (SELECT FROM qv.konten k WHERE k.uid = u) THEN
        RAISE EXCEPTION 'Nicht angemeldet' USING HINT = 'unauthenticated';
    END IF;
    IF verifizierer IS NULL OR verifizierer !~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$' THEN
        RAISE EXCEPTION 'Das Passwort kommt nur als SCRAM-Verifizierer' USING HINT = 'weak-password';
    END IF;
    PERFORM pg_advisory_xact_lock(qv.sperrschluessel('rolle:' || u));
    INSERT INTO qv.anmeldegeheimnisse AS a (uid, verifizierer) VALUES (u, verifizierer)
    ON CONFLICT (uid) DO UPDATE
        SET verifizierer = excluded.verifizierer, generation = a.generation + 1, fenster = NULL;
    -- Connections open now stay; a new one needs a ticket of the new secret.
    EXECUTE format('ALTER ROLE %I PASSWORD NULL', u);
    UPDATE qv.konten SET passwort_runden = runden WHERE konten.uid = u;
END
$$;

-- A document with the version its write is checked against; NULL for one that is missing (or
-- that the caller learns nothing of).
CREATE FUNCTION qv.lesen_mit_stand(p text) RETURNS TABLE (daten jsonb, version bigint)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    d jsonb := qv.lesen(p);
BEGIN
    IF d IS NULL THEN
        RETURN QUERY SELECT NULL::jsonb, NULL::bigint;
        RETURN;
    END IF;
    RETURN QUERY SELECT d, x.version FROM qv.dokumente x WHERE x.pfad = p;
END
$$;
REVOKE EXECUTE ON FUNCTION qv.lesen_mit_stand(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.lesen_mit_stand(text) TO qv_nutzer;

-- Writes with an optional precondition per document: "vorher": {"version": n} (stored with
-- version n) or {"fehlt": true} (not stored). A document changed meanwhile refuses the whole
-- write with "aborted"; one the caller may not read is refused as such.
CREATE OR REPLACE FUNCTION qv.schreiben(vorgaenge jsonb) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v jsonb;
    p text;
    art text;
    alt jsonb;
    alt_version bigint;
    erwartet jsonb;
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
        erwartet := v -> 'vorher';
        IF p IS NULL OR p = '' OR p ~ '(^|/)(\.|\.\.)?(/|$)' OR p ~ '[\\[:cntrl:]]'
           OR (length(p) - length(replace(p, '/', ''))) % 2 <> 1 THEN
            RAISE EXCEPTION 'Ungültiger Dokumentpfad: %', p USING ERRCODE = '22023';
        END IF;
        -- A document made meanwhile by another session is read again and written over.
        LOOP
            SELECT d.daten, d.version INTO alt, alt_version FROM qv.dokumente d WHERE d.pfad = p
            FOR UPDATE;
            IF jsonb_typeof(erwartet) = 'object'
               AND ((erwartet ? 'version'
                     AND alt_version IS DISTINCT FROM (erwartet ->> 'version')::bigint)
                    OR (erwartet -> 'fehlt' = 'true' AND alt IS NOT NULL)) THEN
                IF alt IS NOT NULL AND qv.regel_verweigert(qv.ich_uid(), qv.ich_email(), false,
                                                           'lesen', p, alt, NULL) IS NOT NULL THEN
                    RAISE EXCEPTION 'Keine Berechtigung für %', p USING ERRCODE = '42501';
                END IF;
                RAISE EXCEPTION 'Das Dokument % wurde inzwischen geändert', p
                    USING ERRCODE = '40001';
            END IF;
            IF art = 'pruefen' THEN
                EXIT;
            ELSIF art = 'loeschen' THEN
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

-- A file in one call: the row is made or kept (a stored file keeps its token, so addresses
-- handed out before stay valid) and its bytes replaced, in parts of a mebibyte.
CREATE FUNCTION qv.datei_schreiben(p text, typ text, bytes bytea) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    t text;
    teil constant integer := 1048576;
    laenge integer := octet_length(coalesce(bytes, ''::bytea));
BEGIN
    PERFORM qv.grenzen_pruefen();
    PERFORM qv.datei_pruefen(p, 'schreiben');
    INSERT INTO qv.dateien (pfad, inhaltstyp, groesse, token, hochgeladen_von)
    VALUES (p, typ, laenge, replace(gen_random_uuid()::text, '-', ''), qv.ich_uid())
    ON CONFLICT (pfad) DO UPDATE SET inhaltstyp = excluded.inhaltstyp, groesse = excluded.groesse
    RETURNING token INTO t;
    DELETE FROM qv.datei_teile WHERE pfad = p;
    FOR i IN 0 .. (laenge - 1) / teil LOOP
        EXIT WHEN laenge = 0;
        INSERT INTO qv.datei_teile (pfad, nr, bytes)
        VALUES (p, i, substring(bytes FROM i * teil + 1 FOR teil));
    END LOOP;
    RETURN t;
END
$$;
REVOKE EXECUTE ON FUNCTION qv.datei_schreiben(text, text, bytea) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.datei_schreiben(text, text, bytea) TO qv_nutzer;

-- Owners keep a reserve of the accounts' connections: the role qv_vorrang, given to the owner a
-- company's licence names.
CREATE FUNCTION qv.vorrang_vergeben() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text := NEW.daten ->> 'eigentuemerUid';
BEGIN
    IF NEW.sammlung = 'firmenLizenzen' AND u IS NOT NULL
       AND EXISTS (SELECT FROM qv.konten k WHERE k.uid = u) THEN
        EXECUTE format('GRANT qv_vorrang TO %I', u);
    END IF;
    RETURN NULL;
END
$$;
REVOKE EXECUTE ON FUNCTION qv.vorrang_vergeben() FROM PUBLIC;
CREATE TRIGGER dokument_vorrang AFTER INSERT OR UPDATE ON qv.dokumente
    FOR EACH ROW WHEN (NEW.sammlung = 'firmenLizenzen') EXECUTE FUNCTION qv.vorrang_vergeben();

RESET ROLE;

-- What is no longer called: locking reads, files in several calls, the old dispatchers that
-- skipped the limit check, the guest's sign-in look-up by role.
REVOKE EXECUTE ON FUNCTION qv.lesen_gesperrt(text), qv.datei_beginnen(text, text),
    qv.datei_anhaengen(text, bytea) FROM PUBLIC, qv_nutzer, qv_gast;
REVOKE EXECUTE ON FUNCTION qv.aufrufen_vor_kontoloeschung(text, jsonb),
    qv.aufrufen_vor_datenpflege(text, jsonb) FROM PUBLIC, qv_nutzer, qv_gast;
REVOKE EXECUTE ON FUNCTION qv.anmeldeform(text) FROM PUBLIC, qv_nutzer, qv_gast;

-- The accounts made before: their verifier moves to the table, their role loses its lasting
-- password, and the limits come from the server module instead of the role.
INSERT INTO qv.anmeldegeheimnisse (uid, verifizierer)
SELECT k.uid, a.rolpassword FROM qv.konten k JOIN pg_authid a ON a.rolname = k.uid
WHERE a.rolpassword LIKE 'SCRAM-SHA-256$%'
ON CONFLICT (uid) DO NOTHING;
DO $$
DECLARE
    r text;
BEGIN
    FOR r IN SELECT k.uid FROM qv.konten k JOIN pg_roles ro ON ro.rolname = k.uid LOOP
        EXECUTE format('ALTER ROLE %I PASSWORD NULL', r);
        EXECUTE format('ALTER ROLE %I RESET statement_timeout', r);
        EXECUTE format('ALTER ROLE %I RESET idle_in_transaction_session_timeout', r);
    END LOOP;
    FOR r IN SELECT d.daten ->> 'eigentuemerUid' FROM qv.dokumente d
             JOIN pg_roles ro ON ro.rolname = d.daten ->> 'eigentuemerUid'
             WHERE d.sammlung = 'firmenLizenzen' LOOP
        EXECUTE format('GRANT qv_vorrang TO %I', r);
    END LOOP;
END
$$;
ALTER ROLE qv_gast RESET statement_timeout;
ALTER ROLE qv_gast RESET idle_in_transaction_session_timeout;
