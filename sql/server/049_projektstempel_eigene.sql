-- A technician's project time stamps are his: he records and reads his own. Those who bill
-- them read all of the company's and set only the billing mark; HR approval reads and corrects
-- them for the personnel cost. Nobody else of the company reads whose hours went where, as the
-- embedded home decides it.

SET ROLE qv_verwalter;

CREATE OR REPLACE FUNCTION qv.projekt_stempel(zugriff text, k text, vorher jsonb, nachher jsonb,
                                              uid text, email text, server boolean,
                                              abrechner boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    hr boolean := qv.darf(k, uid, email, server, 'personalZeit', 'freigeben');
    eigen_vorher boolean := vorher IS NOT NULL AND uid <> '' AND qv.txt(vorher, 'monteurUid') = uid;
    eigen_nachher boolean := nachher IS NOT NULL AND uid <> ''
                             AND qv.txt(nachher, 'monteurUid') = uid;
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN CASE WHEN eigen_vorher OR hr OR abrechner
                         OR qv.darf(k, uid, email, server, 'rechnungen', 'ansehen') THEN NULL
                    ELSE 'Stempelzeiten anderer nur mit Rechnungs- oder Personalrecht' END;
    ELSIF zugriff IN ('anlegen', 'aendern') THEN
        IF hr OR ((vorher IS NULL OR eigen_vorher) AND eigen_nachher) THEN
            RETURN NULL;
        END IF;
        RETURN CASE WHEN abrechner AND vorher IS NOT NULL
                         AND qv.geaenderte_felder(vorher, nachher)
                             <@ ARRAY['abgerechnetInRechnungId']
                    THEN NULL ELSE 'Stempelzeiten schreibt nur der Monteur selbst' END;
    ELSIF zugriff = 'loeschen' THEN
        RETURN CASE WHEN hr THEN NULL
                    ELSE 'Stempelzeiten löscht nur, wer Arbeitszeiten freigeben darf' END;
    END IF;
    RETURN 'Unbekannter Zugriff';
END
$$;

CREATE OR REPLACE FUNCTION qv.firmen_lizenz(zugriff text, teile text[], vorher jsonb, nachher jsonb,
                                            uid text, email text, server boolean) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := teile[2];
    abrechner boolean;
BEGIN
    IF cardinality(teile) > 2 THEN
        IF cardinality(teile) = 4 AND teile[3] = 'stundensaetze' AND zugriff <> 'lesen' THEN
            RETURN CASE WHEN qv.ist_admin(k, uid, email, server) THEN NULL
                        ELSE 'Stundensätze pflegen nur Inhaber und Admins' END;
        END IF;
        IF NOT qv.ist_mitglied(k, uid, email, server) THEN
            RETURN 'Kein Mitglied der Firma';
        END IF;
        abrechner := qv.darf(k, uid, email, server, 'rechnungen', 'anlegen')
                     OR qv.darf(k, uid, email, server, 'rechnungen', 'bearbeiten');
        IF cardinality(teile) = 4 AND teile[3] IN ('stempelzeiten', 'materialNachtraege')
           AND zugriff IN ('anlegen', 'aendern')
           AND 'abgerechnetInRechnungId' = ANY (qv.geaenderte_felder(vorher, nachher))
           AND NOT abrechner THEN
            RETURN 'Abrechnungsvermerke setzt nur, wer Rechnungen schreiben darf';
        END IF;
        IF cardinality(teile) = 4 AND teile[3] = 'stempelzeiten' THEN
            RETURN qv.projekt_stempel(zugriff, k, vorher, nachher, uid, email, server, abrechner);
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
