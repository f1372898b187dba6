#!/usr/bin/env bash
# Makes a company's licence on a company server for the owner's account: the licence document,
# the company with the owner as its first member, and his membership. The owner signs up in the
# application first; afterwards he finds the member administration under Settings → Firma.
#
# Usage: scripts/firmenlizenz-anlegen.sh "<libpq connection string of a superuser>" \
#            <owner's e-mail> <company name> [planer|handwerksbetrieb|grosshandel] [places]
#   e.g. scripts/firmenlizenz-anlegen.sh "host=/var/run/postgresql dbname=quorvane user=postgres" \
#            inhaber@lichtbau.de "Lichtbau GmbH" handwerksbetrieb 10
set -euo pipefail
verbindung="${1:?Verbindung fehlt, z. B. \"host=/var/run/postgresql dbname=quorvane user=postgres\"}"
email="${2:?E-Mail-Adresse des Inhabers fehlt}"
name="${3:?Firmenname fehlt}"
branche="${4:-planer}"
plaetze="${5:-50}"
if ! [[ "$plaetze" =~ ^[0-9]{1,5}$ ]]; then
    echo "Plätze: eine Zahl von 1 bis 10000" >&2
    exit 2
fi

# The values reach the statement as quoted literals of psql's own variables, never as SQL text.
PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" psql -X -q -At -v ON_ERROR_STOP=1 \
    -v email="$email" -v name="$name" -v branche="$branche" -v plaetze="$plaetze" \
    "$verbindung" <<'SQL'
SELECT 'Firmenlizenz ' || (l ->> 'lizenzSchluessel') || ' angelegt (Firma ' || (l ->> 'firmaId') || ')'
FROM qv.firmenlizenz_anlegen(:'email', :'name', :'branche', (:'plaetze')::integer) AS l;
SQL
