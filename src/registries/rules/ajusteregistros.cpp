/*
 * Looks up an installation's deviations in a fixed table by profile name and returns them by
 * value, so callers test the fields and not the profile.
 */
#include "registries/rules/ajusteregistros.h"

#include "core/access/accesscodes.h"

namespace lavrix::registries {

AjusteRegistros AjusteDosRegistros(const QString& perfil)
{
    namespace a = core::access;
    // Built once, on the first call. A row names only what differs and the rest keeps the struct's
    // defaults: "Erlum" gets 4 short-code digits, "Merrow" stays at 5. Designated fields must
    // follow their order of declaration in the struct.
    static const std::vector<core::LinhaAjustePerfil<AjusteRegistros>> tabela = {
        {"Merrow", {.grupoEscritorios = "05", .objetosTributarios = true}},
        {"Tobrin", {.acessoCodigoConta = a::ClientesContasCodigoTobrin}},
        {"QuillonSP", {.acessoCodigoConta = a::ClientesContasCodigoQuillon}},
        {"QuillonBH", {.acessoCodigoConta = a::ClientesContasCodigoQuillon}},
        {"Nestol", {.acessoApagaFornecedor = a::FornecedoresApagarNestol}},
        {"Dravik", {.acessoInserirAbaProspect = a::ClientesAbasInserirDravik, .acessoInserirAbaCliente = a::ClientesAbasInserirDravikCliente}},
        {"Marvik", {.contaBancariaNaCopia = true, .shortCodePeloCodigo = true, .contaBancariaDoAdvogado = true,
                    .planilhaCustosPropria = true}},
        {"Erlum", {.shortCodeRelacionadoMantido = true, .digitosShortCode = 4}},
        {"Velden", {.contatoComEndereco = true}},
        {"Ulmo-SP", {.posicaoFaturaPorDocumento = true}},
    };
    return core::AjusteDoPerfil(tabela, perfil);
}

} // namespace lavrix::registries
