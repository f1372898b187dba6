-- Accounts and the callable functions. Every account is a login role named by its uid, with a
-- SCRAM-SHA-256 secret; the client sends only the SCRAM verifier it computed, never the
-- password. The functions run as qv_verwalter with a fixed search_path and check the caller
-- themselves. A refusal raises with the cloud's error code in HINT.
SET ROLE qv_verwalter;

CREATE FUNCTION qv.normale_email(email text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    e text := lower(btrim(coalesce(email, ''), E' \t\n\r'));
BEGIN
    IF e !~ '^[^@[:space:]]+@[^@[:space:]]+\.[^@[:space:]]+$' THEN
        RAISE EXCEPTION 'Keine gültige E-Mail-Adresse' USING HINT = 'invalid-email';
    END IF;
    RETURN e;
END
$$;

-- The uid to sign in with; "user-not-found" for an unknown address.
CREATE FUNCTION qv.anmeldename(email text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text;
BEGIN
    SELECT uid INTO u FROM qv.konten WHERE konten.email = qv.normale_email(anmeldename.email);
    IF u IS NULL THEN
        RAISE EXCEPTION 'Kein Konto mit dieser E-Mail-Adresse' USING HINT = 'user-not-found';
    END IF;
    RETURN u;
END
$$;

CREATE FUNCTION qv.neue_uid() RETURNS text
LANGUAGE sql VOLATILE AS $$
    SELECT 'u' || replace(gen_random_uuid()::text, '-', '')
$$;

CREATE FUNCTION qv.konto_anlegen(email text, geheimnis text, anzeige_name text) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    e text := qv.normale_email(email);
    u text := qv.neue_uid();
BEGIN
    -- Two sign-ups with one address: the second waits for the first and then finds it.
    PERFORM pg_advisory_xact_lock(hashtext('qv.konten:' || e));
    IF EXISTS (SELECT FROM qv.konten WHERE konten.email = e) THEN
        RAISE EXCEPTION 'Diese E-Mail-Adresse ist bereits registriert.'
            USING HINT = 'email-already-in-use';
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE qv_nutzer', u, geheimnis);
    INSERT INTO qv.konten (uid, email, anzeige_name) VALUES (u, e, anzeige_name);
    RETURN u;
END
$$;
REVOKE EXECUTE ON FUNCTION qv.konto_anlegen(text, text, text) FROM PUBLIC;

-- Registration, open to the guest role. The secret is a SCRAM-SHA-256 verifier; the password
-- rule (at least 6 characters) is checked by the client, which alone sees the password.
CREATE FUNCTION qv.registrieren(email text, verifizierer text) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF verifizierer IS NULL OR verifizierer !~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$' THEN
        RAISE EXCEPTION 'Das Passwort kommt nur als SCRAM-Verifizierer' USING HINT = 'weak-password';
    END IF;
    RETURN qv.konto_anlegen(email, verifizierer, NULL);
END
$$;

-- The signed-in account.
CREATE FUNCTION qv.ich() RETURNS TABLE (uid text, email text, anzeige_name text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT uid, email, anzeige_name FROM qv.konten WHERE uid = session_user::text
$$;

-- ---------------------------------------------------------------------------------------------
-- Callable functions: qv.aufrufen(name, arguments) answers the result object.
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION qv.pflicht_text(args jsonb, schluessel text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    w text := btrim(coalesce(qv.txt(args, schluessel), ''));
BEGIN
    IF w = '' THEN
        RAISE EXCEPTION 'Argument fehlt: %', schluessel USING HINT = 'invalid-argument';
    END IF;
    RETURN w;
END
$$;

-- Server writes, with the server's rights (the functions run as qv_verwalter).
CREATE FUNCTION qv.server_setzen(p text, d jsonb) RETURNS void
LANGUAGE sql AS $$
    INSERT INTO qv.dokumente (pfad, sammlung, gruppe, eltern, daten)
    VALUES (p, regexp_replace(p, '/[^/]*$', ''),
            regexp_replace(regexp_replace(p, '/[^/]*$', ''), '^.*/', ''),
            nullif(regexp_replace(p, '(^|/)[^/]*/[^/]*$', ''), ''), d)
    ON CONFLICT (pfad) DO UPDATE SET daten = excluded.daten
$$;

CREATE FUNCTION qv.fn_lizenz_uids_abrufen(args jsonb, uid text, email text) RETURNS jsonb
LANGUAGE plpgsql AS $$
DECLARE
    k text := coalesce(qv.txt(args, 'lizenzSchluessel'), '');
    liste text[] := '{}';
    inhaber text;
    u text;
BEGIN
    IF k = '' THEN
        RETURN jsonb_build_object('uids', jsonb_build_array(uid));
    END IF;
    IF NOT qv.ist_mitglied(k, uid, email, false) THEN
        RAISE EXCEPTION 'Kein Mitglied dieser Firma' USING HINT = 'permission-denied';
    END IF;
    inhaber := qv.txt(qv.dok('firmenLizenzen/' || k), 'eigentuemerUid');
    IF coalesce(inhaber, '') <> '' THEN
        liste := liste || inhaber;
    END IF;
    FOR u IN
        SELECT ko.uid FROM qv.dokumente_mit('mitgliedsEintraege', 'lizenzSchluessel', k) e
        JOIN qv.konten ko ON ko.email = qv.txt(e, 'email')
        WHERE qv.txt(e, 'status') IN ('eingeladen', 'aktiv')
        ORDER BY CASE WHEN jsonb_typeof(e -> 'slotNr') = 'number' THEN (e ->> 'slotNr')::numeric ELSE 0 END
    LOOP
        IF NOT u = ANY (liste) THEN
            liste := liste || u;
        END IF;
    END LOOP;
    RETURN jsonb_build_object('uids', to_jsonb(liste));
END
$$;

-- Twelve characters a user can type, for the first sign-in of a new member.
CREATE FUNCTION qv.erstes_passwort() RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    zeichen text := 'abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789';
    zufall bytea := uuid_send(gen_random_uuid());
    ergebnis text := '';
BEGIN
    FOR i IN 0..11 LOOP
        ergebnis := ergebnis || substr(zeichen, get_byte(zufall, i) % length(zeichen) + 1, 1);
    END LOOP;
    RETURN ergebnis;
END
$$;

-- `rechte` comes from the client's role templates: only owner and admins may call this, and
-- they may set any member's rights anyway.
CREATE FUNCTION qv.fn_monteur_anlegen(args jsonb, uid text, email text) RETURNS jsonb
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
BEGIN
    IF NOT qv.ist_admin(k, uid, email, false) THEN
        RAISE EXCEPTION 'Nur Inhaber und Admins legen Mitglieder an' USING HINT = 'permission-denied';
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
    -- A freed place keeps the staff data it had; the member fields are written anew.
    PERFORM qv.server_setzen('mitgliedsEintraege/' || doc_id,
        coalesce(belegt, '{}') || jsonb_build_object(
            'docId', doc_id, 'slotNr', slot, 'lizenzSchluessel', k, 'email', m_email,
            'status', 'eingeladen', 'eingeladenAm', qv.zeit_jetzt(), 'aktiviertAm', NULL,
            'vorname', vorname, 'nachname', nachname,
            'qualifikation', CASE WHEN jsonb_typeof(args -> 'qualifikation') = 'string' THEN args -> 'qualifikation' ELSE 'null' END,
            'stundensatzId', CASE WHEN jsonb_typeof(args -> 'stundensatzId') = 'string' THEN args -> 'stundensatzId' ELSE 'null' END,
            'rolle', rolle, 'rechte', args -> 'rechte', 'passwortGeaendert', false));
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

CREATE FUNCTION qv.fn_firma_anlegen(args jsonb, uid text, email text) RETURNS jsonb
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
    PERFORM pg_advisory_xact_lock(hashtext('qv.firma:' || uid));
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

CREATE FUNCTION qv.aufrufen(name text, args jsonb) RETURNS jsonb
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text := session_user::text;
    e text;
    a jsonb := CASE WHEN jsonb_typeof(args) = 'object' THEN args ELSE '{}' END;
BEGIN
    PERFORM set_config('qv.im_auftrag', '', true);
    SELECT email INTO e FROM qv.konten WHERE uid = u;
    IF e IS NULL THEN
        RAISE EXCEPTION 'Nicht angemeldet' USING HINT = 'unauthenticated';
    END IF;
    IF name = 'lizenzUidsAbrufen' THEN
        RETURN qv.fn_lizenz_uids_abrufen(a, u, e);
    ELSIF name = 'monteurAnlegen' THEN
        RETURN qv.fn_monteur_anlegen(a, u, e);
    ELSIF name = 'firmaAnlegen' THEN
        RETURN qv.fn_firma_anlegen(a, u, e);
    END IF;
    RAISE EXCEPTION 'Unbekannte Funktion: %', name USING HINT = 'not-found';
END
$$;

REVOKE EXECUTE ON FUNCTION qv.aufrufen(text, jsonb) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.aufrufen(text, jsonb) TO qv_nutzer;
REVOKE EXECUTE ON FUNCTION qv.fn_lizenz_uids_abrufen(jsonb, text, text),
    qv.fn_monteur_anlegen(jsonb, text, text), qv.fn_firma_anlegen(jsonb, text, text),
    qv.server_setzen(text, jsonb) FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION qv.registrieren(text, text), qv.anmeldename(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.registrieren(text, text), qv.anmeldename(text) TO qv_gast, qv_nutzer;
GRANT EXECUTE ON FUNCTION qv.ich() TO qv_nutzer;

-- ---------------------------------------------------------------------------------------------
-- Files: the same rules as the embedded home's file rules, by path.
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION qv.datei_verweigert(uid text, email text, zugriff text, p text,
                                    hochgeladen_von text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    wurzel text := teile[1];
    noetig text;
BEGIN
    IF wurzel IN ('leuchten_katalog', 'leuchten_3d_modelle', 'normen_katalog') THEN
        RETURN CASE WHEN zugriff = 'lesen' THEN NULL ELSE 'Nur der Server schreibt hier' END;
    END IF;
    IF uid = '' THEN
        RETURN 'Nicht angemeldet';
    END IF;
    IF cardinality(teile) < 2 THEN
        RETURN 'Keine Regel für diesen Pfad';
    END IF;
    IF wurzel IN ('users', 'projekte', 'besprechungen', 'ldt') THEN
        RETURN CASE WHEN teile[2] = uid THEN NULL ELSE 'Nur die eigenen Dateien' END;
    END IF;
    IF wurzel = 'belege' THEN
        IF left(teile[2], 2) = 'u_' THEN
            RETURN CASE WHEN substr(teile[2], 3) = uid THEN NULL ELSE 'Nur die eigenen Dateien' END;
        END IF;
        RETURN CASE WHEN qv.ist_mitglied(teile[2], uid, email, false) THEN NULL
                    ELSE 'Kein Mitglied der Firma' END;
    END IF;
    IF wurzel = 'lizenzen' THEN
        IF cardinality(teile) >= 4 AND teile[3] = 'personalakte' THEN
            noetig := CASE zugriff WHEN 'schreiben' THEN
                               CASE WHEN hochgeladen_von IS NULL THEN 'anlegen' ELSE 'bearbeiten' END
                           WHEN 'loeschen' THEN 'loeschen' ELSE 'ansehen' END;
            RETURN qv.personal_recht(teile[2], uid, email, false, 'personalZeit', true, noetig);
        END IF;
        RETURN CASE WHEN qv.ist_admin(teile[2], uid, email, false) THEN NULL
                    ELSE 'Nur Inhaber und Admins' END;
    END IF;
    IF wurzel IN ('forumBilder', 'community_moebel', 'community_texturen') THEN
        RETURN CASE WHEN zugriff = 'lesen' OR hochgeladen_von IS NULL OR hochgeladen_von = uid
                    THEN NULL ELSE 'Nur wer die Datei hochgeladen hat, ändert sie' END;
    END IF;
    RETURN 'Keine Regel für diesen Pfad';
END
$$;

ALTER TABLE qv.dateien ENABLE ROW LEVEL SECURITY;
ALTER TABLE qv.datei_teile ENABLE ROW LEVEL SECURITY;
CREATE POLICY lesen ON qv.dateien FOR SELECT
    USING (qv.datei_verweigert(qv.ich_uid(), qv.ich_email(), 'lesen', pfad, hochgeladen_von) IS NULL);
CREATE POLICY anlegen ON qv.dateien FOR INSERT TO qv_nutzer
    WITH CHECK (hochgeladen_von = qv.ich_uid()
                AND qv.datei_verweigert(qv.ich_uid(), qv.ich_email(), 'schreiben', pfad, NULL) IS NULL);
CREATE POLICY aendern ON qv.dateien FOR UPDATE TO qv_nutzer
    USING (qv.datei_verweigert(qv.ich_uid(), qv.ich_email(), 'schreiben', pfad, hochgeladen_von) IS NULL)
    WITH CHECK (qv.datei_verweigert(qv.ich_uid(), qv.ich_email(), 'schreiben', pfad, hochgeladen_von) IS NULL);
CREATE POLICY loeschen ON qv.dateien FOR DELETE TO qv_nutzer
    USING (qv.datei_verweigert(qv.ich_uid(), qv.ich_email(), 'loeschen', pfad, hochgeladen_von) IS NULL);
-- The chunks follow their file's row: read with it, written by whoever may write it.
CREATE POLICY teile_lesen ON qv.datei_teile FOR SELECT
    USING (EXISTS (SELECT FROM qv.dateien d WHERE d.pfad = datei_teile.pfad));
CREATE POLICY teile_schreiben ON qv.datei_teile FOR ALL TO qv_nutzer
    USING (qv.datei_verweigert(qv.ich_uid(), qv.ich_email(), 'schreiben', pfad,
               (SELECT hochgeladen_von FROM qv.dateien d WHERE d.pfad = datei_teile.pfad))
           IS NULL)
    WITH CHECK (qv.datei_verweigert(qv.ich_uid(), qv.ich_email(), 'schreiben', pfad,
                    (SELECT hochgeladen_von FROM qv.dateien d WHERE d.pfad = datei_teile.pfad))
                IS NULL);

-- Refuses a file the caller may not touch, and a missing one to read; before the statement that
-- reads or writes it, so that a refusal is told apart from a missing file.
CREATE FUNCTION qv.datei_pruefen(p text, zugriff text) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    von text;
    gefunden boolean;
    grund text;
BEGIN
    SELECT hochgeladen_von INTO von FROM qv.dateien WHERE pfad = p;
    gefunden := FOUND;
    grund := qv.datei_verweigert(qv.ich_uid(), qv.ich_email(), zugriff, p,
                                 CASE WHEN gefunden THEN von END);
    IF grund IS NOT NULL THEN
        RAISE EXCEPTION '%', grund USING ERRCODE = '42501';
    END IF;
    IF zugriff = 'lesen' AND NOT gefunden THEN
        RAISE EXCEPTION 'Datei nicht gefunden: %', p USING ERRCODE = 'P0002';
    END IF;
END
$$;

-- A download address carries the file's token and is fetched without signing in.
CREATE FUNCTION qv.datei_per_token(p text, t text) RETURNS bytea
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    ergebnis bytea;
BEGIN
    IF NOT EXISTS (SELECT FROM qv.dateien WHERE pfad = p AND token = t AND t <> '') THEN
        RAISE EXCEPTION 'Datei nicht gefunden' USING HINT = 'not-found';
    END IF;
    SELECT coalesce(string_agg(bytes, ''::bytea ORDER BY nr), ''::bytea) INTO ergebnis
    FROM qv.datei_teile WHERE pfad = p;
    RETURN ergebnis;
END
$$;
GRANT EXECUTE ON FUNCTION qv.datei_per_token(text, text) TO qv_gast, qv_nutzer;

-- Who uploaded a file first stays its uploader.
CREATE FUNCTION qv.datei_stand() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.hochgeladen_von := OLD.hochgeladen_von;
    NEW.hochgeladen_am := now();
    RETURN NEW;
END
$$;
CREATE TRIGGER datei_stand BEFORE UPDATE ON qv.dateien
    FOR EACH ROW EXECUTE FUNCTION qv.datei_stand();

RESET ROLE;
