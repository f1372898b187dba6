-- Forum moderation as the embedded home's rules decide it: an appointment names the account the
-- address belonged to when an administrator appointed it, so whoever signs up later with an
-- appointed address that nobody had is no moderator; and the author of a post removes the
-- replies below it, so that his post goes with them.
SET ROLE qv_verwalter;

CREATE OR REPLACE FUNCTION qv.hat_moderationsrecht(uid text, email text, server boolean)
RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT qv.ist_administrator(email, server)
        OR (uid <> '' AND email <> '' AND position('/' IN email) = 0
            AND qv.txt(qv.dok('moderatoren/' || email), 'uid') = uid)
$$;

CREATE OR REPLACE FUNCTION qv.ist_autor_des_beitrags(uid text, beitrag text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT uid <> '' AND qv.txt(qv.dok('forum/' || beitrag), 'autorUid') = uid
$$;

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
        RETURN CASE WHEN vorher IS NULL OR autor OR qv.hat_moderationsrecht(uid, email, server)
                         OR (antwort AND qv.ist_autor_des_beitrags(uid, teile[2]))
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

DROP FUNCTION qv.hat_moderationsrecht(text, boolean);

RESET ROLE;
