-- An order deleted on a device leaves a tombstone (`geloescht` true) in its place, as the
-- embedded home's rules say: only a draft gives way to one, under a company's key only with the
-- right to delete orders; a confirmed order is kept for its retention and never turns back into
-- a draft that could then be deleted. The company copy follows the same rule.

SET ROLE qv_verwalter;

CREATE FUNCTION qv.auftrag_satz(uid text, email text, server boolean, vorher jsonb,
                                nachher jsonb) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    alt text := qv.txt(vorher, 'status');
    k text := qv.txt(vorher, 'lizenzSchluessel');
    grabstein boolean := coalesce(nachher -> 'geloescht' = 'true'::jsonb, false);
BEGIN
    IF vorher IS NULL OR coalesce(vorher -> 'geloescht' = 'true'::jsonb, false) THEN
        RETURN NULL;
    END IF;
    IF alt = '' OR alt = 'entwurf' THEN
        IF grabstein AND k <> '' AND qv.ist_mitglied(k, uid, email, server)
           AND NOT qv.darf(k, uid, email, server, 'auftraege', 'loeschen') THEN
            RETURN 'Kein Recht "loeschen" im Modul auftraege';
        END IF;
        RETURN NULL;
    END IF;
    IF grabstein THEN
        RETURN 'Ein bestätigter Auftrag wird nicht gelöscht, sondern storniert';
    END IF;
    IF qv.txt(nachher, 'status') = 'entwurf' THEN
        RETURN 'Ein bestätigter Auftrag wird nicht wieder zum Entwurf';
    END IF;
    RETURN NULL;
END
$$;

ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_auftragsloeschung;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    grund text;
BEGIN
    grund := qv.regel_verweigert_vor_auftragsloeschung(uid, email, server, zugriff, p, vorher,
                                                       nachher, jetzt);
    IF grund IS NOT NULL OR server OR uid = '' OR zugriff NOT IN ('anlegen', 'aendern') THEN
        RETURN grund;
    END IF;
    IF (cardinality(teile) = 2 AND teile[1] = 'auftraege')
       OR (cardinality(teile) = 4 AND teile[1] = 'firmen' AND teile[3] = 'auftraege') THEN
        RETURN qv.auftrag_satz(uid, email, server, vorher, nachher);
    END IF;
    RETURN NULL;
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert_vor_auftragsloeschung(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.auftrag_satz(text, text, boolean, jsonb, jsonb) FROM PUBLIC;
