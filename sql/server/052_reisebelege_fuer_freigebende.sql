-- A business trip's receipt lies in "users/{traveller}/reise_belege/{trip}/{file}". Besides the
-- traveller, whoever may approve trips in the company whose staff records hold that trip of
-- his uploads it when handing the trip over to accounting, and reads it; once the trip is
-- settled nobody but the traveller replaces it, and only the traveller removes it. Any other
-- member of the company, and everyone else, keeps off the traveller's files.
SET ROLE qv_verwalter;

CREATE FUNCTION qv.fremder_reise_beleg(uid text, email text, zugriff text, teile text[])
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    reise record;
BEGIN
    IF cardinality(teile) <> 5 OR teile[3] <> 'reise_belege' OR zugriff = 'loeschen'
       OR teile[2] = '' OR teile[4] IN ('', '.', '..') OR teile[5] IN ('', '.', '..') THEN
        RETURN 'Nur die eigenen Dateien';
    END IF;
    FOR reise IN
        SELECT split_part(d.pfad, '/', 2) AS k, d.daten
        FROM qv.dokumente d
        WHERE d.gruppe = 'hr_reisen' AND d.sammlung = 'lizenzen/' || split_part(d.pfad, '/', 2)
                                                       || '/hr_reisen'
          AND d.pfad = d.sammlung || '/' || teile[4]
          AND qv.txt(d.daten, 'mitarbeiterUid') = teile[2]
    LOOP
        IF qv.darf(reise.k, uid, email, false, 'personalReise', 'freigeben') THEN
            IF zugriff = 'schreiben' AND qv.txt(reise.daten, 'status') = 'abgerechnet' THEN
                RETURN 'Die Reise ist abgerechnet';
            END IF;
            RETURN NULL;
        END IF;
    END LOOP;
    RETURN 'Nur die eigenen Dateien';
END
$$;

CREATE OR REPLACE FUNCTION qv.datei_verweigert(uid text, email text, zugriff text, p text,
                                    hochgeladen_von text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    wurzel text := teile[1];
    noetig text;
BEGIN
    IF wurzel IN ('leuchten_katalog', 'leuchten_3d_modelle', 'normen_katalog') THEN
        RETURN CASE WHEN zugriff = 'lesen' THEN NULL ELSE 'Nur der Server schreibt hier' END;
    END IF;
    IF uid = '' THEN
        RETURN 'Nicht angemeldet';
    END IF;
    IF cardinality(teile) < 2 THEN
        RETURN 'Keine Regel für diesen Pfad';
    END IF;
    IF wurzel = 'projekte' AND teile[2] <> uid THEN
        RETURN qv.fremde_projekt_datei(uid, email, zugriff, teile);
    END IF;
    IF wurzel = 'users' AND teile[2] <> uid THEN
        RETURN qv.fremder_reise_beleg(uid, email, zugriff, teile);
    END IF;
    IF wurzel IN ('users', 'projekte', 'besprechungen', 'ldt') THEN
        RETURN CASE WHEN teile[2] = uid THEN NULL ELSE 'Nur die eigenen Dateien' END;
    END IF;
    IF wurzel = 'belege' THEN
        IF left(teile[2], 2) = 'u_' THEN
            RETURN CASE WHEN substr(teile[2], 3) = uid THEN NULL ELSE 'Nur die eigenen Dateien' END;
        END IF;
        RETURN CASE WHEN qv.ist_mitglied(teile[2], uid, email, false) THEN NULL
                    ELSE 'Kein Mitglied der Firma' END;
    END IF;
    IF wurzel = 'lizenzen' THEN
        IF cardinality(teile) >= 4 AND teile[3] = 'personalakte' THEN
            noetig := CASE zugriff WHEN 'schreiben' THEN
                               CASE WHEN hochgeladen_von IS NULL THEN 'anlegen' ELSE 'bearbeiten' END
                           WHEN 'loeschen' THEN 'loeschen' ELSE 'ansehen' END;
            RETURN qv.personal_recht(teile[2], uid, email, false, 'personalZeit', true, noetig);
        END IF;
        RETURN CASE WHEN qv.ist_admin(teile[2], uid, email, false) THEN NULL
                    ELSE 'Nur Inhaber und Admins' END;
    END IF;
    IF wurzel = 'aufgaben_dateien' THEN
        RETURN qv.aufgaben_datei(uid, email, zugriff, teile);
    END IF;
    IF wurzel = 'chat_dateien' THEN
        RETURN CASE WHEN cardinality(teile) = 3 AND uid = ANY (string_to_array(teile[2], '_'))
                    THEN NULL ELSE 'Nur die Teilnehmer des Chats' END;
    END IF;
    IF wurzel IN ('forumBilder', 'community_moebel', 'community_texturen', 'community_leuchten') THEN
        RETURN CASE WHEN zugriff = 'lesen' OR hochgeladen_von IS NULL OR hochgeladen_von = uid
                    THEN NULL ELSE 'Nur wer die Datei hochgeladen hat, ändert sie' END;
    END IF;
    RETURN 'Keine Regel für diesen Pfad';
END
$$;

RESET ROLE;
