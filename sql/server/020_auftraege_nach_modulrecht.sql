-- Customer orders are the company's books as invoices are: a member enters or changes an order
-- under the company's key only with the right of his rights matrix in the order module,
-- "anlegen" for a new record and "bearbeiten" for a change, not merely as the record's owner.

SET ROLE qv_verwalter;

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
    IF k <> '' AND buchmodul IN ('rechnungen', 'auftraege')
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
