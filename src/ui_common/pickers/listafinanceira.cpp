#include "ui_common/pickers/listafinanceira.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/db/sqlcondition.h"
#include "ui_common/ajusteuicomum.h"

#include <QApplication>
#include <QWidget>

namespace lavrix::ui_common {

using db::SqlCondition;

namespace {

SqlCondition contemTexto(const QString& coluna, const QString& texto)
{
    return SqlCondition(QStringLiteral("fold(%1) LIKE fold(?)").arg(coluna),
                        {QString(QLatin1Char('%') + texto + QLatin1Char('%'))});
}

SqlCondition prefixoCodigo(const QString& texto)
{
    return texto.isEmpty() ? SqlCondition() : SqlCondition::startsWith(QStringLiteral("Codigo"), texto);
}

SqlCondition bancos(BancosEntrFin b)
{
    switch (b) {
    case BancosEntrFin::DaEmpresa: return SqlCondition::equals(QStringLiteral("Daempresa"), 0);
    case BancosEntrFin::OutraEmpresa: return SqlCondition::equals(QStringLiteral("Daempresa"), 1);
    case BancosEntrFin::Todos: break;
    }
    return {};
}

SqlCondition unidadeDoUsuario(const ContextoListaFin& c)
{
    if (c.restringeUnidadeBanco && !c.todasUnidades && !c.unidadeUsuario.isEmpty())
        return SqlCondition::equals(QStringLiteral("Unidade"), c.unidadeUsuario);
    return {};
}

bool centralAberta()
{
    for (QWidget* w : QApplication::allWidgets()) {
        const QString classe = QString::fromLatin1(w->metaObject()->className());
        if (classe.endsWith(QLatin1String("TfrmCentralFaturamento")) ||
            w->objectName() == QLatin1String("frmCentralFaturamento"))
            return true;
    }
    return false;
}

} // namespace

namespace {
QStringList& bancosPermitidosCentral()
{
    static QStringList lista;
    return lista;
}
} // namespace

void DefineBancosPermitidosCentral(const QStringList& codigos) { bancosPermitidosCentral() = codigos; }

ContextoListaFin contextoListaFinanceira()
{
    ContextoListaFin c;
    core::TDatam_Ger& dm = core::datamGer();
    c.instalacao = dm.instalacao();
    c.centralFaturamentoAberta = centralAberta();
    c.bancosCentral = bancosPermitidosCentral();
    c.restringeUnidadeBanco = core::database().isValid() && dm.LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco"));
    c.todasUnidades = core::session().allUnits;
    c.unidadeUsuario = core::session().unit;
    return c;
}

QStringList CodigosPermitidos(const QString& lista)
{
    QStringList out;
    for (QString c : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        c = c.trimmed();
        if (c.size() >= 2 && c.startsWith(QLatin1Char('\'')) && c.endsWith(QLatin1Char('\''))) c = c.mid(1, c.size() - 2);
        c.replace(QStringLiteral("''"), QStringLiteral("'"));
        if (!c.isEmpty()) out << c;
    }
    return out;
}

int UnidadeComSetores(db::Database& db, int unidade)
{
    if (unidade == 0) return 0;
    const int n = db.scalar(QStringLiteral("SELECT COUNT(Id_Unidade_Setor_Assoc) FROM Rirod_Unidade_Setor_Assoc "
                                           "WHERE Id_Unidade = :u"),
                            {{QStringLiteral("u"), unidade}})
                      .toInt();
    return n > 0 ? unidade : 0;
}

ListaFin MontaListaFinanceira(const PedidoListaFin& p, const ContextoListaFin& c)
{
    QString select;
    SqlCondition cond;
    switch (p.modo) {
    case ModoEntrFin::TipoLancamento:
        select = QStringLiteral("SELECT Codigo, Descricao, Tipo, Ativo FROM Rirod_Tipolan");
        break;
    case ModoEntrFin::Setor:
        select = QStringLiteral("SELECT Codigo, Descricao, CAST('' AS VARCHAR(20)) AS Tipo FROM Rirod_Setor");
        break;
    default:
        select = QStringLiteral("SELECT Codigo, Descricao, CASE WHEN Daempresa = 0 THEN 'da Empresa' ELSE 'Outros' END "
                                "AS Tipo FROM rirod_banco");
        break;
    }

    // The code.
    bool descricaoVale = !p.temCodigoExato;
    if (p.modo == ModoEntrFin::BancoMoeda) {
        descricaoVale = !p.moeda.isEmpty();
        cond &= p.moeda.isEmpty() ? SqlCondition::equals(QStringLiteral("Codigo"), QString()) : prefixoCodigo(p.codigo);
    } else if (p.temCodigoExato && p.modo != ModoEntrFin::BancoPagFor) {
        cond &= SqlCondition::equals(QStringLiteral("Codigo"), p.codigoExato);
    } else if (p.modo == ModoEntrFin::Banco || p.modo == ModoEntrFin::BancoPagFor) {
        QStringList permitidos = CodigosPermitidos(p.chaves.BancosPermitidos);
        if (permitidos.isEmpty()) permitidos = c.bancosCentral;
        if (TemAjusteUiComum(c.instalacao, DiferencaUiComum::BancosPermitidosNaCentral) && !permitidos.isEmpty() &&
            c.centralFaturamentoAberta) {
            QVariantList v;
            for (const QString& s : permitidos) v << s;
            cond &= SqlCondition::in(QStringLiteral("Codigo"), v);
        } else {
            cond &= prefixoCodigo(p.codigo);
        }
    } else {
        cond &= prefixoCodigo(p.codigo);
    }
    if (descricaoVale && !p.descricao.isEmpty()) cond &= contemTexto(QStringLiteral("Descricao"), p.descricao);

    // The mode's filters.
    switch (p.modo) {
    case ModoEntrFin::TipoLancamento:
        if (!p.chaves.TipoLancamento.isEmpty()) cond &= SqlCondition::equals(QStringLiteral("Tipo"), p.chaves.TipoLancamento);
        if (p.chaves.ApenasAtivos) cond &= SqlCondition::equals(QStringLiteral("Ativo"), 1);
        break;
    case ModoEntrFin::Setor: {
        const int unidade = p.chaves.UnidadeSetor;
        if (unidade != 0)
            cond &= SqlCondition(QStringLiteral("EXISTS (SELECT 1 FROM Rirod_Unidade_Setor_Assoc A "
                                                "WHERE A.Id_Setor = Rirod_Setor.Id AND A.Id_Unidade = ?)"),
                                 {unidade});
        if (p.chaves.ExcluiSetoresFixos)
            cond &= SqlCondition::in(QStringLiteral("Codigo"), {QStringLiteral("1"), QStringLiteral("01.9")}).negated();
        if (p.chaves.ApenasAtivos) cond &= SqlCondition::equals(QStringLiteral("Ativo"), 1);
        cond &= core::WherePerfilRegra(QStringLiteral("Codigo"), QStringLiteral("setor_custo"));
        break;
    }
    case ModoEntrFin::Banco:
        cond &= bancos(p.bancos);
        if (p.chaves.ApenasAtivos || p.apenasContasAtivas) cond &= SqlCondition::equals(QStringLiteral("Status"), 1);
        cond &= unidadeDoUsuario(c);
        break;
    case ModoEntrFin::BancoMoeda:
        if (p.chaves.ApenasAtivos) cond &= SqlCondition::equals(QStringLiteral("Status"), 1);
        cond &= SqlCondition::equals(QStringLiteral("moeda"), p.moeda);
        cond &= bancos(p.bancos);
        break;
    case ModoEntrFin::BancoPagFor:
        cond &= bancos(p.bancos);
        cond &= unidadeDoUsuario(c);
        cond &= SqlCondition::equals(QStringLiteral("ger_CNABPagFor"), 1);
        break;
    }
    ListaFin out;
    out.sql = select + QStringLiteral(" WHERE 1 = 1") + cond.andClause() +
              (p.ordemDescricao ? QStringLiteral(" ORDER BY Descricao") : QStringLiteral(" ORDER BY Codigo"));
    out.params = cond.params();
    return out;
}

} // namespace lavrix::ui_common
