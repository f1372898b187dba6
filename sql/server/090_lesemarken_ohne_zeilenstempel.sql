-- Marking a chat read writes tens of thousands of rows in one statement. Each row still gets
-- its version and change time, but the marks set them in the statement itself, and the stamping
-- trigger is called only for a row it would change: a row stamped as it stamps (version one up,
-- creation time kept, change time now) whose only change is an unread flag set read, outside
-- the projects, is what the trigger would make of it, and its text is shorter than before, so
-- the size limit holds as it held. Whoever writes such a row by hand gets the same row.
-- The statement's rows, which the change notice reads as a whole, are kept in memory.
SET ROLE qv_verwalter;

DROP TRIGGER dokument_1_stand ON qv.dokumente;
CREATE TRIGGER dokument_1_stand BEFORE UPDATE ON qv.dokumente
    FOR EACH ROW WHEN (NOT (NEW.version = OLD.version + 1
                            AND NEW.erstellt_am = OLD.erstellt_am
                            AND NEW.geaendert_am = now()
                            AND NOT starts_with(NEW.pfad, 'projekte/')
                            AND OLD.daten -> 'gelesen' = 'false'::jsonb
                            AND NEW.daten = OLD.daten || '{"gelesen": true}'::jsonb))
    EXECUTE FUNCTION qv.dokument_stand();
-- before the invitation's stamp, as the one trigger for both ran
CREATE TRIGGER dokument_1_stand_neu BEFORE INSERT ON qv.dokumente
    FOR EACH ROW EXECUTE FUNCTION qv.dokument_stand();

-- As before, with each row stamped in the statement.
CREATE OR REPLACE FUNCTION qv.fn_chat_gelesen(a jsonb, u text, e text) RETURNS jsonb
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET work_mem = '64MB' AS $$
DECLARE
    chat text := CASE WHEN jsonb_typeof(a -> 'chatId') = 'string' THEN a ->> 'chatId' END;
    s text;
    partner text;
    grund text;
    richtung text;
    teil bigint;
    anzahl bigint := 0;
BEGIN
    IF chat IS NULL OR chat IN ('', '.', '..') OR chat ~ '[/\\[:cntrl:]]' THEN
        RAISE EXCEPTION 'Ungültige Chat-ID' USING HINT = 'invalid-argument';
    END IF;
    s := 'chats/' || chat || '/nachrichten';
    SELECT t INTO partner FROM unnest(string_to_array(chat, '_')) t WHERE t <> u LIMIT 1;
    grund := qv.regel_verweigert(u, e, false, 'aendern', s || '/-',
                                 jsonb_build_object('senderUid', coalesce(partner, ''),
                                                    'gelesen', false),
                                 jsonb_build_object('senderUid', coalesce(partner, ''),
                                                    'gelesen', true));
    IF grund IS NOT NULL THEN
        RAISE EXCEPTION '%', grund USING HINT = 'permission-denied';
    END IF;
    -- decided above for every row: the rows are written with the server's rights
    PERFORM set_config('qv.im_auftrag', '', true);
    -- The senders whose text sorts before the caller's uid, then those after it: so the index of
    -- the read flag skips his own messages. The exact test follows in each.
    FOREACH richtung IN ARRAY ARRAY['<', '>'] LOOP
        EXECUTE format($q$
            UPDATE qv.dokumente d
            SET daten = d.daten || '{"gelesen": true}'::jsonb, version = d.version + 1,
                geaendert_am = now()
            WHERE d.sammlung = $1 AND d.daten ? 'gelesen' AND d.daten -> 'gelesen' = 'false'::jsonb
              AND d.daten ->> 'senderUid' %s $2
              AND d.daten ? 'senderUid' AND jsonb_typeof(d.daten -> 'senderUid') <> 'null'
              AND d.daten -> 'senderUid' <> to_jsonb($2)
            $q$, richtung)
        USING s, u;
        GET DIAGNOSTICS teil = ROW_COUNT;
        anzahl := anzahl + teil;
    END LOOP;
    RETURN jsonb_build_object('markiert', anzahl);
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.fn_chat_gelesen(jsonb, text, text) FROM PUBLIC;
