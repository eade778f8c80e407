#include "TrabajoPrueba.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string& directorio() {
  static std::string d;
  return d;
}

// A picture a test left for a person to look at; the user guide's own pictures come
// with every installation a test copies from data/ and are not such.
bool capturaDePrueba(const fs::path& p) {
  if (p.extension() != ".png") return false;
  for (const fs::path& parte : p)
    if (parte == "ayuda") return false;
  return true;
}

// Scratch directories go when the process ends, unless they hold a picture left
// for a person to look at.
void limpia() {
  std::error_code ec;
  const std::string& d = directorio();
  if (d.empty() || std::getenv("SUITE_KEEP_WORK")) return;
  for (auto it = fs::recursive_directory_iterator(d, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (capturaDePrueba(it->path())) return;
  fs::remove_all(d, ec);
}

// The programs make the registry's stand-in at first start: tests never make it in the
// configuration folder of the person running them.
[[maybe_unused]] const bool configuracionDePrueba = [] {
  return setenv("XDG_CONFIG_HOME", SUITE_TEST_WORK_BASE "/configuracion-usuario", 1) == 0;
}();

}  // namespace

const char* suite_directorio_trabajo() {
  std::string& d = directorio();
  if (d.empty()) {
    std::string suite = "global";
    if (const auto* t = ::testing::UnitTest::GetInstance()->current_test_suite()) suite = t->name();
    for (char& c : suite)
      if (c == '/') c = '_';
    d = std::string(SUITE_TEST_WORK_BASE) + "/" + suite + "-" + std::to_string(::getpid());
    std::error_code ec;
    fs::create_directories(d, ec);
    std::atexit(limpia);
  }
  return d.c_str();
}
