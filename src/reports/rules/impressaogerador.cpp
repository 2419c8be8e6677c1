/*
 * Builds the ordering texts, the movement limit and the failure messages of the prints. The
 * orderings open with the folder column and append the section's own text as it stands, so that
 * text has to bring its leading comma. The repetition check reads the sections' column lists
 * instead of those texts.
 */
#include "reports/rules/impressaogerador.h"

namespace lavrix::reports {

int LimiteMovimentacoes(int quantidade) { return quantidade > 0 ? quantidade : kLimiteMovimentacoesPadrao; }

QString DirecaoDatasMov(int movDatas)
{
    return movDatas == 0 ? QStringLiteral(" ASC") : QStringLiteral(" DESC, Numero DESC");
}

QString OrdemMovimentacoes(const SecaoCriterios& secao, int movDatas)
{
    // The section's ordering text is ", col, ..." (from the page's list, or
    // from "Ordenar por" when the list is empty).
    const bool daPagina = !secao.ordem.isEmpty() && !secao.ordenacao.trimmed().isEmpty();
    // The page's own list wins and movDatas is ignored: ", Numero" gives "Pasta, Numero", with no
    // date added.
    if (daPagina) return QStringLiteral("Pasta") + secao.ordenacao;
    // Here the date follows the chosen field: ", Fase" with movDatas 0 gives "Pasta ASC, Fase,
    // Data ASC".
    if (!secao.ordenacao.trimmed().isEmpty())
        return QStringLiteral("Pasta ASC") + secao.ordenacao + QStringLiteral(", Data") + DirecaoDatasMov(movDatas);
    return QStringLiteral("Pasta ASC, Data") + DirecaoDatasMov(movDatas);
}

QString OrdemDetalhe(const SecaoCriterios& secao) { return QStringLiteral("Pasta") + secao.ordenacao; }

bool OrdenacaoRepetida(const CriteriosRelatorio& c)
{
    for (const SecaoCriterios* secao : {&c.pastas, &c.movimentacoesFiltro, &c.objetos, &c.distribuicoes, &c.litis, &c.naoClientes}) {
        // Starts empty for each section, so one column used in two sections is no repetition.
        QStringList vistas;
        for (QString coluna : secao->ordem) {
            coluna = coluna.trimmed();
            // Without its "P." prefix, "P.Numero" matches "numero".
            if (coluna.startsWith(QLatin1String("P."), Qt::CaseInsensitive)) coluna = coluna.mid(2);
            if (vistas.contains(coluna, Qt::CaseInsensitive)) return true;
            vistas << coluna;
        }
    }
    return false;
}

QString TextoOrdenacaoRepetida()
{
    return QStringLiteral("Não foi possível criar o relatório.\rFavor verificar se há um campo informado mais de uma vez na Ordenação.");
}

QString TextoFalhaImpressaoVariante(const QString& mensagem)
{
    return QStringLiteral("O banco de dados retornou o seguinte erro: \r\r") + mensagem + QStringLiteral("\r\r") +
           QStringLiteral("Por favor entre em contato com o suporte.");
}

} // namespace lavrix::reports
