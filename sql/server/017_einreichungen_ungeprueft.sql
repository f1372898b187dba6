-- A new community submission carries its review fields as not yet reviewed (both flags false or
-- missing, no reason): the submission form writes them that way, so refusing every review field
-- on creation refused every submission, while refusing none would let a submitter approve
-- himself. The reason counts as a review field too, and a submission is filed only under its
-- owner's own id, so nobody puts entries into another user's list.
SET ROLE qv_verwalter;

CREATE OR REPLACE FUNCTION qv.gemeinschaft(zugriff text, vorher jsonb, nachher jsonb, uid text)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    besitzer text := coalesce(qv.txt(coalesce(vorher, nachher), 'eigentuemerId'), '');
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN NULL;
    END IF;
    IF besitzer <> uid OR (nachher IS NOT NULL AND qv.txt(nachher, 'eigentuemerId') <> besitzer) THEN
        RETURN 'Nur der Einreicher ändert seine Einreichung';
    END IF;
    IF zugriff = 'loeschen' THEN
        RETURN NULL;
    END IF;
    IF nachher ? 'eingereichtVon' AND qv.txt(nachher, 'eingereichtVon') <> besitzer THEN
        RETURN 'Nur im eigenen Namen einreichen';
    END IF;
    IF vorher IS NULL THEN
        RETURN CASE WHEN coalesce(nachher -> 'verifiziert', 'false'::jsonb) = 'false'::jsonb
                         AND coalesce(nachher -> 'abgelehnt', 'false'::jsonb) = 'false'::jsonb
                         AND coalesce(nachher -> 'ablehnungsGrund', 'null'::jsonb) = 'null'::jsonb
                    THEN NULL ELSE 'Die Prüfung setzt nur der Server' END;
    END IF;
    RETURN CASE WHEN qv.geaenderte_felder(vorher, nachher)
                     && ARRAY['verifiziert', 'abgelehnt', 'ablehnungsGrund']
                THEN 'Die Prüfung setzt nur der Server' END;
END
$$;

RESET ROLE;
