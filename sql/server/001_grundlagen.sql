-- The company server's base: roles, the document, account and file tables, the triggers that
-- version documents and announce changes, and the write function.
--
-- Roles (cluster-wide, made once):
--   qv_verwalter  owns the schema and the server functions; never signs in
--   qv_nutzer     every account's role is a member; what a signed-in user may touch at all
--   qv_gast       the sign-in of nobody: registration, the account look-up and the shared
--                 presets; its password is public, it can do nothing else
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'qv_verwalter') THEN
        CREATE ROLE qv_verwalter NOLOGIN CREATEROLE;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'qv_nutzer') THEN
        CREATE ROLE qv_nutzer NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'qv_gast') THEN
        CREATE ROLE qv_gast LOGIN PASSWORD 'qv_gast';
    END IF;
END
$$;
-- Account roles are made by qv_verwalter, and handed to qv_nutzer.
GRANT qv_nutzer TO qv_verwalter WITH ADMIN OPTION;

CREATE SCHEMA qv AUTHORIZATION qv_verwalter;
REVOKE ALL ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA qv TO qv_nutzer, qv_gast;
SET ROLE qv_verwalter;

-- One row per account; the account's database role has the uid as its name.
CREATE TABLE qv.konten (
    uid text PRIMARY KEY,
    email text NOT NULL UNIQUE,
    anzeige_name text,
    erstellt_am timestamptz NOT NULL DEFAULT now()
);

-- Documents of every collection. `sammlung` is the collection's path, `gruppe` its last segment
-- (collection group queries), `eltern` the document the collection hangs below. `version`
-- counts the writes of a document, set by the database alone.
CREATE TABLE qv.dokumente (
    pfad text PRIMARY KEY,
    sammlung text NOT NULL,
    gruppe text NOT NULL,
    eltern text,
    daten jsonb NOT NULL,
    erstellt_am timestamptz NOT NULL DEFAULT now(),
    geaendert_am timestamptz NOT NULL DEFAULT now(),
    version bigint NOT NULL DEFAULT 1
);
CREATE INDEX dokumente_sammlung ON qv.dokumente (sammlung);
CREATE INDEX dokumente_gruppe ON qv.dokumente (gruppe);
-- Equality, array-contains and "in" filters are containment tests on `daten`.
CREATE INDEX dokumente_daten ON qv.dokumente USING gin (daten jsonb_path_ops);

-- Files: one row per object, its bytes in chunks, so that no row grows past what a client
-- sends in one piece.
CREATE TABLE qv.dateien (
    pfad text PRIMARY KEY,
    inhaltstyp text NOT NULL,
    groesse bigint NOT NULL,
    token text NOT NULL,
    hochgeladen_von text NOT NULL DEFAULT '',
    hochgeladen_am timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE qv.datei_teile (
    pfad text NOT NULL REFERENCES qv.dateien (pfad) ON DELETE CASCADE ON UPDATE CASCADE,
    nr integer NOT NULL,
    bytes bytea NOT NULL,
    PRIMARY KEY (pfad, nr)
);

-- Who asks: the signed-in account, or nobody (the guest role). Inside the server functions the
-- current user is qv_verwalter, and the server's rights apply, unless the function works on
-- the caller's behalf (qv.schreiben). A client can set that mark itself, but only to lose
-- rights.
CREATE FUNCTION qv.ich_uid() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN session_user IN ('qv_gast') THEN '' ELSE session_user::text END
$$;
CREATE FUNCTION qv.als_server() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT current_user = 'qv_verwalter'
       AND coalesce(current_setting('qv.im_auftrag', true), '') <> 'an'
$$;
CREATE FUNCTION qv.ich_email() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT coalesce((SELECT email FROM qv.konten WHERE uid = session_user::text), '')
$$;

-- Text of a field, '' for any other kind, as the rules read fields.
CREATE FUNCTION qv.txt(d jsonb, feld text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN jsonb_typeof(d -> feld) = 'string' THEN d ->> feld ELSE '' END
$$;

-- The server's time in the stored form of timestamps.
CREATE FUNCTION qv.zeit_jetzt() RETURNS jsonb
LANGUAGE sql STABLE AS $$
    SELECT jsonb_build_object('$zeit', (extract(epoch FROM statement_timestamp()) * 1000000)::bigint)
$$;

-- Resolves a value a client wrote: transforms travel as {"$transform": art, "werte": [...]},
-- and are computed here from the stored value `alt`, never taken from the client.
CREATE FUNCTION qv.aufloesen(alt jsonb, neu jsonb, darf_loeschen boolean) RETURNS jsonb
LANGUAGE plpgsql STABLE AS $$
DECLARE
    art text;
    ergebnis jsonb;
    e jsonb;
    k text;
    v jsonb;
BEGIN
    IF jsonb_typeof(neu) = 'object' AND neu ? '$transform' THEN
        art := neu ->> '$transform';
        IF art = 'serverZeit' THEN
            RETURN qv.zeit_jetzt();
        ELSIF art = 'arrayVereinigung' THEN
            ergebnis := CASE WHEN jsonb_typeof(alt) = 'array' THEN alt ELSE '[]'::jsonb END;
            FOR e IN SELECT x FROM jsonb_array_elements(neu -> 'werte') AS x LOOP
                IF NOT EXISTS (SELECT FROM jsonb_array_elements(ergebnis) y WHERE y = e) THEN
                    ergebnis := ergebnis || jsonb_build_array(e);
                END IF;
            END LOOP;
            RETURN ergebnis;
        ELSIF art = 'arrayEntfernen' THEN
            SELECT coalesce(jsonb_agg(x ORDER BY n), '[]'::jsonb) INTO ergebnis
            FROM jsonb_array_elements(CASE WHEN jsonb_typeof(alt) = 'array' THEN alt ELSE '[]' END)
                WITH ORDINALITY AS t(x, n)
            WHERE NOT EXISTS (SELECT FROM jsonb_array_elements(neu -> 'werte') w WHERE w = x);
            RETURN ergebnis;
        ELSIF art = 'erhoehen' THEN
            IF jsonb_typeof(neu -> 'werte' -> 0) <> 'number' THEN
                RAISE EXCEPTION 'Erhöhung braucht eine Zahl' USING ERRCODE = '22023';
            END IF;
            RETURN to_jsonb(CASE WHEN jsonb_typeof(alt) = 'number' THEN alt::text::numeric ELSE 0 END
                            + (neu -> 'werte' ->> 0)::numeric);
        ELSIF art = 'feldLoeschen' THEN
            IF NOT darf_loeschen THEN
                RAISE EXCEPTION 'Feld löschen ist nur beim Zusammenführen und Aktualisieren erlaubt'
                    USING ERRCODE = '22023';
            END IF;
            RETURN NULL;
        END IF;
        RAISE EXCEPTION 'Unbekannte Transformation %', art USING ERRCODE = '22023';
    END IF;
    IF jsonb_typeof(neu) = 'object' THEN
        ergebnis := '{}';
        FOR k, v IN SELECT * FROM jsonb_each(neu) LOOP
            e := qv.aufloesen(NULL, v, false);
            IF e IS NOT NULL THEN
                ergebnis := ergebnis || jsonb_build_object(k, e);
            END IF;
        END LOOP;
        RETURN ergebnis;
    END IF;
    IF jsonb_typeof(neu) = 'array' AND jsonb_path_exists(neu, '$[*] ? (@.type() == "object") ? (exists(@."$transform"))') THEN
        RAISE EXCEPTION 'Feld-Transformation in einer Liste ist nicht erlaubt' USING ERRCODE = '22023';
    END IF;
    RETURN neu;
END
$$;

-- Merges `neu` into `alt`; maps on both sides merge deeper.
CREATE FUNCTION qv.zusammenfuehren(alt jsonb, neu jsonb) RETURNS jsonb
LANGUAGE plpgsql STABLE AS $$
DECLARE
    ergebnis jsonb := coalesce(alt, '{}');
    k text;
    v jsonb;
    w jsonb;
BEGIN
    FOR k, v IN SELECT * FROM jsonb_each(neu) LOOP
        IF jsonb_typeof(v) = 'object' AND NOT v ? '$transform'
           AND jsonb_typeof(ergebnis -> k) = 'object' THEN
            ergebnis := ergebnis || jsonb_build_object(k, qv.zusammenfuehren(ergebnis -> k, v));
        ELSE
            w := qv.aufloesen(ergebnis -> k, v, true);
            IF w IS NULL THEN
                ergebnis := ergebnis - k;
            ELSE
                ergebnis := ergebnis || jsonb_build_object(k, w);
            END IF;
        END IF;
    END LOOP;
    RETURN ergebnis;
END
$$;

-- Sets a dotted field path ("reaktionen.daumen"), making the maps on the way.
CREATE FUNCTION qv.feldpfad_setzen(d jsonb, teile text[], neu jsonb) RETURNS jsonb
LANGUAGE plpgsql STABLE AS $$
DECLARE
    name text := teile[1];
    w jsonb;
BEGIN
    IF cardinality(teile) = 1 THEN
        w := qv.aufloesen(d -> name, neu, true);
        RETURN CASE WHEN w IS NULL THEN d - name ELSE d || jsonb_build_object(name, w) END;
    END IF;
    RETURN d || jsonb_build_object(name, qv.feldpfad_setzen(
        CASE WHEN jsonb_typeof(d -> name) = 'object' THEN d -> name ELSE '{}' END,
        teile[2:], neu));
END
$$;

-- Applies writes together: [{"art": "ersetzen" | "zusammenfuehren" | "aktualisieren" |
-- "loeschen", "pfad": ..., "daten": {...}}]. It sees every stored document (a write decides on
-- what is stored, readable or not), and marks itself as working for the caller, so the rule
-- trigger checks every row as the signed-in account; a refusal undoes all of the writes.
CREATE FUNCTION qv.schreiben(vorgaenge jsonb) RETURNS void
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
            INSERT INTO qv.dokumente (pfad, sammlung, gruppe, eltern, daten)
            VALUES (p, regexp_replace(p, '/[^/]*$', ''),
                    regexp_replace(regexp_replace(p, '/[^/]*$', ''), '^.*/', ''),
                    nullif(regexp_replace(p, '(^|/)[^/]*/[^/]*$', ''), ''), neu)
            ON CONFLICT (pfad) DO NOTHING;
            EXIT WHEN FOUND;
        END LOOP;
    END LOOP;
    PERFORM set_config('qv.im_auftrag', '', true);
END
$$;

-- The document a transaction reads, locked until it commits, so that no other write slips in
-- between its read and its writes.
CREATE FUNCTION qv.lesen_gesperrt(p text) RETURNS jsonb
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM 1 FROM qv.dokumente WHERE pfad = p FOR UPDATE;
    RETURN qv.lesen(p);
END
$$;

-- Triggers run in the order of their names: the stored state first (version, times, the stored
-- `serverVersion`), then the access rules (which see the stored `serverVersion`), then the
-- raise. Projects carry `serverVersion`, raised by the database with every write; a client's
-- value never counts.
CREATE FUNCTION qv.dokument_stand() RETURNS trigger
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
    IF NEW.sammlung = 'projekte' THEN
        NEW.daten := NEW.daten - 'serverVersion';
        IF TG_OP = 'UPDATE' AND OLD.daten ? 'serverVersion' THEN
            NEW.daten := NEW.daten || jsonb_build_object('serverVersion', OLD.daten -> 'serverVersion');
        END IF;
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER dokument_1_stand BEFORE INSERT OR UPDATE ON qv.dokumente
    FOR EACH ROW EXECUTE FUNCTION qv.dokument_stand();

CREATE FUNCTION qv.dokument_server_version() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    bisher numeric := 0;
BEGIN
    IF NEW.sammlung = 'projekte' THEN
        IF jsonb_typeof(NEW.daten -> 'serverVersion') = 'number' THEN
            bisher := floor((NEW.daten ->> 'serverVersion')::numeric);
        END IF;
        NEW.daten := NEW.daten || jsonb_build_object('serverVersion', bisher + 1);
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER dokument_3_server_version BEFORE INSERT OR UPDATE ON qv.dokumente
    FOR EACH ROW EXECUTE FUNCTION qv.dokument_server_version();

-- Listeners hear which collection changed and read again what they watch. Every session on
-- the channel hears every change, whoever may read it, so the payload names the collection and
-- the collection group only by their MD5 sums.
CREATE FUNCTION qv.dokument_geaendert() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    s text := CASE WHEN TG_OP = 'DELETE' THEN OLD.sammlung ELSE NEW.sammlung END;
    g text := CASE WHEN TG_OP = 'DELETE' THEN OLD.gruppe ELSE NEW.gruppe END;
BEGIN
    PERFORM pg_notify('qv_dokumente', md5(s) || ' ' || md5(g));
    RETURN NULL;
END
$$;
CREATE TRIGGER dokument_geaendert AFTER INSERT OR UPDATE OR DELETE ON qv.dokumente
    FOR EACH ROW EXECUTE FUNCTION qv.dokument_geaendert();

GRANT SELECT, INSERT, UPDATE, DELETE ON qv.dokumente TO qv_nutzer;
GRANT SELECT ON qv.dokumente TO qv_gast;
GRANT SELECT, INSERT, UPDATE, DELETE ON qv.dateien, qv.datei_teile TO qv_nutzer;
GRANT SELECT ON qv.dateien, qv.datei_teile TO qv_gast;
REVOKE ALL ON qv.konten FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION qv.ich_email() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.ich_email() TO qv_nutzer, qv_gast;

RESET ROLE;
