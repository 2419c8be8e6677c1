#include "registries/rules/ajusteregistros.h"

#include "core/access/accesscodes.h"

namespace lavrix::registries {

AjusteRegistros AjusteDosRegistros(const QString& perfil)
{
    namespace a = core::access;
    static const std::vector<core::LinhaAjustePerfil<AjusteRegistros>> tabela = {
        {"Merrow", {.grupoEscritorios = "05"}},
        {"Tobrin", {.acessoCodigoConta = a::ClientesContasCodigoTobrin}},
        {"QuillonSP", {.acessoCodigoConta = a::ClientesContasCodigoQuillon}},
        {"QuillonBH", {.acessoCodigoConta = a::ClientesContasCodigoQuillon}},
        {"Nestol", {.acessoApagaFornecedor = a::FornecedoresApagarNestol}},
    };
    return core::AjusteDoPerfil(tabela, perfil);
}

} // namespace lavrix::registries
