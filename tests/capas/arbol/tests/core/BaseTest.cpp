#include "reports/Informe.h"
