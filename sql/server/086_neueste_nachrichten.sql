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

RESET ROLE;
