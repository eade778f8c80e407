#pragma once
// The words a shell line puts before an outside host's command (the C caller, the Java
// VM): in a sanitizer build the compiler's sanitizer runtime preloaded, as a host built
// without it must have it to load our instrumented libraries, so that those are checked
// and not the host's set-up; nothing otherwise. SUITE_SANITIZER_PRELOAD comes from the
// build (suite_tests HOST_PRELOAD).
#include <string>

inline std::string entornoHospedador() {
  const std::string runtime = SUITE_SANITIZER_PRELOAD;
  if (runtime.empty()) return "";
  return "LD_PRELOAD='" + runtime + "'";
}
