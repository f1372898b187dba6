-- The secret an account signs in with, and the company licence the operator makes.
--
-- An account's role password is not the password the user types but a secret the client
-- derives from it (PBKDF2-HMAC-SHA-256 over the typed password, salted with the account's
-- address, `passwort_runden` rounds). The client keeps only that secret for reconnecting, so a
-- copied credential store opens this server's account but gives away no password the user
-- may use elsewhere. Accounts made before, and first passwords the server makes for new
-- members, still have the typed password as their role password (`passwort_runden` NULL);
-- their first sign-in with the new client replaces it by the derived secret.
SET ROLE qv_verwalter;

ALTER TABLE qv.konten ADD COLUMN passwort_runden integer;

-- How to sign in to an address: the account's role and the rounds of its derived secret (none:
-- the typed password itself).
CREATE FUNCTION qv.anmeldeform(email text) RETURNS TABLE (uid text, runden integer)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text := qv.anmeldename(email);
BEGIN
    RETURN QUERY SELECT u, (SELECT k.passwort_runden FROM qv.konten k WHERE k.uid = u);
END
$$;

CREATE FUNCTION qv.pruefe_runden(runden integer) RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF runden IS NULL OR runden < 1000 OR runden > 10000000 THEN
        RAISE EXCEPTION 'Ungültige Zahl von Runden' USING HINT = 'invalid-argument';
    END IF;
END
$$;

-- Registration with a verifier of the derived secret.
CREATE FUNCTION qv.registrieren_abgeleitet(email text, verifizierer text, runden integer)
RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text;
BEGIN
    PERFORM qv.pruefe_runden(runden);
    u := qv.registrieren(email, verifizierer);
    UPDATE qv.konten SET passwort_runden = runden WHERE konten.uid = u;
    RETURN u;
END
$$;

-- The signed-in account's new secret, as a SCRAM verifier, with the rounds it was derived with.
-- Role and note change together, so the note never names a secret the role does not have.
CREATE FUNCTION qv.passwort_setzen(verifizierer text, runden integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text := session_user::text;
BEGIN
    PERFORM qv.pruefe_runden(runden);
    IF NOT EXISTS (SELECT FROM qv.konten k WHERE k.uid = u) THEN
        RAISE EXCEPTION 'Nicht angemeldet' USING HINT = 'unauthenticated';
    END IF;
    IF verifizierer IS NULL OR verifizierer !~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$' THEN
        RAISE EXCEPTION 'Das Passwort kommt nur als SCRAM-Verifizierer' USING HINT = 'weak-password';
    END IF;
    EXECUTE format('ALTER ROLE %I PASSWORD %L', u, verifizierer);
    UPDATE qv.konten SET passwort_runden = runden WHERE konten.uid = u;
END
$$;

REVOKE EXECUTE ON FUNCTION qv.anmeldeform(text), qv.pruefe_runden(integer),
    qv.registrieren_abgeleitet(text, text, integer), qv.passwort_setzen(text, integer) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.anmeldeform(text), qv.registrieren_abgeleitet(text, text, integer)
    TO qv_gast, qv_nutzer;
GRANT EXECUTE ON FUNCTION qv.passwort_setzen(text, integer) TO qv_nutzer;

-- ---------------------------------------------------------------------------------------------
-- A company's licence, made by the operator for the owner's account (scripts/firmenlizenz-
-- anlegen.sh): the licence document, found by `kundeEmail`, the company with the owner as its
-- first member, and the owner's membership. Only a superuser may run it.
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION qv.firmenlizenz_anlegen(email text, name text, branche text, plaetze integer)
RETURNS jsonb
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    e text := qv.normale_email(email);
    n text := btrim(coalesce(name, ''));
    b text := coalesce(nullif(btrim(branche), ''), 'planer');
    k text := 'QV-' || upper(left(replace(gen_random_uuid()::text, '-', ''), 16));
    firma_id text := gen_random_uuid()::text;
    u text;
    anzeige text;
BEGIN
    PERFORM set_config('qv.im_auftrag', '', true);
    IF n = '' THEN
        RAISE EXCEPTION 'Der Firmenname fehlt' USING HINT = 'invalid-argument';
    END IF;
    IF b NOT IN ('planer', 'handwerksbetrieb', 'grosshandel') THEN
        RAISE EXCEPTION 'Unbekannte Branche: % (planer, handwerksbetrieb oder grosshandel)', b
            USING HINT = 'invalid-argument';
    END IF;
    IF plaetze IS NULL OR plaetze < 1 OR plaetze > 10000 THEN
        RAISE EXCEPTION 'Ungültige Zahl von Plätzen' USING HINT = 'invalid-argument';
    END IF;
    SELECT k2.uid, coalesce(k2.anzeige_name, '') INTO u, anzeige
    FROM qv.konten k2 WHERE k2.email = e;
    IF u IS NULL THEN
        RAISE EXCEPTION 'Kein Konto mit der E-Mail-Adresse %: der Inhaber registriert sich zuerst', e
            USING HINT = 'user-not-found';
    END IF;
    -- Serialises with the account's own company creation.
    PERFORM pg_advisory_xact_lock(qv.sperrschluessel('firma:' || u));
    IF EXISTS (SELECT FROM qv.dokumente_mit('firmenLizenzen', 'adminEmail', e))
       OR EXISTS (SELECT FROM qv.dokumente_mit('firmenLizenzen', 'kundeEmail', e))
       OR qv.dok('nutzer_firmen/' || u) IS NOT NULL THEN
        RAISE EXCEPTION 'Das Konto % gehört schon zu einer Firma', e USING HINT = 'already-exists';
    END IF;
    PERFORM qv.server_setzen('firmenLizenzen/' || k, jsonb_build_object(
        'schluessel', k, 'name', n, 'branche', b, 'adminEmail', e,
        'kundeEmail', e, 'eigentuemerUid', u, 'firmaId', firma_id, 'plaetze', plaetze,
        'erstelltAm', qv.zeit_jetzt()));
    PERFORM qv.server_setzen('firmen/' || firma_id, jsonb_build_object(
        'name', n, 'lizenzSchluessel', k, 'eigentuemerUid', u));
    PERFORM qv.server_setzen('firmen/' || firma_id || '/mitglieder/' || u, jsonb_build_object(
        'id', u, 'email', e, 'uid', u, 'name', anzeige, 'rolle', 'inhaber',
        'hinzugefuegtAm', to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"')));
    PERFORM qv.server_setzen('nutzer_firmen/' || u, jsonb_build_object(
        'firmaId', firma_id, 'firmaName', n, 'rolle', 'inhaber'));
    RETURN jsonb_build_object('firmaId', firma_id, 'lizenzSchluessel', k);
END
$$;
REVOKE EXECUTE ON FUNCTION qv.firmenlizenz_anlegen(text, text, text, integer) FROM PUBLIC;

RESET ROLE;
