/*
 * Gives the base surface its neutral answers: false, an empty optional or a null contour. Output
 * arguments are left exactly as the caller passed them, so a caller must test the returned value,
 * or preset the argument where nothing is returned.
 */
#include "engine/Superficie.h"

namespace motor {

Superficie::~Superficie() = default;

bool Superficie::Intersecta(const Rayo&, Punto&, float&) const { return false; }
bool Superficie::Prepara() { return false; }
void Superficie::AGlobales(Punto&, const Punto&) const {}
void Superficie::DameNormal(Punto&) const {}
std::optional<Punto> Superficie::AGlobalesNueva(const Punto&) const { return std::nullopt; }
std::optional<Punto> Superficie::DameNormalNueva() const { return std::nullopt; }
std::optional<Punto> Superficie::PuntoMallaNuevo(int, int, int, int) const { return std::nullopt; }
void Superficie::DivideMalla(float, int&, int&) const {}
bool Superficie::PuntoMalla(Punto&, int, int, int, int) const { return false; }
void Superficie::Centro(Punto&) const {}
const PLinea* Superficie::DameContorno(int) const { return nullptr; }

}  // namespace motor
