// The native methods of the Java class pivr2.nucleo.cpp.Jorvel. Every array and path the
// host passes is checked before anything is taken from it: a missing or short one throws
// IllegalArgumentException and nothing is written, so a wrong call can never write past
// the end of a Java array.
#include <jni.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "jorvel/LeeFicheroMeteoDOE2.h"
#include "jorvel/LeeRegistroZona.h"
#include "jorvel/LittleEndian.h"

namespace {

void lanza(JNIEnv* env, const std::string& mensaje) {
  jclass clase = env->FindClass("java/lang/IllegalArgumentException");
  if (clase) env->ThrowNew(clase, mensaje.c_str());
}

// True when the array is there and holds at least 'minimo' elements; otherwise the
// exception is thrown, naming the parameter.
bool compruebaArray(JNIEnv* env, jarray a, jsize minimo, const char* nombre) {
  if (!a || env->GetArrayLength(a) < minimo) {
    lanza(env, std::string("Jorvel: ") + nombre + " debe tener al menos " + std::to_string(minimo) + " elementos");
    return false;
  }
  return true;
}

// Elements taken in order and given back in the same order with copy-back (mode 0).
class Elementos {
 public:
  explicit Elementos(JNIEnv* env) : env_(env) {}
  ~Elementos() {
    for (const auto& e : tomados_) {
      if (e.flotantes) env_->ReleaseFloatArrayElements(static_cast<jfloatArray>(e.array), static_cast<jfloat*>(e.datos), 0);
      else env_->ReleaseIntArrayElements(static_cast<jintArray>(e.array), static_cast<jint*>(e.datos), 0);
    }
  }
  Elementos(const Elementos&) = delete;
  Elementos& operator=(const Elementos&) = delete;

  float* flotantes(jfloatArray a) {
    jfloat* p = env_->GetFloatArrayElements(a, nullptr);
    if (p) tomados_.push_back({a, p, true});
    return p;
  }
  std::int32_t* enteros(jintArray a) {
    jint* p = env_->GetIntArrayElements(a, nullptr);
    if (p) tomados_.push_back({a, p, false});
    return reinterpret_cast<std::int32_t*>(p);
  }

 private:
  struct Tomado {
    jarray array;
    void* datos;
    bool flotantes;
  };
  JNIEnv* env_;
  std::vector<Tomado> tomados_;
};

// The path's characters, given back when the holder goes.
class Ruta {
 public:
  Ruta(JNIEnv* env, jstring s) : env_(env), s_(s), c_(s ? env->GetStringUTFChars(s, nullptr) : nullptr) {}
  ~Ruta() {
    if (c_) env_->ReleaseStringUTFChars(s_, c_);
  }
  Ruta(const Ruta&) = delete;
  Ruta& operator=(const Ruta&) = delete;
  const char* c() const { return c_; }

 private:
  JNIEnv* env_;
  jstring s_;
  const char* c_;
};

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_pivr2_nucleo_cpp_Jorvel_leeMeteoBinDOE2(
    JNIEnv* env, jclass, jstring fichero, jfloatArray situacion, jintArray mes, jfloatArray dia, jfloatArray hora,
    jfloatArray seca, jfloatArray humeda, jfloatArray directaNormal, jfloatArray globalHorizontal,
    jfloatArray humedad, jfloatArray nubes, jfloatArray presion, jfloatArray temperaturaSuelo,
    jfloatArray velocidadViento, jfloatArray direccionViento) {
  using jorvel::kHorasAno;
  if (!fichero) {
    lanza(env, "Jorvel: falta el nombre del fichero climático");
    return;
  }
  const jarray horarios[] = {mes,     dia,   hora,    seca,           humeda,          directaNormal, globalHorizontal,
                             humedad, nubes, presion, velocidadViento, direccionViento};
  if (!compruebaArray(env, situacion, 3, "la situación")) return;
  for (jarray a : horarios)
    if (!compruebaArray(env, a, kHorasAno, "cada serie horaria")) return;
  if (!compruebaArray(env, temperaturaSuelo, 12, "la temperatura del suelo")) return;

  // The path first and given back last; the arrays in parameter order, given back in it.
  Ruta ruta(env, fichero);
  if (!ruta.c()) return;
  Elementos e(env);
  float* pSituacion = e.flotantes(situacion);
  std::int32_t* pMes = e.enteros(mes);
  float* p[12] = {};
  jfloatArray series[] = {dia,     hora,  seca,    humeda,           directaNormal,  globalHorizontal,
                          humedad, nubes, presion, temperaturaSuelo, velocidadViento, direccionViento};
  bool todos = pSituacion && pMes;
  for (int i = 0; i < 12 && todos; ++i) todos = (p[i] = e.flotantes(series[i])) != nullptr;
  if (!todos) return;  // out of memory: the exception is pending already
  jorvel::LeeFicheroMeteoDOE2(ruta.c(), pSituacion, pMes, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9],
                              p[10], p[11]);
}

JNIEXPORT jint JNICALL Java_pivr2_nucleo_cpp_Jorvel_leeNumeroZonasTarvo(JNIEnv* env, jclass, jstring fichero) {
  if (!fichero) return -1;
  Ruta ruta(env, fichero);
  if (!ruta.c()) return -1;
  return jorvel::LeeNumeroRegistrosZona(ruta.c());
}

JNIEXPORT jstring JNICALL Java_pivr2_nucleo_cpp_Jorvel_leeZonaTarvo(
    JNIEnv* env, jclass, jstring fichero, jint indice, jfloatArray superficieVolumen, jint /*multiplicador*/,
    jfloatArray denominador, jfloatArray numerador, jfloatArray uaExterior, jintArray adyacentes,
    jfloatArray uaAdyacentes, jobjectArray nombresAdyacentes, jintArray calefaccion, jintArray refrigeracion,
    jfloatArray carga, jfloatArray latente, jfloatArray temperatura, jfloatArray consignaRefrigeracion,
    jfloatArray consignaCalefaccion, jfloatArray caudal) {
  namespace w = jorvel::palabrazona;
  using jorvel::kHorasAno;
  if (!fichero) {
    lanza(env, "Jorvel: falta el nombre del fichero de zonas");
    return nullptr;
  }
  if (!compruebaArray(env, superficieVolumen, 2, "la superficie y el volumen") ||
      !compruebaArray(env, denominador, 2, "el denominador") ||
      !compruebaArray(env, numerador, w::kNumeradores, "el numerador") ||
      !compruebaArray(env, uaExterior, 1, "el UA exterior") ||
      !compruebaArray(env, adyacentes, 1, "el número de adyacentes") ||
      !compruebaArray(env, uaAdyacentes, 0, "el UA de las adyacentes") ||
      !compruebaArray(env, nombresAdyacentes, 0, "los nombres de las adyacentes"))
    return nullptr;
  for (jarray a : {static_cast<jarray>(calefaccion), static_cast<jarray>(refrigeracion), static_cast<jarray>(carga),
                   static_cast<jarray>(latente), static_cast<jarray>(temperatura),
                   static_cast<jarray>(consignaRefrigeracion), static_cast<jarray>(consignaCalefaccion),
                   static_cast<jarray>(caudal)})
    if (!compruebaArray(env, a, kHorasAno, "cada serie horaria")) return nullptr;

  std::vector<unsigned char> registro(jorvel::kBytesRegistroZona);
  bool leido = false;
  {
    Ruta ruta(env, fichero);
    if (!ruta.c()) return nullptr;
    leido = jorvel::LeeRegistroZona(ruta.c(), indice, registro.data());
  }
  // Nothing is copied from a record that was not read; the name is then empty.
  if (!leido) return env->NewStringUTF("");

  // The record's count of adjacent zones, kept to the room the record has; arrays too
  // short for it are refused before anything is written.
  const std::int32_t n = std::clamp(jorvel::entero(registro.data() + 4 * w::kAdyacentes), 0, jorvel::kMaximoAdyacentes);
  if (!compruebaArray(env, uaAdyacentes, n, "el UA de las adyacentes") ||
      !compruebaArray(env, nombresAdyacentes, n, "los nombres de las adyacentes"))
    return nullptr;

  auto palabraF = [&](int k) { return jorvel::flotante(registro.data() + 4 * static_cast<size_t>(k)); };
  auto palabraI = [&](int k) { return jorvel::entero(registro.data() + 4 * static_cast<size_t>(k)); };
  {
    Elementos e(env);
    float* pSV = e.flotantes(superficieVolumen);
    float* pDen = pSV ? e.flotantes(denominador) : nullptr;
    float* pNum = pDen ? e.flotantes(numerador) : nullptr;
    float* pUA = pNum ? e.flotantes(uaExterior) : nullptr;
    std::int32_t* pN = pUA ? e.enteros(adyacentes) : nullptr;
    float* pUAAdy = pN ? e.flotantes(uaAdyacentes) : nullptr;
    std::int32_t* pCal = pUAAdy ? e.enteros(calefaccion) : nullptr;
    std::int32_t* pRef = pCal ? e.enteros(refrigeracion) : nullptr;
    jfloatArray horarias[] = {carga, latente, temperatura, consignaRefrigeracion, consignaCalefaccion, caudal};
    const int inicios[] = {w::kCarga, w::kLatente, w::kTemperatura, w::kConsignaRefrigeracion,
                           w::kConsignaCalefaccion, w::kCaudal};
    float* pHor[6] = {};
    bool todos = pRef != nullptr;
    for (int i = 0; i < 6 && todos; ++i) todos = (pHor[i] = e.flotantes(horarias[i])) != nullptr;
    if (!todos) return nullptr;  // out of memory: the exception is pending already

    pSV[0] = palabraF(w::kSuperficie);
    pSV[1] = palabraF(w::kVolumen);
    for (int i = 0; i < 2; ++i) pDen[i] = palabraF(w::kDenominador + i);
    for (int i = 0; i < w::kNumeradores; ++i) pNum[i] = palabraF(w::kNumerador + i);
    pUA[0] = palabraF(w::kUAExterior);
    pN[0] = n;
    for (int i = 0; i < n; ++i) {
      pUAAdy[i] = palabraF(w::kUAAdyacentes + i);
      const std::string nombre = jorvel::TextoModificadoUtf8(
          registro.data() + jorvel::kInicioNombresAdyacentes + jorvel::kBytesNombreAdyacente * i,
          jorvel::kBytesNombreAdyacente);
      jstring s = env->NewStringUTF(nombre.c_str());
      if (!s) return nullptr;
      env->SetObjectArrayElement(nombresAdyacentes, i, s);
      env->DeleteLocalRef(s);
      if (env->ExceptionCheck()) return nullptr;  // a String[] of another element type
    }
    for (int h = 0; h < kHorasAno; ++h) {
      pCal[h] = palabraI(w::kCalefaccion + h);
      pRef[h] = palabraI(w::kRefrigeracion + h);
      for (int i = 0; i < 6; ++i) pHor[i][h] = palabraF(inicios[i] + h);
    }
  }
  const std::string nombre = jorvel::TextoModificadoUtf8(registro.data(), jorvel::kNombreZona);
  return env->NewStringUTF(nombre.c_str());
}

}  // extern "C"
