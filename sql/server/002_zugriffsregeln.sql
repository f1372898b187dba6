-- The access rules, as the database enforces them: the same conditions as the embedded cloud
-- home's rule module, family by family. One function decides a case; reads pass through a
-- row-level-security policy, writes through a trigger that sees the row before and after, and
-- both ask that function with the signed-in account. The server functions (current user
-- qv_verwalter) write with the server's rights.
--
-- A case the function does not know is refused.
SET ROLE qv_verwalter;

-- The rules' look-ups see every document: they run as the table's owner, beside the read policy
-- that calls them.
CREATE FUNCTION qv.dok(p text) RETURNS jsonb
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT daten FROM qv.dokumente WHERE pfad = p
$$;

-- A top-level collection's documents whose field holds the text.
CREATE FUNCTION qv.dokumente_mit(s text, feld text, wert text) RETURNS SETOF jsonb
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT daten FROM qv.dokumente WHERE sammlung = s AND daten @> jsonb_build_object(feld, wert)
$$;

CREATE FUNCTION qv.liste_enthaelt(d jsonb, feld text, uid text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT d IS NOT NULL AND uid <> '' AND jsonb_typeof(d -> feld) = 'array'
           AND d -> feld @> jsonb_build_array(uid)
$$;

-- The fields in which two versions of a document differ.
CREATE FUNCTION qv.geaenderte_felder(a jsonb, b jsonb) RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(array_agg(k), '{}') FROM (
        SELECT k FROM jsonb_object_keys(coalesce(a, '{}')) k
        WHERE NOT coalesce(b, '{}') ? k OR coalesce(b, '{}') -> k <> a -> k
        UNION
        SELECT k FROM jsonb_object_keys(coalesce(b, '{}')) k WHERE NOT coalesce(a, '{}') ? k
    ) t
$$;

-- ---------------------------------------------------------------------------------------------
-- Company membership, from the member records and company documents.
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION qv.eigener_eintrag(k text, email text) RETURNS jsonb
LANGUAGE sql STABLE AS $$
    SELECT e FROM qv.dokumente_mit('mitgliedsEintraege', 'email', email) e
    WHERE email <> '' AND k <> '' AND qv.txt(e, 'lizenzSchluessel') = k
      AND qv.txt(e, 'status') IN ('eingeladen', 'aktiv')
    LIMIT 1
$$;

CREATE FUNCTION qv.ist_inhaber(k text, uid text, email text, server boolean) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
    f jsonb;
    adresse text;
BEGIN
    IF k = '' OR NOT (server OR uid <> '') OR position('/' IN k) > 0 THEN
        RETURN false;
    END IF;
    f := qv.dok('firmenLizenzen/' || k);
    IF f IS NULL THEN
        RETURN false;
    END IF;
    IF uid <> '' AND qv.txt(f, 'eigentuemerUid') = uid THEN
        RETURN true;
    END IF;
    adresse := qv.txt(f, 'adminEmail');
    IF adresse = '' THEN
        adresse := qv.txt(f, 'kundeEmail');
    END IF;
    RETURN email <> '' AND lower(btrim(adresse, E' \t\n\r')) = email;
END
$$;

CREATE FUNCTION qv.ist_mitglied(k text, uid text, email text, server boolean) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT server OR (k <> '' AND uid <> ''
        AND (qv.ist_inhaber(k, uid, email, server) OR qv.eigener_eintrag(k, email) IS NOT NULL))
$$;

CREATE FUNCTION qv.ist_admin(k text, uid text, email text, server boolean) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT server OR qv.ist_inhaber(k, uid, email, server)
        OR coalesce(qv.txt(qv.eigener_eintrag(k, email), 'rolle') = 'admin', false)
$$;

-- A right of the member's rights matrix; owner and admins hold every right.
CREATE FUNCTION qv.darf(k text, uid text, email text, server boolean, modul text, recht text)
RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
    e jsonb;
BEGIN
    IF server OR qv.ist_inhaber(k, uid, email, server) THEN
        RETURN true;
    END IF;
    e := qv.eigener_eintrag(k, email);
    IF e IS NULL THEN
        RETURN false;
    END IF;
    IF qv.txt(e, 'rolle') = 'admin' THEN
        RETURN true;
    END IF;
    RETURN coalesce(e -> 'rechte' -> modul -> recht = 'true'::jsonb, false);
END
$$;

CREATE FUNCTION qv.schluessel_von_firma(firma_id text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN firma_id = '' OR position('/' IN firma_id) > 0 THEN ''
                ELSE coalesce(qv.txt(qv.dok('firmen/' || firma_id), 'lizenzSchluessel'), '') END
$$;

CREATE FUNCTION qv.ist_administrator(email text, server boolean) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT server OR (email <> '' AND position('/' IN email) = 0
                      AND qv.dok('administratoren/' || email) IS NOT NULL)
$$;

-- ---------------------------------------------------------------------------------------------
-- Area records: owner, read list, full-access list, company key with the module's right.
-- ---------------------------------------------------------------------------------------------
CREATE TABLE qv.bereiche (
    sammlung text PRIMARY KEY,
    -- the module of the rights matrix the company's access needs; '' : membership
    modul text NOT NULL,
    lese_liste_darf_schreiben boolean NOT NULL DEFAULT false,
    -- sub-collections written by whoever may read the parent record
    unter_fuer_leser text[] NOT NULL DEFAULT '{}'
);
INSERT INTO qv.bereiche VALUES
    ('projekte', 'projekte', false, '{}'),
    ('projekt_meta', 'projekte', false, '{}'),
    ('kunden', 'kunden', false, '{}'),
    ('angebote', 'angebote', false, '{}'),
    ('auftraege', 'auftraege', false, '{}'),
    ('ausgangs_lieferscheine', 'auftraege', false, '{}'),
    ('reklamationen', 'auftraege', false, '{}'),
    ('rechnungen', 'rechnungen', false, '{mahnungen}'),
    ('eingangs_rechnungen', 'rechnungen', false, '{}'),
    ('anfragen', 'anfragen', false, '{}'),
    ('lieferant_angebote', 'anfragen', false, '{}'),
    ('bestellungen', 'bestellungen', false, '{}'),
    ('retouren', 'bestellungen', false, '{}'),
    ('wartungsvertraege', 'wartungsvertraege', false, '{}'),
    ('lieferanten', 'lieferanten', false, '{}'),
    ('app_artikel', 'artikel', false, '{}'),
    ('lager_artikel', 'lager', false, '{}'),
    ('beleg_anhaenge', '', false, '{}'),
    ('material_katalog', 'artikel', true, '{}'),
    ('moebel_katalog_custom', '', false, '{}'),
    ('sanitaer_katalog_custom', '', false, '{}');

CREATE FUNCTION qv.recht_fuer(zugriff text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE zugriff WHEN 'lesen' THEN 'ansehen' WHEN 'anlegen' THEN 'anlegen'
                        WHEN 'aendern' THEN 'bearbeiten' WHEN 'loeschen' THEN 'loeschen'
                        ELSE 'ansehen' END
$$;

CREATE FUNCTION qv.ueber_firma(k text, s text, noetig text, uid text, email text, server boolean)
RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT qv.ist_mitglied(k, uid, email, server)
       AND (coalesce((SELECT modul FROM qv.bereiche WHERE sammlung = s), '') = ''
            OR qv.darf(k, uid, email, server,
                       (SELECT modul FROM qv.bereiche WHERE sammlung = s), noetig))
$$;

CREATE FUNCTION qv.darf_lesen(satz jsonb, s text, uid text, email text, server boolean)
RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN satz IS NULL THEN server OR uid <> ''
        ELSE (uid <> '' AND (qv.txt(satz, 'eigentuemerId') = uid
                             OR qv.liste_enthaelt(satz, 'freigegebeneUids', uid)
                             OR qv.liste_enthaelt(satz, 'vollzugriffUids', uid)))
             OR qv.ueber_firma(qv.txt(satz, 'lizenzSchluessel'), s, 'ansehen', uid, email, server)
        END
$$;

CREATE FUNCTION qv.darf_schreiben(satz jsonb, s text, uid text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT satz IS NOT NULL AND uid <> ''
       AND (qv.txt(satz, 'eigentuemerId') = uid
            OR qv.liste_enthaelt(satz, 'vollzugriffUids', uid)
            OR (coalesce((SELECT lese_liste_darf_schreiben FROM qv.bereiche WHERE sammlung = s), false)
                AND qv.liste_enthaelt(satz, 'freigegebeneUids', uid)))
$$;

-- A written record holds its own id, a company key only of a company of the writer (or the key
-- it had), and for project metadata a file in the owner's own folder.
CREATE FUNCTION qv.satz_inhalt(vorher jsonb, nachher jsonb, s text, id text, uid text, email text,
                               server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := qv.txt(nachher, 'lizenzSchluessel');
    datei text;
    besitzer text;
    ordner text;
BEGIN
    IF qv.txt(nachher, 'id') <> id THEN
        RETURN 'Die id in den Daten muss die id des Dokuments sein';
    END IF;
    IF k <> '' AND k <> coalesce(qv.txt(vorher, 'lizenzSchluessel'), '')
       AND NOT qv.ist_mitglied(k, uid, email, server) THEN
        RETURN 'Einen Firmenschlüssel tragen nur Mitglieder der Firma ein';
    END IF;
    IF s = 'projekt_meta' THEN
        datei := qv.txt(nachher, 'storagePfad');
        besitzer := qv.txt(nachher, 'eigentuemerId');
        ordner := 'projekte/' || besitzer || '/';
        IF datei <> '' AND (besitzer = '' OR left(datei, length(ordner)) <> ordner
                            OR position('/' IN substr(datei, length(ordner) + 1)) > 0
                            OR datei ~ '(^|/)(\.|\.\.)?(/|$)' OR datei ~ '[\\[:cntrl:]]') THEN
            RETURN 'Die Projektdatei liegt im Ordner des Eigentümers';
        END IF;
    END IF;
    RETURN NULL;
END
$$;

-- Accepting an invitation: the caller's own uid added to one sharing list, with a pending
-- invitation of the owner to the caller's e-mail for this record and list.
CREATE FUNCTION qv.ist_einladungs_annahme(vorher jsonb, nachher jsonb, s text, id text, uid text,
                                          email text) RETURNS boolean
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
          AND qv.txt(e, 'eingeladenVonUid') = qv.txt(vorher, 'eigentuemerId'));
END
$$;

CREATE FUNCTION qv.bereichs_satz(zugriff text, p text, vorher jsonb, nachher jsonb, s text,
                                 uid text, email text, server boolean) RETURNS text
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
        IF NOT qv.darf_schreiben(vorher, s, uid) THEN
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
        RETURN CASE WHEN vorher IS NULL OR qv.darf_schreiben(vorher, s, uid) THEN NULL
                    ELSE 'Nur Eigentümer und Nutzer mit Vollzugriff dürfen löschen' END;
    END IF;
    RETURN 'Unbekannter Zugriff';
END
$$;

-- Documents below an area record follow the record.
CREATE FUNCTION qv.unter_satz(zugriff text, teile text[], vorher jsonb, uid text, email text,
                              server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    s text := teile[1];
    eltern jsonb;
BEGIN
    IF zugriff = 'lesen' AND s = 'projekte' AND teile[3] = 'aufgaben' AND uid <> ''
       AND qv.txt(vorher, 'erstelltVonUid') = uid THEN
        RETURN NULL;
    END IF;
    IF teile[2] = '' THEN
        RETURN 'Der übergeordnete Datensatz fehlt';
    END IF;
    eltern := qv.dok(teile[1] || '/' || teile[2]);
    IF eltern IS NULL THEN
        RETURN 'Der übergeordnete Datensatz fehlt';
    END IF;
    IF zugriff = 'lesen'
       OR teile[3] = ANY ((SELECT unter_fuer_leser FROM qv.bereiche WHERE sammlung = s)) THEN
        RETURN CASE WHEN qv.darf_lesen(eltern, s, uid, email, server) THEN NULL
                    ELSE 'Kein Zugriff auf den übergeordneten Datensatz' END;
    END IF;
    RETURN CASE WHEN qv.darf_schreiben(eltern, s, uid) THEN NULL
                ELSE 'Kein Schreibzugriff auf den übergeordneten Datensatz' END;
END
$$;

-- The company mirror firmen/{F}/<area>/{id}: a copy never names another owner than its
-- original.
CREATE FUNCTION qv.spiegel_satz(zugriff text, teile text[], vorher jsonb, nachher jsonb,
                                uid text, email text, server boolean) RETURNS text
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
    ELSIF NOT qv.darf_schreiben(massgeblich, s, uid) THEN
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

-- ---------------------------------------------------------------------------------------------
-- Companies, member records, invitations.
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION qv.nur_server(zugriff text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN zugriff = 'lesen' THEN 'Kein Lesezugriff' ELSE 'Nur der Server schreibt hier' END
$$;

CREATE FUNCTION qv.firma(zugriff text, teile text[], vorher jsonb, nachher jsonb, uid text,
                         email text, server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text;
    eigener boolean;
    geaendert text[];
BEGIN
    IF cardinality(teile) = 2 THEN
        IF zugriff = 'lesen' THEN
            RETURN CASE WHEN vorher IS NULL
                             OR qv.ist_mitglied(qv.txt(vorher, 'lizenzSchluessel'), uid, email, server)
                        THEN NULL ELSE 'Nur Mitglieder lesen ihre Firma' END;
        ELSIF zugriff = 'aendern' THEN
            IF NOT qv.ist_inhaber(qv.txt(vorher, 'lizenzSchluessel'), uid, email, server) THEN
                RETURN 'Nur der Inhaber ändert die Firma';
            END IF;
            RETURN CASE WHEN qv.geaenderte_felder(vorher, nachher)
                             && ARRAY['lizenzSchluessel', 'eigentuemerUid']
                        THEN 'Firmenschlüssel und Inhaber setzt nur der Server' END;
        END IF;
        RETURN qv.nur_server(zugriff);
    END IF;
    k := qv.schluessel_von_firma(teile[2]);
    IF cardinality(teile) = 4 AND EXISTS (SELECT FROM qv.bereiche WHERE sammlung = teile[3]) THEN
        RETURN qv.spiegel_satz(zugriff, teile, vorher, nachher, uid, email, server);
    END IF;
    IF cardinality(teile) = 4 AND teile[3] = 'mitglieder' THEN
        eigener := email <> '' AND qv.txt(coalesce(vorher, nachher), 'email') = email;
        IF zugriff = 'lesen' THEN
            RETURN CASE WHEN eigener OR qv.ist_mitglied(k, uid, email, server) THEN NULL
                        ELSE 'Kein Mitglied der Firma' END;
        ELSIF zugriff = 'anlegen' THEN
            RETURN qv.nur_server(zugriff);
        ELSIF zugriff = 'aendern' THEN
            geaendert := qv.geaenderte_felder(vorher, nachher);
            IF geaendert && ARRAY['email', 'id'] THEN
                RETURN 'Adresse und Kennung eines Mitglieds setzt nur der Server';
            END IF;
            IF qv.ist_admin(k, uid, email, server) AND NOT 'uid' = ANY (geaendert) THEN
                RETURN NULL;
            END IF;
            IF eigener AND geaendert <@ ARRAY['uid', 'name'] AND qv.txt(nachher, 'uid') = uid THEN
                RETURN NULL;
            END IF;
            RETURN 'Nur Inhaber und Admins ändern die Mitglieder';
        ELSE
            RETURN CASE WHEN qv.ist_admin(k, uid, email, server) THEN NULL
                        ELSE 'Nur Inhaber und Admins entfernen Mitglieder' END;
        END IF;
    END IF;
    RETURN CASE WHEN qv.ist_mitglied(k, uid, email, server) THEN NULL
                ELSE 'Kein Mitglied der Firma' END;
END
$$;

CREATE FUNCTION qv.firmen_lizenz(zugriff text, teile text[], vorher jsonb, nachher jsonb,
                                 uid text, email text, server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := teile[2];
BEGIN
    IF cardinality(teile) > 2 THEN
        IF cardinality(teile) = 4 AND teile[3] = 'stundensaetze' AND zugriff <> 'lesen' THEN
            RETURN CASE WHEN qv.ist_admin(k, uid, email, server) THEN NULL
                        ELSE 'Stundensätze pflegen nur Inhaber und Admins' END;
        END IF;
        RETURN CASE WHEN qv.ist_mitglied(k, uid, email, server) THEN NULL
                    ELSE 'Kein Mitglied der Firma' END;
    END IF;
    IF zugriff = 'lesen' THEN
        RETURN CASE WHEN (email <> '' AND (lower(qv.txt(vorher, 'kundeEmail')) = email
                                          OR lower(qv.txt(vorher, 'adminEmail')) = email))
                         OR vorher IS NULL OR qv.ist_mitglied(k, uid, email, server)
                    THEN NULL ELSE 'Kein Mitglied der Firma' END;
    ELSIF zugriff = 'aendern' THEN
        IF NOT qv.ist_inhaber(k, uid, email, server) THEN
            RETURN 'Nur der Inhaber ändert die Firma';
        END IF;
        RETURN CASE WHEN qv.geaenderte_felder(vorher, nachher)
                         && ARRAY['schluessel', 'firmaId', 'eigentuemerUid', 'adminEmail',
                                  'kundeEmail', 'plaetze', 'erstelltAm']
                    THEN 'Schlüssel, Inhaber, Adressen und Plätze setzt nur der Server' END;
    END IF;
    RETURN qv.nur_server(zugriff);
END
$$;

-- Staff records lizenzen/{K}/hr_<kind> by the module of their kind; the staff files proper also
-- need the HR right.
CREATE TABLE qv.hr_arten (
    art text PRIMARY KEY,
    modul text NOT NULL,
    personal boolean NOT NULL DEFAULT false
);
INSERT INTO qv.hr_arten VALUES
    ('arbeitszeit', 'personalZeit', false), ('arbeitszeit_buchungen', 'personalZeit', false),
    ('arbeitszeit_konto', 'personalZeit', false), ('stempel_nachtraege', 'personalZeit', false),
    ('urlaub', 'personalUrlaub', false), ('reisen', 'personalReise', false),
    ('reise_positionen', 'personalReise', false), ('dienstwagen', 'personalReise', false),
    ('dienstwagen_eintraege', 'personalReise', false),
    ('einsatz_termine', 'personalEinsatzplan', false),
    ('bewerber', 'personalZeit', true), ('dokumente', 'personalZeit', true),
    ('gespraeche', 'personalZeit', true), ('notfallkontakte', 'personalZeit', true),
    ('schulungen', 'personalZeit', true), ('ziele', 'personalZeit', true);

CREATE FUNCTION qv.personal_recht(k text, uid text, email text, server boolean, hmodul text,
                                  personal boolean, noetig text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN personal AND NOT qv.darf(k, uid, email, server, 'personalZeit', 'freigeben')
            THEN 'Personaldaten nur mit dem HR-Recht'
        WHEN NOT qv.darf(k, uid, email, server, hmodul, noetig)
            THEN 'Kein Recht "' || noetig || '" im Modul ' || hmodul
    END
$$;

CREATE FUNCTION qv.lizenz_bereich(zugriff text, teile text[], uid text, email text,
                                  server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := teile[2];
    hr_art text;
    grabstein boolean;
    h qv.hr_arten;
BEGIN
    IF cardinality(teile) = 4 AND left(teile[3], 3) = 'hr_' THEN
        hr_art := substr(teile[3], 4);
        grabstein := right(hr_art, 11) = '_tombstones';
        IF grabstein THEN
            hr_art := left(hr_art, length(hr_art) - 11);
        END IF;
        SELECT * INTO h FROM qv.hr_arten WHERE hr_arten.art = hr_art;
        IF FOUND THEN
            RETURN qv.personal_recht(k, uid, email, server, h.modul, h.personal,
                CASE WHEN grabstein AND zugriff <> 'lesen' THEN 'loeschen'
                     ELSE qv.recht_fuer(zugriff) END);
        END IF;
    END IF;
    RETURN CASE WHEN qv.ist_admin(k, uid, email, server) THEN NULL ELSE 'Nur Inhaber und Admins' END;
END
$$;

CREATE FUNCTION qv.mitglieds_eintrag(zugriff text, vorher jsonb, nachher jsonb, uid text,
                                     email text, server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := qv.txt(coalesce(vorher, nachher), 'lizenzSchluessel');
    eigener boolean := email <> '' AND qv.txt(vorher, 'email') = email;
    geaendert text[];
    alt text;
    neu text;
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN CASE WHEN vorher IS NULL OR eigener OR qv.ist_mitglied(k, uid, email, server)
                    THEN NULL ELSE 'Kein Mitglied der Firma' END;
    ELSIF zugriff = 'aendern' THEN
        geaendert := qv.geaenderte_felder(vorher, nachher);
        IF geaendert && ARRAY['lizenzSchluessel', 'slotNr', 'docId'] THEN
            RETURN 'Firma und Platz eines Mitglieds ändern sich nicht';
        END IF;
        IF 'email' = ANY (geaendert) AND qv.txt(nachher, 'email') <> '' THEN
            RETURN 'Eine Adresse trägt nur der Server ein';
        END IF;
        IF qv.ist_admin(k, uid, email, server) THEN
            RETURN NULL;
        END IF;
        IF NOT eigener THEN
            RETURN 'Nur Inhaber und Admins ändern Mitglieder';
        END IF;
        alt := qv.txt(vorher, 'status');
        neu := qv.txt(nachher, 'status');
        RETURN CASE WHEN (alt = neu OR (alt = 'eingeladen' AND neu = 'aktiv'))
                         AND geaendert <@ ARRAY['status', 'aktiviertAm', 'passwortGeaendert',
                                                'stammdatenAenderungsAntrag']
                    THEN NULL
                    ELSE 'Ein Mitglied ändert nur Status, Passwort-Vermerk und Änderungsantrag' END;
    END IF;
    RETURN qv.nur_server(zugriff);
END
$$;

CREATE FUNCTION qv.email_zu_platz(zugriff text, teile text[], vorher jsonb, uid text,
                                  email text, server boolean) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE zugriff
        WHEN 'lesen' THEN
            CASE WHEN (email <> '' AND teile[2] = email) OR vorher IS NULL
                      OR qv.ist_mitglied(qv.txt(vorher, 'lizenzSchluessel'), uid, email, server)
                 THEN NULL ELSE 'Kein Mitglied der Firma' END
        WHEN 'loeschen' THEN
            CASE WHEN vorher IS NULL
                      OR qv.ist_admin(qv.txt(vorher, 'lizenzSchluessel'), uid, email, server)
                 THEN NULL ELSE 'Nur Inhaber und Admins entfernen Mitglieder' END
        ELSE qv.nur_server(zugriff)
    END
$$;

-- Inviting to a record is sharing it, and only its owner changes its sharing lists.
CREATE FUNCTION qv.darf_einladen(e jsonb, uid text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    typ text := qv.txt(e, 'typ');
    s text;
    id text := qv.txt(e, 'ressourceId');
    satz jsonb;
BEGIN
    s := CASE WHEN typ = '' OR typ = 'projekt' THEN 'projekte' WHEN typ = 'kunde' THEN 'kunden'
              ELSE '' END;
    IF s = '' OR id = '' OR position('/' IN id) > 0 THEN
        RETURN 'Die Einladung nennt keinen teilbaren Datensatz';
    END IF;
    satz := qv.dok(s || '/' || id);
    RETURN CASE WHEN satz IS NOT NULL AND uid <> '' AND qv.txt(satz, 'eigentuemerId') = uid
                THEN NULL ELSE 'Einladen darf nur der Eigentümer des Datensatzes' END;
END
$$;

CREATE FUNCTION qv.einladung(zugriff text, vorher jsonb, nachher jsonb, uid text, email text)
RETURNS text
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

-- ---------------------------------------------------------------------------------------------
-- Per-user data.
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION qv.nutzer_daten(zugriff text, teile text[], vorher jsonb, uid text, email text,
                                server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    s text := teile[1];
    besitzer text := teile[2];
    eigene text := CASE WHEN uid <> '' AND uid = teile[2] THEN NULL
                        ELSE 'Nur die eigenen Daten' END;
BEGIN
    IF s = 'users' AND cardinality(teile) = 2 AND zugriff = 'lesen' THEN
        RETURN NULL;
    END IF;
    IF s = 'aufgaben' AND cardinality(teile) = 2 AND zugriff = 'lesen' AND uid <> ''
       AND qv.txt(vorher, 'erstelltVonUid') = uid THEN
        RETURN NULL;
    END IF;
    IF s = 'geteilte_aufgaben' AND cardinality(teile) = 4 AND zugriff <> 'lesen' THEN
        IF zugriff = 'anlegen' THEN
            RETURN NULL;
        END IF;
        RETURN CASE WHEN uid <> '' AND (besitzer = uid OR qv.txt(vorher, 'erstelltVonUid') = uid)
                    THEN NULL
                    ELSE 'Nur der Empfänger und der Ersteller ändern eine geteilte Aufgabe' END;
    END IF;
    IF s = 'planer_dokus' AND zugriff = 'lesen'
       AND qv.ist_mitglied(qv.txt(vorher, 'lizenzSchluessel'), uid, email, server) THEN
        RETURN NULL;
    END IF;
    IF s = 'nutzer_firmen' THEN
        IF cardinality(teile) <> 2 THEN
            RETURN 'Keine Regel für diesen Pfad';
        END IF;
        IF zugriff = 'lesen' THEN
            RETURN eigene;
        END IF;
        IF zugriff = 'loeschen' THEN
            RETURN CASE WHEN vorher IS NULL OR besitzer = uid
                             OR qv.ist_admin(qv.schluessel_von_firma(qv.txt(vorher, 'firmaId')),
                                             uid, email, server)
                        THEN NULL
                        ELSE 'Nur der Nutzer und die Admins seiner Firma entfernen die Mitgliedschaft' END;
        END IF;
        RETURN qv.nur_server(zugriff);
    END IF;
    RETURN eigene;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- The rule for one case: NULL when allowed, else why not.
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    s text := teile[1];
BEGIN
    IF server THEN
        RETURN NULL;
    END IF;
    IF cardinality(teile) < 2 OR cardinality(teile) % 2 <> 0 THEN
        RETURN 'Kein Dokumentpfad';
    END IF;
    IF uid = '' THEN
        RETURN CASE WHEN zugriff = 'lesen' AND cardinality(teile) = 2
                         AND s IN ('global_moebel_katalog', 'global_sanitaer_katalog')
                    THEN NULL ELSE 'Nicht angemeldet' END;
    END IF;
    IF EXISTS (SELECT FROM qv.bereiche WHERE sammlung = s) THEN
        IF cardinality(teile) = 2 THEN
            RETURN qv.bereichs_satz(zugriff, p, vorher, nachher, s, uid, email, server);
        END IF;
        RETURN qv.unter_satz(zugriff, teile, vorher, uid, email, server);
    END IF;
    IF s = 'firmen' THEN
        RETURN qv.firma(zugriff, teile, vorher, nachher, uid, email, server);
    ELSIF s = 'firmenLizenzen' THEN
        RETURN qv.firmen_lizenz(zugriff, teile, vorher, nachher, uid, email, server);
    ELSIF s = 'lizenzen' AND cardinality(teile) >= 4 THEN
        RETURN qv.lizenz_bereich(zugriff, teile, uid, email, server);
    ELSIF s = 'mitgliedsEintraege' AND cardinality(teile) = 2 THEN
        RETURN qv.mitglieds_eintrag(zugriff, vorher, nachher, uid, email, server);
    ELSIF s = 'email_zu_slot' AND cardinality(teile) = 2 THEN
        RETURN qv.email_zu_platz(zugriff, teile, vorher, uid, email, server);
    ELSIF s = 'einladungen' AND cardinality(teile) = 2 THEN
        RETURN qv.einladung(zugriff, vorher, nachher, uid, email);
    ELSIF s IN ('users', 'leuchten', 'aufgaben', 'geteilte_aufgaben', 'aktivitaeten',
                'crm_aenderungen', 'planer_dokus', 'kontakte', 'nutzer_firmen') THEN
        RETURN qv.nutzer_daten(zugriff, teile, vorher, uid, email, server);
    ELSIF s IN ('global_moebel_katalog', 'global_sanitaer_katalog') AND cardinality(teile) = 2 THEN
        RETURN CASE WHEN zugriff = 'lesen' THEN NULL ELSE qv.nur_server(zugriff) END;
    ELSIF s = 'administratoren' AND cardinality(teile) = 2 THEN
        RETURN CASE WHEN zugriff <> 'lesen' THEN qv.nur_server(zugriff)
                    WHEN email <> '' AND teile[2] = email THEN NULL
                    ELSE 'Kein Lesezugriff' END;
    ELSIF s = 'dsgvo_audit' AND cardinality(teile) = 2 THEN
        RETURN CASE WHEN zugriff <> 'lesen' THEN qv.nur_server(zugriff)
                    WHEN qv.ist_admin(qv.txt(vorher, 'lizenzSchluessel'), uid, email, server)
                        THEN NULL
                    ELSE 'Kein Lesezugriff' END;
    END IF;
    RETURN 'Keine Regel für diesen Pfad';
END
$$;

-- Reads: a row is visible when the rule lets the signed-in account read it.
ALTER TABLE qv.dokumente ENABLE ROW LEVEL SECURITY;
CREATE POLICY lesen ON qv.dokumente FOR SELECT
    USING (qv.regel_verweigert(qv.ich_uid(), qv.ich_email(), false, 'lesen', pfad, daten, NULL) IS NULL);
-- Writes: rows are written through the trigger below, which sees before and after.
CREATE POLICY anlegen ON qv.dokumente FOR INSERT TO qv_nutzer WITH CHECK (true);
CREATE POLICY aendern ON qv.dokumente FOR UPDATE TO qv_nutzer USING (true) WITH CHECK (true);
CREATE POLICY loeschen ON qv.dokumente FOR DELETE TO qv_nutzer USING (true);

CREATE FUNCTION qv.dokument_pruefen() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    zugriff text := CASE TG_OP WHEN 'INSERT' THEN 'anlegen' WHEN 'UPDATE' THEN 'aendern'
                               ELSE 'loeschen' END;
    grund text;
BEGIN
    IF qv.als_server() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    grund := qv.regel_verweigert(qv.ich_uid(), qv.ich_email(), false, zugriff,
                                 CASE WHEN TG_OP = 'DELETE' THEN OLD.pfad ELSE NEW.pfad END,
                                 CASE WHEN TG_OP = 'INSERT' THEN NULL ELSE OLD.daten END,
                                 CASE WHEN TG_OP = 'DELETE' THEN NULL ELSE NEW.daten END);
    IF grund IS NOT NULL THEN
        RAISE EXCEPTION '%', grund USING ERRCODE = '42501';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
-- Between the stored state and the raise of `serverVersion` (triggers run in name order).
CREATE TRIGGER dokument_2_regeln BEFORE INSERT OR UPDATE OR DELETE ON qv.dokumente
    FOR EACH ROW EXECUTE FUNCTION qv.dokument_pruefen();

-- One document by its path. A document the caller may not read is refused rather than hidden,
-- as a missing one reads as missing.
CREATE FUNCTION qv.lesen(p text) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    d jsonb;
    grund text;
BEGIN
    SELECT daten INTO d FROM qv.dokumente WHERE pfad = p;
    grund := qv.regel_verweigert(qv.ich_uid(), qv.ich_email(), false, 'lesen', p, d, NULL);
    IF grund IS NOT NULL THEN
        RAISE EXCEPTION '%', grund USING ERRCODE = '42501';
    END IF;
    RETURN d;
END
$$;

GRANT SELECT ON qv.bereiche, qv.hr_arten TO qv_nutzer, qv_gast;

RESET ROLE;
