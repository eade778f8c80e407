// A stand-in for a child program in tests. It appends its call to "llamadas.txt" in its
// working folder (one line: program name, working folder and each argument, separated by
// '|'), then follows the script "<name>.<n>.guion" of its n-th call (or "<name>.guion"):
//   escribe <path> <text>   writes the text (and a line end) to the file
//   borra <path>            removes the file
//   copia <path> <target>   copies the file over the target
//   codigo <n>              the exit code (0 when none is given)
//   antepone <path> <text>  puts the text and a CRLF before the file's content
//   trunca <path> <n>       cuts the file to its first n bytes
//   error <text>            writes the text (and a line end) on standard error
// Paths are relative to the working folder; "$1" stands for the first argument. A path in
// "datos/", "resultados/" or "temporal/" lies in the project's folder the calculation hands down
// (BRIMSEL_QYT_CARPETA_PROYECTO), as the engine's and the generator's do.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string delProyecto(const std::string& ruta) {
  const char* carpeta = std::getenv("BRIMSEL_QYT_CARPETA_PROYECTO");
  if (!carpeta || !*carpeta) return ruta;
  for (const char* raiz : {"datos/", "resultados/", "temporal/"}) {
    const std::string r = raiz;
    if (ruta.rfind(r, 0) == 0) {
      fs::create_directories(r + carpeta);
      return r + carpeta + "/" + ruta.substr(r.size());
    }
  }
  return ruta;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string nombre = fs::path(argv[0]).filename().string();
  int llamada = 1;
  {
    std::ifstream previas("llamadas.txt");
    std::string linea;
    while (std::getline(previas, linea))
      if (linea.rfind(nombre + "|", 0) == 0) ++llamada;
  }
  {
    std::ofstream registro("llamadas.txt", std::ios::app);
    registro << nombre << '|' << fs::current_path().string();
    for (int i = 1; i < argc; ++i) registro << '|' << argv[i];
    registro << '\n';
  }
  std::ifstream guion(nombre + "." + std::to_string(llamada) + ".guion");
  if (!guion) guion.open(nombre + ".guion");
  int codigo = 0;
  std::string linea;
  while (std::getline(guion, linea)) {
    std::istringstream l(linea);
    std::string orden, ruta;
    l >> orden >> ruta;
    if (ruta == "$1" && argc > 1) ruta = argv[1];
    ruta = delProyecto(ruta);
    if (orden == "codigo") {
      codigo = std::stoi(ruta);
    } else if (orden == "copia") {
      std::string destino;
      l >> destino;
      destino = delProyecto(destino);
      std::error_code ec;
      fs::copy_file(ruta, destino, fs::copy_options::overwrite_existing, ec);
    } else if (orden == "borra") {
      std::error_code ec;
      fs::remove(ruta, ec);
    } else if (orden == "antepone") {
      std::string texto;
      std::getline(l >> std::ws, texto);
      std::ifstream entrada(ruta, std::ios::binary);
      std::ostringstream antes;
      antes << entrada.rdbuf();
      entrada.close();
      std::ofstream(ruta, std::ios::binary) << texto << "\r\n" << antes.str();
    } else if (orden == "trunca") {
      std::size_t n = 0;
      l >> n;
      std::error_code ec;
      fs::resize_file(ruta, n, ec);
    } else if (orden == "error") {
      std::string texto;
      std::getline(l >> std::ws, texto);
      std::cerr << ruta << (texto.empty() ? "" : " ") << texto << '\n';
    } else if (orden == "escribe") {
      std::string texto;
      std::getline(l >> std::ws, texto);
      std::ofstream(ruta, std::ios::binary) << texto << '\n';
    }
  }
  return codigo;
}
