/*
 * Gathers into one structure what invoices and receipts print about the firm. LeEmpresaRelatorio
 * combines a fresh read of the installation profile with the listing header, the logo placement
 * and the system settings, and keeps nothing between calls.
 */
#include "shell/main/empresarelatorio.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/logorelatorio.h"
#include "platform/text/texthelpers.h"
#include "shell/main/instalacao.h"
#include "ui_common/reports/cabecalhoempresa.h"

namespace lavrix::shell {

using ::lavrix::text::s;

EmpresaRelatorio LeEmpresaRelatorio(const QString& unidade)
{
    const PerfilInstalacao perfil = perfilAtual();
    const report::FirmHeader firma = ui_common::cabecalhoEmpresa();
    core::TDatam_Ger& dm = core::datamGer();
    EmpresaRelatorio e;
    // The listing header's name wins; the profile's RazaoSocial is used only when that is empty.
    e.nome = firma.name.isEmpty() ? perfil.RazaoSocial : firma.name;
    e.cnpj = core::FormataCPFCNPJ(perfil.CNPJ);
    e.cidade = perfil.Cidade;
    e.uf = perfil.UF;
    e.telefone = perfil.Telefone;
    e.fax = perfil.Fax;
    e.rodape = firma.addressLine;
    e.prestadora = perfil.Tipo != 0;
    e.logo = firma.logo;
    const core::PosicaoLogo logo = core::PosicaoLogo::doSistema();
    e.usoLogo = logo.usar;
    e.alturaBand = logo.alturaBand;
    // Pixels become millimetres here, while alturaBand stays in pixels, so the two cannot be
    // compared directly.
    e.posicaoLogo = QRectF(report::mmFromPixels(logo.esquerda), report::mmFromPixels(logo.topo),
                           report::mmFromPixels(logo.largura), report::mmFromPixels(logo.altura));
    e.removerCnpj = dm.sistemaLogico(s("Remover_CNPJ"));
    e.rodapeUnidade = dm.LeParametroLogico(s("UtilizaRodapeUnidade"));
    // With the parameter off, both unit fields stay empty and `unidade` is not used.
    if (e.rodapeUnidade) {
        e.cnpjUnidade = core::DadosUnidadeRelatorio(s("CNPJ"), unidade);
        e.rodapeDaUnidade = core::DadosUnidadeRelatorio(s("RODAPE"), unidade);
    }
    return e;
}

} // namespace lavrix::shell
