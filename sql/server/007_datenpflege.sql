-- Data maintenance on the company server, as the embedded home does it: deletion after the
-- retention period and anonymisation of business documents and of customers and suppliers with
-- their linked documents. The server decides the company's users, the caller's right and the
-- retention itself; nothing of it is taken from the client. Every touched document gets an
-- audit entry; a deleted one leaves a tombstone so that no device brings it back, and an
-- anonymised one keeps its anonymised fields.
SET ROLE qv_verwalter;

-- Retention years and date field per kind of document. Invoices, orders and delivery notes are
-- booking records (10 years); offers, requests and complaints commercial letters (6 years).
CREATE TABLE qv.pflege_arten (
    typ text PRIMARY KEY,
    jahre integer NOT NULL,
    datums_feld text NOT NULL
);
INSERT INTO qv.pflege_arten VALUES
    ('rechnungen', 10, 'datum'),
    ('eingangs_rechnungen', 10, 'datum'),
    ('angebote', 6, 'datum'),
    ('auftraege', 6, 'datum'),
    ('anfragen', 6, 'datum'),
    ('lieferant_angebote', 6, 'datum'),
    ('bestellungen', 10, 'datum'),
    ('ausgangs_lieferscheine', 10, 'datum'),
    ('wartungsvertraege', 10, 'startDatum'),
    ('reklamationen', 6, 'datum'),
    ('retouren', 6, 'datum');

-- The document's date as local time: the kind's field, else where the stores keep it. A value
-- that is neither a timestamp nor ISO-8601 text gives none.
CREATE FUNCTION qv.pflege_datum(d jsonb, feld text) RETURNS timestamp
LANGUAGE plpgsql STABLE AS $$
DECLARE
    f text;
    v jsonb;
BEGIN
    FOREACH f IN ARRAY ARRAY[feld, 'belegdatum', 'rechnungsdatum', 'angebotsdatum',
                             'lieferdatum', 'erstelltAm'] LOOP
        v := d -> f;
        IF jsonb_typeof(v) = 'object' AND jsonb_typeof(v -> '$zeit') = 'number' THEN
            RETURN to_timestamp((v ->> '$zeit')::numeric / 1000000)
                AT TIME ZONE current_setting('TimeZone');
        ELSIF jsonb_typeof(v) = 'string' THEN
            BEGIN
                RETURN (v #>> '{}')::timestamptz AT TIME ZONE current_setting('TimeZone');
            EXCEPTION WHEN others THEN
                NULL;
            END;
        END IF;
    END LOOP;
    RETURN NULL;
END
$$;

-- Retention ends on 31 December of the document's year plus the years, 23:59:59 local time;
-- an undated document is kept.
CREATE FUNCTION qv.frist_abgelaufen(d jsonb, typ text) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
    art qv.pflege_arten;
    datum timestamp;
BEGIN
    SELECT * INTO art FROM qv.pflege_arten WHERE pflege_arten.typ = frist_abgelaufen.typ;
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    datum := qv.pflege_datum(d, art.datums_feld);
    IF datum IS NULL THEN
        RETURN false;
    END IF;
    RETURN localtimestamp > make_timestamp(extract(year FROM datum)::int + art.jahre, 12, 31,
                                           23, 59, 59);
END
$$;

-- Fields that name or reach a person; amounts, numbers, dates and tax rates stay.
CREATE FUNCTION qv.beleg_personen_felder() RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY['kundeName', 'kundenname', 'kundenName', 'kundenEmail', 'kundeEmail',
                 'kundenAdresse', 'kundenAnsprechpartner', 'kundenTelefon', 'kundenMobil',
                 'kundenStrasse', 'kundenPlz', 'kundenOrt', 'lieferantName', 'lieferantenname',
                 'lieferantEmail', 'lieferantAdresse', 'lieferantTelefon', 'ansprechpartner',
                 'email', 'telefon', 'mobil', 'fax', 'strasse', 'adresse', 'lieferadresse',
                 'rechnungsadresse', 'notiz', 'notizen', 'bemerkung', 'bemerkungen', 'vorname',
                 'nachname', 'iban', 'bic', 'kundenBestellnummer']
$$;

CREATE FUNCTION qv.person_felder() RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT qv.beleg_personen_felder() || ARRAY['firma', 'name', 'webseite', 'plz', 'ort',
        'bankName', 'umsatzsteuerId', 'steuernummer', 'geburtstag', 'lieferadressen',
        'besprechungsNotizen', 'tags']
$$;

-- The anonymised copy: stamped later than any device writes, so it wins every merge by
-- `geaendertAm`.
CREATE FUNCTION qv.anonymisiert(d jsonb, felder text[]) RETURNS jsonb
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text;
    v jsonb;
    neu jsonb := d;
BEGIN
    FOR k, v IN SELECT * FROM jsonb_each(d) LOOP
        IF k = ANY (felder) THEN
            IF jsonb_typeof(v) = 'array' THEN
                neu := jsonb_set(neu, ARRAY[k], '[]');
            ELSIF jsonb_typeof(v) = 'object' THEN
                neu := jsonb_set(neu, ARRAY[k], '{}');
            ELSIF jsonb_typeof(v) = 'string' AND v #>> '{}' <> '' THEN
                neu := jsonb_set(neu, ARRAY[k], '"[anonymisiert]"');
            END IF;
        END IF;
    END LOOP;
    RETURN neu || jsonb_build_object('anonymisiert', true, 'anonymisiertAm', qv.zeit_jetzt(),
                                     'geaendertAm', '9999-12-31T23:59:59.000');
END
$$;

-- The caller's company, role and users; a user without a company maintains his own data.
CREATE FUNCTION qv.pflegender(args jsonb, uid text, email text)
RETURNS TABLE (k text, firma_id text, uids text[], rolle text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    k := btrim(coalesce(qv.txt(args, 'lizenzSchluessel'), ''));
    IF k = '' THEN
        firma_id := '';
        uids := ARRAY[uid];
        rolle := 'einzelnutzer';
        RETURN NEXT;
        RETURN;
    END IF;
    IF qv.ist_inhaber(k, uid, email, false) THEN
        rolle := 'inhaber';
    ELSE
        rolle := coalesce(qv.txt(qv.eigener_eintrag(k, email), 'rolle'), '');
        IF rolle NOT IN ('datenpfleger', 'geschaeftsfuehrer', 'admin') THEN
            RAISE EXCEPTION 'Datenpflege ist nur für Datenpfleger, Geschäftsführer und Admin erlaubt'
                USING HINT = 'permission-denied';
        END IF;
    END IF;
    firma_id := coalesce(qv.txt(qv.dok('firmenLizenzen/' || k), 'firmaId'), '');
    SELECT coalesce(array_agg(x.u), '{}') INTO uids
    FROM jsonb_array_elements_text(
        qv.fn_lizenz_uids_abrufen(jsonb_build_object('lizenzSchluessel', k), uid, email) -> 'uids')
        AS x(u);
    RETURN NEXT;
END
$$;

CREATE FUNCTION qv.audit_schreiben(aktion text, k text, uid text, email text, rolle text,
                                   typ text, id text, d jsonb, begruendung text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    nummer text := coalesce(nullif(qv.txt(d, 'nummer'), ''), nullif(qv.txt(d, 'belegnummer'), ''),
                            nullif(qv.txt(d, 'kundennummer'), ''));
    eintrag jsonb := jsonb_build_object(
        'zeitpunkt', qv.zeit_jetzt(), 'lizenzSchluessel', k, 'aktion', aktion,
        'aufruferUid', uid, 'aufruferEmail', email, 'aufruferRolle', rolle, 'belegTyp', typ,
        'belegId', id, 'begruendung', begruendung);
BEGIN
    IF nummer IS NOT NULL THEN
        eintrag := eintrag || jsonb_build_object('belegNummer', nummer);
    END IF;
    PERFORM qv.server_setzen('dsgvo_audit/' || replace(gen_random_uuid()::text, '-', ''), eintrag);
END
$$;

-- Deletes a document, its company copy and everything below both, and leaves the tombstone;
-- or anonymises the document and its company copy.
CREATE FUNCTION qv.pflege_anwenden(p text, firma_id text, loeschen boolean, felder text[])
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    typ text := regexp_replace(p, '/[^/]*$', '');
    id text := regexp_replace(p, '^.*/', '');
    ziel text;
BEGIN
    FOREACH ziel IN ARRAY ARRAY[p, CASE WHEN firma_id = '' THEN NULL
                                        ELSE 'firmen/' || firma_id || '/' || p END] LOOP
        CONTINUE WHEN ziel IS NULL;
        IF loeschen THEN
            DELETE FROM qv.dokumente WHERE pfad = ziel OR left(pfad, length(ziel) + 1) = ziel || '/';
        ELSE
            UPDATE qv.dokumente SET daten = qv.anonymisiert(daten, felder) WHERE pfad = ziel;
        END IF;
    END LOOP;
    IF loeschen THEN
        PERFORM qv.server_setzen('dsgvo_geloescht/' || typ || '/eintraege/' || id,
            jsonb_build_object('sammlung', typ, 'id', id, 'geloeschtAm', qv.zeit_jetzt()));
    END IF;
END
$$;

CREATE FUNCTION qv.fn_beleg_aktion(args jsonb, uid text, email text, loeschen boolean)
RETURNS jsonb
LANGUAGE plpgsql AS $$
DECLARE
    wer record;
    beleg_typ text := qv.pflicht_text(args, 'belegTyp');
    beleg_id text := qv.pflicht_text(args, 'belegId');
    begruendung text := qv.pflicht_text(args, 'begruendung');
    d jsonb;
BEGIN
    SELECT * INTO wer FROM qv.pflegender(args, uid, email);
    IF NOT EXISTS (SELECT FROM qv.pflege_arten a WHERE a.typ = beleg_typ)
       OR beleg_id LIKE '%/%' THEN
        RAISE EXCEPTION 'Unbekannter Beleg: %/%', beleg_typ, beleg_id USING HINT = 'invalid-argument';
    END IF;
    d := qv.dok(beleg_typ || '/' || beleg_id);
    IF d IS NULL OR NOT coalesce(qv.txt(d, 'eigentuemerId'), '') = ANY (wer.uids) THEN
        RAISE EXCEPTION 'Beleg nicht gefunden: %/%', beleg_typ, beleg_id USING HINT = 'not-found';
    END IF;
    IF loeschen AND NOT qv.frist_abgelaufen(d, beleg_typ) THEN
        RAISE EXCEPTION 'Die Aufbewahrungsfrist läuft noch; der Beleg kann nur anonymisiert werden.'
            USING HINT = 'failed-precondition';
    END IF;
    PERFORM qv.pflege_anwenden(beleg_typ || '/' || beleg_id, wer.firma_id, loeschen,
                               qv.beleg_personen_felder());
    PERFORM qv.audit_schreiben(CASE WHEN loeschen THEN 'belegLoeschen' ELSE 'belegAnonymisieren' END,
                               wer.k, uid, email, wer.rolle, beleg_typ, beleg_id, d,
                               begruendung);
    RETURN jsonb_build_object('ok', true);
END
$$;

CREATE FUNCTION qv.fn_person_aktion(args jsonb, uid text, email text, loeschen boolean)
RETURNS jsonb
LANGUAGE plpgsql AS $$
DECLARE
    wer record;
    person_typ text := qv.pflicht_text(args, 'personTyp');
    person_id text := qv.pflicht_text(args, 'personId');
    begruendung text := qv.pflicht_text(args, 'begruendung');
    feld text;
    arten text[];
    person jsonb;
    belege jsonb := '[]';
    b jsonb;
    auftraege text[] := '{}';
    laufend integer := 0;
    aktion text := CASE WHEN loeschen THEN 'personLoeschen' ELSE 'personAnonymisieren' END;
BEGIN
    SELECT * INTO wer FROM qv.pflegender(args, uid, email);
    IF person_typ = 'kunden' THEN
        feld := 'kundeId';
        arten := ARRAY['angebote', 'auftraege', 'ausgangs_lieferscheine', 'anfragen',
                       'wartungsvertraege', 'reklamationen'];
    ELSIF person_typ = 'lieferanten' THEN
        feld := 'lieferantId';
        arten := ARRAY['bestellungen', 'eingangs_rechnungen', 'anfragen', 'lieferant_angebote',
                       'retouren'];
    ELSE
        RAISE EXCEPTION 'Unbekannte Personenart: %', person_typ USING HINT = 'invalid-argument';
    END IF;
    IF person_id LIKE '%/%' THEN
        RAISE EXCEPTION 'Ungültige Person: %', person_id USING HINT = 'invalid-argument';
    END IF;
    person := qv.dok(person_typ || '/' || person_id);
    IF person IS NULL OR NOT coalesce(qv.txt(person, 'eigentuemerId'), '') = ANY (wer.uids) THEN
        RAISE EXCEPTION 'Person nicht gefunden: %/%', person_typ, person_id USING HINT = 'not-found';
    END IF;
    SELECT coalesce(jsonb_agg(jsonb_build_object('pfad', d.pfad, 'daten', d.daten)), '[]')
    INTO belege
    FROM qv.dokumente d
    WHERE d.sammlung = ANY (arten) AND d.daten ->> feld = person_id
      AND coalesce(d.daten ->> 'eigentuemerId', '') = ANY (wer.uids);
    IF person_typ = 'kunden' THEN
        SELECT coalesce(array_agg(regexp_replace(x ->> 'pfad', '^.*/', '')), '{}') INTO auftraege
        FROM jsonb_array_elements(belege) x WHERE x ->> 'pfad' LIKE 'auftraege/%';
        SELECT belege || coalesce(jsonb_agg(jsonb_build_object('pfad', d.pfad, 'daten', d.daten)), '[]')
        INTO belege
        FROM qv.dokumente d
        WHERE d.sammlung = 'rechnungen' AND d.daten ->> 'auftragId' = ANY (auftraege)
          AND coalesce(d.daten ->> 'eigentuemerId', '') = ANY (wer.uids);
    END IF;
    IF loeschen THEN
        SELECT count(*) INTO laufend FROM jsonb_array_elements(belege) x
        WHERE NOT qv.frist_abgelaufen(x -> 'daten', regexp_replace(x ->> 'pfad', '/[^/]*$', ''));
        IF laufend > 0 THEN
            RAISE EXCEPTION 'Für % verknüpfte(n) Beleg(e) läuft die Aufbewahrungsfrist noch.', laufend
                USING HINT = 'failed-precondition';
        END IF;
    END IF;
    FOR b IN SELECT x FROM jsonb_array_elements(belege) x LOOP
        PERFORM qv.pflege_anwenden(b ->> 'pfad', wer.firma_id, loeschen, qv.beleg_personen_felder());
        PERFORM qv.audit_schreiben(aktion, wer.k, uid, email, wer.rolle,
                                   regexp_replace(b ->> 'pfad', '/[^/]*$', ''),
                                   regexp_replace(b ->> 'pfad', '^.*/', ''), b -> 'daten', begruendung);
    END LOOP;
    PERFORM qv.pflege_anwenden(person_typ || '/' || person_id, wer.firma_id, loeschen,
                               qv.person_felder());
    PERFORM qv.audit_schreiben(aktion, wer.k, uid, email, wer.rolle, person_typ, person_id, person,
                               begruendung);
    RETURN jsonb_build_object('anzahlBelege', jsonb_array_length(belege));
END
$$;

-- The functions join the callable ones; every other name goes on to the functions before.
ALTER FUNCTION qv.aufrufen(text, jsonb) RENAME TO aufrufen_vor_datenpflege;
CREATE FUNCTION qv.aufrufen(name text, args jsonb) RETURNS jsonb
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    u text := session_user::text;
    e text;
    a jsonb := CASE WHEN jsonb_typeof(args) = 'object' THEN args ELSE '{}' END;
BEGIN
    IF name NOT IN ('belegLoeschen', 'belegAnonymisieren', 'personLoeschen',
                    'personAnonymisieren', 'accountLoeschen') THEN
        RETURN qv.aufrufen_vor_datenpflege(name, args);
    END IF;
    PERFORM set_config('qv.im_auftrag', '', true);
    SELECT email INTO e FROM qv.konten WHERE uid = u;
    IF e IS NULL THEN
        RAISE EXCEPTION 'Nicht angemeldet' USING HINT = 'unauthenticated';
    END IF;
    IF name = 'belegLoeschen' THEN
        RETURN qv.fn_beleg_aktion(a, u, e, true);
    ELSIF name = 'belegAnonymisieren' THEN
        RETURN qv.fn_beleg_aktion(a, u, e, false);
    ELSIF name = 'personLoeschen' THEN
        RETURN qv.fn_person_aktion(a, u, e, true);
    ELSIF name = 'personAnonymisieren' THEN
        RETURN qv.fn_person_aktion(a, u, e, false);
    END IF;
    RAISE EXCEPTION 'Kontolöschung ist noch nicht eingerichtet' USING HINT = 'failed-precondition';
END
$$;
REVOKE EXECUTE ON FUNCTION qv.aufrufen(text, jsonb) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION qv.aufrufen(text, jsonb) TO qv_nutzer;
REVOKE EXECUTE ON FUNCTION qv.fn_beleg_aktion(jsonb, text, text, boolean),
    qv.fn_person_aktion(jsonb, text, text, boolean), qv.pflege_anwenden(text, text, boolean, text[]),
    qv.audit_schreiben(text, text, text, text, text, text, text, jsonb, text),
    qv.pflegender(jsonb, text, text) FROM PUBLIC;

-- What data maintenance left: a deleted record never comes back from a device that still holds
-- it, the personal fields of an anonymised one stay anonymised.
CREATE FUNCTION qv.datenschutz_sperre(s text, id text, vorher jsonb, nachher jsonb) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text;
    v jsonb;
BEGIN
    IF id <> '' AND qv.dok('dsgvo_geloescht/' || s || '/eintraege/' || id) IS NOT NULL THEN
        RETURN 'Dieser Datensatz wurde im Rahmen der Datenpflege gelöscht';
    END IF;
    IF vorher IS NULL OR coalesce(vorher -> 'anonymisiert', 'false') <> 'true' THEN
        RETURN NULL;
    END IF;
    FOR k, v IN SELECT * FROM jsonb_each(vorher) LOOP
        IF v = '"[anonymisiert]"' AND (nachher -> k) IS DISTINCT FROM v THEN
            RETURN 'Anonymisierte Angaben bleiben anonymisiert';
        END IF;
    END LOOP;
    IF coalesce(nachher -> 'anonymisiert', 'false') <> 'true' THEN
        RETURN 'Anonymisierte Angaben bleiben anonymisiert';
    END IF;
    RETURN NULL;
END
$$;

-- The rules gain the audit log's readers and the lock of deleted and anonymised records; every
-- other case goes on to the rules before.
-- The form with the time is the one every other form, the policies and the query check end in.
ALTER FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    RENAME TO regel_verweigert_vor_datenpflege;
CREATE FUNCTION qv.regel_verweigert(uid text, email text, server boolean, zugriff text, p text,
                                    vorher jsonb, nachher jsonb, jetzt bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    teile text[] := string_to_array(p, '/');
    k text;
    rolle text;
    sperre text;
BEGIN
    IF server OR uid = '' THEN
        RETURN qv.regel_verweigert_vor_datenpflege(uid, email, server, zugriff, p, vorher, nachher, jetzt);
    END IF;
    IF cardinality(teile) = 2 AND teile[1] = 'dsgvo_audit' AND zugriff = 'lesen' THEN
        k := coalesce(qv.txt(vorher, 'lizenzSchluessel'), '');
        IF k = '' THEN
            RETURN CASE WHEN qv.txt(vorher, 'aufruferUid') = uid THEN NULL
                        ELSE 'Kein Lesezugriff' END;
        END IF;
        IF qv.ist_admin(k, uid, email, false) THEN
            RETURN NULL;
        END IF;
        rolle := qv.txt(qv.eigener_eintrag(k, email), 'rolle');
        RETURN CASE WHEN rolle IN ('datenpfleger', 'geschaeftsfuehrer') THEN NULL
                    ELSE 'Kein Lesezugriff' END;
    END IF;
    IF zugriff IN ('anlegen', 'aendern') THEN
        IF cardinality(teile) = 2 AND EXISTS (SELECT FROM qv.bereiche b WHERE b.sammlung = teile[1]) THEN
            sperre := qv.datenschutz_sperre(teile[1], teile[2], vorher, nachher);
        ELSIF cardinality(teile) = 4 AND teile[1] = 'firmen'
              AND EXISTS (SELECT FROM qv.bereiche b WHERE b.sammlung = teile[3]) THEN
            sperre := qv.datenschutz_sperre(teile[3], teile[4], vorher, nachher);
        END IF;
        IF sperre IS NOT NULL THEN
            RETURN sperre;
        END IF;
    END IF;
    RETURN qv.regel_verweigert_vor_datenpflege(uid, email, server, zugriff, p, vorher, nachher, jetzt);
END
$$;

-- Like every rule, it sees every document: no account calls it but through the rules.
REVOKE EXECUTE ON FUNCTION qv.regel_verweigert(text, text, boolean, text, text, jsonb, jsonb, bigint)
    FROM PUBLIC;

RESET ROLE;
