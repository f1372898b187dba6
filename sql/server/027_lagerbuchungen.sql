-- Stock movements are records of their own, one per booking, so that the stock follows from
-- them and two devices booking at once both count. A member writes stock articles and bookings
-- under the company's key only with the stock module's right, as the rights matrix gives it.

SET ROLE qv_verwalter;

INSERT INTO qv.bereiche (sammlung, modul, lese_liste_darf_schreiben, unter_fuer_leser,
                         schreiben_mit_modulrecht)
VALUES ('lager_buchungen', 'lager', false, '{}', true);
UPDATE qv.bereiche SET schreiben_mit_modulrecht = true WHERE sammlung = 'lager_artikel';

RESET ROLE;
