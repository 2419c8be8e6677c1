#include "registries/smallcodes/tform_tipocont.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configTipocont()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Tipocont");
    c.titulo = QStringLiteral("Tipo de Contrato");
    c.tabela = QStringLiteral("Rirod_Tipo_contrato");
    c.chave = {QStringLiteral("Id")};
    c.campoCodigo = QStringLiteral("Descricao");
    c.resultado = ClassicRegistryWindow::Resultado::GradeDados;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Nenhuma;
    c.selecao = QStringLiteral("SELECT Id, Descricao FROM Rirod_Tipo_contrato");
    return c;
}
} // namespace

TForm_Tipocont::TForm_Tipocont(QWidget* parent) : ClassicRegistryWindow(configTipocont(), parent)
{
    coluna(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 300);
    inicia();
}

bool TForm_Tipocont::podeApagar() { return core::VerificaAcesso(QString::fromLatin1(core::access::CodigosRegistroApagar)); }

void TForm_Tipocont::imprime()
{
    listagem(QStringLiteral("Listagem de Tipos de Contrato"), QStringLiteral("Relatório Tipo de Contrato"),
             {{QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 120, false, {}}});
}

} // namespace lavrix::registries
