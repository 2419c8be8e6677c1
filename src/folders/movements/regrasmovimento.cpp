#include "folders/movements/regrasmovimento.h"

#include "folders/lawsuits/seletoresprocesso.h"

#include <QStringList>

namespace lavrix::folders {

Currency ValorComSinal(Currency valor, const QString& credDeb)
{
    const QString flag = credDeb.trimmed().toUpper();
    if ((flag == QLatin1String("D") && valor > Currency()) || (flag == QLatin1String("C") && valor < Currency()))
        return -valor;
    return valor;
}

QString MarcaExportadoMovimentacao(const QString& atual)
{
    return atual.trimmed() == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("A");
}

bool MovimentacaoDePublicador(const QVariant& integracao, const QVariant& histPluvo)
{
    return (!integracao.isNull() && integracao.toInt() != 0) || (!histPluvo.isNull() && histPluvo.toInt() >= 1);
}

QString TextoPublicador(const QVariant& integracao, const QString& integracaoIdent, const QVariant& histPluvo)
{
    if (!histPluvo.isNull() && histPluvo.toInt() >= 1) return QStringLiteral("Publicador Vigilo");
    if (!integracao.isNull() && integracao.toInt() != 0) return QStringLiteral("Publicador ") + integracaoIdent.trimmed();
    return {};
}

QString BannerPublicador(const QString& movPublicador, const QVariant& histPluvo)
{
    if (!histPluvo.isNull() && histPluvo.toInt() >= 1) return QStringLiteral("Movimentação do Vigilo");
    QString origem = movPublicador;
    origem.remove(QStringLiteral("Pub-"));
    if (origem.trimmed().isEmpty()) return QStringLiteral("Movimentação de um publicador");
    return QStringLiteral("Movimentação do ") + origem;
}

LegendaValor LegendaValorMovimentacao(const QString& credDeb)
{
    const QString flag = credDeb.trimmed();
    if (flag.isEmpty()) return {QStringLiteral("Valor (opcional)"), false, true};
    if (flag.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Valor a crédito (opcional)"), false, true};
    return {QStringLiteral("Valor a débito (opcional)"), true, false};
}

bool CodigoMovOferecido(const CodigoMovLista& codigo, const FiltroCodigosMov& filtro)
{
    const QString status = codigo.status.trimmed();
    const bool ativo = status == QLatin1String("Ativo") || status == QLatin1String("A");
    bool oferecido = true;
    if (filtro.vinculoMovimentacaoSetor) {
        oferecido = ativo;
    } else if (const QString setor = filtro.setorPasta.trimmed(); !setor.isEmpty()) {
        const QString cm = codigo.setor.trimmed();
        // The sector and its sub-sectors, no sector, or a group above the sector.
        const bool doSetor = cm.isEmpty() || cm.startsWith(setor) || NiveisSetor(setor).contains(cm);
        oferecido = doSetor && ativo;
    }
    if (filtro.somenteOcultosCliente && codigo.mostraCli) return false;
    return oferecido;
}

QString SqlMovimentacoes(bool visitante)
{
    QString sql = QStringLiteral(
        "SELECT a.*, c.Descricao AS MovimentacaoOriginal, d.Descricao AS DecisaoOriginal, "
        "(SELECT i.Descicao FROM Rirod_Distribuicao r JOIN Rirod_Instancia i ON i.Codigo = r.D_Codigo_Inst "
        "WHERE r.D_Codigo = a.M_Distribuicao) AS descricaoInstancia, "
        "(SELECT MAX(f.Numero) FROM Rirod_FichaT f WHERE f.Pasta = a.Codigo_Comp AND f.Mov = a.Ident) AS Ficha, "
        "(SELECT MAX(b.Numero) FROM Rirod_Debite b WHERE b.Pasta = a.Codigo_Comp AND b.Mov = a.Ident) AS Debite_Mov "
        "FROM Rirod_ProcMov a LEFT JOIN Rirod_CodMov c ON c.Codigo = a.CodMov "
        "LEFT JOIN Rirod_decisoes d ON d.Codigo = a.Descisao "
        "WHERE a.Codigo_Comp = :codigo_comp");
    if (visitante) sql += QStringLiteral(" AND a.MCliente = 1");
    sql += QStringLiteral(" ORDER BY a.Data DESC, a.Ident DESC");
    return sql;
}

} // namespace lavrix::folders
