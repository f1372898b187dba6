-- A document's attachments follow the document's kind, as the embedded home decides: the record
-- (beleg_anhaenge/{id} and its company copy) and the file (belege/{key}/{belegTyp}/{belegId}/
-- {file}) are read with the kind's module right "ansehen", added and changed with "bearbeiten"
-- and removed with "loeschen", as the attachments page asks before it offers each; the owner
-- and admins of the company hold every right. A kind no document has is refused. The area rule
-- of the collection still decides owner, sharing, company key and locks; for a colleague's
-- attachment the company's right stands in for the record's owner. A user without company
-- (belege/u_{uid}) keeps his own files only.
SET ROLE qv_verwalter;

ALTER TABLE qv.bereiche ADD COLUMN modul_feld text NOT NULL DEFAULT '';
UPDATE qv.bereiche SET modul_feld = 'belegTyp' WHERE sammlung = 'beleg_anhaenge';

-- belegTyp of an attachment → the collection of its document kind, whose module guards it
CREATE TABLE qv.anhang_arten (
    beleg_typ text PRIMARY KEY,
    sammlung text NOT NULL REFERENCES qv.bereiche (sammlung)
);
INSERT INTO qv.anhang_arten VALUES
    ('bestellung', 'bestellungen'),
    ('angebot', 'angebote'),
    ('auftrag', 'auftraege'),
    ('anfrage', 'anfragen'),
    ('rechnung', 'rechnungen'),
    ('eingangsrechnung', 'eingangs_rechnungen'),
    ('ausgangslieferschein', 'ausgangs_lieferscheine'),
    ('lieferantangebot', 'lieferant_angebote');
REVOKE ALL ON qv.anhang_arten FROM PUBLIC;

CREATE FUNCTION qv.anhang_modul(beleg_typ text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT b.modul FROM qv.anhang_arten a JOIN qv.bereiche b USING (sammlung)
                     WHERE a.beleg_typ = anhang_modul.beleg_typ), '')
$$;

CREATE FUNCTION qv.anhang_satz(zugriff text, teile text[], vorher jsonb, nachher jsonb,
                               uid text, email text, rahmen text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    spiegel boolean := cardinality(teile) = 4;
    satz jsonb := coalesce(vorher, nachher);
    grab_danach boolean;
    art jsonb;
    k text;
    modul text;
    noetig text;
    bisher jsonb;
    feld text;
BEGIN
    IF satz IS NULL THEN
        RETURN rahmen;
    END IF;
    IF zugriff = 'lesen' AND uid <> ''
       AND (qv.txt(satz, 'eigentuemerId') = uid OR qv.liste_enthaelt(satz, 'freigegebeneUids', uid)
            OR qv.liste_enthaelt(satz, 'vollzugriffUids', uid)) THEN
        RETURN rahmen;
    END IF;
    -- A tombstone names no kind: it takes the stored record's, and one over nothing or a write
    -- over one is the area rule's alone.
    grab_danach := coalesce(nachher -> 'geloescht' = 'true'::jsonb, false);
    art := CASE WHEN grab_danach THEN vorher ELSE satz END;
    IF art IS NULL
       OR (coalesce(vorher -> 'geloescht' = 'true'::jsonb, false) AND zugriff <> 'lesen') THEN
        RETURN rahmen;
    END IF;
    IF (vorher IS NOT NULL AND qv.anhang_modul(qv.txt(vorher, 'belegTyp')) = '')
       OR (nachher IS NOT NULL AND NOT grab_danach
           AND qv.anhang_modul(qv.txt(nachher, 'belegTyp')) = '') THEN
        RETURN 'Unbekannte Belegart des Anhangs';
    END IF;
    IF vorher IS NOT NULL AND nachher IS NOT NULL AND NOT grab_danach
       AND (qv.txt(vorher, 'belegTyp') <> qv.txt(nachher, 'belegTyp')
            OR qv.txt(vorher, 'belegId') <> qv.txt(nachher, 'belegId')) THEN
        RETURN 'Ein Anhang bleibt bei seinem Beleg';
    END IF;
    k := CASE WHEN spiegel THEN qv.schluessel_von_firma(teile[2])
              ELSE qv.txt(satz, 'lizenzSchluessel') END;
    IF k = '' OR NOT qv.ist_mitglied(k, uid, email, false) THEN
        RETURN rahmen;
    END IF;
    modul := qv.anhang_modul(qv.txt(art, 'belegTyp'));
    noetig := CASE zugriff WHEN 'anlegen' THEN 'bearbeiten'
                           WHEN 'aendern' THEN CASE WHEN qv.wird_grabstein(vorher, nachher)
                                                    THEN 'loeschen' ELSE 'bearbeiten' END
                           WHEN 'loeschen' THEN 'loeschen'
                           ELSE 'ansehen' END;
    IF NOT qv.darf(k, uid, email, false, modul, noetig) THEN
        RETURN 'Kein Recht "' || noetig || '" im Modul ' || modul;
    END IF;
    IF zugriff = 'lesen' OR rahmen IS NULL
       OR rahmen NOT IN ('Nur Eigentümer und Nutzer mit Vollzugriff dürfen schreiben',
                         'Nur Eigentümer und Nutzer mit Vollzugriff dürfen löschen',
                         'Die Firmenkopie braucht Schreibrecht am Datensatz') THEN
        RETURN rahmen;
    END IF;
    -- A colleague's attachment: the company's right to edit or delete stands in for the
    -- record's owner, for a member who has joined, and leaves the record where it belongs.
    IF NOT (qv.ist_inhaber(k, uid, email, false)
            OR EXISTS (SELECT FROM qv.dokumente_mit('mitgliedsEintraege', 'email', email) e
                       WHERE email <> '' AND qv.txt(e, 'status') = 'aktiv'
                         AND qv.txt(e, 'lizenzSchluessel') = k))
       OR qv.txt(satz, 'lizenzSchluessel') <> k THEN
        RETURN rahmen;
    END IF;
    IF nachher IS NOT NULL THEN
        bisher := coalesce(vorher, qv.dok('beleg_anhaenge/' || teile[cardinality(teile)]));
        IF bisher IS NULL THEN
            RETURN rahmen;
        END IF;
        -- a tombstone keeps whose it was and with whom it was shared
        FOREACH feld IN ARRAY CASE WHEN grab_danach
                                   THEN ARRAY['id', 'eigentuemerId', 'freigegebeneUids',
                                              'vollzugriffUids', 'lizenzSchluessel']
                                   ELSE ARRAY['id', 'eigentuemerId', 'freigegebeneUids',
                                              'vollzugriffUids', 'lizenzSchluessel', 'belegTyp',
                                              'belegId', 'storagePfad', 'hochgeladenVonUid']
                              END LOOP
            IF nachher -> feld IS DISTINCT FROM bisher -> feld THEN
                RETURN 'Nur der Eigentümer ändert Eigentümer, Freigaben und Ablage des Anhangs';
            END IF;
        END LOOP;
    END IF;
    RETURN NULL;
END
$$;

ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_anhaengen;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    grund text;
BEGIN
    grund := qv.regel_verweigert_vor_anhaengen(uid, email, server, zugriff, p, vorher, nachher,
                                               jetzt);
    IF server OR uid = '' THEN
        RETURN grund;
    END IF;
    IF (cardinality(teile) = 2 AND teile[1] = 'beleg_anhaenge')
       OR (cardinality(teile) = 4 AND teile[1] = 'firmen' AND teile[3] = 'beleg_anhaenge') THEN
        RETURN qv.anhang_satz(zugriff, teile, vorher, nachher, uid, email, grund);
    END IF;
    RETURN grund;
END
$$;

CREATE FUNCTION qv.anhang_datei(uid text, email text, zugriff text, teile text[]) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    modul text;
    noetig text := CASE zugriff WHEN 'schreiben' THEN 'bearbeiten'
                                WHEN 'loeschen' THEN 'loeschen' ELSE 'ansehen' END;
BEGIN
    IF NOT qv.ist_mitglied(teile[2], uid, email, false) THEN
        RETURN 'Kein Mitglied der Firma';
    END IF;
    modul := CASE WHEN cardinality(teile) = 5 THEN qv.anhang_modul(teile[3]) ELSE '' END;
    IF modul = '' THEN
        RETURN 'Unbekannte Belegart des Anhangs';
    END IF;
    RETURN CASE WHEN qv.darf(teile[2], uid, email, false, modul, noetig) THEN NULL
                ELSE 'Kein Recht "' || noetig || '" im Modul ' || modul END;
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
        RETURN qv.anhang_datei(uid, email, zugriff, teile);
    END IF;
    IF wurzel = 'lizenzen' THEN
        IF cardinality(teile) >= 4 AND teile[3] = 'personalakte' THEN
            IF zugriff = 'lesen' AND qv.eigene_akte_datei(uid, email, teile) THEN
                RETURN NULL;
            END IF;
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
REVOKE EXECUTE ON FUNCTION qv.anhang_modul(text),
    qv.anhang_satz(text, text[], jsonb, jsonb, text, text, text),
    qv.anhang_datei(text, text, text, text[]),
    qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert_vor_anhaengen(text, text, boolean, text, text, jsonb, jsonb, bigint)
    FROM PUBLIC;
