-- Queries as the client asks them: the filters narrow down first, then each document found is
-- read only when the read rule lets the caller have it. The rows are the same the read policy
-- leaves; asked this way, the rule runs on what the filters found instead of on the whole
-- collection, and the caller's companies are looked up once per query instead of per row.
SET ROLE qv_verwalter;

-- The caller's companies: key → "alle" (owner, admin) or the member record's rights matrix.
CREATE FUNCTION qv.meine_firmen(uid text, email text) RETURNS jsonb
LANGUAGE sql STABLE AS $$
    SELECT coalesce(jsonb_object_agg(k, v ORDER BY rang), '{}') FROM (
        SELECT qv.txt(daten, 'lizenzSchluessel') AS k,
               CASE WHEN qv.txt(daten, 'rolle') = 'admin' THEN '"alle"'::jsonb
                    ELSE coalesce(daten -> 'rechte', '{}') END AS v,
               1 AS rang
        FROM qv.dokumente
        WHERE uid <> '' AND email <> '' AND sammlung = 'mitgliedsEintraege'
          AND daten @> jsonb_build_object('email', email)
          AND qv.txt(daten, 'status') IN ('eingeladen', 'aktiv')
          AND qv.txt(daten, 'lizenzSchluessel') <> ''
        UNION ALL
        SELECT substr(pfad, length('firmenLizenzen/') + 1), '"alle"'::jsonb, 2
        FROM qv.dokumente
        WHERE uid <> '' AND sammlung = 'firmenLizenzen' AND position('/' IN substr(pfad, 16)) = 0
          AND (qv.txt(daten, 'eigentuemerUid') = uid
               OR (email <> '' AND lower(btrim(coalesce(nullif(qv.txt(daten, 'adminEmail'), ''),
                                                        qv.txt(daten, 'kundeEmail')),
                                               E' \t\n\r')) = email))
    ) t
$$;

-- The read right of an area record as the rule grants it through owner, lists and company,
-- with the caller's companies at hand; false only means "ask the rule".
CREATE FUNCTION qv.bereich_lesbar(satz jsonb, modul text, uid text, firmen jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT uid <> '' AND (
        qv.txt(satz, 'eigentuemerId') = uid
        OR qv.liste_enthaelt(satz, 'freigegebeneUids', uid)
        OR qv.liste_enthaelt(satz, 'vollzugriffUids', uid)
        OR (firmen ? qv.txt(satz, 'lizenzSchluessel')
            AND (modul = '' OR firmen -> qv.txt(satz, 'lizenzSchluessel') = '"alle"'
                 OR firmen -> qv.txt(satz, 'lizenzSchluessel') -> modul -> 'ansehen' = 'true')))
$$;

-- gesucht: the collection's path, or with als_gruppe the collection id of a group query.
-- alle: containments every document must meet; eines: lists of which each document meets one.
CREATE FUNCTION qv.abfragen(gesucht text, als_gruppe boolean, alle jsonb, eines jsonb)
RETURNS TABLE (pfad text, daten jsonb)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    uid text := qv.ich_uid();
    email text := qv.ich_email();
    firmen jsonb := qv.meine_firmen(qv.ich_uid(), qv.ich_email());
    teile text[] := string_to_array(gesucht, '/');
    modul text;
    bereich text;
    spiegel_lesbar boolean := false;
BEGIN
    -- The area whose read rule the fast path states: a top-level area collection, or a
    -- company's mirror of one (readable by the company as a whole).
    IF NOT als_gruppe AND cardinality(teile) = 1 THEN
        bereich := teile[1];
    ELSIF NOT als_gruppe AND cardinality(teile) = 3 AND teile[1] = 'firmen' THEN
        bereich := teile[3];
    END IF;
    SELECT b.modul INTO modul FROM qv.bereiche b WHERE b.sammlung = bereich;
    IF NOT FOUND THEN
        bereich := NULL;
    ELSIF cardinality(teile) = 3 THEN
        spiegel_lesbar := qv.ueber_firma(qv.schluessel_von_firma(teile[2]), bereich, 'ansehen',
                                         uid, email, false);
    END IF;
    -- The collection's column by name, so that its index serves the query.
    RETURN QUERY EXECUTE format($q$
        SELECT d.pfad, d.daten FROM qv.dokumente d
        WHERE d.%I = $1
          AND NOT EXISTS (SELECT FROM jsonb_array_elements($2) a WHERE NOT d.daten @> a)
          AND NOT EXISTS (SELECT FROM jsonb_array_elements($3) g
                          WHERE NOT EXISTS (SELECT FROM jsonb_array_elements(g) x
                                            WHERE d.daten @> x))
          AND (($4 IS NOT NULL AND ($5 OR qv.bereich_lesbar(d.daten, $6, $7, $8)))
               OR qv.regel_verweigert($7, $9, false, 'lesen', d.pfad, d.daten, NULL) IS NULL)
        $q$, CASE WHEN als_gruppe THEN 'gruppe' ELSE 'sammlung' END)
    USING gesucht, alle, eines, bereich, spiegel_lesbar, modul, uid, firmen, email;
END
$$;

RESET ROLE;
