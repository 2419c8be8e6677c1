/*
 * Keeps the registered tab panel factories in one list, in order of registration.
 */
#include "folders/record/paineisabapasta.h"

#include <algorithm>

namespace lavrix::folders {

namespace {
std::vector<std::pair<QString, FabricaPainelAbaPasta>>& fabricasPaineisAbaPasta()
{
    // Built at the first call, so a registration made during static initialisation finds the list
    // ready.
    static std::vector<std::pair<QString, FabricaPainelAbaPasta>> f;
    return f;
}
} // namespace

void registraPainelAbaPasta(const QString& nome, FabricaPainelAbaPasta fabrica)
{
    // A replaced factory moves to the end of the order.
    removePainelAbaPasta(nome);
    fabricasPaineisAbaPasta().emplace_back(nome, std::move(fabrica));
}

void removePainelAbaPasta(const QString& nome)
{
    auto& f = fabricasPaineisAbaPasta();
    f.erase(std::remove_if(f.begin(), f.end(), [&](const auto& p) { return p.first == nome; }), f.end());
}

// This is the live list: registering or removing while a caller iterates over it invalidates the
// iterators.
const std::vector<std::pair<QString, FabricaPainelAbaPasta>>& paineisAbaPasta() { return fabricasPaineisAbaPasta(); }

} // namespace lavrix::folders
