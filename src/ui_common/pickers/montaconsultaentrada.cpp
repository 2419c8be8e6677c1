// The universal picker's lists as a whole: which family builds a mode, the
// key column, the pages of a paged list and the opening of the record set.
#include "ui_common/pickers/montaconsultaentrada.h"
#include "ui_common/pickers/montaconsultaentrada_comum.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/routines/filtroslista.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "ui_common/ajusteuicomum.h"
#include "ui_common/pickers/filtrosentrada.h"

namespace lavrix::ui_common {

using db::SqlCondition;

namespace {

bool modoEntradaValido(int modo) { return modo >= 1 && modo <= 66 && modo != 4 && modo != 5; }

} // namespace

ContextoEntrada contextoEntrada()
{
    ContextoEntrada c;
    core::TDatam_Ger& dm = core::datamGer();
    c.instalacao = dm.instalacao();
    c.usuario = core::session().userCode;
    if (dm.sistemaAberto()) {
        c.pesquisaCliUnidade = dm.sistemaLogico(QStringLiteral("PesquisaCliUnidade"));
        c.prcontaSetor = dm.sistemaLogico(QStringLiteral("PRCONTA_SETOR"));
    }
    if (core::database().isValid()) c.vinculoMovimentacaoSetor = dm.LeParametroLogico(QStringLiteral("VinculoMovimentacaoSetor"));
    return c;
}

QString ColunaChaveEntrada(int modo, bool selecaoMultipla, bool condicaoExtra)
{
    switch (modo) {
    case 53: return QStringLiteral("UF");
    case 23: return selecaoMultipla || condicaoExtra ? QStringLiteral("Cidade") : QStringLiteral("Codigo");
    case 9:
    case 38: return QStringLiteral("Nome");
    case 15: return QStringLiteral("placa");
    case 30: return QStringLiteral("Descricao");
    default: return QStringLiteral("Codigo");
    }
}

ConsultaEntrada MontaConsultaEntrada(db::Database& db, const PedidoEntrada& p, const CaixasEntrada& c,
                                     const EstadoEntrada& e, const ContextoEntrada& ctx)
{
    using namespace consultaentrada;
    ConsultaEntrada out;
    out.modo = p.Modo;
    if (!modoEntradaValido(p.Modo)) return out;

    Montagem m;
    switch (p.Modo) {
    case 1:
    case 2:
    case 42: m = clientes(db, p, c, e, ctx); break;
    case 3:
    case 12:
    case 18:
    case 54: m = pastas(db.engine(), p, c, e, ctx); break;
    case 7:
    case 19:
    case 64: m = contas(p, c, e, ctx); break;
    case 63: m = contasDeClientes(p, c); break;
    case 8:
    case 20: m = contratos(p, c, ctx); break;
    case 9:
    case 38:
    case 10:
    case 45:
    case 17:
    case 65: m = pessoas(p, c, e); break;
    case 11:
    case 46: m = outrasPartes(p, c, ctx); break;
    case 14:
    case 41: m = codigosMovimento(db, p, c, e, ctx); break;
    case 6: m = tiposDespesa(c); break;
    case 36:
    case 39:
    case 40:
    case 43:
    case 44:
    case 55: m = semFiltro(p.Modo, p, c); break;
    case 15:
    case 16:
    case 23:
    case 66:
    case 53:
    case 21:
    case 22: m = lugares(p, c, e); break;
    default:
        if (const TabelaCodigo* t = tabelaCodigo(p.Modo)) {
            m = tabelaDeCodigos(*t, c, e);
            break;
        }
        return out; // a number no list answers to
    }

    out.construida = true;
    out.sql = sqlDe(m, QStringLiteral("p"), out.params);
    if (!m.camposPagina.isEmpty() && m.limite == 0)
        out.paginacao = {kLinhasPorPaginaEntrada, m.ordem.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + m.ordem,
                         m.ordemPagina, m.camposPagina};
    out.colunas = m.colunas;
    out.colunaChave = ColunaChaveEntrada(p.Modo, e.SelecaoMultipla, !e.CondicaoExtra.isEmpty());
    if (!out.colunas.contains(out.colunaChave, Qt::CaseInsensitive) &&
        out.colunas.contains(QStringLiteral("Descricao"), Qt::CaseInsensitive))
        out.colunaChave = QStringLiteral("Descricao");
    for (const QString& col : out.colunas)
        if (col.compare(QLatin1String("Nome"), Qt::CaseInsensitive) == 0) out.colunaNome = col;
    if (p.Modo == 65) out.indiceB = 0;
    if (p.Modo == 1) {
        Montagem f;
        f.select = QStringLiteral("SELECT Codigo, Nome, Razao, Status, Ing FROM VW_Rirod_Clientes");
        f.onde = regraCliente(QStringLiteral("Codigo"));
        out.sqlAlternativo = sqlDe(f, QStringLiteral("p"), out.paramsAlternativos);
    }
    return out;
}

ComandoEntrada PaginaEntrada(const ConsultaEntrada& consulta, const QVariantList& depoisDe, bool resto)
{
    const PaginacaoEntrada& pg = consulta.paginacao;
    ComandoEntrada out{consulta.sql, consulta.params};
    if (!pg.ordemLista.isEmpty() && out.sql.endsWith(pg.ordemLista)) out.sql.chop(pg.ordemLista.size());
    QStringList ordem, valores;
    for (qsizetype i = 0; i < pg.campos.size(); ++i) {
        ordem << pg.ordem.value(i).arg(pg.campos.at(i));
        valores << pg.ordem.value(i).arg(QLatin1Char('?'));
    }
    if (!depoisDe.isEmpty()) {
        const SqlCondition depois(QStringLiteral("(%1) > (%2)").arg(ordem.join(QStringLiteral(", ")),
                                                                     valores.join(QStringLiteral(", "))),
                                  depoisDe);
        out.sql += depois.andClause(QStringLiteral("pagina"));
        out.params.insert(depois.params(QStringLiteral("pagina")));
    }
    out.sql += QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
    if (!resto) out.sql += QStringLiteral(" LIMIT ") + QString::number(pg.tamanho);
    return out;
}

namespace {

// After the first page: the next ones as the record set is asked for more.
void continuaPaginasEntrada(db::RecordSet& tabela, const ConsultaEntrada& consulta)
{
    if (consulta.paginacao.tamanho <= 0 || tabela.recordCount() < consulta.paginacao.tamanho) return;
    tabela.setNextPage([consulta](db::RecordSet& rs, bool resto) {
        QVariantList ultima;
        for (const QString& campo : consulta.paginacao.campos) ultima << rs.valueAt(rs.recordCount() - 1, campo);
        const ComandoEntrada pagina = PaginaEntrada(consulta, ultima, resto);
        return rs.appendRows(pagina.sql, pagina.params) >= consulta.paginacao.tamanho;
    });
}

} // namespace

void AbreConsultaEntrada(db::RecordSet& tabela, db::Database& db, const ConsultaEntrada& consulta)
{
    if (!consulta.construida) return;
    const auto abre = [&](const QString& sql, const db::Params& params) {
        tabela.close();
        tabela.setDatabase(db);
        tabela.setSql(sql);
        tabela.clearParams();
        for (auto it = params.cbegin(); it != params.cend(); ++it) tabela.setParam(it.key(), it.value());
        tabela.open();
    };
    // A paged list opens on its first page.
    const ComandoEntrada lista =
        consulta.paginacao.tamanho > 0 ? PaginaEntrada(consulta, {}) : ComandoEntrada{consulta.sql, consulta.params};
    if (consulta.modo != 1 || consulta.sqlAlternativo.isEmpty()) {
        abre(lista.sql, lista.params);
        continuaPaginasEntrada(tabela, consulta);
        return;
    }
    try {
        abre(lista.sql, lista.params);
        continuaPaginasEntrada(tabela, consulta);
    } catch (const db::DbError& erro) {
        core::GravaLog({}, {}, QStringLiteral("Lista de clientes do seletor: ") + erro.text());
        abre(consulta.sqlAlternativo, consulta.paramsAlternativos);
    } catch (const std::exception& erro) {
        core::GravaLog({}, {}, QStringLiteral("Lista de clientes do seletor: ") + QString::fromUtf8(erro.what()));
        abre(consulta.sqlAlternativo, consulta.paramsAlternativos);
    }
}

} // namespace lavrix::ui_common
