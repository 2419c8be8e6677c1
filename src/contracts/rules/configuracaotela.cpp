/*
 * Translates the installation profile and settings into flags, captions and sector picker names
 * for the contract screen, without touching a control or the database.
 */
#include "contracts/rules/configuracaotela.h"

#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

ConfiguracaoTelaContratos configuracaoTelaContratos(const ParametrosTelaContratos& p)
{
    // Ignores case, so "corlan" matches too.
    const auto eh = [&p](const char* perfil) { return p.instalacao.compare(s(perfil), Qt::CaseInsensitive) == 0; };
    ConfiguracaoTelaContratos c;
    c.mostraObservacao = eh("Benthal");
    c.outraParte = eh("Corlan");
    c.classificacao = eh("QuillonSP") || eh("QuillonBH");
    c.ocultaDocumentos = p.gedUsar.trimmed() == s("2");
    c.desconsideraAgrupamento = eh("Brisco") || eh("Kesh");
    c.mesmoSoSetorHabilitado = !p.gerarFatComRateio;
    c.mostraRateioFixo = p.gerarFatComRateio;
    c.formataValores = p.multiplasMoedas;
    c.setorSoAtivos = p.setorCustoInativo.trimmed() == s("1");
    // Wider than the contract's own flag: the three Quillon profiles restrict the documents'
    // picker even when the setting is not "1".
    c.setorDocumentoSoAtivos = c.setorSoAtivos || eh("QuillonRJ") || eh("QuillonSP") || eh("QuillonBH");
    if (eh("Corlan")) {
        c.tituloProjetoProcesso = s("Processo DNPM");
        c.tituloTipoCondicao = s("Tipo do Projeto DNPM");
    }
    c.diasProjeto = eh("Marvik");
    c.acessosNorvik = p.instalacao == s("Norvik") || p.instalacao == s("Tessar");
    c.polo = condicaoPolo(p.instalacao);
    return c;
}

// With setorSoAtivos set, merely viewing still uses the full picker, so a contract whose sector
// has since become inactive can still show it.
QString operacaoSetorContrato(bool setorSoAtivos, bool inserindo, bool editando)
{
    if (setorSoAtivos) return inserindo || editando ? s("IniciaSetAtivos") : s("IniciaSet");
    return inserindo ? s("IniciaSetMerrow") : s("IniciaSet");
}

// Unlike the contract's picker, the restriction here holds for saved rows as well as new ones.
QString operacaoSetorDocumento(bool setorDocumentoSoAtivos, bool novaLinha)
{
    if (setorDocumentoSoAtivos) return s("IniciaSetAtivos");
    return novaLinha ? s("IniciaSetMerrow") : s("IniciaSet");
}

} // namespace lavrix::contracts
