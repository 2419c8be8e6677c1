/*
 * Checks the criteria of the expense invoice search and turns them into one parameterised SELECT
 * with its ORDER BY. Validation and query building are separate calls, and building does not
 * validate again, so a caller should validate first. The client condition comes first, the other
 * filters are then joined to it with AND, and typed values travel as parameters while the order is
 * put together from fixed column names.
 */
#include "expenses/rules/pesquisafaturadeb.h"

#include "core/routines/datas.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QVariantList>

namespace lavrix::expenses {

using ::lavrix::text::s;

std::optional<QDate> DataCompletaDeb(const QString& texto)
{
    if (!core::DataValida(texto, false, true)) return std::nullopt;
    // Dereferenced without a check, relying on the validation just above having accepted the same
    // text.
    return core::TextoParaDataHora(texto)->date();
}

// Returns the first failure in this order, with the field it concerns. The period is checked only
// when usarDatas is set, but due date and competence date are always required. A bound client
// makes up for an empty client field.
std::optional<FalhaPesquisaDeb> ValidaPesquisaFaturaDeb(const CriteriosFaturaDeb& c, const AmbienteFaturaDeb& a)
{
    if (c.usarDatas && (!DataCompletaDeb(c.inicio) || !DataCompletaDeb(c.fim)))
        return FalhaPesquisaDeb{s("Período inválido, favor verificar a data inicial e final !"), true, CampoFalhaDeb::Inicio};
    if (!DataCompletaDeb(c.vencimento))
        return FalhaPesquisaDeb{s("Data do vencimento inválida  !"), true, CampoFalhaDeb::Vencimento};
    if (!DataCompletaDeb(c.competencia))
        return FalhaPesquisaDeb{s("Data de competência inválida  !"), true, CampoFalhaDeb::Competencia};
    if (c.cliente.trimmed().isEmpty() && a.clienteVinculado.isEmpty())
        return FalhaPesquisaDeb{s("Favor preencher o Cliente."), false, CampoFalhaDeb::Cliente};
    if (c.porGrupo) {
        // Where work groups are accepted, either kind of group is enough; otherwise only the
        // economic group counts.
        if (a.aceitaGrupoTrabalho) {
            if (c.grupo.isEmpty() && c.grupoTrabalho.trimmed().isEmpty())
                return FalhaPesquisaDeb{s("Favor selecionar um Grupo Econômico ou um Grupo de Trabalho."), false,
                                        CampoFalhaDeb::Grupo};
        } else if (c.grupo.isEmpty()) {
            return FalhaPesquisaDeb{s("Favor selecionar um Grupo Econômico."), false, CampoFalhaDeb::Grupo};
        }
    }
    if (a.multiMoeda && c.moeda.isEmpty())
        return FalhaPesquisaDeb{s("Selecione a moeda."), false, CampoFalhaDeb::Moeda};
    return std::nullopt;
}

namespace {

QVariantList listaNumerosFaturaDeb(const QList<int>& numeros)
{
    QVariantList r;
    for (int n : numeros) r << n;
    return r;
}

// The cases go by precedence: bound client, issued invoice, group, typed client. An earlier one
// hides the later ones, so a group choice has no effect while an issued invoice number is given.
db::SqlCondition condicaoClienteFaturaDeb(const CriteriosFaturaDeb& c, const AmbienteFaturaDeb& a)
{
    // A bound user's client restricts every query as an equality.
    if (!a.clienteVinculado.isEmpty()) return db::SqlCondition::equals(s("D.Cliente"), a.clienteVinculado);
    // An issued invoice: every client of the number, or the one given.
    if (!c.faturaEmitida.trimmed().isEmpty())
        return c.cliente.trimmed().isEmpty() ? db::SqlCondition() : db::SqlCondition::equals(s("D.Cliente"), c.cliente.trimmed());
    if (c.porGrupo) {
        db::SqlCondition g;
        if (!c.grupo.isEmpty()) g &= db::SqlCondition::equals(s("C.GrupoCli"), c.grupo);
        // Matches the text anywhere in the folder's Config3. Expenses without a folder drop out,
        // since the left join gives them NULL there.
        if (const QString t = c.grupoTrabalho.trimmed(); !t.isEmpty())
            g &= db::SqlCondition(s("P.Config3 LIKE ?"), {s("%") + t + s("%")});
        return g;
    }
    const QString cliente = c.cliente.trimmed();
    if (c.casamento == CasamentoClienteDeb::Igual) return db::SqlCondition::equals(s("D.Cliente"), cliente);
    // Matches by beginning: "12" finds "12" and "120" but not "012".
    return db::SqlCondition(s("D.Cliente LIKE ?"), {cliente + s("%")});
}

QString ordemFaturaDeb(const CriteriosFaturaDeb& c)
{
    QStringList o;
    if (c.ordemProcesso) {
        // ClienteConta is left out because that order brings in client and account by itself
        // further down. In this process branch it falls to the default instead, which sorts by
        // type, date and number.
        if (c.agrupaConta && c.ordem != OrdemFaturaDeb::ClienteConta) o << s("D.Cliente") << s("D.PRConta");
        switch (c.ordem) {
        case OrdemFaturaDeb::Numero: o << s("D.Numero"); break;
        case OrdemFaturaDeb::Advogado: o << s("D.Advogado"); break;
        case OrdemFaturaDeb::Cliente: o << s("D.Cliente"); break;
        case OrdemFaturaDeb::Data: o << s("D.Data"); break;
        case OrdemFaturaDeb::TipoServico: o << s("T.Descricao"); break;
        default: o << s("T.Descricao") << s("D.Data") << s("D.Numero"); break;
        }
        if (!o.contains(s("D.Numero"))) o << s("D.Numero");
        return o.join(s(", "));
    }
    if (c.pastaPrimeiro) o << s("D.Pasta");
    // Grouping by folder replaces the account and type grouping. The folder is added here only
    // when pastaPrimeiro has not already put it in front.
    if (!c.agrupaPasta) {
        if (c.agrupaConta && c.ordem != OrdemFaturaDeb::ClienteConta) o << s("D.Cliente") << s("D.PRConta");
        if (c.agrupaTipo) o << s("GrupoTipoDeb");
    } else if (!c.pastaPrimeiro) {
        o << s("D.Pasta");
    }
    switch (c.ordem) {
    case OrdemFaturaDeb::DebDataNumero: o << s("D.Data") << s("D.Numero"); break;
    case OrdemFaturaDeb::Numero: o << s("D.Numero"); break;
    case OrdemFaturaDeb::Advogado: o << s("D.Advogado"); break;
    case OrdemFaturaDeb::Cliente: o << s("D.Cliente"); break;
    case OrdemFaturaDeb::Data: o << s("D.Data"); break;
    case OrdemFaturaDeb::TipoServico: o << s("T.Descricao"); break;
    case OrdemFaturaDeb::ClienteConta: o << s("D.Cliente") << s("D.PRConta") << s("D.Data") << s("D.Numero"); break;
    }
    // Rows of equal keys keep one order on both engines.
    if (!o.contains(s("D.Numero"))) o << s("D.Numero");
    return o.join(s(", "));
}

} // namespace

ConsultaFaturaDeb MontaPesquisaFaturaDeb(const CriteriosFaturaDeb& c, const AmbienteFaturaDeb& a)
{
    db::SqlCondition w = condicaoClienteFaturaDeb(c, a);
    if (c.usarDatas) {
        const QDate inicio = DataCompletaDeb(c.inicio).value_or(QDate());
        // The upper bound is the start of the following day: an end of 31/01 takes everything
        // before 01/02 00:00.
        const QDate fim = DataCompletaDeb(c.fim).value_or(QDate());
        // Whole days: an expense of the last day at any hour is listed.
        w &= db::SqlCondition::halfOpen(s("D.Data"), inicio.isValid() ? QVariant(inicio.startOfDay()) : QVariant(),
                                        fim.isValid() ? QVariant(fim.addDays(1).startOfDay()) : QVariant());
    }
    // An issued invoice lists only its own rows at status 1. With incluiFatura, rows at status 0
    // are joined by those already on that invoice; otherwise only status 0 is listed.
    if (const QString emitida = c.faturaEmitida.trimmed(); !emitida.isEmpty())
        w &= db::SqlCondition::equals(s("D.Fatura"), emitida) && db::SqlCondition(s("D.Status = 1"));
    else if (const QString propria = c.incluiFatura.trimmed(); !propria.isEmpty())
        w &= db::SqlCondition(s("D.Status = 0")) || (db::SqlCondition(s("D.Status = 1")) && db::SqlCondition::equals(s("D.Fatura"), propria));
    else
        w &= db::SqlCondition(s("D.Status = 0"));
    if (const QString pasta = c.pasta.trimmed(); !pasta.isEmpty()) w &= db::SqlCondition::equals(s("D.Pasta"), pasta);
    if (bool ok = false; !c.numero.trimmed().isEmpty()) {
        const int n = c.numero.trimmed().toInt(&ok);
        // Text that is not a number must find nothing; dropping the filter would list every
        // expense instead.
        w &= ok ? db::SqlCondition::equals(s("D.Numero"), n) : db::SqlCondition(s("1 = 0"));
    }
    // Unlike the expense number, text that does not convert gives 0 here and the filter is
    // skipped, as it is for zero and negative numbers.
    if (const int os = c.numeroOS.trimmed().toInt(); os > 0)
        w &= db::SqlCondition(s("COALESCE(D.AGT_Id, 0) = ?"), {os});
    if (a.multiMoeda) w &= db::SqlCondition::equals(s("D.moeda"), c.moeda);
    // An empty list means no restriction, not an empty result; the same holds for numerosRestritos
    // below.
    if (!c.debitesPagosConta.isEmpty()) w &= db::SqlCondition::in(s("D.Numero"), listaNumerosFaturaDeb(c.debitesPagosConta));
    if (!c.conta.isEmpty()) w &= db::SqlCondition::equals(s("D.PRConta"), c.conta);
    if (!c.tipoDeb.isEmpty()) w &= db::SqlCondition::equals(s("D.TipoDeb"), c.tipoDeb);
    if (c.somentePagos) w &= db::SqlCondition(s("D.DebPago = 'S'"));
    // Takes the chosen unit and those whose code begins with it, and keeps expenses without a unit
    // in the listing whatever unit is chosen.
    if (!c.unidade.isEmpty())
        w &= db::SqlCondition::startsWith(s("D.Unidade"), c.unidade) || db::SqlCondition(s("D.Unidade IS NULL"))
             || db::SqlCondition(s("D.Unidade = ''"));
    if (const QString setor = c.setor.trimmed(); !setor.isEmpty()) w &= db::SqlCondition::equals(s("D.Setor"), setor);
    if (!c.numerosRestritos.isEmpty()) w &= db::SqlCondition::in(s("D.Numero"), listaNumerosFaturaDeb(c.numerosRestritos));

    ConsultaFaturaDeb q;
    // The aliases D, C, T and P are the ones used by the conditions and the order above, so they
    // must change together. The inner join drops an expense whose client is not in Rirod_CliFor,
    // while a missing type or folder still leaves the row.
    q.sql = s("SELECT D.Numero, D.Cliente, C.Razao, D.Data, D.Status, D.ValorT, D.ValorFaturar, D.Setor, D.Pasta, "
              "D.PRConta, D.Unidade, D.moeda, D.TipoDeb, D.Advogado, D.DebPago, D.AGT_Id, P.contrato, "
              "COALESCE(P.RefCliente, '-'), T.Descricao, D.Obs, C.GrupoCli, "
              "CASE WHEN P.Codigo_Comp IS NULL THEN 0 ELSE 1 END AS ComPasta, P.NumPrc1, P.NumPrc3, P.NumPrc2, P.NumPrc4, "
              "D.Solicitante, T.DescricaoIng "
              "FROM Rirod_Debite D "
              "JOIN Rirod_CliFor C ON C.Codigo = D.Cliente "
              "LEFT JOIN Rirod_TipoDebite T ON T.Codigo = D.TipoDeb "
              "LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = D.Pasta "
              "WHERE ")
            + w.text() + s(" ORDER BY ") + ordemFaturaDeb(c);
    // The only placeholders are those in the WHERE text, so the condition's parameters fit as they
    // are. A placeholder added to the SELECT list would need its value in front of these.
    q.params = w.params();
    return q;
}

} // namespace lavrix::expenses
