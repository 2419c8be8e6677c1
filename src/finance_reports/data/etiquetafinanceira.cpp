#include "finance_reports/data/etiquetafinanceira.h"

#include "platform/db/query.h"

namespace lavrix::finance_reports {

using db::SqlCondition;

namespace {

// The label columns of Rirod_CliFor, in the labels' order; the contact
// without "<" and ">", so it cannot be taken for a placeholder.
const QStringList& colunasEtiquetaFin()
{
    static const QStringList c = {
        QStringLiteral("Codigo"),      QStringLiteral("Nome"),          QStringLiteral("Razao"),      QStringLiteral("Endereco"),
        QStringLiteral("Numero"),      QStringLiteral("Complemento"),   QStringLiteral("Bairro"),     QStringLiteral("Cidade"),
        QStringLiteral("CEP"),         QStringLiteral("UF"),            QStringLiteral("Pais"),       QStringLiteral("Cob_Endereco"),
        QStringLiteral("Cob_numero"),  QStringLiteral("Cob_Complemento"), QStringLiteral("Cob_Bairro"), QStringLiteral("Cob_Cidade"),
        QStringLiteral("Cob_cep"),     QStringLiteral("Cob_UF"),        QStringLiteral("Cob_pais"),   QStringLiteral("Fone1"),
        QStringLiteral("Fone2"),       QStringLiteral("Fax"),           QStringLiteral("Inscricao"),  QStringLiteral("Contato"),
        QStringLiteral("Status"),      QStringLiteral("Banco1"),        QStringLiteral("E_mail"),     QStringLiteral("Desconto"),
        QStringLiteral("DiaFat"),      QStringLiteral("Dt_cad")};
    return c;
}

SqlCondition periodoEtiquetaFin(const FiltroFinanceiro& f)
{
    switch (f.dataUse) {
    case 0: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_aceite"));
    case 2: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_Progr"));
    case 3: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_Baixa")) && SqlCondition(QStringLiteral("CPR.Status IN (3, 4)"));
    case 4: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_digit"));
    default: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_Vencim"));
    }
}

} // namespace

SqlCondition CondicaoEtiquetaFinanceira(const FiltroFinanceiro& f, const ContasPermitidas& contas)
{
    FiltroFinanceiro g = f;
    // Filters the labels leave out.
    g.Edit3.clear();
    g.Edit2.clear();
    g.Edit4.clear();
    g.edtObs.clear();
    g.DBLookMoedaFiltro.clear();
    // The unit is compared for equality below.
    g.DblUnidade.clear();
    SqlCondition c = periodoEtiquetaFin(f) && CondicoesFinanceiras(g, QStringLiteral("CPR"), FonteFinanceira::Registros, contas) &&
                     condicaoBloqueioTipoLan(QStringLiteral("CPR.Tipolan"), f.usuario);
    if (!f.DblUnidade.trimmed().isEmpty()) c &= SqlCondition::equals(QStringLiteral("CPR.Unidade"), f.DblUnidade.trimmed());
    return c;
}

SqlCondition MontaSQLEtiqueta(const FiltroFinanceiro& f, const ContasPermitidas& contas)
{
    QStringList colunas;
    for (const QString& c : colunasEtiquetaFin())
        colunas << (c == QLatin1String("Contato") ? QStringLiteral("REPLACE(REPLACE(CLIFOR.Contato, '<', ''), '>', '') AS Contato")
                                                  : QStringLiteral("CLIFOR.") + c);
    const SqlCondition filtro = CondicaoEtiquetaFinanceira(f, contas);
    QString sql = QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM Rirod_CliFor CLIFOR WHERE CLIFOR.Codigo IN (SELECT DISTINCT CPR.Cliente FROM Rirod_ContaPR CPR"
                                 " JOIN Rirod_Tipolan Tipolan ON Tipolan.Codigo = CPR.Tipolan");
    if (!filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro.positionalSql();
    sql += QLatin1Char(')');
    sql += f.OrdemBox == 4 ? QStringLiteral(" ORDER BY CLIFOR.Nome, CLIFOR.Codigo") : QStringLiteral(" ORDER BY CLIFOR.Codigo");
    return SqlCondition(sql, filtro.values());
}

EtiquetasFinanceiras LeEtiquetasFinanceiras(db::Database& db, const FiltroFinanceiro& f, const ContasPermitidas& contas)
{
    EtiquetasFinanceiras r;
    r.colunas = colunasEtiquetaFin();
    const SqlCondition s = MontaSQLEtiqueta(f, contas);
    db::Query q = db.select(s.text(), s.params());
    while (q.next()) {
        QVariantList v;
        for (int i = 0; i < r.colunas.size(); ++i) v << q.value(i);
        r.linhas << v;
    }
    return r;
}

} // namespace lavrix::finance_reports
