-- Documents below an area record (reminders below an invoice) could not be written: a
-- parenthesised sub-select after ANY is still a sub-select, so its row, the whole list of
-- sub-collections, was compared with one name. Taken as a value, the list is searched.
SET ROLE qv_verwalter;

CREATE OR REPLACE FUNCTION qv.unter_satz(zugriff text, teile text[], vorher jsonb, uid text, email text,
                                         server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    s text := teile[1];
    eltern jsonb;
BEGIN
    IF zugriff = 'lesen' AND s = 'projekte' AND teile[3] = 'aufgaben' AND uid <> ''
       AND qv.txt(vorher, 'erstelltVonUid') = uid THEN
        RETURN NULL;
    END IF;
    IF teile[2] = '' THEN
        RETURN 'Der übergeordnete Datensatz fehlt';
    END IF;
    eltern := qv.dok(teile[1] || '/' || teile[2]);
    IF eltern IS NULL THEN
        RETURN 'Der übergeordnete Datensatz fehlt';
    END IF;
    IF zugriff = 'lesen'
       OR teile[3] = ANY (coalesce((SELECT unter_fuer_leser FROM qv.bereiche WHERE sammlung = s),
                                   '{}'::text[])) THEN
        RETURN CASE WHEN qv.darf_lesen(eltern, s, uid, email, server) THEN NULL
                    ELSE 'Kein Zugriff auf den übergeordneten Datensatz' END;
    END IF;
    RETURN CASE WHEN qv.darf_schreiben(eltern, s, uid) THEN NULL
                ELSE 'Kein Schreibzugriff auf den übergeordneten Datensatz' END;
END
$$;

RESET ROLE;
