-- The rest of the access rules: edit locks, presence, chat, forum, broadcasts, moderators and
-- the community catalogues, with the same conditions as the embedded home's rule module. The
-- rules of locks and posts depend on the time, which the rule function now takes: the cloud's
-- time for every real case, a fixed one when the rules are tested.
--
-- Queries are decided on their filters before any row is read, as the embedded home decides
-- them: a query that could find a document the caller may not read is refused as a whole, so
-- that neither its rows nor its refusal tell anything about such documents.
SET ROLE qv_verwalter;

-- The cloud's time in microseconds since the epoch, as timestamps are stored.
CREATE OR REPLACE FUNCTION qv.jetzt_us() RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT (extract(epoch FROM statement_timestamp()) * 1000000)::bigint
$$;

-- A time as the stores write it: a stored timestamp, or ISO-8601 text (without an offset it is
-- UTC); NULL for anything else.
CREATE OR REPLACE FUNCTION qv.zeit_von(w jsonb) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
DECLARE
    t text;
BEGIN
    IF jsonb_typeof(w) = 'object' AND jsonb_typeof(w -> '$zeit') = 'number'
       AND (w ->> '$zeit') ~ '^-?[0-9]+$' THEN
        RETURN (w ->> '$zeit')::bigint;
    END IF;
    IF jsonb_typeof(w) <> 'string' THEN
        RETURN NULL;
    END IF;
    t := w #>> '{}';
    IF t !~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}(:[0-9]{2}(\.[0-9]+)?)?(Z|[+-][0-9]{2}(:?[0-9]{2})?)?$' THEN
        RETURN NULL;
    END IF;
    BEGIN
        RETURN (extract(epoch FROM CASE WHEN t ~ '(Z|[+-][0-9]{2}(:?[0-9]{2})?)$'
                                        THEN t::timestamptz
                                        ELSE t::timestamp AT TIME ZONE 'UTC' END) * 1000000)::bigint;
    EXCEPTION WHEN datetime_field_overflow OR invalid_datetime_format
                   OR invalid_time_zone_displacement_value THEN
        RETURN NULL;
    END;
END
$$;

-- The elements of a list value; nothing for any other kind.
CREATE OR REPLACE FUNCTION qv.als_liste(w jsonb) RETURNS jsonb
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN jsonb_typeof(w) = 'array' THEN w ELSE '[]'::jsonb END
$$;

-- A number of either kind, the stored non-finite reals included; NULL for anything else.
CREATE OR REPLACE FUNCTION qv.zahl(w jsonb) RETURNS double precision
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN jsonb_typeof(w) = 'number' THEN (w #>> '{}')::double precision
                WHEN jsonb_typeof(w) = 'object' AND jsonb_typeof(w -> '$real') = 'string'
                     AND w ->> '$real' IN ('NaN', 'Infinity', '-Infinity')
                    THEN (w ->> '$real')::double precision
           END
$$;

-- ---------------------------------------------------------------------------------------------
-- Edit locks: {area}_locks/{id}/global_lock/global and projekte_locks/{pid}/etagen/{floor}.
-- ---------------------------------------------------------------------------------------------

-- The record a lock collection belongs to; '' for anything else.
CREATE OR REPLACE FUNCTION qv.sperr_bereich(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE s
        WHEN 'angebote_locks' THEN 'angebote'
        WHEN 'lieferant_angebote_locks' THEN 'lieferant_angebote'
        WHEN 'ausgangslieferscheine_locks' THEN 'ausgangs_lieferscheine'
        WHEN 'eingangsrechnungen_locks' THEN 'eingangs_rechnungen'
        WHEN 'rechnungen_locks' THEN 'rechnungen'
        WHEN 'retouren_locks' THEN 'retouren'
        WHEN 'reklamationen_locks' THEN 'reklamationen'
        WHEN 'bestellungen_locks' THEN 'bestellungen'
        WHEN 'anfragen_locks' THEN 'anfragen'
        WHEN 'auftraege_locks' THEN 'auftraege'
        WHEN 'projekte_locks' THEN 'projekte'
        ELSE '' END
$$;

CREATE OR REPLACE FUNCTION qv.ist_sperr_pfad(teile text[]) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT cardinality(teile) = 4 AND qv.sperr_bereich(teile[1]) <> ''
       AND ((teile[3] = 'global_lock' AND teile[4] = 'global')
            OR (teile[1] = 'projekte_locks' AND teile[3] = 'etagen'))
$$;

-- Taken when absent, own or expired, and never further ahead of the cloud's time than a
-- renewal reaches (clocks that run ahead included); renewed and released by the holder; others
-- only ask for a take-over. Only on records the caller may read.
CREATE OR REPLACE FUNCTION qv.sperre(zugriff text, teile text[], vorher jsonb, nachher jsonb,
                                     uid text, email text, server boolean, jetzt bigint)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    halter text := qv.txt(vorher, 'gehaltenVonUid');
    bereich text := qv.sperr_bereich(teile[1]);
    -- seconds: the clients write 60 s (document) and 90 s (floor); two minutes for their clocks
    vorlauf bigint := CASE WHEN teile[3] = 'etagen' THEN 90 + 120 ELSE 60 + 120 END;
    bis bigint;
    abgelaufen boolean;
BEGIN
    IF uid = '' THEN
        RETURN 'Nicht angemeldet';
    END IF;
    IF zugriff = 'loeschen' THEN
        RETURN CASE WHEN vorher IS NULL OR halter = uid THEN NULL
                    ELSE 'Nur der Halter gibt die Sperre frei' END;
    END IF;
    IF teile[2] = '' THEN
        RETURN 'Eine Sperre gehört zu einem Datensatz';
    END IF;
    IF NOT qv.darf_lesen(qv.dok(bereich || '/' || teile[2]), bereich, uid, email, server) THEN
        RETURN 'Eine Sperre braucht Lesezugriff auf den Datensatz';
    END IF;
    IF zugriff = 'lesen' THEN
        RETURN NULL;
    END IF;
    IF qv.txt(nachher, 'gehaltenVonUid') = uid THEN
        bis := qv.zeit_von(vorher -> 'heartbeatBis');
        abgelaufen := bis IS NULL OR bis < jetzt;
        IF vorher IS NOT NULL AND halter <> uid AND NOT abgelaufen THEN
            RETURN 'Die Sperre hält ein anderer';
        END IF;
        bis := qv.zeit_von(nachher -> 'heartbeatBis');
        RETURN CASE WHEN bis IS NOT NULL AND bis <= jetzt + vorlauf * 1000000 THEN NULL
                    ELSE 'Eine Sperre reicht höchstens ' || vorlauf
                         || ' s über die Zeit der Cloud hinaus' END;
    END IF;
    RETURN CASE WHEN vorher IS NOT NULL
                     AND qv.geaenderte_felder(vorher, nachher)
                         <@ ARRAY['uebernahmeAnforderungVon', 'uebernahmeAnforderungName',
                                  'uebernahmeAnforderungZeitpunkt']
                     AND qv.txt(nachher, 'uebernahmeAnforderungVon') = uid
                THEN NULL ELSE 'Andere stellen nur eine Übernahme-Anfrage' END;
END
$$;

-- projekte_presence/{pid}/users/{uid}: seen by whoever may read the project, written by the
-- user himself.
CREATE OR REPLACE FUNCTION qv.praesenz(zugriff text, teile text[], uid text, email text,
                                       server boolean) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN teile[2] = '' THEN 'Anwesenheit gehört zu einem Projekt'
        WHEN NOT qv.darf_lesen(qv.dok('projekte/' || teile[2]), 'projekte', uid, email, server)
            THEN 'Anwesenheit nur mit Lesezugriff auf das Projekt'
        WHEN zugriff = 'lesen' OR (uid <> '' AND uid = teile[4]) THEN NULL
        ELSE 'Nur die eigenen Daten'
    END
$$;

-- community_*/{id}: read by everyone signed in; a submission is changed and removed only by
-- whoever submitted it, and its review is the server's.
CREATE OR REPLACE FUNCTION qv.gemeinschaft(zugriff text, vorher jsonb, nachher jsonb, uid text)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    besitzer text := coalesce(qv.txt(coalesce(vorher, nachher), 'eigentuemerId'), '');
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN NULL;
    END IF;
    IF besitzer <> uid OR (nachher IS NOT NULL AND qv.txt(nachher, 'eigentuemerId') <> besitzer) THEN
        RETURN 'Nur der Einreicher ändert seine Einreichung';
    END IF;
    IF zugriff = 'loeschen' THEN
        RETURN NULL;
    END IF;
    RETURN CASE WHEN qv.geaenderte_felder(vorher, nachher) && ARRAY['verifiziert', 'abgelehnt']
                THEN 'Die Prüfung setzt nur der Server' END;
END
$$;

-- chats/{minUid_maxUid}/...: the two participants; the chat document is also read by whoever
-- its `teilnehmer` list names.
CREATE OR REPLACE FUNCTION qv.chat(zugriff text, teile text[], vorher jsonb, nachher jsonb,
                                   uid text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN zugriff = 'lesen' AND cardinality(teile) = 2
             AND qv.liste_enthaelt(vorher, 'teilnehmer', uid) THEN NULL
        WHEN uid = '' OR NOT uid = ANY (string_to_array(teile[2], '_'))
            THEN 'Nur die Teilnehmer des Chats'
        WHEN zugriff = 'anlegen' AND cardinality(teile) = 4 AND qv.txt(nachher, 'senderUid') <> uid
            THEN 'Der Absender ist der Anlegende'
    END
$$;

-- ---------------------------------------------------------------------------------------------
-- Forum, topics, broadcasts, moderators.
-- ---------------------------------------------------------------------------------------------

-- Administrators and the moderators they appoint delete any post and reply.
CREATE OR REPLACE FUNCTION qv.hat_moderationsrecht(email text, server boolean) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT qv.ist_administrator(email, server)
        OR (email <> '' AND position('/' IN email) = 0
            AND qv.dok('moderatoren/' || email) IS NOT NULL)
$$;

-- A list without the caller's uid, order kept.
CREATE OR REPLACE FUNCTION qv.liste_ohne(w jsonb, uid text) RETURNS jsonb
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(jsonb_agg(x ORDER BY n), '[]'::jsonb)
    FROM jsonb_array_elements(qv.als_liste(w)) WITH ORDINALITY AS t(x, n)
    WHERE x <> to_jsonb(uid)
$$;

-- The list differs from the stored one at most by the caller's own uid, held at most once.
CREATE OR REPLACE FUNCTION qv.nur_eigener_eintrag(alt jsonb, neu jsonb, uid text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT (neu IS NULL OR jsonb_typeof(neu) IN ('array', 'null'))
       AND qv.liste_ohne(neu, uid) = qv.liste_ohne(alt, uid)
       AND (SELECT count(*) FROM jsonb_array_elements(qv.als_liste(neu)) x
            WHERE x = to_jsonb(uid)) <= 1
$$;

-- What everyone may change on someone's post: his own entries in the reaction lists, his own
-- report (added once, never taken back) and the reply count by one.
CREATE OR REPLACE FUNCTION qv.fremde_aenderung(feld text, alt jsonb, neu jsonb, uid text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    a double precision;
    n double precision;
BEGIN
    IF feld = 'reaktionen' THEN
        IF jsonb_typeof(neu) IS DISTINCT FROM 'object' THEN
            RETURN 'Reaktionen sind eine Liste je Art';
        END IF;
        IF EXISTS (
            SELECT FROM (
                SELECT k FROM jsonb_object_keys(CASE WHEN jsonb_typeof(alt) = 'object'
                                                     THEN alt ELSE '{}' END) k
                UNION SELECT k FROM jsonb_object_keys(neu) k
            ) arten
            WHERE NOT qv.nur_eigener_eintrag(
                CASE WHEN jsonb_typeof(alt) = 'object' THEN alt -> arten.k END,
                neu -> arten.k, uid)) THEN
            RETURN 'Jeder ändert nur seine eigene Reaktion';
        END IF;
        RETURN NULL;
    ELSIF feld = 'gemeldetVon' THEN
        RETURN CASE WHEN qv.nur_eigener_eintrag(alt, neu, uid)
                         AND (NOT qv.als_liste(alt) @> jsonb_build_array(uid)
                              OR qv.als_liste(neu) @> jsonb_build_array(uid))
                    THEN NULL ELSE 'Jeder meldet nur für sich' END;
    ELSIF feld = 'antwortCount' THEN
        a := coalesce(qv.zahl(alt), 0);
        n := qv.zahl(neu);
        RETURN CASE WHEN n IS NOT NULL AND abs(n - a) = 1 THEN NULL
                    ELSE 'Die Zahl der Antworten ändert sich um eins' END;
    END IF;
    RETURN 'Nur der Autor bearbeitet seinen Beitrag';
END
$$;

-- A new post or reply: by its author, unverified, written now (so that the edit window starts
-- now), with its counters empty.
CREATE OR REPLACE FUNCTION qv.neuer_beitrag(neu jsonb, uid text, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    erstellt bigint := qv.zeit_von(neu -> 'erstelltAm');
BEGIN
    IF uid = '' OR qv.txt(neu, 'autorUid') <> uid THEN
        RETURN 'Der Autor ist der Anlegende';
    END IF;
    IF neu -> 'autorVerifiziert' = 'true'::jsonb THEN
        RETURN 'Die Verifizierung setzt nur der Server';
    END IF;
    -- the same allowance for clocks that run ahead as for locks
    IF erstellt IS NOT NULL AND erstellt > jetzt + (60 + 120) * 1000000::bigint THEN
        RETURN 'Ein Beitrag entsteht jetzt, nicht in der Zukunft';
    END IF;
    IF coalesce(qv.zahl(neu -> 'antwortCount'), 0) <> 0
       OR jsonb_array_length(qv.als_liste(neu -> 'gemeldetVon')) > 0 THEN
        RETURN 'Ein neuer Beitrag hat keine Antworten und keine Meldungen';
    END IF;
    IF jsonb_typeof(neu -> 'reaktionen') = 'object'
       AND EXISTS (SELECT FROM jsonb_each(neu -> 'reaktionen') r
                   WHERE jsonb_array_length(qv.als_liste(r.value)) > 0) THEN
        RETURN 'Ein neuer Beitrag hat keine Reaktionen';
    END IF;
    RETURN NULL;
END
$$;

-- forum/{id} and forum/{id}/antworten/{id}: read by everyone signed in; the author edits
-- within 15 minutes of `erstelltAm`.
CREATE OR REPLACE FUNCTION qv.forum_beitrag(zugriff text, teile text[], vorher jsonb,
                                            nachher jsonb, uid text, email text, server boolean,
                                            jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    antwort boolean := cardinality(teile) = 4;
    autor boolean := uid <> '' AND qv.txt(coalesce(vorher, nachher), 'autorUid') = uid;
    geaendert text[];
    feld text;
    grund text;
    autor_felder boolean := false;
    seit bigint;
BEGIN
    IF cardinality(teile) <> 2 AND NOT (antwort AND teile[3] = 'antworten') THEN
        RETURN 'Keine Regel für diesen Pfad';
    END IF;
    IF zugriff = 'lesen' THEN
        RETURN NULL;
    ELSIF zugriff = 'anlegen' THEN
        RETURN qv.neuer_beitrag(nachher, uid, jetzt);
    ELSIF zugriff = 'loeschen' THEN
        RETURN CASE WHEN vorher IS NULL OR autor OR qv.hat_moderationsrecht(email, server)
                    THEN NULL ELSE 'Nur der Autor und die Moderatoren löschen einen Beitrag' END;
    ELSIF zugriff = 'aendern' THEN
        geaendert := qv.geaenderte_felder(vorher, nachher);
        IF geaendert && ARRAY['autorUid', 'erstelltAm', 'autorVerifiziert'] THEN
            RETURN 'Autor, Zeitpunkt und Verifizierung eines Beitrags bleiben';
        END IF;
        FOREACH feld IN ARRAY geaendert LOOP
            IF NOT antwort AND feld IN ('reaktionen', 'antwortCount', 'gemeldetVon') THEN
                grund := qv.fremde_aenderung(feld, vorher -> feld, nachher -> feld, uid);
                IF grund IS NOT NULL THEN
                    RETURN grund;
                END IF;
            ELSE
                autor_felder := true;
            END IF;
        END LOOP;
        IF NOT autor_felder THEN
            RETURN NULL;
        END IF;
        IF NOT autor THEN
            RETURN 'Nur der Autor bearbeitet seinen Beitrag';
        END IF;
        seit := qv.zeit_von(vorher -> 'erstelltAm');
        RETURN CASE WHEN seit IS NOT NULL AND jetzt <= seit + 15 * 60 * 1000000::bigint THEN NULL
                    ELSE 'Beiträge werden nur 15 Minuten lang bearbeitet' END;
    END IF;
    RETURN 'Unbekannter Zugriff';
END
$$;

-- forumThemen/{id}: subtopics by every signed-in user, top topics, changes and deletions by
-- administrators.
CREATE OR REPLACE FUNCTION qv.forum_thema(zugriff text, nachher jsonb, uid text, email text,
                                          server boolean) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN zugriff = 'lesen' OR qv.ist_administrator(email, server) THEN NULL
        WHEN zugriff <> 'anlegen' THEN 'Themen ändern und löschen nur Administratoren'
        WHEN qv.txt(nachher, 'oberthemaId') <> ''
             AND nachher -> 'istOberthema' IS DISTINCT FROM 'true'::jsonb
             AND qv.txt(nachher, 'erstelltVon') = uid THEN NULL
        ELSE 'Oberthemen erstellen nur Administratoren'
    END
$$;

-- ---------------------------------------------------------------------------------------------
-- The rule for one case at a given time: NULL when allowed, else why not.
-- ---------------------------------------------------------------------------------------------
CREATE OR REPLACE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text,
                                               p text, vorher jsonb, nachher jsonb, jetzt bigint)
RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    s text := teile[1];
BEGIN
    IF server THEN
        RETURN NULL;
    END IF;
    IF cardinality(teile) < 2 OR cardinality(teile) % 2 <> 0 THEN
        RETURN 'Kein Dokumentpfad';
    END IF;
    IF uid = '' THEN
        RETURN CASE WHEN zugriff = 'lesen' AND cardinality(teile) = 2
                         AND s IN ('global_moebel_katalog', 'global_sanitaer_katalog')
                    THEN NULL ELSE 'Nicht angemeldet' END;
    END IF;
    IF EXISTS (SELECT FROM qv.bereiche WHERE sammlung = s) THEN
        IF cardinality(teile) = 2 THEN
            RETURN qv.bereichs_satz(zugriff, p, vorher, nachher, s, uid, email, server);
        END IF;
        RETURN qv.unter_satz(zugriff, teile, vorher, uid, email, server);
    END IF;
    IF s = 'firmen' THEN
        RETURN qv.firma(zugriff, teile, vorher, nachher, uid, email, server);
    ELSIF s = 'firmenLizenzen' THEN
        RETURN qv.firmen_lizenz(zugriff, teile, vorher, nachher, uid, email, server);
    ELSIF s = 'lizenzen' AND cardinality(teile) >= 4 THEN
        RETURN qv.lizenz_bereich(zugriff, teile, uid, email, server);
    ELSIF s = 'mitgliedsEintraege' AND cardinality(teile) = 2 THEN
        RETURN qv.mitglieds_eintrag(zugriff, vorher, nachher, uid, email, server);
    ELSIF s = 'email_zu_slot' AND cardinality(teile) = 2 THEN
        RETURN qv.email_zu_platz(zugriff, teile, vorher, uid, email, server);
    ELSIF s = 'einladungen' AND cardinality(teile) = 2 THEN
        RETURN qv.einladung(zugriff, vorher, nachher, uid, email);
    ELSIF s IN ('users', 'leuchten', 'aufgaben', 'geteilte_aufgaben', 'aktivitaeten',
                'crm_aenderungen', 'planer_dokus', 'kontakte', 'nutzer_firmen') THEN
        RETURN qv.nutzer_daten(zugriff, teile, vorher, uid, email, server);
    ELSIF qv.ist_sperr_pfad(teile) THEN
        RETURN qv.sperre(zugriff, teile, vorher, nachher, uid, email, server, jetzt);
    ELSIF s = 'projekte_presence' AND cardinality(teile) = 4 AND teile[3] = 'users' THEN
        RETURN qv.praesenz(zugriff, teile, uid, email, server);
    ELSIF left(s, 10) = 'community_' AND cardinality(teile) = 2 THEN
        RETURN qv.gemeinschaft(zugriff, vorher, nachher, uid);
    ELSIF s IN ('global_moebel_katalog', 'global_sanitaer_katalog') AND cardinality(teile) = 2 THEN
        RETURN CASE WHEN zugriff = 'lesen' THEN NULL ELSE qv.nur_server(zugriff) END;
    ELSIF s = 'chats' THEN
        RETURN qv.chat(zugriff, teile, vorher, nachher, uid);
    ELSIF s = 'forum' THEN
        RETURN qv.forum_beitrag(zugriff, teile, vorher, nachher, uid, email, server, jetzt);
    ELSIF s = 'forumThemen' AND cardinality(teile) = 2 THEN
        RETURN qv.forum_thema(zugriff, nachher, uid, email, server);
    ELSIF s IN ('broadcasts', 'moderatoren') AND cardinality(teile) = 2 THEN
        RETURN CASE WHEN zugriff = 'lesen' OR qv.ist_administrator(email, server) THEN NULL
                    ELSE 'Nur Administratoren' END;
    ELSIF s = 'administratoren' AND cardinality(teile) = 2 THEN
        RETURN CASE WHEN zugriff <> 'lesen' THEN qv.nur_server(zugriff)
                    WHEN email <> '' AND teile[2] = email THEN NULL
                    ELSE 'Kein Lesezugriff' END;
    ELSIF s = 'dsgvo_audit' AND cardinality(teile) = 2 THEN
        RETURN CASE WHEN zugriff <> 'lesen' THEN qv.nur_server(zugriff)
                    WHEN qv.ist_admin(qv.txt(vorher, 'lizenzSchluessel'), uid, email, server)
                        THEN NULL
                    ELSE 'Kein Lesezugriff' END;
    END IF;
    RETURN 'Keine Regel für diesen Pfad';
END
$$;

-- Every real case runs at the cloud's time; the read policy, the write trigger and the read
-- function call this form.
CREATE OR REPLACE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text,
                                               p text, vorher jsonb, nachher jsonb) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT qv.regel_verweigert(uid, email, server, zugriff, p, vorher, nachher, qv.jetzt_us())
$$;

-- ---------------------------------------------------------------------------------------------
-- Queries, decided on their filters.
-- ---------------------------------------------------------------------------------------------

-- The collections a collection group query can reach, parents as empty segments (which no
-- stored path has, so no look-up finds anything by them). Groups without a rule are refused.
CREATE OR REPLACE FUNCTION qv.gruppen_vorlagen(gruppe text) RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE gruppe
        WHEN 'mitglieder' THEN ARRAY['firmen//mitglieder']
        WHEN 'items' THEN ARRAY['leuchten//items', 'planer_dokus//items']
        WHEN 'aufgaben' THEN ARRAY['aufgaben', 'projekte//aufgaben']
        ELSE '{}'::text[] END
$$;

-- A query is allowed when the read rule admits every document it can find. The rule is asked
-- for stand-ins that hold only what the filters pin down (`alle`: containments every document
-- meets; `eines`: lists of which each document meets one, one stand-in per choice), below
-- every collection the query reaches, with an empty id. The read rules grant on what a document
-- holds, never on what it lacks, so whatever the filters find is readable as well.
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
            grund := qv.regel_verweigert(uid, email, false, 'lesen', s || '/', m, NULL, jetzt);
            IF grund IS NOT NULL THEN
                RETURN 'Die Abfrage kann Dokumente ohne Lesezugriff treffen: ' || grund;
            END IF;
        END LOOP;
    END LOOP;
    RETURN NULL;
END
$$;

-- The query function of the clients. It refuses a query as a whole before it reads a row;
-- then the filters narrow down, written into the statement as constants so that the planner
-- sees them (the containment index for a selective filter), and each row found is still
-- checked against the read rule. The read right of an area record through owner, lists and
-- company is stated inline, with the caller's readable company keys at hand; a row it does not
-- grant asks the rule.
CREATE OR REPLACE FUNCTION qv.abfragen(gesucht text, als_gruppe boolean, alle jsonb, eines jsonb)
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
    -- The collection's column by name, so that its index serves the query.
    RETURN QUERY EXECUTE format($q$
        SELECT d.pfad, d.daten FROM qv.dokumente d
        WHERE d.%I = $1 %s
          AND (($2 IS NOT NULL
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

-- ---------------------------------------------------------------------------------------------
-- The look-ups of the rules see every document, so nobody may call them but the rules
-- themselves: the rule functions (above) run with the owner's rights, the policies and the
-- write trigger ask them for the signed-in account only, and no account calls a rule with
-- another account's uid.
-- ---------------------------------------------------------------------------------------------
CREATE OR REPLACE FUNCTION qv.mir_verweigert(zugriff text, p text, vorher jsonb, nachher jsonb)
RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT qv.regel_verweigert(qv.ich_uid(), qv.ich_email(), false, zugriff, p, vorher, nachher)
$$;

CREATE OR REPLACE FUNCTION qv.mir_datei_verweigert(zugriff text, p text, hochgeladen_von text)
RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT qv.datei_verweigert(qv.ich_uid(), qv.ich_email(), zugriff, p, hochgeladen_von)
$$;

DROP POLICY IF EXISTS lesen ON qv.dokumente;
CREATE POLICY lesen ON qv.dokumente FOR SELECT
    USING (qv.mir_verweigert('lesen', pfad, daten, NULL) IS NULL);

CREATE OR REPLACE FUNCTION qv.dokument_pruefen() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    zugriff text := CASE TG_OP WHEN 'INSERT' THEN 'anlegen' WHEN 'UPDATE' THEN 'aendern'
                               ELSE 'loeschen' END;
    grund text;
BEGIN
    IF qv.als_server() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    grund := qv.mir_verweigert(zugriff,
                               CASE WHEN TG_OP = 'DELETE' THEN OLD.pfad ELSE NEW.pfad END,
                               CASE WHEN TG_OP = 'INSERT' THEN NULL ELSE OLD.daten END,
                               CASE WHEN TG_OP = 'DELETE' THEN NULL ELSE NEW.daten END);
    IF grund IS NOT NULL THEN
        RAISE EXCEPTION '%', grund USING ERRCODE = '42501';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;

DROP POLICY IF EXISTS lesen ON qv.dateien;
DROP POLICY IF EXISTS anlegen ON qv.dateien;
DROP POLICY IF EXISTS aendern ON qv.dateien;
DROP POLICY IF EXISTS loeschen ON qv.dateien;
DROP POLICY IF EXISTS teile_schreiben ON qv.datei_teile;
CREATE POLICY lesen ON qv.dateien FOR SELECT
    USING (qv.mir_datei_verweigert('lesen', pfad, hochgeladen_von) IS NULL);
CREATE POLICY anlegen ON qv.dateien FOR INSERT TO qv_nutzer
    WITH CHECK (hochgeladen_von = qv.ich_uid()
                AND qv.mir_datei_verweigert('schreiben', pfad, NULL) IS NULL);
CREATE POLICY aendern ON qv.dateien FOR UPDATE TO qv_nutzer
    USING (qv.mir_datei_verweigert('schreiben', pfad, hochgeladen_von) IS NULL)
    WITH CHECK (qv.mir_datei_verweigert('schreiben', pfad, hochgeladen_von) IS NULL);
CREATE POLICY loeschen ON qv.dateien FOR DELETE TO qv_nutzer
    USING (qv.mir_datei_verweigert('loeschen', pfad, hochgeladen_von) IS NULL);
CREATE POLICY teile_schreiben ON qv.datei_teile FOR ALL TO qv_nutzer
    USING (qv.mir_datei_verweigert('schreiben', pfad,
               (SELECT hochgeladen_von FROM qv.dateien d WHERE d.pfad = datei_teile.pfad))
           IS NULL)
    WITH CHECK (qv.mir_datei_verweigert('schreiben', pfad,
                    (SELECT hochgeladen_von FROM qv.dateien d WHERE d.pfad = datei_teile.pfad))
                IS NULL);

-- A transaction's read locks only what the caller may read: the rule first, then the lock,
-- then the document as it stands under the lock.
CREATE OR REPLACE FUNCTION qv.lesen_gesperrt(p text) RETURNS jsonb
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM qv.lesen(p);
    PERFORM 1 FROM qv.dokumente WHERE pfad = p FOR UPDATE;
    RETURN qv.lesen(p);
END
$$;

REVOKE EXECUTE ON FUNCTION qv.dok(text), qv.dokumente_mit(text, text, text),
    qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb),
    qv.abfrage_verweigert(text, text, text, boolean, jsonb, jsonb, bigint),
    qv.datei_verweigert(text, text, text, text, text) FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION qv.mir_verweigert(text, text, jsonb, jsonb),
    qv.mir_datei_verweigert(text, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.mir_verweigert(text, text, jsonb, jsonb),
    qv.mir_datei_verweigert(text, text, text) TO qv_nutzer, qv_gast;

RESET ROLE;
