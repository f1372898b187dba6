-- Attendance days, working-time accounts, their bookings and correction requests are personal
-- data of one employee, as the embedded home's rules say: without approval in the module a
-- member reads and writes only the records that name him as their employee (old and new
-- data), and never moves one to another employee. Tombstones keep their own right.

SET ROLE qv_verwalter;

ALTER TABLE qv.hr_arten ADD COLUMN besitzer text NOT NULL DEFAULT '';
UPDATE qv.hr_arten SET besitzer = 'mitarbeiterUid' WHERE art IN ('arbeitszeit', 'stempel_nachtraege');
UPDATE qv.hr_arten SET besitzer = 'mitarbeiter_uid'
    WHERE art IN ('arbeitszeit_konto', 'arbeitszeit_buchungen');

ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_eigenen_zeiten;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    grund text;
    h qv.hr_arten;
BEGIN
    grund := qv.regel_verweigert_vor_eigenen_zeiten(uid, email, server, zugriff, p, vorher,
                                                    nachher, jetzt);
    IF grund IS NOT NULL OR server OR uid = '' THEN
        RETURN grund;
    END IF;
    IF cardinality(teile) <> 4 OR teile[1] <> 'lizenzen' OR left(teile[3], 3) <> 'hr_' THEN
        RETURN NULL;
    END IF;
    SELECT * INTO h FROM qv.hr_arten WHERE hr_arten.art = substr(teile[3], 4);
    IF NOT FOUND OR h.besitzer = ''
       OR qv.darf(teile[2], uid, email, server, h.modul, 'freigeben') THEN
        RETURN NULL;
    END IF;
    IF (vorher IS NOT NULL AND coalesce(qv.txt(vorher, h.besitzer), '') <> uid)
       OR (nachher IS NOT NULL AND coalesce(qv.txt(nachher, h.besitzer), '') <> uid) THEN
        RETURN 'Arbeitszeiten anderer nur mit dem Freigaberecht';
    END IF;
    RETURN NULL;
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert_vor_eigenen_zeiten(text, text, boolean, text, text, jsonb, jsonb, bigint)
    FROM PUBLIC;
