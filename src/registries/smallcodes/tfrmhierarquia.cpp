#include "registries/smallcodes/tfrmhierarquia.h"

namespace lavrix::registries {

namespace {
CadastroDescricaoPasta::Config configHierarquia()
{
    CadastroDescricaoPasta::Config c;
    c.objectName = QStringLiteral("TfrmHierarquia");
    c.titulo = QStringLiteral("Hierarquia");
    c.tabela = QStringLiteral("Rirod_Hierarquia");
    c.colunaPasta = QStringLiteral("Id_Hierarquia");
    c.arquivoAuditoria = QStringLiteral("THierarquia");
    c.selecioneAlterar = QStringLiteral("Selecione a hierarquia a ser alterada.");
    c.selecioneExcluir = QStringLiteral("Selecione a hierarquia a ser excluída.");
    c.emUso = QStringLiteral("O registro selecionado está vinculado a uma ou mais pastas, portanto não pode ser excluído.");
    return c;
}
} // namespace

TfrmHierarquia::TfrmHierarquia(QWidget* parent) : CadastroDescricaoPasta(configHierarquia(), parent) {}

} // namespace lavrix::registries
