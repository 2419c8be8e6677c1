#include "ui_common/pickers/montaconsultaunidade.h"

#include "ui_common/pickers/filtrosentrada.h"

namespace lavrix::ui_common {

using db::SqlCondition;

using entrada::contem;

ConsultaEntrada MontaConsultaUnidade(const CaixasEntrada& c)
{
    // The list-by column; "Nome" is the unit's Descricao.
    QString coluna = QStringLiteral("Razao");
    if (c.indiceBTexto.compare(QLatin1String("Codigo"), Qt::CaseInsensitive) == 0)
        coluna = QStringLiteral("Codigo");
    else if (c.indiceBTexto.compare(QLatin1String("Nome"), Qt::CaseInsensitive) == 0)
        coluna = QStringLiteral("Descricao");

    SqlCondition onde;
    if (!c.Edit1.isEmpty()) onde &= contem(coluna, c.Edit1);
    for (const QString* t : {&c.Edit2, &c.Edit3, &c.Edit4})
        if (!t->isEmpty()) onde &= contem(QStringLiteral("Razao"), *t) || contem(QStringLiteral("Descricao"), *t);

    ConsultaEntrada out;
    out.construida = true;
    out.modo = 18;
    out.colunas = {QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("Razao"), QStringLiteral("CNPJ"),
                   QStringLiteral("Endereco"), QStringLiteral("Bairro"), QStringLiteral("Cidade"), QStringLiteral("CEP"),
                   QStringLiteral("UF")};
    out.colunaChave = QStringLiteral("Codigo");
    out.sql = QStringLiteral("SELECT Codigo, Descricao, Razao, CNPJ, Endereco, Bairro, Cidade, CEP, UF FROM Rirod_Unidade "
                             "WHERE 1 = 1") +
              onde.andClause(QStringLiteral("p")) + QStringLiteral(" ORDER BY ") + coluna;
    out.params = onde.params(QStringLiteral("p"));
    return out;
}

} // namespace lavrix::ui_common
