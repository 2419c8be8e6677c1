/*
 * Composes the SQL and bound values that list movement codes, and checks or stores what hangs on a
 * code. The lists share one SELECT prefix whose WHERE is still open, so the leaf condition must
 * come first, then the fragments that start with AND, then the order. Statement and values travel
 * together to a record set, while the parent check and the labour fields go to the database
 * directly.
 */
#include "catalogues/rules/codmov_regras.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/db/query.h"

namespace lavrix::catalogues {

namespace {

const QString kSelect = QStringLiteral("SELECT MV.* FROM Rirod_CodMov MV WHERE ");

// The parentheses keep the OR inside this condition; without them a code with Status 'A' would be
// listed even if it were a group.
QString ativos() { return QStringLiteral(" AND (lower(MV.Status) = 'ativo' OR MV.Status = 'A')"); }

QString ordem(OrdemCodMov o)
{
    return o == OrdemCodMov::Descricao ? QStringLiteral(" ORDER BY MV.Descricao, MV.Codigo")
                                       : QStringLiteral(" ORDER BY MV.Codigo");
}

} // namespace

QString CondicaoCodigoFolha(const QString& coluna)
{
    return QStringLiteral("%1 NOT LIKE '%.'").arg(coluna);
}

QString CodigoPaiMovimentacao(const QString& codigo)
{
    QString pai = codigo.trimmed();
    if (pai.isEmpty()) return {};
    // Dropping one character before the loop keeps a group from being its own parent: for "1.2."
    // the loop starts at "1.2" and stops at "1.".
    pai.chop(1);
    while (!pai.isEmpty() && !pai.endsWith(QLatin1Char('.'))) pai.chop(1);
    return pai;
}

bool PaiMovimentacaoExiste(db::Database& db, const QString& codigo)
{
    const QString pai = CodigoPaiMovimentacao(codigo);
    if (pai.isEmpty()) return true;
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CodMov WHERE lower(Codigo) = lower(:pai)"),
                     {{QStringLiteral("pai"), pai}})
               .toInt() > 0;
}

void ConsultaCodMov::aplica(db::RecordSet& rs) const
{
    rs.setSql(sql);
    // Values bound for an earlier statement are dropped first, so none is left beside the new
    // ones.
    rs.clearParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it) rs.setParam(it.key(), it.value());
}

ConsultaCodMov ListaCodMovAtivos(OrdemCodMov o)
{
    return {kSelect + CondicaoCodigoFolha(QStringLiteral("MV.Codigo")) + ativos() + ordem(o), {}};
}

ConsultaCodMov ListaCodMovSetor(const QString& setor, bool vinculoMovimentacaoSetor, OrdemCodMov o)
{
    const QString s = setor.trimmed();
    if (s.isEmpty()) return ListaCodMovAtivos(o);
    ConsultaCodMov c;
    c.params.insert(QStringLiteral("setor"), s);
    QString filtro;
    if (vinculoMovimentacaoSetor) {
        filtro = QStringLiteral(
            " AND (EXISTS (SELECT 1 FROM Rirod_Mov_Setor S WHERE S.cod_movimentacao = MV.Codigo AND S.cod_setor = :setor)"
            " OR NOT EXISTS (SELECT 1 FROM Rirod_Mov_Setor S WHERE S.cod_movimentacao = MV.Codigo))");
    } else {
        // The sector itself and its sub-sectors, no sector, or a group above it.
        QStringList termos{QStringLiteral("MV.CM_Setor IS NULL"), QStringLiteral("MV.CM_Setor = ''"),
                           QStringLiteral("substr(MV.CM_Setor, 1, :tamanho) = :setor")};
        c.params.insert(QStringLiteral("tamanho"), int(s.size()));
        int n = 0;
        // For sector "1.2.3" tamanho is 5 and this loop adds grupo0 = "1." and grupo1 = "1.2.". It
        // stops before the last character, because a sector that itself ends in a dot is already
        // matched by the substr term.
        for (int i = 0; i < s.size() - 1; ++i) {
            if (s.at(i) != QLatin1Char('.')) continue;
            const QString nome = QStringLiteral("grupo%1").arg(n++);
            c.params.insert(nome, s.left(i + 1));
            termos << QStringLiteral("MV.CM_Setor = :%1").arg(nome);
        }
        filtro = QStringLiteral(" AND (") + termos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    c.sql = kSelect + CondicaoCodigoFolha(QStringLiteral("MV.Codigo")) + ativos() + filtro + ordem(o);
    return c;
}

ConsultaCodMov ListaCodMovSetor(const QString& setor, OrdemCodMov o)
{
    return ListaCodMovSetor(setor, core::datamGer().LeParametroLogico(QStringLiteral("VinculoMovimentacaoSetor")), o);
}

QStringList CamposTrabalhistasDoCodigo(db::Database& db, const QString& codigo)
{
    QStringList chaves;
    db::Query q = db.select(QStringLiteral("SELECT nome_campo FROM Rirod_Trabalhista_Movimentacao WHERE codigo_mov = :cod"),
                            {{QStringLiteral("cod"), codigo}});
    while (q.next()) chaves << q.value(0).toString();
    return chaves;
}

// All deletes run before the first insert, so when a key occurs twice, once marked and once not,
// the marked row survives. Saving again replaces rows instead of doubling them, and an empty list
// changes nothing.
void GravaCamposTrabalhistas(db::Database& db, const QString& codigo, const QList<CampoTrabalhista>& campos)
{
    db::Transaction t(db);
    for (const CampoTrabalhista& c : campos)
        db.exec(QStringLiteral("DELETE FROM Rirod_Trabalhista_Movimentacao WHERE codigo_mov = :cod AND nome_campo = :campo"),
                {{QStringLiteral("cod"), codigo}, {QStringLiteral("campo"), c.chave}});
    for (const CampoTrabalhista& c : campos)
        if (c.marcado)
            db.exec(QStringLiteral("INSERT INTO Rirod_Trabalhista_Movimentacao (codigo_mov, nome_campo, descricao) "
                                   "VALUES (:cod, :campo, :descricao)"),
                    {{QStringLiteral("cod"), codigo}, {QStringLiteral("campo"), c.chave}, {QStringLiteral("descricao"), c.legenda}});
    t.commit();
}

} // namespace lavrix::catalogues
