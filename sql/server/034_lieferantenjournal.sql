-- A supplier's activities and change log are stored below it (lieferanten/{L}/aktivitaeten/{id},
-- lieferanten/{L}/aenderungen/{id}) and below its company copy
-- (firmen/{F}/lieferanten/{L}/...). Like a meeting's transcript they are part of the partner:
-- under the company's key written only with the right to change that partner. Below a company
-- copy, membership alone no longer opens a document: reading needs the area module's view
-- right, writing its right to change, as the embedded home's rules say.

SET ROLE qv_verwalter;

CREATE OR REPLACE FUNCTION qv.unter_satz(zugriff text, teile text[], vorher jsonb, uid text, email text,
                                         server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    s text := teile[1];
    eltern jsonb;
    k text;
    modul text := (SELECT b.modul FROM qv.bereiche b WHERE b.sammlung = teile[1]);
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
       OR teile[3] = ANY (coalesce((SELECT unter_fuer_leser FROM qv.bereiche WHERE sammlung = s),
                                   '{}'::text[])) THEN
        RETURN CASE WHEN qv.darf_lesen(eltern, s, uid, email, server) THEN NULL
                    ELSE 'Kein Zugriff auf den übergeordneten Datensatz' END;
    END IF;
    IF NOT qv.darf_schreiben(eltern, s, uid) THEN
        RETURN 'Kein Schreibzugriff auf den übergeordneten Datensatz';
    END IF;
    k := coalesce(qv.txt(eltern, 'lizenzSchluessel'), '');
    IF teile[3] IN ('besprechungen', 'aktivitaeten', 'aenderungen') AND k <> ''
       AND coalesce((SELECT schreiben_mit_modulrecht FROM qv.bereiche WHERE sammlung = s), false)
       AND qv.ist_mitglied(k, uid, email, server)
       AND NOT qv.darf(k, uid, email, server, modul, 'bearbeiten') THEN
        RETURN 'Kein Recht "bearbeiten" im Modul ' || modul;
    END IF;
    RETURN NULL;
END
$$;

ALTER FUNCTION qv.firma(text, text[], jsonb, jsonb, text, text, boolean) RENAME TO firma_ohne_unterkopien;

CREATE FUNCTION qv.firma(zugriff text, teile text[], vorher jsonb, nachher jsonb, uid text,
                         email text, server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text;
    modul text;
    noetig text := CASE WHEN zugriff = 'lesen' THEN 'ansehen' ELSE 'bearbeiten' END;
BEGIN
    IF cardinality(teile) = 6 AND EXISTS (SELECT FROM qv.bereiche WHERE sammlung = teile[3]) THEN
        k := qv.schluessel_von_firma(teile[2]);
        IF NOT qv.ist_mitglied(k, uid, email, server) THEN
            RETURN 'Kein Mitglied der Firma';
        END IF;
        modul := coalesce((SELECT b.modul FROM qv.bereiche b WHERE b.sammlung = teile[3]), '');
        IF modul <> '' AND NOT qv.darf(k, uid, email, server, modul, noetig) THEN
            RETURN 'Kein Recht "' || noetig || '" im Modul ' || modul;
        END IF;
        RETURN NULL;
    END IF;
    RETURN qv.firma_ohne_unterkopien(zugriff, teile, vorher, nachher, uid, email, server);
END
$$;

RESET ROLE;
