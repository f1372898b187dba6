-- A company's members ask the group "items" for the planner documentation carrying the
-- company's key. The group also holds every user's luminaire library, which its owner alone
-- reads, so asked collection by collection the query was refused as a whole. The group's own
-- rule admits what carries the key of a company of the caller; each row found is still checked
-- against its own read rule, so a document the caller may not read stays out of the answer.
SET ROLE qv_verwalter;

CREATE FUNCTION qv.gruppe_der_firma(gruppe text, muster jsonb, uid text, email text)
RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT gruppe = 'items' AND jsonb_typeof(muster -> 'lizenzSchluessel') = 'string'
        AND qv.ist_mitglied(muster ->> 'lizenzSchluessel', uid, email, false)
$$;

CREATE OR REPLACE FUNCTION qv.abfrage_verweigert(uid text, email text, gesucht text,
                                                 als_gruppe boolean, alle jsonb, eines jsonb,
                                                 jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    sammlungen text[];
    muster jsonb[] := ARRAY['{}'::jsonb];
    neu jsonb[];
    a jsonb;
    g jsonb;
    m jsonb;
    x jsonb;
    k text;
    v jsonb;
    s text;
    grund text;
BEGIN
    IF als_gruppe THEN
        IF gesucht = '' OR position('/' IN gesucht) > 0 THEN
            RAISE EXCEPTION 'Ungültige Sammlung: %', gesucht USING ERRCODE = '22023';
        END IF;
        sammlungen := qv.gruppen_vorlagen(gesucht);
        IF cardinality(sammlungen) = 0 THEN
            RETURN 'Keine Regel für diese Sammlungsgruppe';
        END IF;
    ELSE
        IF gesucht = '' OR gesucht ~ '(^|/)(\.|\.\.)?(/|$)' OR gesucht ~ '[\\[:cntrl:]]'
           OR (length(gesucht) - length(replace(gesucht, '/', ''))) % 2 <> 0 THEN
            RAISE EXCEPTION 'Ungültige Sammlung: %', gesucht USING ERRCODE = '22023';
        END IF;
        sammlungen := ARRAY[gesucht];
    END IF;
    -- Every further "in" filter multiplies the work by its values.
    IF jsonb_array_length(coalesce(eines, '[]')) > 1 THEN
        RAISE EXCEPTION 'Eine Abfrage darf höchstens einen "in"-Filter enthalten'
            USING ERRCODE = '22023';
    END IF;
    -- A field pinned twice keeps its first value.
    FOR a IN SELECT y FROM jsonb_array_elements(coalesce(alle, '[]')) y LOOP
        FOR k, v IN SELECT * FROM jsonb_each(a) LOOP
            IF NOT muster[1] ? k THEN
                muster := ARRAY[muster[1] || jsonb_build_object(k, v)];
            END IF;
        END LOOP;
    END LOOP;
    FOR g IN SELECT y FROM jsonb_array_elements(coalesce(eines, '[]')) y LOOP
        IF jsonb_typeof(g) <> 'array' OR jsonb_array_length(g) NOT BETWEEN 1 AND 30 THEN
            RAISE EXCEPTION 'Ein "in"-Filter braucht 1 bis 30 Werte' USING ERRCODE = '22023';
        END IF;
        IF EXISTS (SELECT FROM jsonb_array_elements(g) y, jsonb_object_keys(y) z
                   WHERE muster[1] ? z) THEN
            CONTINUE;
        END IF;
        neu := '{}';
        FOREACH m IN ARRAY muster LOOP
            FOR x IN SELECT y FROM jsonb_array_elements(g) y LOOP
                neu := neu || (m || x);
            END LOOP;
        END LOOP;
        muster := neu;
    END LOOP;
    FOREACH s IN ARRAY sammlungen LOOP
        FOREACH m IN ARRAY muster LOOP
            IF als_gruppe AND qv.gruppe_der_firma(gesucht, m, uid, email) THEN
                CONTINUE;
            END IF;
            grund := qv.regel_verweigert(uid, email, false, 'lesen', s || '/', m, NULL, jetzt);
            IF grund IS NOT NULL THEN
                RETURN 'Die Abfrage kann Dokumente ohne Lesezugriff treffen: ' || grund;
            END IF;
        END LOOP;
    END LOOP;
    RETURN NULL;
END
$$;

REVOKE EXECUTE ON FUNCTION qv.gruppe_der_firma(text, jsonb, text, text) FROM PUBLIC;

RESET ROLE;
