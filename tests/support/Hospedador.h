#pragma once
// The words a shell line puts before an outside host's command (the C caller, the Java
// VM): in a sanitizer build the compiler's sanitizer runtime preloaded, as a host built
// without it must have it to load our instrumented libraries, so that those are checked
// and not the host's set-up; nothing otherwise. SUITE_SANITIZER_PRELOAD comes from the
// build (suite_tests HOST_PRELOAD).
#include <string>

// conFugas false: a host whose exit LeakSanitizer cannot survey (the Java VM leaves dozens
// of its own blocks at exit, and a suppression naming libjvm.so would also hide ours, which
// it calls); memory errors are still caught there, and the library's own leaks by the tests
// that link it.
inline std::string entornoHospedador(bool conFugas = true) {
  const std::string runtime = SUITE_SANITIZER_PRELOAD;
  if (runtime.empty()) return "";
  // The runtime's options a sanitizer build's own programs carry built in
  // (SupresionesLsan.cpp.in), which a host does not; the caller's ASAN_OPTIONS come after.
  return "LD_PRELOAD='" + runtime + "' ASAN_OPTIONS=\"intercept_tls_get_addr=0" +
         (conFugas ? "" : ":detect_leaks=0") + ":$ASAN_OPTIONS\"";
}
