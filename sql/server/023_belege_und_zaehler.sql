-- Business documents and their number counters, as the embedded home keeps them:
-- a counter is never deleted and its `stand` is a whole number the document number can carry
-- (seven digits), never running back, the company's and the user's own alike; a record of a
-- document kind is deleted only by data maintenance after its retention period; an issued
-- invoice keeps its number, lines, amounts, parties and dates, never returns to a draft and
-- stays cancelled once cancelled; quotes and articles under a company's key need the right of
-- their module, as invoices and orders do.

SET ROLE qv_verwalter;

-- Seven digits: "RE-2026-0000001" up to "RE-2026-9999999".
CREATE FUNCTION qv.zaehler_stand_gueltig(w jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN jsonb_typeof(w) = 'number'
                THEN (w #>> '{}')::numeric BETWEEN 0 AND 9999999
                     AND (w #>> '{}')::numeric = trunc((w #>> '{}')::numeric)
                ELSE false END
$$;

-- A counter's own rule, whoever's it is: never deleted, a valid stand, never backwards. A stored
-- stand that is no number counts as none.
CREATE FUNCTION qv.zaehler_stand(zugriff text, vorher jsonb, nachher jsonb) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN NULL;
    ELSIF zugriff = 'loeschen' THEN
        RETURN 'Eine Nummernfolge wird nie gelöscht';
    END IF;
    IF NOT qv.zaehler_stand_gueltig(nachher -> 'stand') THEN
        RETURN 'Der Stand einer Nummernfolge ist eine ganze Zahl von 0 bis 9999999';
    END IF;
    IF jsonb_typeof(vorher -> 'stand') = 'number'
       AND (nachher ->> 'stand')::numeric < (vorher ->> 'stand')::numeric THEN
        RETURN 'Eine Nummernfolge läuft nie zurück';
    END IF;
    RETURN NULL;
END
$$;

-- firmen/{F}/nummernkreise/nummernkreis_{prefix}-{year} and
-- firmen/{F}/wartungsReservierungen/{id}: written with the right of their document kind; a
-- reservation carries no time ahead of the cloud's.
CREATE OR REPLACE FUNCTION qv.firmen_zaehlwerk(zugriff text, teile text[], vorher jsonb,
                                               nachher jsonb, uid text, email text, jetzt bigint)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := qv.schluessel_von_firma(teile[2]);
    modul text;
    recht text;
    praefix text;
    am bigint;
BEGIN
    IF zugriff = 'lesen' THEN
        RETURN NULL;
    END IF;
    IF teile[3] = 'nummernkreise' THEN
        IF zugriff = 'loeschen' THEN
            RETURN qv.zaehler_stand(zugriff, vorher, nachher);
        END IF;
        praefix := substring(teile[4] FROM '^nummernkreis_(.*)-[0-9]+$');
        modul := qv.nummern_modul(coalesce(praefix, ''));
        IF modul = '' THEN
            IF NOT qv.ist_admin(k, uid, email, false) THEN
                RETURN 'Unbekannte Nummernfolge: nur Inhaber und Admins';
            END IF;
        ELSIF NOT qv.darf(k, uid, email, false, modul, 'anlegen') THEN
            RETURN 'Kein Recht "anlegen" im Modul ' || modul;
        END IF;
        RETURN qv.zaehler_stand(zugriff, vorher, nachher);
    END IF;
    recht := CASE zugriff WHEN 'loeschen' THEN 'loeschen' ELSE 'bearbeiten' END;
    IF NOT qv.darf(k, uid, email, false, 'wartungsvertraege', recht) THEN
        RETURN 'Kein Recht "' || recht || '" im Modul wartungsvertraege';
    END IF;
    IF zugriff <> 'loeschen' AND nachher ? 'am' THEN
        am := qv.zeit_von(nachher -> 'am');
        IF am IS NULL OR am > jetzt + (60 + 120) * 1000000::bigint THEN
            RETURN 'Eine Reservierung trägt die Zeit der Cloud, keine spätere';
        END IF;
    END IF;
    RETURN NULL;
END
$$;

-- What an issued invoice keeps: the fields that make it the booking record it is. Payments,
-- dunning letters, its state, sending date, dunning block and internal note still move; owner,
-- sharing and company key follow the rules of every record (an invoice issued before its owner
-- had a company gains the company's key).
CREATE FUNCTION qv.rechnung_feste_felder() RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY['nummer', 'belegArt', 'originalRechnungId', 'originalRechnungsnummer',
                 'stornoGrund', 'projektId', 'auftragId', 'referenzAuftragsnummer', 'kundenname',
                 'kundenAdresse', 'kundenAnsprechpartner', 'kundenEmail', 'kundenTelefon',
                 'kundenDebitorenkonto', 'kundenLeitwegId', 'bearbeiterName', 'bearbeiterFirma',
                 'erstelltAm', 'faelligAm', 'leistungsdatumVon', 'leistungsdatumBis',
                 'positionen', 'mehrwertsteuerProzent', 'kleinunternehmer', 'reverseCharge',
                 'kleinbetragsrechnung', 'bauleistungPrivat', 'istBauleistung', 'istIgLieferung',
                 'istAusfuhrLieferung', 'skontoProzent', 'skontoTage', 'einleitungsText',
                 'schlussText', 'kopfNotizen', 'wartungsvertragId', 'wartungsPeriode']
$$;

-- An invoice (or its company copy) once issued changes only as its cancellation and its
-- bookings do.
CREATE FUNCTION qv.ausgestellte_rechnung(vorher jsonb, nachher jsonb) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    alt text := qv.txt(vorher, 'status');
    neu text := qv.txt(nachher, 'status');
BEGIN
    IF alt IN ('', 'entwurf') THEN
        RETURN NULL;
    END IF;
    IF neu IN ('', 'entwurf') THEN
        RETURN 'Eine ausgestellte Rechnung wird nicht wieder zum Entwurf';
    END IF;
    IF alt = 'storniert' AND neu <> 'storniert' THEN
        RETURN 'Eine stornierte Rechnung bleibt storniert';
    END IF;
    IF qv.geaenderte_felder(vorher, nachher) && qv.rechnung_feste_felder() THEN
        RETURN 'Eine ausgestellte Rechnung ändert sich nur durch Storno';
    END IF;
    RETURN NULL;
END
$$;

-- Quotes and articles join invoices and orders: a member enters or changes one under the
-- company's key only with the right of his rights matrix in its module, "anlegen" for a new
-- record and "bearbeiten" for a change, as the number series of a quote asks.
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
    IF k <> '' AND buchmodul IN ('rechnungen', 'auftraege', 'angebote', 'artikel')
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

-- The document rules, checked once the rules before allowed: a record of a document kind (or
-- its company copy) is deleted only by data maintenance, an issued invoice changes only by its
-- cancellation and bookings, the user's own counters are kept as the company's are.
ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_belegen;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    grund text;
    s text;
BEGIN
    grund := qv.regel_verweigert_vor_belegen(uid, email, server, zugriff, p, vorher, nachher,
                                             jetzt);
    IF grund IS NOT NULL OR server OR uid = '' OR zugriff = 'lesen' THEN
        RETURN grund;
    END IF;
    s := CASE WHEN cardinality(teile) = 2 THEN teile[1]
              WHEN cardinality(teile) = 4 AND teile[1] = 'firmen' THEN teile[3] END;
    IF EXISTS (SELECT FROM qv.pflege_arten a WHERE a.typ = s) THEN
        IF zugriff = 'loeschen' THEN
            RETURN 'Belege löscht nur die Datenpflege nach Ablauf der Aufbewahrungsfrist';
        END IF;
        IF s = 'rechnungen' AND zugriff = 'aendern' THEN
            RETURN qv.ausgestellte_rechnung(vorher, nachher);
        END IF;
    END IF;
    IF cardinality(teile) = 4 AND teile[1] = 'users' AND teile[3] = 'daten'
       AND left(teile[4], 13) = 'nummernkreis_' THEN
        RETURN qv.zaehler_stand(zugriff, vorher, nachher);
    END IF;
    RETURN NULL;
END
$$;

RESET ROLE;
REVOKE EXECUTE ON FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.regel_verweigert_vor_belegen(text, text, boolean, text, text, jsonb, jsonb, bigint),
    qv.zaehler_stand(text, jsonb, jsonb), qv.zaehler_stand_gueltig(jsonb),
    qv.ausgestellte_rechnung(jsonb, jsonb), qv.rechnung_feste_felder() FROM PUBLIC;
