-- A task travels whole, sub-items included: an upload of a copy older than the stored one (a
-- push that arrives late, a restored backup, a computer whose clock runs behind) would undo
-- another computer's newer changes. A change of todo_aufgaben/{id} or of its company copy
-- firmen/{F}/todo_aufgaben/{id} keeps `geaendertAm` at least as late as the stored copy's, as
-- the embedded home decides it; the writer reads the newer copy back. A stored copy without a
-- readable time is no measure; a write that drops the time counts as older. The server's own
-- writes (data maintenance) are not bound.
SET ROLE qv_verwalter;

CREATE FUNCTION qv.keine_aeltere_fassung(zugriff text, teile text[], vorher jsonb,
                                         nachher jsonb) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    sammlung text := CASE WHEN cardinality(teile) = 2 THEN teile[1]
                          WHEN cardinality(teile) = 4 AND teile[1] = 'firmen' THEN teile[3] END;
    bisher bigint;
    neu bigint;
BEGIN
    IF zugriff <> 'aendern' OR sammlung IS DISTINCT FROM 'todo_aufgaben' OR vorher IS NULL
       OR nachher IS NULL THEN
        RETURN NULL;
    END IF;
    bisher := qv.zeit_von(vorher -> 'geaendertAm');
    IF bisher IS NULL THEN
        RETURN NULL;
    END IF;
    neu := qv.zeit_von(nachher -> 'geaendertAm');
    RETURN CASE WHEN neu IS NOT NULL AND neu >= bisher THEN NULL
                ELSE 'Die Cloud hält eine neuere Fassung dieses Datensatzes' END;
END
$$;

ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_fassungen;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    grund text;
BEGIN
    grund := qv.regel_verweigert_vor_fassungen(uid, email, server, zugriff, p, vorher, nachher,
                                               jetzt);
    IF grund IS NOT NULL OR server THEN
        RETURN grund;
    END IF;
    RETURN qv.keine_aeltere_fassung(zugriff, string_to_array(p, '/'), vorher, nachher);
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert_vor_fassungen(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.keine_aeltere_fassung(text, text[], jsonb, jsonb)
    FROM PUBLIC;
