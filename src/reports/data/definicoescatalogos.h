#pragma once
// The fixed definitions behind the report catalogues (reports/data/catalogos.h):
// per view, its columns in order with kind, standard caption, ordering mark
// and whether the program computes the value after reading.
#include <vector>

namespace lavrix::reports::definicoes {

struct DefinicaoCampo {
    const char* nome;    // the column's name, as the view spells it
    char tipo;           // 'T' text, 'M' memo, 'D' date, 'N' amount, 'I' integer, 'R' real
    const char* rotulo;  // standard caption (UTF-8); empty: none
    bool ordenavel;
    bool calculado;
};

const std::vector<DefinicaoCampo>& camposPastas();
const std::vector<DefinicaoCampo>& camposMovimentacoes();
const std::vector<DefinicaoCampo>& camposObjetos();
const std::vector<DefinicaoCampo>& camposDistribuicoes();
const std::vector<DefinicaoCampo>& camposLitisconsortes();
const std::vector<DefinicaoCampo>& camposNaoClientes();
const std::vector<DefinicaoCampo>& camposDesdobramentos();
const std::vector<DefinicaoCampo>& camposTrabalhista();
const std::vector<DefinicaoCampo>& camposProdutos();
const std::vector<DefinicaoCampo>& camposPareceres();

} // namespace lavrix::reports::definicoes
