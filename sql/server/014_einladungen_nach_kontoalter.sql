-- Sign-up checks no address, so whoever registers an invited address first would otherwise hold
-- the invitation. An invitation is accepted only by an account that existed when it was made, or by
-- the one account its inviter confirmed by naming it in `bestaetigtFuerUid`.
--
-- The age of an invitation is the cloud's: `cloudErstelltAm` is set by this server at each write
-- whatever the client sent (the client's `erstelltAm` is its local clock), kept while the
-- invited address stays, and made anew when the address changes.

SET ROLE qv_verwalter;

-- Invitations made before this stamp existed carry the time their row was made.
UPDATE qv.dokumente
SET daten = daten || jsonb_build_object('cloudErstelltAm', jsonb_build_object(
        '$zeit', (extract(epoch FROM erstellt_am) * 1000000)::bigint))
WHERE sammlung = 'einladungen' AND NOT daten ? 'cloudErstelltAm';

CREATE FUNCTION qv.einladung_stempeln() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF qv.sammlung_von(NEW.pfad) <> 'einladungen' THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE'
       AND OLD.daten -> 'empfaengerEmail' IS NOT DISTINCT FROM NEW.daten -> 'empfaengerEmail' THEN
        NEW.daten := NEW.daten - 'cloudErstelltAm';
        IF OLD.daten ? 'cloudErstelltAm' THEN
            NEW.daten := NEW.daten || jsonb_build_object('cloudErstelltAm', OLD.daten -> 'cloudErstelltAm');
        END IF;
    ELSIF NOT (qv.als_server() AND qv.zeit_von(NEW.daten -> 'cloudErstelltAm') IS NOT NULL) THEN
        NEW.daten := NEW.daten || jsonb_build_object('cloudErstelltAm', jsonb_build_object(
            '$zeit', (extract(epoch FROM statement_timestamp()) * 1000000)::bigint));
    END IF;
    RETURN NEW;
END
$$;
-- After the stored state, before the rules (triggers run in name order).
CREATE TRIGGER dokument_1a_einladung BEFORE INSERT OR UPDATE ON qv.dokumente
    FOR EACH ROW EXECUTE FUNCTION qv.einladung_stempeln();

-- Whether the invitation `e` is for the account `uid`: confirmed for it, or made when it existed.
CREATE FUNCTION qv.einladung_gilt_fuer(e jsonb, uid text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT $2 <> '' AND (
        qv.txt($1, 'bestaetigtFuerUid') = $2
        OR coalesce((SELECT (extract(epoch FROM k.erstellt_am) * 1000000)::bigint
                            <= qv.zeit_von($1 -> 'cloudErstelltAm')
                     FROM qv.konten k WHERE k.uid = $2), false))
$$;

-- Accepting an invitation: the caller's own uid added to one sharing list, with a pending
-- invitation of the owner to the caller's e-mail for this record and list, which is for him.
CREATE OR REPLACE FUNCTION qv.ist_einladungs_annahme(vorher jsonb, nachher jsonb, s text, id text,
                                                     uid text, email text) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
    geaendert text[];
    liste text;
BEGIN
    IF uid = '' OR email = '' OR vorher IS NULL OR nachher IS NULL
       OR s NOT IN ('projekte', 'kunden') THEN
        RETURN false;
    END IF;
    geaendert := qv.geaenderte_felder(vorher, nachher);
    IF cardinality(geaendert) <> 1 THEN
        RETURN false;
    END IF;
    liste := geaendert[1];
    IF liste NOT IN ('freigegebeneUids', 'vollzugriffUids') THEN
        RETURN false;
    END IF;
    IF qv.liste_enthaelt(vorher, liste, uid)
       OR nachher -> liste IS DISTINCT FROM
          (CASE WHEN jsonb_typeof(vorher -> liste) = 'array' THEN vorher -> liste ELSE '[]' END)
          || jsonb_build_array(uid) THEN
        RETURN false;
    END IF;
    RETURN EXISTS (
        SELECT FROM qv.dokumente_mit('einladungen', 'empfaengerEmail', email) e
        WHERE qv.txt(e, 'status') = 'ausstehend' AND qv.txt(e, 'ressourceId') = id
          AND coalesce(nullif(qv.txt(e, 'typ'), ''), 'projekt')
              = CASE s WHEN 'projekte' THEN 'projekt' ELSE 'kunde' END
          AND coalesce(nullif(qv.txt(e, 'zugriffsLevel'), ''), 'lesen')
              = CASE liste WHEN 'vollzugriffUids' THEN 'vollzugriff' ELSE 'lesen' END
          AND qv.txt(e, 'eingeladenVonUid') = qv.txt(vorher, 'eigentuemerId')
          AND qv.einladung_gilt_fuer(e, uid));
END
$$;

-- Invitations: made pending by the owner of the record; the recipient answers a pending one
-- once, and accepts only one that is for his account; afterwards only the inviter changes or
-- deletes it; a revoked one stays revoked.
CREATE OR REPLACE FUNCTION qv.einladung(zugriff text, vorher jsonb, nachher jsonb, uid text,
                                        email text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    d jsonb := coalesce(vorher, nachher);
    einladender boolean := uid <> '' AND qv.txt(d, 'eingeladenVonUid') = uid;
    empfaenger boolean := email <> '' AND qv.txt(d, 'empfaengerEmail') = email;
    status text;
    antwort_uid text;
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN CASE WHEN vorher IS NULL OR einladender OR empfaenger THEN NULL
                    ELSE 'Fremde Einladung' END;
    ELSIF zugriff = 'anlegen' THEN
        IF NOT einladender OR qv.txt(nachher, 'status') <> 'ausstehend' THEN
            RETURN 'Eine offene Einladung spricht nur der Einladende aus';
        END IF;
        RETURN qv.darf_einladen(nachher, uid);
    ELSIF zugriff = 'aendern' THEN
        IF qv.txt(vorher, 'status') = 'widerrufen' THEN
            RETURN 'Eine widerrufene Einladung bleibt widerrufen';
        END IF;
        IF einladender THEN
            IF qv.txt(nachher, 'eingeladenVonUid') <> uid THEN
                RETURN 'Der Einladende bleibt der Einladende';
            END IF;
            RETURN qv.darf_einladen(nachher, uid);
        END IF;
        status := qv.txt(nachher, 'status');
        antwort_uid := qv.txt(nachher, 'empfaengerUid');
        IF empfaenger AND status = 'angenommen' AND NOT qv.einladung_gilt_fuer(vorher, uid) THEN
            RETURN 'Diese Einladung muss der Einladende erst bestätigen';
        END IF;
        RETURN CASE WHEN empfaenger AND qv.txt(vorher, 'status') = 'ausstehend'
                         AND status IN ('angenommen', 'abgelehnt')
                         AND (antwort_uid = '' OR antwort_uid = uid)
                         AND qv.geaenderte_felder(vorher, nachher)
                             <@ ARRAY['status', 'beantwortetAm', 'empfaengerUid']
                    THEN NULL
                    ELSE 'Der Empfänger beantwortet eine offene Einladung einmal, danach ändert sie nur der Einladende' END;
    END IF;
    RETURN CASE WHEN vorher IS NULL OR einladender THEN NULL
                ELSE 'Nur der Einladende löscht eine Einladung' END;
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.einladung_stempeln(), qv.einladung_gilt_fuer(jsonb, text) FROM PUBLIC;
