-- A record of the company's books (rows with schreiben_mit_modulrecht) is the company's, as the
-- embedded home decides: besides its owner and the full-access list, the company's owner or an
-- active member (not one merely invited) of the company whose key it carries writes it with the module's right of the rights matrix ("bearbeiten",
-- for its tombstone or its deletion "loeschen"), the record itself and its company copy. Owner
-- and sharing lists stay the owner's, and the record keeps its key (qv.satz_inhalt).

SET ROLE qv_verwalter;

CREATE FUNCTION qv.firma_schreibt(satz jsonb, s text, recht text, uid text, email text,
                                  server boolean) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT satz IS NOT NULL AND uid <> '' AND coalesce(qv.txt(satz, 'lizenzSchluessel'), '') <> ''
       AND EXISTS (SELECT FROM qv.bereiche b
                   WHERE b.sammlung = s AND b.schreiben_mit_modulrecht AND b.modul <> '')
       AND (qv.ist_inhaber(qv.txt(satz, 'lizenzSchluessel'), uid, email, server)
            OR EXISTS (SELECT FROM qv.dokumente_mit('mitgliedsEintraege', 'email', email) e
                       WHERE email <> '' AND qv.txt(e, 'status') = 'aktiv'
                         AND qv.txt(e, 'lizenzSchluessel') = qv.txt(satz, 'lizenzSchluessel')))
       AND qv.darf(qv.txt(satz, 'lizenzSchluessel'), uid, email, server,
                   (SELECT b.modul FROM qv.bereiche b WHERE b.sammlung = s), recht)
$$;

CREATE FUNCTION qv.wird_grabstein(vorher jsonb, nachher jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(nachher -> 'geloescht' = 'true'::jsonb, false)
       AND NOT coalesce(vorher -> 'geloescht' = 'true'::jsonb, false)
$$;

CREATE OR REPLACE FUNCTION qv.bereichs_satz(zugriff text, p text, vorher jsonb, nachher jsonb,
                                            s text, uid text, email text, server boolean)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    id text := regexp_replace(p, '^.*/', '');
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN CASE WHEN qv.darf_lesen(vorher, s, uid, email, server) THEN NULL
                    ELSE 'Kein Lesezugriff' END;
    ELSIF zugriff = 'anlegen' THEN
        IF uid = '' OR qv.txt(nachher, 'eigentuemerId') <> uid THEN
            RETURN 'Ein neuer Datensatz muss den Anlegenden als Eigentümer nennen';
        END IF;
        RETURN qv.satz_inhalt(vorher, nachher, s, id, uid, email, server);
    ELSIF zugriff = 'aendern' THEN
        IF NOT qv.darf_schreiben(vorher, s, uid)
           AND NOT qv.firma_schreibt(vorher, s,
                                     CASE WHEN qv.wird_grabstein(vorher, nachher)
                                          THEN 'loeschen' ELSE 'bearbeiten' END,
                                     uid, email, server) THEN
            IF qv.ist_einladungs_annahme(vorher, nachher, s, id, uid, email) THEN
                RETURN NULL;
            END IF;
            RETURN 'Nur Eigentümer und Nutzer mit Vollzugriff dürfen schreiben';
        END IF;
        IF qv.txt(vorher, 'eigentuemerId') <> uid
           AND qv.geaenderte_felder(vorher, nachher)
               && ARRAY['eigentuemerId', 'freigegebeneUids', 'vollzugriffUids'] THEN
            RETURN 'Nur der Eigentümer ändert Eigentümer und Freigaben';
        END IF;
        RETURN qv.satz_inhalt(vorher, nachher, s, id, uid, email, server);
    ELSIF zugriff = 'loeschen' THEN
        RETURN CASE WHEN vorher IS NULL OR qv.darf_schreiben(vorher, s, uid)
                         OR qv.firma_schreibt(vorher, s, 'loeschen', uid, email, server)
                    THEN NULL
                    ELSE 'Nur Eigentümer und Nutzer mit Vollzugriff dürfen löschen' END;
    END IF;
    RETURN 'Unbekannter Zugriff';
END
$$;

CREATE OR REPLACE FUNCTION qv.spiegel_satz(zugriff text, teile text[], vorher jsonb,
                                           nachher jsonb, uid text, email text, server boolean)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := qv.schluessel_von_firma(teile[2]);
    s text := teile[3];
    id text := teile[4];
    bmodul text := coalesce((SELECT modul FROM qv.bereiche WHERE sammlung = teile[3]), '');
    original jsonb;
    massgeblich jsonb;
    bisher jsonb;
    feld text;
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN CASE WHEN qv.ueber_firma(k, s, 'ansehen', uid, email, server)
                         OR qv.darf_lesen(vorher, s, uid, email, server) THEN NULL
                    ELSE 'Kein Lesezugriff auf die Firmenkopie' END;
    END IF;
    IF NOT qv.ist_mitglied(k, uid, email, server) THEN
        RETURN 'Kein Mitglied der Firma';
    END IF;
    IF bmodul <> '' AND NOT qv.darf(k, uid, email, server, bmodul, qv.recht_fuer(zugriff)) THEN
        RETURN 'Kein Recht "' || qv.recht_fuer(zugriff) || '" im Modul ' || bmodul;
    END IF;
    IF id <> '' THEN
        original := qv.dok(s || '/' || id);
    END IF;
    massgeblich := coalesce(original, vorher);
    IF massgeblich IS NULL THEN
        IF zugriff = 'loeschen' THEN
            RETURN NULL;
        END IF;
        IF uid = '' OR qv.txt(nachher, 'eigentuemerId') <> uid THEN
            RETURN 'Eine neue Firmenkopie nennt den Anlegenden als Eigentümer';
        END IF;
    ELSIF NOT qv.darf_schreiben(massgeblich, s, uid)
          AND NOT (coalesce(qv.txt(massgeblich, 'lizenzSchluessel'), '') = k
                   AND qv.firma_schreibt(massgeblich, s,
                                         CASE WHEN zugriff = 'loeschen'
                                                   OR qv.wird_grabstein(vorher, nachher)
                                              THEN 'loeschen' ELSE 'bearbeiten' END,
                                         uid, email, server)) THEN
        RETURN CASE WHEN original IS NOT NULL
                    THEN 'Die Firmenkopie braucht Schreibrecht am Datensatz'
                    ELSE 'Nur Eigentümer und Nutzer mit Vollzugriff dürfen schreiben' END;
    END IF;
    IF zugriff = 'loeschen' THEN
        RETURN NULL;
    END IF;
    IF original IS NOT NULL
       AND qv.txt(nachher, 'eigentuemerId') <> qv.txt(original, 'eigentuemerId') THEN
        RETURN 'Die Firmenkopie nennt den Eigentümer des Datensatzes';
    END IF;
    IF massgeblich IS NOT NULL AND qv.txt(massgeblich, 'eigentuemerId') <> uid THEN
        bisher := coalesce(vorher, original);
        FOREACH feld IN ARRAY ARRAY['eigentuemerId', 'freigegebeneUids', 'vollzugriffUids'] LOOP
            IF nachher -> feld IS DISTINCT FROM bisher -> feld THEN
                RETURN 'Nur der Eigentümer ändert Eigentümer und Freigaben';
            END IF;
        END LOOP;
    END IF;
    RETURN qv.satz_inhalt(vorher, nachher, s, id, uid, email, server);
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.firma_schreibt(jsonb, text, text, text, text, boolean),
    qv.wird_grabstein(jsonb, jsonb) FROM PUBLIC;
