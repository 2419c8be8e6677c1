/*
 * Configures the shared registry window for the table Rirod_FaseP: its key, grid columns, save
 * check, delete permission and printed list. The base class drives the window and reaches this
 * screen through the overridden methods.
 */
#include "registries/screens/tform_fasep.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/verificacoes.h"

namespace lavrix::registries {

namespace {

ClassicRegistryWindow::Config configFasep()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Fasep");
    c.titulo = QStringLiteral("Fases dos Projetos");
    c.tabela = QStringLiteral("Rirod_FaseP");
    // The key is the code the user types, so changing it renames the record; the exchange
    // procedure named below goes with that.
    c.chave = {QStringLiteral("Codigo")};
    c.resultado = ClassicRegistryWindow::Resultado::GradeDados;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Nenhuma;
    c.procedimentoTroca = QStringLiteral("SP_Rirod_troca_Codigo_FaseP");
    c.verificaGrupo = true;
    c.personalizaInstalacao = true;
    return c;
}

} // namespace

TForm_Fasep::TForm_Fasep(QWidget* parent) : ClassicRegistryWindow(configFasep(), parent)
{
    coluna(QStringLiteral("Codigo"), QStringLiteral("Codigo"), 120);
    coluna(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 260);
    coluna(QStringLiteral("Descricao_Ingles"), QStringLiteral("Descrição Inglês"), 260);
    inicia();
}

bool TForm_Fasep::validaGravacao(db::RecordSet& rs)
{
    return core::VerificaCodigoObrigatorio(QStringLiteral("Codigo"), windowTitle(), rs);
}

void TForm_Fasep::depoisDeGravar()
{
    // Reopened by code; the window relocates the saved code.
    pesquisa();
}

// The permission is asked for again on each call; no answer is kept in the window.
bool TForm_Fasep::podeApagar() { return core::VerificaAcesso(QString::fromLatin1(core::access::VocabularioApagar)); }

void TForm_Fasep::imprime()
{
    // Prints the code and the description only; the English description appears in the grid but
    // not on paper.
    listagem(QStringLiteral("Listagem de Fases dos Projetos"), QStringLiteral("RELATÓRIO DE CADASTRO DE FASE"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 40, false, {}},
              {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 42, 140, false, {}}});
}

} // namespace lavrix::registries
