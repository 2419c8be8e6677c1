#include "folders/rules/complementopasta_regras.h"

namespace lavrix::folders {

QString OperacaoSeletorSetor(const SituacaoSeletorSetor& s)
{
    if (s.ativosNaEdicao) return s.editando ? QStringLiteral("IniciaSetAtivos") : QStringLiteral("IniciaSet");
    if (!s.custoInativo) return s.insere ? QStringLiteral("IniciaSetMerrow") : QStringLiteral("IniciaSet");
    return s.editando ? QStringLiteral("IniciaSetAtivos") : QStringLiteral("IniciaSet");
}

} // namespace lavrix::folders
