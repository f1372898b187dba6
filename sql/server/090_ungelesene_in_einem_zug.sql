-- The unread count of a chat is one call: the caller's right is decided once for the chat, by
-- the very rule each of its messages passes when it is read, and then his unread messages of
-- that chat are counted in one statement, instead of every unread message being handed over
-- after its own read rule. A chat he may not read is refused as the query of its messages is.
SET ROLE qv_verwalter;

-- Counts the messages of the chat `chatId` the caller has not read: those whose sender is set,
-- not null and not he and whose read mark is false, as the query of the unread ones finds them.
-- The caller is the signed-in account, never an argument. The read rule of the messages names
-- their readers by the path alone, so one message decides for all. Answers {"ungelesen": n}.
CREATE FUNCTION qv.fn_chat_ungelesen(a jsonb, u text, e text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    chat text := CASE WHEN jsonb_typeof(a -> 'chatId') = 'string' THEN a ->> 'chatId' END;
    s text;
    partner text;
    grund text;
    anzahl bigint;
BEGIN
    IF chat IS NULL OR chat IN ('', '.', '..') OR chat ~ '[/\\[:cntrl:]]' THEN
        RAISE EXCEPTION 'Ungültige Chat-ID' USING HINT = 'invalid-argument';
    END IF;
    s := 'chats/' || chat || '/nachrichten';
    SELECT t INTO partner FROM unnest(string_to_array(chat, '_')) t WHERE t <> u LIMIT 1;
    grund := qv.regel_verweigert(u, e, false, 'lesen', s || '/-',
                                 jsonb_build_object('senderUid', coalesce(partner, ''),
                                                    'gelesen', false),
                                 NULL);
    IF grund IS NOT NULL THEN
        RAISE EXCEPTION '%', grund USING HINT = 'permission-denied';
    END IF;
    -- The senders whose text sorts before the caller's uid, those after it, and those of the
    -- same text that are no text (a number): so the index of the read flag skips his own
    -- messages. A sender of another text is another value whatever its kind, and a null one has
    -- no text, so only the third needs the exact test.
    SELECT (SELECT count(*) FROM qv.dokumente d
            WHERE d.sammlung = s AND d.daten ? 'gelesen' AND d.daten -> 'gelesen' = 'false'::jsonb
              AND d.daten ->> 'senderUid' < u)
         + (SELECT count(*) FROM qv.dokumente d
            WHERE d.sammlung = s AND d.daten ? 'gelesen' AND d.daten -> 'gelesen' = 'false'::jsonb
              AND d.daten ->> 'senderUid' > u)
         + (SELECT count(*) FROM qv.dokumente d
            WHERE d.sammlung = s AND d.daten ? 'gelesen' AND d.daten -> 'gelesen' = 'false'::jsonb
              AND d.daten ->> 'senderUid' = u
              AND d.daten -> 'senderUid' <> to_jsonb(u))
    INTO anzahl;
    RETURN jsonb_build_object('ungelesen', anzahl);
END
$$;

ALTER FUNCTION qv.aufrufen(text, jsonb) RENAME TO aufrufen_vor_ungelesenen;
CREATE FUNCTION qv.aufrufen(name text, args jsonb) RETURNS jsonb
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text := session_user::text;
    e text;
    a jsonb := CASE WHEN jsonb_typeof(args) = 'object' THEN args ELSE '{}' END;
BEGIN
    IF name <> 'chatUngelesen' THEN
        RETURN qv.aufrufen_vor_ungelesenen(name, args);
    END IF;
    PERFORM qv.grenzen_pruefen();
    SELECT email INTO e FROM qv.konten WHERE uid = u;
    IF e IS NULL THEN
        RAISE EXCEPTION 'Nicht angemeldet' USING HINT = 'unauthenticated';
    END IF;
    RETURN qv.fn_chat_ungelesen(a, u, e);
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.aufrufen(text, jsonb) FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION qv.aufrufen_vor_ungelesenen(text, jsonb) FROM PUBLIC, qv_nutzer, qv_gast;
GRANT EXECUTE ON FUNCTION qv.aufrufen(text, jsonb) TO qv_nutzer;
REVOKE EXECUTE ON FUNCTION qv.fn_chat_ungelesen(jsonb, text, text) FROM PUBLIC;
