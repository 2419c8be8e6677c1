/*
 * Gives DialogoHistorico the query and the four columns of the phase history; inicia passes the
 * folder code as the query parameter and opens the list.
 */
#include "folders/histories/tfrmhistfasepasta.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;
} // namespace

// The phase table is joined twice, once for the code before the change and once for the code after
// it. The left joins keep a change whose code has no phase row, with an empty description. Changes
// with the same Data follow id_auditoria.
TfrmHistFasePasta::TfrmHistFasePasta(QWidget* parent)
    : DialogoHistorico(parent, s("frmHistFasePasta"), s("Histórico das Fases da Pasta"), QSize(760, 400),
                       s("cxGridHistFase"),
                       s("SELECT A.id_auditoria, A.Data, A.Usuario, A.Operacao, A.Registro_Antigo, "
                         "FA.Descricao AS FaseAnterior, A.Registro_Atual, FN.Descricao AS FaseAtual "
                         "FROM Rirod_Auditoria A "
                         "LEFT JOIN Rirod_FaseP FA ON FA.Codigo = A.Registro_Antigo "
                         "LEFT JOIN Rirod_FaseP FN ON FN.Codigo = A.Registro_Atual "
                         "WHERE A.Tabela = 'Rirod_Pastas' AND A.Ident_Registro = :pasta "
                         "ORDER BY A.Data, A.id_auditoria"))
{
    montaGrade({{s("Data"), s("Data"), 130},
                {s("Usuario"), s("Usuário"), 110},
                {s("FaseAnterior"), s("Fase Anterior"), 220},
                {s("FaseAtual"), s("Fase Atual"), 220}});
}

void TfrmHistFasePasta::inicia(const QString& pasta) { reabre(s("pasta"), pasta); }

} // namespace lavrix::folders
