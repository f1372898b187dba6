-- Customers and suppliers are the company's business partners: a member writes one under the
-- company's key only with the right of its module, as the client asks before every write and
-- as the embedded home's rules say.

SET ROLE qv_verwalter;

UPDATE qv.bereiche SET schreiben_mit_modulrecht = true WHERE sammlung IN ('kunden', 'lieferanten');

RESET ROLE;
