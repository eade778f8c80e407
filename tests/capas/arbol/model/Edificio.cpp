#include "model/Edificio.h"
#include "core/Base.h"
  #  include "reports/Informe.h"
