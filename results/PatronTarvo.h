#pragma once
// Numbers shown with a pattern ("0", "0.0", "0.00"): rounded half away from zero on the
// value's shortest decimal text, so a float 12.35 shows "12.4" as it reads, and written
// with the regional decimal separator.
#include <string>

namespace patrontarvo {

std::string Formatea(float valor, int decimales);
std::string Formatea(double valor, int decimales);

}  // namespace patrontarvo
