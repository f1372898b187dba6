-- A time-clock stamp or site material row under a company carries the id of the invoice that
-- billed it. Whoever records stamps and material may not set that mark or take it away: only a
-- member who may create or change invoices does, so a billed row is never freed to be billed
-- twice and an unbilled one never hidden from billing.

SET ROLE qv_verwalter;

CREATE OR REPLACE FUNCTION qv.firmen_lizenz(zugriff text, teile text[], vorher jsonb, nachher jsonb,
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
        IF NOT qv.ist_mitglied(k, uid, email, server) THEN
            RETURN 'Kein Mitglied der Firma';
        END IF;
        IF cardinality(teile) = 4 AND teile[3] IN ('stempelzeiten', 'materialNachtraege')
           AND zugriff IN ('anlegen', 'aendern')
           AND 'abgerechnetInRechnungId' = ANY (qv.geaenderte_felder(vorher, nachher))
           AND NOT (qv.darf(k, uid, email, server, 'rechnungen', 'anlegen')
                    OR qv.darf(k, uid, email, server, 'rechnungen', 'bearbeiten')) THEN
            RETURN 'Abrechnungsvermerke setzt nur, wer Rechnungen schreiben darf';
        END IF;
        RETURN NULL;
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

RESET ROLE;
