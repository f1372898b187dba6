-- A project's file lies in its owner's folder, "projekte/{owner}/{id}.json". Whoever may read
-- the project's record reads the file too, and whoever may write the record writes it; only the
-- owner removes it.
SET ROLE qv_verwalter;

CREATE FUNCTION qv.fremde_projekt_datei(uid text, email text, zugriff text, teile text[])
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    name text := teile[3];
    satz_pfad text;
    satz jsonb;
BEGIN
    IF cardinality(teile) <> 3 OR right(name, 5) <> '.json' OR length(name) = 5 THEN
        RETURN 'Nur die eigenen Dateien';
    END IF;
    satz_pfad := 'projekte/' || left(name, length(name) - 5);
    IF satz_pfad ~ '(^|/)(\.|\.\.)?(/|$)' OR satz_pfad ~ '[\\[:cntrl:]]' THEN
        RETURN 'Nur die eigenen Dateien';
    END IF;
    satz := qv.dok(satz_pfad);
    IF satz IS NULL OR qv.txt(satz, 'eigentuemerId') <> teile[2] THEN
        RETURN 'Nur die eigenen Dateien';
    END IF;
    IF zugriff = 'lesen' THEN
        RETURN CASE WHEN qv.darf_lesen(satz, 'projekte', uid, email, false) THEN NULL
                    ELSE 'Kein Lesezugriff auf das Projekt' END;
    ELSIF zugriff = 'schreiben' THEN
        RETURN CASE WHEN qv.darf_schreiben(satz, 'projekte', uid) THEN NULL
                    ELSE 'Nur Eigentümer und Nutzer mit Vollzugriff dürfen schreiben' END;
    END IF;
    RETURN 'Nur der Eigentümer löscht die Projektdatei';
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
    IF wurzel IN ('forumBilder', 'community_moebel', 'community_texturen') THEN
        RETURN CASE WHEN zugriff = 'lesen' OR hochgeladen_von IS NULL OR hochgeladen_von = uid
                    THEN NULL ELSE 'Nur wer die Datei hochgeladen hat, ändert sie' END;
    END IF;
    RETURN 'Keine Regel für diesen Pfad';
END
$$;

RESET ROLE;
