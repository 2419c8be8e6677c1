#include "expenses/reports/faturaos/empresafaturaos.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/logorelatorio.h"
#include "platform/text/texthelpers.h"
#include "shell/main/instalacao.h"
#include "ui_common/reports/cabecalhoempresa.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

EmpresaFaturaOS LeEmpresaFaturaOS(const QString& unidadeRodape)
{
    const shell::PerfilInstalacao perfil = shell::perfilAtual();
    const report::FirmHeader firma = ui_common::cabecalhoEmpresa();
    core::TDatam_Ger& dm = core::datamGer();
    EmpresaFaturaOS e;
    e.nome = firma.name.isEmpty() ? perfil.RazaoSocial : firma.name;
    e.cnpj = core::FormataCPFCNPJ(perfil.CNPJ);
    e.cidade = perfil.Cidade;
    e.rodape = firma.addressLine;
    e.logo = firma.logo;
    const core::PosicaoLogo logo = core::PosicaoLogo::doSistema();
    e.usoLogo = logo.usar;
    e.alturaBand = logo.alturaBand;
    e.posicaoLogo = QRectF(report::mmFromPixels(logo.esquerda), report::mmFromPixels(logo.topo),
                           report::mmFromPixels(logo.largura), report::mmFromPixels(logo.altura));
    e.removerCnpj = dm.sistemaLogico(s("Remover_CNPJ"));
    e.rodapeFatura1 = dm.sistemaTexto(s("linha_rodape_fatura1"));
    e.rodapeFatura2 = dm.sistemaTexto(s("linha_rodape_fatura2"));
    e.rodapeUnidade = dm.LeParametroLogico(s("UtilizaRodapeUnidade"));
    if (e.rodapeUnidade) {
        e.cnpjUnidade = core::DadosUnidadeRelatorio(s("CNPJ"), unidadeRodape);
        e.rodapeDaUnidade = core::DadosUnidadeRelatorio(s("RODAPE"), unidadeRodape);
    }
    return e;
}

} // namespace lavrix::expenses
