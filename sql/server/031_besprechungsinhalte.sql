-- A meeting's transcript and protocol are stored below its customer
-- (kunden/{K}/besprechungen/{id}), so a customer with many long meetings stays small enough
-- to sync. Such a body follows its customer: read by whoever may read the customer, written
-- by whoever may write it, and under the company's key only with the right to change the
-- customer, as the embedded home's rules say. Anonymising a customer removes the transcripts
-- below it; deleting it already removes everything below.

SET ROLE qv_verwalter;

CREATE OR REPLACE FUNCTION qv.unter_satz(zugriff text, teile text[], vorher jsonb, uid text, email text,
                                         server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    s text := teile[1];
    eltern jsonb;
    k text;
    modul text := (SELECT b.modul FROM qv.bereiche b WHERE b.sammlung = teile[1]);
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
    IF NOT qv.darf_schreiben(eltern, s, uid) THEN
        RETURN 'Kein Schreibzugriff auf den übergeordneten Datensatz';
    END IF;
    k := coalesce(qv.txt(eltern, 'lizenzSchluessel'), '');
    IF teile[3] = 'besprechungen' AND k <> ''
       AND coalesce((SELECT schreiben_mit_modulrecht FROM qv.bereiche WHERE sammlung = s), false)
       AND qv.ist_mitglied(k, uid, email, server)
       AND NOT qv.darf(k, uid, email, server, modul, 'bearbeiten') THEN
        RETURN 'Kein Recht "bearbeiten" im Modul ' || modul;
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION qv.pflege_anwenden(p text, firma_id text, loeschen boolean, felder text[])
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    typ text := regexp_replace(p, '/[^/]*$', '');
    id text := regexp_replace(p, '^.*/', '');
    ziel text;
BEGIN
    FOREACH ziel IN ARRAY ARRAY[p, CASE WHEN firma_id = '' THEN NULL
                                        ELSE 'firmen/' || firma_id || '/' || p END] LOOP
        CONTINUE WHEN ziel IS NULL;
        IF loeschen THEN
            DELETE FROM qv.dokumente WHERE pfad = ziel OR left(pfad, length(ziel) + 1) = ziel || '/';
        ELSE
            IF typ = 'kunden' THEN
                DELETE FROM qv.dokumente
                WHERE left(pfad, length(ziel) + 15) = ziel || '/besprechungen/';
            END IF;
            UPDATE qv.dokumente SET daten = qv.anonymisiert(daten, felder) WHERE pfad = ziel;
        END IF;
    END LOOP;
    IF loeschen THEN
        PERFORM qv.server_setzen('dsgvo_geloescht/' || typ || '/eintraege/' || id,
            jsonb_build_object('sammlung', typ, 'id', id, 'geloeschtAm', qv.zeit_jetzt()));
    END IF;
END
$$;

RESET ROLE;
