#pragma once

#include "models/elemente/KatalogVorlage.h"
