#include "reports/Informe.h"
#include "model/Edificio.h"
#include "core/Base.h"
