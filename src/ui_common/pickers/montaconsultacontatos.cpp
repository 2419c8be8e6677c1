#include "ui_common/pickers/montaconsultacontatos.h"

#include "ui_common/pickers/filtrosentrada.h"

namespace lavrix::ui_common {

using db::SqlCondition;

ConsultaEntrada MontaConsultaContatos(const PedidoContatos& p)
{
    SqlCondition onde;
    // The client column of the list-by box, compared as typed (LIKE without
    // added wildcards).
    QString coluna;
    for (const char* c : {"Codigo", "Nome", "Razao"})
        if (p.indiceBTexto.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) coluna = QStringLiteral("C.") + QLatin1String(c);
    if (!coluna.isEmpty() && !p.Edit1.isEmpty())
        onde &= entrada::parecido(coluna, p.Edit1);
    if (!p.grupo.isEmpty()) onde &= SqlCondition::equals(QStringLiteral("GC.Codigo"), p.grupo);
    if (p.Cbx_Status == QLatin1String("Ativo"))
        onde &= SqlCondition::in(QStringLiteral("C.Status"), {QStringLiteral("Ativo"), QStringLiteral("A")});
    else if (p.Cbx_Status == QLatin1String("Inativo"))
        onde &= SqlCondition::in(QStringLiteral("C.Status"), {QStringLiteral("Inativo"), QStringLiteral("I")});
    // Only the contacts of clients the user may see.
    onde &= entrada::regraCliente(QStringLiteral("C.Codigo"));

    ConsultaEntrada out;
    out.construida = true;
    out.colunas = {QStringLiteral("Codigo"),         QStringLiteral("Descricao"),      QStringLiteral("Nome"),
                   QStringLiteral("Razao"),          QStringLiteral("Contato"),        QStringLiteral("Status_Cliente"),
                   QStringLiteral("Status_Contato"), QStringLiteral("E_mail"),         QStringLiteral("Fone1"),
                   QStringLiteral("Fone2"),          QStringLiteral("Fax")};
    out.colunaChave = QStringLiteral("Codigo");
    out.colunaNome = QStringLiteral("Nome");
    out.sql = QStringLiteral("SELECT CC.I_Cod AS Codigo, GC.Descricao, C.Nome, C.Razao, CC.Nome AS Contato, "
                             "C.Status AS Status_Cliente, "
                             "CASE WHEN CC.I_Cod IS NULL THEN NULL WHEN CC.Status = 0 THEN 'Ativo' ELSE 'Inativo' END "
                             "AS Status_Contato, CC.E_mail, CC.Fone1, CC.Fone2, CC.Fax "
                             "FROM Rirod_CliFor C ") +
              (p.somenteComContato ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN")) +
              QStringLiteral(" Rirod_Contato_Cli CC ON C.Codigo = CC.Cliente "
                             "LEFT JOIN Rirod_GrupoCliente GC ON C.GrupoCli = GC.Codigo WHERE 1 = 1") +
              onde.andClause(QStringLiteral("p")) + QStringLiteral(" ORDER BY C.Nome");
    out.params = onde.params(QStringLiteral("p"));
    return out;
}

} // namespace lavrix::ui_common
