#include "ui_common/pickers/perfilseletor.h"

#include <functional>
#include <utility>

namespace lavrix::ui_common {

VarianteSeletor varianteSeletor(const QString& instalacao)
{
    using Ajuste = std::function<void(VarianteSeletor&)>;
    static const std::pair<const char*, Ajuste> tabela[] = {
        {"Tobrin",
         [](VarianteSeletor& v) {
             v.posicionaAoDigitar = false;
             v.contaEhCaso = true;
             v.contasSomenteAtivas = true;
         }},
        {"Sarvek", [](VarianteSeletor& v) { v.unidadeInicialUm = true; }},
        {"Orvane", [](VarianteSeletor& v) { v.setorNasPastas = true; }},
        {"Nolvek", [](VarianteSeletor& v) { v.contaNosContratos = true; }},
        {"Marvik", [](VarianteSeletor& v) { v.tipoOutraParte = 7; }},
        {"Elbrin", [](VarianteSeletor& v) { v.contasSomenteAtivas = true; }},
        {"Ulmo-BH", [](VarianteSeletor& v) { v.contasSomenteAtivas = true; }},
        {"Ulmo-SP", [](VarianteSeletor& v) { v.contasSomenteAtivas = true; }},
    };
    VarianteSeletor v;
    for (const auto& [perfil, ajuste] : tabela)
        if (instalacao == QLatin1String(perfil)) ajuste(v);
    return v;
}

} // namespace lavrix::ui_common
