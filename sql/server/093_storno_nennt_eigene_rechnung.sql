-- A cancellation invoice cancels one invoice that exists beside it, in its own collection (the
-- user's or the company's copy): not itself, not another cancellation, not a deleted one, and
-- only one of the same company, or without a company key one of the same owner, as the
-- embedded home decides. A cancellation naming no such invoice would book a negative amount
-- against nothing, or against another's books.
SET ROLE qv_verwalter;

CREATE FUNCTION qv.storno_ohne_eigene_rechnung(p text, vorher jsonb, nachher jsonb)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    eigene text := teile[cardinality(teile)];
    original text := qv.txt(nachher, 'originalRechnungId');
    o jsonb;
BEGIN
    IF qv.txt(nachher, 'belegArt') <> 'storno'
       OR (qv.txt(vorher, 'belegArt') = 'storno'
           AND qv.txt(vorher, 'originalRechnungId') = original
           AND jsonb_typeof(nachher -> 'originalRechnungId') = 'string') THEN
        RETURN NULL;
    END IF;
    IF jsonb_typeof(nachher -> 'originalRechnungId') IS DISTINCT FROM 'string' OR original = ''
       OR position('/' IN original) > 0 OR original = eigene THEN
        RETURN 'Eine Storno-Rechnung nennt die Rechnung, die sie storniert';
    END IF;
    o := qv.dok(left(p, length(p) - length(eigene)) || original);
    IF o IS NULL OR coalesce(o -> 'geloescht' = 'true'::jsonb, false)
       OR qv.txt(o, 'belegArt') = 'storno'
       OR qv.txt(o, 'lizenzSchluessel') <> qv.txt(nachher, 'lizenzSchluessel')
       OR (qv.txt(nachher, 'lizenzSchluessel') = ''
           AND qv.txt(o, 'eigentuemerId') <> qv.txt(nachher, 'eigentuemerId')) THEN
        RETURN 'Eine Storno-Rechnung storniert nur eine eigene Rechnung';
    END IF;
    RETURN NULL;
END
$$;

ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_storno_original;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    grund text;
BEGIN
    grund := qv.regel_verweigert_vor_storno_original(uid, email, server, zugriff, p, vorher,
                                                     nachher, jetzt);
    IF grund IS NOT NULL OR server OR uid = '' OR zugriff NOT IN ('anlegen', 'aendern') THEN
        RETURN grund;
    END IF;
    IF (cardinality(teile) = 2 AND teile[1] = 'rechnungen')
       OR (cardinality(teile) = 4 AND teile[1] = 'firmen' AND teile[3] = 'rechnungen') THEN
        RETURN qv.storno_ohne_eigene_rechnung(p, vorher, nachher);
    END IF;
    RETURN NULL;
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.storno_ohne_eigene_rechnung(text, jsonb, jsonb),
    qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert_vor_storno_original(text, text, boolean, text, text, jsonb, jsonb,
                                            bigint)
    FROM PUBLIC;
