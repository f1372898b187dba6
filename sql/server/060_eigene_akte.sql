-- A member reads the documents of his own personnel file that HR released to him, and their
-- files, as the embedded home's rules say: the record in "lizenzen/{K}/hr_dokumente/{id}" that
-- names him by user id or by his address in lower case and is released, and the file
-- "lizenzen/{K}/personalakte/{slot}/{id}[.ext]" of such a record of that slot. Nothing else of
-- the file, nothing unreleased, and no write: everything else stays with HR.
SET ROLE qv_verwalter;

CREATE FUNCTION qv.eigenes_akte_dokument(k text, uid text, email text, d jsonb) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT d IS NOT NULL AND uid <> ''
       AND coalesce(d ->> 'fuer_mitarbeiter_freigegeben', '') = '1'
       AND coalesce(qv.txt(d, 'mitarbeiter_uid'), '') <> ''
       AND (qv.txt(d, 'mitarbeiter_uid') = uid
            OR qv.txt(d, 'mitarbeiter_uid') = lower(btrim(email)))
       AND qv.ist_mitglied(k, uid, email, false)
$$;

CREATE FUNCTION qv.eigene_akte_datei(uid text, email text, teile text[]) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
    id text;
    d jsonb;
BEGIN
    IF cardinality(teile) <> 5 OR teile[4] !~ '^[0-9]+$' THEN
        RETURN false;
    END IF;
    id := split_part(teile[5], '.', 1);
    IF id = '' THEN
        RETURN false;
    END IF;
    SELECT daten INTO d FROM qv.dokumente
        WHERE pfad = 'lizenzen/' || teile[2] || '/hr_dokumente/' || id;
    RETURN FOUND AND coalesce(d ->> 'slot_nr', '') = teile[4]
        AND qv.eigenes_akte_dokument(teile[2], uid, email, d);
END
$$;

ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_eigener_akte;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    grund text;
BEGIN
    grund := qv.regel_verweigert_vor_eigener_akte(uid, email, server, zugriff, p, vorher,
                                                  nachher, jetzt);
    -- only the refusal of the HR right gives way; a lock or a missing sign-in still holds
    IF grund IN ('Personaldaten nur mit dem HR-Recht', 'Kein Recht "ansehen" im Modul personalZeit')
       AND NOT server AND zugriff = 'lesen' AND cardinality(teile) = 4
       AND teile[1] = 'lizenzen' AND teile[3] = 'hr_dokumente'
       AND qv.eigenes_akte_dokument(teile[2], uid, email, vorher) THEN
        RETURN NULL;
    END IF;
    RETURN grund;
END
$$;

CREATE OR REPLACE FUNCTION qv.datei_verweigert(uid text, email text, zugriff text, p text,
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
    IF wurzel = 'projekte' AND teile[2] <> uid THEN
        RETURN qv.fremde_projekt_datei(uid, email, zugriff, teile);
    END IF;
    IF wurzel = 'users' AND teile[2] <> uid THEN
        RETURN qv.fremder_reise_beleg(uid, email, zugriff, teile);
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
            IF zugriff = 'lesen' AND qv.eigene_akte_datei(uid, email, teile) THEN
                RETURN NULL;
            END IF;
            noetig := CASE zugriff WHEN 'schreiben' THEN
                               CASE WHEN hochgeladen_von IS NULL THEN 'anlegen' ELSE 'bearbeiten' END
                           WHEN 'loeschen' THEN 'loeschen' ELSE 'ansehen' END;
            RETURN qv.personal_recht(teile[2], uid, email, false, 'personalZeit', true, noetig);
        END IF;
        RETURN CASE WHEN qv.ist_admin(teile[2], uid, email, false) THEN NULL
                    ELSE 'Nur Inhaber und Admins' END;
    END IF;
    IF wurzel = 'aufgaben_dateien' THEN
        RETURN qv.aufgaben_datei(uid, email, zugriff, teile);
    END IF;
    IF wurzel = 'chat_dateien' THEN
        RETURN CASE WHEN cardinality(teile) = 3 AND uid = ANY (string_to_array(teile[2], '_'))
                    THEN NULL ELSE 'Nur die Teilnehmer des Chats' END;
    END IF;
    IF wurzel IN ('forumBilder', 'community_moebel', 'community_texturen', 'community_leuchten') THEN
        RETURN CASE WHEN zugriff = 'lesen' OR hochgeladen_von IS NULL OR hochgeladen_von = uid
                    THEN NULL ELSE 'Nur wer die Datei hochgeladen hat, ändert sie' END;
    END IF;
    RETURN 'Keine Regel für diesen Pfad';
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert_vor_eigener_akte(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.eigenes_akte_dokument(text, text, text, jsonb),
    qv.eigene_akte_datei(text, text, text[])
    FROM PUBLIC;
