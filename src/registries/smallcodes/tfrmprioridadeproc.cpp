#include "registries/smallcodes/tfrmprioridadeproc.h"

#include "core/routines/verificaregistros.h"
#include "core/session.h"

namespace lavrix::registries {

namespace {
CadastroDescricaoPasta::Config configPrioridade()
{
    CadastroDescricaoPasta::Config c;
    c.objectName = QStringLiteral("TfrmPrioridadeProc");
    c.titulo = QStringLiteral("Nível de Prioridade de Processos");
    c.tabela = QStringLiteral("Rirod_PrioridadeProc");
    c.colunaPasta = QStringLiteral("Id_PrioridadeProc");
    c.arquivoAuditoria = QStringLiteral("TPrioridadeProc");
    c.selecioneAlterar = QStringLiteral("Selecione o nível de prioridade a ser alterado.");
    c.selecioneExcluir = QStringLiteral("Selecione o nível de prioridade a ser excluído.");
    c.emUso = QStringLiteral("O registro selecionado está vinculado com uma ou mais pastas.");
    c.confereDescricaoLida = true;
    return c;
}
} // namespace

TfrmPrioridadeProc::TfrmPrioridadeProc(QWidget* parent) : CadastroDescricaoPasta(configPrioridade(), parent) {}

bool TfrmPrioridadeProc::emUso(int id) { return id > 0 && core::PrioridadeEmUso(core::database(), id); }

} // namespace lavrix::registries
