#include "registries/smallcodes/tfrm_classclientes.h"

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configClass()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TFrm_ClassClientes");
    c.titulo = QStringLiteral("Classificação de clientes");
    c.tabela = QStringLiteral("Rirod_Class_Cliente");
    c.chave = {QStringLiteral("Codigo")};
    c.campoCodigo = QStringLiteral("Descricao");
    c.resultado = ClassicRegistryWindow::Resultado::GradeDados;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Nenhuma;
    c.imprime = false;
    c.selecao = QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Class_Cliente");
    c.ordemPadrao = QStringLiteral("Descricao");
    return c;
}
} // namespace

TFrm_ClassClientes::TFrm_ClassClientes(QWidget* parent) : ClassicRegistryWindow(configClass(), parent)
{
    coluna(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 400);
    inicia();
}

} // namespace lavrix::registries
