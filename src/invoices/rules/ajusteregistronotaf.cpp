/*
 * Maps a profile name to the register's adjustments through a static table. Each row switches on
 * one flag, and the struct's default initialisers keep the others false.
 */
#include "invoices/rules/ajusteregistronotaf.h"

#include "core/routines/ajusteperfil.h"

namespace lavrix::invoices {

AjusteRegistroNotaF AjusteRegistroNotaFDoPerfil(const QString& perfil)
{
    static const std::vector<core::LinhaAjustePerfil<AjusteRegistroNotaF>> tabela = {
        {"Pirk", {.statusCpr = true}},
        {"Merrow", {.pedido = true}},
        {"QuillonSP", {.classificacao = true}},
        {"QuillonBH", {.classificacao = true}},
        {"Mervot", {.clienteMervot = true}},
    };
    return core::AjusteDoPerfil(tabela, perfil);
}

} // namespace lavrix::invoices
