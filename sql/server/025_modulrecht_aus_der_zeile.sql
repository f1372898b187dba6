-- Whether a member writing under the company's key needs the right of the record's module is a
-- column of the area's row, as each document kind's row in the client says, instead of a list
-- of modules in the rule: a new kind brings its rule with the row that adds it. The rows keep
-- what the modules' list gave: invoices, orders, quotes and their kinds of the same modules,
-- and the articles.

SET ROLE qv_verwalter;

ALTER TABLE qv.bereiche ADD COLUMN schreiben_mit_modulrecht boolean NOT NULL DEFAULT false;
UPDATE qv.bereiche SET schreiben_mit_modulrecht = true
    WHERE sammlung IN ('rechnungen', 'eingangs_rechnungen', 'angebote', 'auftraege',
                       'ausgangs_lieferscheine', 'reklamationen', 'app_artikel',
                       'material_katalog');

CREATE OR REPLACE FUNCTION qv.satz_inhalt(vorher jsonb, nachher jsonb, s text, id text, uid text,
                                          email text, server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := qv.txt(nachher, 'lizenzSchluessel');
    recht text := CASE WHEN vorher IS NULL THEN 'anlegen' ELSE 'bearbeiten' END;
    buchmodul text := (SELECT modul FROM qv.bereiche WHERE sammlung = s);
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
    IF k <> '' AND coalesce((SELECT schreiben_mit_modulrecht FROM qv.bereiche
                             WHERE sammlung = s), false)
       AND qv.ist_mitglied(k, uid, email, server)
       AND NOT qv.darf(k, uid, email, server, buchmodul, recht) THEN
        RETURN 'Kein Recht "' || recht || '" im Modul ' || buchmodul;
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

RESET ROLE;
