/*
 * Gathers what an invoice prints about the firm into one EmpresaFatura: the firm profile for the
 * given unit, one flag from the settings row and the texts of the installation file. The second
 * function takes the signature lines from the same file. Each builds its own reader, so they share
 * no state.
 */
#include "billing/reports/empresafatura.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/files/profilefile.h"
#include "core/routines/localfiles.h"
#include "platform/text/texthelpers.h"
#include "shell/main/empresarelatorio.h"

namespace lavrix::billing {

using ::lavrix::text::s;

EmpresaFatura LeEmpresaFatura(const QString& unidade)
{
    const shell::EmpresaRelatorio r = shell::LeEmpresaRelatorio(unidade);
    EmpresaFatura e;
    e.nome = r.nome;
    e.cnpj = r.cnpj;
    e.cidade = r.cidade;
    e.uf = r.uf;
    e.telefone = r.telefone;
    e.fax = r.fax;
    e.rodape = r.rodape;
    e.prestadora = r.prestadora;
    e.logo = r.logo;
    e.usoLogo = r.usoLogo;
    e.posicaoLogo = r.posicaoLogo;
    e.removerCnpj = r.removerCnpj;
    e.enderecoCobranca = core::datamGer().sistemaLogico(s("FaturaEnderecoCobranca"));
    e.rodapeUnidade = r.rodapeUnidade;
    e.cnpjUnidade = r.cnpjUnidade;
    e.rodapeDaUnidade = r.rodapeDaUnidade;
    const core::ProfileFile ini(core::LocalFiles::readPath(s("Instalacao.ini")));
    const auto texto = [&](const char* chave) { return ini.value(s("Fatura"), QString::fromLatin1(chave)); };
    e.email = texto("Email");
    e.ramal = texto("Ramal");
    e.notaCofins = texto("NotaCofins");
    // Unset keys are skipped, so the list holds zero to four lines without gaps: with only
    // Identidade1 and Identidade3 set, the second item is the text of Identidade3.
    for (const char* chave : {"Identidade1", "Identidade2", "Identidade3", "Identidade4"})
        if (!texto(chave).isEmpty()) e.identidadeLayout << texto(chave);
    e.notaRodapeLayout = texto("NotaRodape");
    // Unlike the identity lines, both credits are kept even when empty, so an index always means
    // the same key.
    e.creditos = QStringList{texto("CreditoRelatorio1"), texto("CreditoRelatorio2")};
    return e;
}

QStringList LeLinhasAssinaturaFatura()
{
    const core::ProfileFile ini(core::LocalFiles::readPath(s("Instalacao.ini")));
    return {ini.value(s("Fatura"), s("LinhaAssinatura1")), ini.value(s("Fatura"), s("LinhaAssinatura2"))};
}

} // namespace lavrix::billing
