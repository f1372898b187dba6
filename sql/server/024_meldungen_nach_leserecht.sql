-- Change notices follow the read rule. Every account listens on a channel of its own, named by
-- a tag keyed with the server's secret, which the server hands only to that account: nobody
-- else learns the name, so nobody sends notices in its name. A change is announced on the
-- channel of each account that may read the document before or after it, and on no other;
-- an account hears nothing of what another company writes.

SET ROLE qv_verwalter;

-- The tag of `s` keyed with `geheimnis`, as `qv.kennung` makes it with the server's secret: a
-- trigger that tags much reads the secret once.
CREATE FUNCTION qv.kennung_mit(geheimnis text, s text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT left(encode(sha256(convert_to(geheimnis || ':' || s, 'UTF8')), 'hex'), 32)
$$;

CREATE FUNCTION qv.geheimnis() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT wert FROM qv.server_geheimnis
$$;

-- The channel of one account's notices.
CREATE FUNCTION qv.meldekanal(geheimnis text, uid text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT 'qv_' || qv.kennung_mit(geheimnis, 'kanal:' || uid)
$$;

CREATE OR REPLACE FUNCTION qv.hoerkanal() RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF qv.ich_uid() = '' OR NOT EXISTS (SELECT FROM qv.konten WHERE uid = session_user::text) THEN
        RAISE EXCEPTION 'Nicht angemeldet' USING ERRCODE = '42501';
    END IF;
    RETURN qv.meldekanal(qv.geheimnis(), session_user::text);
END
$$;

-- The accounts a company's read rule can admit: its owner by the company document, its admin
-- address, and every invited or active member entry.
CREATE FUNCTION qv.firmen_mitglieder(k text) RETURNS SETOF text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    f jsonb;
BEGIN
    IF k = '' OR position('/' IN k) > 0 THEN
        RETURN;
    END IF;
    f := qv.dok('firmenLizenzen/' || k);
    RETURN QUERY
        SELECT ko.uid FROM qv.konten ko
        WHERE ko.uid = qv.txt(f, 'eigentuemerUid')
           OR ko.email IN (lower(btrim(qv.txt(f, 'adminEmail'), E' \t\n\r')),
                           lower(btrim(qv.txt(f, 'kundeEmail'), E' \t\n\r')))
           OR ko.email IN (SELECT d.daten ->> 'email' FROM qv.dokumente d
                           WHERE d.sammlung = 'mitgliedsEintraege'
                             AND d.daten @> jsonb_build_object('lizenzSchluessel', k)
                             AND d.daten ->> 'status' IN ('eingeladen', 'aktiv'));
END
$$;

-- Documents whose read rule admits only the accounts they name and the members of companies:
-- area records, the documents below them and their company copies (the accounts they or the
-- record above them name, the companies whose keys they carry or whose copy they are), and
-- per-user data below its owner's uid (the owner, the creator it names, the company whose key it
-- carries); a user's own record at the top is readable by every account and so is none of them.
CREATE FUNCTION qv.nutzer_familie(teile text[]) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    RETURN teile[1] IN ('users', 'leuchten', 'aufgaben', 'geteilte_aufgaben', 'aktivitaeten',
                        'crm_aenderungen', 'planer_dokus', 'kontakte', 'nutzer_firmen')
       AND NOT (teile[1] = 'users' AND cardinality(teile) = 2);
END
$$;

CREATE FUNCTION qv.satz_familie(teile text[]) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN EXISTS (SELECT FROM qv.bereiche b WHERE b.sammlung = teile[1])
        OR (cardinality(teile) = 4 AND teile[1] = 'firmen'
            AND EXISTS (SELECT FROM qv.bereiche b WHERE b.sammlung = teile[3]))
        OR qv.nutzer_familie(teile);
END
$$;

-- What that rule reads of such a document, besides the owner's uid in the path of per-user
-- data.
CREATE FUNCTION qv.reichweite(d jsonb) RETURNS jsonb
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN d IS NOT NULL THEN jsonb_build_object(
        'e', d -> 'eigentuemerId', 'f', d -> 'freigegebeneUids', 'v', d -> 'vollzugriffUids',
        'k', d -> 'lizenzSchluessel', 'a', d -> 'erstelltVonUid') END
$$;

-- Whom the read rule of a document can admit, as a superset that the rule itself then narrows.
-- For the family above that bounds the work of the many writes of synchronised records by the
-- size of a company; any other document may be readable by accounts it does not name, so every
-- account is asked.
CREATE FUNCTION qv.moegliche_leser(teile text[], familie boolean, vorher jsonb, nachher jsonb)
RETURNS TABLE (uid text, email text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    saetze jsonb[] := ARRAY[vorher, nachher];
    uids text[] := '{}';
    schluessel text[] := '{}';
    d jsonb;
    liste text;
BEGIN
    IF NOT familie THEN
        RETURN QUERY SELECT k.uid, k.email FROM qv.konten k;
        RETURN;
    END IF;
    IF qv.nutzer_familie(teile) THEN
        uids := ARRAY[teile[2]];
    ELSIF teile[1] = 'firmen' THEN
        schluessel := ARRAY[qv.schluessel_von_firma(teile[2])];
    ELSIF cardinality(teile) > 2 THEN
        saetze := saetze || qv.dok(teile[1] || '/' || teile[2]);
    END IF;
    FOREACH d IN ARRAY saetze LOOP
        CONTINUE WHEN d IS NULL;
        uids := uids || ARRAY[qv.txt(d, 'eigentuemerId'), qv.txt(d, 'erstelltVonUid')];
        FOREACH liste IN ARRAY ARRAY['freigegebeneUids', 'vollzugriffUids'] LOOP
            IF jsonb_typeof(d -> liste) = 'array' THEN
                uids := uids || ARRAY(SELECT jsonb_array_elements_text(d -> liste));
            END IF;
        END LOOP;
        schluessel := schluessel || qv.txt(d, 'lizenzSchluessel');
    END LOOP;
    uids := array_remove(uids, '');
    schluessel := array_remove(schluessel, '');
    IF cardinality(schluessel) = 0 THEN
        RETURN QUERY SELECT k.uid, k.email FROM qv.konten k WHERE k.uid = ANY (uids);
        RETURN;
    END IF;
    RETURN QUERY
        SELECT k.uid, k.email FROM qv.konten k
        WHERE k.uid = ANY (uids)
           OR k.uid IN (SELECT m FROM unnest(schluessel) s, qv.firmen_mitglieder(s) m);
END
$$;

-- A notice names the collection and the group that changed, by the tags listeners ask for; it
-- goes to whoever could read the document before the change (and so must learn it is gone or
-- changed) or can read it after. Within one transaction, records of that family in one
-- collection that name the same accounts and company reach the same readers with the same
-- notice, which is sent once anyway: only the first is judged. The marks of what was judged are
-- keyed with the server's secret, so a session that sets them beforehand suppresses nothing.
CREATE OR REPLACE FUNCTION qv.dokument_geaendert() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    p text := CASE WHEN TG_OP = 'DELETE' THEN OLD.pfad ELSE NEW.pfad END;
    teile text[] := string_to_array(p, '/');
    s text := CASE WHEN TG_OP = 'DELETE' THEN OLD.sammlung ELSE NEW.sammlung END;
    g text := CASE WHEN TG_OP = 'DELETE' THEN OLD.gruppe ELSE NEW.gruppe END;
    vorher jsonb := CASE WHEN TG_OP = 'INSERT' THEN NULL ELSE OLD.daten END;
    nachher jsonb := CASE WHEN TG_OP = 'DELETE' THEN NULL ELSE NEW.daten END;
    familie boolean := qv.satz_familie(teile);
    geheimnis text := qv.geheimnis();
    jetzt bigint;
    meldung text;
    zeichen text;
    gemeldet text;
    l record;
BEGIN
    IF familie THEN
        zeichen := qv.kennung_mit(geheimnis, 'gemeldet:' || txid_current() || ':' || s || ':'
                                  || CASE WHEN qv.nutzer_familie(teile) THEN teile[2] ELSE '' END
                                  || ':' || coalesce(qv.reichweite(vorher)::text, '') || ':'
                                  || coalesce(qv.reichweite(nachher)::text, ''));
        gemeldet := coalesce(current_setting('qv.gemeldet', true), '');
        IF position(zeichen IN gemeldet) > 0 THEN
            RETURN NULL;
        END IF;
        PERFORM set_config('qv.gemeldet', gemeldet || zeichen || ' ', true);
    END IF;
    jetzt := qv.jetzt_us();
    meldung := qv.kennung_mit(geheimnis, 's:' || s) || ' ' || qv.kennung_mit(geheimnis, 'g:' || g);
    FOR l IN SELECT * FROM qv.moegliche_leser(teile, familie, vorher, nachher) LOOP
        IF (vorher IS NOT NULL
            AND qv.regel_verweigert(l.uid, l.email, false, 'lesen', p, vorher, NULL, jetzt) IS NULL)
           OR (nachher IS NOT NULL
               AND qv.regel_verweigert(l.uid, l.email, false, 'lesen', p, nachher, NULL, jetzt)
                   IS NULL) THEN
            PERFORM pg_notify(qv.meldekanal(geheimnis, l.uid), meldung);
        END IF;
    END LOOP;
    RETURN NULL;
END
$$;

REVOKE EXECUTE ON FUNCTION qv.kennung_mit(text, text), qv.geheimnis(),
    qv.meldekanal(text, text), qv.firmen_mitglieder(text), qv.nutzer_familie(text[]),
    qv.satz_familie(text[]), qv.reichweite(jsonb),
    qv.moegliche_leser(text[], boolean, jsonb, jsonb) FROM PUBLIC;

RESET ROLE;
