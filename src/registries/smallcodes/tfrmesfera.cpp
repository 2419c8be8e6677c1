#include "registries/smallcodes/tfrmesfera.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configEsfera()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TFrmEsfera");
    c.titulo = QStringLiteral("Esfera");
    c.tabela = QStringLiteral("Rirod_Esfera");
    c.chave = {QStringLiteral("E_Id")};
    c.campoCodigo = QStringLiteral("Descricao");
    c.resultado = ClassicRegistryWindow::Resultado::GradeTabela;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Aba;
    c.abaDados = QStringLiteral("Dados");
    c.selecao = QStringLiteral("SELECT E_Id, Descricao, Inativo FROM Rirod_Esfera");
    c.ordemPadrao = QStringLiteral("Descricao");
    return c;
}
} // namespace

TFrmEsfera::TFrmEsfera(QWidget* parent) : ClassicRegistryWindow(configEsfera(), parent)
{
    pesquisaTexto(QStringLiteral("edtProcura"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), Busca::Contem);
    campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Código"), QStringLiteral("Descricao"), 0, 0, 1, 20);
    campoMarca(QStringLiteral("chkInativo"), QStringLiteral("Inativo"), QStringLiteral("Inativo"), 1, 0);
    coluna(QStringLiteral("Descricao"), QStringLiteral("Código"), 200);
    coluna(QStringLiteral("Inativo"), QStringLiteral("Inativo"), 60);
    inicia();
}

void TFrmEsfera::novoRegistro(db::RecordSet& rs) { rs.setValue(QStringLiteral("Inativo"), 0); }

bool TFrmEsfera::podeApagar() { return core::VerificaAcesso(QString::fromLatin1(core::access::CodigosRegistroApagar)); }

void TFrmEsfera::imprime()
{
    listagem(QStringLiteral("Listagem de Esferas"), QStringLiteral("Relatório Esfera"),
             {{QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 120, false, {}}});
}

} // namespace lavrix::registries
