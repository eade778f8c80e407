#pragma once
// String-list helpers the description tables and the reports share.
#include <string>
#include <vector>

// The entry at the index of a string list; empty when the index lies outside it.
std::string DameCadenaDeLista(const std::vector<std::string>& lista, int indice);
