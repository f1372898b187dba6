-- A task's `geaendertAm` decides every conflict, so a copy stamped far ahead (a computer whose
-- clock runs days ahead, a crafted write) would win against every later change. A creation or
-- change of todo_aufgaben/{id} or of its company copy firmen/{F}/todo_aufgaben/{id} carries a
-- change time at most five minutes after the server's, tombstones included; clients stamp the
-- server's time when their clock runs ahead. A stored copy stamped beyond that allowance
-- (written before this rule) is no measure of what is older, so an honest change replaces it.
-- As the embedded home decides it; the server's own writes (data maintenance) are not bound.
-- The check takes the place of qv.keine_aeltere_fassung in the rule of the tasks' versions.
SET ROLE qv_verwalter;

CREATE FUNCTION qv.aufgabe_fassung_verweigert(zugriff text, teile text[], vorher jsonb,
                                              nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    sammlung text := CASE WHEN cardinality(teile) = 2 THEN teile[1]
                          WHEN cardinality(teile) = 4 AND teile[1] = 'firmen' THEN teile[3] END;
    grenze bigint := jetzt + 5 * 60 * 1000000::bigint;
    bisher bigint;
    neu bigint;
BEGIN
    IF zugriff NOT IN ('anlegen', 'aendern') OR sammlung IS DISTINCT FROM 'todo_aufgaben'
       OR nachher IS NULL THEN
        RETURN NULL;
    END IF;
    neu := qv.zeit_von(nachher -> 'geaendertAm');
    IF neu > grenze THEN
        RETURN 'Die Änderungszeit liegt nach der Zeit der Cloud';
    END IF;
    IF zugriff <> 'aendern' OR vorher IS NULL THEN
        RETURN NULL;
    END IF;
    bisher := qv.zeit_von(vorher -> 'geaendertAm');
    IF bisher IS NULL OR bisher > grenze THEN
        RETURN NULL;
    END IF;
    RETURN CASE WHEN neu IS NOT NULL AND neu >= bisher THEN NULL
                ELSE 'Die Cloud hält eine neuere Fassung dieses Datensatzes' END;
END
$$;

-- The rule of the tasks' versions, as it came with them, now with the server's time.
CREATE OR REPLACE FUNCTION qv.regel_verweigert_vor_eigener_akte(uid text, email text,
                                    server boolean, zugriff text, p text, vorher jsonb,
                                    nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    grund text;
BEGIN
    grund := qv.regel_verweigert_vor_fassungen(uid, email, server, zugriff, p, vorher, nachher,
                                               jetzt);
    IF grund IS NOT NULL OR server THEN
        RETURN grund;
    END IF;
    RETURN qv.aufgabe_fassung_verweigert(zugriff, string_to_array(p, '/'), vorher, nachher,
                                         jetzt);
END
$$;

DROP FUNCTION qv.keine_aeltere_fassung(text, text[], jsonb, jsonb);

RESET ROLE;
REVOKE EXECUTE ON FUNCTION
    qv.regel_verweigert_vor_eigener_akte(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.aufgabe_fassung_verweigert(text, text[], jsonb, jsonb, bigint)
    FROM PUBLIC;
