#include "billing/reports/empresafatura.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/files/profilefile.h"
#include "core/routines/contadores.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/localfiles.h"
#include "core/routines/logorelatorio.h"
#include "platform/text/texthelpers.h"
#include "shell/main/instalacao.h"
#include "ui_common/reports/cabecalhoempresa.h"

namespace lavrix::billing {

using ::lavrix::text::s;

EmpresaFatura LeEmpresaFatura(const QString& unidade)
{
    const shell::PerfilInstalacao perfil = shell::perfilAtual();
    const report::FirmHeader firma = ui_common::cabecalhoEmpresa();
    core::TDatam_Ger& dm = core::datamGer();
    EmpresaFatura e;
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
    e.posicaoLogo = QRectF(report::mmFromPixels(logo.esquerda), report::mmFromPixels(logo.topo),
                           report::mmFromPixels(logo.largura), report::mmFromPixels(logo.altura));
    e.removerCnpj = dm.sistemaLogico(s("Remover_CNPJ"));
    e.enderecoCobranca = dm.sistemaLogico(s("FaturaEnderecoCobranca"));
    e.rodapeUnidade = dm.LeParametroLogico(s("UtilizaRodapeUnidade"));
    if (e.rodapeUnidade) {
        e.cnpjUnidade = core::DadosUnidadeRelatorio(s("CNPJ"), unidade);
        e.rodapeDaUnidade = core::DadosUnidadeRelatorio(s("RODAPE"), unidade);
    }
    const core::ProfileFile ini(core::LocalFiles::readPath(s("Instalacao.ini")));
    const auto texto = [&](const char* chave) { return ini.value(s("Fatura"), QString::fromLatin1(chave)); };
    e.email = texto("Email");
    e.ramal = texto("Ramal");
    e.notaCofins = texto("NotaCofins");
    for (const char* chave : {"Identidade1", "Identidade2", "Identidade3", "Identidade4"})
        if (!texto(chave).isEmpty()) e.identidadeLayout << texto(chave);
    e.notaRodapeLayout = texto("NotaRodape");
    return e;
}

QStringList LeLinhasAssinaturaFatura()
{
    const core::ProfileFile ini(core::LocalFiles::readPath(s("Instalacao.ini")));
    return {ini.value(s("Fatura"), s("LinhaAssinatura1")), ini.value(s("Fatura"), s("LinhaAssinatura2"))};
}

} // namespace lavrix::billing
