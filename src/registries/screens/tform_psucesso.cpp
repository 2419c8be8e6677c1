/*
 * Sets up a registry window over Rirod_P_Sucesso and supplies what the base class asks of it: the
 * columns, the required code before a save, the access right before a deletion, and the printed
 * list.
 */
#include "registries/screens/tform_psucesso.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/verificacoes.h"

namespace lavrix::registries {

namespace {

ClassicRegistryWindow::Config configPsucesso()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Psucesso");
    c.titulo = QStringLiteral("Possibilidade de perda");
    c.tabela = QStringLiteral("Rirod_P_Sucesso");
    c.chave = {QStringLiteral("Codigo")};
    c.resultado = ClassicRegistryWindow::Resultado::GradeDados;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Nenhuma;
    // Codigo is both the key and the text users read, so editing it is a rename; this names the
    // stored procedure for that case.
    c.procedimentoTroca = QStringLiteral("SP_Rirod_troca_Codigo_psucesso");
    c.personalizaInstalacao = true;
    return c;
}

} // namespace

TForm_Psucesso::TForm_Psucesso(QWidget* parent) : ClassicRegistryWindow(configPsucesso(), parent)
{
    coluna(QStringLiteral("Codigo"), QStringLiteral("Codigo"), 260);
    coluna(QStringLiteral("Descricao_Ingles"), QStringLiteral("Descrição Inglês"), 260);
    // Stays last, after both columns are declared.
    inicia();
}

bool TForm_Psucesso::validaGravacao(db::RecordSet& rs)
{
    return core::VerificaCodigoObrigatorio(QStringLiteral("Codigo"), windowTitle(), rs);
}

bool TForm_Psucesso::podeApagar()
{
    // Nothing about the current record enters this answer; the access right alone decides.
    return core::VerificaAcesso(QString::fromLatin1(core::access::VocabularioApagar));
}

void TForm_Psucesso::imprime()
{
    listagem(QStringLiteral("Listagem de Possibilidades de Fracasso"),
             QStringLiteral("RELATÓRIO DE CADASTRO POSSIBILIDADE DE PERDA"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 120, false, {}}});
}

} // namespace lavrix::registries
