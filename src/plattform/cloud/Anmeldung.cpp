#include "plattform/cloud/Anmeldung.h"
