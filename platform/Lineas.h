#pragma once
// Walks a text line by line, the way the suite's small keyword and log files are read.

#include <string_view>

namespace lineas {

// Calls f(line) for each line of the text, without its "\n" or a trailing "\r"; the last
// line counts even when the text does not end with a line break. f returns false to stop.
template <class F>
void paraCada(std::string_view texto, F&& f) {
  for (size_t p = 0; p < texto.size();) {
    size_t fin = texto.find('\n', p);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view linea = texto.substr(p, fin - p);
    p = fin + 1;
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    if (!f(linea)) return;
  }
}

}  // namespace lineas
