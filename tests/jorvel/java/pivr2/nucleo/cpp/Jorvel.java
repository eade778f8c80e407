package pivr2.nucleo.cpp;

import java.io.DataOutputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;

/**
 * The host side of libJorvel.so as the systems simulator declares it, with a small
 * command line for the tests: each command fills the arrays (first set to a marker
 * value, so untouched elements show) and writes them to a dump file, big-endian.
 *
 *   java -Xcheck:jni -cp classes pivr2.nucleo.cpp.Jorvel libJorvel.so meteo file dump
 *   ... zonas file                   prints the count
 *   ... zona file index dump [n]     n: length of the adjacent-zone arrays (100)
 *   ... cortos file                  undersized arrays and missing paths
 */
public class Jorvel {
  public static native void leeMeteoBinDOE2(String fichero, float[] situacion, int[] mes, float[] dia,
      float[] hora, float[] seca, float[] humeda, float[] directaNormal, float[] global, float[] humedad,
      float[] nubes, float[] presion, float[] temperaturaSuelo, float[] velocidad, float[] direccion);

  public static native int leeNumeroZonasTarvo(String fichero);

  public static native String leeZonaTarvo(String fichero, int indice, float[] superficieVolumen,
      int multiplicador, float[] denominador, float[] numerador, float[] uaExterior, int[] adyacentes,
      float[] uaAdyacentes, String[] nombresAdyacentes, int[] calefaccion, int[] refrigeracion,
      float[] carga, float[] latente, float[] temperatura, float[] consignaRefrigeracion,
      float[] consignaCalefaccion, float[] caudal);

  static final float MARCA = -7777.0f;
  static final int HORAS = 8760;

  static float[] f(int n) {
    float[] a = new float[n];
    Arrays.fill(a, MARCA);
    return a;
  }

  static int[] i(int n) {
    int[] a = new int[n];
    Arrays.fill(a, -7777);
    return a;
  }

  static void vuelca(DataOutputStream s, float[] a) throws IOException {
    s.writeInt(a.length);
    for (float v : a) s.writeFloat(v);
  }

  static void vuelca(DataOutputStream s, int[] a) throws IOException {
    s.writeInt(a.length);
    for (int v : a) s.writeInt(v);
  }

  static void vuelca(DataOutputStream s, String t) throws IOException {
    if (t == null) {
      s.writeInt(-1);
      return;
    }
    byte[] b = t.getBytes(StandardCharsets.UTF_8);
    s.writeInt(b.length);
    s.write(b);
  }

  static void meteo(String fichero, String destino) throws IOException {
    float[] situacion = f(3), dia = f(HORAS), hora = f(HORAS), seca = f(HORAS), humeda = f(HORAS),
        directa = f(HORAS), global = f(HORAS), humedad = f(HORAS), nubes = f(HORAS), presion = f(HORAS),
        suelo = f(12), velocidad = f(HORAS), direccion = f(HORAS);
    int[] mes = i(HORAS);
    leeMeteoBinDOE2(fichero, situacion, mes, dia, hora, seca, humeda, directa, global, humedad, nubes, presion,
        suelo, velocidad, direccion);
    try (DataOutputStream s = new DataOutputStream(new FileOutputStream(destino))) {
      vuelca(s, situacion);
      vuelca(s, mes);
      for (float[] a : new float[][] {dia, hora, seca, humeda, directa, global, humedad, nubes, presion, suelo,
               velocidad, direccion})
        vuelca(s, a);
    }
  }

  static void zona(String fichero, int indice, String destino, int n) throws IOException {
    float[] sv = f(2), den = f(2), num = f(24), ua = f(1), uaAdy = f(n), carga = f(HORAS), latente = f(HORAS),
        temperatura = f(HORAS), consRef = f(HORAS), consCal = f(HORAS), caudal = f(HORAS);
    int[] ady = i(1), cal = i(HORAS), ref = i(HORAS);
    String[] nombres = new String[n];
    String nombre = leeZonaTarvo(fichero, indice, sv, 12345, den, num, ua, ady, uaAdy, nombres, cal, ref, carga,
        latente, temperatura, consRef, consCal, caudal);
    try (DataOutputStream s = new DataOutputStream(new FileOutputStream(destino))) {
      vuelca(s, nombre);
      vuelca(s, sv);
      vuelca(s, den);
      vuelca(s, num);
      vuelca(s, ua);
      vuelca(s, ady);
      vuelca(s, uaAdy);
      s.writeInt(nombres.length);
      for (String t : nombres) vuelca(s, t);
      vuelca(s, cal);
      vuelca(s, ref);
      for (float[] a : new float[][] {carga, latente, temperatura, consRef, consCal, caudal}) vuelca(s, a);
    }
    System.out.println("nombre " + (nombre.equals("Sal\u00f3n") ? "Salon intacto" : nombre.isEmpty() ? "vacio" : "otro"));
  }

  interface Llamada {
    void ejecuta();
  }

  static void prueba(String que, Llamada l) {
    try {
      l.ejecuta();
      System.out.println(que + ": sin excepción");
    } catch (IllegalArgumentException e) {
      System.out.println(que + ": IllegalArgumentException");
    }
  }

  static void cortos(String meteo, String zonas) {
    final float[] h = f(HORAS);
    final int[] hi = i(HORAS);
    prueba("meteo corta", () -> leeMeteoBinDOE2(meteo, f(3), hi, h, h, h, h, h, h, h, h, f(HORAS - 1), f(12), h, h));
    prueba("meteo suelo", () -> leeMeteoBinDOE2(meteo, f(3), hi, h, h, h, h, h, h, h, h, h, f(11), h, h));
    prueba("meteo nula", () -> leeMeteoBinDOE2(meteo, null, hi, h, h, h, h, h, h, h, h, h, f(12), h, h));
    prueba("meteo sin ruta", () -> leeMeteoBinDOE2(null, f(3), hi, h, h, h, h, h, h, h, h, h, f(12), h, h));
    prueba("zona numerador", () -> leeZonaTarvo(zonas, 0, f(2), 0, f(2), f(23), f(1), i(1), f(100),
        new String[100], hi, hi, h, h, h, h, h, h));
    prueba("zona adyacentes", () -> leeZonaTarvo(zonas, 1, f(2), 0, f(2), f(24), f(1), i(1), f(2), new String[2],
        hi, hi, h, h, h, h, h, h));
    prueba("zona horaria", () -> leeZonaTarvo(zonas, 0, f(2), 0, f(2), f(24), f(1), i(1), f(100),
        new String[100], hi, i(10), h, h, h, h, h, h));
    prueba("zona sin ruta", () -> leeZonaTarvo(null, 0, f(2), 0, f(2), f(24), f(1), i(1), f(100),
        new String[100], hi, hi, h, h, h, h, h, h));
    System.out.println("zonas sin ruta: " + leeNumeroZonasTarvo(null));
  }

  public static void main(String[] args) throws IOException {
    System.load(args[0]);
    switch (args[1]) {
      case "meteo":
        meteo(args[2], args[3]);
        break;
      case "zonas":
        System.out.println("zonas " + leeNumeroZonasTarvo(args[2]));
        break;
      case "zona":
        zona(args[2], Integer.parseInt(args[3]), args[4], args.length > 5 ? Integer.parseInt(args[5]) : 100);
        break;
      case "cortos":
        cortos(args[2], args[3]);
        break;
      default:
        throw new IllegalArgumentException(args[1]);
    }
    System.out.flush();
  }
}
