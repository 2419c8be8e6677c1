#include "folders_quick/consultive/regraspastaconsultivo.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/movements/servicomovimentacao.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

#include <QRegularExpression>

namespace lavrix::folders_quick {

using db::SqlCondition;

// --- search ---

SqlCondition FiltroPerfilCliente(const QString& coluna, const QString& digitado)
{
    return core::FiltroPerfilCliente(coluna, digitado.trimmed(), true);
}

PesquisaPastaConsultivo CondicaoPesquisaPastaConsultivo(const FiltrosPastaConsultivo& f)
{
    QList<SqlCondition> c;
    const auto perfil = [&](const char* coluna, int tipo) {
        const SqlCondition r = core::WherePerfilRegra(QString::fromLatin1(coluna), core::TipoRegraPerfil(tipo));
        if (!r.isEmpty()) c << r;
    };
    // 1 - 10
    if (!f.status.isEmpty() && f.status != QLatin1String("Todos")) c << SqlCondition::equals(QStringLiteral("P.Status"), f.status);
    if (!f.numero.isEmpty()) c << CondicaoContem(QStringLiteral("P.Codigo_Comp"), f.numero);
    if (!f.cliente.isEmpty()) c << CondicaoContem(QStringLiteral("P.Cliente"), f.cliente);
    if (const SqlCondition r = FiltroPerfilCliente(QStringLiteral("P.Cliente"), f.cliente); !r.isEmpty()) c << r;
    if (!f.descricao.isEmpty()) c << CondicaoContem(QStringLiteral("P.Descricao"), f.descricao);
    if (!f.setor.isEmpty())
        c << CondicaoContem(QStringLiteral("P.Setor"), f.setor, true);
    else
        perfil("P.Setor", 0);
    if (!f.rito.isEmpty())
        c << SqlCondition::equals(QStringLiteral("P.Rito"), f.rito);
    else
        perfil("P.Rito", 15);
    if (!f.advogado.isEmpty()) c << CondicaoContem(QStringLiteral("P.Advogado"), f.advogado);
    if (!f.unidade.isEmpty())
        c << SqlCondition::equals(QStringLiteral("P.Unidade"), f.unidade);
    else
        perfil("P.Unidade", 2);
    if (!f.contaCliente.isEmpty()) c << SqlCondition::equals(QStringLiteral("P.PRConta"), f.contaCliente);
    if (!f.outraParte.isEmpty()) c << CondicaoContem(QStringLiteral("P.OutraParte"), f.outraParte);
    PesquisaPastaConsultivo r;
    r.semFiltro = c.isEmpty();
    // 11 - 17
    if (f.dataDe.isValid() && f.dataAte.isValid())
        c << SqlCondition::halfOpen(QStringLiteral("P.Dt_Cad"), QDateTime(f.dataDe, QTime(0, 0)),
                                    QDateTime(f.dataAte.addDays(1), QTime(0, 0)));
    if (!f.tipo.isEmpty())
        c << SqlCondition::equals(QStringLiteral("P.TipoP"), f.tipo);
    else
        perfil("P.TipoP", 14);
    if (!f.contrato.isEmpty()) c << SqlCondition(QStringLiteral("P.Contrato LIKE ?"), {f.contrato});
    if (!f.grupoEconomico.isEmpty()) c << SqlCondition::equals(QStringLiteral("CL.GrupoCli"), f.grupoEconomico);
    if (!f.grupoFinanceiro.isNull() && f.grupoFinanceiro.isValid())
        c << SqlCondition::equals(QStringLiteral("CL.codigo_grupofinanceiro"), f.grupoFinanceiro.toLongLong());
    if (!f.classificacao.isNull() && f.classificacao.isValid())
        c << SqlCondition::equals(QStringLiteral("P.P_ID_CLP_ID"), f.classificacao.toLongLong());
    else
        perfil("P.P_ID_CLP_ID", 18);
    if (!f.empreendimento.isNull() && f.empreendimento.isValid())
        c << SqlCondition::equals(QStringLiteral("CL.codigo_empreendimento"), f.empreendimento.toLongLong());
    // 18
    c << core::CondicaoVisibilidadePastas(QStringLiteral("P"));
    r.condicao = SqlCondition::allOf(c);
    return r;
}

QString SqlPesquisaPastaConsultivo(const SqlCondition& condicao)
{
    return QStringLiteral("SELECT CAST('' AS VARCHAR(30)) AS CodigoM, P.* FROM Rirod_Pastas P INNER JOIN Rirod_CliFor CL "
                          "ON P.Cliente = CL.Codigo WHERE P.IDForm = %1")
               .arg(kIDFormConsultivo) +
           condicao.andClause() + QStringLiteral(" ORDER BY P.Codigo_Comp");
}

// --- opening ---

std::optional<AberturaPastaConsultivo> LeEntradaConsultivo(const QString& entrada)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(Procurar|AbrePasta)\\((.*)\\)\\s*$"));
    const QRegularExpressionMatch m = re.match(entrada);
    if (!m.hasMatch()) return std::nullopt;
    AberturaPastaConsultivo a;
    const QString args = m.captured(2);
    if (m.captured(1) == QLatin1String("Procurar")) {
        a.pasta = args.trimmed();
        return a;
    }
    const int sep = args.lastIndexOf(QLatin1Char(';'));
    a.pasta = (sep < 0 ? args : args.left(sep)).trimmed();
    const QString opcoes = sep < 0 ? QString() : args.mid(sep + 1).toUpper();
    a.novaInstancia = opcoes.contains(QLatin1Char('N'));
    a.recusaSeAberta = opcoes.contains(QLatin1Char('R'));
    a.mantemFiltros = opcoes.contains(QLatin1Char('M'));
    a.mostraDados = opcoes.contains(QLatin1Char('D'));
    a.relePasta = opcoes.contains(QLatin1Char('L'));
    return a;
}

// --- movement codes and decisions ---

QString SetorReferenciaMovimentacao(db::Database& db, bool porAdvogado, const QString& setorPasta)
{
    if (!porAdvogado) return setorPasta;
    db::Query q = db.query(QStringLiteral("SELECT Setor FROM Rirod_Advogado WHERE Codigo = :c"),
                           {{QStringLiteral("c"), core::session().lawyerCode}});
    q.exec();
    return q.next() ? q.text(QStringLiteral("Setor")) : setorPasta;
}

QString SqlCodigosMovVinculados()
{
    return QStringLiteral("SELECT Codigo, Descricao, Status, CM_Setor FROM Rirod_CodMov M WHERE Codigo NOT LIKE '%.' AND "
                          "(EXISTS (SELECT 1 FROM Rirod_Mov_Setor S WHERE S.cod_movimentacao = M.Codigo AND S.cod_setor = :setor) "
                          "OR NOT EXISTS (SELECT 1 FROM Rirod_Mov_Setor S WHERE S.cod_movimentacao = M.Codigo)) "
                          "ORDER BY Descricao");
}

QStringList GruposAcimaSetor(const QString& setor)
{
    QStringList g;
    for (int i = 0; i < setor.size(); ++i)
        if (setor.at(i) == QLatin1Char('.')) g << setor.left(i + 1);
    return g;
}

bool CodigoMovOferecido(const CodigoMovLista& c, bool vinculoSetor, const QString& setorReferencia)
{
    const QString status = c.status.trimmed();
    const bool ativo = status.compare(QLatin1String("Ativo"), Qt::CaseInsensitive) == 0 || status == QLatin1String("A");
    bool oferecido = true;
    if (vinculoSetor) {
        oferecido = ativo;
    } else if (!setorReferencia.isEmpty()) {
        oferecido = ativo && (c.setor.isEmpty() || c.setor.startsWith(setorReferencia) ||
                              GruposAcimaSetor(setorReferencia).contains(c.setor));
    }
    return oferecido && PermitePerfilLike(core::TipoRegraPerfil(13), c.codigo);
}

bool PermitePerfilLike(const QString& chave, const QString& valor)
{
    return core::FiltroPerfilRegra({}, chave, true, false).aceita(valor);
}

QString SqlDecisoesMovimentacao(db::Database& db, const QString& codMov, db::Params& params)
{
    params.clear();
    if (!codMov.isEmpty() &&
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Mov_Decisao WHERE cod_movimentacao = :c"), {{QStringLiteral("c"), codMov}})
                .toInt() > 0) {
        params.insert(QStringLiteral("codmov"), codMov);
        return QStringLiteral("SELECT MD.cod_decisao AS Codigo, D.Descricao FROM Rirod_Mov_Decisao MD LEFT JOIN Rirod_decisoes D "
                              "ON D.Codigo = MD.cod_decisao WHERE MD.cod_movimentacao = :codmov ORDER BY D.Descricao");
    }
    return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_decisoes WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
}

// --- compliance ---

void VinculaPrazoMovimentacao(db::Database& db, int prazo, const QString& pasta, int movimentacao)
{
    folders::VinculaPrazoMovimentacao(db, prazo, pasta, movimentacao);
}

} // namespace lavrix::folders_quick
