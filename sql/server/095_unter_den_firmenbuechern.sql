-- What is stored below one of the company's books (a customer's meeting transcripts, a
-- supplier's activities and change log) is part of that record: whoever may change the record
-- writes, changes and deletes it, so an active member with the module's right "bearbeiten"
-- writes below the owner's customer as he changes the customer, as the embedded home decides.
-- Below a company copy a member writes only once he has joined, as for the records.
--
-- A member's rights and his state come from one and the same member record: an invitation
-- left open for his address beside his active record grants nothing (before, any active record
-- admitted him and the rights were those of whichever record came first).

SET ROLE qv_verwalter;

CREATE FUNCTION qv.schreibt_fuer_firma(k text, uid text, email text, server boolean)
RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT uid <> '' AND k <> ''
       AND (qv.ist_inhaber(k, uid, email, server)
            OR coalesce(qv.txt(qv.eigener_eintrag(k, email), 'status') = 'aktiv', false))
$$;

CREATE OR REPLACE FUNCTION qv.firma_schreibt(satz jsonb, s text, recht text, uid text, email text,
                                             server boolean) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT satz IS NOT NULL AND uid <> '' AND coalesce(qv.txt(satz, 'lizenzSchluessel'), '') <> ''
       AND EXISTS (SELECT FROM qv.bereiche b
                   WHERE b.sammlung = s AND b.schreiben_mit_modulrecht AND b.modul <> '')
       AND qv.schreibt_fuer_firma(qv.txt(satz, 'lizenzSchluessel'), uid, email, server)
       AND qv.darf(qv.txt(satz, 'lizenzSchluessel'), uid, email, server,
                   (SELECT b.modul FROM qv.bereiche b WHERE b.sammlung = s), recht)
$$;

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
    IF NOT qv.darf_schreiben(eltern, s, uid)
       AND NOT qv.firma_schreibt(eltern, s, 'bearbeiten', uid, email, server) THEN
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

CREATE OR REPLACE FUNCTION qv.firma(zugriff text, teile text[], vorher jsonb, nachher jsonb,
                                    uid text, email text, server boolean) RETURNS text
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
        IF zugriff <> 'lesen' AND NOT server AND NOT qv.schreibt_fuer_firma(k, uid, email, server) THEN
            RETURN 'Erst nach der Anmeldung schreibt ein Mitglied für die Firma';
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
REVOKE EXECUTE ON FUNCTION qv.schreibt_fuer_firma(text, text, text, boolean) FROM PUBLIC;
-- The member's path runs inside the server's functions; called by an account with forged
-- arguments (another's uid, the server's mark) its parts would answer for anyone.
REVOKE EXECUTE ON FUNCTION qv.darf(text, text, text, boolean, text, text),
    qv.ist_inhaber(text, text, text, boolean), qv.ist_mitglied(text, text, text, boolean),
    qv.eigener_eintrag(text, text),
    qv.bereichs_satz(text, text, jsonb, jsonb, text, text, text, boolean),
    qv.unter_satz(text, text[], jsonb, text, text, boolean),
    qv.spiegel_satz(text, text[], jsonb, jsonb, text, text, boolean),
    qv.firma(text, text[], jsonb, jsonb, text, text, boolean),
    qv.firma_ohne_unterkopien(text, text[], jsonb, jsonb, text, text, boolean) FROM PUBLIC;
