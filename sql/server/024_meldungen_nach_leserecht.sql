-- Change notices follow the read rule. Every account listens on a channel of its own, named by
-- a tag keyed with the server's secret, which the server hands only to that account: nobody
-- else learns the name, so nobody sends notices in its name. A change is announced on the
-- channel of each account that may read the document before or after it, and on no other;
-- an account hears nothing of what another company writes.

SET ROLE qv_verwalter;

-- The channel of one account's notices.
CREATE FUNCTION qv.meldekanal(uid text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT 'qv_' || qv.kennung('kanal:' || uid)
$$;

CREATE OR REPLACE FUNCTION qv.hoerkanal() RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF qv.ich_uid() = '' OR NOT EXISTS (SELECT FROM qv.konten WHERE uid = session_user::text) THEN
        RAISE EXCEPTION 'Nicht angemeldet' USING ERRCODE = '42501';
    END IF;
    RETURN qv.meldekanal(session_user::text);
END
$$;

-- The accounts a company's read rule can admit: its owner by the company document, its admin
-- address, and every invited or active member entry.
CREATE FUNCTION qv.firmen_mitglieder(k text) RETURNS SETOF text
LANGUAGE sql STABLE AS $$
    SELECT ko.uid FROM qv.konten ko, (SELECT qv.dok('firmenLizenzen/' || k) AS d) f
    WHERE k <> '' AND position('/' IN k) = 0
      AND (ko.uid = qv.txt(f.d, 'eigentuemerUid')
           OR ko.email IN (lower(btrim(qv.txt(f.d, 'adminEmail'), E' \t\n\r')),
                           lower(btrim(qv.txt(f.d, 'kundeEmail'), E' \t\n\r'))))
    UNION
    SELECT ko.uid FROM qv.konten ko
    JOIN qv.dokumente_mit('mitgliedsEintraege', 'lizenzSchluessel', k) e
      ON ko.email = qv.txt(e, 'email')
    WHERE k <> '' AND qv.txt(e, 'status') IN ('eingeladen', 'aktiv')
$$;

-- The text elements of a list field; none for anything else.
CREATE FUNCTION qv.text_liste(d jsonb, feld text) RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN jsonb_typeof(d -> feld) = 'array'
                THEN ARRAY(SELECT x FROM jsonb_array_elements_text(d -> feld) x)
                ELSE '{}'::text[] END
$$;

-- Whom the read rule of a document can admit, as a superset that the rule itself then narrows.
-- Area records, the documents below them and their company copies admit only the accounts
-- they (or the record above them) name and the members of the companies whose keys they
-- carry; that bounds the work of the many writes of synchronised records by the size of a
-- company. Any other document may be readable by accounts it does not name, so every account
-- is asked.
CREATE FUNCTION qv.moegliche_leser(p text, vorher jsonb, nachher jsonb)
RETURNS TABLE (uid text, email text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    saetze jsonb[] := ARRAY[vorher, nachher];
    uids text[] := '{}';
    schluessel text[] := '{}';
    d jsonb;
BEGIN
    IF EXISTS (SELECT FROM qv.bereiche b WHERE b.sammlung = teile[1]) THEN
        IF cardinality(teile) > 2 THEN
            saetze := saetze || qv.dok(teile[1] || '/' || teile[2]);
        END IF;
    ELSIF cardinality(teile) = 4 AND teile[1] = 'firmen'
          AND EXISTS (SELECT FROM qv.bereiche b WHERE b.sammlung = teile[3]) THEN
        schluessel := ARRAY[qv.schluessel_von_firma(teile[2])];
    ELSE
        RETURN QUERY SELECT k.uid, k.email FROM qv.konten k;
        RETURN;
    END IF;
    FOREACH d IN ARRAY saetze LOOP
        CONTINUE WHEN d IS NULL;
        uids := uids || ARRAY[qv.txt(d, 'eigentuemerId'), qv.txt(d, 'erstelltVonUid')]
            || qv.text_liste(d, 'freigegebeneUids') || qv.text_liste(d, 'vollzugriffUids');
        schluessel := schluessel || qv.txt(d, 'lizenzSchluessel');
    END LOOP;
    RETURN QUERY
        SELECT k.uid, k.email FROM qv.konten k
        WHERE k.uid = ANY (uids)
           OR k.uid IN (SELECT m FROM unnest(schluessel) s, qv.firmen_mitglieder(s) m);
END
$$;

-- A notice names the collection and the group that changed, by the tags listeners ask for; it
-- goes to whoever could read the document before the change (and so must learn it is gone or
-- changed) or can read it after.
CREATE OR REPLACE FUNCTION qv.dokument_geaendert() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    p text := CASE WHEN TG_OP = 'DELETE' THEN OLD.pfad ELSE NEW.pfad END;
    s text := CASE WHEN TG_OP = 'DELETE' THEN OLD.sammlung ELSE NEW.sammlung END;
    g text := CASE WHEN TG_OP = 'DELETE' THEN OLD.gruppe ELSE NEW.gruppe END;
    vorher jsonb := CASE WHEN TG_OP = 'INSERT' THEN NULL ELSE OLD.daten END;
    nachher jsonb := CASE WHEN TG_OP = 'DELETE' THEN NULL ELSE NEW.daten END;
    jetzt bigint := qv.jetzt_us();
    meldung text := qv.kennung('s:' || s) || ' ' || qv.kennung('g:' || g);
    l record;
BEGIN
    FOR l IN SELECT * FROM qv.moegliche_leser(p, vorher, nachher) LOOP
        IF (vorher IS NOT NULL
            AND qv.regel_verweigert(l.uid, l.email, false, 'lesen', p, vorher, NULL, jetzt) IS NULL)
           OR (nachher IS NOT NULL
               AND qv.regel_verweigert(l.uid, l.email, false, 'lesen', p, nachher, NULL, jetzt)
                   IS NULL) THEN
            PERFORM pg_notify(qv.meldekanal(l.uid), meldung);
        END IF;
    END LOOP;
    RETURN NULL;
END
$$;

REVOKE EXECUTE ON FUNCTION qv.meldekanal(text), qv.firmen_mitglieder(text),
    qv.text_liste(jsonb, text), qv.moegliche_leser(text, jsonb, jsonb) FROM PUBLIC;

RESET ROLE;
