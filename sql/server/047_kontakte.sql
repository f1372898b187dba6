-- Contact lists: kontakte/{owner}/liste/{contact}. The owner keeps his list as he likes; the
-- contact writes only the entry named after himself, as the embedded home's rules say: a
-- request ("ausstehend") where none stands or one is still pending, and the preview of a
-- message he sends. An accepted or blocked contact is never reset by the other side, a blocked
-- one cannot write at all, and nobody but the owner removes an entry. A new chat message goes
-- only to someone whose list holds the sender, and never from one he blocked.
SET ROLE qv_verwalter;

CREATE FUNCTION qv.kontakt_eintrag(uid text, zugriff text, teile text[], vorher jsonb,
                                   nachher jsonb) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    bisher text := qv.txt(vorher, 'status');
    geaendert text[] := qv.geaenderte_felder(vorher, nachher);
    vorschau text[] := ARRAY['letzteNachricht', 'letzteAktivitaet'];
BEGIN
    IF uid = '' THEN
        RETURN 'Nicht angemeldet';
    END IF;
    IF uid = teile[2] THEN
        RETURN NULL;
    END IF;
    IF teile[4] = '' OR teile[4] <> uid THEN
        RETURN 'Nur die eigene Kontaktliste';
    END IF;
    IF zugriff = 'lesen' THEN
        RETURN NULL;
    END IF;
    IF bisher = 'blockiert' THEN
        RETURN 'Der Kontakt ist blockiert';
    END IF;
    IF zugriff = 'loeschen' THEN
        RETURN 'Nur der Besitzer entfernt einen Kontakt';
    END IF;
    IF vorher IS NOT NULL AND bisher <> 'ausstehend' THEN
        RETURN CASE WHEN geaendert <@ vorschau THEN NULL
                    ELSE 'Ein bestehender Kontakt wird nicht neu angefragt' END;
    END IF;
    IF vorher IS NOT NULL AND geaendert <@ vorschau THEN
        RETURN NULL;
    END IF;
    RETURN CASE WHEN qv.txt(nachher, 'status') = 'ausstehend' THEN NULL
                ELSE 'Eine Kontaktanfrage ist ausstehend, bis der Empfänger sie annimmt' END;
END
$$;

ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_kontakten;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    grund text;
    empfaenger text;
    eintrag jsonb;
BEGIN
    IF NOT server AND cardinality(teile) = 4 AND teile[1] = 'kontakte' AND teile[3] = 'liste' THEN
        RETURN qv.kontakt_eintrag(uid, zugriff, teile, vorher, nachher);
    END IF;
    grund := qv.regel_verweigert_vor_kontakten(uid, email, server, zugriff, p, vorher, nachher,
                                               jetzt);
    IF grund IS NOT NULL OR server OR zugriff <> 'anlegen' OR cardinality(teile) <> 4
       OR teile[1] <> 'chats' OR teile[3] <> 'nachrichten' THEN
        RETURN grund;
    END IF;
    SELECT t INTO empfaenger FROM unnest(string_to_array(teile[2], '_')) t WHERE t <> uid LIMIT 1;
    eintrag := qv.dok('kontakte/' || coalesce(empfaenger, '') || '/liste/' || uid);
    IF eintrag IS NULL THEN
        RETURN 'Nachrichten gehen nur an Kontakte';
    END IF;
    RETURN CASE WHEN qv.txt(eintrag, 'status') = 'blockiert' THEN 'Der Kontakt ist blockiert' END;
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert_vor_kontakten(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.kontakt_eintrag(text, text, text[], jsonb, jsonb)
    FROM PUBLIC;
