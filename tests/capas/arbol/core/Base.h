#pragma once
#include <string>
#include "core/Base.h"
#include "model/Edificio.h"
