-- The article photo of a luminaire offered to the community lies in the shared folder
-- "community_leuchten/{id}/": everyone reads and adds, only the uploader changes or removes it,
-- as in the other shared folders.
SET ROLE qv_verwalter;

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
    IF wurzel IN ('forumBilder', 'community_moebel', 'community_texturen', 'community_leuchten') THEN
        RETURN CASE WHEN zugriff = 'lesen' OR hochgeladen_von IS NULL OR hochgeladen_von = uid
                    THEN NULL ELSE 'Nur wer die Datei hochgeladen hat, ändert sie' END;
    END IF;
    RETURN 'Keine Regel für diesen Pfad';
END
$$;

RESET ROLE;
