-- A chat of many thousand messages opens at its newest: the server orders the messages by their
-- send time through an index and hands over only as many as the page shows, instead of every
-- message for the device to sort. The read flag beside the sender is indexed for the unread
-- ones. Each row found still passes its own read rule, and the query as a whole the query's.
SET ROLE qv_verwalter;

-- The send time where it is plain ASCII text: there the text order of the "C" collation is the
-- order the answers compare in. Any other value gives NULL, and the query takes the general way.
CREATE FUNCTION qv.sendezeit(d jsonb) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN jsonb_typeof(d -> 'gesendtAm') = 'string'
                     AND octet_length(d ->> 'gesendtAm') = char_length(d ->> 'gesendtAm')
                THEN d ->> 'gesendtAm' END
$$;

CREATE INDEX dokumente_sendezeit ON qv.dokumente (sammlung, (qv.sendezeit(daten)) COLLATE "C")
    WHERE qv.sendezeit(daten) IS NOT NULL;
-- The few documents whose send time is something else, so that finding none costs nothing.
CREATE INDEX dokumente_sendezeit_anders ON qv.dokumente (sammlung)
    WHERE daten ? 'gesendtAm' AND qv.sendezeit(daten) IS NULL;
CREATE INDEX dokumente_gelesen ON qv.dokumente (sammlung, (daten -> 'gelesen'),
                                                (daten ->> 'senderUid'))
    WHERE daten ? 'gelesen';

-- The documents of a collection in the order of their send time, ascending or descending,
-- between `ab` and `bis` (inclusive, NULL: open), beyond `hinter` in the direction of the order
-- (exclusive), at most `anzahl` (NULL: all). The filters narrow as in qv.abfragen; the caller
-- compares exactly. One row without a path answers that this query must take qv.abfragen: a
-- collection whose area rule that function states for whole companies, the member records
-- whose staff fields it hides, or a document it may find whose send time is no plain text.
CREATE FUNCTION qv.abfragen_nach_sendezeit(gesucht text, alle jsonb, eines jsonb,
                                           absteigend boolean, ab text, bis text, hinter text,
                                           anzahl integer)
RETURNS TABLE (pfad text, daten jsonb, sendezeit text)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    uid text := qv.ich_uid();
    email text := qv.ich_email();
    teile text[] := string_to_array(gesucht, '/');
    grund text;
    filter text := '';
    a jsonb;
BEGIN
    grund := qv.abfrage_verweigert(uid, email, gesucht, false, alle, eines, qv.jetzt_us());
    IF grund IS NOT NULL THEN
        RAISE EXCEPTION '%', grund USING ERRCODE = '42501';
    END IF;
    IF anzahl IS NOT NULL AND anzahl < 0 THEN
        RAISE EXCEPTION 'Ungültige Anzahl: %', anzahl USING ERRCODE = '22023';
    END IF;
    IF (uid <> '' AND (cardinality(teile) = 1
                       OR (cardinality(teile) = 3 AND teile[1] = 'firmen'))
        AND EXISTS (SELECT FROM qv.bereiche b WHERE b.sammlung = teile[cardinality(teile)]))
       OR teile[1] = 'mitgliedsEintraege' THEN
        RETURN QUERY SELECT NULL::text, NULL::jsonb, NULL::text;
        RETURN;
    END IF;
    FOR a IN SELECT y FROM jsonb_array_elements(coalesce(alle, '[]')) y LOOP
        filter := filter || format(' AND d.daten @> %L::jsonb', a);
    END LOOP;
    FOR a IN SELECT y FROM jsonb_array_elements(coalesce(eines, '[]')) y LOOP
        filter := filter || format(' AND d.daten @> ANY (%L::jsonb[])',
                                   ARRAY(SELECT x FROM jsonb_array_elements(a) x));
    END LOOP;
    RETURN QUERY EXECUTE format($q$
        SELECT NULL::text, NULL::jsonb, NULL::text WHERE EXISTS (
            SELECT FROM qv.dokumente d
            WHERE d.sammlung = $1 AND d.daten ? 'gesendtAm' AND qv.sendezeit(d.daten) IS NULL %s
              AND qv.regel_verweigert($2, $3, false, 'lesen', d.pfad, d.daten, NULL) IS NULL)
        $q$, filter)
    USING gesucht, uid, email;
    IF FOUND THEN
        RETURN;
    END IF;
    RETURN QUERY EXECUTE format($q$
        SELECT d.pfad, d.daten, qv.sendezeit(d.daten) FROM qv.dokumente d
        WHERE d.sammlung = $1 AND qv.sendezeit(d.daten) IS NOT NULL %s
          AND ($4::text IS NULL OR qv.sendezeit(d.daten) COLLATE "C" >= $4::text)
          AND ($5::text IS NULL OR qv.sendezeit(d.daten) COLLATE "C" <= $5::text)
          AND ($6::text IS NULL OR %s)
          AND qv.regel_verweigert($2, $3, false, 'lesen', d.pfad, d.daten, NULL) IS NULL
        ORDER BY qv.sendezeit(d.daten) COLLATE "C" %s
        LIMIT $7
        $q$, filter,
        CASE WHEN absteigend THEN 'qv.sendezeit(d.daten) COLLATE "C" < $6::text'
             ELSE 'qv.sendezeit(d.daten) COLLATE "C" > $6::text' END,
        CASE WHEN absteigend THEN 'DESC' ELSE 'ASC' END)
    USING gesucht, uid, email, ab, bis, hinter, anzahl;
END
$$;

-- A query that leaves out the documents whose top-level field holds a value ("ohne": a list of
-- one-field objects) leaves them out before each row's read rule is asked, so that the unread
-- messages from the other one cost only those: the one of qv.abfragen above, with that filter.
CREATE FUNCTION qv.abfragen_unverdeckt(gesucht text, als_gruppe boolean, alle jsonb, eines jsonb,
                                       ohne jsonb)
RETURNS TABLE (pfad text, daten jsonb)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    uid text := qv.ich_uid();
    email text := qv.ich_email();
    firmen jsonb;
    teile text[] := string_to_array(gesucht, '/');
    modul text;
    bereich text;
    spiegel_lesbar boolean := false;
    lesbare_schluessel jsonb[];
    grund text;
    filter text := '';
    a jsonb;
    k text;
    v jsonb;
BEGIN
    grund := qv.abfrage_verweigert(uid, email, gesucht, als_gruppe, alle, eines, qv.jetzt_us());
    IF grund IS NOT NULL THEN
        RAISE EXCEPTION '%', grund USING ERRCODE = '42501';
    END IF;
    FOR a IN SELECT y FROM jsonb_array_elements(coalesce(alle, '[]')) y LOOP
        filter := filter || format(' AND d.daten @> %L::jsonb', a);
    END LOOP;
    FOR a IN SELECT y FROM jsonb_array_elements(coalesce(eines, '[]')) y LOOP
        filter := filter || format(' AND d.daten @> ANY (%L::jsonb[])',
                                   ARRAY(SELECT x FROM jsonb_array_elements(a) x));
    END LOOP;
    FOR k, v IN SELECT e.key, e.value FROM jsonb_array_elements(coalesce(ohne, '[]')) o,
                                           jsonb_each(o) e LOOP
        filter := filter || format(' AND d.daten -> %L IS DISTINCT FROM %L::jsonb', k, v);
    END LOOP;
    -- The area whose read rule the fast path states: a top-level area collection, or a
    -- company's mirror of one (readable by the company as a whole).
    IF uid <> '' AND NOT als_gruppe AND cardinality(teile) = 1 THEN
        bereich := teile[1];
    ELSIF uid <> '' AND NOT als_gruppe AND cardinality(teile) = 3 AND teile[1] = 'firmen' THEN
        bereich := teile[3];
    END IF;
    SELECT b.modul INTO modul FROM qv.bereiche b WHERE b.sammlung = bereich;
    IF NOT FOUND THEN
        bereich := NULL;
    ELSE
        IF cardinality(teile) = 3 THEN
            spiegel_lesbar := qv.ueber_firma(qv.schluessel_von_firma(teile[2]), bereich, 'ansehen',
                                             uid, email, false);
        END IF;
        firmen := qv.meine_firmen(uid, email);
        SELECT coalesce(array_agg(to_jsonb(f.key)), '{}') INTO lesbare_schluessel
        FROM jsonb_each(firmen) f
        WHERE modul = '' OR f.value = '"alle"' OR f.value -> modul -> 'ansehen' = 'true';
    END IF;
    -- The collection's column by name, so that its index serves the query; the fast path
    -- grants only on rows whose path lies in the collection it states the rule of.
    RETURN QUERY EXECUTE format($q$
        SELECT d.pfad, d.daten FROM qv.dokumente d
        WHERE d.%I = $1 %s
          AND (($2 IS NOT NULL
                AND left(d.pfad, length($1) + 1) = $1 || '/'
                AND position('/' IN substr(d.pfad, length($1) + 2)) = 0
                AND ($3 OR d.daten -> 'eigentuemerId' = $7
                     OR d.daten -> 'freigegebeneUids' @> $8
                     OR d.daten -> 'vollzugriffUids' @> $8
                     OR d.daten -> 'lizenzSchluessel' = ANY ($5)))
               OR qv.regel_verweigert($4, $6, false, 'lesen', d.pfad, d.daten, NULL) IS NULL)
        $q$, CASE WHEN als_gruppe THEN 'gruppe' ELSE 'sammlung' END, filter)
    USING gesucht, bereich, spiegel_lesbar, uid, lesbare_schluessel, email, to_jsonb(uid),
          jsonb_build_array(uid);
END
$$;

CREATE OR REPLACE FUNCTION qv.abfragen_unverdeckt(gesucht text, als_gruppe boolean, alle jsonb,
                                                  eines jsonb)
RETURNS TABLE (pfad text, daten jsonb)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT * FROM qv.abfragen_unverdeckt(gesucht, als_gruppe, alle, eines, NULL)
$$;

-- What qv.abfragen hands over, narrowed by "ohne" on the server.
CREATE FUNCTION qv.abfragen(gesucht text, als_gruppe boolean, alle jsonb, eines jsonb, ohne jsonb)
RETURNS TABLE (pfad text, daten jsonb)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT r.pfad, v.daten
    FROM qv.abfragen_unverdeckt(gesucht, als_gruppe, alle, eines, ohne) r
    CROSS JOIN LATERAL (SELECT qv.verdeckt(qv.ich_uid(), qv.ich_email(), r.pfad, r.daten)
                        AS daten) v
    WHERE v.daten = r.daten
       OR (NOT EXISTS (SELECT FROM jsonb_array_elements(coalesce(alle, '[]')) a
                       WHERE NOT v.daten @> a)
           AND NOT EXISTS (SELECT FROM jsonb_array_elements(coalesce(eines, '[]')) e
                           WHERE NOT EXISTS (SELECT FROM jsonb_array_elements(e) x
                                             WHERE v.daten @> x)))
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.abfragen_unverdeckt(text, boolean, jsonb, jsonb, jsonb) FROM PUBLIC;
